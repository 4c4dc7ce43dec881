/*
 * Checks how a palace style's rule line becomes a bit mask of required parts, and how such masks
 * decide whether a part can be placed.
 */
#include "screens/rewards/palace_plan.h"

#include "rules/history/palace_record.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

TEST(PalacePlan, ARuleLineNamesThePartsBeneath)
{
    struct Case {
        std::string_view line;
        int count;
        std::optional<std::uint32_t> rule;
    };
    // The character at position n sets bit n, so "0001" gives 0b1000. A length other than the
    // count, or a character other than 0 and 1, gives no rule, while an empty line for no parts is
    // valid.
    for (const Case& example : {Case{"0000", 4, 0U}, Case{"1010", 4, 0b0101U}, Case{"0001", 4, 0b1000U},
                                Case{"", 0, 0U}, Case{"101", 4, std::nullopt}, Case{"10101", 4, std::nullopt},
                                Case{"10 1", 4, std::nullopt}, Case{"1021", 4, std::nullopt}}) {
        EXPECT_EQ(parsePrerequisites(example.line, example.count), example.rule) << example.line;
    }
}

TEST(PalacePlan, APartIsPlaceableOnceAllItRestsOnStands)
{
    PalaceStyle style;
    style.partFiles = {"a", "b", "c"};
    // Part 0 rests on nothing, part 1 on part 0, and part 2 on both.
    style.prerequisites = {0, 0b001, 0b011};
    rules::PalaceRecord record;
    record.pendingCount = 3;

    EXPECT_TRUE(isPlaceable(record, style, 0));
    EXPECT_FALSE(isPlaceable(record, style, 1));
    record.build(0, 1);
    EXPECT_FALSE(isPlaceable(record, style, 0)) << "it stands already";
    EXPECT_TRUE(isPlaceable(record, style, 1));
    EXPECT_FALSE(isPlaceable(record, style, 2)) << "it needs both";
    record.build(1, 4);
    EXPECT_TRUE(isPlaceable(record, style, 2));

    EXPECT_FALSE(isPlaceable(record, style, 3)) << "the style has no such part";
    EXPECT_FALSE(isPlaceable(record, style, -1));
}

} // namespace
} // namespace screens
