/*
 * Tests that RandomSource, once seeded, replays a fixed sequence and counts its draws, and keeps
 * every value between 0 and kMax. It also checks that a ScriptedRandom in scope makes Next return
 * the scripted values and throw once they run out.
 */
#include <gtest/gtest.h>

#include "model/RandomSource.h"
#include "support/TestSupport.h"

TEST(RandomSourceTest, ReproducesTheClassicRuntimeSequence)
{
    // The first values of the classic runtime generator seeded with 1.
    RandomSource::Seed(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int value : expected)
        EXPECT_EQ(value, RandomSource::Next());
    // Eight Next calls after Seed give a draw count of 8.
    EXPECT_EQ(8, RandomSource::DrawCount());
}

TEST(RandomSourceTest, StaysWithinRange)
{
    RandomSource::Seed(12345);
    for (int i = 0; i < 100000; ++i)
    {
        const int v = RandomSource::Next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, RandomSource::kMax);
    }
}

TEST(RandomSourceTest, ScriptReplaysAndFailsLoudlyWhenDry)
{
    TestSupport::ScriptedRandom script({5, 7});
    EXPECT_EQ(5, RandomSource::Next());
    EXPECT_EQ(7, RandomSource::Next());
    // A third draw past the two scripted values throws runtime_error rather than going back to the
    // generator.
    EXPECT_THROW(RandomSource::Next(), std::runtime_error);
}
