// The level review pictures: a small level file drawn whole shows each tile
// and pipe piece at its cell, the objects at their places, and a file that is
// missing or too short gives an error instead of a picture.
#include "artSet.h"
#include "catalogue.h"
#include "imageFiles.h"
#include "levelPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <string>

namespace {

// Cell (row, column) is character row * 181 + column of a level's text, so this must match the row
// length the level reader expects; one off would shift each row after the first by one more cell.
constexpr int COLUMNS = 181;

// The art is made once and shared by the tests. Expected pixels come from the same set that is
// passed to the drawing code, so a comparison judges where a piece lands, not how the art looks.
class LevelPictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The kit has to be loaded before the pictures are made from it; a failure returns here
        // and leaves the set and the folder unmade.
        ASSERT_EQ(loadKit(ART_DIR, GLYPH_SHEET, &kit), 0);
        makeAllPictures(&kit, &set);
        std::filesystem::create_directories(WORK_DIR);
    }

    // A level of empty rows with the given cells set, then caption and objects.
    static std::string levelText(std::initializer_list<std::tuple<int, int, char>> cells, const std::string& tail)
    {
        // Rows run together without line breaks, 15 * 181 = 2715 characters. Cell (14, 180) is
        // character 14 * 181 + 180 = 2714, the last one.
        std::string grid(15 * COLUMNS, '0');
        for (const auto& [row, column, ch] : cells)
            grid[static_cast<size_t>(row) * COLUMNS + column] = ch;
        return grid + tail;
    }

    static std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = std::string(WORK_DIR) + "/" + name;
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before its path is handed on. Binary mode keeps CR and LF as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Whether the 32 x 32 cell shows the given piece of a picture.
    static bool cellShows(const Image& level, int row, int column, const char* file, int pieceX, int pieceY)
    {
        const Image* picture = madeImage(&set, file);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (pixelAt(&level, column * 32 + x, row * 32 + y) != pixelAt(picture, pieceX + x, pieceY + y))
                    return false;
        return true;
    }

    static ArtKit kit;
    static ArtSet set;
};
ArtKit LevelPictureTest::kit;
ArtSet LevelPictureTest::set;

TEST_F(LevelPictureTest, DrawsEveryTileKindAtItsCell)
{
    // Several characters can share one picture. Pipe letters count through 32-pixel pieces two to
    // a row, from 'a' for pipe1, 'e' for pipe2 and 'k' for pipe3: 'j' is the fifth after 'e', so
    // column 1 and row 2, piece (32, 64).
    const struct {
        char ch;
        const char* file;
        int pieceX, pieceY;
    } cases[] = {
        {'1', "bmps/texture1.bmp", 0, 0}, {'6', "bmps/texture1.bmp", 0, 0}, {'8', "bmps/texture1.bmp", 0, 0},
        {'2', "bmps/texture2.bmp", 0, 0}, {'7', "bmps/texture2.bmp", 0, 0}, {'9', "bmps/texture2.bmp", 0, 0},
        {'3', "bmps/texture3.bmp", 0, 0}, {'4', "bmps/texture4.bmp", 0, 0}, {'5', "bmps/texture5.bmp", 0, 0},
        {'a', "bmps/pipe1.bmp", 0, 0},    {'b', "bmps/pipe1.bmp", 32, 0},  {'d', "bmps/pipe1.bmp", 32, 32},
        {'e', "bmps/pipe2.bmp", 0, 0},    {'f', "bmps/pipe2.bmp", 32, 0},  {'j', "bmps/pipe2.bmp", 32, 64},
        {'k', "bmps/pipe3.bmp", 0, 0},    {'l', "bmps/pipe3.bmp", 32, 0},  {'r', "bmps/pipe3.bmp", 32, 96},
    };
    for (const auto& c : cases) {
        // Spreads the cases over columns 40 to 97, well inside the grid: '1' is 49, 49 % 20 = 9,
        // column 67.
        const int row = 9, column = 40 + 3 * (c.ch % 20);
        const std::string path = write("tile.peboMap", levelText({{row, column, c.ch}}, "caption#0*\n"));
        Image level;
        std::string error;
        ASSERT_EQ(drawLevelPicture(&set, path, &level, &error), 0) << error;
        ASSERT_EQ(level.width, LEVEL_PICTURE_WIDTH);
        ASSERT_EQ(level.height, LEVEL_PICTURE_HEIGHT);
        EXPECT_TRUE(cellShows(level, row, column, c.file, c.pieceX, c.pieceY)) << c.ch;
        // Reads the centre of the cell two rows down, y 11 * 32 + 16 = 368. Drawing the whole of
        // pipe2, 96 pixels high, instead of one piece would paint over it.
        EXPECT_EQ(pixelAt(&level, column * 32 + 16, (row + 2) * 32 + 16), SKY) << c.ch << ": the cell below stays sky";
    }
}

