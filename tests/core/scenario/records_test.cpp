/*
 * Checks calculations that rule records make from their own fields, without any file. Every test
 * builds bare records, sets the few fields that matter and compares the results with numbers
 * worked out by hand. The tests share no state, but some expectations rest on the defaults of
 * fields left alone.
 */
#include "core/scenario/rule_set.h"
#include "core/scenario/tech_chart.h"

#include <gmock/gmock.h>

namespace core {
namespace {

TEST(GeneralRules, BorderThresholdsDoubleWithoutOverflowing)
{
    GeneralRules rules;
    rules.borderExpansionFactor = 10;
    // Without any level names there is no level above 0, whatever the points.
    EXPECT_EQ(rules.borderLevelFor(50), 0);
    rules.borderLevelNames.resize(3);
    // A level begins one point above its threshold: level 1 above 10, level 2 above 20. At 41 the
    // next threshold of 40 is passed as well, but three names allow no level above 2.
    for (const auto& [points, level] : {std::pair{0, 0}, {10, 0}, {11, 1}, {20, 1}, {40, 2}, {41, 2}})
        EXPECT_EQ(rules.borderLevelFor(points), level) << points;

    rules.borderExpansionFactor = 1'000'000;
    rules.borderLevelNames.resize(100);
    // Level 12 begins above 1,000,000 * 2^11 = 2,048,000,000. The next doubling, 4,096,000,000, no
    // longer fits in 32 bits and must not turn into a small or negative threshold.
    EXPECT_EQ(rules.borderLevelFor(INT32_MAX), 12);
}

TEST(CultureLevel, RatiosRoundHalfUpAndTheFirstLowestIsTheFallback)
{
    RuleSet rules;
    std::vector<int> percentages;
    for (const auto& [numerator, denominator] : {std::pair{3, 2}, {2, 3}, {1, 8}, {1, 8}}) {
        rules.cultureLevels.emplace_back().setRatio(numerator, denominator);
        percentages.push_back(rules.cultureLevels.back().ratioPercent);
    }
    // 2/3 is 66.7 percent and becomes 67; 1/8 is exactly 12.5 and goes up to 13.
    EXPECT_THAT(percentages, testing::ElementsAre(150, 67, 13, 13));
    rules.findCultureMinRatio();
    // Levels 2 and 3 share the lowest ratio, and the earlier index is kept.
    EXPECT_EQ(std::pair(rules.cultureMinRatio, rules.cultureMinRatioLevel), std::pair(13, 2));
}

TEST(GameRace, TraitsNeedTheOptionAndAggressionFollowsTheDifficulty)
{
    Race race;
    race.traitFlags = Trait::Religious;
    race.freeTechs[1] = 5;
    EXPECT_TRUE(GameRace(race, true, 0).hasTrait(Trait::Religious));
    EXPECT_EQ(GameRace(race, true, 0).freeTech(1), 5);
    EXPECT_FALSE(GameRace(race, false, 0).hasTrait(Trait::Religious));
    EXPECT_EQ(GameRace(race, false, 0).freeTech(1), kNone);

    const auto byDifficulty = [&](int aggression) {
        race.aggression = aggression;
        std::vector<int> values;
        for (int level = 0; level < kDifficultyCount; ++level)
            values.push_back(GameRace(race, true, level).effectiveAggression());
        return values;
    };
    // The two lowest difficulties take one off and the two highest add one, within -2 to 2. That
    // is why 2 does not rise at the top and -2 does not fall at the bottom.
    EXPECT_THAT(byDifficulty(2), testing::ElementsAre(1, 1, 2, 2, 2, 2));
    EXPECT_THAT(byDifficulty(-2), testing::ElementsAre(-2, -2, -2, -2, -1, -1));
}

TEST(Building, CarriesTheTraitsOfNationsInAnotherBitOrder)
{
    std::vector<std::uint32_t> bits;
    for (const Trait trait : kTraits)
        bits.push_back(static_cast<std::uint32_t>(characterFlagOf(trait)));
    // The bits do not ascend with the traits: the fourth has 0x20, below the 0x40 of the second.
    // Shifting by a trait's position would give wrong flags.
    EXPECT_THAT(bits, testing::ElementsAre(0x2, 0x40, 0x80, 0x20, 0x100, 0x200));
}

TEST(RuleSet, AResearcherIsPickedAmongThoseInUse)
{
    RuleSet rules;
    rules.eras.resize(2);
    rules.eras[1].researcherNames = {"sages", "scribes", "unused"};
    rules.eras[1].researcherNameCount = 2;
    // With two names in use, 5 picks index 1, as 5 % 2 does; the third name is out of reach. An
    // era with no names in use gives an empty string.
    EXPECT_EQ(rules.randomEraName(1, 5), "scribes");
    EXPECT_EQ(rules.randomEraName(0, 5), "");
}

TEST(TechChart, ABoxGrowsWithWhatTheTechnologyGivesThatNation)
{
    constexpr int kTech = 4;
    RuleSet rules;
    rules.techs.resize(kTech + 1);
    rules.techs[kTech].era = kMiddleEra;
    rules.workerJobs.resize(kJobCount + 1);
    rules.workerJobs[0].requiredTech = rules.workerJobs[kJobCount].requiredTech = kTech;
    rules.buildings.emplace_back().obsoleteBy = kTech;
    UnitType& own = rules.unitTypes.emplace_back();
    own.requiredTech = kTech;
    // Bit 3 makes the unit available to nation 3 alone.
    own.availableTo = 1U << 3;
    own.abilities = Ability::StartsGoldenAge;
    // The unit adds one for nation 3 when the last argument is true. For another nation, or with
    // false for a unit that starts a golden age, 2 remain.
    EXPECT_EQ(enabledCount(rules, kTech, 3, true), 3);
    EXPECT_EQ(enabledCount(rules, kTech, 2, true), 2);
    EXPECT_EQ(enabledCount(rules, kTech, 3, false), 2);

    using enum TechBox;
    for (const auto& [count, box] : {std::pair{1, Narrow}, {2, Standard}, {3, Standard}, {4, Wide}, {9, Tall}})
        EXPECT_EQ(techBoxFor(rules, kTech, count, false), box) << count;
    // The last argument widens the box even for a count of 1, and the ancient era below has no
    // narrow box, so the same count gives a standard one there.
    EXPECT_EQ(techBoxFor(rules, kTech, 1, true), Wide);
    rules.techs[kTech].era = kAncientEra;
    EXPECT_EQ(techBoxFor(rules, kTech, 1, false), Standard);
}

} // namespace
} // namespace core
