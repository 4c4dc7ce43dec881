#pragma once

#include "rules/game/game_result.h"

namespace interface {
class Context;
}

namespace screens {

class DemographicsScreen;
class HallOfFame;
class HistographScreen;
class ReplayWindow;

/// The screens that the end of a game shows one after another, which live as long as the program.
struct ClosingScreens {
    ReplayWindow& replay;
    DemographicsScreen& demographics;
    HistographScreen& histograph;
    HallOfFame& hallOfFame;
};

/// The end of a game: the leaders' screen, the replay, the demographics, the score chart and the rank view, then
/// the local player's high-score line and, on the default rules, the hall of fame. `winner` is the player the
/// outcome names.
void runClosingSequence(interface::Context& context, const ClosingScreens& screens, rules::GameResult result,
                        int winner);

} // namespace screens
