// What the level search shows over the map: the path of a run found (green)
// or of the furthest attempt (red, with a cross at the furthest point), and
// while a run is watched, every actor of that frame of play in place of the
// level's objects.
#pragma once
class QPainter;
class Pictures;
class SearchPanel;

// Whether the map should leave out the level's own objects (a run is watched).
bool overlayHidesObjects(const SearchPanel& panel);

// Draws in level pixels (the painter's transform does the zoom).
void paintSearchOverlay(QPainter* painter, const SearchPanel& panel, const Pictures& pictures);
