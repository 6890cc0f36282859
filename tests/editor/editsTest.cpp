// Tile and object edits, copy and paste, undo and redo on the document.
#include "clipboard.h"
#include "editHistory.h"
#include "gameLayout.h"
#include "objectEdits.h"
#include "tileEdits.h"

#include <gtest/gtest.h>

namespace {

std::string rowText(const LevelDocument& doc, int row, int from, int count)
{
    return std::string(doc.tiles[row].begin() + from, doc.tiles[row].begin() + from + count);
}

TEST(TileEditsTest, PipesArePlacedWholeUpwardsFromTheirBottomLeftCell)
{
    LevelDocument doc = newLevelDocument();
    ASSERT_EQ(placePipe(&doc, {12, 10}, 4), 0);
    EXPECT_EQ(rowText(doc, 9, 10, 2), "kl");
    EXPECT_EQ(rowText(doc, 10, 10, 2), "mn");
    EXPECT_EQ(rowText(doc, 11, 10, 2), "op");
    EXPECT_EQ(rowText(doc, 12, 10, 2), "qr");
    ASSERT_EQ(placePipe(&doc, {12, 30}, 2), 0);
    EXPECT_EQ(rowText(doc, 11, 30, 2), "ab");
    EXPECT_EQ(rowText(doc, 12, 30, 2), "cd");

    // Not fitting at the edges: nothing changes.
    const LevelDocument before = doc;
    EXPECT_EQ(placePipe(&doc, {1, 50}, 3), -1);
    EXPECT_EQ(placePipe(&doc, {12, 180}, 2), -1);
    EXPECT_EQ(placePipe(&doc, {12, 50}, 5), -1);
    EXPECT_TRUE(doc == before);
}

TEST(TileEditsTest, PaintingOverAnyPieceRemovesTheWholePipe)
{
    for (int piece = 0; piece < 6; ++piece) {
        LevelDocument doc = newLevelDocument();
        ASSERT_EQ(placePipe(&doc, {12, 40}, 3), 0);
        paintTile(&doc, {10 + piece / 2, 40 + piece % 2}, '2');
        for (int i = 0; i < 6; ++i) {
            char expected = i == piece ? '2' : EMPTY_TILE;
            EXPECT_EQ(doc.tiles[10 + i / 2][40 + i % 2], expected) << "piece " << piece << ", cell " << i;
        }
    }
    // A new pipe over an old one replaces it: no stray pieces stay.
    LevelDocument doc = newLevelDocument();
    ASSERT_EQ(placePipe(&doc, {12, 40}, 4), 0);
    ASSERT_EQ(placePipe(&doc, {12, 41}, 2), 0);
    EXPECT_EQ(rowText(doc, 9, 40, 3), "000");
    EXPECT_EQ(rowText(doc, 11, 40, 3), "0ab");
    EXPECT_EQ(rowText(doc, 12, 40, 3), "0cd");
}

TEST(TileEditsTest, LinesAndRectangles)
{
    LevelDocument doc = newLevelDocument();
    paintLine(&doc, {5, 10}, {8, 16}, '1');
    // A line of slope 1/2 steps one row every other column and covers both ends.
    EXPECT_EQ(doc.tiles[5][10], '1');
    EXPECT_EQ(doc.tiles[8][16], '1');
    int painted = 0;
    for (int r = 0; r < LEVEL_ROWS; ++r)
        for (int c = 0; c < LEVEL_COLUMNS; ++c)
            painted += doc.tiles[r][c] == '1';
    EXPECT_EQ(painted, 7);
    for (int c = 10; c <= 16; ++c) {
        int inColumn = 0;
        for (int r = 5; r <= 8; ++r)
            inColumn += doc.tiles[r][c] == '1';
        EXPECT_EQ(inColumn, 1) << c;
    }

    fillRectangle(&doc, {14, 178}, {12, 200}, EMPTY_TILE); // corners in any order, cut at the edge
    for (int r = 12; r <= 14; ++r)
        EXPECT_EQ(rowText(doc, r, 177, 4), r == 12 ? "0000" : "4000") << r;
    paintTile(&doc, {15, 0}, '3'); // outside: ignored
    paintTile(&doc, {0, -1}, '3');
    paintTile(&doc, {0, 0}, 'a'); // a pipe piece alone is not a tile
    EXPECT_EQ(doc.tiles[0][0], EMPTY_TILE);
}

TEST(ObjectEditsTest, PlacingFindingChangingAndTheGamesLimit)
{
    LevelDocument doc = newLevelDocument();
    const GameLayout& layout = gameLayout();
    EXPECT_EQ(layout.kinds[0].height, 32);
    EXPECT_EQ(layout.kinds[4].width, 120);

    // A click places the object standing on the bottom of the cell.
    LevelObject walker = objectOnCell(0, 650, 390);
    EXPECT_EQ(walker.x, 640);
    EXPECT_EQ(walker.y, 384);
    LevelObject shelled = objectOnCell(1, 100, 400);
    EXPECT_EQ(shelled.y, 416 - 50);

    ASSERT_EQ(addObject(&doc, walker), 0);
    ASSERT_EQ(addObject(&doc, LevelObject{4, 600, 380}), 1);
    EXPECT_EQ(objectAt(doc, 645, 390), 1); // the platform lies on top of the walker
    EXPECT_EQ(objectAt(doc, 645, 400), 0);
    EXPECT_EQ(objectAt(doc, 639, 400), -1);
    EXPECT_EQ(objectAt(doc, 676, 400), -1);

    EXPECT_EQ(setObject(&doc, 0, LevelObject{3, -50, 9999}), 0);
    EXPECT_EQ(doc.objects[0].kind, 3);
    EXPECT_EQ(doc.objects[0].x, OBJECT_X_MIN);
    EXPECT_EQ(doc.objects[0].y, OBJECT_Y_MAX);
    EXPECT_EQ(setObject(&doc, 0, LevelObject{5, 0, 0}), -1);
    EXPECT_EQ(setObject(&doc, 2, LevelObject{0, 0, 0}), -1);
    EXPECT_EQ(deleteObject(&doc, 0), 0);
    EXPECT_EQ(doc.objects.size(), 1u);
    EXPECT_EQ(deleteObject(&doc, 1), -1);

    while (doc.objects.size() < 100)
        ASSERT_GE(addObject(&doc, walker), 0);
    EXPECT_EQ(addObject(&doc, walker), -1);
    EXPECT_EQ(doc.objects.size(), 100u);
}

TEST(ClipboardTest, CopiesTilesWithTheirObjectsAndPastesThemElsewhere)
{
    LevelDocument doc = newLevelDocument();
    ASSERT_EQ(placePipe(&doc, {12, 20}, 2), 0);
    paintTile(&doc, {9, 22}, '6');
    addObject(&doc, LevelObject{0, 23 * 32, 12 * 32});
    addObject(&doc, LevelObject{0, 30 * 32, 12 * 32}); // outside the copied columns

    TileClip clip = copyRegion(doc, {12, 23}, {9, 20});
    EXPECT_EQ(clip.rows, 4);
    EXPECT_EQ(clip.columns, 4);
    ASSERT_EQ(clip.objects.size(), 1u);

    EXPECT_EQ(pasteRegion(&doc, clip, {9, 100}), 1);
    EXPECT_EQ(rowText(doc, 11, 100, 4), "ab00");
    EXPECT_EQ(rowText(doc, 12, 100, 4), "cd00");
    EXPECT_EQ(doc.tiles[9][102], '6');
    ASSERT_EQ(doc.objects.size(), 3u);
    EXPECT_EQ(doc.objects[2].x, 103 * 32);
    EXPECT_EQ(doc.objects[2].y, 12 * 32);

    // At the right edge the part beyond the grid is dropped.
    EXPECT_EQ(pasteRegion(&doc, clip, {9, 179}), 0);
    EXPECT_EQ(rowText(doc, 11, 179, 2), "ab");
    EXPECT_EQ(doc.objects.size(), 3u);
}

TEST(EditHistoryTest, UndoAndRedoStepThroughRecordedChanges)
{
    EditHistory history;
    LevelDocument doc = newLevelDocument();
    const LevelDocument first = doc;
    EXPECT_FALSE(recordChange(&history, doc, doc));
    EXPECT_EQ(undoChange(&history, &doc), -1);

    paintTile(&doc, {3, 3}, '1');
    ASSERT_TRUE(recordChange(&history, first, doc));
    const LevelDocument second = doc;
    addObject(&doc, LevelObject{2, 64, 64});
    ASSERT_TRUE(recordChange(&history, second, doc));

    ASSERT_EQ(undoChange(&history, &doc), 0);
    EXPECT_TRUE(doc == second);
    ASSERT_EQ(undoChange(&history, &doc), 0);
    EXPECT_TRUE(doc == first);
    EXPECT_EQ(undoChange(&history, &doc), -1);
    ASSERT_EQ(redoChange(&history, &doc), 0);
    EXPECT_TRUE(doc == second);

    // A new change after an undo drops what could be redone.
    LevelDocument before = doc;
    doc.caption = "new";
    ASSERT_TRUE(recordChange(&history, before, doc));
    EXPECT_EQ(redoChange(&history, &doc), -1);
    ASSERT_EQ(undoChange(&history, &doc), 0);
    EXPECT_TRUE(doc == second);
}

TEST(EditHistoryTest, KeepsOnlyTheNewestChangesBeyondItsLimit)
{
    EditHistory history;
    LevelDocument doc = newLevelDocument();
    for (size_t i = 0; i < HISTORY_LIMIT + 5; ++i) {
        LevelDocument before = doc;
        doc.caption = std::to_string(i);
        recordChange(&history, before, doc);
    }
    EXPECT_EQ(history.undo.size(), HISTORY_LIMIT);
    EXPECT_EQ(history.undo.front().caption, "4"); // "" and "0" to "3" were forgotten
}

} // namespace

