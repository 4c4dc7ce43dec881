/*
 * Sorts mouse events on the map into single clicks, double clicks and drags, and runs what they
 * mean as commands of the player's turn, so that none starts while the turn is not listening. A
 * press remembers its tile and starts the drag timer; holding on or moving to another tile asks
 * for a go-to, which the release then aims. A click on a city is recorded and delayed, so that a
 * double click can stop the timer and use the record instead.
 */
#include "interface/orders/map_mouse.h"

#include "interface/map/city_marks.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/orders/nation_commands.h"
#include "interface/orders/orders.h"
#include "interface/orders/tile_menu.h"
#include "interface/orders/unit_commands.h"
#include "interface/panel/control_panel.h"
#include "interface/ports/screens.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/tile_units.h"
#include "rules/world/map_queries.h"

namespace interface {
namespace {

using core::TilePos;
using engine::Point;
using rules::City;
using rules::StatusIconKind;
using rules::Unit;

/// A city's icons lie no further from it than so many columns and rows.
constexpr int kIconReach = 3;

struct IconHit {
    const City* city = nullptr;
    std::vector<StatusIconKind> icons;
};

IconHit cityIconAt(const rules::GameState& state, TilePos pos, Point at)
{
    for (const City& city : state.cities) {
        // A rough test by tiles comes before the exact one by screen position: at a distance of 3
        // a city's icons are still looked at, at 4 they are not. The first city with a hit wins.
        if (state.world.distanceX(city.pos().x, pos.x) > kIconReach ||
            state.world.distanceY(city.pos().y, pos.y) > kIconReach)
            continue;
        if (std::vector<StatusIconKind> icons = missionIconsOf(city, at); !icons.empty())
            return {&city, std::move(icons)};
    }
    return {};
}

std::optional<TilePos> tileUnder(const Context& context, Point at)
{
    return context.mainScreen().view().screenToTile(at);
}

bool isWatchedForeigner(const Unit& unit)
{
    const rules::GameState& state = unit.state();
    return !state.isLocal(unit.owner) && (rules::localSeesTile(state, unit.pos) || rules::localSeesEverything(state));
}

} // namespace

MapMouse::MapMouse(Context& context) : m_context(context), m_clickTimer(context.engine()), m_dragTimer(context.engine())
{}

void MapMouse::reset()
{
    // A click still waiting would otherwise act on its tile after the reset.
    m_clickTimer.stop();
    m_click = {};
    m_skipNextDown = false;
    endDrag();
}

// Dragging a unit to its destination.

void MapMouse::onLeftButtonDown(Point at)
{
    const Orders& orders = ordersOf(m_context);
    // The flag is tested first so that this press uses it up even when the turn is not listening.
    if (std::exchange(m_skipNextDown, false) || !orders.turn.isListening())
        return;
    const std::optional<TilePos> pos = tileUnder(m_context, at);
    if (orders.pointer.mode() != PointerMode::None || !selectedUnit(m_context) || !pos)
        return;
    m_pressedTile = pos;
    m_dragTimer.startOnce(kDragDelay, [this] { beginDrag(); });
}

void MapMouse::onMouseMove(Point at)
{
    Orders& orders = ordersOf(m_context);
    // Off the map the pointer keeps its look, and a button held down starts no go-to.
    const std::optional<TilePos> pos = tileUnder(m_context, at);
    if (!orders.turn.isListening() || !pos)
        return;
    orders.pointer.updatePointer();
    if (m_pressedTile && pos != m_pressedTile)
        beginDrag();
}

void MapMouse::beginDrag()
{
    // Clears the timer and the tile first, so that one press begins at most one drag, whether
    // holding or moving set it off.
    endDrag();
    Orders& orders = ordersOf(m_context);
    // The button may have been let go since the timer started, so it is asked again.
    if (m_context.mainScreen().isLeftButtonDown() && orders.pointer.mode() == PointerMode::None)
        orders.turn.runCommand([&] { performUnitAction(m_context, core::OrderFlag::GoTo); });
}

void MapMouse::endDrag()
{
    m_pressedTile.reset();
    m_dragTimer.stop();
}

/// The click comes first. A mode that is still on here was not pressed on the map, but only released on it.
void MapMouse::onLeftButtonUp(Point at)
{
    m_skipNextDown = false;
    endDrag();
    Orders& orders = ordersOf(m_context);
    if (orders.pointer.mode() == PointerMode::GoTo)
        orders.turn.runCommand([&] { leftClick(at); });
}

// Clicks.

void MapMouse::onLeftClick(Point at)
{
    endDrag();
    ordersOf(m_context).turn.runCommand([&] { leftClick(at); });
}

void MapMouse::leftClick(Point at)
{
    m_click = {};
    PointerModes& pointer = ordersOf(m_context).pointer;
    const PointerMode mode = pointer.mode();
    if (mode == PointerMode::None) {
        const std::optional<TilePos> pos = tileUnder(m_context, at);
        if (!m_context.mainScreen().panel().onSummaryBoxClick(at) && pos)
            plainClick(*pos, at);
        return;
    }
    // The target is taken while the mode is still on, and the mode is reset before the command
    // runs. Without a target the mode is dropped all the same.
    const std::optional<TilePos> target = pointer.updatePointer();
    pointer.resetCursorMode();
    if (target)
        clickInMode(m_context, mode, *target);
}

void MapMouse::plainClick(TilePos pos, Point at)
{
    const rules::GameState& state = m_context.game();
    const IconHit hit = cityIconAt(state, pos, at);
    if (hit.icons.size() > 1)
        return chooseCityMission(m_context, *hit.city, chooseStatusIcon(m_context, *hit.city, hit.icons));

    if (hit.city) {
        // Ids are kept rather than pointers, as the objects may be gone by the second click;
        // doubleClick looks them up again.
        m_click = {.cityId = hit.city->id, .icon = hit.icons.front()};
    } else {
        const Unit* top = m_context.mainScreen().unitToShowAt(pos);
        m_click = {.cityId = state.world.tileAt(pos).cityId(),
                   .foreignUnitId = top && isWatchedForeigner(*top) ? top->id : -1};
    }
    // Only a city, or a city's icon, waits for a second click; a foreigner in the open is just clicked.
    if (m_click.cityId < 0)
        return singleClick(pos);
    // The command that started the timer is over when it fires, so the delayed click has to be a
    // command of its own. If the turn is not listening by then, the click is lost.
    m_clickTimer.startOnce(kClickDelay, [this, pos] {
        m_click = {};
        ordersOf(m_context).turn.runCommand([&] { singleClick(pos); });
    });
}

void MapMouse::singleClick(TilePos pos)
{
    m_clickTimer.stop();
    m_click = {};
    MainScreen& screen = m_context.mainScreen();
    screen.view().centreOn(pos, Centring::OnlyInsideBounds);

    const Unit* selected = selectedUnit(m_context);
    Unit* top = screen.unitToShowAt(pos);
    // A click on the selected unit's own tile leaves the selection alone, even when another unit
    // is on top.
    if (top && m_context.game().isLocal(top->owner) && !(selected && selected->isAt(pos)))
        top->activate();
}

void MapMouse::onLeftDoubleClick()
{
    // Stopped first, or the waiting single click would be carried out as well.
    m_clickTimer.stop();
    ordersOf(m_context).turn.runCommand([this] { doubleClick(std::exchange(m_click, {})); });
    // Keeps the next press from starting a drag. That press or a release, whichever comes first,
    // clears the flag.
    m_skipNextDown = true;
}

void MapMouse::doubleClick(const ClickRecord& click)
{
    if (ordersOf(m_context).pointer.cancelCursorMode() != PointerMode::None)
        return;
    rules::GameState& state = m_context.game();
    City* city = state.cities.objectAt(click.cityId);
    if (city && click.icon != StatusIconKind::None)
        return chooseCityMission(m_context, *city, click.icon);

    if (city && (city->isLocal() || rules::localSeesEverything(state)))
        city->refreshScreen();
    // Not an alternative to the step above: where the player sees everything, a double click on a
    // foreign city can refresh its screen and then contact the owner of the unit there.
    if (const Unit* unit = state.units.objectAt(click.foreignUnitId); unit && isWatchedForeigner(*unit))
        contactUnitOwner(m_context, *unit, /*silent=*/false);
}

void MapMouse::onRightClick(Point at)
{
    endDrag();
    ordersOf(m_context).turn.runCommand([&] { rightClick(at); });
}

void MapMouse::rightClick(Point at)
{
    PointerModes& pointer = ordersOf(m_context).pointer;
    const std::optional<TilePos> pos = tileUnder(m_context, at);
    // Off the map a mode stays in hand; only the aim of a go-to is let go.
    if (!pos)
        return pointer.cancelGoToDrag();
    // With a mode in hand the click only cancels it and opens no menu.
    if (pointer.cancelCursorMode() != PointerMode::None)
        return;
    if (cityIconAt(m_context.game(), *pos, at).city)
        m_context.screens().encyclopedia->openPageByKey("GCON_Embassies");
    else
        showTileMenu(m_context, *pos, at);
}

} // namespace interface
