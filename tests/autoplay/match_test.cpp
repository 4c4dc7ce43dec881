#include "autoplay/match/match.h"
#include "autoplay/match/seeded_game.h"
#include "base/path_resolver.h"
#include "rules/diplomacy/meeting.h"
#include "rules/game/invariants.h"
#include "rules/game/saved_game.h"
#include "rules/game/turn.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <set>

namespace autoplay {
namespace {

using testing::IsEmpty;

class WholeGame : public testing::Test {
protected:
    std::unique_ptr<rules::GameState> newGame(const GameRecipe& recipe)
    {
        auto state = emptyGame(files, ports);
        setUpSeededGame(*state, recipe);
        return state;
    }

    // Members are built in this order, and files takes its path from userFolder, so the folder has
    // to come first.
    test::TempFolder userFolder;
    base::PathResolver files{userFolder.path(), base::PathResolver::defaultDataFolder()};
    rules::SilentPorts ports;
};

TEST_F(WholeGame, IsPlayedToAVictoryWithItsRecordsInOrder)
{
    const auto state = newGame({.seed = 1, .size = 0});
    // With check set, broken rules come back as faults, and an empty list means that none were
    // found.
    EXPECT_THAT(playMatch(*state, {.check = true}).faults, IsEmpty());
    EXPECT_NE(state->game.result, rules::GameResult::Undecided);
    EXPECT_TRUE(state->livingNations().has(state->game.winner));
    EXPECT_GE(state->game.cityCount, 12);
}

TEST_F(WholeGame, IsAFunctionOfItsSeed)
{
    // Every call builds a fresh state. Playing seed 2 a second time therefore also shows that
    // nothing carries over through the files and ports they share.
    const auto checksumAfter = [&](std::uint32_t seed) {
        const auto state = newGame({.seed = seed, .size = 0});
        playMatch(*state, {.turns = 80});
        return checksumOf(*state);
    };
    const std::uint64_t first = checksumAfter(2);
    EXPECT_EQ(checksumAfter(2), first);
    EXPECT_NE(checksumAfter(3), first);
}

TEST_F(WholeGame, CanBeSavedAndLoadedAtAnyStage)
{
    auto state = newGame({.seed = 4, .size = 0, .players = 6, .difficulty = 5});
    // Each stage plays on from the game loaded in the one before, so a value lost in saving can
    // still show up as a fault later. The ten stages cover up to 250 turns.
    for (int stage = 0; stage < 10; ++stage) {
        ASSERT_THAT(playMatch(*state, {.turns = 25, .check = true}).faults, IsEmpty());
        const base::Bytes saved = savedGameBytes(*state);
        // Loading fills an empty game, so nothing of the old state can hide a gap in the saved
        // bytes.
        state = emptyGame(files, ports);
        ASSERT_EQ(loadGame(*state, saved), rules::LoadResult::Loaded) << "stage " << stage;
    }
}

/// Games whose every turn is pinned by the checksum of the saved game at their end. A pinned value may change only
/// with a change of the rules or of how the computer players play, and the commit that changes it says which.
struct PinnedGame {
    GameRecipe recipe;
    std::optional<int> turns; ///< By default to the end.
    std::uint64_t checksum;
};

TEST_F(WholeGame, PlaysThePinnedGamesTurnForTurn)
{
    const std::vector<PinnedGame> games = {
        {{.seed = 2, .size = 0}, {}, 0x1a8e3b10abe06d95},
        {{.seed = 6, .size = 0, .players = 3, .difficulty = 5}, {}, 0x5d612d800d38041a},
        {{.seed = 7, .size = 1, .difficulty = 0}, 150, 0x78dd259ed3fa160a},
    };
    for (const PinnedGame& pinned : games) {
        SCOPED_TRACE(testing::Message() << "seed " << pinned.recipe.seed << ", size " << pinned.recipe.size);
        const auto state = newGame(pinned.recipe);
        EXPECT_THAT(playMatch(*state, {.turns = pinned.turns, .check = true}).faults, IsEmpty());
        // A game without a turn limit must have been decided, and one with a limit must still be
        // open when it stops.
        EXPECT_EQ(state->game.result == rules::GameResult::Undecided, pinned.turns.has_value());
        // The message prints the new checksum in hex, in the form in which the table above holds
        // it.
        EXPECT_EQ(checksumOf(*state), pinned.checksum) << std::hex << "now 0x" << checksumOf(*state);
    }
}

/// A human who leaves cities and units to the computer, and signs whatever is proposed.
class Pushover : public rules::Prompter, public rules::Host {
public:
    // Nothing else in this class gives orders to cities, so citizens and production are left to
    // the governor.
    rules::GovernorSettings governorDefaults() const override
    {
        return {{core::GovernorFlag::ManageCitizens, core::GovernorFlag::ManageProduction}, {}, {}};
    }

