/*
 * Shows the level at the session's zoom and turns the mouse into edits. A press is classified by
 * gestureFor and handed to carryOut, which either makes its change at once through
 * document->change or starts a gesture; moves then continue it, and the release of the same button
 * ends it through finishGesture. The level belongs to the document, while tool, zoom, grid,
 * selection and region are in the session shared with the window. The running gesture's button,
 * cells and brush are kept here, and signals tell the outside what was picked, selected or
 * refused.
 */
#include "mapView.h"

#include "editorDocument.h"
#include "enemies.h"
#include "gameLayout.h"
#include "levelPainter.h"
#include "objectEdits.h"
#include "palette.h"
#include "pictures.h"
#include "picker.h"
#include "searchOverlay.h"
#include "searchPanel.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

MapView::MapView(EditorDocument* document, EditorSession* session, const Pictures* pictures, QWidget* parent)
    : QWidget(parent), document(document), session(session), pictures(pictures)
{
    setObjectName(QStringLiteral("mapView"));
    // Without tracking, move events come only while a button is held, and pointerMoved would not
    // follow a free pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    refresh();
}

void MapView::refresh()
{
    // The widget's size is the level's size times the zoom, so this has to run after each change
    // of session->zoom.
    setFixedSize(LEVEL_COLUMNS * TILE_SIZE * session->zoom, LEVEL_ROWS * TILE_SIZE * session->zoom);
    update();
}

QPoint MapView::levelPoint(const QPointF& widgetPoint) const
{
    // Whole division maps all widget pixels of one enlarged level pixel to it: at zoom 2, 64 and
    // 65 both give 32.
    return QPoint(static_cast<int>(widgetPoint.x()) / session->zoom, static_cast<int>(widgetPoint.y()) / session->zoom);
}

CellPosition MapView::cellOf(QPoint p)
{
    // Points outside the level go to the nearest border cell, so a drag that leaves the map still
    // yields valid indexes.
    return CellPosition{std::clamp(p.y() / TILE_SIZE, 0, LEVEL_ROWS - 1), std::clamp(p.x() / TILE_SIZE, 0, LEVEL_COLUMNS - 1)};
}

void MapView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int zoom = session->zoom;
    const QRect exposed = event->rect();
    painter.scale(zoom, zoom);
    // Division drops fractions, so the area gets a margin. At zoom 3, a left edge of 100 and a
    // width of 50 touch level pixels 33 to 49; the result is left 32 and width 19, which covers 32
    // to 50.
    const QRect area(exposed.left() / zoom - 1, exposed.top() / zoom - 1, exposed.width() / zoom + 3,
                     exposed.height() / zoom + 3);
    painter.setClipRect(area);
    if (searchPanel && overlayHidesObjects(*searchPanel)) {
        LevelDocument withoutObjects = document->level(); // the watched run draws them where they are
        withoutObjects.objects.clear();
        paintLevel(&painter, withoutObjects, *pictures, area);
    } else {
        paintLevel(&painter, document->level(), *pictures, area);
    }

    if (session->grid) {
        // A pen of width 0 stays one screen pixel wide at any zoom; the frames below get two by
        // dividing 2.0 by the zoom.
        painter.setPen(QPen(QColor(0, 0, 0, 70), 0));
        // Runs up to LEVEL_COLUMNS inclusive, one more than the last column's index, for the line
        // that closes the grid on the right.
        for (int c = std::max(0, area.left() / TILE_SIZE); c <= std::min(LEVEL_COLUMNS, area.right() / TILE_SIZE + 1); ++c)
            painter.drawLine(c * TILE_SIZE, 0, c * TILE_SIZE, LEVEL_ROWS * TILE_SIZE);
        for (int r = 0; r <= LEVEL_ROWS; ++r)
            painter.drawLine(area.left(), r * TILE_SIZE, area.right(), r * TILE_SIZE);
    }
    auto cellRect = [](CellPosition a, CellPosition b) {
        // A QRect made from two points includes both, hence the - 1 at the far corner. Minimum and
        // maximum let a drag run in any direction: columns 5 and 3 give column 3 through the end
        // of column 5.
        return QRect(QPoint(std::min(a.column, b.column) * TILE_SIZE, std::min(a.row, b.row) * TILE_SIZE),
                     QPoint(std::max(a.column, b.column) * TILE_SIZE + TILE_SIZE - 1, std::max(a.row, b.row) * TILE_SIZE + TILE_SIZE - 1));
    };
    // Only a preview; the tiles are changed when the button is released.
    if (gesture == Gesture::FILL) {
        painter.setPen(QPen(Qt::yellow, 2.0 / zoom));
        painter.fillRect(cellRect(gestureStart, lastCell), QColor(255, 255, 0, 60));
        painter.drawRect(cellRect(gestureStart, lastCell));
    }
    if (session->hasRegion) {
        painter.setPen(QPen(Qt::white, 2.0 / zoom, Qt::DashLine));
        painter.drawRect(cellRect(session->regionA, session->regionB));
    }
    const int selected = session->selectedObject;
    // The selection is a bare index kept apart from the list, so it is checked against the current
    // size before use.
    if (selected >= 0 && selected < static_cast<int>(document->level().objects.size())) {
        PlacedPicture p = objectPicture(document->level().objects[selected]);
        painter.setPen(QPen(Qt::red, 2.0 / zoom));
        // One pixel larger on each side, so the frame runs around the picture and not over its
        // edge.
        painter.drawRect(QRect(p.x - 1, p.y - 1, p.width + 1, p.height + 1));
    }
    if (searchPanel)
        paintSearchOverlay(&painter, *searchPanel, *pictures);
}

