/*
 * Asks who stands on a tile, what defends it, which city is nearest, how many units meet a filter
 * and what an area scan finds, all on small positions built by hand. Several tests change one
 * thing and ask again, so their statements depend on their order. As an argument the slot -1
 * stands for no particular viewer, and as an answer for nobody.
 */
#include "rules/world/map_queries.h"
#include "rules/world/tile_scan.h"
#include "rules/world/unit_counts.h"
#include "tests/rules/world/world_fixture.h"

namespace rules {
namespace {

using MapQueries = WorldFixture;
constexpr core::TilePos kAtSea{2, 20};

TEST_F(MapQueries, EachOwnerQueryHasItsOwnIdeaOfAUnit)
{
    // Captures by reference, so each call reads the tile as it is by then. The worker counts for
    // the first query only, the catapult for the second too, and the warrior for all three.
    const auto owners = [&] {
        return std::array{unitOwnerAt(state, kCentre, -1, false), tileUnitOwner(state, kCentre, -1, false),
                          combatUnitOwnerAt(state, kCentre, -1, false)};
    };
    addUnit(kRival, "Worker", kCentre);
    EXPECT_EQ(owners(), (std::array{kRival, -1, -1}));
    addUnit(kRival, "Catapult", kCentre);
    EXPECT_EQ(owners(), (std::array{kRival, kRival, -1}));
    addUnit(kRival, "Warrior", kCentre);
    EXPECT_EQ(owners(), (std::array{kRival, kRival, kRival}));

    tile(kCentre).setFlags(core::TileFlag::BarbarianCamp);
    EXPECT_EQ(occupantAt(state, kCentre, -1, false), core::kBarbarians);
    EXPECT_EQ(occupantAt(state, {-2, 0}, -1, false), -1);
}

TEST_F(MapQueries, PiratesAndSubmarinesDeceiveOthers)
{
    // With the last argument true the human takes the corsair for a barbarian, while its owner and
    // a viewer of -1 get the true slot.
    addUnit(kRival, "Corsair", kAtSea);
    EXPECT_EQ(unitOwnerAt(state, kAtSea, kHuman, true), core::kBarbarians);
    EXPECT_EQ(unitOwnerAt(state, kAtSea, kRival, true), kRival);
    EXPECT_EQ(unitOwnerAt(state, kAtSea, -1, true), kRival);
    addUnit(kRival, "Submarine", {2, 24});
    EXPECT_EQ(occupantAt(state, {2, 24}, kHuman, true), -1);
    EXPECT_EQ(occupantAt(state, {2, 24}, kHuman, false), kRival);
}

TEST_F(MapQueries, ARiverShieldsTheSideThatFacesTheAttacker)
{
    terrain(core::TerrainType::Grassland).defenceBonus = 10;
    state.scenario.rules.riverDefence = 25;
    // Attackers from the north or north-east face 10 + 25 = 35, and {20, 16} shows that they need
    // not stand on the next tile. From the east, or with no attacker given, only the terrain's 10
    // remains.
    tile(kCentre).addRiverFlags(core::riverBit(core::kNorth) | core::riverBit(core::kNorthEast));
    const std::pair<TilePos, int> cases[] = {{{21, 19}, 35}, {{20, 16}, 35}, {{22, 20}, 10}, {core::kNoTile, 10}};
    for (const auto& [attacker, bonus] : cases)
        EXPECT_EQ(terrainDefenceBonus(state, attacker, kCentre), bonus) << attacker.x << ", " << attacker.y;
}

TEST_F(MapQueries, FortressesAndCitiesDefend)
{
    state.scenario.rules.fortressDefence = 50;
    state.scenario.rules.citySizeDefence = {15, 30, 45};
    EXPECT_EQ(tileDefenceValue(state, kCentre), 0);
    tile(kCentre).setFlags(core::TileFlag::Fortress);
    EXPECT_EQ(tileDefenceValue(state, kCentre), 50);
    // The city takes the place of the fortress: the first size entry's 15 plus the city's own
    // bonus, without the 50.
    const City& city = addCity(kRival, kCentre);
    EXPECT_EQ(tileDefenceValue(state, kCentre), 15 + city.defenceBonus());
}

TEST_F(MapQueries, NearestCityHeedsEachFilter)
{
    EXPECT_EQ(nearestCity(state, kCentre).distance, std::numeric_limits<int>::max());
    const City& near = addCity(kRival, {24, 20});
    const City& equallyNear = addCity(kThird, {16, 20});
    const City& port = addCity(kHuman, {4, 20});

    const NearestCity any = nearestCity(state, kCentre);
    // From x = 20 to 24 is two steps east, hence the step distance of 2, while the other measure
    // weighs the same way as 3. The city to the west is just as far, and the one founded first
    // wins.
    EXPECT_EQ(std::tuple(any.city, any.distance, any.stepDistance), std::tuple(&near, 3, 2));
    EXPECT_EQ(nearestCity(state, kCentre, {.owner = kHuman}).city, &port);
    EXPECT_EQ(nearestCity(state, kCentre, {.continent = world.landmassCount}).city, &port);
    EXPECT_EQ(nearestCity(state, kCentre, {.visibleTo = kHuman}).city, &port);
    EXPECT_EQ(nearestCity(state, kCentre, {.exceptOwner = kRival}).city, &equallyNear);
    EXPECT_EQ(nearestCity(state, kCentre, {.exceptCity = &near}).city, &equallyNear);

    // Continent 0 is not below -1, so a bare comparison with the count would take it for water. It
    // must still match as land.
    world.landmassCount = -1; // As on a map without water.
    EXPECT_EQ(nearestCity(state, kCentre, {.continent = 0}).city, &near);
}

TEST_F(MapQueries, CountsTheUnitsThatMeetEveryCondition)
{
    Unit& ship = addUnit(kRival, "Transport", kAtSea);
    for (const char* type : {"Marine", "Worker", "Catapult"})
        addUnit(kRival, type, kAtSea).loadInto(ship);
    // With one hit point left the ship is still a defender but not a healthy one, hence the counts
    // of 2 and 1 below.
    ship.damage = ship.getMaxHitPoints() - 1;

    const std::pair<UnitFilter, int> cases[] = {
        {{}, 4},
        {{.role = UnitRole::Defender}, 2},
        {{.role = UnitRole::HealthyDefender}, 1},
        {{.role = UnitRole::Combat, .unitClass = core::UnitClass::Sea}, 1},
        {{.role = UnitRole::Bombarder, .unitClass = core::UnitClass::Land}, 1},
        {{.role = UnitRole::AmphibiousAttacker, .container = ship.id}, 1},
        {{.type = unitType("Worker")}, 1},
        {{.strategy = core::Strategy::Terraform}, 1},
        {{.orders = core::OrderFlag::BuildCity}, 0},
        {{.order = UnitOrder::Fortified}, 3},
        {{.container = ship.id}, 3},
    };
    for (const auto& each : cases)
        EXPECT_EQ(countUnitsOnTile(state, kAtSea, each.first), each.second) << "case " << &each - cases;
    EXPECT_EQ(freeTransportPlaces(state, kAtSea), ship.unitType().capacity - 3);
}

TEST_F(MapQueries, AScanFindsTheHighestEnemyInSight)
{
    setAtWar(kHuman, kRival);
    // The rival's warrior, three steps east, is within the radius but beyond what this unit sees;
    // exploreAll makes the map known, not visible.
    addUnit(kHuman, "Warrior", kCentre);
    addUnit(kRival, "Worker", {21, 21});
    addUnit(kThird, "Warrior", {22, 20});
    addUnit(kRival, "Warrior", {26, 20});
    exploreAll(kHuman);

    TileScan scan{.mode = ScanMode::Units, .viewer = kHuman, .radius = 3, .relations = ScanRelation::AtWar};
    EXPECT_EQ(scan.find(state, kCentre), kRival);
    // Adding a mode narrows the scan, so the worker no longer counts. Adding a relation further
    // down widens it.
    scan.mode |= ScanMode::ArmedUnits;
    EXPECT_EQ(scan.find(state, kCentre), -1) << "the enemy's warrior is out of sight";
    state.game.gameFlags.set(GameFlag::RevealMap);
    EXPECT_EQ(scan.find(state, kCentre), kRival);
    scan.relations |= ScanRelation::AtPeace;
    EXPECT_EQ(scan.find(state, kCentre), kThird);
}

TEST_F(MapQueries, AScanFindsCarriersCitiesAndOverlays)
{
    const Unit& plane = addUnit(kHuman, "Fighter", kCentre);
    // The plane is left out of its own scan. Carriers restricts the units that count, so the
    // galley fails, but it does not restrict cities.
    const TileScan base{.mode = {ScanMode::Units, ScanMode::Cities, ScanMode::Carriers},
                        .viewer = kHuman,
                        .excludeUnit = plane.id,
                        .relations = ScanRelation::Own};
    addUnit(kHuman, "Galley", kAtSea);
    EXPECT_FALSE(base.found(state, kAtSea));
    addUnit(kHuman, "Carrier", kAtSea);
    EXPECT_TRUE(base.found(state, kAtSea));
    addCity(kHuman, kCentre);
    EXPECT_TRUE(base.found(state, kCentre));

    const TileScan roads{.mode = {ScanMode::Overlays, ScanMode::OverlaysOutsideCities},
                         .viewer = kHuman,
                         .radius = 1,
                         .overlayMask = core::TileFlag::Road};
    EXPECT_EQ(roads.find(state, kCentre), -1);
    tile({22, 20}).setFlags(core::TileFlag::Road);
    EXPECT_EQ(roads.find(state, kCentre), kHuman);
}

} // namespace
} // namespace rules
