// The enemy city that a player goes for on each continent.
#include "ai/best.h"
#include "ai/city/computer_city.h"
#include "ai/city/survey.h"
#include "ai/player/computer_leader.h"
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/unit/tile_units.h"
#include "rules/world/map_queries.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace ai {

using rules::City;
using rules::ContinentPlan;
using rules::GameState;
using rules::Leader;
using rules::Unit;

namespace {

constexpr int kPercent = 100;

/// Those with whom the player is at war or means to be.
core::PlayerSet foesOf(const Leader& player)
{
    core::PlayerSet foes;
    for (const int other : player.state.livingNations())
        foes.set(other,
                 player.isAtWarWith(other) || player.m_auRelationFlags[other].has(rules::RelationFlag::WarTarget));
    return foes;
}

/// The cities on the continent, in id order, of those with whom the player is at war or means to be.
std::vector<const City*> possibleTargets(const Leader& player, int continent)
{
    const GameState& state = player.state;
    core::PlayerSet foes = foesOf(player);
    for (const int foe : foes)
        foes.set(foe, state.leader(foe).hasCityOn(continent));

    std::vector<const City*> targets;
    if (foes.none())
        return targets;
    for (const City& city : state.cities) {
        if (foes.has(city.m_cOwner) && city.continent() == continent)
            targets.push_back(&city);
    }
    return targets;
}

/// The possible targets of every continent, from one pass over the cities.
std::vector<std::vector<const City*>> possibleTargetsByContinent(const Leader& player)
{
    const GameState& state = player.state;
    std::vector<std::vector<const City*>> targets(state.world.continentCount());
    const core::PlayerSet foes = foesOf(player);
    if (foes.none())
        return targets;
    for (const City& city : state.cities) {
        const int continent = city.continent();
        if (foes.has(city.m_cOwner) && state.leader(city.m_cOwner).hasCityOn(continent) &&
            continent < std::ssize(targets))
            targets[continent].push_back(&city);
    }
    return targets;
}

/// An army counts for its members.
bool fightsOnLand(const Unit& unit)
{
    return unit.isLand() && !unit.getArmy();
}

int defenceOf(const City& city, int viewer)
{
    const GameState& state = city.state;
    std::int64_t garrison = 0;
    for (const Unit& unit : unitsAt(state, city.pos())) {
        if (fightsOnLand(unit) && unit.isVisibleTo(viewer))
            garrison += unit.defenceValue();
    }
    const int riverBonus = state.world.tileAt(city.pos()).hasRiver() ? state.scenario.rules.riverDefence / 2 : 0;
    const int bonus =
        terrainDefenceBonus(state, core::kNoTile, city.pos()) + riverBonus + tileDefenceValue(state, city.pos());
    return base::saturate(garrison * (kPercent + bonus) / kPercent);
}

/// Attackers of one strength on one tile; `count` of them.
struct Attacker {
    core::TilePos pos;
    std::int64_t strength;
    int count = 1;
};

/// Those on one tile follow one another, and those of one strength there are counted together, so that `pressureOn`
/// finds the distance of each tile once and divides each strength once.
void groupByTile(std::vector<Attacker>& attackers)
{
    std::ranges::sort(attackers, [](const Attacker& a, const Attacker& b) {
        if (a.pos.y != b.pos.y)
            return a.pos.y < b.pos.y;
        return a.pos.x != b.pos.x ? a.pos.x < b.pos.x : a.strength < b.strength;
    });
    std::vector<Attacker> grouped;
    for (const Attacker& attacker : attackers) {
        if (!grouped.empty() && grouped.back().pos == attacker.pos && grouped.back().strength == attacker.strength)
            grouped.back().count += attacker.count;
        else
            grouped.push_back(attacker);
    }
    attackers = std::move(grouped);
}

Attacker attackerOf(const Unit& unit)
{
    return {unit.pos, std::int64_t{kPercent} * unit.getAttackStrength() * unit.hitPointsLeft()};
}

/// The attackers on each continent that `wanted` marks, from one pass over the player's units.
std::vector<std::vector<Attacker>> attackersByContinent(const Leader& player, const std::vector<bool>& wanted)
{
    std::vector<std::vector<Attacker>> attackers(wanted.size());
    for (const Unit& unit : player.units()) {
        const int continent = unit.tile().continentId();
        if (wanted[continent] && fightsOnLand(unit))
            attackers[continent].push_back(attackerOf(unit));
    }
    for (std::vector<Attacker>& onContinent : attackers)
        groupByTile(onContinent);
    return attackers;
}

std::int64_t pressureOn(const City& city, const std::vector<Attacker>& attackers)
{
    const rules::World& world = city.state.world;
    std::int64_t pressure = 0;
    std::optional<core::TilePos> from;
    int distance = 1;
    bool isNext = false;
    for (const auto& [pos, strength, count] : attackers) {
        if (pos != from) {
            from = pos;
            distance = std::max(1, world.distance(pos, city.pos()));
            isNext = world.stepDistance(pos, city.pos()) == 1;
        }
        const std::int64_t share = strength / distance;
        pressure += count * (isNext ? 2 * share : share);
    }
    return pressure;
}

/// The continents with a city of the player where enemy troops hold some of its territory.
void markInvadedContinents(Leader& player)
{
    const rules::World& world = player.state.world;
    for (const int index : world.territoryTiles(player.m_iId)) {
        const rules::GameTile& tile = world.tileAtIndex(index);
        if (!tile.hasUnits() || !player.hasCityOn(tile.continentId()))
            continue;
        const int holder = tileUnitOwner(player.state, tile.pos(), player.m_iId, true);
        if (holder != -1 && holder != player.m_iId && player.isAtWarWith(holder))
            player.m_aiContinentPlan[tile.continentId()].set(ContinentPlan::Invaded);
    }
}

/// By continent: whether the player has attacking units there.
std::vector<bool> findBridgeheads(const Leader& player)
{
    std::vector<bool> hasTroops(player.state.world.continentCount());
    for (const Unit& unit : player.units()) {
        if (unit.hasStrategy(core::Strategy::Offence))
            hasTroops[unit.tile().continentId()] = true;
    }
    return hasTroops;
}

/// Of the targets, the one against which the attackers weigh most; -1 for none.
int mostPressed(const std::vector<const City*>& targets, const std::vector<Attacker>& attackers, int viewer)
{
    Highest<int> best{-1, 0};
    for (const City* city : targets)
        best.offer(city->m_iId, base::saturate(pressureOn(*city, attackers) / std::max(1, defenceOf(*city, viewer))));
    return best.item;
}

/// Of the targets, the one with the weakest defence; -1 for none.
int weakest(const std::vector<const City*>& targets, int viewer)
{
    Lowest<int> weakest{-1, std::numeric_limits<int>::max()};
    for (const City* city : targets)
        weakest.offer(city->m_iId, defenceOf(*city, viewer));
    return weakest.item;
}

} // namespace

