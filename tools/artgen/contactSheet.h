// The review picture: every sprite and tile at three times its size, shown
// over the sky the way the game draws it, then each screen at full size.
#pragma once
#include "artSet.h"

Image makeContactSheet(const ArtSet* set);
