#include "clock.h"

#include <gtest/gtest.h>

TEST(RemainingWait, CountsTheUnsignedDifferenceAcrossTheWrap)
{
    struct Case {
        uint32_t start, now, expected;
    };
    const Case cases[] = {
        {1000, 1000, 30},
        {1000, 1029, 1},
        {1000, 1030, 0},
        {1000, 5000, 0},
        // 10 ms before the 32-bit count wraps: the wait still lasts 30 ms.
        {0xFFFFFFF6u, 0xFFFFFFFFu, 21},
        {0xFFFFFFF6u, 19, 1},
        {0xFFFFFFF6u, 20, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(remainingWait(c.start, c.now, 30), c.expected) << c.start << " " << c.now;
}
