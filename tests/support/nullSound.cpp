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
    (oneShot ? soundLog.played : soundLog.looped).push_back(id);
    return 0;
}

int StopSoundById(int id)
{
    soundLog.stopped.push_back(id);
    return 0;
}

void CloseSoundBank()
{
    soundLog.open = false;
}
