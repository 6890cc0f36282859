// Tile and object edits, copy and paste, undo and redo on the document.
#include "clipboard.h"
#include "editHistory.h"
#include "gameLayout.h"
#include "objectEdits.h"
#include "picker.h"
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

    // At the right edge the part beyond the grid is dropped; a pipe is
    // placed whole or not at all.
    EXPECT_EQ(pasteRegion(&doc, clip, {9, 179}), 0);
    EXPECT_EQ(rowText(doc, 11, 179, 2), "ab");
    EXPECT_EQ(doc.objects.size(), 3u);
    LevelDocument before = doc;
    EXPECT_EQ(pasteRegion(&doc, clip, {9, 180}), 0); // half a pipe would not fit
    EXPECT_TRUE(doc == before);
}

TEST(ClipboardTest, PipesStayWholeAndEmptyCellsDoNotErase)
{
    struct Case {
        const char* name;
        CellPosition from, to; // the copied rectangle, around a 3-high pipe at columns 20-21, rows 10-12
        CellPosition at;       // where it is pasted, over ground and bricks
        const char* rows[4];   // rows 10 to 13 at columns 50 to 53 afterwards
    };
    const Case cases[] = {
        {"the whole pipe", {10, 20}, {12, 21}, {10, 51}, {"0ef0", "0gh0", "0ij0", "3333"}},
        {"the left half only", {10, 20}, {12, 20}, {10, 51}, {"0000", "0000", "0000", "3333"}},
        {"the top cut off, with the brick beside it", {11, 20}, {12, 22}, {11, 51}, {"0000", "0002", "0000", "3333"}},
        {"one cell more around it", {9, 19}, {13, 22}, {9, 50}, {"0ef0", "0gh2", "0ij0", "3333"}},
        {"over a pipe already there", {10, 20}, {12, 21}, {10, 52}, {"00ef", "00gh", "00ij", "3333"}},
    };
    for (const Case& c : cases) {
        LevelDocument doc = newLevelDocument();
        fillRectangle(&doc, {13, 0}, {14, LEVEL_COLUMNS - 1}, '3');
        ASSERT_EQ(placePipe(&doc, {12, 20}, 3), 0);
        paintTile(&doc, {11, 22}, '2');
        if (std::string(c.name) == "over a pipe already there") {
            ASSERT_EQ(placePipe(&doc, {12, 51}, 3), 0); // overlapped by the pasted one: removed whole
        }
        const TileClip clip = copyRegion(doc, c.from, c.to);
        pasteRegion(&doc, clip, c.at);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(rowText(doc, 10 + r, 50, 4), c.rows[r]) << c.name << ", row " << 10 + r;
        CellPosition corner;
        int height = 0;
        for (int r = 0; r < LEVEL_ROWS; ++r)
            for (int col = 0; col < LEVEL_COLUMNS; ++col) {
                if (pipeHeightOf(doc.tiles[r][col]) != 0) {
                    EXPECT_TRUE(wholePipeAt(doc, {r, col}, &corner, &height)) << c.name << ": cut at " << r << "," << col;
                }
            }
    }
}

TEST(ClipboardTest, EmptyCellsOfAClipLeaveWhatIsUnderThem)
{
    LevelDocument doc = newLevelDocument();
    paintTile(&doc, {11, 22}, '2');
    fillRectangle(&doc, {5, 60}, {6, 63}, '9');
    const TileClip clip = copyRegion(doc, {10, 21}, {11, 23}); // one brick among empty cells
    pasteRegion(&doc, clip, {5, 60});
    EXPECT_EQ(rowText(doc, 5, 60, 4), "9999");
    EXPECT_EQ(rowText(doc, 6, 60, 4), "9299");
}

TEST(TileEditsTest, FloodFillTakesTheJoinedCellsOfOneTile)
{
    LevelDocument doc = newLevelDocument(); // ground '4' in rows 13 and 14
    fillRectangle(&doc, {9, 10}, {9, 14}, '2');
    paintTile(&doc, {10, 12}, '2');  // joined below the middle
    paintTile(&doc, {8, 16}, '2');   // apart: touches only by a corner... not at all
    paintTile(&doc, {10, 15}, '2');  // touches the row only by a corner
    ASSERT_EQ(placePipe(&doc, {12, 30}, 2), 0);

    EXPECT_EQ(floodFill(&doc, {9, 11}, '7'), 6);
    EXPECT_EQ(rowText(doc, 9, 9, 7), "0777770");
    EXPECT_EQ(doc.tiles[10][12], '7');
    EXPECT_EQ(doc.tiles[10][15], '2');
    EXPECT_EQ(doc.tiles[8][16], '2');
    // The ground is one region from end to end.
    EXPECT_EQ(floodFill(&doc, {14, 0}, '3'), 2 * LEVEL_COLUMNS);
    // Pipes are not filled, and no cell is filled with a pipe piece.
    EXPECT_EQ(floodFill(&doc, {12, 30}, '3'), 0);
    EXPECT_EQ(rowText(doc, 12, 30, 2), "cd");
    EXPECT_EQ(floodFill(&doc, {0, 0}, 'a'), 0);
    EXPECT_EQ(floodFill(&doc, {0, 0}, '0'), 0);
    EXPECT_EQ(floodFill(&doc, {-1, 0}, '3'), 0);
}

