// The level list without the window: a refresh reads only the level files
// that changed (a file rewritten in place is read again, however its time
// was set); a folder of more levels than are shown lists the first by name
// and the newest, and says how many it left out; folders and chosen paths
// whose names are not UTF-8 are kept as their bytes.
#include "fileNameBytes.h"
#include "levelList.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A level file: 15 rows of 181 tiles, the caption, no objects.
QByteArray levelBytes(const QByteArray& caption)
{
    return QByteArray(13 * 181, '0') + QByteArray(2 * 181, '3') + caption + "#0*";
}

void writeFile(const QByteArray& path, const QByteArray& bytes)
{
    std::FILE* file = std::fopen(path.constData(), "wb");
    ASSERT_TRUE(file) << path.constData();
    std::fwrite(bytes.constData(), 1, bytes.size(), file);
    std::fclose(file);
}

void setModified(const QByteArray& path, time_t seconds)
{
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.constData(), times, 0), 0);
}

QStringList namesOf(const LevelListing& listing)
{
    QStringList names;
    for (const LevelEntry& level : listing.levels)
        names.append(level.fileName);
    return names;
}

class LevelList : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/levelListTest-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        own = folder + "/levels";
        ASSERT_EQ(mkdir(own.constData(), 0755), 0);
    }
    void TearDown() override { std::filesystem::remove_all(folder.constData()); }

    // Lists the own folder with the cache of the last listing.
    LevelListing list()
    {
        LevelScanCache now;
        LevelListing listing = listLevels(QByteArray(), own, {}, cache, &now);
        cache = now;
        return listing;
    }

    QByteArray folder, own;
    LevelScanCache cache;
};

}  // namespace

// Three levels read once; then one change to the middle one: only it is read
// again, and what it says now is listed.
TEST_F(LevelList, ARefreshReadsOnlyTheFilesThatChanged)
{
    struct Case {
        const char* name;
        std::function<void(const QByteArray& path)> change;
        int read;         // files read by the refresh after the change
        QString caption;  // of the middle level afterwards; empty when it is gone
    };
    const Case cases[] = {
        {"nothing", [](const QByteArray&) {}, 0, QStringLiteral("BBB")},
        {"rewritten in place, same size",
            [](const QByteArray& path) { writeFile(path, levelBytes("NEW")); }, 1, QStringLiteral("NEW")},
        {"rewritten, its time set back",
            [](const QByteArray& path) {
                writeFile(path, levelBytes("OLD"));
                setModified(path, 1000000000);  // as it was before the change
            },
            1, QStringLiteral("OLD")},
        {"replaced by a rename",
            [](const QByteArray& path) {
                writeFile(path + ".new", levelBytes("Renamed"));
                ASSERT_EQ(rename((path + ".new").constData(), path.constData()), 0);
            },
            1, QStringLiteral("Renamed")},
        {"only touched", [](const QByteArray& path) { setModified(path, 1200000000); }, 1, QStringLiteral("BBB")},
        {"removed", [](const QByteArray& path) { ASSERT_EQ(unlink(path.constData()), 0); }, 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cache = LevelScanCache{};
        for (const char* name : {"a", "b", "c"}) {
            const QByteArray path = own + "/" + name + ".peboMap";
            writeFile(path, levelBytes(QByteArray(name).toUpper().repeated(3)));
            setModified(path, 1000000000);
        }
        const LevelListing first = list();
        ASSERT_EQ(first.levels.size(), 3);
        EXPECT_EQ(cache.filesRead, 3);
        EXPECT_EQ(list(), first);
        EXPECT_EQ(cache.filesRead, 3);  // nothing changed, nothing read

        const QByteArray middle = own + "/b.peboMap";
        c.change(middle);
        const LevelListing after = list();
        EXPECT_EQ(cache.filesRead, 3 + c.read);
        if (c.caption.isEmpty()) {
            EXPECT_EQ(namesOf(after), QStringList({QStringLiteral("a.peboMap"), QStringLiteral("c.peboMap")}));
            EXPECT_FALSE(cache.levels.contains(middle));  // forgotten
        } else {
            ASSERT_EQ(after.levels.size(), 3);
            EXPECT_EQ(after.levels[1].caption, c.caption);
            std::string bytes;
            ASSERT_TRUE(readLevelBytes(middle, &bytes));
            EXPECT_EQ(after.levels[1].hash, levelHash(bytes));
        }
        for (const char* name : {"a", "b", "c"})
            unlink((own + "/" + name + ".peboMap").constData());
    }
}

// 1,200 levels: the list holds the first by name and the newest, level
// 1200 among them as a level just saved, sorted, and says how many it left out.
TEST_F(LevelList, AFullFolderListsTheFirstByNameAndTheNewest)
{
    const int total = 1200;
    auto name = [](int i) { return QStringLiteral("lvl%1.peboMap").arg(i, 4, 10, QLatin1Char('0')); };
    for (int i = 1; i <= total; ++i) {
        const QByteArray path = own + "/" + QFile::encodeName(name(i));
        writeFile(path, "x");
        setModified(path, 1000000000 + (i == total ? 1000 : i % 7));
    }
    const LevelListing listing = list();
    const QStringList names = namesOf(listing);
    ASSERT_EQ(names.size(), MAX_LEVELS_SHOWN);
    EXPECT_EQ(listing.ownLeftOut, total - MAX_LEVELS_SHOWN);
    for (int i = 1; i <= MAX_LEVELS_SHOWN - NEWEST_LEVELS_SHOWN; ++i)
        ASSERT_EQ(names[i - 1], name(i));
    EXPECT_EQ(names.back(), name(total));
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);

    // A folder that fits is listed whole and leaves nothing out.
    for (int i = MAX_LEVELS_SHOWN + 1; i <= total; ++i)
        unlink((own + "/" + QFile::encodeName(name(i))).constData());
    const LevelListing whole = list();
    EXPECT_EQ(whole.levels.size(), MAX_LEVELS_SHOWN);
    EXPECT_EQ(whole.ownLeftOut, 0);
    EXPECT_EQ(whole.levels.back().fileName, name(MAX_LEVELS_SHOWN));
}

