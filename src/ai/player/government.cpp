// Which government a computer player wants, when it revolts for it, and when it mobilises.
#include "ai/best.h"
#include "ai/player/computer_leader.h"
#include "ai/player/standing.h"
#include "ai/player/weariness.h"

#include <limits>

namespace ai {

using core::Corruption;
using core::WarWeariness;
using rules::Leader;

namespace {

// Also the score that `bestGovernment` starts from, together with no government at all.
constexpr int kAvoided = std::numeric_limits<int>::min();
constexpr int kUnbearableWeariness = 80;
constexpr int kTurnsBetweenRevolutions = 20;
constexpr int kWarScoreToMobilize = 32;

// Counted once for each city: with 10 cities, the step from `Minimal` to `Communal` costs 80
// points.
int honestyPerCity(Corruption corruption)
{
    switch (corruption) {
    case Corruption::Minimal: return 16;
    case Corruption::Communal: return 8;
    case Corruption::Nuisance: return 4;
    case Corruption::Problematic: return 2;
    case Corruption::Rampant: return 1;
    case Corruption::Catastrophic: return 0;
    }
    return 0;
}

int meritPerCity(const Leader& player, const core::Government& government)
{
    constexpr int kMeritOfBetterYields = 8;
    // For example, `Nuisance` gives 4, a police limit of 2 and one better yield 8, together 14; an
    // enemy of weariness grade 2 takes 4 and leaves 10. Many wars can bring it below 0.
    int merit = honestyPerCity(government.corruption) + government.militaryPoliceLimit;
    if (!government.standardTilePenalty)
        merit += kMeritOfBetterYields;
    if (government.standardTradeBonus)
        merit += kMeritOfBetterYields;
    for (const int enemy : player.enemies()) {
        // Each grade costs twice the one before, 2, 4, 8 and so on, and each enemy is counted
        // separately. Grade 0 must be skipped, as the shift would still take 1.
        if (const int grade = wearinessGrade(player, enemy, government); grade > 0)
            merit -= 1 << grade;
    }
    return merit;
}

/// An eighth better or worse, whatever its sign.
int biased(int score, bool inFavour)
{
    // A score below 0 gets better by shrinking, so the factors change places: in favour, 80
    // becomes 90 and -80 becomes -70; against, they become 70 and -90.
    return (score > 0) == inFavour ? score * 9 / 8 : score * 7 / 8;
}

/// A weary people hastens the thought of revolution; wars that it bears well put it off.
int oddsAgainstRethinking(const Leader& player)
{
    int odds = player.hasTrait(core::Trait::Religious) ? 16 : 64;
    // War costs such a government no weariness, so every enemy makes a change less likely: 64
    // becomes 192 with two of them.
    if (player.government().warWeariness == WarWeariness::None)
        return odds * (player.countEnemies(false) + 1);
    for (const int enemy : player.enemies()) {
        // Grade 1 changes nothing, while grade 3 divides by 4, from 64 to 16.
        if (const int grade = wearinessGrade(player, enemy, player.government()); grade > 0)
            odds /= 1 << (grade - 1);
    }
    // Several weary wars can divide the odds down to 0, which is no range to draw from.
    return std::max(odds, 1);
}

} // namespace

int ComputerLeader::governmentScore(int index) const
{
    const core::Government& candidate = state.scenario.governments[index];
    // A people already this weary rules out the governments that suffer most from war, whatever
    // their other merits.
    if (candidate.warWeariness == WarWeariness::High && warWeariness() > kUnbearableWeariness)
        return kAvoided;

    // Merit is for each city, but support and maintenance are gold for the whole realm: 10 cities
    // of merit 20, less 30 and 40, score 130.
    int score = cityCount * meritPerCity(*this, candidate) - unitSupportGold(index) - buildingMaintenance(index);
    if (index == race().favouriteGovernment)
        score = biased(score, true);
    if (index == race().shunnedGovernment)
        score = biased(score, false);
    return score;
}

int ComputerLeader::bestGovernment() const
{
    const core::RuleSet& rules = state.scenario;
    Highest<int> best{core::kNone, kAvoided};
    for (int index = 0; index < rules.governmentCount(); ++index) {
        // The transition government is a passing state, not a choice.
        if (index != rules.transitionGovernment && hasTech(rules.governments[index].requiredTech))
            best.offer(index, governmentScore(index));
    }
    return best.item;
}

void ComputerLeader::considerRevolution()
{
    if (governmentWait > 0 || isInAnarchy())
        return;
    // No government to choose, or the present one being the best, means no revolution.
    if (const int best = bestGovernment(); best == core::kNone || best == governmentId)
        return;
    startRevolution();
    // The pause begins after the anarchy: 5 turns of it make a wait of 25. Religious players get
    // no pause and may change again as soon as the draw allows.
    if (!hasTrait(core::Trait::Religious))
        governmentWait = anarchyTurns + kTurnsBetweenRevolutions;
}

void ComputerLeader::chooseGovernment()
{
    // While the wait lasts nothing is drawn, not even on the turn that brings it down to 0.
    if (governmentWait > 0)
        --governmentWait;
    else if (state.game.random(oddsAgainstRethinking(*this), "Leader AI Upkeep Choose Government Rand") == 0)
        considerRevolution();
}

void ComputerLeader::considerMobilization()
{
    // The capital has to exist before its continent is asked for below.
    if (!canChangeMobilization() || !capital())
        return;
    int suffered = 0;
    for (const int enemy : enemies()) {
        // Enemies without a city on the capital's continent do not count. The others are added up,
        // so 20 and 15 make 35 and pass the limit that neither passes alone.
        if (state.leader(enemy).hasCityOn(capitalContinent()))
            suffered += warScoreDifference(*this, enemy);
    }
    if (suffered > kWarScoreToMobilize) {
        // This only ever mobilises; the cities are then updated to take it into account.
        mobilized = 1;
        updateAllCities();
    }
}

} // namespace ai
