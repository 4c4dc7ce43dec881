/*
 * Checks the numbers and yes-or-no answers by which units choose a target, a ship, an army or a
 * city site. Most tests ask the same question several times and change one fact in between, so
 * that a difference in the answer can be put down to that fact. Expected values are written as the
 * sums and products they are made of. The order of the changes matters, since later expectations
 * build on earlier ones.
 */
#include "ai/unit/air_threats.h"
#include "ai/unit/boarding.h"
#include "ai/unit/site_claims.h"
#include "ai/unit/target_values.h"
#include "tests/ai/unit/campaign.h"

namespace ai {
namespace {

using Targets = Campaign;

TEST_F(Targets, PillageIsWorthMoreNearCitiesOnNetworksAndOnResources)
{
    addCity(kThird, kCentre);
    const Unit& raider = ours(swords, {24, 20});
    tile(kEastOfCentre).setFlags(TileFlag::Irrigation);
    EXPECT_EQ(pillageValue(raider, kEastOfCentre), 0) << "at peace";

    goToWar();
    placeGood(kEastOfCentre, core::GoodType::Strategic);
    // Irrigation counts 64, doubled near a city, and the strategic resource adds nothing while no
    // route leads to it. The railroad raises the sum to 448 and brings in the other factors: 448 *
    // 2 * 2 * 16 = 28672, or half of that for a luxury.
    EXPECT_EQ(pillageValue(raider, kEastOfCentre), 64 * 2);
    tile(kEastOfCentre).setFlags(TileFlag::Railroad);
    EXPECT_EQ(pillageValue(raider, kEastOfCentre), (256 + 128 + 64) * 2 * 2 * 16);
    placeGood(kEastOfCentre, core::GoodType::Luxury);
    EXPECT_EQ(pillageValue(raider, kEastOfCentre), (256 + 128 + 64) * 2 * 2 * 8);

    typeOf(swords).abilities.set(Ability::Wheeled);
    paint(kEastOfCentre, TerrainType::Jungle);
    EXPECT_EQ(pillageValue(raider, kEastOfCentre), 0);
}

TEST_F(Targets, ArtilleryValuesItsChanceOfAHitOrTheWallsAndDrawsOnlyForATarget)
{
    goToWar();
    const Unit& battery = ours(guns, kWestOfCentre);
    City& town = addGuardedCity(kThird, kCentre, 2);
    arrangeRolls("L");
    EXPECT_EQ(artilleryValue(battery, kCentre, true), 0) << "no war is planned on this continent";
    EXPECT_EQ(rollsMade(), 0);

    us().continentPlan[town.continent()] = ContinentPlan::Invaded;
    // Whole-number division gives 4096 / 6 = 682, and 1 is added to make 683. Without the random
    // part the value can be checked exactly.
    EXPECT_EQ(artilleryValue(battery, kCentre, false), 4 * 1024 / 6 + 1);
    core::Building walls;
    walls.defenceBonus = 50;
    build(town, walls);
    aimAt(town);
    EXPECT_EQ(artilleryValue(battery, kCentre, false), (512 + 1 + 1) * 2);

    arrangeRolls("HHHH");
    // A high roll is at least 224, so four of them add 896 or more to the 1028 from above. The
    // exact rolls are not known, hence the lower bound.
    EXPECT_GE(artilleryValue(battery, kCentre, true), 1028 + 4 * 224);
    EXPECT_EQ(rollsMade(), 4);
}

TEST_F(Targets, AMissileWantsAUnitThatCostsMoreThanItself)
{
    goToWar();
    typeOf(rocket).cost = 3;
    const Unit& missile = ours(rocket, kWestOfCentre);
    Unit& target = theirs(swords, kCentre);
    EXPECT_EQ(missileTargetValue(missile, kCentre), 0);
    // Ordinary swords are not worth more than the missile. Elite experience multiplies their worth
    // by four, which lifts it above the cost of 3.
    target.experience = core::Experience::Elite;
    EXPECT_EQ(missileTargetValue(missile, kCentre), 4 * player(kThird).unitCost(swords));
    target.nationality = us().raceId;
    EXPECT_EQ(missileTargetValue(missile, kCentre), 0);
}

TEST_F(Targets, ANuclearStrikeNeedsProvocationAndSparesBystanders)
{
    goToWar();
    const Unit& missile = ours(warhead, kCapital);
    City& city = addGuardedCity(kThird, kCentre, 3);
    const auto output = [&] { return city.shieldsPerTurn + city.commerce + city.culturePerTurn; };
    // Each question is a new choice of targets, so it asks anew whether a strike back is deserved.
    const auto valueOf = [&](bool retaliationOnly) {
        return nuclearTargetValue(missile, city, retaliationOnly, Retaliation(missile.leader()));
    };
    // Three citizens count two each, and the city's output is added. The output is read at the
    // moment of the check, because adding a citizen later can change it.
    EXPECT_EQ(valueOf(false), 2 * 3 + output() + 1 + 1);
    EXPECT_EQ(valueOf(true), 0);

    us().relations[kThird].nuclearAttackAgainstFriends = 1;
    // The new citizen is of our own race: it does not add to the 2 * 3 and it halves the whole
    // value. A bystander's unit next to the city then brings the value down to zero.
    city.addCitizens(1, us().raceId);
    EXPECT_EQ(valueOf(true), (2 * 3 + output() + 1 + 1) / 2);
    addUnit(kHuman, crew, kEastOfCentre);
    EXPECT_EQ(valueOf(true), 0);
}

TEST_F(Targets, ADropSiteIsBetterNearTheTargetCityAndAwayFromTroops)
{
    const Unit& trooper = ours(swords, kCapital);
    EXPECT_EQ(dropSiteValue(trooper, kEastOfCentre), 0);
    aimAt(addGuardedCity(kThird, kCentre));
    // The main part is 10000 divided by the distance to the target, so two steps give 5000. The
    // small part counts neighbouring tiles without troops: beside the city its guard takes one of
    // eight, and at {22, 22} none is taken.
    EXPECT_EQ(dropSiteValue(trooper, kEastOfCentre), 10000 + 7);
    EXPECT_EQ(dropSiteValue(trooper, {22, 22}), 5000 + 8);
    EXPECT_EQ(dropSiteValue(trooper, kCentre), 0);
    aimAt(*us().capital());
    EXPECT_EQ(dropSiteValue(trooper, kCapital), 10000 + 8) << "a target that was taken this turn";
}

TEST_F(Targets, ARangeBeyondTheSpiralScansNoFartherThanItsLastRing)
{
    const Unit& striker = ours(swords, kCentre);
    const auto tilesRated = [&](int range) {
        Tiles rated;
        // Rating each tile 0 leaves no winner that could end or shorten the scan, and the list
        // records which tiles were visited and in what order.
        bestTargetWithin(striker, range, [&](TilePos pos) {
            rated.push_back(pos);
            return 0;
        });
        return rated;
    };
    const int continent = tile(kCentre).continentId();
    const Tiles widest = tilesRated(core::kMaxRing);
    // Two empty lists would be equal as well, so the comparisons below prove something only if the
    // widest scan finds tiles.
    ASSERT_FALSE(widest.empty());
    for (const int range : {core::kMaxRing + 1, 20, 99}) {
        EXPECT_EQ(tilesRated(range), widest) << range;
        EXPECT_EQ(tilesAround(state, kCentre, range, continent), tilesAround(state, kCentre, core::kMaxRing, continent))
            << range;
    }
}

TEST_F(Targets, AMemberIsDugInWhenItsArmyIs)
{
    Unit& army = ours(host, kCentre);
    Unit& member = addAboard(army, swords);
    member.setOrder(UnitOrder::Fortified);
    EXPECT_EQ(member.fortifiedBonus(), 0) << "its own order does not count";
    army.setOrder(UnitOrder::Fortified);
    EXPECT_EQ(member.fortifiedBonus(), state.scenario.rules.fortificationsDefence);
}

TEST_F(Targets, BombersWeighByHostilityAndInterceptorsCoverHalfTheirRange)
{
    const Unit& unit = ours(fighter, kCapital);
    theirs(jet, kCentre);
    // Of the two fighters only the one ordered to air superiority counts as an interceptor. The
    // bomber's threat is 0 at peace, 1 for a planned war and 16 in war, and it ends between four
    // and five steps.
    theirs(fighter, kCentre).setOrder(UnitOrder::AirSuperiority);
    theirs(fighter, kCentre);
    EXPECT_EQ(AirThreats(unit).bomberThreat({28, 20}), 0);
    us().relationFlags[kThird].set(rules::RelationFlag::WarTarget);
    EXPECT_EQ(AirThreats(unit).bomberThreat({28, 20}), 1);
    EXPECT_EQ(AirThreats(unit).countAirThreats({24, 20}), 0);

    goToWar();
    const AirThreats threats(unit);
    EXPECT_EQ(threats.bomberThreat({28, 20}), 16);
    EXPECT_EQ(threats.bomberThreat({30, 20}), 0);
    EXPECT_EQ(threats.countAirThreats({24, 20}), 1);
    EXPECT_EQ(threats.countAirThreats({26, 20}), 0);

    typeOf(fighter).operationalRange = 1;
    EXPECT_EQ(AirThreats(unit).countAirThreats({22, 20}), 1) << "the shortest range still covers the next tile";
    EXPECT_EQ(AirThreats(unit).countAirThreats({24, 20}), 0);
}

TEST_F(Targets, AShipTakesSettlersTheirGuardsAndInWarAttackersFirst)
{
    addCity(kRival, kBeach);
    Unit& ship = ours(ferry, kBeach);
    // Each call puts another unit on the beach and merely asks whether the ship would take it.
    // What is aboard changes through addAboard alone, so the questions do not fill the ship.
    const auto takes = [&](int type) { return findTransportAt(ours(type, kBeach), kBeach) == &ship; };
    EXPECT_FALSE(takes(swords));
    EXPECT_TRUE(takes(guns));

    goToWar();
    EXPECT_TRUE(takes(swords));
    EXPECT_FALSE(takes(spears));
    addAboard(ship, folk);
    EXPECT_TRUE(takes(spears));
    EXPECT_TRUE(takes(folk));
    addAboard(ship, folk);
    EXPECT_FALSE(takes(folk)) << "half of the room is for guards";
    ship.damage = 1;
    EXPECT_FALSE(takes(swords));
}

TEST_F(Targets, AnArmyKeepsOnePlaceForADefender)
{
    ours(host, kCentre);
    // Two attackers join, the third is turned away although a place is free, and the spears then
    // take that place. The order of the list is therefore part of the test.
    for (const auto& [type, joins] : {std::pair{swords, true}, {riders, true}, {swords, false}, {spears, true}}) {
        Unit& unit = ours(type, kCentre);
        EXPECT_EQ(joinArmyHere(unit), joins);
        EXPECT_EQ(unit.getArmy() != nullptr, joins);
    }
}

TEST_F(Targets, SitesWithinFourTilesOfAnotherSettlersAreClaimed)
{
    Unit& settler = ours(folk, kCapital);
    settler.settlePos = kCentre;
    EXPECT_TRUE(SiteClaims(settler).isSiteUnclaimed(kCentre));

    Unit& ship = ours(ferry, kOffshore);
    ship.settlePos = kCentre;
    EXPECT_TRUE(SiteClaims(settler).isSiteUnclaimed(kCentre));
    // A ship's settlePos counts once a settler is aboard. From {20, 20} to {24, 24} is (4 + 4) / 2
    // = 4 steps, still claimed, and {25, 25} is five.
    addAboard(ship, folk);
    EXPECT_FALSE(SiteClaims(settler).isSiteUnclaimed({24, 24}));
    EXPECT_TRUE(SiteClaims(settler).isSiteUnclaimed({25, 25}));
}

} // namespace
} // namespace ai
