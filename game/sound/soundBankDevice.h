#pragma once
// Opening the sound bank on an audio device its caller opened. The game
// goes through OpenSoundBank, which opens the default device; the tests
// hand in OpenAL Soft's loopback device, which mixes only when asked, so
// what they hear does not depend on how busy the machine is.
#include "soundBank.h"

#include <AL/alc.h>

// Makes the bank's context on `device` with `contextAttributes` (a list
// ended by 0, or null for the device's own) and loads the rows as
// OpenSoundBank describes. The bank owns the device from then on:
// CloseSoundBank closes it, and so does a failure to make the context.
// A null device gives -1 and leaves the bank disabled.
int OpenSoundBankOnDevice(ALCdevice* device, const ALCint* contextAttributes, const SoundSpec* rows, int count);