TEST(PickerTest, PicksTheObjectThePipeOrTheTileUnderThePointer)
{
    LevelDocument doc = newLevelDocument();
    paintTile(&doc, {9, 5}, '8');
    ASSERT_EQ(placePipe(&doc, {12, 20}, 4), 0);
    addObject(&doc, LevelObject{3, 320, 366});
    const struct {
        int x, y;
        PickKind kind;
        char tile;
        int pipeHeight, objectKind;
    } cases[] = {
        {5 * 32 + 3, 9 * 32 + 31, PICK_TILE, '8', 0, 0},
        {21 * 32, 9 * 32, PICK_PIPE, '0', 4, 0},
        {330, 400, PICK_OBJECT, '0', 0, 3},    // the hopper covers the cell
        {330, 420, PICK_TILE, GROUND_TILE, 0, 0}, // below its feet: the ground
        {100, 100, PICK_TILE, EMPTY_TILE, 0, 0},
        {-5, 100, PICK_TILE, EMPTY_TILE, 0, 0},
        {100, 9999, PICK_TILE, EMPTY_TILE, 0, 0},
    };
    for (const auto& c : cases) {
        const Pick pick = pickAt(doc, c.x, c.y);
        EXPECT_EQ(pick.kind, c.kind) << c.x << "," << c.y;
        if (c.kind == PICK_TILE) {
            EXPECT_EQ(pick.tile, c.tile) << c.x << "," << c.y;
        } else if (c.kind == PICK_PIPE) {
            EXPECT_EQ(pick.pipeHeight, c.pipeHeight) << c.x << "," << c.y;
        } else {
            EXPECT_EQ(pick.objectKind, c.objectKind) << c.x << "," << c.y;
        }
    }
}

TEST(ObjectEditsTest, PlacedObjectsSnapToCellsAndStandOnTheGroundBelow)
{
    LevelDocument doc = newLevelDocument(); // ground surface at y 416
    paintTile(&doc, {9, 20}, '3');          // a block whose top is at y 288
    const struct {
        const char* name;
        int kind, x, y;
        bool free;
        int wantX, wantY;
    } cases[] = {
        {"walker dropped high above the ground", 0, 100, 100, false, 96, 416 - 32},
        {"hopper onto the block", 3, 650, 100, false, 640, 288 - 50},    // its picture spans columns 20 and 21
        {"shelled enemy under the block", 1, 650, 330, false, 640, 416 - 50},
        {"walker clicked on the block", 0, 650, 300, false, 640, 288 - 32},
        {"walker clicked inside the ground", 0, 70, 430, false, 64, 416 - 32},
        {"bobber stays in its cell", 2, 650, 100, false, 640, 128 - 50},
        {"platform stays in its cell", 4, 650, 100, false, 640, 128 - 13},
        {"shift places freely", 0, 651, 101, true, 651, 101},
    };
    for (const auto& c : cases) {
        const LevelObject o = placedObject(doc, c.kind, c.x, c.y, c.free);
        EXPECT_EQ(o.kind, c.kind) << c.name;
        EXPECT_EQ(o.x, c.wantX) << c.name;
        EXPECT_EQ(o.y, c.wantY) << c.name;
    }
}

TEST(ObjectEditsTest, ChangingTheKindKeepsTheFeetWhereTheyWere)
{
    LevelDocument doc = newLevelDocument();
    addObject(&doc, LevelObject{0, 640, 384}); // a walker on the ground: feet at 416
    for (int kind : {3, 4, 1, 0}) {
        ASSERT_EQ(changeObjectKind(&doc, 0, kind), 0);
        EXPECT_EQ(doc.objects[0].kind, kind);
        EXPECT_EQ(doc.objects[0].y + gameLayout().kinds[kind].height, 416) << kind;
        EXPECT_EQ(doc.objects[0].x, 640);
    }
    EXPECT_EQ(changeObjectKind(&doc, 1, 0), -1);
    EXPECT_EQ(changeObjectKind(&doc, 0, 5), -1);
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
