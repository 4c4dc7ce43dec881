// The enemy city that a player goes for on each continent.
#include "ai/best.h"
#include "ai/city/computer_city.h"
#include "ai/city/survey.h"
#include "ai/player/computer_leader.h"
#include "ai/player/computer_strategist.h"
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
        foes.set(other, player.isAtWarWith(other) || player.relationFlags[other].has(rules::RelationFlag::WarTarget));
    return foes;
}

/// An army counts for its members.
bool fightsOnLand(const Unit& unit)
{
    return unit.isLand() && !unit.getArmy();
}

/// Percent.
int defenceBonusOf(const City& city)
{
    const GameState& state = city.state;
    const int riverBonus = state.world.tileAt(city.pos()).hasRiver() ? state.scenario.rules.riverDefence / 2 : 0;
    return terrainDefenceBonus(state, core::kNoTile, city.pos()) + riverBonus + tileDefenceValue(state, city.pos());
}

/// The defence of the cities against an attack on land, as each player that plans sees them. Several plans in a row,
/// between which nothing but the plans changes, share what defends each city, found at the first plan that asks;
/// only the viewer's sight of each defender that may be hidden is asked anew.
class CityDefences {
public:
    /// A single plan asks about each city once, and keeps nothing.
    CityDefences(const GameState& state, bool shared) : m_state(state), m_shared(shared) {}

    int of(const City& city, int viewer)
    {
        std::int64_t garrison = 0;
        if (!m_shared) {
            for (const Unit& unit : unitsAt(m_state, city.pos())) {
                if (fightsOnLand(unit) && unit.isVisibleTo(viewer))
                    garrison += unit.defenceValue();
            }
            return base::saturate(garrison * (kPercent + defenceBonusOf(city)) / kPercent);
        }
        const Defence& defence = defenceAt(city);
        garrison = defence.seenByAll;
        for (int i = defence.firstHidden; i < defence.firstHidden + defence.hidden; ++i) {
            if (m_hidden[i].unit->isVisibleTo(viewer))
                garrison += m_hidden[i].value;
        }
        return base::saturate(garrison * (kPercent + defence.bonus) / kPercent);
    }

private:
    struct Defender {
        const Unit* unit;
        int value;
    };
    struct Defence {
        int bonus = 0;
        std::int64_t seenByAll = 0; ///< The defence of those whom everybody sees.
        int firstHidden = 0;        ///< In `m_hidden`.
        int hidden = 0;
    };

    /// Whether every player sees the unit, as `Unit::isVisibleTo` finds.
    static bool isSeenByAll(const Unit& unit) { return !unit.carrier() && !unit.hasAbility(core::Ability::Submarine); }

    const Defence& defenceAt(const City& city)
    {
        if (city.id >= std::ssize(m_defenceIndex))
            m_defenceIndex.resize(m_state.cities.lastIndex() + 1, -1);
        int& index = m_defenceIndex[city.id];
        if (index != -1)
            return m_defences[index];

        index = static_cast<int>(m_defences.size());
        Defence& defence = m_defences.emplace_back();
        defence.firstHidden = static_cast<int>(m_hidden.size());
        for (const Unit& unit : unitsAt(m_state, city.pos())) {
            if (!fightsOnLand(unit))
                continue;
            if (isSeenByAll(unit))
                defence.seenByAll += unit.defenceValue();
            else
                m_hidden.push_back({&unit, unit.defenceValue()});
        }
        defence.hidden = static_cast<int>(m_hidden.size()) - defence.firstHidden;
        defence.bonus = defenceBonusOf(city);
        return defence;
    }

    const GameState& m_state;
    bool m_shared;
    std::vector<int> m_defenceIndex; ///< By city id: the city's place in `m_defences`, or -1.
    std::vector<Defence> m_defences;
    std::vector<Defender> m_hidden; ///< Defenders whom some players may not see.
};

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
        if (foes.has(city.ownerId) && city.continent() == continent)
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
        if (foes.has(city.ownerId) && state.leader(city.ownerId).hasCityOn(continent) &&
            continent < std::ssize(targets))
            targets[continent].push_back(&city);
    }
    return targets;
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

