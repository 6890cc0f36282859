// Levels from elsewhere kept in 我的关卡: never over a different file (a
// second name instead), never twice for the same bytes, nothing for what is
// not a level; and dropped on the launcher's form (a QDropEvent carrying a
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

#include <sys/stat.h>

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

QByteArray readAll(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeAll(const QByteArray& path, const QByteArray& bytes)
{
    QFile file(QFile::decodeName(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray LEVEL = readAll(BRINKO_DIST_DIR "/maps/peboMap1.peboMap");
const QByteArray OTHER_LEVEL = readAll(BRINKO_DIST_DIR "/maps/peboMap2.peboMap");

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

TEST_F(KeepCopy, NeverReplacesADifferentFileAndNeverKeepsTheSameBytesTwice)
{
    struct Case {
        const char* what;
        QByteArray name;        // of the source in from/
        QByteArray source;      // its bytes
        QByteArray there;       // already in mine/ under `name` ("" none)
        QByteArray thereSecond; // already in mine/ as "NAME (2).peboMap" ("" none)
        KeepResult result;
        QByteArray keptName;
    };
    const Case cases[] = {
        {"new", "gift.peboMap", LEVEL, "", "", KEPT_NEW, "gift.peboMap"},
        {"same bytes there", "gift.peboMap", LEVEL, LEVEL, "", KEPT_ALREADY, "gift.peboMap"},
        {"other bytes there", "gift.peboMap", LEVEL, OTHER_LEVEL, "", KEPT_NEW, "gift (2).peboMap"},
        {"same bytes under the second name", "gift.peboMap", LEVEL, OTHER_LEVEL, LEVEL, KEPT_ALREADY,
            "gift (2).peboMap"},
        {"both names taken", "gift.peboMap", LEVEL, OTHER_LEVEL, OTHER_LEVEL + "x", KEPT_NEW, "gift (3).peboMap"},
        {"any case of the ending", "Gift.PEBOMAP", LEVEL, "", "", KEPT_NEW, "Gift.PEBOMAP"},
        {"no level ending", "gift.txt", LEVEL, "", "", KEPT_NEW, "gift.txt.peboMap"},
        {"garbage", "gift.peboMap", "not a level", "", "", KEEP_NOT_A_LEVEL, ""},
        {"grid cut short", "gift.peboMap", LEVEL.left(2000) + "#0*", "", "", KEEP_NOT_A_LEVEL, ""},
        {"over 1 MB", "gift.peboMap", LEVEL + QByteArray(1 << 20, ' '), "", "", KEEP_NOT_A_LEVEL, ""},
    };
    for (const Case& c : cases) {
        QDir(QFile::decodeName(mine)).removeRecursively();
        const QByteArray source = from + "/" + c.name;
        writeAll(source, c.source);
        QByteArray stem = c.name;
        if (stem.toLower().endsWith(".pebomap"))
            stem.chop(8);
        if (!c.there.isEmpty() || !c.thereSecond.isEmpty())
            QDir().mkpath(QFile::decodeName(mine));
        if (!c.there.isEmpty())
            writeAll(mine + "/" + c.name, c.there);
        if (!c.thereSecond.isEmpty())
            writeAll(mine + "/" + stem + " (2).peboMap", c.thereSecond);
        const int before = QDir(QFile::decodeName(mine)).entryList(QDir::Files).size();

        const KeptLevel kept = keepLevelCopy(source, mine);
        EXPECT_EQ(kept.result, c.result) << c.what;
        const int after = QDir(QFile::decodeName(mine)).entryList(QDir::Files).size();
        if (c.result == KEPT_NEW) {
            EXPECT_EQ(kept.path, mine + "/" + c.keptName) << c.what;
            EXPECT_EQ(readAll(kept.path), c.source) << c.what;
            EXPECT_EQ(after, before + 1) << c.what;
        } else {
            EXPECT_EQ(after, before) << c.what;  // nothing written
            if (c.result == KEPT_ALREADY)
                EXPECT_EQ(kept.path, mine + "/" + c.keptName) << c.what;
        }
        // What was there stays as it was.
        if (!c.there.isEmpty())
            EXPECT_EQ(readAll(mine + "/" + c.name), c.there) << c.what;
        if (!c.thereSecond.isEmpty())
            EXPECT_EQ(readAll(mine + "/" + stem + " (2).peboMap"), c.thereSecond) << c.what;
    }
}

TEST_F(KeepCopy, RefusesWhatIsNoRegularFileWithoutWaiting)
{
    ASSERT_EQ(mkfifo(from + "/fifo.peboMap", 0600), 0);
    QDir().mkpath(QFile::decodeName(from + "/folder.peboMap"));
    for (const QByteArray& name : {QByteArray("fifo.peboMap"), QByteArray("folder.peboMap"), QByteArray("gone.peboMap")})
        EXPECT_EQ(keepLevelCopy(from + "/" + name, mine).result, KEEP_NOT_A_LEVEL) << name.constData();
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
    writeAll(from + "/second.peboMap", OTHER_LEVEL);
    writeAll(from + "/broken.peboMap", "not a level");

    ASSERT_TRUE(drop({from + "/gift.peboMap", from + "/broken.peboMap", from + "/second.peboMap"}));
    EXPECT_EQ(readAll(mine + "/gift.peboMap"), OTHER_LEVEL);
    EXPECT_EQ(readAll(mine + "/gift (2).peboMap"), LEVEL);
    EXPECT_EQ(readAll(mine + "/second.peboMap"), OTHER_LEVEL);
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
