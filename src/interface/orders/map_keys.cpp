#include "interface/orders/map_keys.h"

#include "base/text.h"
#include "engine/engine.h"
#include "engine/media/movie_player.h"
#include "interface/front_end/game_commands.h"
#include "interface/map/main_screen.h"
#include "interface/orders/letter_commands.h"
#include "interface/orders/orders.h"
#include "interface/orders/scrolling.h"
#include "interface/orders/unit_commands.h"
#include "interface/panel/control_panel.h"
#include "interface/ports/screens.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/unit.h"

namespace interface {
namespace {

using engine::Key;
using engine::KeyCode;

/// First brings back whatever has been cleared off the screen.
void escape(Context& context)
{
    MainScreen& screen = context.mainScreen();
    if (context.game().game.gameFlags.has(rules::GameFlag::ReducedView)) {
        screen.toggleReducedView();
        screen.panel().setControlsShown(true);
    } else {
        quitToTitle(context);
    }
}

void enter(Context& context, bool shift)
{
    HumanTurn& turn = ordersOf(context).turn;
    if (shift || turn.isAtEndOfTurn())
        return turn.endTurn();
    const rules::Unit* unit = selectedUnit(context);
    rules::City* city = unit ? unit->city() : nullptr;
    if (city && (city->isLocal() || rules::localSeesEverything(context.game())))
        city->refreshScreen();
}

void openScreen(Context& context, Key key)
{
    Screens& screens = context.screens();
    switch (key) {
    case Key::F1: screens.advisors->open(Advisor::Domestic); break;
    case Key::F2: screens.advisors->open(Advisor::Trade); break;
    case Key::F3: screens.advisors->open(Advisor::Military); break;
    case Key::F4: screens.advisors->open(Advisor::Foreign); break;
    case Key::F5: screens.advisors->open(Advisor::Culture); break;
    case Key::F6: screens.advisors->open(Advisor::Science); break;
    case Key::F7: screens.advisors->openWonders(); break;
    case Key::F8: screens.records->showHistograph(); break;
    case Key::F9: screens.rewards->openPalace(context.viewerSlot()); break;
    case Key::F10: screens.rewards->openSpaceship(/*launching=*/false); break;
    case Key::F11: screens.records->showDemographics(); break;
    default: break;
    }
}

/// 0 for a key that stands for none.
int directionOf(Key key)
{
    struct Keys {
        Key key;
        Key keypad;
    };
    constexpr std::array<Keys, core::kDirectionCount> kClockwise{{
        {Key::PageUp, Key::Numpad9},
        {Key::Right, Key::Numpad6},
        {Key::PageDown, Key::Numpad3},
        {Key::Down, Key::Numpad2},
        {Key::End, Key::Numpad1},
        {Key::Left, Key::Numpad4},
        {Key::Home, Key::Numpad7},
        {Key::Up, Key::Numpad8},
    }};
    for (int direction = core::kNorthEast; const Keys& keys : kClockwise) {
        if (key == keys.key || key == keys.keypad)
            return direction;
        ++direction;
    }
    return 0;
}

bool isArrow(Key key)
{
    return key >= Key::Left && key <= Key::Down;
}

/// With Num Lock on the keypad moves units, which leaves the arrows for the view.
bool scrollsView(const Context& context, Key key)
{
    return isArrow(key) && context.engine().graphics().modifiers().has(platform::Modifier::NumLock);
}

void steer(Context& context, Key key, int direction)
{
    if (scrollsView(context, key))
        scrollView(context, {core::tileSpiral[direction].x / 2, core::tileSpiral[direction].y / 2});
    else
        moveSelectedUnit(context, direction);
}

/// A capital exactly while Shift is held, whatever Control, Caps Lock or the keyboard's layout make of the key. With
/// Alt the key is no letter of its own, and the character typed stands for it.
char letterOf(char character, KeyCode key)
{
    const bool isLetterKey = !key.alt() && key.key >= Key::A && key.key <= Key::Z;
    const char letter = isLetterKey ? static_cast<char>(key.key) : character;
    return key.shift() ? base::toUpper(letter) : base::toLower(letter);
}

bool isFunctionKey(Key key)
{
    return key >= Key::F1 && key <= Key::F11;
}

/// What a key means, and whether it may be done at any moment: what changes only the view or the panel, or opens a
/// screen over the map, may; what gives orders or changes the game waits for the player's turn to listen. Held with
/// Alt, a key means what its character does.
struct KeyCommand {
    std::function<void()> run;
    bool anytime = false;
};

KeyCommand commandOf(Context& context, char character, KeyCode key)
{
    ControlPanel& panel = context.mainScreen().panel();
    const Key code = key.alt() ? Key::None : key.key;
    switch (code) {
    case Key::Shift:
    case Key::Control:
    case Key::Alt: return {};
    case Key::Escape: return {[&] { escape(context); }, true};
    case Key::Enter: return {[&context, key] { enter(context, key.shift()); }, false};
    case Key::Backspace:
        return {[&] {
                    panel.setPlacement(panel.placement() == ActionPlacement::Rows ? ActionPlacement::Columns
                                                                                  : ActionPlacement::Rows);
                },
                true};
    case Key::Delete: return {[&] { panel.setControlsShown(!panel.areControlsShown()); }, true};
    default: break;
    }

    if (const int direction = directionOf(code))
        return {[&context, code, direction] { steer(context, code, direction); }, scrollsView(context, code)};
    if (isFunctionKey(code))
        return {[&context, code] { openScreen(context, code); }, true};
    const std::optional<LetterCommand> letter = letterCommand(letterOf(character, key), key.control());
    if (!letter)
        return {};
    return {[&context, run = letter->run] { run(context); }, letter->anytime};
}

} // namespace

void handleMapKey(Context& context, char character, KeyCode key)
{
    context.screens().tutorial->closePopup();
    context.engine().desktop().hideWidgetHint();
    if (context.host().quitGame)
        return;
    // The key that ends a movie, or the first one after a movie that ran to its end, goes no further.
    if (engine::stopMovie(context.engine()))
        return;

    const KeyCommand command = commandOf(context, character, key);
    if (!command.run)
        return;
    HumanTurn& turn = ordersOf(context).turn;
    // Animations and other players' moves pump input too, but only between the turn's commands may another begin.
    if (turn.isListening())
        turn.runCommand(command.run);
    else if (command.anytime && context.engine().desktop().modalDepth() == 0)
        command.run();
}

} // namespace interface