TEST_F(LevelPictureTest, DrawsObjectsWhereTheFilePlacesThemAndSkipsBrokenEntries)
{
    // A walker at (1000, 384), a platform at (2000, 300); the broken, unknown
    // and far-off entries draw nothing. A leading 'a' is no tile.
    const std::string objects = "name#5*0,1000,384,%4,2000,300,%9,3000,300,%x,y,%0,2147483647,-2147483647,%\n";
    // The extra 'a' moves the '4' from character 2714 to 2715, so it lands in cell (14, 180) only
    // if the reader skips that first letter.
    const std::string path = write("objects.peboMap", "a" + levelText({{14, 180, '4'}}, objects));
    Image level;
    std::string error;
    ASSERT_EQ(drawLevelPicture(&set, path, &level, &error), 0) << error;
    const Image* walker = madeImage(&set, "bmps/spritA1.bmp");
    const Image* platform = madeImage(&set, "bmps/spritE.bmp");
    // The counts keep the loops from passing without having compared anything.
    int walkerPixels = 0, platformPixels = 0;
    for (int y = 0; y < walker->height; ++y)
        for (int x = 0; x < walker->width; ++x)
            if (pixelAt(walker, x, y) != catalogueBackground("bmps/spritA1.bmp")) {
                // Background pixels are left out because the level shows through them there.
                EXPECT_EQ(pixelAt(&level, 1000 + x, 384 + y), pixelAt(walker, x, y));
                ++walkerPixels;
            }
    for (int y = 0; y < platform->height; ++y)
        for (int x = 0; x < platform->width; ++x)
            platformPixels += pixelAt(&level, 2000 + x, 300 + y) == pixelAt(platform, x, y);
    // The platform is compared over its whole rectangle, background included, so only more than
    // half of it has to match.
    EXPECT_GT(walkerPixels, 100);
    EXPECT_GT(platformPixels, platform->width * platform->height / 2);
    // This point lies 16 right of and 6 below the place named by the entry of unknown kind 9.
    EXPECT_EQ(pixelAt(&level, 3016, 306), SKY);
    EXPECT_EQ(pixelAt(&level, 16, 16), SKY) << "the leading 'a' drawn as a pipe piece";
    EXPECT_TRUE(cellShows(level, 14, 180, "bmps/texture4.bmp", 0, 0)) << "the grid shifted by the leading 'a'";
}

// The picture shows what the game plays: a level written with CR LF rows
// is drawn as its LF twin, and entries beyond the count are not drawn.
TEST_F(LevelPictureTest, DrawsTheLevelTheGamePlays)
{
    std::string rows;
    // Each row is 20 + 160 or 20 + 3 + 157 = 180 characters, and its line break fills the 181st
    // column. With CR LF a row takes 182, so a reader that counted both would drift one cell
    // further per row; the pipe top at columns 21 and 22 would show it.
    for (int r = 0; r < 15; ++r)
        rows += std::string(20, '0') + (r >= 12 ? std::string(160, '3') : "0ab" + std::string(157, '0')) + "\n";
    std::string crLfRows;
    for (char c : rows)
        crLfRows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string walker = "0,1000,352,%", platform = "4,2000,300,%";
    const struct {
        const char* what;
        std::string text;
        std::string twin;
    } cases[] = {
        {"CR LF rows", crLfRows + "cap#1*" + walker + "\r\n", rows + "cap#1*" + walker + "\n"},
        {"count 0", rows + "cap#0*" + walker + platform, rows + "cap#0*"},
        {"count 1 of 2", rows + "cap#1*" + walker + platform, rows + "cap#1*" + walker},
    };
    Image empty;
    ASSERT_EQ(drawLevelText(&set, rows + "cap#0*", &empty), 0);
    for (const auto& c : cases) {
        Image level, twin;
        ASSERT_EQ(drawLevelText(&set, c.text, &level), 0) << c.what;
        ASSERT_EQ(drawLevelText(&set, c.twin, &twin), 0) << c.what;
        EXPECT_TRUE(level.pixels == twin.pixels) << c.what;
        // Twins that both lost their objects would still be equal, so a twin with an entry must
        // also differ from the level without objects. The count 0 twin has no '%' and is exempt.
        EXPECT_FALSE(twin.pixels == empty.pixels && c.twin.find('%') != std::string::npos) << c.what;
    }
}

