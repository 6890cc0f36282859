// Levels from elsewhere (drops, files given, downloads) kept in 我的关卡:
// never over a different file (a second name instead), never twice for the
// same level, nothing for what is not a level; and dropped on the launcher's form (a QDropEvent carrying a
// real text/uri-list, as a file manager's drop delivers it), where the first
// kept copy becomes the chosen level.
#include "levelDrops.h"
#include "levelImport.h"
#include "levelOpening.h"
#include "levelTab.h"
#include "mainForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>

#include <fstream>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QApplication* application()
{
    static int argc = 1;
    static char name[] = "levelImportTest";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

// By the path's bytes: a name need not be UTF-8.
QByteArray readAll(const QByteArray& path)
{
    std::ifstream file(path.toStdString(), std::ios::binary);
    if (!file)
        return "(missing)";
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(file), {}));
}

int fileCount(const QByteArray& folder)
{
    int count = 0;
    if (DIR* directory = opendir(folder.constData())) {
        while (const dirent* entry = readdir(directory))
            count += entry->d_name[0] != '.';
        closedir(directory);
    }
    return count;
}

void writeAll(const QByteArray& path, const QByteArray& bytes)
{
    QFile file(QFile::decodeName(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray LEVEL = readAll(BRINKO_DIST_DIR "/maps/peboMap1.peboMap");
const QByteArray OTHER_LEVEL = readAll(BRINKO_DIST_DIR "/maps/peboMap2.peboMap");
const QByteArray THIRD_LEVEL = readAll(BRINKO_DIST_DIR "/maps/peboMap3.peboMap");

class KeepCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        from = QFile::encodeName(home.path()) + "/from";
        mine = QFile::encodeName(home.path()) + "/data/levels";
        QDir().mkpath(QFile::decodeName(from));
    }
    QTemporaryDir home;
    QByteArray from, mine;
};

// Each case keeps one level into a folder of its own that holds `there`.
TEST_F(KeepCopy, NeverReplacesADifferentFileAndNeverKeepsTheSameLevelTwice)
{
    const QByteArray longStem = QString(150, QChar(0x5173)).toUtf8();  // 450 bytes of "关"
    struct Case {
        const char* what;
        QByteArray name;                             // as given: a path, a download's name
        QByteArray bytes;
        QList<QPair<QByteArray, QByteArray>> there;  // files in the folder before: name, bytes
        KeepResult result;
        QByteArray keptName;                         // written or found ("" none)
    };
    const Case cases[] = {
        {"new", "gift.peboMap", LEVEL, {}, KEPT_NEW, "gift.peboMap"},
        {"same level there", "gift.peboMap", LEVEL, {{"gift.peboMap", LEVEL}}, KEPT_ALREADY, "gift.peboMap"},
        {"same level under another name", "gift.peboMap", LEVEL, {{"old.peboMap", LEVEL}}, KEPT_ALREADY, "old.peboMap"},
        {"other level there", "gift.peboMap", LEVEL, {{"gift.peboMap", OTHER_LEVEL}}, KEPT_NEW, "gift (2).peboMap"},
        {"same level under the second name", "gift.peboMap", LEVEL,
            {{"gift.peboMap", OTHER_LEVEL}, {"gift (2).peboMap", LEVEL}}, KEPT_ALREADY, "gift (2).peboMap"},
        {"both names taken", "gift.peboMap", LEVEL,
            {{"gift.peboMap", OTHER_LEVEL}, {"gift (2).peboMap", OTHER_LEVEL + "x"}}, KEPT_NEW, "gift (3).peboMap"},
        {"a file that is no level", "gift.peboMap", LEVEL, {{"gift.peboMap", "notes"}}, KEPT_NEW, "gift (2).peboMap"},
        {"any case of the ending", "Gift.PEBOMAP", LEVEL, {}, KEPT_NEW, "Gift.PEBOMAP"},
        {"no level ending", "gift.txt", LEVEL, {}, KEPT_NEW, "gift.txt.peboMap"},
        {"no ending at all", "level3", LEVEL, {}, KEPT_NEW, "level3.peboMap"},
        {"only the last part of a path", "../../x/.hidden.peboMap", LEVEL, {}, KEPT_NEW, "hidden.peboMap"},
        {"control characters and stars", "a\tb*\x7f" "c.peboMap", LEVEL, {}, KEPT_NEW, "abc.peboMap"},
        {"a name's bytes as they are", "lvl\xff.peboMap", LEVEL, {}, KEPT_NEW, "lvl\xff.peboMap"},
        {"no name left", "/x/...", LEVEL, {}, KEPT_NEW, QStringLiteral("关卡.peboMap").toUtf8()},
        {"a long name cut between characters", longStem, LEVEL, {}, KEPT_NEW, longStem.left(198) + ".peboMap"},
        {"garbage", "gift.peboMap", "not a level", {}, KEEP_NOT_A_LEVEL, ""},
        {"grid cut short", "gift.peboMap", LEVEL.left(2000) + "#0*", {}, KEEP_NOT_A_LEVEL, ""},
        {"over 1 MB", "gift.peboMap", LEVEL + QByteArray(1 << 20, ' '), {}, KEEP_NOT_A_LEVEL, ""},
    };
    int folderNumber = 0;
    for (const Case& c : cases) {
        const QByteArray folder = mine + "/" + QByteArray::number(++folderNumber);
        if (!c.there.isEmpty())
            QDir().mkpath(QFile::decodeName(folder));
        for (const auto& [name, bytes] : c.there)
            writeAll(folder + "/" + name, bytes);
        const int before = fileCount(folder);

        const KeptLevel kept = keepLevel(folder, c.name, c.bytes.toStdString());
        EXPECT_EQ(kept.result, c.result) << c.what;
        EXPECT_FALSE(kept.message.isEmpty()) << c.what;
        EXPECT_EQ(fileCount(folder), before + (c.result == KEPT_NEW ? 1 : 0)) << c.what;
        EXPECT_EQ(kept.path, c.keptName.isEmpty() ? QByteArray() : folder + "/" + c.keptName) << c.what;
        if (!kept.path.isEmpty()) {
            EXPECT_EQ(readAll(kept.path), c.bytes) << c.what;
        }
        for (const auto& [name, bytes] : c.there)  // what was there stays as it was
            EXPECT_EQ(readAll(folder + "/" + name), bytes) << c.what;
        if (c.result == KEPT_NEW)
            unlink(kept.path.constData());  // a name Qt's clean-up could not spell
    }
}

// A link where the name would go is never written through, not even one
// that leads nowhere.
TEST_F(KeepCopy, NeverWritesThroughALink)
{
    QDir().mkpath(QFile::decodeName(mine));
    ASSERT_EQ(symlink((from + "/target.peboMap").constData(), (mine + "/gift.peboMap").constData()), 0);
    const KeptLevel kept = keepLevel(mine, "gift.peboMap", LEVEL.toStdString());
    EXPECT_EQ(kept.result, KEPT_NEW);
    EXPECT_EQ(kept.path, mine + "/gift (2).peboMap");
    EXPECT_FALSE(QFile::exists(QFile::decodeName(from + "/target.peboMap")));
}

// A file given by its path is read as untrusted: no FIFO, folder or missing
// file holds it up or becomes a level; a level file is kept under its own name.
TEST_F(KeepCopy, KeepsAFileByItsPathAndRefusesWhatIsNoRegularFileWithoutWaiting)
{
    ASSERT_EQ(mkfifo(from + "/fifo.peboMap", 0600), 0);
    QDir().mkpath(QFile::decodeName(from + "/folder.peboMap"));
    for (const QByteArray& name : {QByteArray("fifo.peboMap"), QByteArray("folder.peboMap"), QByteArray("gone.peboMap")})
        EXPECT_EQ(keepLevelFile(from + "/" + name, mine).result, KEEP_NOT_A_LEVEL) << name.constData();
    writeAll(from + "/gift.peboMap", LEVEL);
    const KeptLevel kept = keepLevelFile(from + "/gift.peboMap", mine);
    EXPECT_EQ(kept.result, KEPT_NEW);
    EXPECT_EQ(kept.path, mine + "/gift.peboMap");
}

TEST_F(KeepCopy, KnowsTheLevelsFoldersThroughLinks)
{
    QDir().mkpath(QFile::decodeName(mine));
    ASSERT_EQ(symlink(mine.constData(), (from + "/link").constData()), 0);
    QByteArray seen;
    EXPECT_TRUE(levelInFolders(from + "/link/a.peboMap", {QByteArray("/nowhere"), mine}, &seen));
    EXPECT_EQ(seen, mine + "/a.peboMap");
    EXPECT_FALSE(levelInFolders(from + "/a.peboMap", {mine}, &seen));
}

TEST(DraggedFiles, TakesTheBytesOfLocalFilesFromTheUriList)
{
    application();
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"),
        "# a comment\r\nfile:///home/a/lvl%FF%20x.peboMap\r\nfile://localhost/b.peboMap\r\n"
        "http://example.com/c.peboMap\r\nfile://elsewhere/d.peboMap\r\n");
    EXPECT_EQ(draggedFiles(&data), (QList<QByteArray>{"/home/a/lvl\xff x.peboMap", "/b.peboMap"}));
}

