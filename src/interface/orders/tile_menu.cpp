/*
 * Builds and runs the popup menu for one map tile. showTileMenu works out which city and top unit
 * the viewer may see, then fills a TileMenu with the tile's facts, the stack and the city. Each
 * row is stored with a closure, and run() calls the closure of the chosen row. Activating a local
 * unit with Shift held makes run() return true, and the loop then builds a fresh menu for the same
 * tile.
 */
#include "interface/orders/tile_menu.h"

#include "engine/engine.h"
#include "interface/map/city_marks.h"
#include "interface/map/main_screen.h"
#include "interface/map/tile_info_popup.h"
#include "interface/map/unit_stacks.h"
#include "interface/orders/city_names.h"
#include "interface/orders/nation_commands.h"
#include "interface/orders/production_menu.h"
#include "interface/orders/unit_description.h"
#include "interface/popups/context_menu.h"
#include "interface/popups/event_popups.h"
#include "interface/ports/screens.h"
#include "rules/city/city.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/tile_units.h"
#include "rules/world/map_queries.h"

#include <set>

namespace interface {
namespace {

using rules::City;
using rules::Label;
using rules::Unit;

bool isShiftHeld(const Context& context)
{
    return context.engine().graphics().modifiers().has(platform::Modifier::Shift);
}

/// One showing of the menu. Each row carries what choosing it does.
class TileMenu {
public:
    TileMenu(Context& context, core::TilePos pos, base::Point at)
        : m_context(context), m_pos(pos), m_at(at), m_menu(context)
    {
        m_menu.reset();
        m_menu.setName("tile menu");
        add(label(Label::TerrainInfo), [this] { TileInfoPopup(m_context).showTile(m_pos); });
    }

    void addStack(Unit& top)
    {
        addSeparator();
        addUnit(top);
        for (Unit& unit : rules::unitsAt(m_context.game(), m_pos)) {
            // The top unit is already listed, so it is skipped here. The item limit is tested
            // before each further unit, so a big stack is cut short and the city rows that follow
            // still fit.
            if (&unit != &top && !isUnitHidden(unit) && m_menu.itemCount() < kMostBeforeCity)
                addUnit(unit);
        }
    }

    void addCity(City& city)
    {
        addSeparator();
        add(label(Label::Zoom) + " " + label(Label::To) + " " + city.name, [&] { city.refreshScreen(); });
        add(label(Label::Rename) + " " + city.name, [&] { renameCity(m_context, city); });
        add(label(Label::CityView), [&] {
            m_context.playSound(rules::Sound::CityView);
            m_context.screens().cityView->open(city);
        });
        if (city.has(rules::CityFlag::Disorder))
            add(label(Label::DisorderReport), [&] { reportDisorder(m_context, city); });

        addSeparator();
        add(label(Label::ChangeProduction), [&] { showProductionMenu(m_context, city, m_at); });
        add(label(Label::HurryProduction), [&] { city.hurryProduction(); });
        if (city.canDraft())
            add(label(Label::Draft), [&] { city.draft(); });
        if (city.hasIntelligenceIcon()) {
            // The inner call asks for the status icon first, and its result is then passed on to
            // choose the mission.
            add(label(Label::Missions),
                [&] { chooseCityMission(m_context, city, chooseStatusIcon(m_context, city, missionIconsOf(city))); });
        }
        add(label(Label::Governor), [&] { m_context.screens().city->openGovernor(city); });
    }

    /// True when the menu is to open again.
    bool run()
    {
        // This has to come after addStack, which collects the unit types through addUnit.
        addEncyclopediaEntries();
        // Separators hold an empty std::function, and calling one would throw, so the stored
        // action is tested as well as the choice.
        if (const std::optional<int> chosen = m_menu.choose(m_at, kMostRows); chosen && m_actions[*chosen])
            m_actions[*chosen]();
        return m_reopens;
    }

private:
    static constexpr int kMostRows = 42;
    /// However large the stack, the city's rows find room.
    static constexpr int kMostBeforeCity = engine::Menu::kMostItems - 32;

    const std::string& label(Label which) const { return m_context.label(which); }

    void add(const std::string& text, std::function<void()> action)
    {
        // The row's id is the index its action is about to take. Item and action must therefore be
        // added together and in this order, for separators too, or later rows would run the wrong
        // action.
        m_menu.addItem(static_cast<int>(m_actions.size()), text);
        m_actions.push_back(std::move(action));
    }

    void addSeparator()
    {
        m_menu.addSeparator(static_cast<int>(m_actions.size()));
        m_actions.emplace_back();
    }

    void addUnit(Unit& unit)
    {
        m_unitTypes.insert(unit.type);
        add(describeUnit(m_context, unit), [&] {
            // A unit of another player leads to contact with its owner, and m_reopens stays false,
            // so the menu closes.
            if (!unit.state().isLocal(unit.owner))
                return contactUnitOwner(m_context, unit, /*silent=*/true);
            m_reopens = isShiftHeld(m_context);
            unit.activate();
        });
    }

    void addEncyclopediaEntries()
    {
        if (!m_unitTypes.empty())
            addSeparator();
        // The set holds each type once, so three units of one type give a single entry.
        for (const int type : m_unitTypes) {
            add(label(Label::EncyclopediaEntry) + " " + m_context.game().scenario.unitTypes[type].name, [this, type] {
                Encyclopedia& encyclopedia = *m_context.screens().encyclopedia;
                encyclopedia.openPage(encyclopedia.pageFor(type, PageCategory::UnitType));
            });
        }
    }

    Context& m_context;
    core::TilePos m_pos;
    base::Point m_at;
    ContextMenu m_menu;
    std::vector<std::function<void()>> m_actions; ///< By the rows' ids.
    std::set<int> m_unitTypes;
    bool m_reopens = false;
};

} // namespace

void showTileMenu(Context& context, core::TilePos pos, base::Point at)
{
    City* city = rules::cityAt(context.game(), pos);
    // Another player's city is left out of the menu unless the local player sees everything.
    if (city && !city->isLocal() && !rules::localSeesEverything(context.game()))
        city = nullptr;
    if (city && isShiftHeld(context))
        return showProductionMenu(context, *city, at);

    for (bool opens = true; opens;) {
        // The top unit is looked up again on each pass, as activating a unit may change which one
        // is to be shown.
        Unit* top = context.mainScreen().unitToShowAt(pos);
        if (top && !isShownTo(*top, context.viewerSlot()))
            top = nullptr;
        if (!city && !top)
            return TileInfoPopup(context).showTile(pos);

        TileMenu menu(context, pos, at);
        if (top)
            menu.addStack(*top);
        if (city)
            menu.addCity(*city);
        opens = menu.run();
    }
    context.mainScreen().redraw();
}

} // namespace interface
