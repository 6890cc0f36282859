/*
 * Keeps presses as flags between polls, so several presses of one key merge into one.
 */
#include "keyLatch.h"

void latchKeyPress(KeyLatch* latch, int key)
{
    if (key >= 0 && key < GAME_KEY_COUNT)
        latch->pressed[key] = 1;
}

void takeLatchedKeys(KeyLatch* latch, uint8_t* down)
{
    for (int key = 0; key < GAME_KEY_COUNT; ++key) {
        if (latch->pressed[key])
            down[key] = 1;
        latch->pressed[key] = 0;
    }
}