// Folders whose names are not UTF-8 are made and found by their bytes: no
// folder of another name appears beside them.
TEST_F(LevelList, PathsThatAreNotUtf8StayTheirBytes)
{
    const QByteArray data = folder + "/x\xff" "data";
    ASSERT_TRUE(makeFolders(data + "/Brinko/levels"));
    struct stat status {};
    EXPECT_EQ(stat((data + "/Brinko/levels").constData(), &status), 0);
    QStringList made;
    for (const auto& entry : std::filesystem::directory_iterator(folder.constData()))
        made.append(QFile::decodeName(QByteArray::fromStdString(entry.path().filename().string())));
    made.sort();
    EXPECT_EQ(made, QStringList({QStringLiteral("levels"), QStringLiteral("x\uFFFDdata")}));  // one new folder

    writeFile(data + "/Brinko/levels/mine\xfe.peboMap", levelBytes("Mine"));
    // The file dialog hands back the path as text: every odd part is found again.
    const QString chosen = QFile::decodeName(data + "/Brinko/levels/mine\xfe.peboMap");
    EXPECT_EQ(chosenFileBytes(chosen), data + "/Brinko/levels/mine\xfe.peboMap");
    EXPECT_EQ(chosenFileBytes(QFile::decodeName(data + "/Brinko/levels")), data + "/Brinko/levels");
    // A folder in the way of one to be made fails.
    writeFile(folder + "/file", "x");
    EXPECT_FALSE(makeFolders(folder + "/file/levels"));
    EXPECT_FALSE(makeFolders(folder + "/file"));

    LevelScanCache now;
    const LevelListing listing = listLevels(QByteArray(), data + "/Brinko/levels", {}, cache, &now);
    ASSERT_EQ(listing.levels.size(), 1);
    EXPECT_EQ(listing.levels[0].caption, QStringLiteral("Mine"));
    EXPECT_EQ(listing.levels[0].path, data + "/Brinko/levels/mine\xfe.peboMap");
}