// The saved state follows the history: undoing back to it is unmodified,
// a change after undoing away from it makes it unreachable, typing joins
// into one step (but never rewrites the saved state), and a saved state
// pushed out by the limit is gone.
TEST(EditHistoryTest, KnowsWhichStateIsTheSavedOne)
{
    auto edit = [](EditHistory* history, LevelDocument* doc, char tile, bool typing = false) {
        const LevelDocument before = *doc;
        if (typing)
            doc->caption += tile;
        else
            paintTile(doc, CellPosition{2, 2}, tile);
        recordChange(history, before, *doc, typing);
    };
    EditHistory history;
    LevelDocument doc = newLevelDocument();
    EXPECT_TRUE(atSavedState(history));
    edit(&history, &doc, '1');
    EXPECT_FALSE(atSavedState(history));
    undoChange(&history, &doc);
    EXPECT_TRUE(atSavedState(history));
    redoChange(&history, &doc);
    markSaved(&history);
    edit(&history, &doc, 'A', true);
    edit(&history, &doc, 'B', true);
    EXPECT_EQ(history.undo.size(), 2u); // "AB" is one step
    undoChange(&history, &doc);
    EXPECT_TRUE(atSavedState(history));
    EXPECT_EQ(doc.caption, "");
    edit(&history, &doc, 'C', true); // typing right after the saved state starts a step of its own
    edit(&history, &doc, 'D', true);
    EXPECT_EQ(history.undo.size(), 2u);
    undoChange(&history, &doc);
    EXPECT_TRUE(atSavedState(history));
    undoChange(&history, &doc);
    edit(&history, &doc, '2'); // the saved state was ahead, in redo: gone
    EXPECT_EQ(history.savedAt, -1);
    EXPECT_FALSE(atSavedState(history));

    EditHistory full;
    LevelDocument level = newLevelDocument();
    markSaved(&full);
    for (size_t i = 0; i <= HISTORY_LIMIT; ++i)
        edit(&full, &level, i % 2 ? '1' : '2');
    while (undoChange(&full, &level) == 0)
        EXPECT_FALSE(atSavedState(full));
}
