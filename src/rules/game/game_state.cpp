/*
 * Builds a game from its rules and ports, and frees removed objects on request.
 */
#include "rules/game/game_state.h"

#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/colony.h"

namespace rules {

GameState::GameState(core::Scenario rules, std::unique_ptr<Strategist> strategist, Ports ports)
    : prompter(ports.prompter), notifier(ports.notifier), stage(ports.stage), host(ports.host),
      scenario(std::move(rules)), game(*this), world(*this), network(*this), combat(*this),
      m_strategist(std::move(strategist))
{
    // Waits for the body, when the state passed to makeLeader has all its members.
    for (int slot = 0; slot < core::kPlayerSlots; ++slot)
        m_leaders[slot] = m_strategist->makeLeader(*this, slot);
}

// Needs the complete Leader for its unique_ptrs.
GameState::~GameState() = default;

void GameState::flushRemovedObjects()
{
    pool.flush();
}

} // namespace rules
