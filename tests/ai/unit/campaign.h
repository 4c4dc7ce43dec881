#pragma once

#include "ai/unit/common.h"
#include "tests/rules/support/battlefield.h"

namespace ai {

/// A battlefield on which the computer thinks, and every unit type has its role. The computer player under test is
/// `kRival`. Each nation has an empty town in its corner, and no units.
class Campaign : public rules::Battlefield {
protected:
    static constexpr TilePos kCapital{32, 6};

    Campaign();

    Leader& us() { return player(kRival); }
    Unit& ours(int type, TilePos pos) { return addUnit(kRival, type, pos); }
    Unit& theirs(int type, TilePos pos) { return addUnit(kThird, type, pos); }
    /// A city with a defender, and so of no interest to those who look for unguarded ones.
    City& addGuardedCity(int owner, TilePos pos, int size = 1);

    /// Also guards both capitals.
    void goToWar();
    void aimAt(const City& city);
    void markExplored(TilePos pos) { us().continentValue[tile(pos).continentId()] = 0x7; }
    void revealMap(int slot);
    /// Turns a whole column of tiles into coastal water.
    void digChannel(int x);
    void layRoad(TilePos from, int toX);
    int placeGood(TilePos pos, core::GoodType type);

    /// Gives the unit its moves back, and its turn, so many times.
    void play(Unit& unit, int turns = 1);
    /// Whole turns of our units, in their rounds.
    void playAll(int turns = 1);
    int stepsBetween(TilePos a, TilePos b) const { return state.world.stepDistance(a, b); }

    int scouts = 0;
    int frigate = 0; ///< A warship: attack 3, defence 2, bombard 2 at range 1, three moves.
    int flattop = 0; ///< An aircraft carrier.
    int fighter = 0; ///< An interceptor of range 4.
    int chopper = 0; ///< An air transport of range 4.
    int sub = 0;     ///< Carries one `tactical`.
    int tactical = 0;

private:
    int m_goodsPlaced = 0;
};

} // namespace ai
