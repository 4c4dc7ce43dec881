/*
 * Ties the rules to the computer's judgement: they hold a `rules::Strategist` and reach the
 * players, cities and units made here through their virtual functions.
 */
#pragma once

#include "rules/game/strategist.h"

namespace ai {

/// Gives a game the computer's players, cities and units.
class ComputerStrategist : public rules::Strategist {
public:
    // The caller owns what is made, here as in the two functions below.
    std::unique_ptr<rules::Leader> makeLeader(rules::GameState& state, int slot) override;
    std::unique_ptr<rules::City> makeCity(rules::GameState& state) override;
    std::unique_ptr<rules::Unit> makeUnit(rules::GameState& state) override;

    void rankPlayersByPower(rules::GameState& state) override;
    void planContinentTargets(rules::GameState& state) override;

    std::uint32_t improvementRoleMask(const rules::GameState& state, int improvement, int variant) const override;
    std::uint32_t unitTypeRoleMask(const rules::GameState& state, int unitType, int variant) const override;
    std::uint32_t techRoleMask(const rules::GameState& state, int tech) const override;

    // Unlike the free function of that name, it has no default for `startPosition` and offers no
    // detail.
    int citySiteValue(const rules::GameState& state, core::TilePos pos, int player, bool startPosition) const override;
};

} // namespace ai
