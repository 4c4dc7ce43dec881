/*
 * Drives the tutorial through a running program and checks which hints appear, how often each is
 * counted, and what outlives a reload or a second game. Most tests bring up a tutorial game,
 * select a unit or call the tutorial directly, then compare two things: whether the popup named
 * after a topic is open, and what that topic's counter in the game's record holds. The counters
 * belong to the game state, so they must be read again once another game is in place. The site
 * classifier is tested at the end as a plain function, without a program.
 */
#include "screens/encyclopedia/tutorial.h"

#include "base/path_resolver.h"
#include "engine/engine.h"
#include "engine/popups/popup.h"
#include "interface/front_end/game_commands.h"
#include "interface/orders/orders.h"
#include "rules/city/city.h"
#include "rules/game/saved_game.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "tests/app/support/program_rig.h"

#include <gmock/gmock.h>

#include <fstream>

namespace screens {
namespace {

using engine::Key;
using engine::withControl;
using testing::HasSubstr;

class TutorialTest : public testing::Test, public test::ProgramRig {
protected:
    // Reaches into the current game on each call. A reference taken from it must not be kept
    // across a load or a new game, which bring in another state.
    rules::TutorialRecord& record() { return game().history.tutorial; }
    int count(Topic topic) { return record().topicCount[static_cast<int>(topic)]; }
    // Null when no popup with the topic's key is open, so the result serves directly as shown or
    // not shown.
    engine::Widget* hint(Topic topic) { return driver.find(topicKey(topic)); }

