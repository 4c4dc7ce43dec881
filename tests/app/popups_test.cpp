/*
 * Drives the game's popups in a running program and checks both what shows on screen and what the
 * rules end up with. Most tests start a game through the rig, post a function with call(), and
 * then press keys or click until the popup it opened is gone. A posted function can still be
 * waiting in its popup when call() returns, so results captured by reference are read only after
 * the answer. Recorders can take the place of the encyclopedia and the advisor screens, to note
 * which page was asked for.
 */
#include "interface/popups/popups.h"

#include "engine/engine.h"
#include "engine/popups/list_popup.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/popups/context_menu.h"
#include "interface/popups/event_popups.h"
#include "interface/popups/game_popup.h"
#include "interface/popups/script_keywords.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "tests/app/support/program_rig.h"

#include <gmock/gmock.h>

namespace interface {
namespace {

using engine::Key;
using testing::ElementsAre;

struct RecordingEncyclopedia : Encyclopedia {
    // The page number is the length of the key, so a test picks the page through the key it links
    // to: "SEVEN__" has seven characters and gives page 7.
    int pageIndexByKey(std::string_view key) const override { return static_cast<int>(key.size()); }
    void openPage(int page) override { opened.push_back(page); }

    std::vector<int> opened;
};

struct RecordingAdvisors : AdvisorScreens {
    void open(Advisor page) override { opened.push_back(page); }

    std::vector<Advisor> opened;
};

class GamePopups : public testing::Test, public test::ProgramRig {
protected:
    // Puts a fresh recorder into the port and destroys what was there. The port owns it, so the
    // reference holds only until the port is filled again. Call it after the game has started, as
    // the port belongs to the running program's screens.
    template <typename Recorder, typename Port>
    Recorder& record(std::unique_ptr<Port>& port)
    {
        port = std::make_unique<Recorder>();
        return static_cast<Recorder&>(*port);
    }

