/*
 * Plays the real program through keys and clicks and checks the game state's invariants at each
 * turn. The fixture joins the test framework's base to the rig, and the scripted player, built on
 * that rig, alternates between waiting for a turn and playing it. A tiny game starts from a save
 * written into the user folder and is loaded through the title menu, while the modern game starts
 * directly and lasts a few turns. Loading replaces the state object, so code here fetches it again
 * through game() instead of keeping a reference.
 */
#include "autoplay/match/seeded_game.h"
#include "interface/orders/orders.h"
#include "rules/game/invariants.h"
#include "rules/game/saved_game.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "tests/app/scripted_player.h"

#include <gmock/gmock.h>

namespace {

using engine::Key;
using testing::IsEmpty;

class WholeGame : public testing::Test, public test::ProgramRig {
protected:
    /// The first turn in the smallest world, on the easiest level.
    void startTinyGame()
    {
        // Declared before the game that is built with it, so that it is destroyed after it.
        rules::SilentPorts silent;
        const std::unique_ptr<rules::GameState> fresh = autoplay::emptyGame(paths, silent);
        autoplay::setUpSeededGame(*fresh, {.size = 0, .difficulty = 0, .humanRace = 1});
        fresh->game.preferences = rules::kDefaultPreferences;
        ASSERT_GT(rules::saveGame(*fresh, paths, "Saves/Start.SAV"), 0);

        startAtTitle();
        chooseFromTitle(interface::TitleChoice::LoadGame);
        enterFileName("Start");
    }

    void saveAndLoad()
    {
        driver.press(engine::withControl(Key::S));
        enterFileName("Turn " + std::to_string(game().game.turn));
        human.awaitTurn();
        // Kept only to compare addresses, and not to be followed once the load has replaced the
        // state.
        const rules::GameState* former = &game();
        const int selected = selectedUnitId();
        driver.press(engine::withControl(Key::L));
        enterFileName("Turn " + std::to_string(game().game.turn));
        human.awaitTurn();
        EXPECT_NE(&game(), former);
        EXPECT_EQ(selectedUnitId(), selected);
    }

    int selectedUnitId()
    {
        const rules::Unit* unit = interface::selectedUnit(context());
        return unit ? unit->id : -1;
    }

    test::ScriptedPlayer human{*this};
};

TEST_F(WholeGame, IsPlayedToItsEndWithKeysAndClicks)
{
    constexpr int kAnimatedTurns = 40;
    startTinyGame();
    int turn = 0;
    int mostCities = 0;
    for (; human.awaitTurn(); human.playTurn()) {
        turn = game().game.turn;
        mostCities = std::max(mostCities, player().cities().size());
        ASSERT_THAT(rules::findBrokenInvariants(game()), IsEmpty()) << "turn " << turn;
        if (turn == kAnimatedTurns) {
            // Drawing is nearly all of the time that the game takes here.
            game().game.preferences = {};
            driver.press(engine::withControl(engine::withShift(Key::M)));
        }
        // Turns 20, 120, 220 and so on; the first comes while the default preferences still hold,
        // the later ones after turn 40 has cleared them.
        if (turn % 100 == 20)
            saveAndLoad();
    }

    EXPECT_GT(turn, kAnimatedTurns);
    EXPECT_GE(mostCities, 2);
    for (const char* name : {"NEWCITY", "TECH_ADVANCED", "IMPROVEMENT_COMPLETE", "production menu"})
        EXPECT_TRUE(human.answered().contains(name)) << name;
    for (const auto& [name, times] : human.answered())
        RecordProperty(name, times);
}

TEST_F(WholeGame, AModernEmpireTakesOrdersToo)
{
    constexpr int kTurns = 5;
    startLateGame();
    for (rules::Unit& unit : player().units())
        unit.cancelOrders();
    const int last = game().game.turn + kTurns;
    for (; human.awaitTurn() && game().game.turn < last; human.playTurn())
        ASSERT_THAT(rules::findBrokenInvariants(game()), IsEmpty());
}

} // namespace
