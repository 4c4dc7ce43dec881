/*
 * Plays whole games to their end and checks the chain of closing screens, the score that is
 * written, and two of the screens on their own. The chain test is run once for each listed ending:
 * it abandons the game with that result, leaves each screen with Escape in a fixed order, and
 * compares the score file with what the ending promised. The leader and rank screens are opened
 * directly instead, and stepped through with keys and passing time. Those tests wait until the
 * call that opened the screen has returned.
 */
#include "interface/context.h"
#include "interface/style/interface_art.h"
#include "rules/game/victory.h"
#include "rules/history/high_scores.h"
#include "rules/player/leader.h"
#include "screens/endgame/leader_screen.h"
#include "screens/endgame/rank_view.h"
#include "screens/history/hall_of_fame.h"
#include "tests/app/support/program_rig.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using engine::Key;
using rules::GameResult;

// One way for a game to end: the result, whether the local player is the winner, and the popup
// expected to announce it.
struct Ending {
    GameResult result;
    bool localWins;
    std::string_view popup;
};

class ClosingSequenceTest : public testing::TestWithParam<Ending>, public test::ProgramRig {
protected:
    /// Ends the game as the ending says, and walks through every closing screen with Escape.
    void playEnding(const Ending& ending)
    {
        // When the local player loses, some other slot must win: slot 2 if he holds slot 1,
        // otherwise slot 1.
        const int winner = ending.localWins ? player().id : (player().id == 1 ? 2 : 1);
        // The ending and the winner are copied into the closure, so it does not lean on this
        // function's locals.
        call([this, ending, winner] { rules::abandonGame(game(), ending.result, winner); });
        answer(ending.popup);
        // The order is part of the test. Each screen is awaited before Escape is pressed, so the
        // key reaches the screen it is meant for.
        for (const std::string_view screen : {"END_GAME_LEADERS", "REPLAY", "DEMOGRAPHICS", "HISTOGRAPH"}) {
            driver.waitFor(screen);
            driver.press(Key::Escape);
        }
        // The rank view leads on to the hall of fame, which is left open here for the caller to
        // inspect and close.
        driver.waitFor("RANK_VIEW");
        driver.press(Key::Escape);
        driver.waitFor("HALL_OF_FAME");
    }

    // Read anew on each call, so the tests see what was written and not what the running game
    // remembers.
    std::vector<rules::HighScore> scores() const { return rules::readHighScores(paths); }
};

TEST_P(ClosingSequenceTest, EveryEndingRunsTheClosingScreensWritesTheScoreAndReturnsToTheTitle)
{
    const Ending ending = GetParam();
    startEarlyGame();
    // Copied before the game ends, to be compared with the written name afterwards.
    const std::string leader = player().leaderName().text;
    playEnding(ending);

    const std::vector<rules::HighScore> written = scores();
    ASSERT_EQ(written.size(), 1U);
    EXPECT_EQ(written[0].name, leader);
    EXPECT_EQ(written[0].outcome, static_cast<int>(ending.result));
    EXPECT_EQ(written[0].won, ending.localWins ? 1 : 0);
    const auto& hall = dynamic_cast<HallOfFame&>(*driver.find("HALL_OF_FAME"));
    // The row must also pass the hall's own filter as its switches stand on opening, so a score
    // that is written but hidden would fail.
    EXPECT_THAT(hallOfFameRows(written, hall.switches()), testing::SizeIs(1));
    driver.press(Key::Escape);
    driver.waitFor("TITLE_MENU");

    // A second game starts from nothing and ends with its own line beside the first.
    chooseFromTitle(interface::TitleChoice::QuickStart);
    dismissUntilPlayersTurn();
    EXPECT_EQ(game().game.result, GameResult::Undecided);
    // The new game is undecided yet already carries the first game's score, which is why the
    // second ending writes two lines and not one.
    EXPECT_EQ(game().history.scores.records().size(), 1U);
    playEnding(ending);
    EXPECT_EQ(scores().size(), 2U);
}

// A victory by time limit has a popup of its own. Both endings without a local winner, a lost
// conquest and no victory at all, share the loss popup.
INSTANTIATE_TEST_SUITE_P(Endings, ClosingSequenceTest,
                         testing::Values(Ending{GameResult::Domination, true, "END_GAME_WIN"},
                                         Ending{GameResult::Conquest, true, "END_GAME_WIN"},
                                         Ending{GameResult::Cultural, true, "END_GAME_WIN"},
                                         Ending{GameResult::Diplomatic, true, "END_GAME_WIN"},
                                         Ending{GameResult::SpaceRace, true, "END_GAME_WIN"},
                                         Ending{GameResult::TimeLimit, true, "END_GAME_WIN2"},
                                         Ending{GameResult::Conquest, false, "END_GAME_LOSS"},
                                         Ending{GameResult::NoVictory, false, "END_GAME_LOSS"}));

class LeaderBubbleTest : public testing::Test, public test::ProgramRig {};

