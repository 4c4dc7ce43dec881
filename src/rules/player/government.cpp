// Revolutions, anarchy and mobilisation.
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

// Each of the two rolls gives 0 to 2.
constexpr int kAnarchyDie = 3;
/// The most turns that the size of an empire adds to its anarchy.
constexpr int kMaxSizeTurns = 3;
/// By difficulty, the longest anarchy of a computer player. Nobody's is longer than 8.
constexpr std::array<int, core::kDifficultyCount> kLongestComputerAnarchy = {8, 8, 8, 4, 3, 2};

/// Negative when the player has no choice, or makes none.
int askForGovernment(const Leader& player)
{
    const core::RuleSet& rules = player.state.scenario;
    std::vector<Choice> choices;
    for (int index = 0; index < rules.governmentCount(); ++index) {
        // Anarchy itself is not offered. Each choice carries the government's index, since skipped
        // entries make its place in the list differ from it.
        if (index != rules.transitionGovernment && player.hasTech(rules.governments[index].requiredTech))
            choices.push_back({rules.governments[index].name, index});
    }
    return choices.empty() ? core::kNone : player.state.prompter.choose("CHANGE_GOVERNMENT", {}, choices);
}

} // namespace

int anarchyLength(const Leader& player)
{
    if (player.hasTrait(core::Trait::Religious))
        return 1;

    Game& game = player.state.game;
    const int first = game.random(kAnarchyDie, "Gov Transition Rand #1");
    const int second = game.random(kAnarchyDie, "Gov Transition Rand #2");
    // Multiplying before dividing keeps the fraction: 10 cities against a threshold of 20 add 30 /
    // 20 = 1 turn, where 10 / 20 would give 0. The threshold must not be 0.
    const int forSize = std::min(kMaxSizeTurns, kMaxSizeTurns * player.cityCount / player.cityCountThreshold());
    const int turns = 1 + first + second + forSize;
    if (player.isHuman())
        return turns;
    return std::min(turns, kLongestComputerAnarchy[std::min(game.difficulty, core::kDifficultyCount - 1)]);
}

bool Leader::isInAnarchy() const
{
    return governmentId == state.scenario.transitionGovernment;
}

void Leader::startRevolution()
{
    if (state.scenario.transitionGovernment == core::kNone)
        return;
    // Fetched before `governmentId` changes, because `government()` follows that field. The
    // reference is to the record in the rules, so it still names the old government afterwards.
    const core::Government& overthrown = government();
    governmentId = state.scenario.transitionGovernment;
    updateAllCities();
    anarchyTurns = anarchyLength(*this);
    if (isLocal())
        state.notifier.popup("REVOLUTION", {overthrown.name});
}

void Leader::endAnarchy()
{
    int chosen = core::kNone;
    if (!isHuman())
        chosen = bestGovernment();
    else if (isLocal())
        chosen = askForGovernment(*this);
    // A human who is not local, or who makes no choice, leaves `chosen` negative. The player then
    // stays in anarchy.
    if (chosen < 0)
        return;
    governmentId = chosen;
    updateAllCities();
}

bool Leader::canChangeMobilization() const
{
    return !isInAnarchy() && !isMobilized() && knowsTechWithFlags(core::TechFlag::Mobilization);
}

void Leader::demobilize()
{
    if (!isMobilized())
        return;
    // The cities are brought up to date after the change, so that they reckon with the new state.
    mobilized = 0;
    updateAllCities();
}

} // namespace rules
