/*
 * Lays the panel's boxes and buttons over the map and turns mouse input into commands. Entering a
 * game runs the build step, which computes the layout and makes the unit box; the buttons are set
 * up at the first build and kept for later games. Drawing paints the boxes and then decides which
 * buttons show, so a change of state reaches the screen by a redraw. A pressed button comes back
 * as a command id, which is checked against the state of the human turn before it is carried out.
 */
#include "interface/panel/control_panel.h"

#include "base/math.h"
#include "engine/engine.h"
#include "interface/map/main_screen.h"
#include "interface/map/mini_map_layer.h"
#include "interface/orders/job_orders.h"
#include "interface/orders/nation_commands.h"
#include "interface/orders/orders.h"
#include "interface/panel/action_buttons.h"
#include "interface/panel/game_menu.h"
#include "interface/panel/panel_art.h"
#include "interface/panel/panel_facts.h"
#include "interface/panel/unit_box.h"
#include "interface/popups/popups.h"
#include "interface/ports/screens.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/labels.h"
#include "rules/ports/host.h"

namespace interface {
namespace {

using engine::Point;
using engine::PushButton;
using engine::WidgetFlag;

/// The ids that follow those of the action buttons.
enum ButtonId {
    // Action slots take ids 0 to 27, so this is 28, the screen buttons are 29 to 33 and the menu
    // buttons 34 to 36. Creation adds an index to the first id of a group, so the groups must stay
    // unbroken and in the order of PanelScreen and kMenuButtonPlaces.
    kMiniMapButton = ActionButtons::kCount,
    kDiplomacyButton,
    kMissionsButton,
    kPalaceButton,
    kHistographButton,
    kSpaceshipButton,
    kMainMenuButton,
    kEncyclopediaButton,
    kAdvisorsButton,
};

// The interface labels: the mini-map button's two letters, those of the screen buttons, then a hint for each letter.
constexpr int kFirstScreenLetter = 2;
// Two for the mini-map button and five for the screens. The hint of a letter lies this far behind
// it: letter 3 has its hint at 10, and the section holds 14 texts.
constexpr int kLetterCount = 7;

constexpr Point kMiniMapButtonOffset{7, 58};
constexpr Point kScreenButtonsOffset{270, 30};
constexpr int kScreenButtonStep = 17;

struct MenuButton {
    Point at;
    rules::Label hint;
};
// In the order of the menu button ids and of the pictures in PanelArt, as one index serves all
// three.
constexpr std::array<MenuButton, 3> kMenuButtonPlaces{{
    {{21, 12}, rules::Label::MainMenu},
    {{57, 12}, rules::Label::Encyclopedia},
    {{94, 12}, rules::Label::Advisors},
}};

/// One that stays is drawn again, as the map beneath its edges may have changed.
void setShown(PushButton& button, bool shown)
{
    if (shown && button.isShown())
        button.redraw();
    else if (shown)
        button.show();
    else if (button.isShown())
        button.hide();
}

/// Those that open a screen over the map, or change what the panel shows, may be pressed in the middle of anything.
bool isAnytimeButton(int id)
{
    // Actions, diplomacy, missions and the main menu are left out, so they have to wait until the
    // turn listens for commands.
    switch (id) {
    case kMiniMapButton:
    case kPalaceButton:
    case kHistographButton:
    case kSpaceshipButton:
    case kEncyclopediaButton:
    case kAdvisorsButton: return true;
    default: return false;
    }
}

} // namespace

ControlPanel::ControlPanel(Context& context)
    : ImageWidget(context.engine()), GameListener(context), m_context(context), m_miniMapButton(engine()),
      m_screenButtons(engine::arrayOf<PushButton, kScreenButtons>(engine())),
      m_menuButtons(engine::arrayOf<PushButton, kMenuButtons>(engine()))
{
    setName("control panel");
}

// Defined here because the header only declares the classes behind the unique pointers, and
// deleting them needs their full types.
ControlPanel::~ControlPanel() = default;

const PanelArt& ControlPanel::art()
{
    // Loaded at the first use and then kept, so that the pointers and references handed to boxes
    // and buttons stay valid. The member is declared before them and is therefore destroyed after
    // them.
    if (!m_art)
        m_art = std::make_unique<PanelArt>(engine());
    return *m_art;
}

const engine::Sprite& ControlPanel::workerJobIcon(core::Job job)
{
    // The job's order gives the cell of its action button, and look 0 is the first of that
    // button's pictures.
    return art().actions[UnitAction::of(kJobOrders.at(base::toInt(job))).cell][0];
}

// Building.

void ControlPanel::onGameEntered(GameOrigin)
{
    build();
}

void ControlPanel::onGameLeft()
{
    hide();
}

void ControlPanel::build()
{
    MainScreen& screen = m_context.mainScreen();
    m_layout = computeLayout(screen.clientSize());
    m_interfaceLabels = m_context.labels().section("INTERFACE_LABELS", 2 * kLetterCount);
    m_controlsShown = true;
    m_miniMapDragging = false;
    // A new box for each game, so that the shown passenger, the blink count and the hover state
    // start afresh.
    m_unitBox = std::make_unique<UnitBox>(m_context, art(), m_layout.unitBox);
    // A load may come from one of the buttons, which must outlive it.
    if (!m_actionButtons) {
        // The null test also marks the first build: parenting and button creation happen once,
        // whatever number of games follow.
        m_actionButtons = std::make_unique<ActionButtons>(m_context, art());
        setupInRect(screen.clientBounds(), {WidgetFlag::Child, WidgetFlag::Shaped, WidgetFlag::AlwaysFocused}, &screen);
        createButtons();
    }
    // What opened up in a former game does not carry over.
    for (PushButton& button : m_screenButtons)
        setShown(button, false);
    screen.miniMap().build(m_layout.miniMap().size(), /*withTerritory=*/true);
    // Must follow the mini-map's build, as the letter depends on the picture it now shows.
    labelMiniMapButton();
    show();
}

void ControlPanel::createButtons()
{
    m_actionButtons->create(*this, m_layout, m_placement);
    createConsoleButton(m_miniMapButton, kMiniMapButton, m_layout.miniMapBox.topLeft() + kMiniMapButtonOffset, 10);

    // On a 1024 by 768 screen the unit box starts at x 730 and its middle is at y 630, so the
    // first button lies at (1000, 660) and the next at (1000, 677).
    Point at = Point{m_layout.unitBox.left, m_layout.unitBox.centre().y} + kScreenButtonsOffset;
    for (int index = 0; PushButton & button : m_screenButtons) {
        createConsoleButton(button, kDiplomacyButton + index, at, 12);
        // The index moves on at its last use in the pass; a use added below would get the next
        // button's value.
        setLetter(button, kFirstScreenLetter + index++);
        at.y += kScreenButtonStep;
    }

    for (int index = 0; PushButton & button : m_menuButtons) {
        const auto [position, hint] = kMenuButtonPlaces[index];
        button.setupWithIcons(kMainMenuButton + index, position, *this,
                              engine::statePictures(art().menuButtons[index]));
        // The button gets the address of the mask, which therefore has to stay in the panel's art.
        // The map's canvas is what the edges blend with.
        button.setIconMask(&art().menuButtonMasks[index++], &m_context.mainScreen().canvas());
        button.setText(m_context.label(hint));
    }
}

void ControlPanel::createConsoleButton(PushButton& button, int id, Point at, int fontSize)
{
    button.setupWithIcons(id, at, *this, engine::statePictures(art().consoleButton));
    button.setFont(m_context.fonts().getFont(fontSize));
    button.setTextColours(kBlack);
    button.setPressedTextOffset({});
}

void ControlPanel::setLetter(PushButton& button, int letter)
{
    button.setCaption(m_interfaceLabels[letter]);
    button.setText(m_interfaceLabels[kLetterCount + letter]);
}

void ControlPanel::labelMiniMapButton()
{
    // Letter 0 goes with the territory picture, 1 with the other. To be called after whatever
    // switches the picture.
    setLetter(m_miniMapButton, m_context.mainScreen().miniMap().showsTerritory() ? 0 : 1);
}

// Drawing.

void ControlPanel::setControlsShown(bool shown)
{
    m_controlsShown = shown;
    redraw();
}

void ControlPanel::setPlacement(ActionPlacement placement)
{
    // The new placement is stored even before the buttons exist, and createButtons then uses it.
    // Creating them again leaves them hidden, so the redraw is needed to bring back those of the
    // selected unit.
    if (std::exchange(m_placement, placement) == placement || !m_actionButtons)
        return;
    m_actionButtons->create(*this, m_layout, m_placement);
    redraw();
}

void ControlPanel::draw()
{
    // The key colour leaves the map visible wherever nothing is drawn afterwards.
    canvas().clear(engine::Colour::key());
    if (!m_context.isPlaying() || !m_unitBox)
        return;
    if (m_controlsShown) {
        m_unitBox->drawUnitBox(canvas());
        drawMiniMapBox();
    }
    // Runs with the controls off too, since this is also what hides the buttons.
    updateButtons();
}

void ControlPanel::drawMiniMapBox()
{
    MainScreen& screen = m_context.mainScreen();
    // The picture goes first, as the frame's soft edges are drawn over it.
    screen.miniMap().draw(canvas(), m_layout.miniMap().topLeft());
    art().miniMapBox.draw(canvas(), m_layout.miniMapBox.topLeft(), screen.canvas());
}

void ControlPanel::updateButtons()
{
    m_actionButtons->showFor(m_controlsShown ? selectedUnit(m_context) : nullptr);
    setShown(m_miniMapButton, m_controlsShown);
    for (PushButton& button : m_menuButtons)
        setShown(button, m_controlsShown);
    // A screen's button, once there, stays for the game even if what opened the screen up is gone.
    for (int index = 0; PushButton & button : m_screenButtons) {
        // The position in the array is the screen's value, so the two orders must agree.
        const auto screen = static_cast<PanelScreen>(index++);
        setShown(button, m_controlsShown && (button.isShown() || isOpenedUp(screen, m_context.viewer())));
    }
}

// Input.

void ControlPanel::onCommand(int id)
{
    // A negative id belongs to no button here, and runButton would pass it on as an action slot.
    if (id < 0)
        return;
    desktop().hideWidgetHint();
    const auto press = [&] {
        runButton(id);
        redraw();
    };
    // While the turn is not listening, an anytime button still works unless the game is quitting
    // or a modal popup is open.
    HumanTurn& turn = ordersOf(m_context).turn;
    // Animations and other players' moves pump input too, but only between the turn's commands may another begin.
    if (turn.isListening())
        turn.runCommand(press);
    else if (isAnytimeButton(id) && !m_context.host().quitGame && desktop().modalDepth() == 0)
        press();
}

void ControlPanel::runButton(int id)
{
    Screens& screens = m_context.screens();
    switch (id) {
    case kMiniMapButton: m_context.mainScreen().miniMap().togglePicture(); return labelMiniMapButton();
    case kDiplomacyButton: return screens.negotiation->openDiplomacy(-1, /*confirmed=*/true);
    case kMissionsButton: return pickMissionTarget(m_context);
    case kPalaceButton: return screens.rewards->openPalace(m_context.viewerSlot());
    case kHistographButton: return screens.records->showHistograph();
    case kSpaceshipButton: return screens.rewards->openSpaceship(/*launching=*/false);
    case kMainMenuButton: return runMainMenu(m_context);
    case kEncyclopediaButton: return screens.encyclopedia->openPageByKey("MENU_Main");
    case kAdvisorsButton: return screens.advisors->openCurrent();
    // The ids below kMiniMapButton are the slots themselves and need no conversion.
    default: return m_actionButtons->perform(id);
    }
}

void ControlPanel::onLeftButtonDown(Point at)
{
    // A drag can begin only inside the picture. Leaving it with the button held merely pauses the
    // drag, which goes on when the mouse returns.
    m_miniMapDragging = m_layout.miniMapDragArea().contains(at);
    dragMiniMap(at);
}

void ControlPanel::onMouseMove(Point at)
{
    // The release may happen where this widget does not hear of it, so the button's state is asked
    // at every move.
    m_miniMapDragging = m_miniMapDragging && isLeftButtonDown();
    dragMiniMap(at);
    if (m_unitBox->hover(at))
        redraw();
}

void ControlPanel::dragMiniMap(Point at)
{
    const engine::Rect picture = m_layout.miniMap();
    // The mini-map wants a point within its picture: on a screen 768 high that starts at (26,
    // 649), so a press at (36, 669) becomes (10, 20).
    if (m_miniMapDragging && m_layout.miniMapDragArea().contains(at) && !m_context.host().quitGame)
        m_context.mainScreen().miniMap().onClick(at - picture.topLeft());
}

void ControlPanel::onMouseLeave(Point)
{
    if (m_unitBox->hover(std::nullopt))
        redraw();
}

void ControlPanel::onLeftButtonUp(Point)
{
    m_miniMapDragging = false;
}

void ControlPanel::onLeftClick(Point at)
{
    desktop().hideWidgetHint();
    // Run as a command of the turn, because a click on the unit box may end the turn.
    ordersOf(m_context).turn.runCommand([&] {
        if (m_layout.unitBox.contains(at) && m_unitBox->onUnitBoxClick(at))
            redraw();
    });
}

bool ControlPanel::onSummaryBoxClick(Point at)
{
    Popups& popups = m_context.popups();
    // The report is opened by the last operand, so the tests of place and visibility must come
    // before it.
    return m_layout.summaryBox.contains(at) && popups.isSummaryShown() && popups.openSummaryReport();
}

void ControlPanel::onRightClick(Point)
{
    m_miniMapDragging = false;
    desktop().hideWidgetHint();
}

} // namespace interface
