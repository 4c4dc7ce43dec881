/*
 * Builds and runs the pop-up menus for units and improvements in a city. Each menu is put together
 * from the rows that apply at that moment, every row carrying the action to run when it is chosen.
 * ActionMenu ties the two together by using a row's position as its id. Building, showing and
 * acting happen within one call, so the actions may refer to the caller's local variables.
 */
#include "screens/city/city_menus.h"

#include "engine/engine.h"
#include "engine/widgets/menu.h"
#include "interface/context.h"
#include "interface/orders/orders.h"
#include "interface/orders/unit_commands.h"
#include "interface/popups/choice_popups.h"
#include "interface/popups/popups.h"
#include "interface/ports/screens.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/unit/unit.h"
#include "screens/city/city_texts.h"

namespace screens {
namespace {

using core::OrderFlag;
using interface::Context;
using rules::Label;

/// A menu whose rows bring their own actions.
class ActionMenu {
public:
    ActionMenu(engine::Engine& engine, std::string_view name) : m_menu(engine)
    {
        m_menu.reset();
        m_menu.setName(name);
    }

    void add(std::string_view text, std::function<void()> action)
    {
        // The id is the index that the action is about to get, so this must come before the
        // push_back.
        m_menu.addItem(static_cast<int>(m_actions.size()), text);
        m_actions.push_back(std::move(action));
    }

    void separate()
    {
        // A menu does not begin with a separator: when upgrading is the only thing a unit can do,
        // its row stands alone.
        if (!m_actions.empty())
            m_menu.addSeparator(kSeparatorId);
    }

    void run(base::Point at)
    {
        if (m_actions.empty())
            return;
        m_menu.desktop().hideWidgetHint();
        m_menu.popUp(at);
        // No id means that nothing was chosen. The separator's id has no action behind it and must
        // not be used as an index, so a menu must also stay below that many rows.
        if (const std::optional<int> id = m_menu.chosenId(); id && *id != kSeparatorId)
            m_actions[*id]();
    }

private:
    static constexpr int kSeparatorId = 9999;

    engine::Menu m_menu;
    std::vector<std::function<void()>> m_actions;
};

void offerSale(Context& context, rules::City& city, int improvement)
{
    constexpr int kSell = 0;
    rules::Slots slots;
    // The popup's text can show both what the sale brings and the shields recycled. Any answer but
    // the first leaves the improvement standing.
    slots.number(0, city.improvementSalePrice(improvement)).number(1, city.recyclingShields(improvement));
    if (context.popups().ask("IMPROVEMENT_SCRAP", slots) == kSell)
        city.sellImprovement(improvement);
}

} // namespace

void showUnitMenu(Context& context, const CityTexts& texts, rules::Unit& unit, base::Point at)
{
    if (unit.getArmy())
        return;
    ActionMenu menu(context.engine(), "unit menu");
    const auto addAction = [&](std::string_view text, OrderFlag action) {
        // The action is copied because the parameter is gone by the time the row is chosen. The
        // unit and the context are held by reference, as both outlast the menu.
        menu.add(text, [&, action] { interface::performUnitAction(context, action, &unit); });
    };

    // Left out only for the unit that is already selected and has no order, for which activating
    // would change nothing.
    if (&unit != interface::selectedUnit(context) || unit.order != rules::UnitOrder::None)
        menu.add(texts.activate, [&] { unit.activate(); });
    if (unit.order != rules::UnitOrder::Fortified && unit.canPerformAction(OrderFlag::Fortify))
        addAction(texts.fortify, OrderFlag::Fortify);
    if (unit.canPerformAction(OrderFlag::Disband))
        addAction(texts.disband, OrderFlag::Disband);
    // The type to upgrade to is looked up only after this test, as its result is used as an index
    // into the unit types.
    if (unit.canPerformAction(OrderFlag::Upgrade)) {
        menu.separate();
        addAction(texts.upgradeTo + " " + context.game().scenario.unitTypes[unit.getUpgradeType()].name,
                  OrderFlag::Upgrade);
    }
    menu.run(at);
}

void showImprovementMenu(Context& context, rules::City& city, int improvement, base::Point at)
{
    const core::Building& building = city.state.scenario.buildings[improvement];
    interface::Encyclopedia& encyclopedia = *context.screens().encyclopedia;
    ActionMenu menu(context.engine(), "improvement menu");
    const auto addPage = [&](const std::string& title, int page) {
        menu.add(context.label(Label::Encyclopedia) + ": " + title, [&, page] { encyclopedia.openPage(page); });
    };
    const auto addConcept = [&](std::string_view key) {
        // The encyclopedia may lack a page for the key; the menu then goes without that row.
        const int page = encyclopedia.pageIndexByKey(key);
        if (page != interface::Encyclopedia::kNoPage)
            addPage(encyclopedia.pageTitle(page), page);
    };

    if (city.isImprovementRemovable(improvement))
        menu.add(context.label(Label::Sell), [&] { offerSale(context, city, improvement); });
    // This row is added unconditionally, so an improvement's menu always has something to show,
    // even when it cannot be sold.
    addPage(building.name, interface::encyclopediaPageOf(context, rules::Build::improvement(improvement)));
    if (building.maintenance > 0)
        addConcept("GCON_Happy_Faces");
    if (building.culture > 0)
        addConcept("GCON_Culture");
    menu.run(at);
}

} // namespace screens
