/*
 * Checks the numbers behind three judgements of the computer player: how good a tile is for a
 * city, how strong each nation is, and which roles improvements, unit types and technologies fill.
 * The tests change one input at a time and compare exact results, with expected values written as
 * sums whose terms show the separate contributions. City sites start from a large base value, to
 * which small bonuses and penalties are added, while start positions are also divided. Roles are
 * bit masks, and a technology's mask gathers those of the things that require it.
 */
#include "ai/player/city_site.h"
#include "tests/ai/player/computer_player_game.h"

namespace ai {
namespace {

using core::Strategy;
using core::TerrainType;
using core::TileFlag;

/// Plain grassland is a rich tile: 21 of them at 2 each, and 5 for one at the centre.
constexpr int kOpenGrassland = 1'000'000 + 21 * 2 + 5;

// Values the site at `kCentre` on open grassland. Tiles are addressed by their index in the
// spiral: 0 to 20 are the 21 tiles that a city site is valued by, and 44 lies beyond them. An
// owner of -1 asks on behalf of no nation in particular.
class CitySites : public ComputerPlayerGame {
protected:
    int valueFor(int owner) { return citySiteValue(state, kCentre, owner); }
    int valueAsStart() { return citySiteValue(state, kCentre, -1, true); }
    rules::GameTile& near(int index) { return tile(kCentre + core::tileSpiral[index]); }

