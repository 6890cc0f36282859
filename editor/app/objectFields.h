// The fields of one object, with the limits the editor enforces shown beside
// them: its kind, x and y.
#pragma once
#include "levelFile.h"

class QWidget;

// Shows the dialog for `object`; returns true with *object changed when the
// user accepts.
bool editObjectFields(QWidget* parent, LevelObject* object, int objectCount);
