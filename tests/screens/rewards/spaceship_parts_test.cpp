/*
 * Checks how the state of a player's ship parts is worked out from the parts built, the cities'
 * production and their build queues, and how a part is withdrawn from a city or moved to another.
 * The tests change the tiny game's state directly and then ask shipPartsOf for a fresh result,
 * which does not follow later changes.
 */
#include "screens/rewards/spaceship_parts.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "tests/rules/support/tiny_game.h"

namespace screens {
namespace {

using rules::Build;

class SpaceshipParts : public rules::TinyGame {
protected:
    // Finds the building index for a kind of part, or -1. Cities plan by this index, while the
    // ship's parts are numbered by kind.
    int part(int kind) const
    {
        const auto& buildings = state.scenario.buildings;
        for (int index = 0; index < std::ssize(buildings); ++index) {
            if (buildings[index].spaceshipPart == kind)
                return index;
        }
        return -1;
    }
};

TEST_F(SpaceshipParts, EachKindIsOnePartOfTheDefaultShip)
{
    EXPECT_TRUE(hasDrawnSpaceship(player(kHuman)));
    // Either a kind needed twice or a ship of nine kinds is enough to rule the drawing out.
    state.scenario.rules.spaceshipPartCounts[3] = 2;
    EXPECT_FALSE(hasDrawnSpaceship(player(kHuman)));
    state.scenario.rules.spaceshipPartCounts.assign(9, 1);
    EXPECT_FALSE(hasDrawnSpaceship(player(kHuman)));
}

TEST_F(SpaceshipParts, APartBuiltTwiceCountsAsBuilt)
{
    player(kHuman).spaceshipParts[2] = 2;
    const ShipParts parts = shipPartsOf(player(kHuman));
    EXPECT_TRUE(parts[2].built);
    // Two built still count as one whole part, not as 2.0.
    EXPECT_EQ(parts[2].progress, 1.0F);
    EXPECT_FALSE(parts[3].built);
    EXPECT_EQ(parts[3].improvement, part(3));
}

TEST_F(SpaceshipParts, TheCityWithTheHigherIdHasTheQueuedPart)
{
    rules::City& first = addCity(kHuman, {10, 20});
    rules::City& second = addCity(kHuman, {20, 20});
    // The second city goes first, so the outcome cannot come from the order of planning.
    for (rules::City* city : {&second, &first})
        ASSERT_TRUE(city->insertIntoBuildQueue(Build::improvement(part(5)), -1, /*force=*/true));

    const ShipPartState kind = shipPartsOf(player(kHuman))[5];
    EXPECT_EQ(kind.cityId, std::max(first.id, second.id));
    // 0 is the part in production, so the first place of the queue is 1.
    EXPECT_EQ(kind.queuePlace, 1);
    EXPECT_EQ(kind.progress, 0.0F);
}

TEST_F(SpaceshipParts, ProgressIsTheShareOfTheCostInStore)
{
    rules::City& city = addCity(kHuman, {20, 20});
    city.setProduction(Build::improvement(part(7)), /*ask=*/false);
    city.shieldsStored = city.productionCost() / 4;
    const ShipPartState kind = shipPartsOf(player(kHuman))[7];
    EXPECT_EQ(kind.cityId, city.id);
    EXPECT_EQ(kind.queuePlace, 0);
    // The same whole-number division as above: a cost of 10 stores 2 and gives 0.2, not 0.25.
    EXPECT_FLOAT_EQ(kind.progress, static_cast<float>(city.productionCost() / 4) / city.productionCost());
}

TEST_F(SpaceshipParts, AKindOutsideTheTenIsLeftOut)
{
    const int hull = part(9);
    rules::City& city = addCity(kHuman, {20, 20});
    city.setProduction(Build::improvement(hull), /*ask=*/false);
    state.scenario.buildings[hull].spaceshipPart = 12;
    const ShipParts parts = shipPartsOf(player(kHuman));
    // The parts are already worked out, so putting the kind back does not change them.
    state.scenario.buildings[hull].spaceshipPart = 9;
    EXPECT_EQ(parts[9].improvement, -1);
    EXPECT_FALSE(std::ranges::any_of(parts, &ShipPartState::isAssigned));
}

TEST_F(SpaceshipParts, AWithdrawnPartLeavesTheCitysPlans)
{
    rules::City& city = addCity(kHuman, {20, 20});
    state.game.techKnownBy[tech("Pottery")].add(kHuman);
    const Build granary = Build::improvement(improvement("Granary"));
    city.setProduction(Build::improvement(part(1)), /*ask=*/false);
    ASSERT_TRUE(city.insertIntoBuildQueue(granary, -1, /*force=*/true));
    ASSERT_TRUE(city.insertIntoBuildQueue(Build::improvement(part(4)), -1, /*force=*/true));

    withdrawPart(city, part(4));
    EXPECT_EQ(queuePlaceOf(city, part(4)), -1);
    EXPECT_EQ(city.buildQueue().size(), 1U);

    withdrawPart(city, part(1));
    // Taking away what is in production moves the granary up, which empties the queue.
    EXPECT_EQ(city.getProduction(), granary);
    EXPECT_TRUE(city.buildQueue().empty());
}

TEST_F(SpaceshipParts, AMovedPartLeavesTheCityThatPlannedTheLastOneNeeded)
{
    const int thrusters = part(0);
    core::Building& building = state.scenario.buildings[thrusters];
    building.requiredTech = core::kNone;
    building.requiredGoods = {core::kNone, core::kNone};
    state.game.ruleOptions = rules::RuleOption::SpaceRaceVictory;
    rules::City& planner = addCity(kHuman, {10, 20});
    planner.setImprovement(improvement("Moon Programme"), true);
    rules::City& chosen = addCity(kHuman, {20, 20});

    // 0 stands for production and 1 for the first place in the queue, the numbers queuePlaceOf
    // gives.
    for (const int plannedAt : {0, 1}) {
        SCOPED_TRACE(plannedAt);
        if (plannedAt == 0)
            planner.setProduction(Build::improvement(thrusters), /*ask=*/false);
        else
            ASSERT_TRUE(planner.insertIntoBuildQueue(Build::improvement(thrusters), -1, /*force=*/true));
        ASSERT_FALSE(chosen.canBuildImprovement(thrusters, /*ask=*/true)) << "the one part needed is planned";

        // Turned down, for want of the good, the part stays.
        building.requiredGoods[0] = good("Bauxite");
        movePart(&planner, chosen, thrusters, PartPlace::Now);
        EXPECT_EQ(queuePlaceOf(planner, thrusters), plannedAt);
        EXPECT_EQ(queuePlaceOf(chosen, thrusters), -1);

        building.requiredGoods[0] = core::kNone;
        // While the planner holds the part the chosen city may not build it, so the move has to
        // count the planner's plan out before it judges the chosen city.
        movePart(&planner, chosen, thrusters, PartPlace::Now);
        EXPECT_EQ(queuePlaceOf(planner, thrusters), -1);
        EXPECT_EQ(queuePlaceOf(chosen, thrusters), 0);
        // Clears the chosen city's plan, or the part would still count as planned in the second
        // round.
        chosen.setProduction(Build::nothing(), /*ask=*/false);
    }
}

} // namespace
} // namespace screens
