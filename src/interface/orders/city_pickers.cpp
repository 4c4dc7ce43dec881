/*
 * Lets the player pick a city from a popup list, either as a destination for the selected unit or
 * to centre the map on. Each path gathers its own candidates, and `pickCity` then shows them and
 * turns the answer back into a city. An empty list still opens the popup, with a line that gives
 * the reason.
 */
#include "interface/orders/city_pickers.h"

#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/orders/orders.h"
#include "interface/popups/game_popup.h"
#include "interface/popups/popups.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace interface {
namespace {

using engine::PopupFlag;
using rules::City;
using rules::Label;
using rules::Unit;

constexpr engine::PopupFlags kPickerFlags{PopupFlag::ListBox, PopupFlag::Cancel};

bool canSailTo(const Unit& ship, const City& city)
{
    const rules::World& world = ship.state().world;
    // The tiles around the ship count, not just its own, so a ship lying in a port on land still
    // finds the water beside it. One shared body of water is enough.
    return world.spiral(ship.pos, core::kNeighbourhood).any([&](core::TilePos near) {
        const core::Tile& tile = world.tileAt(near);
        return tile.isWater() && city.bordersWaterBody(tile.continentId());
    });
}

bool canReach(const Unit& unit, const City& city)
{
    if (unit.isSea())
        return canSailTo(unit, city);
    return unit.isAir() || city.continent() == unit.tile().continentId();
}

/// Lists the cities, or says why there are none. Null unless one is chosen.
template <typename TextOf>
const City* pickCity(Context& context, GamePopup& popup, const std::vector<const City*>& cities, TextOf textOf,
                     Label whyNone)
{
    // Each item carries the city's id, which `run` returns and the lookup below needs; the
    // position in the list would not do.
    for (const City* city : cities)
        popup.list().addItem(textOf(*city), city->id);
    if (cities.empty())
        popup.addTextLine(context.label(whyNone));
    const int chosen = popup.run();
    return cities.empty() ? nullptr : context.game().cities.objectAt(chosen);
}

} // namespace

std::vector<const City*> citiesInReach(const Unit& unit)
{
    // These point into the game's own cities, so use them before any city is added or removed.
    std::vector<const City*> cities;
    for (const City& city : unit.leader().cities()) {
        if (canReach(unit, city))
            cities.push_back(&city);
    }
    return cities;
}

void goToCity(Context& context)
{
    Unit* unit = selectedUnit(context);
    if (!unit)
        return;
    const Label whyNone = unit->isSea() ? Label::NoCityBySea : unit->isAir() ? Label::NoCityByAir : Label::NoCityByLand;
    GamePopup& popup = context.popups().load("GOTO_CITY", {}, kPickerFlags);
    const City* city = pickCity(context, popup, citiesInReach(*unit), std::mem_fn(&City::name), whyNone);
    // Choosing the city where the unit already stands gives no order.
    if (!city || unit->isAt(city->pos()))
        return;
    if (unit->isAir())
        unit->moveAndUpdate(city->pos());
    else
        setGoToOrder(*unit, city->pos());
}

std::string cityListText(const City& city)
{
    std::string name = city.isCapital() ? "{" + city.name + "}" : city.name;
    // A foreign capital named Rome reads "[{Rome}] [(Roman)]", the player's own just "{Rome}".
    return city.isLocal() ? name : "[" + name + "] [(" + city.owner().nationAdjective().text + ")]";
}

void showCityList(Context& context)
{
    std::vector<const City*> known;
    for (const City& city : context.game().cities) {
        // The city's tile has to be explored, whoever owns the city.
        if (context.viewer().hasExplored(city.pos()))
            known.push_back(&city);
    }
    GamePopup& popup = context.popups().sharedPopup();
    popup.begin(kPickerFlags);
    popup.setName("city list");
    popup.setCaption(context.label(Label::CityListTitle));
    if (const City* city = pickCity(context, popup, known, cityListText, Label::NoKnownCities))
        context.mainScreen().view().centreOn(city->pos());
}

} // namespace interface