void MapView::paintAt(CellPosition cell)
{
    // A fast drag skips cells between two move events, so a line is painted from the last cell to
    // this one. On the press both are the same cell.
    const CellPosition from = lastCell;
    document->changeDuringGesture([&](LevelDocument* doc) { paintLine(doc, from, cell, brush); });
    lastCell = cell;
}

// The palette entry that paints what the picker found, or -1 (an empty cell).
static int paletteIndexOf(const Pick& pick)
{
    const std::vector<PaletteEntry>& entries = paletteEntries();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const PaletteEntry& e = entries[static_cast<size_t>(i)];
        if ((pick.kind == PICK_TILE && e.kind == ToolKind::TILE && e.tile == pick.tile) ||
            (pick.kind == PICK_PIPE && e.kind == ToolKind::PIPE && e.value == pick.pipeHeight) ||
            (pick.kind == PICK_OBJECT && e.kind == ToolKind::OBJECT && e.value == pick.objectKind))
            return i;
    }
    return -1;
}

static PressButton pressButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return PressButton::LEFT;
    case Qt::MiddleButton:
        return PressButton::MIDDLE;
    case Qt::RightButton:
        return PressButton::RIGHT;
    default:
        return PressButton::OTHER;
    }
}

static PressModifiers pressModifiers(Qt::KeyboardModifiers modifiers)
{
    PressModifiers m;
    m.shift = modifiers & Qt::ShiftModifier;
    m.control = modifiers & Qt::ControlModifier;
    m.alt = modifiers & Qt::AltModifier;
    return m;
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    // A second button pressed during a drag is ignored, so it cannot replace the gesture's button
    // or start cell.
    if (gesture != Gesture::NONE)
        return;
    // While a watched run is shown, its actors stand where the level's
    // objects do not: a click shows the level again and edits nothing.
    if (searchPanel && searchPanel->watched()) {
        searchPanel->endWatching();
        return;
    }
    const QPoint p = levelPoint(event->position());
    const int hit = objectAt(document->level(), p.x(), p.y());
    const PressModifiers modifiers = pressModifiers(event->modifiers());
    const PaletteEntry& tool = paletteEntries()[session->tool];
    const PressGesture press = gestureFor(pressButton(event->button()), modifiers, hit, tool.kind);
    // Returns before gestureButton and the cells are set, as picking changes the tool and starts
    // no gesture.
    if (press == PressGesture::PICK) {
        const int index = paletteIndexOf(pickAt(document->level(), p.x(), p.y()));
        if (index >= 0)
            emit toolPicked(index);
        return;
    }
    const CellPosition cell = cellOf(p);
    gestureButton = event->button();
    gestureStart = cell;
    // Must be set before carryOut, because paintAt begins its line at lastCell.
    lastCell = cell;
    carryOut(press, cell, p, hit, tool, modifiers.shift);
    update();
}

