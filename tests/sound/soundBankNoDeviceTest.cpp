// Without any audio device the bank stays disabled and the game is silent.
#include "soundBank.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(SoundBankWithoutDevice, OpensWithMinusOneAndEveryLaterCallReturnsZero)
{
    // A driver list naming no driver OpenAL has: it finds no device. This
    // must be set before the process's first OpenAL call.
    setenv("ALSOFT_DRIVERS", "nosuchdriver", 1);
    EXPECT_EQ(OpenSoundBank(nullptr, SOUND_TABLE, SOUND_COUNT), -1);
    EXPECT_EQ(PlaySoundById(110, 0), 0);
    EXPECT_EQ(PlaySoundById(100, 1), 0);
    EXPECT_EQ(StopSoundById(110), 0);
    EXPECT_EQ(StopSoundById(999), 0);
    CloseSoundBank();
    EXPECT_EQ(PlaySoundById(101, 1), 0);
}

} // namespace