// The launcher's form as main() makes it, with its levels folder in a
// temporary home, and a drop on it.
class FormDrop : public KeepCopy {
protected:
    void SetUp() override
    {
        KeepCopy::SetUp();
        application();
        form = std::make_unique<TmainForm>();
        form->startProgram = [](const QByteArray&, const QByteArray&, QString*) { return GameProcess(); };
        form->showWarning = [this](const QString& text) { warnings.append(text); };
        form->FormCreate(QStringLiteral(BRINKO_DIST_DIR "/"), QByteArray());
        opening = new LevelOpening(form.get(), mine);
    }

    // Sends a drag of `files` over the form and, when it is taken, drops
    // them. Returns whether the drag was taken.
    bool drop(const QList<QByteArray>& files)
    {
        QMimeData data;
        QByteArray list;
        for (const QByteArray& file : files)
            list += "file://" + file.toPercentEncoding("/") + "\r\n";
        data.setData(QStringLiteral("text/uri-list"), list);
        const QPoint inside(350, 400);
        QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(inside), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &dropped);
        return dropped.isAccepted();
    }

    std::unique_ptr<TmainForm> form;
    LevelOpening* opening = nullptr;
    QStringList warnings;
};

TEST_F(FormDrop, KeepsCopiesUnderFreeNamesAndChoosesTheFirst)
{
    QDir().mkpath(QFile::decodeName(mine));
    writeAll(mine + "/gift.peboMap", OTHER_LEVEL);  // same name, other level
    writeAll(from + "/gift.peboMap", LEVEL);
    writeAll(from + "/second.peboMap", THIRD_LEVEL);
    writeAll(from + "/other.peboMap", OTHER_LEVEL);  // there already, as gift.peboMap
    writeAll(from + "/broken.peboMap", "not a level");

    ASSERT_TRUE(drop({from + "/gift.peboMap", from + "/broken.peboMap", from + "/second.peboMap", from + "/other.peboMap"}));
    EXPECT_EQ(readAll(mine + "/gift.peboMap"), OTHER_LEVEL);
    EXPECT_EQ(readAll(mine + "/gift (2).peboMap"), LEVEL);
    EXPECT_EQ(readAll(mine + "/second.peboMap"), THIRD_LEVEL);
    EXPECT_FALSE(QFile::exists(QFile::decodeName(mine + "/other.peboMap")));
    EXPECT_FALSE(QFile::exists(QFile::decodeName(mine + "/broken.peboMap")));
    EXPECT_EQ(form->currentLevel, mine + "/gift (2).peboMap");
    EXPECT_EQ(form->PageControl1->currentWidget(), form->levelTab);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("broken.peboMap"))) << warnings[0].toStdString();

    // The same drop again keeps nothing new and chooses the same copy.
    warnings.clear();
    form->setCurrentLevel("elsewhere");
    ASSERT_TRUE(drop({from + "/gift.peboMap"}));
    EXPECT_EQ(QDir(QFile::decodeName(mine)).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(form->currentLevel, mine + "/gift (2).peboMap");
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(FormDrop, LeavesDragsWithoutLevelFilesAlone)
{
    writeAll(from + "/notes.txt", LEVEL);
    EXPECT_FALSE(drop({from + "/notes.txt"}));
    EXPECT_FALSE(QDir(QFile::decodeName(mine)).exists());
}

TEST_F(FormDrop, ChoosesAShippedLevelWithoutCopyingIt)
{
    ASSERT_TRUE(drop({BRINKO_DIST_DIR "/maps/peboMap2.peboMap"}));
    EXPECT_EQ(form->currentLevel, QByteArray(BRINKO_DIST_DIR "/maps/peboMap2.peboMap"));
    EXPECT_FALSE(QDir(QFile::decodeName(mine)).exists());
}

}  // namespace
