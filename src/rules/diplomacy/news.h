#pragma once

#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

/// Whether the local player, being neither of the two, gets word of what passes between them.
inline bool localPlayerHearsOf(const Leader& one, const Leader& other)
{
    const Leader* local = one.state.localLeader();
    return local && local != &one && local != &other && (local->knowsAbout(one.id) || local->knowsAbout(other.id));
}

} // namespace rules