TEST_F(LeaderBubbleTest, TheOneOtherLeaderAlwaysSpeaksAndALonePlayerHearsNobody)
{
    startEarlyGame();
    ASSERT_EQ(player().id, 1);
    // The picture shows the slots up to the count of players at the start.
    for (const int players : {2, 1}) {
        SCOPED_TRACE(players);
        // Set before the screen is opened, so that the picture is laid out for this count.
        game().game.playersAtStart = players;
        call([this] { EndGameLeaderScreen(context()).run(GameResult::Conquest, player().id); });
        const auto& screen = dynamic_cast<EndGameLeaderScreen&>(driver.waitFor("END_GAME_LEADERS"));
        // Asked three times with Enter in between, so that a speaker who is right only once would
        // be caught. With two players place 1 speaks each time; with one the answer is -1 and the
        // bubble stays empty.
        for (int bubble = 0; bubble < 3; ++bubble) {
            driver.pass(2100);
            EXPECT_EQ(screen.speaker(), players == 2 ? 1 : -1);
            EXPECT_EQ(screen.bubbleText().empty(), players == 1);
            driver.press(Key::Enter);
        }
        driver.press(Key::Escape);
        // The call that runs the screen must have returned before the next round opens another of
        // the same name.
        ASSERT_TRUE(driver.waitUntil([this] { return callsHaveEnded(); }));
    }
}

class RankViewTest : public testing::Test, public test::ProgramRig {};

TEST_F(RankViewTest, TheIntroductionIsReadDuringTheSweepOnly)
{
    startEarlyGame();
    call([this] { RankView(context()).run(); });
    auto& view = dynamic_cast<RankView&>(driver.waitFor("RANK_VIEW"));
    // Left of the lights, where the introduction's first line reaches and nothing else is drawn.
    engine::Canvas background(engine());
    // Made the same size as the view, so that both can be compared point by point at the same
    // coordinates.
    ASSERT_EQ(background.create(view.canvas().size()), engine::Status::Ok);
    context().art().picture(RankView::kBackgroundFile).drawSolid(background, {});
    // Compares a patch 48 points wide and 16 high with the bare picture and stops at the first
    // difference, so any trace of the text makes it false.
    const auto showsOnlyBackground = [&] {
        for (int y = 148; y < 164; ++y)
            for (int x = 52; x < 100; ++x)
                if (view.canvas().getPixel({x, y}) != background.getPixel({x, y}))
                    return false;
        return true;
    };
    ASSERT_EQ(view.phase(), RankView::Phase::Sweep);
    EXPECT_FALSE(showsOnlyBackground());
    // Enter cuts the sweep short. The text must be gone as soon as the climb begins, not just by
    // the time the result stands.
    driver.press(Key::Enter);
    ASSERT_EQ(view.phase(), RankView::Phase::Climb);
    EXPECT_TRUE(showsOnlyBackground());
    driver.pass(2000);
    ASSERT_EQ(view.phase(), RankView::Phase::Result);
    EXPECT_TRUE(showsOnlyBackground());
    driver.press(Key::Escape);
    ASSERT_TRUE(driver.waitUntil([this] { return callsHaveEnded(); }));
}

TEST_F(RankViewTest, ThePlayersOwnRowIsWrittenInIvoryOnTheBanner)
{
    startEarlyGame();
    player().averageScore = 1000; // four steps up, at 250 points a step, so that rows stand below the banner
    call([this] { RankView(context()).run(); });
    auto& view = dynamic_cast<RankView&>(driver.waitFor("RANK_VIEW"));
    driver.press(Key::Enter);
    driver.pass(2000);
    ASSERT_EQ(view.phase(), RankView::Phase::Result);
    driver.pass(600); // into the part of the cycle where the marked banner stands lit
    engine::Canvas background(engine());
    ASSERT_EQ(background.create(view.canvas().size()), engine::Status::Ok);
    context().art().picture(RankView::kBackgroundFile).drawSolid(background, {});
    // Packed into the form in which canvas pixels read back, so that the comparison below can be
    // exact.
    constexpr std::uint32_t kIvory = zdraw::pack555(0xff, 0xf4, 0xd8);
    int ivory = 0;
    int black = 0;
    for (int y = 124; y < 700; ++y) {
        for (int x = 52; x < 303; ++x) {
            const std::uint32_t pixel = view.canvas().getPixel({x, y});
            // Points equal to the bare picture are passed over, so that ivory or black in the
            // painting itself is not taken for text.
            if (pixel == background.getPixel({x, y}))
                continue;
            ivory += pixel == kIvory;
            black += pixel == 0;
        }
    }
    // Text of either colour has to cover more than 20 points, so a few stray pixels are not enough
    // to pass.
    EXPECT_GT(ivory, 20);
    EXPECT_GT(black, 20); // the rows below stay black on the parchment
    driver.press(Key::Escape);
    ASSERT_TRUE(driver.waitUntil([this] { return callsHaveEnded(); }));
}

} // namespace
} // namespace screens
