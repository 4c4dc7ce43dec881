// Fire at cities, units and improvements, by artillery, ships, bombers and cruise missiles.
#include "rules/city/city.h"
#include "rules/combat/chances.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"

namespace rules {

using core::TilePos;

namespace {

/// What roads, mines and the like hold out with against a bombard strength.
constexpr int kTileImprovementDefence = 16;
/// Of so many draws, one falls on a city's people, one on its buildings and the rest on its garrison.
constexpr int kCityAimDraws = 4;
constexpr int kCityTargetCount = 2;

constexpr int kPauseBeforeShellsMs = 150;
constexpr int kPauseAfterShellMs = 300;
constexpr int kPauseBeforeMissileHitMs = 150;
constexpr int kPauseAfterMissileHitMs = 200;

/// Fires the unit's shots at something with a fixed defence, until one hits.
bool volleyHits(const Unit& unit, int defence, const char* label)
{
    const int odds = holdingChance(defence, unit.unitType().bombardStrength);
    for (int shot = 0; shot < unit.unitType().rateOfFire; ++shot) {
        if (drawHit(unit.state(), odds, label))
            return true;
    }
    return false;
}

/// A volley at a part of a city, whose owner resents a hit.
bool volleyHitsCity(const Unit& unit, const City& city, int defence, const char* label)
{
    const bool hit = volleyHits(unit, defence, label);
    if (hit)
        unit.leader().addAggression(city.ownerId, 1);
    return hit;
}

void tellBothSides(const Unit& unit, const City& city, std::string_view key, const Slots& slots)
{
    GameState& state = unit.state();
    if (state.isLocal(unit.owner) || state.isLocal(city.ownerId))
        state.notifier.mapMessage(city.pos(), key, slots);
}

/// Walls draw all the fire from land, and coastal defences all the fire from sea. False when the city has none.
bool bombardWalls(const Unit& unit, City& city)
{
    const int defence = unit.isLand() ? city.bombardDefence() : unit.isSea() ? city.navalBombardDefence() : 0;
    if (defence <= 0)
        return false;
    if (!volleyHitsCity(unit, city, defence, unit.isLand() ? "City Wall Bombard Rand" : "City Naval Wall Bombard Rand"))
        return true;

    const int lost = unit.isLand() ? city.destroyDefensiveImprovement() : city.destroyCoastalDefence();
    if (lost != core::kNone)
        tellBothSides(unit, city, "FACDESTROYED", {city.name, unit.state().scenario.buildings[lost].name});
    return true;
}

/// Fire at one unit, from taking aim to the end of its display.
class Barrage {
public:
    /// A shown barrage pauses for `pauseBeforeShotsMs` once it has taken aim.
    Barrage(const Unit& shooter, Unit& target, int pauseBeforeShotsMs)
        : m_state(shooter.state()), m_shooter(shooter), m_target(target),
          m_shown(m_state.combat.isShownToLocalPlayer(shooter, target))
    {
        target.disturb();
        m_odds = m_state.combat.defenceOdds(shooter, target, true, false);
        if (m_shown) {
            m_state.stage.beginBombardment(target);
            pause(pauseBeforeShotsMs);
        }
    }
    Barrage(const Barrage&) = delete;
    Barrage& operator=(const Barrage&) = delete;
    ~Barrage()
    {
        if (m_shown)
            m_state.stage.endBombardment(m_target);
    }

    bool shown() const { return m_shown; }

    /// Fires until the shots are spent or the target is down to `floor` hit points, which its owner resents. A shown
    /// hit pauses before and after it lands. True when any shot hit.
    bool fire(int floor, int pauseBeforeHitMs, int pauseAfterHitMs, const char* label)
    {
        bool hit = false;
        for (int shot = 0; shot < m_shooter.unitType().rateOfFire; ++shot) {
            if (!drawHit(m_state, m_odds, label))
                continue;
            hit = true;
            pause(pauseBeforeHitMs);
            ++m_target.damage;
            pause(pauseAfterHitMs);
            if (m_target.hitPointsLeft() <= floor) {
                m_shooter.leader().addAggression(m_target.owner, 1);
                break;
            }
        }
        return hit;
    }

private:
    void pause(int milliseconds)
    {
        if (m_shown && milliseconds > 0)
            m_state.stage.pause(milliseconds);
    }

