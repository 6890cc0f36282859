#include "scrolling.h"

int scrollStep(LevelMap* map, int worldX, int leftThreshold, int rightThreshold, int d)
{
    const int cameraMax = map->levelRight - PLAYFIELD_WIDTH;
    bool inDeadZone = leftThreshold < d && d < rightThreshold;
    bool atStart = map->cameraX <= 0 && d < rightThreshold;
    bool atEnd = map->cameraX >= cameraMax && d > leftThreshold;
    if (inDeadZone || atStart || atEnd) {
        if (map->cameraX > cameraMax)
            map->cameraX = cameraMax;
        else if (map->cameraX < 0)
            map->cameraX = 0;
        return d;
    }
    // Following the player; at the level's ends the camera may overshoot by
    // one frame's movement, which the next step clamps.
    int screenX = d >= rightThreshold ? rightThreshold : leftThreshold;
    map->cameraX = worldX - screenX;
    return screenX;
}
