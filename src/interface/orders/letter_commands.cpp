/*
 * Turns a typed character, with or without Control, into a function that takes only the context. A
 * constant table pairs characters with up to two commands, and the lookup returns the matching one
 * together with whether it may run while the turn is not listening; the key handler acts on that.
 * The templates bake an order, mission or mode into a function of its own, so that a table entry
 * needs only bare function pointers.
 */
#include "interface/orders/letter_commands.h"

#include "interface/front_end/game_commands.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/orders/city_pickers.h"
#include "interface/orders/nation_commands.h"
#include "interface/orders/orders.h"
#include "interface/orders/unit_commands.h"
#include "interface/panel/control_panel.h"
#include "interface/panel/game_menu.h"
#include "interface/popups/event_popups.h"
#include "interface/ports/screens.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"

namespace interface {
namespace {

using core::AirMission;
using core::OrderFlag;
using core::Strategy;
using rules::Unit;
using rules::UnitOrder;

using Command = void (*)(Context&);

// Commands for the selected unit. Most letters mean what suits the unit and the place.

template <void (*Give)(Context&, Unit&)>
void withUnit(Context& context)
{
    // With no unit selected the key does nothing, which is why the functions given here can take a
    // reference.
    if (Unit* unit = selectedUnit(context))
        Give(context, *unit);
}

template <OrderFlag Action>
void act(Context& context)
{
    performUnitAction(context, Action);
}

// An aircraft flies the mission, anything else gets the order: r means Recon for a plane and a
// road for a worker. With nothing selected the order is still passed on.
template <OrderFlag Action, AirMission Mission>
void actOrFly(Context& context)
{
    if (const Unit* unit = selectedUnit(context); unit && unit->isAir())
        beginAirMission(context, Mission);
    else
        performUnitAction(context, Action);
}

template <PointerMode Mode>
void route(Context& context)
{
    startRouteMode(context, Mode);
}

// Null both for no selection and for a selected unit without the Terraform strategy, so callers
// need a single test.
Unit* selectedWorker(const Context& context)
{
    Unit* unit = selectedUnit(context);
    return unit && unit->hasStrategy(Strategy::Terraform) ? unit : nullptr;
}

template <UnitOrder Order>
void work(Context& context)
{
    if (Unit* worker = selectedWorker(context))
        worker->setOrder(Order);
}

template <UnitOrder Order>
void workForNearestCity(Context& context)
{
    Unit* worker = selectedWorker(context);
    if (!worker)
        return;
    // Only cities of the worker's owner on the worker's own continent count. If there is none, the
    // worker keeps the order it has.
    const rules::CityFilter own{.owner = worker->owner, .continent = worker->tile().continentId()};
    if (const rules::City* city = rules::nearestCity(context.game(), worker->pos, own).city) {
        worker->setOrder(Order);
        worker->aiTarget = city->id;
    }
}

void skip(Context& context)
{
    Orders& orders = ordersOf(context);
    // Done before the selection is looked at, so a pointer mode is dropped even with no unit to
    // skip. In that case the turn ends only if it is already at its end.
    orders.pointer.resetCursorMode();
    if (selectedUnit(context))
        performUnitAction(context, OrderFlag::SkipTurn);
    else if (orders.turn.isAtEndOfTurn())
        orders.turn.endTurn();
}

void automateOrDrop(Context& context)
{
    performUnitAction(context, selectedWorker(context) ? OrderFlag::Automate : OrderFlag::Airdrop);
}

void automateGently(Context& context)
{
    if (Unit* worker = selectedWorker(context))
        automateWorker(*worker, /*keepsImprovements=*/true);
}

// In a city settlers and workers both join it; outside, settlers found a city and workers a
// colony. A unit with both strategies counts as a settler, as that test comes first. Whatever is
// left, aircraft included, bombards.
void buildOrBombard(Context& context, Unit& unit)
{
    if (unit.hasStrategy(Strategy::Settle))
        performUnitAction(context, unit.isInCity() ? OrderFlag::JoinCity : OrderFlag::BuildCity);
    else if (unit.hasStrategy(Strategy::Terraform))
        performUnitAction(context, unit.isInCity() ? OrderFlag::JoinCity : OrderFlag::BuildColony);
    else if (unit.hasStrategy(Strategy::Leader))
        performUnitAction(context, OrderFlag::BuildArmy);
    else
        actOrFly<OrderFlag::Bombard, AirMission::Bombing>(context);
}

// Pollution goes first: on a polluted forest tile the forest can be cleared only once the
// pollution is gone. On any other terrain without pollution nothing happens.
void clearTile(Context& context, Unit& unit)
{
    if (unit.tile().hasPollution())
        performUnitAction(context, OrderFlag::ClearPollution);
    else if (unit.tile().terrain() == core::TerrainType::Forest)
        performUnitAction(context, OrderFlag::ClearForest);
    else if (unit.tile().terrain() == core::TerrainType::Jungle)
        performUnitAction(context, OrderFlag::ClearJungle);
}

void explore(Context&, Unit& unit)
{
    unit.setOrder(UnitOrder::Explore);
}

void loadOrUnload(Context& context, Unit& unit)
{
    // Both tests together form the condition. An army always loads, even with a capacity of its
    // own; another unit loads at capacity 0 and unloads at, say, 4.
    performUnitAction(context, unit.isArmy() || unit.unitType().capacity == 0 ? OrderFlag::Load : OrderFlag::Unload);
}

void upgradeItsType(Context& context, Unit& unit)
{
    upgradeAll(context, unit.type);
}

void centreOnUnit(Context& context, Unit& unit)
{
    context.mainScreen().view().centreOn(unit.pos);
}

// The other commands.

/// For a command that answers something, or belongs to the main screen.
template <auto Function>
void call(Context& context)
{
    // The branch not taken is discarded, since it would not compile for the other kind of
    // function. A result is dropped, so functions that return something fit the Command type too.
    if constexpr (std::is_member_function_pointer_v<decltype(Function)>)
        (context.mainScreen().*Function)();
    else
        Function(context);
}

template <rules::MissionSet rules::Leader::*Agents>
void missionsAtHome(Context& context)
{
    rules::Leader& viewer = context.viewer();
    // Without a capital, or with no agents available, nothing happens. The mission is chosen for
    // the viewer's own capital.
    if (const rules::City* capital = viewer.capital(); capital && (viewer.*Agents).isAvailable())
        (viewer.*Agents).chooseMission(capital->id);
}

template <ActionPlacement Placement>
void placeActions(Context& context)
{
    context.mainScreen().panel().setPlacement(Placement);
}

void centreOnCapital(Context& context)
{
    if (const rules::City* capital = context.viewer().capital())
        context.mainScreen().view().centreOn(capital->pos());
}

void openEncyclopedia(Context& context)
{
    Encyclopedia& encyclopedia = *context.screens().encyclopedia;
    encyclopedia.openPage(encyclopedia.pageFor(0, PageCategory::Menu));
}

void openDiplomacy(Context& context)
{
    context.screens().negotiation->openDiplomacy(-1, /*confirmed=*/true);
}

void showAudioPreferences(Context& context)
{
    context.screens().media->showAudioPreferences();
}

/// Which of a letter's two commands may be done at any moment.
enum class Anytime { Neither, Plain, WithControl, Both };

struct Binding {
    std::string_view letters;
    Command plain;
    /// Null for the same as without Control.
    Command withControl = nullptr;
    // In a row without a Control command, Plain covers the key with Control as well.
    Anytime anytime = Anytime::Neither;
};

// Matching is case-sensitive: a row with both cases, such as bB, ignores Shift, while c and C have
// rows of their own. No character stands in two rows, so the order of the rows does not matter.
constexpr Binding kBindings[] = {
    {"\twW", act<OrderFlag::Wait>},
    {" ", skip},
    {"a", automateOrDrop},
    {"A", automateGently},
    {"bB", withUnit<buildOrBombard>, route<PointerMode::ColonyTo>},
    {"c", withUnit<centreOnUnit>, openEncyclopedia, Anytime::Both},
    {"C", withUnit<clearTile>, openEncyclopedia, Anytime::WithControl},
    {"d", act<OrderFlag::Disband>},
    {"D", openDiplomacy},
    {"e", withUnit<explore>, missionsAtHome<&rules::Leader::diplomats>},
    {"E", pickMissionTarget, missionsAtHome<&rules::Leader::spies>},
    {"f", act<OrderFlag::Fortify>, act<OrderFlag::BuildFort>},
    {"F", work<UnitOrder::AutoClearForests>},
    {"g", act<OrderFlag::GoTo>, call<&MainScreen::toggleGrid>, Anytime::WithControl},
    {"G", askRevolution, goToCity},
    {"hH", centreOnCapital, act<OrderFlag::FinishImprovements>, Anytime::Plain},
    {"i", act<OrderFlag::Irrigate>, workForNearestCity<UnitOrder::IrrigateForCity>},
    {"I", workForNearestCity<UnitOrder::ImproveCityTiles>},
    {"J", work<UnitOrder::AutoClearJungles>},
    {"l", withUnit<loadOrUnload>, call<loadGameCommand>},
    {"L", showCityList, nullptr, Anytime::Plain},
    {"m", act<OrderFlag::BuildMine>, runMainMenu},
    {"M", askMobilization, call<&MainScreen::toggleReducedView>, Anytime::WithControl},
    {"nN", act<OrderFlag::PlantForest>, work<UnitOrder::AutoWork>},
    {"p", actOrFly<OrderFlag::Pillage, AirMission::PrecisionBombing>, showPreferences, Anytime::WithControl},
    {"P", work<UnitOrder::AutoClearPollution>},
    {"q", nullptr, confirmRetire},
    {"Q", nullptr, call<confirmQuit>, Anytime::WithControl},
    {"r", actOrFly<OrderFlag::BuildRoad, AirMission::Recon>, route<PointerMode::RoadTo>},
    {"R", actOrFly<OrderFlag::BuildRailroad, AirMission::Rebase>, route<PointerMode::RailroadTo>},
    {"s", actOrFly<OrderFlag::BuildFort, AirMission::Interception>, saveGameCommand},
    {"S", showAudioPreferences, nullptr, Anytime::Plain},
    {"tT", act<OrderFlag::Airlift>},
    {"u", act<OrderFlag::Upgrade>},
    {"U", withUnit<upgradeItsType>},
    {"zZ", call<&MainScreen::toggleZoom>, nullptr, Anytime::Plain},
    {"_", placeActions<ActionPlacement::Rows>, nullptr, Anytime::Plain},
    {"|", placeActions<ActionPlacement::Columns>, nullptr, Anytime::Plain},
};

} // namespace

std::optional<LetterCommand> letterCommand(char letter, bool control)
{
    for (const auto& [letters, plain, withControl, anytime] : kBindings) {
        // Control counts only if the row has a command for it, so Control with d still disbands. A
        // null plain command is passed over, so q alone ends in nullopt.
        const bool controlled = control && withControl;
        const Command command = controlled ? withControl : plain;
        if (command && letters.find(letter) != std::string_view::npos) {
            // The row of g says WithControl: with Control the two agree and the grid may be
            // toggled at any moment; without it this is Plain, and the go-to has to wait.
            const Anytime mine = controlled ? Anytime::WithControl : Anytime::Plain;
            return LetterCommand{command, anytime == Anytime::Both || anytime == mine};
        }
    }
    return std::nullopt;
}

} // namespace interface