    GameState& m_state;
    const Unit& m_shooter;
    Unit& m_target;
    const bool m_shown;
    int m_odds = 0;
};

void shellUnit(const Unit& unit, Unit& target)
{
    Barrage barrage(unit, target, kPauseBeforeShellsMs);
    if (barrage.fire(1, 0, kPauseAfterShellMs, "Unit Arty Attack Rand"))
        tellOwner(unit, target.pos, unit.isAir() ? "UNITBOMBSUCCEEDED" : "UNITBOMBARDSUCCEEDED");
    else
        tellOwner(unit, target.pos, unit.isAir() ? "BOMBFAILED" : "BOMBARDFAILED");
}

void strikeUnit(const Unit& missile, Unit& target)
{
    GameState& state = missile.state();
    Barrage barrage(missile, target, 0);
    if (!barrage.fire(0, kPauseBeforeMissileHitMs, kPauseAfterMissileHitMs, "Enemy Unit Cruise Bombard Rand") ||
        target.hitPointsLeft() > 0)
        return;
    if (barrage.shown() && state.game.prefers(Preference::AnimateBattles))
        state.stage.playGesture(target, UnitGesture::Death);
    target.remove(missile.owner);
}

TilePos targetOf(const Unit& unit, int spiralIndex)
{
    return unit.state().world.wrap(unit.pos + core::tileSpiral[spiralIndex]);
}

CityTarget drawCityTarget(GameState& state, const char* label)
{
    return static_cast<CityTarget>(state.game.random(kCityTargetCount, label));
}

} // namespace

void Combat::bombard(const Unit& unit, int spiralIndex)
{
    const TilePos pos = targetOf(unit, spiralIndex);
    City* city = cityAt(m_state, pos);
    if (city) {
        if (bombardWalls(unit, *city))
            return;
        if (const int aim = m_state.game.random(kCityAimDraws, "City Arty Rand"); aim < kCityTargetCount)
            return bombardCity(unit, *city, static_cast<CityTarget>(aim));
    }

    if (Unit* target = bombardTargetAt(pos, unit.owner, false))
        shellUnit(unit, *target);
    else if (city)
        bombardCity(unit, *city, drawCityTarget(m_state, "City Arty Rand"));
}

void Combat::bombardCity(const Unit& attacker, City& city, CityTarget kind)
{
    const core::GeneralRules& rules = m_state.scenario.rules;
    if (kind == CityTarget::Improvements) {
        if (volleyHitsCity(attacker, city, rules.buildingDefence, "City Fac Bombard Rand"))
            city.sellForMaintenance(attacker.owner);
    } else if (city.size > 1 && volleyHitsCity(attacker, city, rules.citizenDefence, "City Pop Bombard Rand")) {
        city.removeCitizens(1, -1, false);
        tellBothSides(attacker, city, "POPDESTROYED", {city.name});
        redrawIfSeen(m_state, city.pos());
    }
}

bool Combat::bombardDestroys(const Unit& unit)
{
    return unit.unitType().bombardStrength != 0 && volleyHits(unit, kTileImprovementDefence, "Bombard Destroy Rand");
}

void Combat::cruiseMissileStrike(Unit& missile, int spiralIndex)
{
    const TilePos pos = targetOf(missile, spiralIndex);
    if (Unit* target = bombardTargetAt(pos, missile.owner, true))
        strikeUnit(missile, *target);
    else if (City* city = cityAt(m_state, pos))
        bombardCity(missile, *city, drawCityTarget(m_state, "City Cruise Rand"));
    missile.remove();
}

} // namespace rules