TEST_F(LevelPictureTest, RefusesMissingShortOversizedAndUnreadableFiles)
{
    // One character short of the 2715 that a full grid needs.
    const std::string shortPath = write("short.peboMap", std::string(15 * COLUMNS - 1, '4'));
    const std::string hugePath = write("huge.peboMap", levelText({}, std::string(1 << 20, '%')));
    const std::string fifoPath = std::string(WORK_DIR) + "/fifo.peboMap";
    // A pipe left by an earlier run would make mkfifo fail. Nothing writes to this one, so a plain
    // blocking open for reading would hang the test instead of failing it.
    std::filesystem::remove(fifoPath);
    ASSERT_EQ(mkfifo(fifoPath.c_str(), 0644), 0);
    for (const std::string& path : {std::string(WORK_DIR) + "/missing.peboMap", shortPath, hugePath, fifoPath}) {
        Image level;
        std::string error;
        EXPECT_EQ(drawLevelPicture(&set, path, &level, &error), -1) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

// The levelpicture program writes its picture through the safe write and
// never over its level: each case runs it with an output that must survive.
TEST_F(LevelPictureTest, ProgramKeepsWhatItCannotReplace)
{
    const std::string folder = std::string(WORK_DIR) + "/program";
    // The mkfifo, link and mknod calls below fail on names that exist already, so the folder
    // starts empty.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string level = write("program/level.peboMap", levelText({{14, 3, '4'}}, "caption#0*\n"));
    const std::string oldPicture = "an old picture";
    std::ofstream(folder + "/old.png", std::ios::binary) << oldPicture;
    ASSERT_EQ(mkfifo((folder + "/fifo.png").c_str(), 0644), 0);
    // A hard link is a second name for the same file: the paths differ, yet writing in place
    // through it would change the level.
    ASSERT_EQ(link(level.c_str(), (folder + "/linked.peboMap").c_str()), 0);
    // Making a device node usually needs privileges; without them the null.png case is skipped.
    const bool device = mknod((folder + "/null.png").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const struct {
        const char* out;
        const char* limit; // shell words run before the program
        const char* survivor;
        std::string bytes;
    } cases[] = {
        {"level.peboMap", "", "level.peboMap", levelText({{14, 3, '4'}}, "caption#0*\n")},
        {"linked.peboMap", "", "level.peboMap", levelText({{14, 3, '4'}}, "caption#0*\n")},
        {"old.png", "trap '' XFSZ; ulimit -f 1;", "old.png", oldPicture},  // a write that fails part way
        {"fifo.png", "", "fifo.png", ""},
        {"null.png", "", "null.png", ""},
    };
    for (const auto& c : cases) {
        if (std::string(c.out) == "null.png" && !device)
            continue;
        // Through exec the program inherits the file size limit and the ignored XFSZ signal, so an
        // oversized write returns an error instead of killing it, and the status is its own. The
        // single quotes mean that the paths must not contain one.
        const std::string command = std::string("sh -c \"") + c.limit + " exec '" + BRINKO_DIST_DIR + "/levelpicture' '" +
                                    BRINKO_DIST_DIR + "' '" + level + "' '" + folder + "/" + c.out + "'\" 2>/dev/null";
        const int status = std::system(command.c_str());
        // Exactly 1 is asked for, since a shell that cannot find the program gives 127.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.out;
        struct stat kept {};
        ASSERT_EQ(lstat((folder + "/" + c.survivor).c_str(), &kept), 0) << c.out << ": removed";
        // Opening the pipe to read it would block. Had a picture replaced the pipe or device, it
        // would be a regular file here and differ from the empty bytes.
        if (S_ISREG(kept.st_mode)) {
            std::ifstream in(folder + "/" + c.survivor, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes) << c.out;
        }
    }
    // Looks for leftovers named like old.png.x; old.png itself has no dot after "png".
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".png."), std::string::npos) << entry.path() << " left";
}

// The launcher's painter reads the program folder's bitmaps back: what
// writeBmp wrote comes back pixel for pixel at every row padding, and a file
// that is not such a bitmap is refused.
TEST_F(LevelPictureTest, BitmapsReadBackAsWritten)
{
    // Rows of three bytes a pixel are padded to a multiple of four: widths 1 to 4 need 1, 2, 3 and
    // 0 bytes, and 33 makes 99 + 1.
    for (int width : {1, 2, 3, 4, 5, 33}) {
        Image written = makeImage(width, 3, 0x102030);
        // Different colours in opposite corners reveal flipped rows or swapped red and blue.
        putPixel(&written, width - 1, 0, 0xFF0000);
        putPixel(&written, 0, 2, 0x00FF7F);
        const std::string path = std::string(WORK_DIR) + "/roundTrip.bmp";
        ASSERT_EQ(writeBmp(path, &written), 0);
        Image read;
        ASSERT_EQ(readBmp(path, &read), 0) << width;
        EXPECT_EQ(read.width, width);
        EXPECT_EQ(read.height, 3);
        EXPECT_EQ(read.pixels, written.pixels) << width;
        std::string bytes;
        {
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // In turn: the last pixel byte missing, one byte less than the 54 of the two headers, and
        // a wrong signature before otherwise whole data.
        for (const std::string& broken : {bytes.substr(0, bytes.size() - 1), bytes.substr(0, 53), "XY" + bytes.substr(2)}) {
            const std::string brokenPath = write("broken.bmp", broken);
            EXPECT_EQ(readBmp(brokenPath, &read), -1) << width << " " << broken.size();
        }
    }
}

}  // namespace