/// The attackers on each continent that `wanted` marks, from one pass over the player's units. Those without any
/// strength to attack with, such as workers, would add nothing to the pressure on a city, and are left out.
std::vector<std::vector<Attacker>> attackersByContinent(const Leader& player, const std::vector<bool>& wanted)
{
    std::vector<std::vector<Attacker>> attackers(wanted.size());
    for (const Unit& unit : player.units()) {
        const int continent = unit.tile().continentId();
        if (!wanted[continent] || !fightsOnLand(unit))
            continue;
        if (const Attacker attacker = attackerOf(unit); attacker.strength != 0)
            attackers[continent].push_back(attacker);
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
            const int crowFlies = world.distance(pos, city.pos());
            distance = std::max(1, crowFlies);
            // A tile that is a step away is at most two away as the crow flies, so the steps of the rest go uncounted.
            isNext = crowFlies <= 2 && world.stepDistance(pos, city.pos()) == 1;
        }
        const std::int64_t share = strength / distance;
        pressure += count * (isNext ? 2 * share : share);
    }
    return pressure;
}

/// The continents with a city of the player where enemy troops hold some of its territory.
void markInvadedContinents(Leader& player)
{
    // Without a city, as the barbarians mostly are, a player has no continent to be invaded on.
    if (std::ranges::none_of(player.continentCities, [](int cities) { return cities > 0; }))
        return;
    const rules::World& world = player.state.world;
    for (const int index : world.territoryTiles(player.id)) {
        const rules::GameTile& tile = world.tileAtIndex(index);
        if (!tile.hasUnits() || !player.hasCityOn(tile.continentId()))
            continue;
        const int holder = tileUnitOwner(player.state, tile.pos(), player.id, true);
        if (holder != -1 && holder != player.id && player.isAtWarWith(holder))
            player.continentPlan[tile.continentId()].set(ContinentPlan::Invaded);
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
int mostPressed(const std::vector<const City*>& targets, const std::vector<Attacker>& attackers, int viewer,
                CityDefences& defences)
{
    Highest<int> best{-1, 0};
    for (const City* city : targets)
        best.offer(city->id, base::saturate(pressureOn(*city, attackers) / std::max(1, defences.of(*city, viewer))));
    return best.item;
}

/// Of the targets, the one with the weakest defence; -1 for none.
int weakest(const std::vector<const City*>& targets, int viewer, CityDefences& defences)
{
    Lowest<int> weakest{-1, std::numeric_limits<int>::max()};
    for (const City* city : targets)
        weakest.offer(city->id, defences.of(*city, viewer));
    return weakest.item;
}

void planTargets(Leader& player, CityDefences& defences)
{
    const int continents = player.state.world.continentCount();
    const std::vector<bool> hasTroops = findBridgeheads(player);
    const std::vector<std::vector<const City*>> targets = possibleTargetsByContinent(player);
    std::vector<bool> isPresent(continents);
    std::vector<bool> isContested(continents);
    for (int continent = 0; continent < continents; ++continent) {
        isPresent[continent] = player.hasCityOn(continent) || hasTroops[continent];
        isContested[continent] = isPresent[continent] && !targets[continent].empty();
    }
    const std::vector<std::vector<Attacker>> attackers = attackersByContinent(player, isContested);

    for (int continent = 0; continent < continents; ++continent) {
        const int target = isPresent[continent]
                               ? mostPressed(targets[continent], attackers[continent], player.id, defences)
                               : weakest(targets[continent], player.id, defences);
        player.continentTarget[continent] = target;
        player.continentPlan[continent] = {};
        if (target != -1)
            player.continentPlan[continent].set(isPresent[continent] ? ContinentPlan::Attack : ContinentPlan::Invasion);
    }
    markInvadedContinents(player);
}

} // namespace

void ComputerLeader::planContinentTargets()
{
    CityDefences defences(state, false);
    planTargets(*this, defences);
}

void ComputerStrategist::planContinentTargets(GameState& state)
{
    // A plan changes nothing but its player's targets, so the plans can share what they read of the cities.
    CityDefences defences(state, true);
    for (const int player : state.game.livingPlayers)
        planTargets(state.leader(player), defences);
}

int ComputerLeader::chooseTargetCity(int continent) const
{
    CityDefences defences(state, false);
    return weakest(possibleTargets(*this, continent), id, defences);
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
