// The help page (F1, and at the very first start): how to paint, edit,
// look around, play and export, with the palette's keys and the folder of
// the user's levels filled in.
#pragma once
class QWidget;

void showHelpPage(QWidget* window);
