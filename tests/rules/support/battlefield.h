#pragma once

#include "core/map/spiral.h"
#include "rules/game/invariants.h"
#include "rules/unit/tile_units.h"
#include "tests/rules/support/tiny_game.h"

namespace rules {

/// A tiny game with unit types and combat rules of its own, so that tuning the default rules moves no test.
/// One move is 3 points, the levels have 2, 3, 4 and 5 hit points, and no terrain helps a defender.
class Battlefield : public TinyGame {
protected:
    using Ability = core::Ability;
    using TerrainType = core::TerrainType;
    using TileFlag = core::TileFlag;
    using TilePos = core::TilePos;

    static constexpr int kMove = 3;
    // Tiles in the middle of the island, and on its west coast.
    static constexpr TilePos kWestOfCentre{18, 20};
    static constexpr TilePos kEastOfCentre{22, 20};
    static constexpr TilePos kBeach{4, 20};
    static constexpr TilePos kOffshore{2, 20};

    explicit Battlefield(std::unique_ptr<Strategist> strategist = std::make_unique<PassiveStrategist>());
    /// Every test leaves the game's records in agreement.
    void TearDown() override { EXPECT_THAT(findBrokenInvariants(state), testing::IsEmpty()); }

    /// Arranges the next draws: 'H' in the top eighth of its range, which hits; 'L' in the bottom eighth.
    void arrangeRolls(std::string_view rolls);
    /// How many draws were made since.
    int rollsMade() const;

    /// Adds a kind of unit, and returns its index.
    int define(core::UnitType type);
    core::UnitType& typeOf(int type) { return state.scenario.unitTypes[type]; }
    /// Puts a new kind of improvement into the city, and returns its index.
    int build(City& city, const core::Building& building);
    void paint(TilePos pos, TerrainType terrain) { tile(pos).setTerrainType(terrain); }
    void startWar() { player(kHuman).declareWar(kRival); }
    Unit& addAboard(Unit& carrier, int type);
    std::vector<Unit*> stackAt(TilePos pos) const { return unitsAt(state, pos).snapshot(); }
    /// The texts in the slots of the last message with that key.
    std::vector<std::string> textsOf(std::string_view key) const;

    int spears = 0;  ///< Attack 1, defence 2.
    int swords = 0;  ///< Attack 3, defence 2.
    int riders = 0;  ///< Attack 2, defence 1, two moves.
    int guns = 0;    ///< Bombard 4 at range 1, two shots.
    int folk = 0;    ///< Settlers of two citizens.
    int crew = 0;    ///< Workers, and what captured people become.
    int hero = 0;    ///< The great leader.
    int host = 0;    ///< The army, for three.
    int ferry = 0;   ///< A ship for four: attack 1, defence 1, three moves.
    int jet = 0;     ///< An aircraft: attack 2, defence 2, bombard 4 at range 4, one shot.
    int rocket = 0;  ///< A cruise missile: bombard 4 at range 2, three shots.
    int warhead = 0; ///< A nuclear weapon.

private:
    int m_typesDefined = 0;
    int m_buildingsDefined = 0;
    std::uint32_t m_arrangedSeed = 0;
};

} // namespace rules
