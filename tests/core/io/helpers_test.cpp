/*
 * Pins exact results of the calendar, the pair sort, the clamp and the text helpers. Each case
 * passes literal input to free functions and compares what comes back, so the cases share no state
 * and can run in any order.
 */
#include "base/text.h"
#include "core/io/calendar.h"
#include "core/io/numbers.h"
#include "core/io/text_helpers.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using testing::ElementsAre;

TEST(Calendar, TurnsShortenAndThereIsNoYearZero)
{
    // The step shrinks as turns pass: 50 years at first, so turn 24 is -4000 + 24 * 50 = -2800,
    // and one year from turn 440 to 540.
    const std::pair<int, int> years[] = {
        {0, -4000}, {24, -2800}, {25, -2750}, {49, -1790}, {50, -1750}, {89, -775},  {90, -750},  {114, -270},
        {139, 230}, {140, 250},  {239, 1240}, {250, 1300}, {339, 1745}, {340, 1750}, {440, 1950}, {540, 2050},
    };
    for (const auto& [turn, year] : years)
        EXPECT_EQ(yearOfTurn(turn), year) << turn;
    // -50 plus a first step of 50 would be 0, which has to come out as 1.
    EXPECT_EQ(yearOfTurn(1, -50), 1);

    std::string text = "From ";
    appendYearText(text, -4000, "BC", "AD");
    text += " to ";
    appendYearText(text, 0, "BC", "AD");
    EXPECT_EQ(text, "From 4000 BC to 0 AD");
}

TEST(SortPairs, OrdersEqualKeysByTheSwapsThatItMakes)
{
    std::array values{0, 1, 2, 3, 4};
    std::array keys{5, 1, 5, 1, 9};
    sortPairs(values, keys, SortOrder::LargestFirst);
    EXPECT_THAT(keys, ElementsAre(9, 5, 5, 1, 1));
    // The order among equal keys is part of the contract: values 0 and 2 share key 5, yet 2 comes
    // first. A stable sort would give 4, 0, 2, 1, 3.
    EXPECT_THAT(values, ElementsAre(4, 2, 0, 3, 1));

    values = {0, 1, 2, 3, 4};
    keys = {7, 7, 7, 7, -2};
    sortPairs(values, keys, SortOrder::SmallestFirst);
    EXPECT_THAT(values, ElementsAre(4, 2, 3, 1, 0));

    sortPairs({}, {}, SortOrder::SmallestFirst);
}

TEST(Clamp, TheLowBoundWinsWhenTheyCross)
{
    // In the last case the bounds cross, 10 above 3, which std::clamp leaves undefined.
    EXPECT_THAT((std::array{clamp(0, 1, 3), clamp(2, 1, 3), clamp(4, 1, 3), clamp(20, 10, 3)}),
                ElementsAre(1, 2, 3, 10));
}

TEST(TextHelpers, CapitalsAndSpacing)
{
    EXPECT_EQ(capitalise("queen mary", Capitals::FirstLetter), "Queen mary");
    EXPECT_EQ(capitalise("", Capitals::FirstLetter), "");
    EXPECT_EQ(capitalise("queen", Capitals::Unchanged), "queen");
    // ÷ and ß pass through unchanged, while ÿ does have a capital.
    EXPECT_EQ(capitalise(base::fromUtf8("tønsberg ÷ œuf ÿß"), Capitals::AllLetters),
              base::fromUtf8("TØNSBERG ÷ ŒUF Ÿß"));

    EXPECT_EQ(spaceOutText("MAP", '.', 2), "M..A..P");
    EXPECT_EQ(spaceOutText("M", '.', 2), "M");
    EXPECT_EQ(spaceOutText("", '.', 2), "");
}

} // namespace
} // namespace core