    /// Runs a popup of these lines.
    GamePopup& show(std::string_view lines, const rules::Slots& slots = {})
    {
        // Each script gets a file name of its own, test1.txt and then test2.txt, so a second popup
        // in the same test never shares a file with the first.
        const std::string file = "test" + std::to_string(++m_scripts) + ".txt";
        userFolder.write(file, "#TEST\n" + std::string(lines) + "\n#END\n");
        context().popups().fill(slots);
        GamePopup& popup = context().popups().sharedPopup();
        popup.load("TEST", {.file = file});
        // Returns while the popup is still open, which lets the tests look at it and press keys.
        // The lambda refers to the shared popup itself and not to a local copy, so it may go on
        // after this function has returned.
        call([&popup] { popup.run(); });
        return popup;
    }

private:
    int m_scripts = 0;
};

TEST(ScriptKeywords, NeedTheirBlank)
{
    // The match cuts the keyword and the blanks around its argument off the text, hence "10"
    // without its trailing blank. It changes its argument, which is why the later cases assign to
    // the same variable. "advisor" fails because no blank follows it, while "popup_centered" needs
    // none.
    std::string_view text = "TIMER  10 ";
    EXPECT_EQ(matchScriptKeyword(text), ScriptKeyword::Timer);
    EXPECT_EQ(text, "10");
    EXPECT_EQ(matchScriptKeyword(text = "popup_centered"), ScriptKeyword::PopupCentre);
    EXPECT_EQ(matchScriptKeyword(text = "advisor"), std::nullopt);
}

TEST_F(GamePopups, EnterAloneDoesNotStartAWarNorLeaveTheGame)
{
    startEarlyGame();
    // The number is the choice that changes nothing: 1 keeps the peace in the first popup, and 0
    // stays in the game in the second.
    for (const auto& [key, staying] : {std::pair{"CONFIRMWAR", 1}, {"REALLYQUIT", 0}}) {
        // No choice has this number, so a popup that was never answered fails the check below.
        int answer = -1;
        call([&, key = key] { answer = context().popups().ask(key, {"Vanir"}); });
        driver.waitFor(key);
        driver.press(Key::Enter);
        EXPECT_EQ(answer, staying) << key;
    }
}

TEST_F(GamePopups, AnAdvisorAndAMoodComeInEitherOrder)
{
    startAtTitle();
    // Mood 2 is sad, 1 is angry and 0 is none given. Case and doubled blanks do not matter, and a
    // text that names no advisor falls back to the domestic one.
    const std::tuple<std::string_view, Advisor, int> cases[] = {
        {"Trade sad", Advisor::Trade, 2},
        {"ANGRY  science", Advisor::Science, 1},
        {"Culture", Advisor::Culture, 0},
        {"nobody", Advisor::Domestic, 0},
    };
    for (auto [text, advisor, mood] : cases) {
        const AdvisorVoice voice = context().popups().advisors().parseAdvisorPrefix(text);
        EXPECT_EQ(voice.advisor, advisor) << text;
        EXPECT_EQ(voice.mood, mood) << text;
    }
}

TEST_F(GamePopups, ThePortraitStaysForAsLongAsThePopup)
{
    startEarlyGame();
    GamePopup& popup = show("#random 3\n#advisor Military angry\nWar?\n\nNo\nYes");
    EXPECT_EQ(popup.caption(), "Military Advisor");
    // The portrait stands on the popup: its bottom edge is the popup's top edge.
    EXPECT_EQ(popup.position().y, driver.waitFor("ADVISOR_PORTRAIT").windowRect().bottom);
    driver.press(Key::Escape);
    EXPECT_TRUE(popup.isVisible() && driver.find("ADVISOR_PORTRAIT")) << "a list without Cancel must be answered";
    driver.press(Key::Enter);
    EXPECT_FALSE(popup.isVisible() || driver.find("ADVISOR_PORTRAIT"));
}

TEST_F(GamePopups, ALinkOpensItsPage)
{
    startEarlyGame();
    const auto& encyclopedia = record<RecordingEncyclopedia>(context().screens().encyclopedia);
    GamePopup& popup = show("See $LINK0.", rules::Slots().link(0, "Bronze", "SEVEN__"));
    // Link spots are kept in the popup's own coordinates, while the pointer works in those of the
    // screen.
    const base::Point link = popup.localToScreen(popup.canvas().linkSpots().spots().front().area.centre());
    driver.moveTo(link);
    EXPECT_EQ(driver.backend().cursor(), platform::Cursor::Hand);
    driver.click(link);
    EXPECT_THAT(encyclopedia.opened, ElementsAre(7));
    EXPECT_TRUE(popup.isVisible());
}

TEST_F(GamePopups, APopupCanCentreTheMapOnACity)
{
    startLateGame();
    const core::TilePos before = game().history.view.viewCentre;
    // The city farthest from the present centre is chosen, so that centring on it really has to
    // move the map. The capital is only the first candidate.
    const rules::City* farthest = player().capital();
    for (const rules::City& city : player().cities())
        if (game().world.distance(city.pos(), before) > game().world.distance(farthest->pos(), before))
            farthest = &city;

    // No city has this name, so the popup must leave the view where it was.
    show("#map_center 2\nThere.", rules::Slots().text(2, "Atlantis"));
    EXPECT_EQ(game().history.view.viewCentre, before);
    driver.press(Key::Enter);
    show("#map_center 2\nThere.", rules::Slots().text(2, farthest->name));
    // The view may settle one column beside the city.
    EXPECT_NEAR(game().history.view.viewCentre.x, farthest->pos().x, 1);
}

TEST_F(GamePopups, ASummaryStepsAsideAndLeadsToItsReport)
{
    startEarlyGame();
    const auto& advisors = record<RecordingAdvisors>(context().screens().advisors);
    call([&] { game().notifier.announcePlayerDestroyed(2, 3); });
    engine::Popup& summary = waitForPopup("SUMMARY_ORV_DESTROYED");
    // A popup that opens over the summary hides it, and the summary returns once that popup is
    // closed. The second Enter below then closes the summary itself.
    show("Meanwhile.");
    EXPECT_FALSE(summary.isVisible());
    driver.press(Key::Enter);
    EXPECT_TRUE(summary.isVisible());
    driver.press(Key::Enter);
    ASSERT_TRUE(callsHaveEnded());

    // A slot that another popup filled meanwhile does not carry over into the report.
    engine::Substitutions& substitutions = context().engine().substitutions();
    substitutions.setSubstitutionText(engine::Substitutions::kSlotCount - 1, "Meanwhile");
    // The report is a popup of its own, and its choice 0 leads to the foreign advisor.
    call([&] { context().popups().openSummaryReport(); });
    answer("VERBOSE_ORV_DESTROYED", 0);
    EXPECT_THAT(advisors.opened, ElementsAre(Advisor::Foreign));
    EXPECT_EQ(substitutions.textSlot(engine::Substitutions::kSlotCount - 1).text, "");
    EXPECT_FALSE(context().popups().isSummaryShown());
}

TEST_F(GamePopups, ASummaryWithoutASpeakerKeepsClearOfTheScreensEdges)
{
    startEarlyGame();
    call([&] { game().notifier.summary("SUMMARY_GOLDEN_AGE"); });
    const base::Rect area = waitForPopup("SUMMARY_GOLDEN_AGE").windowRect();
    const base::Size screen = context().engine().screenSize();
    // Eight pixels stay free at the right and at the bottom: on a screen of 1024 by 768 the popup
    // ends at 1016 and 760.
    EXPECT_EQ(area.right, screen.width - 8);
    EXPECT_EQ(area.bottom, screen.height - 8);
}

TEST_F(GamePopups, DestroyingANationIsAnnouncedAndEarnsAPalaceAddition)
{
    startEarlyGame();
    // A reference into the history, so the count read at the end is the one after the popup.
    const rules::PalaceRecord& palace = game().history.palaceRecords[player().id];
    ASSERT_EQ(palace.pendingCount, 0);
    call([&] { game().leader(2).checkElimination(-1, player().id, /*force=*/true); });
    answer("ORV_DESTROYED_BY_PLAYER", 1);
    EXPECT_EQ(palace.pendingCount, 1);
}

TEST_F(GamePopups, ARevolutionNeedsASecondGovernmentAndAYes)
{
    startEarlyGame();
    const auto& encyclopedia = record<RecordingEncyclopedia>(context().screens().encyclopedia);
    call([&] { askRevolution(context()); });
    // With a single government to choose from, the request ends in this refusal and no question is
    // asked.
    answer("REVOLUTIONNOTAVAILABLE");

    const core::RuleSet& rules = game().scenario;
    const int tech = rules.governments.at(core::indexOfName(rules.governments, "Monarchy")).requiredTech;
    // The knowledge is written straight into the game's record, so the test makes the announcement
    // itself.
    game().game.techKnownBy[tech].add(context().viewerSlot());
    call([&] { announceGovernment(context(), tech); });
    answer("NEW_GOVERNMENT_AVAILABLE", 0);
    // The announcement comes up again after the first answer. Both answers together open one page
    // and start no revolution.
    answer("NEW_GOVERNMENT_AVAILABLE", 2);
    EXPECT_EQ(encyclopedia.opened.size(), 1U);
    EXPECT_FALSE(player().isInAnarchy());

    call([&] { askRevolution(context()); });
    answer("CONFIRMREVOLUTION", 0);
    dismissUntilPlayersTurn();
    EXPECT_TRUE(player().isInAnarchy());
    call([&] { askRevolution(context()); });
    // This popup stays open, and the rig's destructor stops the program around it.
    driver.waitFor("ALREADYREVOLTING");
}

TEST_F(GamePopups, TheDropDownListDecidesTheResearch)
{
    startEarlyGame();
    // Filled in when askResearch() returns, which is after the popup has been answered.
    rules::ResearchAnswer chosen;
    call([&] { chosen = game().prompter.askResearch({"TECH_FIRST", {}, {{"Wheel", 7}, {"Writing", 3}}}); });
    driver.waitFor("TECH_FIRST");
    auto& selector = dynamic_cast<engine::ListPopup&>(*engine().substitutions().dropDownSlot(0).list);
    driver.click(selector.arrow());
    // Row 1 is the second entry, "Writing". The answer must carry its number 3 and not the row.
    driver.click(selector.list().localToScreen(selector.list().rowRect(1).centre()));
    answer("TECH_FIRST", 0);
    EXPECT_EQ(chosen.tech, 3);
    EXPECT_FALSE(chosen.wantsAdvisor);
}

TEST_F(GamePopups, EntertainersAreHiredToEndADisorder)
{
    startEarlyGame();
    // Citizens need no food, so taking workers off the land cannot starve the city.
    game().scenario.rules.foodPerCitizen = 0;
    rules::City& city = *player().createCity(game().world.positionOf(game().world.startTiles[player().id]));
    city.governorFlags = {};
    city.addCitizens(7);
    // The citizens are put to work on the land by hand, so that the city starts with workers who
    // can become entertainers.
    city.releaseSpecialists(city.size);
    for (int tile = 1; tile < 9; ++tile)
        if (city.canWorkTile(tile, false) && !city.isTileWorkedByCity(tile))
            city.workTile(tile);
    city.flags.set(rules::CityFlag::Disorder);
    ASSERT_TRUE(city.isRestless());
    call([&] { reportDisorder(context(), city); });
    answer("DISORDER_REPORT_ENTERTAINERS", 1);
    EXPECT_GT(city.countSpecialistsOfType(city.bestSpecialistType(rules::Commerce::Luxury)), 0);
    // Hiring stops when order is back or when no more workers can be spared, and either outcome
    // will do.
    EXPECT_FALSE(city.isRestless() && city.canSpareWorker(false));
}

TEST_F(GamePopups, AScrollingListShowsItsRowsWholeInsideItsEdge)
{
    startEarlyGame();
    GamePopup& popup = show("#listbox 4\n#active 3\nWhere to?\n\nA\nB\nC\nD\nE\nF");
    const engine::ListWidget& rows = popup.list().textList();
    const int edge = rows.style().frameCount;
    EXPECT_GT(rows.rowRect(0).top, edge);
    // Four of the six rows are in sight, so row 3 is the last one that has to fit inside the edge.
    EXPECT_LT(rows.rowRect(3).bottom, rows.clientSize().height - edge);
    driver.press(Key::Enter);
}

TEST_F(GamePopups, AFieldToWriteInIsEdged)
{
    startEarlyGame();
    GamePopup& popup = show("#editbox\nName it.\n\nName");
    const engine::EditBox* box = popup.list().editList().editBox(0);
    ASSERT_NE(box, nullptr);
    const engine::Canvas& field = box->canvas();
    const int middle = field.width() * 3 / 4;
    // Three pixels of one column are compared: top and bottom share the colour of the edge, and
    // the one halfway down differs from it.
    const std::uint32_t edge = field.getPixel({middle, 0});
    EXPECT_NE(edge, field.getPixel({middle, field.height() / 2}));
    EXPECT_EQ(edge, field.getPixel({middle, field.height() - 1}));
    driver.press(Key::Enter);
}

TEST_F(GamePopups, ALongMenuScrollsToItsEndAndBack)
{
    startAtTitle();
    ContextMenu menu(context());
    menu.reset();
    for (int id = 0; id < 5; ++id)
        menu.addItem(id, "Row");
    menu.setScrolling(0, 4, 3);
    // Counts the rows above the third one. The whole-number division drops a remainder smaller
    // than a row.
    const auto rowsAboveThird = [&] { return menu.rowRect(2).top / menu.rowRect(2).height(); };
    std::vector<int> places;
    for (int step = 0; step < 5; ++step) {
        menu.scrollStep();
        places.push_back(rowsAboveThird());
    }
    // Unscrolled, two rows stand above the third. Two steps reach the end of the list (1, 0), two
    // lead back to its start (1, 2), and the fifth sets off downwards again (1).
    EXPECT_THAT(places, ElementsAre(1, 0, 1, 2, 1));
}

} // namespace
} // namespace interface