void ComputerLeader::planContinentTargets()
{
    const int continents = state.world.continentCount();
    const std::vector<bool> hasTroops = findBridgeheads(*this);
    const std::vector<std::vector<const City*>> targets = possibleTargetsByContinent(*this);
    std::vector<bool> isPresent(continents);
    std::vector<bool> isContested(continents);
    for (int continent = 0; continent < continents; ++continent) {
        isPresent[continent] = hasCityOn(continent) || hasTroops[continent];
        isContested[continent] = isPresent[continent] && !targets[continent].empty();
    }
    const std::vector<std::vector<Attacker>> attackers = attackersByContinent(*this, isContested);

    for (int continent = 0; continent < continents; ++continent) {
        const int target = isPresent[continent] ? mostPressed(targets[continent], attackers[continent], m_iId)
                                                : weakest(targets[continent], m_iId);
        m_aiContinentTarget[continent] = target;
        m_aiContinentPlan[continent] = {};
        if (target != -1)
            m_aiContinentPlan[continent].set(isPresent[continent] ? ContinentPlan::Attack : ContinentPlan::Invasion);
    }
    markInvadedContinents(*this);
}

int ComputerLeader::chooseTargetCity(int continent) const
{
    return weakest(possibleTargets(*this, continent), m_iId);
}

void ComputerLeader::replanForWar()
{
    planContinentTargets();
    // What a city builds, or pays to hurry, moves no unit, founds or loses no city and changes no tile or war, so the
    // cities can share what their surveys find of the player's units and its rivals.
    SurveyMemo memo(*this);
    for (City& city : cities()) {
        if (auto* computerCity = dynamic_cast<ComputerCity*>(&city))
            computerCity->reviewProductionForWar(memo);
        else
            city.reviewProductionForWar();
    }
}

} // namespace ai
