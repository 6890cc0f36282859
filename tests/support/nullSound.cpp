#include "nullSound.h"

#include "soundBank.h"

SoundLog soundLog;

int OpenSoundBank(GameWindow*, const SoundSpec*, int)
{
    soundLog.open = true;
    return 0;
}

int PlaySoundById(int id, int oneShot)
{
    // Muted, the bank plays nothing: nothing is heard, nothing written down.
    if (soundLog.muted)
        return 0;
    // The game passes 1 (once) or 0 (loop); any other value is a slip the
    // bank would take for "once", so it is counted for the tests to see.
    if (oneShot != 0 && oneShot != 1)
        ++soundLog.oddFlags;
    (oneShot ? soundLog.played : soundLog.looped).push_back(id);
    return 0;
}

int StopSoundById(int id)
{
    if (soundLog.muted)
        return 0;
    soundLog.stopped.push_back(id);
    return 0;
}

void MuteSoundBank(bool muted)
{
    soundLog.muted = muted;
}

void CloseSoundBank()
{
    soundLog.open = false;
}
