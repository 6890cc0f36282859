// Key presses shorter than a frame: a key pressed and let go between two
// polls of the keyboard counts as down in the next poll, and only there.
#include "keyLatch.h"
#include "keyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// One poll: the keys the keyboard shows down at that moment and the keys
// pressed since the poll before, then what the poll must give.
struct Poll {
    std::vector<int> heldNow;
    std::vector<int> pressedBefore;
    std::vector<int> expectedDown;
};

std::vector<int> downKeys(const uint8_t* down)
{
    std::vector<int> keys;
    for (int key = 0; key < GAME_KEY_COUNT; ++key)
        if (down[key])
            keys.push_back(key);
    return keys;
}

TEST(KeyLatchTest, APressBetweenTwoPollsCountsInTheNextPollOnly)
{
    struct Case {
        const char* name;
        std::vector<Poll> polls;
    };
    const Case cases[] = {
        {"a tap shorter than a frame", {{{}, {KEY_ESCAPE}, {KEY_ESCAPE}}, {{}, {}, {}}}},
        {"a held key, pressed once", {{{KEY_F}, {KEY_F}, {KEY_F}}, {{KEY_F}, {}, {KEY_F}}, {{}, {}, {}}}},
        {"two taps in one frame are one press", {{{}, {KEY_UP, KEY_UP}, {KEY_UP}}, {{}, {}, {}}}},
        {"taps of two keys beside a held one",
         {{{KEY_RIGHT}, {KEY_SPACE, KEY_L}, {KEY_RIGHT, KEY_SPACE, KEY_L}}, {{KEY_RIGHT}, {}, {KEY_RIGHT}}}},
        {"no key of the game's", {{{}, {-1, GAME_KEY_COUNT}, {}}}},
        {"the last key and the first", {{{}, {GAME_KEY_COUNT - 1, 0}, {0, GAME_KEY_COUNT - 1}}}},
    };
    for (const Case& c : cases) {
        KeyLatch latch{};
        int pollNumber = 0;
        for (const Poll& poll : c.polls) {
            for (int key : poll.pressedBefore)
                latchKeyPress(&latch, key);
            uint8_t down[GAME_KEY_COUNT] = {};
            for (int key : poll.heldNow)
                down[key] = 1;
            takeLatchedKeys(&latch, down);
            EXPECT_EQ(downKeys(down), poll.expectedDown) << c.name << ", poll " << pollNumber;
            ++pollNumber;
        }
    }
}

// The keyboard itself, where SDL's events are the presses (no X11: the test
// runs on SDL's dummy video driver). Each reader sees a tap once, and each
// keyboard record keeps its own readers: two records both see the tap, and
// closing one leaves the other watching.
TEST(KeyLatchTest, TheKeyboardCountsATapOnceForEachOfItsReaders)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    KeyboardDevice keyboard, other;
    uint8_t down[GAME_KEY_COUNT];
    ASSERT_EQ(readGameKeys(&keyboard, nullptr, down), 0);
    EXPECT_EQ(escapeKeyDown(&keyboard, nullptr), 0);
    ASSERT_EQ(readGameKeys(&other, nullptr, down), 0);

    auto tap = [](std::initializer_list<SDL_Scancode> codes) {
        for (SDL_Scancode code : codes) {
            SDL_Event event{};
            event.type = SDL_KEYDOWN;
            event.key.keysym.scancode = code;
            ASSERT_EQ(SDL_PushEvent(&event), 1);
            event.type = SDL_KEYUP;
            ASSERT_EQ(SDL_PushEvent(&event), 1);
        }
        SDL_PumpEvents();
    };
    tap({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_K});

    ASSERT_EQ(readGameKeys(&keyboard, nullptr, down), 0);
    EXPECT_EQ(downKeys(down), (std::vector<int>{KEY_K, KEY_ESCAPE}));
    EXPECT_EQ(escapeKeyDown(&keyboard, nullptr), 1) << "the frame's read took the Escape check's tap";
    ASSERT_EQ(readGameKeys(&keyboard, nullptr, down), 0);
    EXPECT_EQ(downKeys(down), std::vector<int>{});
    EXPECT_EQ(escapeKeyDown(&keyboard, nullptr), 0);
    ASSERT_EQ(readGameKeys(&other, nullptr, down), 0);
    EXPECT_EQ(downKeys(down), (std::vector<int>{KEY_K, KEY_ESCAPE})) << "the first keyboard took the other's tap";

    closeKeyboard(&keyboard);
    tap({SDL_SCANCODE_F});
    ASSERT_EQ(readGameKeys(&other, nullptr, down), 0);
    EXPECT_EQ(downKeys(down), std::vector<int>{KEY_F}) << "closing one keyboard stopped the other's watch";
    EXPECT_EQ(keyboard.frameLatch.pressed[KEY_F], 0) << "a closed keyboard still latches";
    closeKeyboard(&other);
    SDL_Quit();
}

} // namespace
