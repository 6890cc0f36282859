// Reading level files into the editor's document with the game's loader, and
// writing them with the shared writer.
#include "levelDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string readFile(const std::filesystem::path& path)
{
    // Binary mode keeps CR LF pairs as they are on disk, which a byte-for-byte comparison needs. A
    // file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(LevelDocumentTest, EveryShippedLevelIsWrittenBackByteForByte)
{
    // Counted because a folder with no matching file would skip the loop body and leave no
    // expectation to fail.
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(BRINKO_DIST_DIR) + "/maps")) {
        if (entry.path().extension() != ".peboMap")
            continue;
        ++levels;
        const std::string bytes = readFile(entry.path());
        LevelDocument doc = newLevelDocument();
        std::string message, text, error;
        ASSERT_EQ(readLevelDocument(bytes, &doc, &message), 0) << entry.path();
        EXPECT_EQ(message, "") << entry.path();
        ASSERT_EQ(levelDocumentText(doc, &text, &error), 0) << entry.path() << ": " << error;
        EXPECT_EQ(text, bytes) << entry.path();
    }
    EXPECT_GE(levels, 3);
}

TEST(LevelDocumentTest, ReadsWhatTheGameReads)
{
    // Rows of 180 tiles and a CR LF line break, an unknown kind among the
    // objects and a count larger than the entries, as the game reads them.
    std::string text;
    // Each row is 180 tiles and two break characters, while the document's columns run from 0 to
    // 180. The 'k' ends row 2 and only row 14 is made of '3', so a reader that slips by a
    // character per row misses a tile checked below.
    for (int r = 0; r < LEVEL_ROWS; ++r)
        text += std::string(179, r == 14 ? '3' : '0') + (r == 2 ? "k" : "0") + "\r\n";
    // Three entries follow the caption, of kinds 0, 7 and 2. Kind 7 is dropped without failing the
    // read, so kind 2 ends up at index 1 and the message speaks of one ("1 个").
    text += "标题#3*0,100,384,%7,5,5,%2,800,200,%";
    LevelDocument doc = newLevelDocument();
    std::string message;
    ASSERT_EQ(readLevelDocument(text, &doc, &message), 0);
    EXPECT_EQ(doc.tiles[2][179], 'k');
    EXPECT_EQ(doc.tiles[2][180], EMPTY_TILE); // the line break's column
    EXPECT_EQ(doc.tiles[14][0], '3');
    EXPECT_EQ(doc.tiles[13][0], EMPTY_TILE);
    EXPECT_EQ(doc.caption, "标题");
    ASSERT_EQ(doc.objects.size(), 2u);
    EXPECT_EQ(doc.objects[0].kind, 0);
    EXPECT_EQ(doc.objects[1].kind, 2);
    EXPECT_EQ(doc.objects[1].x, 800);
    EXPECT_EQ(doc.objects[1].y, 200);
    EXPECT_NE(message.find("1 个"), std::string::npos) << message;
}

TEST(LevelDocumentTest, AFileTheGameRefusesChangesNothing)
{
    LevelDocument doc = newLevelDocument();
    // Sets the document apart from a new one, so a reader that resets it before refusing the bytes
    // is caught.
    doc.caption = "kept";
    const LevelDocument before = doc;
    for (const std::string& bytes : {std::string(), std::string("A0000"), std::string(" 1#0*"),
                                    std::string(100, '0') + "#0*", std::string(3000, '0')}) {
        std::string message;
        EXPECT_EQ(readLevelDocument(bytes, &doc, &message), -1) << bytes.size();
        EXPECT_FALSE(message.empty());
        EXPECT_TRUE(doc == before);
    }
}

TEST(LevelDocumentTest, NewLevelHasGroundAndIsWritable)
{
    LevelDocument doc = newLevelDocument();
    EXPECT_EQ(doc.tiles[13][0], GROUND_TILE);
    EXPECT_EQ(doc.tiles[14][180], GROUND_TILE);
    EXPECT_EQ(doc.tiles[12][90], EMPTY_TILE);
    std::string text, error;
    ASSERT_EQ(levelDocumentText(doc, &text, &error), 0) << error;
    // Not made by newLevelDocument(), so that its equality with doc rests on what the read puts
    // in.
    LevelDocument back;
    std::string message;
    ASSERT_EQ(readLevelDocument(text, &back, &message), 0);
    EXPECT_TRUE(back == doc);
}

TEST(LevelDocumentTest, ContentTheWriterRefusesIsNotWritten)
{
    LevelDocument doc = newLevelDocument();
    // In the file '#' stands between the caption and the object count, so this caption could not
    // be read back whole.
    doc.caption = "a#b";
    std::string text = "untouched", error;
    EXPECT_EQ(levelDocumentText(doc, &text, &error), -1);
    EXPECT_EQ(text, "untouched");
}

} // namespace
