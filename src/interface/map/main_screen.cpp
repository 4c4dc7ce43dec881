/*
 * Runs the widget that shows the map: it owns the parts of the main screen, joins them up and
 * passes events on to them. Painting takes two steps: draw only asks the view for a redraw, and
 * refreshMap paints the area that the view reports as stale. Mouse buttons and movement go to
 * m_orders, keys to handleMapKey. initInterface sets up the widgets and loads the art,
 * onGameEntered prepares the view for a game, and onGameLeft empties the screen again.
 */
#include "interface/map/main_screen.h"

#include "engine/engine.h"
#include "engine/media/movie_player.h"
#include "engine/popups/popup_defaults.h"
#include "interface/animation/animated_stage.h"
#include "interface/animation/animator.h"
#include "interface/map/map_messages.h"
#include "interface/map/map_view.h"
#include "interface/map/mini_map_layer.h"
#include "interface/map/terrain_art.h"
#include "interface/map/unit_stacks.h"
#include "interface/orders/map_keys.h"
#include "interface/orders/orders.h"
#include "interface/panel/control_panel.h"
#include "interface/settings/settings.h"
#include "interface/style/colours.h"
#include "rules/game/game_state.h"
#include "rules/unit/unit.h"

namespace interface {
namespace {

using engine::WidgetFlag;

constexpr std::string_view kZoomKey = "MapZoom";

} // namespace

// m_view must be built before m_renderer and m_messages, which are given a reference to it. The
// order in which the members are declared decides this, not the order of this list.
MainScreen::MainScreen(Context& context)
    : ImageWidget(context.engine()), GameListener(context), m_context(context), m_layer(context.engine()),
      m_view(std::make_unique<MapView>(context)), m_renderer(std::make_unique<TerrainArt>(context, *m_view)),
      m_messages(std::make_unique<MapMessages>(context, *m_view)), m_miniMap(std::make_unique<MiniMapLayer>(context)),
      m_animator(std::make_unique<Animator>(context)), m_orders(std::make_unique<Orders>(context)),
      m_panel(std::make_unique<ControlPanel>(context)), m_stage(std::make_unique<AnimatedStage>(*this))
{
    setName("MainScreen");
}

// Defined here, where the types behind the unique_ptr members are complete, as deleting them
// requires.
MainScreen::~MainScreen() = default;

void MainScreen::initInterface()
{
    const engine::Rect whole = engine().screen().bounds();
    setupInRect(whole);
    desktop().setMainWidget(this);
    desktop().setDefaultKeyTarget(this);
    engine().shared<engine::PopupDefaults>().setPopupOwner(this, whole);
    m_view->setArea(whole);
    show();

    // The layer lies over the map as its child and lets the mouse through, so that this screen
    // still gets the events.
    m_layer.setupInRect(whole, {WidgetFlag::Shaped, WidgetFlag::Child, WidgetFlag::MouseTransparent}, this);
    m_layer.copyParentBackground(m_layer.canvas().colourKey());
    m_layer.canvas().setTextColours(kWhite, kBlack);
    m_layer.show();

    m_renderer->loadArt();
}

bool MainScreen::refreshMap()
{
    // Returns before the stale area is taken, so outside a game the view keeps it.
    if (!m_context.isPlaying())
        return false;
    const engine::Rect stale = m_view->takeStaleArea();
    if (stale.empty())
        return false;
    m_renderer->draw(canvas(), stale);
    m_miniMap->markChanged();
    redrawControlPanel();
    return true;
}

bool MainScreen::centreIfOffscreen(core::TilePos pos)
{
    if (m_view->isTileInView(pos, kComfortMargins))
        return false;
    m_orders->turn.resetBlink();
    m_view->centreOn(pos);
    // Input queued before the jump was aimed at tiles that are now elsewhere on the screen.
    engine().messages().flushInput();
    return true;
}

void MainScreen::toggleZoom()
{
    m_view->setZoomedOut(!m_view->isZoomedOut());
    m_context.settings().iniSetInt(kZoomKey, m_view->isZoomedOut() ? 1 : 0);
}

void MainScreen::toggleGrid()
{
    m_renderer->toggleGrid();
    redraw();
}

void MainScreen::toggleReducedView()
{
    m_context.game().game.gameFlags.toggle(rules::GameFlag::ReducedView);
    redraw();
}

rules::Unit* MainScreen::unitToShowAt(core::TilePos pos, const rules::Unit* except) const
{
    // The qualifier is needed: without it the name would find this member and not the free
    // function.
    return interface::unitToShowAt(m_context.game(), pos, except, [this](const rules::Unit& unit) {
        return m_animator->figures().prominenceOf(unit);
    });
}

void MainScreen::showMapMessage(core::TilePos pos, std::string_view key, bool wait)
{
    m_context.playSound(rules::Sound::MapMessage);
    // The sound has been played by now, so the player hears of a message even when there is no
    // room to show it.
    if (!m_messages->hasRoom())
        return;
    std::optional<MapMessage> message = m_messages->read(pos, key);
    if (!message)
        return;
    centreIfOffscreen(pos);
    m_messages->add(std::move(*message));
    if (wait)
        m_messages->waitUntilRead();
}

void MainScreen::humanTurn()
{
    m_orders->turn.humanTurn();
}

void MainScreen::redrawControlPanel()
{
    if (m_panel->isShown())
        m_panel->redraw();
}

void MainScreen::draw()
{
    if (!m_context.host().quitGame)
        m_view->requestRedraw();
}

void MainScreen::onMouseWheel(int delta, engine::Point)
{
    if (m_context.isPlaying())
        m_view->scrollByWheel(delta, engine().graphics().modifiers().has(platform::Modifier::Shift));
}

void MainScreen::onMouseMove(engine::Point at)
{
    m_orders->mouse.onMouseMove(at);
}

void MainScreen::onLeftButtonDown(engine::Point at)
{
    m_orders->mouse.onLeftButtonDown(at);
}

void MainScreen::onLeftButtonUp(engine::Point at)
{
    if (!engine().shared<engine::MovieState>().moviePlaying)
        m_orders->mouse.onLeftButtonUp(at);
}

void MainScreen::onLeftClick(engine::Point at)
{
    // A click that stops a movie is used up by that and does not reach the map.
    if (!stopMovie(engine()))
        m_orders->mouse.onLeftClick(at);
}

void MainScreen::onRightClick(engine::Point at)
{
    m_orders->mouse.onRightClick(at);
}

void MainScreen::onLeftDoubleClick(engine::Point)
{
    m_orders->mouse.onLeftDoubleClick();
}

bool MainScreen::onCommandKey(char character, engine::KeyCode key)
{
    handleMapKey(m_context, character, key);
    // Reports every key as handled, whatever handleMapKey made of it.
    return true;
}

void MainScreen::onGameEntered(GameOrigin origin)
{
    m_view->init(m_context.settings().iniGetInt(kZoomKey) != 0);
    if (origin == GameOrigin::New)
        m_renderer->restoreGrid();
}

void MainScreen::onGameLeft()
{
    m_messages->clear();
    m_miniMap->release();
    m_renderer->hideRange();
    // The city belongs to the game being left, so the renderer must not go on pointing at it.
    m_renderer->setWorkAreaCity(nullptr);
    canvas().clear(kBlack);
    // The colour key and not black, as a black layer would cover what lies beneath it.
    m_layer.canvas().clear(m_layer.canvas().colourKey());
}

} // namespace interface
