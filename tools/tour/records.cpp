#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/ports/screens.h"
#include "rules/city/city.h"
#include "rules/game/victory.h"
#include "rules/player/leader.h"
#include "screens/history/credits_screen.h"
#include "screens/history/replay_window.h"
#include "tour/tour.h"

namespace tour {
namespace {

using engine::Key;
using rules::GameResult;

// A hall well filled by earlier games, with every outcome among them.
constexpr std::string_view kSomeHighScores = "Ilsa_Marrow 3 2140 2 2 1\n"
                                             "Tomas_Vell 5 880 1 6 0\n"
                                             "Ilsa_Marrow 3 1490 3 1 0\n"
                                             "Queen_of_the_Reeds 8 3010 4 4 1\n"
                                             "Anwen_Harrow 11 1720 3 3 1\n"
                                             "Kofi_Adebayo 14 1305 2 0 1\n"
                                             "Mirela_Dusk 6 990 1 5 1\n"
                                             "Tomas_Vell 5 760 0 1 0\n"
                                             "Sefa_Orun 13 455 1 6 0\n";

TEST_F(Tour, HallOfFameAndCredits)
{
    userFolder.write("HighScores.tq3", kSomeHighScores);
    startAtTitle();
    chooseFromTitle(interface::TitleChoice::HallOfFame);
    driver.waitFor("HALL_OF_FAME");
    shoot("hall_of_fame");
    driver.click({16 + 57, 14 + 124 * 2 + 57});
    // The pointer rests on the table, so that the chosen portrait is the one marked.
    driver.moveTo({512, 500});
    shoot("hall_of_fame_filtered");
    driver.press(Key::Escape);

    driver.waitFor("TITLE_MENU");
    chooseFromTitle(interface::TitleChoice::Credits);
    const auto& credits = dynamic_cast<screens::CreditsScreen&>(driver.waitFor("CREDITS"));
    // The page as it opens: the game's name and its makers at the top, the software below them.
    driver.pass(8850);
    shootAtOnce("credits");
    // The closing picture is shown whole while it is held, between fading in and fading out.
    ASSERT_TRUE(driver.waitUntil([&] { return credits.phase() == screens::CreditsScreen::Phase::Holding; }, 60'000));
    driver.pass(1000);
    shootAtOnce("credits_ending");
    driver.press(Key::Escape);
    driver.waitFor("TITLE_MENU");
}

TEST_F(Tour, ScoreChartDemographicsAndAHistoryBook)
{
    startLateGame();
    driver.press(Key::F8);
    driver.waitFor("HISTOGRAPH");
    shoot("histograph");
    driver.press(Key::M);
    // The series go score, culture, power.
    driver.press(Key::S);
    driver.press(Key::S);
    shoot("histograph_power_by_year");
    driver.press(Key::Escape);
    // Norway is kept an era behind for this shot, so that its great city and the Polish one, which share a culture
    // and a size, are not shown in one picture.
    int norwegianEra = -1;
    rules::Leader* norway = nullptr;
    call([&] {
        for (rules::City& city : game().cities) {
            if (city.name == "Nidaros" && city.owner().era > 0) {
                norway = &city.owner();
                norwegianEra = norway->era;
                norway->era = norwegianEra - 1;
            }
        }
    });
    driver.press(Key::F11);
    driver.waitFor("DEMOGRAPHICS");
    shoot("demographics");
    driver.press(Key::Escape);
    call([&] {
        if (norway)
            norway->era = norwegianEra;
    });
    // The book opens in the middle of the screen over the open sea north of the capital, with the coasts and
    // their cities whole around it.
    call([&] {
        context().mainScreen().view().centreOn(player().capital()->pos() + core::TilePos{-1, -8},
                                               interface::Centring::Force);
    });
    driver.pass(200);
    call([&] { context().screens().records->showHistoryBook(); });
    driver.waitFor("GREAT_HISTORY_BOOK");
    shoot("history_book");
}

class ClosingTour : public Tour {
protected:
    void endGame(GameResult result, bool localWins, std::string_view popup)
    {
        startLateGame();
        const int winner = localWins ? player().id : (player().id == 1 ? 2 : 1);
        call([this, result, winner] { rules::abandonGame(game(), result, winner); });
        answer(popup);
        driver.waitFor("END_GAME_LEADERS");
        driver.pass(2500);
    }
};

TEST_F(ClosingTour, AVictoryAndItsClosingScreens)
{
    // Earlier games, among which this one takes its place in the hall of fame.
    userFolder.write("HighScores.tq3", kSomeHighScores);
    endGame(GameResult::Cultural, true, "END_GAME_WIN");
    shootAtOnce("end_leaders_cultural");
    driver.press(Key::Escape);

    driver.waitFor("REPLAY");
    // The first turn played, so that the list already holds the first cities, and their announcements gone.
    driver.click(screens::ReplayWindow::buttonArea(screens::ReplayWindow::Button::StepForward).centre());
    driver.pass(6000);
    shoot("replay_start");
    driver.click(screens::ReplayWindow::buttonArea(screens::ReplayWindow::Button::Play).centre());
    // Far enough into the reign that the track has filled a good way and the list of events runs long.
    driver.pass(40000);
    shootAtOnce("replay_playing");
    driver.press(Key::Escape);

    driver.waitFor("DEMOGRAPHICS");
    driver.press(Key::Escape);
    driver.waitFor("HISTOGRAPH");
    // The third series, which the shots during the game leave out: the culture gathered.
    driver.press(Key::S);
    shoot("histograph_at_the_end");
    // A reign long enough at the top for the winner's title and the warrior's cheer, and not the lowest steps.
    call([this] { player().averageScore = 2300; });
    driver.press(Key::Escape);

    driver.waitFor("RANK_VIEW");
    driver.pass(1000);
    shootAtOnce("rank_sweep");
    driver.pass(2300);
    driver.pass(900);
    shootAtOnce("rank_climb");
    driver.pass(3000);
    shootAtOnce("rank_result");
    driver.press(Key::Enter);
    driver.waitFor("HALL_OF_FAME");
    shoot("hall_of_fame_after_a_game");
    driver.press(Key::Escape);
}

struct Ending {
    GameResult result;
    bool localWins;
    std::string_view popup;
    std::string_view picture;
    /// Bubbles brought on with Enter before the shot, so that outcomes that share their lines show different ones.
    int laterBubbles = 0;
};

class EndingTour : public ClosingTour, public testing::WithParamInterface<Ending> {};

TEST_P(EndingTour, LeadersScreen)
{
    const Ending& ending = GetParam();
    endGame(ending.result, ending.localWins, ending.popup);
    for (int bubble = 0; bubble < ending.laterBubbles; ++bubble) {
        driver.press(Key::Enter);
        driver.pass(300);
    }
    shootAtOnce(ending.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndingTour,
    testing::Values(Ending{GameResult::Conquest, true, "END_GAME_WIN", "end_leaders_conquest"},
                    Ending{GameResult::Diplomatic, true, "END_GAME_WIN", "end_leaders_diplomatic", 2},
                    Ending{GameResult::SpaceRace, true, "END_GAME_WIN", "end_leaders_space"},
                    Ending{GameResult::Domination, true, "END_GAME_WIN", "end_leaders_domination", 2},
                    Ending{GameResult::TimeLimit, true, "END_GAME_WIN2", "end_leaders_time", 5},
                    Ending{GameResult::Conquest, false, "END_GAME_LOSS", "end_leaders_defeat"},
                    Ending{GameResult::NoVictory, false, "END_GAME_LOSS", "end_leaders_retired"}));

} // namespace
} // namespace tour
