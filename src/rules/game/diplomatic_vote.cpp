/*
 * Runs one round of the vote for a world leader. Wonders and the census decide who stands and who
 * convenes; without a convener nothing happens. The countdown and then the convener's consent
 * decide whether voting takes place. Votes are gathered by player slot, announced and only then
 * counted.
 */
#include "rules/game/diplomatic_vote.h"

#include "rules/game/census.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <fmt/core.h>

#include <algorithm>

namespace rules {
namespace {

constexpr int kTurnsBetweenVotes = 16;
// Also what a fresh Votes array holds, so the slot of a player who is not alive counts as an
// abstention.
constexpr int kNoVote = 0;

/// For each slot, the candidate that it voted for.
using Votes = std::array<int, core::kPlayerSlots>;

struct Ballot {
    Leader* convener = nullptr;
    core::PlayerSet candidates;
};

// Every owner of an enabling wonder stands, and the last one in player order convenes. Others need
// more than a quarter of land or people, rounded down: of 101 tiles, 26 are enough, as 101 / 4
// gives 25.
Ballot nominate(GameState& state, const Census& census)
{
    Ballot ballot;
    for (const int player : state.livingNations()) {
        const bool convenes =
            state.leader(player).countWondersWithEffect(core::WonderFlag::AllowsDiplomaticVictory) > 0;
        if (convenes)
            ballot.convener = &state.leader(player);
        if (convenes || census.hasLandAbove(player, 1, 4) || census.hasPeopleAbove(player, 1, 4))
            ballot.candidates.add(player);
    }
    return ballot;
}

// A computer player calls the vote only with a majority behind it. A human who is not local is not
// asked and always calls it.
bool callsVote(Leader& convener)
{
    constexpr int kCallTheVote = 0;
    if (!convener.isHuman())
        return convener.hasMajoritySupport();
    return !convener.isLocal() || convener.state.prompter.ask("DIPLOVICTORYVOTEOPTION") == kCallTheVote;
}

/// Nobody stands unopposed: the most populous of the others stands too.
void addChallenger(const GameState& state, const Census& census, Ballot& ballot)
{
    int challenger = -1;
    int mostCitizens = 0;
    for (const int player : state.livingNations().without(ballot.convener->id)) {
        // On a tie the earlier player stays the challenger.
        if (census.citizens[player] > mostCitizens) {
            mostCitizens = census.citizens[player];
            challenger = player;
        }
    }
    ballot.candidates.add(challenger);
}

int askForVote(GameState& state, core::PlayerSet candidates)
{
    std::vector<Choice> choices{{state.host.label(Label::NoVote), kNoVote}};
    for (const int candidate : candidates)
        choices.push_back({state.leader(candidate).leaderName().text, candidate});
    const int answer = state.prompter.choose("DIPLOVICTORYVOTE", {}, choices);
    // Any answer that is not a candidate counts as an abstention.
    return candidates.has(answer) ? answer : kNoVote;
}

void announceVotes(GameState& state, const Votes& votes)
{
    const auto nameOf = [&](int player) { return state.leader(player).leaderName().text; };
    std::vector<std::string> lines;
    for (const int voter : state.livingNations()) {
        const std::string vote = votes[voter] == kNoVote
                                     ? state.host.label(Label::Abstains)
                                     : state.host.label(Label::VotesFor) + ' ' + nameOf(votes[voter]);
        lines.push_back(fmt::format("^{} {}.  ", nameOf(voter), vote));
    }
    state.notifier.report("DIPLOVICTORYVOTERESULTS", {}, lines);
}

} // namespace

std::optional<int> holdDiplomaticVote(GameState& state, const Census& census)
{
    Ballot ballot = nominate(state, census);
    if (!ballot.convener)
        return std::nullopt;
    // Runs down only on calls where there is a convener. After a vote sets it to 16, the next 16
    // such calls just count down, and the 17th can hold a vote.
    if (state.game.voteCountdown > 0) {
        --state.game.voteCountdown;
        return std::nullopt;
    }
    // Refusing leaves the countdown at zero, so the question comes up again on the next call.
    if (!callsVote(*ballot.convener))
        return std::nullopt;

    state.game.voteCountdown = kTurnsBetweenVotes;
    // The convener is always a candidate, so a count of one means that it stands alone.
    if (ballot.candidates.count() == 1)
        addChallenger(state, census, ballot);

    Votes votes{};
    for (const int voter : state.livingNations()) {
        votes[voter] = state.isLocal(voter) ? askForVote(state, ballot.candidates)
                                            : state.leader(voter).castVote(ballot.candidates);
    }
    announceVotes(state, votes);

    for (const int candidate : ballot.candidates) {
        // Needs more than half of all living nations, abstainers included: 5 of 8, or 4 of 7. No
        // two candidates can both reach that, so the order of the loop does not matter.
        if (std::ranges::count(votes, candidate) > state.livingNations().count() / 2)
            return candidate;
    }
    state.notifier.popup("NODIPLOVICTORY");
    return std::nullopt;
}

} // namespace rules
