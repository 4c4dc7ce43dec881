#include "engine/popups/popup.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/map/terrain_art.h"
#include "interface/orders/orders.h"
#include "rules/game/saved_game.h"
#include "rules/unit/unit.h"
#include "tests/app/support/program_rig.h"

#include <gmock/gmock.h>

namespace {

using engine::Key;

/// The late game with every unit in sight, so that the computer players' moves are shown.
class OthersMoves : public testing::Test, public test::ProgramRig {
protected:
    interface::HumanTurn& turn() { return interface::ordersOf(context()).turn; }
    interface::MainScreen& screen() { return context().mainScreen(); }

    bool isOtherUnitMoving()
    {
        if (turn().isInHumanTurn())
            return false;
        for (const rules::Unit& unit : game().units)
            if (unit.animating && !game().isLocal(unit.owner))
                return true;
        return false;
    }

    struct KeyPress {
        engine::KeyCode key;
        /// What the key has done, looked at once it has been let in.
        std::function<void()> check;
    };

    /// Lets the program go on for a moment, as if the player had just pressed the key.
    void letIn(engine::KeyCode key)
    {
        driver.backend().press(key.key, key.modifiers);
        driver.pass(kMoment);
    }

    /// From that game, the computer players' moves up to the player's next turn, with whatever comes up confirmed and
    /// the keys pressed one by one, each in the middle of a move of theirs.
    base::Bytes playOthersTurn(const base::Bytes& start, const std::vector<KeyPress>& keys)
    {
        startSavedGame(base::asText(start));
        const int next = game().game.turn + 1;
        letIn(engine::withShift(Key::Enter));

        std::size_t pressed = 0;
        for (int moment = 0; !(turn().isListening() && game().game.turn == next); ++moment) {
            if (moment > kMostMoments) {
                ADD_FAILURE() << "the player's turn does not come";
                return {};
            }
            if (const engine::Widget* modal = engine().desktop().modalWidget()) {
                letIn(dynamic_cast<const engine::Popup*>(modal) ? Key::Enter : Key::Escape);
            } else if (pressed < keys.size() && isOtherUnitMoving()) {
                letIn(keys[pressed].key);
                keys[pressed++].check();
            } else {
                driver.pass(kMoment);
            }
        }
        EXPECT_EQ(pressed, keys.size()) << "the others' moves ended before the keys";
        return rules::savedGameBytes(game());
    }

    static constexpr engine::Milliseconds kMoment = 20;
    static constexpr int kMostMoments = 100'000;
};

TEST_F(OthersMoves, TheMapAnswersKeysAndTheTurnEndsAsWithoutThem)
{
    startLateGame();
    game().game.gameFlags.set(rules::GameFlag::RevealMap);
    const base::Bytes start = rules::savedGameBytes(game());
    const base::Bytes untouched = playOthersTurn(start, {});

    const auto inOthersTurn = [this] { EXPECT_FALSE(turn().isInHumanTurn()); };
    const auto zoomedOut = [this](bool out) { EXPECT_EQ(screen().view().isZoomedOut(), out); };
    const auto gridOn = [this](bool on) { EXPECT_EQ(screen().renderer().isGridOn(), on); };
    const std::vector<KeyPress> keys{
        {Key::F1,
         [&] {
             EXPECT_NE(driver.find("DOMESTIC_ADVISOR"), nullptr);
             inOthersTurn();
             letIn(Key::Escape);
             EXPECT_EQ(driver.find("ADVISORS"), nullptr);
         }},
        {Key::Z, [&] { zoomedOut(true); }},
        {Key::Z, [&] { zoomedOut(false); }},
        {engine::withControl(Key::G), [&] { gridOn(true); }},
        {engine::withControl(Key::G),
         [&] {
             gridOn(false);
             inOthersTurn();
         }},
    };
    const base::Bytes withKeys = playOthersTurn(start, keys);
    EXPECT_TRUE(untouched == withKeys);
}

} // namespace
