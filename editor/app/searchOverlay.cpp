/*
 * Draws the search's findings over the map in level pixels, reading them from the panel and
 * changing nothing there. With a proof held it draws the path and, for a run that did not finish,
 * a cross at the first problem's cell. The record of a watched run is painted last and so lies on
 * top. The map asks overlayHidesObjects separately, so that the level's objects and the run's
 * actors do not appear together.
 */
#include "searchOverlay.h"

#include "pictures.h"
#include "searchPanel.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void drawSlot(QPainter* painter, const Pictures& pictures, int slot, int x, int y, int width, int height)
{
    const QImage& image = pictures.slot(slot);
    if (image.isNull())
        painter->fillRect(QRect(x, y, width, height), QColor(255, 0, 255, 160));
    else
        painter->drawImage(QPoint(x, y), image);
}

void paintPlay(QPainter* painter, const Play& play, const Pictures& pictures)
{
    for (int i = 0; i < play.enemyList.count; ++i) {
        const Enemy& e = play.enemyList.records[i];
        if (e.active)
            drawSlot(painter, pictures, e.frameSlot[e.frame], e.x, e.y, e.frameWidth[e.frame], e.frameHeight[e.frame]);
    }
    for (const Item& item : play.itemTable.items)
        if (item.active)
            drawSlot(painter, pictures, item.slot, item.x, item.y, item.width, item.height);
    for (const Shot& shot : play.shotTable.shots)
        if (shot.active)
            drawSlot(painter, pictures, shot.slot, shot.x, shot.y, shot.width, shot.height);
    const Player& p = play.player;
    if (p.inPlay)
        drawSlot(painter, pictures, p.frameSlot[p.frame], p.worldX, p.y, p.frameWidth[p.frame], p.frameHeight[p.frame]);
    // The playing field the game would show in this frame.
    painter->setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::DashLine));
    // Without this a brush left by earlier drawing would fill the rectangle and cover the map.
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRect(play.levelMap.cameraX, 0, PLAYFIELD_WIDTH, LEVEL_ROWS * TILE_SIZE));
}

} // namespace

bool overlayHidesObjects(const SearchPanel& panel)
{
    // Stopping keeps the record, so the objects stay hidden until the watching is ended.
    return panel.watched() != nullptr;
}

void paintSearchOverlay(QPainter* painter, const SearchPanel& panel, const Pictures& pictures)
{
    const LevelProof* proof = panel.proof();
    if (!proof)
        return;
    const SearchResult& r = proof->result;
    const bool finished = r.outcome == SEARCH_FINISHED;
    if (!r.path.empty()) {
        // The middle of the player's feet, frame by frame.
        QPainterPath line;
        // The offsets lead from a path point to the feet: a point at (100, 200) is drawn at (115,
        // 230).
        line.moveTo(r.path.front().x + 15, r.path.front().y + 30);
        for (const PathPoint& point : r.path)
            line.lineTo(point.x + 15, point.y + 30);
        painter->setPen(QPen(finished ? QColor(40, 220, 60) : QColor(230, 40, 40), 3));
        // drawPath also fills an open path with the current brush, so the brush is cleared first.
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(line);
    }
    if (!finished) {
        const std::vector<LevelProblem> problems = proofProblems(*proof);
        // The list may be empty, and then there is no cell to mark.
        if (!problems.empty()) {
            const QRect cell(problems[0].column * TILE_SIZE, problems[0].row * TILE_SIZE, TILE_SIZE, TILE_SIZE);
            painter->setPen(QPen(QColor(230, 40, 40), 4));
            painter->drawLine(cell.topLeft(), cell.bottomRight());
            painter->drawLine(cell.topRight(), cell.bottomLeft());
            painter->drawRect(cell.adjusted(-4, -4, 4, 4));
        }
    }
    if (const Play* play = panel.watched())
        paintPlay(painter, *play, pictures);
}
