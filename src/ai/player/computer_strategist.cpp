/*
 * Each make function hands back one of the computer's own classes as a pointer to its rules base
 * class, and the site query passes straight on to the free function.
 */
#include "ai/player/computer_strategist.h"

#include "ai/city/computer_city.h"
#include "ai/player/city_site.h"
#include "ai/player/computer_leader.h"
#include "ai/unit/computer_unit.h"

namespace ai {

using rules::GameState;

std::unique_ptr<rules::Leader> ComputerStrategist::makeLeader(GameState& state, int slot)
{
    return std::make_unique<ComputerLeader>(state, slot);
}

std::unique_ptr<rules::City> ComputerStrategist::makeCity(GameState& state)
{
    return std::make_unique<ComputerCity>(state);
}

std::unique_ptr<rules::Unit> ComputerStrategist::makeUnit(GameState& state)
{
    return std::make_unique<ComputerUnit>(state);
}

int ComputerStrategist::citySiteValue(const GameState& state, core::TilePos pos, int player, bool startPosition) const
{
    // The `ai::` is needed: without it the name would mean this member, which would call itself
    // without end.
    return ai::citySiteValue(state, pos, player, startPosition);
}

} // namespace ai
