/*
 * Checks how buildings earn culture, how a nation piles it up turn by turn, and how two totals
 * become an opinion. The fixture puts a temple worth 3 culture in the rival's capital; the tests
 * then change the date, mobilization, government or thresholds in the shared state and ask the
 * rules again.
 */
#include "tests/rules/diplomacy/diplomacy_game.h"

namespace rules {
namespace {

class Culture : public DiplomacyGame {
protected:
    Culture()
    {
        state.scenario.buildings[temple].culture = 3;
        rivalCapital.setImprovement(temple, true);
    }

    const int temple = improvement("Temple");
};

TEST_F(Culture, AnImprovementServesItsBuilderAndDoublesAtAThousandYears)
{
    const auto culture = [&] { return rival.culture.buildingCulture(temple, rivalCapital); };
    // One year short of the doubling: the increment further down makes it a thousand, and 3
    // becomes 6.
    state.game.date += 999;
    EXPECT_EQ(culture(), 3);
    rival.mobilized = 1;
    EXPECT_EQ(culture(), 2);
    rival.mobilized = 0;
    ++state.game.date;
    EXPECT_EQ(culture(), 6);
    EXPECT_EQ(human.culture.buildingCulture(temple, rivalCapital), 0);
    EXPECT_EQ(human.culture.buildingCulture(temple, humanCapital), 3) << "what it would give";
}

TEST_F(Culture, AccumulatesExceptUnderCatastrophicCorruption)
{
    rivalCapital.culturePerTurn = 7;
    rival.culture.turnUpkeep();
    rival.culture.turnUpkeep();
    EXPECT_EQ(rival.culture.accumulated, 14);
    state.scenario.governments[rival.governmentId].corruption = core::Corruption::Catastrophic;
    rival.culture.turnUpkeep();
    EXPECT_EQ(rival.culture.accumulated, 14);
}

TEST_F(Culture, TheOpinionIsTheHighestThresholdThatTheRoundedRatioReaches)
{
    std::vector<core::CultureLevel>& levels = state.scenario.cultureLevels;
    levels.assign(4, {});
    for (const auto& [index, percent] : {std::pair{0, 200}, {1, 33}, {2, 67}, {3, 67}})
        levels[index].ratioPercent = percent;
    state.scenario.findCultureMinRatio();

    // 2 to 3 is 66.7 percent, which rounds to 67, and index 2 wins over its equal at 3; 66 to 100
    // reaches only the 33. A ratio below all thresholds falls back to the lowest, at index 1, as
    // does 0 to 0. In the last row, ours times 100 would not fit in a 32-bit int.
    const struct {
        int ours, theirs, opinion;
    } cases[] = {{2, 3, 2}, {66, 100, 1}, {1, 10, 1}, {2, 1, 0}, {5, 0, 0}, {0, 0, 1}, {2'000'000'000, 1, 0}};
    for (const auto& [ours, theirs, opinion] : cases)
        EXPECT_EQ(CultureRules::opinionIndex(state, ours, theirs), opinion) << ours << " to " << theirs;

    EXPECT_EQ(cultureOpinionText(state, 5, 3).mood, CultureMood::Pleased);
    EXPECT_EQ(cultureOpinionText(state, 4, 3).mood, CultureMood::Even);
    EXPECT_EQ(cultureOpinionText(state, 3, 4).mood, CultureMood::Unchanged);
}

} // namespace
} // namespace rules
