// The sound bank's interface (soundBank.h) without a device, for programs
// that run the play rules but never play a sound, such as the level editor:
// every call does nothing and succeeds, as the real bank does without an
// audio device. It links in place of soundBank.cpp (library brinko_sound).
#include "soundBank.h"

int OpenSoundBank(GameWindow*, const SoundSpec*, int)
{
    return 0;
}

int PlaySoundById(int, int)
{
    return 0;
}

int StopSoundById(int)
{
    return 0;
}

void MuteSoundBank(bool) {}

void CloseSoundBank() {}