    // Resets slot 0 and returns it, so every tile given this result, or a plain 0, carries the
    // same good.
    int newLuxury()
    {
        state.scenario.goods[0] = {};
        state.scenario.goods[0].type = core::GoodType::Luxury;
        return 0;
    }
};

TEST_F(CitySites, WaterForeignLandAndCrowdingRuleASiteOut)
{
    EXPECT_EQ(citySiteValue(state, {2, 20}, kRival), 0);
    near(0).setOwner(kThird);
    EXPECT_EQ(valueFor(kRival), 0);
    EXPECT_EQ(valueFor(kThird), kOpenGrassland);
    EXPECT_EQ(valueFor(-1), kOpenGrassland);

    for (int index = 1; index <= 9; ++index)
        near(index).setFlags(TileFlag::InWorkArea);
    // Nine tiles already worked cost 4 each: 1,000,047 - 36 = 1,000,011. A tenth rules the site
    // out altogether.
    EXPECT_EQ(valueFor(-1), kOpenGrassland - 9 * 4);
    near(20).setFlags(TileFlag::InWorkArea);
    EXPECT_EQ(valueFor(-1), 0);

    addCity(kRival, {10, 10});
    // Tiles of a row are two apart in x, so this site is two steps from the city and the next is
    // three, which is the nearest allowed.
    EXPECT_FALSE(isCitySite(state, {14, 10}, kRival));
    EXPECT_TRUE(isCitySite(state, {16, 10}, kRival));
}

TEST_F(CitySites, NewGoodsWaterAndTheRightSpacingAddToTheValue)
{
    near(1).setResource(newLuxury());
    near(20).setResource(0);
    near(0).addRiverFlags(1);
    near(0).setFlags(TileFlag::Chokepoint);
    // The two luxury tiles add 5 and 3, the river 5 and the strait 4, giving 1,000,064.
    constexpr int kForAnybody = kOpenGrassland + (4 + 1) + (2 + 1) + (4 + 1) + 4;
    CitySiteDetail detail;
    EXPECT_EQ(citySiteValue(state, kCentre, kRival, false, &detail), kForAnybody);
    EXPECT_EQ(detail.luxuries, 2);
    EXPECT_EQ(detail.richTiles, 21);
    EXPECT_EQ(detail.freshWaterBonus, 4);
    EXPECT_EQ(detail.coastBonus, 0);

    addCity(kRival, {27, 27});
    // Each step between the cities beyond the fifth costs 8, so seven steps cost 16. The 4 and 2
    // appear once the rival has a city; the same site had no such bonus for it before.
    EXPECT_EQ(valueFor(kRival), kForAnybody + 4 + 2 - 8 * (7 - 5));
    addUnit(kRival, newUnitType(1, 1), near(2).pos());
    EXPECT_EQ(valueFor(kThird), kForAnybody - 16 - 4 - 1);

    citySiteValue(state, {4, 20}, kRival, false, &detail);
    EXPECT_EQ(detail.coastBonus, 8);
}

TEST_F(CitySites, AStartPositionIsDividedForEachThingThatItLacks)
{
    // Integer division in two steps: 1,000,047 / 16 is 62,502, and that / 512 is 122.
    EXPECT_EQ(valueAsStart(), kOpenGrassland / 16 / 512);
    near(44).setResource(newLuxury());
    near(44).addRiverFlags(1);
    // The luxury and river at index 44 ease the division but add nothing to the sum, since that
    // tile is outside the 21. Fresh water at the site itself then removes the last divisor.
    EXPECT_EQ(valueAsStart(), kOpenGrassland / 256);
    near(0).addRiverFlags(1);
    EXPECT_EQ(valueAsStart(), kOpenGrassland + 5);

    core::Terrain& jungle = state.scenario.terrains[static_cast<int>(TerrainType::Jungle)];
    // Copying grassland leaves food and irrigation as the differences, so the undivided value
    // stays 1,000,052.
    jungle = state.scenario.terrain(TerrainType::Grassland);
    jungle.food = 1;
    jungle.irrigationBonus = 2;
    for (int index = 1; index <= 7; ++index)
        near(index).setTerrainType(TerrainType::Jungle);
    // 32 * 7 / 20 + 1 is 12, so the value goes 1,000,052, 83,337, 1,302 and finally 10. The eighth
    // jungle tile does not divide further but gives 0.
    EXPECT_EQ(valueAsStart(), (kOpenGrassland + 5) / (32 * 7 / 20 + 1) / 64 / 128);
    near(8).setTerrainType(TerrainType::Jungle);
    EXPECT_EQ(valueAsStart(), 0);
}

using Power = ComputerPlayerGame;

TEST_F(Power, NationsAreRankedByCitiesKnowledgeGoldAndArms)
{
    // Clears the strength of existing types, so that the ones made below set the scale.
    for (core::UnitType& type : state.scenario.unitTypes)
        type.attack = type.defence = type.bombardStrength = 0;
    // Nobody owns this type; it serves as the yardstick. The 10 + 20 expected below is in
    // proportion to 2/8 and 2/4.
    newUnitType(8, 4);
    const int missile = newUnitType(0, 0);
    typeOf(missile).abilities = core::Ability::NuclearWeapon;
    addUnit(kThird, newUnitType(2, 2), kCentre);
    addUnit(kThird, missile, kCentre);
    addCity(kThird, kCentre).localGoods = 1U << good("Iron");
    player(kThird).goodAccess[good("Iron")][kThird] = {.active = true, .receiving = true};
    player(kThird).techsKnown = 3;
    player(kThird).culture.perTurn = 7;
    player(kThird).setGold(50);
    player(9).powerRank = 12;

    state.strategist().rankPlayersByPower(state);
    EXPECT_EQ(player(kThird).power, 1 + 200 + 30 + 50 / 2 + 7 + 20 + (10 + 20) + 100);
    // Standings ascend, with the strongest nation last.
    EXPECT_THAT(std::span(state.game.standings).last(4), testing::ElementsAre(0, kRival, kHuman, kThird));
    EXPECT_EQ(player(kHuman).powerRank, 30);
    EXPECT_EQ(player(core::kBarbarians).powerRank, 1);
    // The rank of 12 given above was stale, and ranking must clear it.
    EXPECT_EQ(player(9).powerRank, 0);
}

using Roles = ComputerPlayerGame;

TEST_F(Roles, EveryFlagOfAnImprovementHasItsRoles)
{
    // Takes a pointer to a flag member, so one lambda serves all three flag types. The position in
    // the result is the bit number, and 0 marks a flag without a role.
    const auto masksByBit = [&](auto core::Building::*flags, int bits) {
        std::vector<std::uint32_t> masks;
        for (int bit = 0; bit < bits; ++bit) {
            // Each bit is tested on a blank building, or the roles of earlier bits would pile up.
            building(1) = {};
            building(1).*flags = (building(1).*flags).fromBits(1U << bit);
            masks.push_back(state.strategist().improvementRoleMask(state, 1, 1));
        }
        return masks;
    };
    using Masks = std::vector<std::uint32_t>;
    EXPECT_EQ(masksByBit(&core::Building::improvementFlags, 25),
              (Masks{0, 0x3, 0x400, 0x200, 0x800, 0x80, 0xd80, 0x2,    0xd00,  0x98,  0x1200, 0x80, 0x80,
                     0, 0,   0,     0,     0x20,  0x40, 0x800, 0x1000, 0x1000, 0x200, 0x100,  0x80}));
    EXPECT_EQ(masksByBit(&core::Building::wonderFlags, 14),
              (Masks{0x3020, 0x400, 0x3, 0x2020, 0x400, 0xc00, 0x67, 0x1800, 0x4, 0x98, 0x400, 0x200, 0x2, 0x1000}));
    EXPECT_EQ(masksByBit(&core::Building::smallWonderFlags, 10),
              (Masks{0x1, 0x1, 0x1, 0x800, 0x2000, 0xd00, 0x2, 0x3, 0x23, 0}));
}

TEST_F(Roles, ImprovementsThatGrantEachOtherShareTheirRoles)
{
    const int granary = newImprovement(core::ImprovementFlag::DoublesGrowthRate);
    const int shrine = newImprovement();
    building(shrine).culture = building(shrine).happy = 1;
    building(shrine).gainInEveryCity = granary;
    building(granary).gainOnContinent = shrine;
    // The grants now form a loop, from shrine to granary and back, and from granary to itself.
    // Following them has to end all the same.
    building(granary).gainInEveryCity = granary;
    EXPECT_EQ(state.strategist().improvementRoleMask(state, shrine, 0), 0x4280U);
    EXPECT_EQ(state.strategist().improvementRoleMask(state, granary, 1), 0x4298U);
}

TEST_F(Roles, ATechnologyHasTheWiderRolesOfAllThatItEnables)
{
    const int tech = newTech(-1, 1);
    const auto mask = [&] { return state.strategist().techRoleMask(state, tech); };
    EXPECT_EQ(mask(), 0U);
    const int carrier = newUnitType(1, 1, {Strategy::NavalCarrier, Strategy::Leader});
    EXPECT_EQ(state.strategist().unitTypeRoleMask(state, carrier, 0), 0x20U);
    typeOf(carrier).requiredTech = tech;
    // Asked directly with 0, the unit type has 0x20; through the technology it counts with the
    // wider 0x60. Each later step keeps the bits gathered so far and adds more.
    EXPECT_EQ(mask(), 0x60U);
    state.scenario.workerJobs[static_cast<int>(core::Job::Railroad)].requiredTech = tech;
    EXPECT_EQ(mask(), 0x1e2U);
    state.scenario.citizenTypes[kScientist].requiredTech = tech;
    state.scenario.goods[good("Iron")].requiredTech = tech;
    state.scenario.techs[tech].flags = core::TechFlag::RightOfPassage;
    EXPECT_EQ(mask(), 0x35e3U);
}

} // namespace
} // namespace ai
