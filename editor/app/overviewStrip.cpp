/*
 * Keeps a shrunken picture of the whole level and paints it with a yellow frame round the span
 * last given to setVisibleSpan. redraw renders the level into the cached image, so paintEvent only
 * copies it and moving the frame draws no level. Mouse positions go out as level pixels through
 * columnChosen; the frame waits for the next setVisibleSpan.
 */
#include "overviewStrip.h"

#include "levelPainter.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

OverviewStrip::OverviewStrip(const LevelDocument* doc, const Pictures* pictures, QWidget* parent)
    : QWidget(parent), doc(doc), pictures(pictures)
{
    setObjectName(QStringLiteral("overviewStrip"));
    // Must come before redraw(), which scales the picture to size().
    setFixedSize(LEVEL_COLUMNS * TILE_SIZE / SCALE, LEVEL_ROWS * TILE_SIZE / SCALE);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QCoreApplication::translate("OverviewStrip", "整个关卡：点击跳到那里"));
    redraw();
}

void OverviewStrip::redraw()
{
    // Drawn at full size, then shrunk smoothly: a plain shrink would lose
    // most single-tile details.
    QImage full(LEVEL_COLUMNS * TILE_SIZE, LEVEL_ROWS * TILE_SIZE, QImage::Format_RGB32);
    QPainter painter(&full);
    paintLevel(&painter, *doc, *pictures, full.rect());
    painter.end();
    image = full.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
}

void OverviewStrip::setVisibleSpan(int left, int width)
{
    visibleLeft = left;
    visibleWidth = width;
    update();
}

void OverviewStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image);
    painter.setPen(QPen(Qt::yellow, 1));
    // A one-pixel outline covers one pixel more than the width given, hence the - 1: a span of 640
    // is 80 strip pixels, passed as 79.
    painter.drawRect(visibleLeft / SCALE, 0, visibleWidth / SCALE - 1, height() - 1);
}

void OverviewStrip::mousePressEvent(QMouseEvent* event)
{
    emit columnChosen(static_cast<int>(event->position().x()) * SCALE);
}

void OverviewStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit columnChosen(static_cast<int>(event->position().x()) * SCALE);
}
