/*
 * Checks which pose a leader's head aims at for a mood, and how calls to step bring it there as
 * time adds up.
 */
#include "interface/animation/leader_head.h"

#include <gtest/gtest.h>

namespace interface {
namespace {

TEST(HeadMotion, AMoodAimsAtAPoseOutsideTheBands)
{
    HeadMotion head(110);
    // Poses run from 0 to 109 and fall as the mood rises: (100 - 50) * 109 / 100 = 54. The same
    // sum gives 16 for 85 and 0 for 100, poses the head may not aim at, so the target is moved off
    // them.
    for (const auto& [mood, pose] : {std::pair{50, 54}, {85, 14}, {88, 16}, {100, 4}, {0, 106}}) {
        head.setMood(mood);
        EXPECT_EQ(head.target(), pose) << mood;
    }
}

TEST(HeadMotion, MovesOnePoseAtATimeAndFasterFromAfar)
{
    base::Rand rand;
    HeadMotion head(110);
    head.setMood(100);
    EXPECT_FALSE(head.step(50, rand));
    // However long the time, one call moves one pose, and the surplus is not saved up: the next
    // move needs more than 100 again.
    EXPECT_TRUE(head.step(1000, rand));
    EXPECT_EQ(head.pose(), 54);
    EXPECT_FALSE(head.movesUp());

    head.setMood(45);
    EXPECT_FALSE(head.step(100, rand));
    EXPECT_TRUE(head.step(1, rand));
    EXPECT_EQ(head.pose(), 55);
}

TEST(HeadMotion, AReactionSwingsAwayAndComesBack)
{
    base::Rand rand;
    HeadMotion head(110);
    head.setMood(50);
    head.stepMoodLower();
    head.stepMoodLower();
    EXPECT_EQ(head.target(), 39 * 109 / 100) << "the second one is ignored";

    int lowest = head.pose();
    int sumOfLatePoses = 0;
    // Steps of 101 just exceed that wait. The first half leaves room for the swing to 42, the
    // second is averaged around the resting pose.
    for (int step = 0; step < 400; ++step) {
        head.step(101, rand);
        lowest = std::min(lowest, head.pose());
        sumOfLatePoses += step >= 200 ? head.pose() : 0;
    }
    EXPECT_LE(lowest, 42);
    EXPECT_NEAR(sumOfLatePoses / 200, 53, 3);
}

TEST(HeadMotion, AHeadOfOnePoseKeepsStill)
{
    base::Rand rand;
    for (const int poses : {0, 1}) {
        HeadMotion head(poses);
        head.setMood(10);
        head.stepMoodHigher();
        EXPECT_FALSE(head.step(1000, rand));
        EXPECT_EQ(head.pose(), 0);
    }
}

} // namespace
} // namespace interface