void MapView::carryOut(PressGesture press, CellPosition cell, QPoint p, int hit, const PaletteEntry& tool, bool shift)
{
    // Cases that set `gesture` go on until the release. The others are complete when they return,
    // and leave it at NONE, so the moves and the release that follow edit nothing.
    switch (press) {
    case PressGesture::NOTHING:
    case PressGesture::PICK:
        return;
    case PressGesture::OBJECT_FIELDS:
        session->selectedObject = hit;
        update();
        emit selectionChanged();
        emit objectFieldsRequested(hit);
        return;
    case PressGesture::ERASE_LINE:
    case PressGesture::PAINT_LINE:
        // Erasing is painting with the empty tile, so both share the path through paintAt.
        brush = press == PressGesture::ERASE_LINE ? EMPTY_TILE : tool.tile;
        gesture = Gesture::PAINT;
        paintAt(cell);
        return;
    case PressGesture::ERASE_RECTANGLE:
    case PressGesture::FILL_RECTANGLE:
        brush = press == PressGesture::ERASE_RECTANGLE ? EMPTY_TILE : tool.tile;
        gesture = Gesture::FILL;
        return;
    case PressGesture::FLOOD:
        document->change([&](LevelDocument* doc) { floodFill(doc, cell, tool.tile); });
        return;
    case PressGesture::MARK:
        gesture = Gesture::MARK;
        // The region starts as the single pressed cell; moves shift only regionB, and regionA
        // stays as the anchor.
        session->hasRegion = true;
        session->regionA = session->regionB = cell;
        emit selectionChanged();
        return;
    case PressGesture::MOVE_OBJECT: {
        session->selectedObject = hit;
        gesture = Gesture::MOVE_OBJECT;
        const LevelObject& o = document->level().objects[hit];
        // Remembers where the object was grabbed, so it does not jump to the pointer: an object at
        // x 100 grabbed at 110 has offset 10 and goes to 140 when the pointer reaches 150.
        grabOffset = QPoint(p.x() - o.x, p.y() - o.y);
        emit selectionChanged();
        return;
    }
    case PressGesture::PLACE_PIPE:
        document->change([&](LevelDocument* doc) { placePipe(doc, cell, tool.value); });
        return;
    case PressGesture::PLACE_OBJECT: {
        // Stays negative when the object was not added, which selects the refusal below instead of
        // a new selection.
        int added = -1;
        document->change([&](LevelDocument* doc) { added = addObject(doc, placedObject(*doc, tool.value, p.x(), p.y(), shift)); });
        if (added >= 0) {
            session->selectedObject = added;
            emit selectionChanged();
        } else {
            emit refused(QCoreApplication::translate("MapView", "一关最多 %1 个物体（游戏的上限），这个没有放上。").arg(ENEMY_LIST_SIZE));
        }
        return;
    }
    }
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = levelPoint(event->position());
    const CellPosition cell = cellOf(p);
    // Sent only when the cell changes, so the pixel position passed along is the one at which the
    // pointer entered the cell.
    if (cell.row != hover.row || cell.column != hover.column) {
        hover = cell;
        emit pointerMoved(cell.column, cell.row, p.x(), p.y());
    }
    // A motion without the gesture's button belongs to no gesture (its
    // release went elsewhere).
    if (gesture != Gesture::NONE && !(event->buttons() & gestureButton))
        return;
    switch (gesture) {
    case Gesture::PAINT:
        paintAt(cell);
        break;
    case Gesture::FILL:
        lastCell = cell;
        break;
    case Gesture::MARK:
        // Changes the session only; selectionChanged follows once, on release.
        session->regionB = cell;
        break;
    case Gesture::MOVE_OBJECT: {
        LevelObject moved = document->level().objects[session->selectedObject];
        moved.x = p.x() - grabOffset.x();
        moved.y = p.y() - grabOffset.y();
        // placedObject is given a point, as when a new object is placed at the pointer: here 16
        // pixels in from the left edge and on the picture's bottom row. With y 64 and a height of
        // 32 that row is 95.
        if (!(event->modifiers() & Qt::ShiftModifier)) // onto the grid, feet on the ground below
            moved = placedObject(document->level(), moved.kind, moved.x + 16,
                                 moved.y + objectPicture(moved).height - 1, false);
        document->changeDuringGesture([&](LevelDocument* doc) { setObject(doc, session->selectedObject, moved); });
        break;
    }
    case Gesture::NONE:
        return;
    }
    update();
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button must not end the drag.
    if (gesture == Gesture::NONE || event->button() != gestureButton)
        return;
    // The rectangle is filled before finishGesture, while the document's gesture is still open.
    if (gesture == Gesture::FILL)
        document->changeDuringGesture([&](LevelDocument* doc) { fillRectangle(doc, gestureStart, lastCell, brush); });
    if (gesture == Gesture::MARK)
        emit selectionChanged();
    finishGesture();
    update();
}

void MapView::finishGesture()
{
    gesture = Gesture::NONE;
    // Called for a marked region as well, so each gesture that ends on release goes through the
    // same closing step.
    document->endGesture();
}

void MapView::leaveEvent(QEvent*)
{
    // No real cell equals -1, so the next move over the map reports its cell again, even if it is
    // the one just left.
    hover = CellPosition{-1, -1};
    emit pointerMoved(-1, -1, -1, -1);
}
