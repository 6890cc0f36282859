#include "levelTab.h"

#include "fileNameBytes.h"
#include "folderWatcher.h"
#include "levelFolder.h"
#include "levelScanner.h"
#include "regularFile.h"
#include "runButtons.h"
#include "userFolders.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QSize PICTURE_SIZE(362, 30);  // the level's 5792 x 480 shrunk 16 times
const size_t PICTURE_LIMIT = 1 << 20;
const int PATH_ROLE = Qt::UserRole;
const int HASH_ROLE = Qt::UserRole + 1;  // of a readable level: its picture's name
const QColor PASSED_COLOUR(0, 128, 0);

QPixmap placeholder(const QString& text)
{
    QPixmap picture(PICTURE_SIZE);
    picture.fill(QColor(0x30, 0x30, 0x40));
    QPainter painter(&picture);
    painter.setPen(Qt::lightGray);
    painter.drawText(picture.rect(), Qt::AlignCenter, text);
    return picture;
}

QListWidgetItem* sectionItem(const QString& title)
{
    auto* item = new QListWidgetItem(title);
    item->setFlags(Qt::NoItemFlags);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    return item;
}

}  // namespace

LevelTab::LevelTab(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LevelTab"));
    // The list reads as a list: not in the form's underlined red.
    QFont plain = font();
    plain.setUnderline(false);
    setFont(plain);
    setPalette(QPalette());
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("LevelList"));
    list->setIconSize(PICTURE_SIZE);
    list->setSpacing(2);
    list->setUniformItemSizes(false);
    nextButton = new QPushButton(tr("下一关"), this);
    nextButton->setObjectName(QStringLiteral("NextLevelButton"));
    nextButton->setToolTip(tr("选择第一个还没有通过的关卡"));

    // Two rows of buttons, so that they do not widen the window: the
    // chosen level's runs and the settings, then finding levels.
    runButtons = new RunButtons(this);
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(runButtons);
    runRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    auto* hint = new QLabel(tr("回车或双击开始所选关卡"), this);
    hint->setWordWrap(true);
    buttons->addWidget(hint, 1);
    buttons->addWidget(nextButton);
    moreButton = new QPushButton(tr("更多关卡(&M)..."), this);
    moreButton->setObjectName(QStringLiteral("MoreLevelsButton"));
    buttons->addWidget(moreButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(list, 1);
    layout->addLayout(runRow);
    layout->addLayout(buttons);

    connect(list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && item->flags() != Qt::NoItemFlags) {
            runButtons->setLevel(item->data(PATH_ROLE).toByteArray());
            emit levelChosen(item->data(PATH_ROLE).toByteArray());
        }
    });
    connect(list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (item->flags() != Qt::NoItemFlags)
            emit levelStarted(item->data(PATH_ROLE).toByteArray());
    });
    connect(nextButton, &QPushButton::clicked, this, &LevelTab::chooseNextLevel);
    connect(moreButton, &QPushButton::clicked, this, &LevelTab::moreLevelsAsked);

    watcher = new FolderWatcher(this);
    refreshSoon = new QTimer(this);
    refreshSoon->setSingleShot(true);
    refreshSoon->setInterval(200);
    connect(watcher, &FolderWatcher::changed, refreshSoon, qOverload<>(&QTimer::start));
    connect(refreshSoon, &QTimer::timeout, this, &LevelTab::refresh);
    scanner = new LevelScanner(this);
    connect(scanner, &LevelScanner::scanned, this, &LevelTab::showListing);

    painter = new QProcess(this);
    painter->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(painter, &QProcess::finished, this, &LevelTab::pictureDone);
    connect(painter, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            pictureDone();
    });
}

// A picture still being painted is abandoned with the tab.
LevelTab::~LevelTab()
{
    painter->disconnect(this);
    painter->kill();
    painter->waitForFinished(1000);
}

void LevelTab::setFolders(const QString& programFolder_, const QByteArray& dataFolder_)
{
    programFolder = programFolder_;
    dataFolder = dataFolder_;
    runButtons->setFolders(programFolder, dataFolder);
    shippedFolder = shippedLevelsFolder(programFolder);
    ownFolder = QByteArray::fromStdString(levelsFolderIn(dataFolder.toStdString()));
    // The player's folder is made so that it can be watched (the editor
    // saves there).
    if (!dataFolder.isEmpty())
        makeFolders(ownFolder);
    // The data folder too: a game that passes a level replaces results.txt.
    for (const QByteArray& folder : {shippedFolder, ownFolder, dataFolder})
        if (!folder.isEmpty())
            watcher->addFolder(folder);
    scanner->setFolders(shippedFolder, dataFolder);
    refresh();
}

void LevelTab::refresh()
{
    scanner->scan();
}

