// The level map: draws the level at the session's zoom with the grid, the
// selected object and the marked rectangle, and turns mouse gestures into
// edits. No modes: a press on an object selects it (and a drag moves it),
// elsewhere the chosen palette entry paints; the right button erases, or
// asks for an object's fields; Shift-drag fills a rectangle; Ctrl-drag marks
// a rectangle to copy; Ctrl+Shift-click floods the joined cells of one tile;
// the middle button (or Alt-click) picks what lies under the pointer.
// Objects snap to the grid and onto the ground below them unless Shift is held.
#pragma once
#include "editorSession.h"
#include "pressGesture.h"

class EditorDocument;

#include <QWidget>

class Pictures;
struct PaletteEntry;
class SearchPanel;

class MapView : public QWidget {
    Q_OBJECT

public:
    MapView(EditorDocument* document, EditorSession* session, const Pictures* pictures, QWidget* parent = nullptr);

    // Call after the zoom or the document changed from outside.
    void refresh();

    // The level search whose path and watched run are drawn over the map.
    void showSearch(SearchPanel* panel) { searchPanel = panel; }

    // The cell under the pointer, or {-1, -1} when the pointer is elsewhere.
    CellPosition hoveredCell() const { return hover; }

signals:
    void selectionChanged();
    // An edit the level's limits turned away, in words for the user.
    void refused(const QString& why);
    void pointerMoved(int column, int row, int x, int y);
    void objectFieldsRequested(int index);
    // The picker (middle button, or Alt with the left) chose this palette entry.
    void toolPicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class Gesture { NONE, PAINT, FILL, MOVE_OBJECT, MARK };

    QPoint levelPoint(const QPointF& widgetPoint) const;
    static CellPosition cellOf(QPoint levelPoint);
    void paintAt(CellPosition cell);
    // Carries out what gestureFor chose for a press at `cell` (level point p).
    void carryOut(PressGesture press, CellPosition cell, QPoint p, int hit, const PaletteEntry& tool, bool shift);
    void finishGesture();

    EditorDocument* document;
    EditorSession* session;
    const Pictures* pictures;
    Gesture gesture = Gesture::NONE;
    Qt::MouseButton gestureButton = Qt::NoButton; // the button that ends the gesture
    char brush = '0';           // tile painted by the current gesture
    CellPosition gestureStart{0, 0};
    CellPosition lastCell{0, 0};
    QPoint grabOffset;          // pointer minus the moved object's position
    CellPosition hover{-1, -1};
    SearchPanel* searchPanel = nullptr;
};
