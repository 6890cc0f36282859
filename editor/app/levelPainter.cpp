/*
 * Paints the level from back to front, so each later layer covers the earlier ones: background,
 * decorations, tiles with badges, goal, start, objects. Background and tile columns are limited to
 * the area asked for; the rest is drawn in full and left to the painter's clip. Missing tiles and
 * placed pictures show up in magenta instead of stopping the drawing.
 */
#include "levelPainter.h"

#include "badges.h"
#include "catalogue.h"
#include "gameLayout.h"
#include "pictures.h"

#include <QPainter>

#include <algorithm>

namespace {

// A picture at its place; a missing picture shows as a magenta box of its size.
void drawPicture(QPainter* painter, const Pictures& pictures, const PlacedPicture& p)
{
    const QImage& image = pictures.slot(p.slot);
    if (image.isNull()) {
        // At least 8 by 8 pixels, so that an entry with no size of its own can still be seen.
        painter->fillRect(QRect(p.x, p.y, std::max(p.width, 8), std::max(p.height, 8)), Qt::magenta);
        return;
    }
    painter->drawImage(QPoint(p.x, p.y), image);
}

} // namespace

void paintLevel(QPainter* painter, const LevelDocument& doc, const Pictures& pictures, const QRect& area)
{
    const GameLayout& layout = gameLayout();
    // The game's background stays put behind the scrolling level; here it
    // repeats along the level.
    const QImage& background = pictures.slot(SLOT_BACKGROUND);
    // The width is a divisor and the step of the loop below, so zero must not get there; a plain
    // colour stands in.
    if (background.isNull() || background.width() <= 0) {
        painter->fillRect(area, QColor(0x50, 0x80, 0xFF));
    } else {
        // Starts at the last multiple of the width at or before the area: with a width of 640 and
        // a left edge of 1500, 1500 / 640 * 640 is 1280.
        for (int x = area.left() / background.width() * background.width(); x <= area.right(); x += background.width())
            painter->drawImage(QPoint(x, 0), background);
    }
    for (const PlacedPicture& d : layout.decorations)
        drawPicture(painter, pictures, d);

    // The area may reach past the level on both sides, so the columns are clamped to keep the
    // index inside doc.tiles.
    const int firstColumn = std::max(0, area.left() / TILE_SIZE);
    const int lastColumn = std::min(LEVEL_COLUMNS - 1, area.right() / TILE_SIZE);
    for (int r = 0; r < LEVEL_ROWS; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            char t = doc.tiles[r][c];
            if (t == EMPTY_TILE)
                continue;
            QImage image = pictures.tile(t);
            if (image.isNull())
                painter->fillRect(QRect(c * TILE_SIZE, r * TILE_SIZE, TILE_SIZE, TILE_SIZE), Qt::magenta);
            else
                painter->drawImage(QPoint(c * TILE_SIZE, r * TILE_SIZE), image);
            // Drawn after the tile, or the tile would cover it.
            paintBadge(painter, pictures, t, QRect(c * TILE_SIZE, r * TILE_SIZE, TILE_SIZE, TILE_SIZE));
        }
    }
    drawPicture(painter, pictures, layout.goal);
    drawPicture(painter, pictures, layout.start);
    for (const LevelObject& o : doc.objects)
        drawPicture(painter, pictures, objectPicture(o));
}