    // Goes in by the title menu, as a player would. The greeting for the first selected unit is
    // still open on return, and the first test relies on that.
    void startTutorial()
    {
        startAtTitle();
        chooseFromTitle(interface::TitleChoice::Tutorial);
        dismissUntilPlayersTurn();
    }
    // Selection and check run within one call, in this order, because the check looks at whichever
    // unit is selected at that moment.
    void select(rules::Unit& unit)
    {
        call([&] {
            interface::ordersOf(context()).selection.selectUnit(&unit);
            context().screens().tutorial->checkSelectedUnit();
        });
    }
    // Finds the viewer's first unit of a type; in these tests 0 is the settler and 1 the worker.
    // It throws rather than return null, so a missing unit ends the test at once.
    rules::Unit& unitOfType(int type)
    {
        for (rules::Unit& unit : game().units)
            if (unit.owner == context().viewerSlot() && unit.type == type)
                return unit;
        throw std::runtime_error("no such unit");
    }
};

TEST_F(TutorialTest, TheTitlesTutorialStartsAGameThatGreetsTheSettlerOnce)
{
    startTutorial();
    ASSERT_TRUE(record().active);
    EXPECT_TRUE(hint(Topic::FirstMessage)) << "the first selection is the settler's";
    EXPECT_EQ(count(Topic::FirstMessage), 1);

    select(unitOfType(1));
    EXPECT_FALSE(hint(Topic::FirstMessage)) << "a new selection takes the last hint away";
    EXPECT_TRUE(hint(Topic::FirstMove));
    // Back to the settler: its counter already stands at 1, so the greeting stays away and the
    // counter does not move.
    select(unitOfType(0));
    EXPECT_FALSE(hint(Topic::FirstMessage));
    EXPECT_EQ(count(Topic::FirstMessage), 1);
}

TEST_F(TutorialTest, AWorkerNearTheFirstCityIsToldWhatToDoForIt)
{
    startTutorial();
    rules::Unit& worker = unitOfType(1);
    // The city is made straight through the rules on the settler's tile, so no order to found one
    // is given.
    rules::City* city = player().createCity(unitOfType(0).pos);
    ASSERT_TRUE(city);
    select(worker);
    ASSERT_TRUE(hint(Topic::FirstMove));
    // Out of the city, onto land that it can improve.
    for (const core::TilePos pos : game().world.spiral(city->pos(), 9)) {
        // The first tile that is land, lies outside the city and takes a road receives the worker.
        // If none qualifies the worker stays put, which the assertion after the loop catches.
        if (pos != city->pos() && !game().world.tileAt(pos).isWater() &&
            player().canTerraformTile(core::Job::Road, pos)) {
            call([&] { worker.moveTo(pos); });
            break;
        }
    }
    ASSERT_NE(worker.pos, city->pos());
    select(worker);
    // The test does not fix which job is advised. It takes the first of the three with an open
    // popup and holds that one's text and counter to account.
    const std::array jobs{Topic::Irrigate, Topic::Mine, Topic::Road};
    const auto shown = std::ranges::find_if(jobs, [&](Topic topic) { return hint(topic) != nullptr; });
    ASSERT_NE(shown, jobs.end()) << "a worker beside its city has something to do";
    EXPECT_THAT(test::textOf(dynamic_cast<engine::Popup&>(*hint(*shown))), HasSubstr(city->name));
    EXPECT_EQ(count(*shown), 1);
}

TEST_F(TutorialTest, WhatWasShownInOneGameIsNotShownAgainInTheNext)
{
    startTutorial();
    ASSERT_EQ(count(Topic::FirstMessage), 1);
    // Kept for comparing addresses, to show that the second game is a different state and that its
    // counters were therefore carried over.
    const rules::GameState* first = &game();
    call([&] { interface::confirmRetire(context()); });
    // Retiring takes choice 1 in the confirmation and then the loss popup; after that the closing
    // screens are escaped through to the title.
    answer("REALLYRETIRE", 1);
    answer("END_GAME_LOSS");
    escapeToTitle();
    chooseFromTitle(interface::TitleChoice::Tutorial);
    dismissUntilPlayersTurn();
    ASSERT_NE(&game(), first);
    EXPECT_TRUE(record().active);
    EXPECT_EQ(count(Topic::FirstMessage), 1);
    EXPECT_FALSE(hint(Topic::FirstMessage));
}

TEST_F(TutorialTest, ItsStateIsSavedWithTheGameAndComesBackOnLoading)
{
    startTutorial();
    select(unitOfType(1));
    // A copy by value, so it still holds the old counts after the load has replaced the record.
    const std::array counts = record().topicCount;
    ASSERT_GT(rules::saveGame(game(), paths, "Saves/Lesson.SAV"), 0);
    // Tag, length, the two flags, two reserved bytes, then every counter.
    const std::string file = userFolder.read("Saves/Lesson.SAV");
    const std::size_t at = file.find("TUTR");
    ASSERT_NE(at, std::string::npos);
    // The length of 12 has to be given, as the literal holds zero bytes at which a plain string
    // would end. The length field says 92: four bytes of flags and reserve plus 22 counters of
    // four bytes. With the tag and the field itself that makes the 100 bytes compared below.
    std::string expected("TUTR\x5c\0\0\0\x01\0\0\0", 12);
    for (const int count : counts) {
        // Low byte first: a count of 1 is written as 01 00 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            expected.push_back(static_cast<char>(count >> shift & 0xFF));
    }
    EXPECT_EQ(file.substr(at, 100), expected);

    // Switched off in the running game, so that an active tutorial after the load can only have
    // come from the file.
    call([&] { context().screens().tutorial->setActive(false); });
    ASSERT_FALSE(record().active);
    driver.press(withControl(Key::L));
    enterFileName("Lesson.SAV");
    dismissUntilPlayersTurn();
    EXPECT_TRUE(record().active);
    EXPECT_EQ(record().topicCount, counts);
}

TEST_F(TutorialTest, TheSettlerIsAdvisedOnItsSiteUntilTwoCitiesWereOrdered)
{
    startTutorial();
    rules::Unit& settler = unitOfType(0);
    // Any of the five site hints will do, since which of them shows depends on the tile where the
    // settler starts.
    const auto siteHint = [&] {
        for (const Topic topic :
             {Topic::SiteResources, Topic::SiteFood, Topic::SiteCommerce, Topic::SiteFreshWater, Topic::SiteCoastal})
            if (hint(topic))
                return true;
        return false;
    };
    select(settler);
    ASSERT_TRUE(siteHint()) << "the starting tile is a good site";
    select(settler);
    EXPECT_TRUE(siteHint()) << "the hint comes back without being counted";

    // This topic's counter holds the number of cities ordered, not the number of showings. Being a
    // reference, it both sets the record and shows the increment made by the order at the end.
    int& founded = record().topicCount[static_cast<int>(Topic::SiteCoastal)];
    founded = 2;
    select(settler);
    EXPECT_FALSE(siteHint()) << "two cities were ordered";

    // Each order to found a city counts.
    founded = 0;
    // Selected without the helper, whose check could put a site hint up before the key is pressed.
    call([&] { interface::ordersOf(context()).selection.selectUnit(&settler); });
    driver.press(Key::B);
    EXPECT_EQ(founded, 1);
}

TEST_F(TutorialTest, AShortListOfWordsLeavesTheOthersEmpty)
{
    std::ifstream in(base::PathResolver::defaultDataFolder() + "/Text/Tutorial.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string words = "#VARIABLES\r\nthe river\r\nthe lake\r\nhills\r\nmountains\r\n";
    // The replacement below works from position 0 for the length of these words, so the file must
    // begin with exactly them, line ends included.
    ASSERT_EQ(text.find(words), 0U);
    text.replace(0, words.size(), "#VARIABLES\r\nthe brook\r\n");
    // Has to be in the user's folder before the tutorial starts, so that the program finds this
    // text in place of the default one.
    userFolder.write("Text/Tutorial.txt", text);

    startTutorial();
    ASSERT_TRUE(record().active);
    const Tutorial& tutorial = dynamic_cast<const Tutorial&>(*context().screens().tutorial);
    EXPECT_EQ(tutorial.variable(1), "the brook");
    for (const int missing : {2, 3, 4})
        EXPECT_EQ(tutorial.variable(missing), "") << missing;
}

TEST_F(TutorialTest, DisorderIsALessonOnceInWhicheverCityFallsFirst)
{
    startTutorial();
    // Any living player will do except slot 0 and the viewer; with several, the last one visited
    // is kept.
    int otherSlot = -1;
    for (const int slot : game().game.livingPlayers)
        if (slot != 0 && slot != context().viewerSlot())
            otherSlot = slot;
    ASSERT_NE(otherSlot, -1);
    rules::Leader& other = game().leader(otherSlot);
    rules::City* foreign = nullptr;
    // Tries land tiles of owner 0 without units until one accepts a city. A refused tile leaves
    // the pointer null, and the search goes on.
    for (const rules::GameTile& tile : game().world.tiles()) {
        if (!foreign && !tile.isWater() && tile.owner() == 0 && !tile.hasUnits())
            foreign = other.createCity(tile.pos());
    }
    ASSERT_TRUE(foreign);
    call([&] { context().screens().tutorial->noteCivilDisorder(*foreign); });
    EXPECT_THAT(test::textOf(waitForPopup(topicKey(Topic::CivilDisorder))), HasSubstr(foreign->name));
    answer(topicKey(Topic::CivilDisorder));
    EXPECT_EQ(count(Topic::CivilDisorder), 1);

    rules::City* own = player().createCity(unitOfType(0).pos);
    ASSERT_TRUE(own);
    call([&] { context().screens().tutorial->noteCivilDisorder(*own); });
    EXPECT_FALSE(hint(Topic::CivilDisorder)) << "once only";
    EXPECT_EQ(count(Topic::CivilDisorder), 1);
}

TEST_F(TutorialTest, TheCityScreenIsIntroducedInFourPopupsOnlyOnce)
{
    startTutorial();
    rules::City* city = player().createCity(unitOfType(0).pos);
    ASSERT_TRUE(city);
    call([&] { context().screens().city->openCity(*city); });
    // The four popups are answered one after another in the order they come up, so a missing or
    // misplaced one fails here.
    for (const Topic topic : {Topic::FirstCityManagement, Topic::ProductionButton, Topic::Shields, Topic::Citizens})
        answer(topicKey(topic));
    EXPECT_TRUE(record().guideLinesEnabled);
    EXPECT_EQ(count(Topic::Citizens), 1);
    driver.press(Key::Escape);
    call([&] { context().screens().city->openCity(*city); });
    EXPECT_FALSE(hint(Topic::FirstCityManagement));
    EXPECT_EQ(count(Topic::FirstCityManagement), 1);
}

TEST(CitySiteHint, TheRichestKindOfTileDecidesUnlessTheSiteIsPoor)
{
    const rules::TutorialRecord fresh;
    struct Case {
        SiteSummary site;
        std::optional<Topic> hint;
    };
    // Shields need a luxury beside them: 1 food and 3 shields give no hint, but one luxury more
    // gives SiteResources. An even 2 food and 2 shields goes to food, and a coast of 8 outweighs
    // fresh water of 4.
    for (const auto& [site, hint] : {
             Case{{.food = 1, .shields = 1}, std::nullopt},
             Case{{.food = 3, .shields = 1}, Topic::SiteFood},
             Case{{.food = 1, .shields = 3}, std::nullopt},
             Case{{.food = 1, .shields = 3, .luxuries = 1}, Topic::SiteResources},
             Case{{.food = 1, .commerce = 3}, Topic::SiteCommerce},
             Case{{.freshWater = 4}, Topic::SiteFreshWater},
             Case{{.freshWater = 4, .coast = 8}, Topic::SiteCoastal},
             Case{{.food = 2, .shields = 2, .luxuries = 4}, Topic::SiteResources},
             Case{{.food = 2, .shields = 2}, Topic::SiteFood},
         })
        EXPECT_EQ(classifyCitySite(site, fresh), hint);

    rules::TutorialRecord seasoned;
    // A count of 2 in the first slot is what makes this record differ from the fresh one. The same
    // poor site then gives no hint, where the fresh record still gives SiteFood.
    seasoned.topicCount[0] = 2;
    const SiteSummary poor{.food = 3, .poorTiles = 2};
    EXPECT_EQ(classifyCitySite(poor, fresh), Topic::SiteFood);
    EXPECT_EQ(classifyCitySite(poor, seasoned), std::nullopt) << "a poor site after the first hints";
}

} // namespace
} // namespace screens
