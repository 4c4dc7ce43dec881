/*
 * Rates tiles and cities as targets, with 0 for what should be left alone. `pillageValue` is the
 * base: `bombardValue` falls back on it where there is nobody to hit, `artilleryValue` adds luck
 * to that, and `bestBombardTarget` takes the highest. Landings, missiles and nuclear strikes have
 * ratings of their own, on scales that do not compare with these or with each other. Apart from
 * the random draws, rating changes nothing in the game.
 */
#include "ai/unit/target_values.h"

#include "ai/diplomacy/item_values.h"
#include "ai/player/standing.h"
#include "base/math.h"

namespace ai {
namespace {

using core::TileFlag;

constexpr int kDropSiteScale = 10000;

// Each of these is worth more than all that follow it together: a road's 128 beats 64 + 32 + 16 =
// 112.
constexpr std::array<std::pair<TileFlag, int>, 5> kPillageValues = {{
    {TileFlag::Railroad, 256},
    {TileFlag::Road, 128},
    {TileFlag::Irrigation, 64},
    {TileFlag::Mine, 32},
    {TileFlag::Fortress, 16},
}};
constexpr int kStrategicPillageFactor = 16;
constexpr int kLuxuryPillageFactor = 8;

// Rated like an even chance in `chanceOfHit`, which uses the same scale.
constexpr int kCityDefencesValue = rules::kOddsScale / 2;
constexpr int kArtilleryDraw = 256;
constexpr std::array kArtilleryDraws = {"Arty Val Rand 1", "Arty Val Rand 2", "Arty Val Rand 3", "Arty Val Rand 4"};

// So much of a good's price in gold counts as much as one unit under a warhead.
constexpr int kStrategicPricePerPoint = 40;
constexpr int kLuxuryPricePerPoint = 80;

// Land units reckon with defensive structures, and only in cities no larger than a town; ships
// reckon with naval defences. For aircraft the answer is false, which leaves their rating to the
// chance of a hit.
bool hasDefencesAgainst(const City& city, const Unit& unit)
{
    if (unit.isLand())
        return !city.isLargerThanTown() && city.hasDefensiveStructure();
    return unit.isSea() && (city.navalBombardDefence() > 0 || city.navalPower() > 0);
}

int chanceOfHit(const Unit& unit, TilePos pos)
{
    const Unit* defender = unit.state().combat.bombardTargetAt(pos, unit.owner, false);
    const std::int64_t strength = unit.unitType().bombardStrength;
    // Strength 8 against defence 4 gives 8/12, two thirds of the scale. The product is formed in
    // 64 bits and brought back into range afterwards.
    return defender ? base::saturate(strength * rules::kOddsScale / (strength + defender->getDefenceStrength())) : 0;
}

int cityBombardValue(const Unit& unit, const City& city)
{
    // The points for size and improvements keep a city above 0 when there is no unit to hit: with
    // both it rates 2, or 4 if it is the continent's target city.
    const int value = (hasDefencesAgainst(city, unit) ? kCityDefencesValue : chanceOfHit(unit, city.pos())) +
                      (city.size > 1 ? 1 : 0) + (city.hasRemovableImprovement() ? 1 : 0);
    return &city == targetCityOn(unit.leader(), city.continent()) ? 2 * value : value;
}

int bombardValue(const Unit& unit, TilePos pos)
{
    const GameState& state = unit.state();
    const GameTile& tile = state.world.tileAt(pos);
    if (!tile.hasCity() && !tile.hasUnits())
        return pillageValue(unit, pos);

    const City* city = cityAt(state, pos);
    const int holder = city ? city->ownerId : unitOwnerAt(state, pos, unit.owner, true);
    // With no foreign holder there is nobody to strike, and only the works on the tile can count.
    if (holder == -1 || holder == unit.owner)
        return pillageValue(unit, pos);

    // On land, guns join in only where the owner is invaded or attacks a city; on water the right
    // to attack is enough.
    const bool mayStrike =
        (tile.isWater() || isFightingOn(unit.leader(), tile.continentId())) && unit.mayAttackPlayer(holder, false);
    if (city)
        return mayStrike ? cityBombardValue(unit, *city) : 0;
    // Units that nothing defends leave the tile to be raided. Counting the defenders is the dear part, so it waits
    // until the answer hangs on it.
    const auto isUndefended = [&] {
        return countUnitsOnTile(state, pos, {.visibleTo = unit.owner, .role = UnitRole::HealthyDefender}) == 0;
    };
    if (!mayStrike) {
        const int raid = pillageValue(unit, pos);
        return raid > 0 && isUndefended() ? raid : 0;
    }
    return isUndefended() ? pillageValue(unit, pos) : chanceOfHit(unit, pos);
}

int worthWithExperience(const Unit& unit)
{
    const int cost = unit.leader().unitCost(unit.type);
    if (!unit.isCombatant())
        return cost;
    // A regular that costs 30 counts 30, a conscript 15, a veteran 60 and an elite 120.
    switch (unit.experience) {
    case core::Experience::Conscript: return cost / 2;
    case core::Experience::Regular: break;
    case core::Experience::Veteran: return cost * 2;
    case core::Experience::Elite: return cost * 4;
    }
    return cost;
}

bool wouldHitBystanders(const Unit& unit, TilePos groundZero)
{
    const GameState& state = unit.state();
    // Owner 0 and occupant -1 stand for nobody, so only numbers above 0 can be bystanders.
    const auto isBystander = [&](int player) { return player > 0 && !unit.mayAttackPlayer(player, true); };
    return state.world.neighbours(groundZero).any([&](TilePos near) {
        return isBystander(state.world.tileAt(near).owner()) || isBystander(occupantAt(state, near, unit.owner, true));
    });
}

int blastValue(const Unit& unit, const Leader& victim, TilePos pos)
{
    const GameState& state = unit.state();
    const int units = countUnitsOnTile(state, pos, {.visibleTo = unit.owner});
    const std::optional<Deposit> deposit = depositAt(state, pos, victim.id);
    // A deposit without a road adds nothing. With one, a price of 120 adds 3 for a strategic good
    // and 1 for a luxury.
    if (!deposit || !state.world.tileAt(pos).hasRoad())
        return units;
    const int price = goodValue(victim, deposit->good, false);
    return units + price / (deposit->isStrategic ? kStrategicPricePerPoint : kLuxuryPricePerPoint);
}

} // namespace

bool Retaliation::isDeserved(int other) const
{
    // A reference into the cache, so that the assignment below is what later calls find. The
    // comparison of relations comes last in the condition because it is the dear part.
    std::optional<bool>& deserved = m_deserved[other];
    if (!deserved) {
        const rules::RelationRecord& record = m_player.relations[other];
        deserved = record.nuclearAttackAgainstUs > 0 || record.nuclearAttackAgainstFriends > 0 ||
                   m_player.relationValue(other, false) >= relationLimit(m_player.state);
    }
    return *deserved;
}

bool canLandOn(const Unit& unit, TilePos pos, bool checkCargo)
{
    const core::TerrainType terrain = unit.state().world.tileAt(pos).terrain();
    if (terrain != core::TerrainType::Mountains && terrain != core::TerrainType::Jungle)
        return true;
    if (!checkCargo)
        return !unit.hasAbility(Ability::Wheeled);
    // Only the cargo is asked about here; the carrier's own wheels do not matter.
    return countUnitsOnTile(unit.state(), unit.pos, {.ability = Ability::Wheeled, .container = unit.id}) == 0;
}

int dropSiteValue(const Unit& unit, TilePos pos)
{
    const GameState& state = unit.state();
    const City* target = targetCityOn(unit.leader(), state.world.tileAt(pos).continentId());
    const int occupant = occupantAt(state, pos, unit.owner, true);
    // Aircraft are asked about their cargo, other units about themselves.
    if (!target || (occupant != -1 && occupant != unit.owner) || !canLandOn(unit, pos, unit.isAir()))
        return 0;

    // At distance 2 this gives 5000, at 3 it gives 3333. The neighbours without a combat unit then
    // add a point each, which near the target only settles ties. The minimum of 1 avoids a
    // division by zero on the target's own tile.
    int value = kDropSiteScale / std::max(state.world.distance(pos, target->pos()), 1);
    for (const TilePos near : state.world.neighbours(pos))
        value += combatUnitOwnerAt(state, near, unit.owner, true) == -1 ? 1 : 0;
    return value;
}

int pillageValue(const Unit& unit, TilePos pos)
{
    const GameTile& tile = unit.state().world.tileAt(pos);
    if (tile.owner() == 0 || tile.owner() == unit.owner || tile.overlays().none() ||
        !unit.mayAttackPlayer(tile.owner(), false) || !unit.canPillageAt(pos) || !canLandOn(unit, pos, false))
        return 0;

    // A mine and a road come to 160, in a work area to 320, on the owner's trade network to 640,
    // and over a strategic resource to 10240.
    int value = 0;
    for (const auto& [works, worth] : kPillageValues)
        value += tile.has(works) ? worth : 0;
    if (tile.has(TileFlag::InWorkArea))
        value *= 2;
    // Without a road there is no connection to cut, so neither the network nor a resource raises
    // the value.
    if (!tile.hasRoad())
        return value;
    if (isOnTradeNetwork(tile, tile.owner()))
        value *= 2;

    const std::optional<Deposit> deposit = depositAt(unit.state(), pos, tile.owner());
    // The tile's owner and the raider must both see the same good for it to count.
    if (!deposit || deposit->good != tile.getVisibleResource(unit.owner))
        return value;
    return value * (deposit->isStrategic ? kStrategicPillageFactor : kLuxuryPillageFactor);
}

int artilleryValue(const Unit& unit, TilePos pos, bool addRandom)
{
    int value = bombardValue(unit, pos);
    // Luck may reorder targets but must not make one out of a tile worth 0.
    if (addRandom && value > 0) {
        for (const char* label : kArtilleryDraws)
            value += unit.state().game.random(kArtilleryDraw, label);
    }
    return value;
}

std::optional<TilePos> bestBombardTarget(const Unit& unit)
{
    // The draws are taken anew for each tile on each call, so asking twice may give two answers.
    return bestTargetWithin(unit, unit.unitType().bombardRange,
                            [&](TilePos pos) { return artilleryValue(unit, pos, true); });
}

int missileTargetValue(const Unit& missile, TilePos pos)
{
    const Unit* target = missile.state().combat.bombardTargetAt(pos, missile.owner, true);
    // Units of the missile owner's own nationality are spared, whoever holds them now.
    if (!target || !missile.mayAttackUnit(*target, false) || target->nationality == missile.leader().raceId)
        return 0;
    const int worth = worthWithExperience(*target);
    // A missile that costs 60 passes over a regular worth 40, but takes a veteran of that type,
    // worth 80. Equal worth is not enough.
    return missile.leader().unitCost(missile.type) < worth ? worth : 0;
}

int nuclearTargetValue(const Unit& unit, const City& city, bool retaliationOnly, const Retaliation& retaliation)
{
    const Leader& victim = city.owner();
    if (!unit.mayAttackPlayer(victim.id, true) || wouldHitBystanders(unit, city.pos()) ||
        (retaliationOnly && !retaliation.isDeserved(victim.id)))
        return 0;

    int value = 2 * city.countCitizensOf(victim.raceId) + city.shieldsPerTurn + city.commerce + city.culturePerTurn + 1;
    for (const TilePos pos : unit.state().world.spiral(city.pos(), core::kNeighbourhood))
        value += blastValue(unit, victim, pos);
    if (victim.countImprovementsWithEffect(core::SmallWonderFlag::MissileDefence) > 0)
        value /= 2;
    // Citizens of the attacker's own people lower the value: with two of them, 30 becomes 10. The
    // division rounds down, so a poor city can end at 0 and drop out.
    return value / (city.countCitizensOf(unit.leader().raceId) + 1);
}

} // namespace ai
