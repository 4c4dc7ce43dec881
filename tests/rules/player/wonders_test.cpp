/*
 * Checks that improvements granted by a wonder follow the wonder itself: to a new owner, away when
 * it is destroyed or obsolete, and back again after loading. The first fixture sets up two cities
 * of a rival and one of the human player, all on one continent, and gives the wonder to the
 * rival's seat. Each step is judged through the cities and through the owner's own records, which
 * have to agree. After each of its tests the game's invariants are checked as well.
 */
#include "rules/game/invariants.h"
#include "rules/game/saved_game.h"
#include "tests/rules/support/city_game.h"

#include <functional>

namespace rules {
namespace {

using core::WonderFlag;

/// A rival holds a wonder that grants one improvement in all its cities and another on the wonder's continent.
class WonderGrants : public CityGame {
protected:
    // The grants are written into the wonder's record before the city receives it, so they are in
    // force as soon as setImprovement returns.
    void SetUp() override
    {
        building(wonder).gainInEveryCity = shrine;
        building(wonder).gainOnContinent = market;
        seat.setImprovement(wonder, true);
    }
    void TearDown() override { EXPECT_THAT(findBrokenInvariants(state), testing::IsEmpty()); }

    // Asks the city and its owner separately, so a grant that reached one but not the other fails.
    // Passing true to hasImprovement includes granted improvements, not just built ones.
    bool grantsBoth(const City& city) const
    {
        return city.hasImprovement(shrine, true) && city.hasImprovement(market, true) &&
               city.owner().hasEmpireImprovement(shrine) &&
               city.owner().hasContinentImprovement(market, city.continent());
    }
    // Not the opposite of grantsBoth: all four answers must be negative, so a half-removed grant
    // satisfies neither helper.
    bool grantsNeither(const City& city) const
    {
        return !city.hasImprovement(shrine, true) && !city.hasImprovement(market, true) &&
               !city.owner().hasEmpireImprovement(shrine) &&
               !city.owner().hasContinentImprovement(market, city.continent());
    }

    Leader& human = player(kHuman);
    Leader& rival = player(kRival);
    int shrine = newImprovement();
    int market = newImprovement();
    int wonder = newWonder(WonderFlag::DoublesCityDefences);
    City& seat = addCity(kRival, kCentre, 3);
    City& other = addCity(kRival, kNearby, 3);
    City& home = addCity(kHuman, {12, 28}, 3);
};

TEST_F(WonderGrants, FollowTheWonderThroughEveryChangeOfItsCity)
{
    ASSERT_TRUE(grantsBoth(other));
    ASSERT_TRUE(grantsNeither(home));
    // With a city as second argument only wonders in that city are counted, which tells the place
    // of the effect as well as its owner.
    ASSERT_EQ(rival.countWondersWithEffect(WonderFlag::DoublesCityDefences, &seat), 1);

    // The capture has to take the grants from the rival's remaining city and extend them to home,
    // which had none before.
    human.cityChangesHands(seat, nullptr, Takeover::Capture);

    EXPECT_TRUE(grantsNeither(other));
    EXPECT_TRUE(grantsBoth(home));
    EXPECT_TRUE(grantsBoth(seat));
    EXPECT_EQ(rival.countWondersWithEffect(WonderFlag::DoublesCityDefences), 0);
    EXPECT_EQ(human.countWondersWithEffect(WonderFlag::DoublesCityDefences, &seat), 1);
    EXPECT_EQ(human.countWondersWithEffect(WonderFlag::DoublesCityDefences, &home), 0);

    // Uses of seat end here; the remaining checks go through home and the human player.
    seat.destroy(kRival);

    EXPECT_TRUE(grantsNeither(home));
    EXPECT_EQ(human.countWondersWithEffect(WonderFlag::DoublesCityDefences), 0);
}

TEST_F(WonderGrants, EndWhenTheOwnerLearnsWhatMakesTheWonderObsolete)
{
    int obsoleting = 0;
    // Looks for the first technology the rival lacks. One it already knew would make the wonder
    // obsolete before the test begins, and granting it would change nothing.
    while (rival.hasTech(obsoleting))
        ++obsoleting;
    building(wonder).obsoleteBy = obsoleting;
    ASSERT_TRUE(grantsBoth(other)) << "known to nobody yet";

    human.grantTech(obsoleting);
    EXPECT_TRUE(grantsBoth(other)) << "another player's knowledge changes nothing";

    rival.grantTech(obsoleting);
    EXPECT_TRUE(grantsNeither(other));
    EXPECT_TRUE(grantsNeither(seat));
    EXPECT_EQ(rival.countWondersWithEffect(WonderFlag::DoublesCityDefences), 0);
}

/// On the default rules, which a saved game carries whole.
class WonderGrantsOnLoad : public TinyGame {};

TEST_F(WonderGrantsOnLoad, AreFoundAgain)
{
    const int temple = improvement("Temple");
    const int wonder = improvement("Colossus");
    state.scenario.buildings[wonder].gainInEveryCity = temple;
    City& seat = addCity(kRival, kCentre, 3);
    const City& other = addCity(kRival, {12, 28}, 3);
    seat.setImprovement(wonder, true);
    ASSERT_TRUE(other.hasImprovement(temple, true));

    const auto loaded = freshState();
    // The grant has to be in force as soon as loading ends, without any further call.
    ASSERT_EQ(loadGame(*loaded, savedGameBytes(state)), LoadResult::Loaded);
    const City* copy = loaded->cities.objectAt(other.id);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->hasImprovement(temple, true));
    // Passing false leaves out grants, so this shows that the temple was not turned into a real
    // building by saving or loading.
    EXPECT_FALSE(copy->hasImprovement(temple, false));
}

} // namespace
} // namespace rules
