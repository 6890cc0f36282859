// Draws a level as the game shows it: background, decorations, tiles, the
// goal post, the player at its start and the objects, in level pixels (the
// painter's transform does the zoom). Blocks that hold something carry their
// badge.
#pragma once
#include "levelDocument.h"

#include <QRect>

class Pictures;
class QPainter;

// `area` is the part of the level (in level pixels) that needs drawing.
void paintLevel(QPainter* painter, const LevelDocument& doc, const Pictures& pictures, const QRect& area);
