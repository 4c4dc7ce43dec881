#pragma once

#include "core/map/tile_pos.h"

namespace rules {

class City;
class GameState;
class Unit;

/// Chances in combat are counted in these parts.
inline constexpr int kOddsScale = 1024;

/// The two sides of a fight, as it begins.
struct Fight {
    Unit* attacker = nullptr;
    Unit* defender = nullptr; ///< Null when nobody defends the tile; nothing below `target` is set then.
    int direction = 0;        ///< From the attacker to the target.
    core::TilePos target = core::kNoTile;
    bool attackerMayRetreat = false;
    bool defenderMayRetreat = false;
    bool shown = false; ///< The local player watches it.
};

/// What a bombardment hits in a city.
enum class CityTarget { Population, Improvements };

/// Fights and every other kind of fire, and the odds by which they are decided. Keeps nothing between calls.
class Combat {
public:
    explicit Combat(GameState& state) : m_state(state) {}

    // Odds.

    /// The defender's chance of winning one round, 1..1023. With `bombard` the attacker's bombard strength counts.
    int defenceOdds(const Unit& attacker, const Unit& defender, bool bombard, bool ignoreTerrain) const;
    /// The attacker's chance, 0..1024, of beating the tile's best defender; withdrawals are ignored.
    int estimateOdds(const Unit& attacker, core::TilePos target) const;

    // Who defends.

    Unit* bestDefenderAt(core::TilePos pos) const;
    /// The unit that `owner`'s fire strikes on the tile. Without `anyHealth`, only one that can still be weakened.
    Unit* bombardTargetAt(core::TilePos pos, int owner, bool anyHealth) const;
    /// The artillery beside `defender` that gets a shot at `attacker` before the fight, if any.
    Unit* defensiveBombarder(const Unit& attacker, const Unit& defender) const;
    /// Whether `candidate` should replace `current`, which may be null: by value, then by being the smaller loss.
    /// With `positiveOnly`, a value of 0 never wins a tie.
    static bool isBetterDefender(const Unit& candidate, int candidateValue, const Unit* current, int currentValue,
                                 bool positiveOnly = true);
    /// The same for attackers, of which the one that is less use in defence wins a tie.
    static bool isBetterByDefence(const Unit& candidate, int candidateValue, const Unit* current, int currentValue,
                                  bool positiveOnly = true);

    // Fights.

    Fight begin(Unit& attacker, int direction) const;
    /// Attacks the neighbouring tile until one side is destroyed or withdraws. True when the attacker won, which it
    /// does at once against no defender. The attacker stays where it is.
    bool fight(Unit& attacker, int direction);
    void defensiveBombard(const Unit& bombarder, Unit& attacker);
    /// Whether the local player watches what passes between the two.
    bool isShownToLocalPlayer(const Unit& a, const Unit& b) const;

    // Fire. A `spiralIndex` names the target as seen from the unit.

    /// Damages a city or a unit, but never destroys the unit.
    void bombard(const Unit& unit, int spiralIndex);
    void bombardCity(const Unit& attacker, City& city, CityTarget kind);
    /// Rolls whether the unit's fire destroys an improvement of a tile.
    bool bombardDestroys(const Unit& unit);
    /// Uses up the missile, hit or miss.
    void cruiseMissileStrike(Unit& missile, int spiralIndex);
    /// A fight to the death over `spot`.
    void airCombat(Unit& interceptor, Unit& target, core::TilePos spot);
    /// Lets the strongest enemy beside a step take a shot at the unit that makes it.
    void zoneOfControlFire(Unit& unit, core::TilePos from, core::TilePos to);

private:
    GameState& m_state;
};

} // namespace rules
