// The whole level in a strip, with the part the map shows outlined. A click
// or drag asks the map to show that column in its middle.
#pragma once
#include "levelDocument.h"

#include <QImage>
#include <QWidget>

class Pictures;

class OverviewStrip : public QWidget {
    Q_OBJECT

public:
    static constexpr int SCALE = 8; // level pixels per strip pixel

    OverviewStrip(const LevelDocument* doc, const Pictures* pictures, QWidget* parent = nullptr);

    // Draws the level again (after it changed).
    void redraw();
    // The shown part of the level, in level pixels.
    void setVisibleSpan(int left, int width);

signals:
    void columnChosen(int levelX);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const LevelDocument* doc;
    const Pictures* pictures;
    QImage image;
    int visibleLeft = 0;
    int visibleWidth = 0;
};
