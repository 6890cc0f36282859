/*
 * Plays recorded runs of the chosen level, and searches for a demonstration when none is kept.
 * setLevel fixes the path and the hash from which both run paths are built. A click checks the run
 * file and passes it to watch, or starts the search, whose end reaches searchDone. setFolders has
 * to come before a click, since both programs are started from the program folder.
 */
#include "runButtons.h"

#include "keptRuns.h"
#include "levelList.h"
#include "levelLoader.h"
#include "resultsFile.h"
#include "runFile.h"
#include "settingsDialog.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace {

// section 0 to -2 drops the last path component: /c/x becomes /c, and the result is /c/demoRuns.
QString demoRunFolder()
{
    // Beside the level pictures' cache: the same cache folder of the game.
    return levelPictureFolder().section(QLatin1Char('/'), 0, -2) + QStringLiteral("/demoRuns");
}

// Reads the run in full, so a missing or unreadable file counts as no run; the error text is
// dropped.
bool usableRun(const QString& path)
{
    RunFile run;
    std::string error;
    return !path.isEmpty() && readRunFile(QFile::encodeName(path).toStdString(), &run, &error) == 0;
}

}  // namespace

RunButtons::RunButtons(QWidget* parent)
    : QWidget(parent)
{
    bestButton = new QPushButton(tr("观看最佳"), this);
    bestButton->setObjectName(QStringLiteral("WatchBestButton"));
    bestButton->setToolTip(tr("观看你在这一关最快的通关"));
    demoButton = new QPushButton(tr("看演示"), this);
    demoButton->setObjectName(QStringLiteral("WatchDemoButton"));
    demoButton->setToolTip(tr("观看电脑找到的通关路线"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bestButton);
    layout->addWidget(demoButton);
    settingsButton = new QPushButton(tr("按键与辅助..."), this);
    settingsButton->setObjectName(QStringLiteral("SettingsButton"));
    layout->addWidget(settingsButton);
    connect(settingsButton, &QPushButton::clicked, this, [this] { SettingsDialog(this).exec(); });
    bestButton->setEnabled(false);
    demoButton->setEnabled(false);

    search = new QProcess(this);
    search->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    search->setStandardOutputFile(QProcess::nullDevice());
    connect(search, &QProcess::finished, this, &RunButtons::searchDone);
    // A process that fails to start never emits finished, so the button would stay disabled. Other
    // errors are left out because a crash emits finished as well, and searchDone would run twice.
    connect(search, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            searchDone();
    });
    watcher = new QProcess(this);
    watcher->setProcessChannelMode(QProcess::ForwardedChannels);

    connect(bestButton, &QPushButton::clicked, this, [this] {
        if (!usableRun(bestRunPath())) {
            QMessageBox::information(this, tr("观看最佳"), tr("这一关还没有你的通关记录。"));
            return;
        }
        watch(bestRunPath());
    });
    connect(demoButton, &QPushButton::clicked, this, [this] {
        if (usableRun(demoRunPath())) {
            watch(demoRunPath());
            return;
        }
        if (search->state() != QProcess::NotRunning)
            return;
        QDir().mkpath(demoRunFolder());
        // Remembered apart from levelPath, because the player can choose another level while the
        // search runs.
        searchedLevel = levelPath;
        searchedRun = demoRunPath();
        demoButton->setEnabled(false);
        demoButton->setText(tr("寻找路线..."));
        search->start(programFolder + QStringLiteral("levelsearch"),
            {QFile::decodeName(levelPath), QStringLiteral("--out"), searchedRun});
    });
}

// A search or a watch still running ends with the launcher.
RunButtons::~RunButtons()
{
    for (QProcess* process : {search, watcher}) {
        // Disconnected before the kill: finished would otherwise call searchDone on an object
        // being destroyed.
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
    }
}

void RunButtons::setFolders(const QString& programFolder_, const QString& dataFolder_)
{
    programFolder = programFolder_;
    dataFolder = dataFolder_;
}

// The hash comes from the level's text, not its name, so a renamed copy finds the same runs. An
// unreadable level clears the path and disables both buttons; a running search keeps the
// demonstration button disabled.
void RunButtons::setLevel(const QByteArray& levelPath_)
{
    std::string text;
    const bool readable = readLevelFile(levelPath_.toStdString(), &text) == 0;
    levelPath = readable ? levelPath_ : QByteArray();
    levelHash = readable ? ::levelHash(text) : 0;
    bestButton->setEnabled(readable);
    demoButton->setEnabled(readable && search->state() == QProcess::NotRunning);
}

// An empty result means no data folder or no level, which usableRun takes as no run.
QString RunButtons::bestRunPath() const
{
    if (dataFolder.isEmpty() || levelPath.isEmpty())
        return QString();
    const std::string folder = runsFolder(QFile::encodeName(dataFolder).toStdString());
    return QFile::decodeName(QByteArray::fromStdString(::bestRunPath(folder, levelHash)));
}

QString RunButtons::demoRunPath() const
{
    // The hash becomes 16 hexadecimal digits padded with zeros: 255 gives 00000000000000ff, then
    // the ending.
    return demoRunFolder() + QStringLiteral("/%1%2").arg(levelHash, 16, 16, QLatin1Char('0')).arg(RUN_FILE_ENDING);
}

// Checks the run itself because searchDone passes its file on unread.
void RunButtons::watch(const QString& runPath)
{
    if (!usableRun(runPath))
        return;
    // One watch at a time: a new one replaces the last.
    watcher->kill();
    // QProcess refuses to start while its last process still runs, so the end is awaited, for one
    // second at most.
    watcher->waitForFinished(1000);
    watcher->setWorkingDirectory(programFolder);
    watcher->start(programFolder + QStringLiteral("pebo"),
        {QStringLiteral("--watch"), runPath, QFile::decodeName(levelPath), QStringLiteral("BrinkoWatch")});
}

void RunButtons::searchDone()
{
    demoButton->setText(tr("看演示"));
    demoButton->setEnabled(true);
    const bool found = search->exitStatus() == QProcess::NormalExit && search->exitCode() == 0;
    if (!found) {
        // The furthest attempt is no demonstration.
        QFile::remove(searchedRun);
        QMessageBox::information(this, tr("看演示"), tr("没有找到通过这一关的路线。"));
        return;
    }
    // If the player has moved to another level, the run is only kept; a later click on its own
    // level finds it by hash.
    if (searchedLevel == levelPath)
        watch(searchedRun);
}
