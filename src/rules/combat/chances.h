#pragma once

#include "rules/combat/combat.h"

#include <algorithm>
#include <cstdint>

namespace rules {

/// The chance, 1..1023, that a defence withstands one blow of an attack. With both at nothing the defence holds.
constexpr int holdingChance(std::int64_t defence, std::int64_t attack)
{
    constexpr std::int64_t kAlmostSure = kOddsScale - 1;
    const std::int64_t total = defence + attack;
    return static_cast<int>(total == 0 ? kAlmostSure
                                       : std::clamp<std::int64_t>(defence * kOddsScale / total, 1, kAlmostSure));
}

/// The chance, 0..1024, that an attacker with `ownHitPoints` wears down `enemyHitPoints` first, when the defender
/// holds each round with `defenceChance`.
int winningChance(int defenceChance, int ownHitPoints, int enemyHitPoints);

/// Draws one blow against a defence that holds with `defenceChance`. True for a hit.
bool drawHit(GameState& state, int defenceChance, const char* label);

} // namespace rules
