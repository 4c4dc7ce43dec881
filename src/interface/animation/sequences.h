#pragma once

#include "rules/ports/unit_stage.h"

/// The short scenes over the target of an air mission or a missile.
namespace interface {

class Animator;

void showSequence(Animator& animator, rules::Sequence sequence, rules::Unit& unit, core::TilePos target);
void showAirCombat(Animator& animator, rules::Unit& aircraft, core::TilePos spot, rules::Unit& interceptor,
                   bool interceptorWins);

} // namespace interface