void LevelTab::showListing(const LevelListing& listing)
{
    if (listed && listing == shown)
        return;  // nothing to show anew: the list, its choice and its scrolling stay
    listed = true;
    shown = listing;
    levels = listing.levels;
    const QByteArray current = list->currentItem() ? list->currentItem()->data(PATH_ROLE).toByteArray() : QByteArray();

    const QSignalBlocker quiet(list);  // rebuilding the list chooses nothing
    list->clear();
    waiting.clear();
    auto leftOutNote = [this](int leftOut) {
        if (leftOut > 0)
            list->addItem(sectionItem(tr("（这个文件夹里还有 %1 个关卡没有列出：只列出按名字排在前面的 %2 个和最近改过的 %3 个）")
                                          .arg(leftOut)
                                          .arg(MAX_LEVELS_SHOWN - NEWEST_LEVELS_SHOWN)
                                          .arg(NEWEST_LEVELS_SHOWN)));
    };
    bool ownSection = false;
    list->addItem(sectionItem(tr("游戏自带的关卡")));
    for (const LevelEntry& level : levels) {
        if (!level.shipped && !ownSection) {
            leftOutNote(listing.shippedLeftOut);
            list->addItem(sectionItem(tr("我的关卡")));
            ownSection = true;
        }
        const QString title = level.caption.isEmpty() ? level.fileName
                                                      : level.caption + QStringLiteral("  (") + level.fileName + ')';
        auto* item = new QListWidgetItem(title + '\n'
            + (level.readable ? recordText(level.record) : tr("无法读取这个关卡文件")));
        item->setData(PATH_ROLE, level.path);
        if (level.readable)
            item->setData(HASH_ROLE, level.hash);
        item->setToolTip(QFile::decodeName(level.path));
        if (level.record.passes > 0)
            item->setForeground(PASSED_COLOUR);
        list->addItem(item);
        showPicture(item, level);
        if (level.path == current || level.path == wanted)
            list->setCurrentItem(item);
        if (level.path == wanted)
            wanted.clear();
    }
    if (!ownSection) {
        leftOutNote(listing.shippedLeftOut);
        list->addItem(sectionItem(tr("我的关卡 (还没有：用关卡编辑器制作)")));
    }
    leftOutNote(listing.ownLeftOut);
    QTimer::singleShot(0, this, &LevelTab::paintNextPicture);
}

void LevelTab::chooseNextLevel()
{
    const int next = firstUnpassedShipped(levels);
    for (int row = 0; row < list->count() && next >= 0; ++row) {
        QListWidgetItem* item = list->item(row);
        if (item->flags() != Qt::NoItemFlags && item->data(PATH_ROLE).toByteArray() == levels[next].path) {
            list->setCurrentItem(item);
            list->scrollToItem(item);
        }
    }
    list->setFocus();
}

void LevelTab::selectLevel(const QByteArray& path)
{
    wanted = path;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        if (item->flags() != Qt::NoItemFlags && item->data(PATH_ROLE).toByteArray() == path) {
            list->setCurrentItem(item);
            list->scrollToItem(item);
            wanted.clear();
        }
    }
}

QString LevelTab::picturePath(quint64 hash) const
{
    return levelPictureFolder() + QStringLiteral("/%1.png").arg(hash, 16, 16, QLatin1Char('0'));
}

// The cached picture of a level, read as a file anyone could have put there.
bool LevelTab::cachedPicture(quint64 hash, QPixmap* picture) const
{
    std::string bytes;
    const QByteArray path = QFile::encodeName(picturePath(hash));
    return readRegularFile(path.constData(), PICTURE_LIMIT, &bytes) == 0 && bytes.size() <= PICTURE_LIMIT
        && picture->loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()), "PNG");
}

// A cached picture is shown at once; a missing one is painted in turn.
void LevelTab::showPicture(QListWidgetItem* item, const LevelEntry& level)
{
    QPixmap picture;
    if (!level.readable) {
        item->setIcon(placeholder(tr("无图")));
    } else if (cachedPicture(level.hash, &picture)) {
        item->setIcon(picture);
    } else {
        item->setIcon(placeholder(tr("正在绘制…")));
        waiting.append(level);
    }
}

// The painter gets a copy of the bytes that were hashed, under a plain
// name: the picture shows the level as it was hashed, whatever its file name.
void LevelTab::paintNextPicture()
{
    if (painter->state() != QProcess::NotRunning || waiting.isEmpty())
        return;
    const LevelEntry level = waiting.takeFirst();
    // Read again, one level at a time: the list keeps no level's bytes. A
    // level changed since the list was read is painted when the list is
    // read again.
    std::string bytes;
    const bool same = readLevelBytes(level.path, &bytes) && levelHash(bytes) == level.hash;
    QDir().mkpath(levelPictureFolder());
    const QString base = picturePath(level.hash);
    QFile copy(base + QStringLiteral(".peboMap"));
    if (!same || !copy.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || copy.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        paintNextPicture();  // no cache folder: the placeholders stay
        return;
    }
    copy.close();
    painting = level.hash;
    painter->start(programFolder + QStringLiteral("levelpicture"),
        {programFolder, copy.fileName(), base + QStringLiteral(".new")});
}

void LevelTab::pictureDone()
{
    const QString base = picturePath(painting);
    QFile::remove(base + QStringLiteral(".peboMap"));
    const bool painted = painter->exitStatus() == QProcess::NormalExit && painter->exitCode() == 0
        && painter->error() != QProcess::FailedToStart;
    QFile::remove(base);
    if (!painted || !QFile::rename(base + QStringLiteral(".new"), base))
        QFile::remove(base + QStringLiteral(".new"));
    QPixmap picture;
    if (!painted || !cachedPicture(painting, &picture))
        picture = placeholder(tr("无图"));
    // One pass over the rows: a folder of a thousand levels gets a thousand pictures.
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const QVariant hash = item->data(HASH_ROLE);
        if (hash.isValid() && hash.toULongLong() == painting)
            item->setIcon(picture);
    }
    painting = 0;
    QTimer::singleShot(0, this, &LevelTab::paintNextPicture);
}
