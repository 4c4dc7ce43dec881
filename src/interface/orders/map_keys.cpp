#include "interface/orders/map_keys.h"

#include "base/text.h"
#include "engine/engine.h"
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
        confirmQuit(context);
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

/// False for a key that opens none.
bool openScreen(Context& context, Key key)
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
    default: return false;
    }
    return true;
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

/// With Num Lock on the keypad moves units, which leaves the arrows for the view.
void steer(Context& context, Key key, int direction)
{
    const bool isArrow = key >= Key::Left && key <= Key::Down;
    if (isArrow && context.engine().graphics().modifiers().has(platform::Modifier::NumLock))
        scrollView(context, {core::tileSpiral[direction].x / 2, core::tileSpiral[direction].y / 2});
    else
        moveSelectedUnit(context, direction);
}

/// A capital exactly while Shift is held, whatever Control, Caps Lock or the keyboard's layout make of the key.
char letterOf(char character, KeyCode key)
{
    const char letter = key.key >= Key::A && key.key <= Key::Z ? static_cast<char>(key.key) : character;
    return key.shift() ? base::toUpper(letter) : base::toLower(letter);
}

void runKey(Context& context, char character, KeyCode key)
{
    ControlPanel& panel = context.mainScreen().panel();
    switch (key.key) {
    case Key::Escape: return escape(context);
    case Key::Enter: return enter(context, key.shift());
    case Key::Backspace:
        return panel.setPlacement(panel.placement() == ActionPlacement::Rows ? ActionPlacement::Columns
                                                                             : ActionPlacement::Rows);
    case Key::Delete: return panel.setControlsShown(!panel.areControlsShown());
    default: break;
    }

    if (const int direction = directionOf(key.key))
        steer(context, key.key, direction);
    else if (!openScreen(context, key.key))
        runLetterCommand(context, letterOf(character, key), key.control());
}

} // namespace

void handleMapKey(Context& context, char character, KeyCode key)
{
    const bool isModifier = key.key == Key::Shift || key.key == Key::Control || key.key == Key::Alt;
    if (isModifier || key.alt())
        return;
    ordersOf(context).turn.runCommand([&] {
        context.screens().tutorial->closePopup();
        context.engine().desktop().hideWidgetHint();
        runKey(context, character, key);
    });
}

} // namespace interface