    void openDiplomacy(const rules::Meeting& meeting) override
    {
        linesHeard.insert(meeting.talkCode);
        rules::Leader& self = *state->localLeader();
        rules::Leader& other = state->leader(meeting.other);
        other.relationFlags[self.id].clear(rules::RelationFlag::GreetingPending);
        // An ultimatum is met by withdrawing the units and a renegotiation is left unanswered. Any
        // other talk ends in a deal on the terms proposed.
        if (meeting.talkCode == rules::TalkCode::BorderUltimatum) {
            self.expelUnitsFrom(other.id);
        } else if (meeting.talkCode != rules::TalkCode::Renegotiate) {
            // Each side records the deal from its own point of view, first what it receives and
            // then what it gives, so the two lists change places in the second call.
            self.registerDeal(other.id, meeting.theirItems, meeting.ourItems);
            other.registerDeal(self.id, meeting.ourItems, meeting.theirItems);
        }
    }

    void humanTurn() override
    {
        // The units are marked anew each turn to include those gained since the last one.
        rules::Leader& self = *state->localLeader();
        for (rules::Unit& unit : self.units())
            unit.automated = true;
        self.moveUnits(0);
        self.moveUnits(1);
    }

    // Has to be set before the first meeting or turn, as both use it without a check.
    rules::GameState* state = nullptr;
    std::set<rules::TalkCode> linesHeard;
};

TEST_F(WholeGame, GoesOnWithAHumanWhomTheOthersComeToTalkTo)
{
    Pushover human;
    // The same object serves as prompter and host. It is declared before the state and so outlives
    // it.
    const auto state = emptyGame(files, {human, ports.notifier, ports.stage, human});
    // The state needs the human for its ports, so this link can be made only afterwards, and
    // before the game is set up.
    human.state = state.get();
    setUpSeededGame(*state, {.seed = 5, .size = 0, .players = 6, .humanRace = 3});
    while (state->game.turn < 300 && !human.quitGame) {
        startHumanTurn(*state);
        human.humanTurn();
        endTurn(*state);
        ASSERT_THAT(findBrokenInvariants(*state), IsEmpty()) << "turn " << state->game.turn;
    }
    // Only different talk codes count here, which shows that the others really came to talk and on
    // more than one matter.
    EXPECT_GE(human.linesHeard.size(), 3U);
}

TEST_F(WholeGame, IsSummedUpInOneLine)
{
    const auto state = newGame({.size = 0, .players = 3});
    MatchLog log = playMatch(*state, {.turns = 2});
    // Measured times differ from run to run, so fixed ones replace them: a slow first turn of 70
    // ms and then 50 of 1.5 ms. The first one must show in the worst time but not in the late one.
    log.turnMs.assign(50, 1.5);
    log.turnMs.insert(log.turnMs.begin(), 70);
    EXPECT_THAT(summaryOf(*state, log),
                testing::MatchesRegex(R"(\{"turn": 2, "result": -1, "winner": -1, "players": 3, "cities": 3, )"
                                      R"("units": [0-9]+, "topEra": 0, "wars": 0, "checksum": "[0-9a-f]{16}", )"
                                      R"("lateTurnMs": 1\.50, "worstTurnMs": 70\.00\})"));
}

} // namespace
} // namespace autoplay
