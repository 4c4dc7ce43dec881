/*
 * Runs the player's dealings with other nations from the map, and the change of mobilization. Each
 * command checks whether it applies, asks through a popup where needed, and then hands the result
 * to the negotiation screen, the spies, the diplomats or the player's own record. A mission can
 * start from a choice of nation or directly from a city's icon; both ways end in
 * chooseCityMission.
 */
#include "interface/orders/nation_commands.h"

#include "interface/map/city_marks.h"
#include "interface/popups/game_popup.h"
#include "interface/popups/popups.h"
#include "interface/ports/screens.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace interface {
namespace {

using rules::Leader;
using rules::StatusIconKind;

/// The agents that the player has in the other's capital.
std::vector<StatusIconKind> agentsWith(const Leader& player, int other)
{
    std::vector<StatusIconKind> agents;
    // War rules out the diplomats even where the embassy stands; a mole below counts in war and
    // peace alike.
    if (player.embassy[other] && !player.isAtWarWith(other))
        agents.push_back(StatusIconKind::Diplomacy);
    if (player.mole[other])
        agents.push_back(StatusIconKind::Espionage);
    return agents;
}

} // namespace

void contactUnitOwner(Context& context, const rules::Unit& unit, bool silent)
{
    constexpr int kContact = 0;

    const Leader& viewer = context.viewer();
    // The test uses the owner that the viewer sees, so a unit that passes for a barbarian cannot
    // be contacted.
    if (unit.visibleOwner(viewer.id) == core::kBarbarians || !viewer.seesTile(unit.pos))
        return;
    const rules::Slots slots{unit.leader().nationAdjective(), unit.unitType().name};
    if (silent || context.popups().ask("ENEMY_UNIT_DOUBLECLICK", slots) == kContact)
        context.screens().negotiation->openDiplomacy(unit.owner, /*confirmed=*/true);
}

void pickMissionTarget(Context& context)
{
    const rules::GameState& state = context.game();
    const Leader& viewer = context.viewer();
    std::vector<rules::Choice> nations;
    for (const int other : state.livingNations().without(viewer.id)) {
        if (!agentsWith(viewer, other).empty())
            nations.push_back({state.leader(other).nationName().text, other});
    }
    const int chosen = nations.empty() ? -1 : context.popups().choose("PICKWHOM", {}, nations);
    // With no nation to offer, `chosen` is -1 and no popup is shown. A nation without a capital
    // ends the command as well.
    const rules::City* capital = chosen > 0 ? state.leader(chosen).capital() : nullptr;
    if (!capital)
        return;
    // Only the diplomats' answer sends the diplomats; anything else, a cancel too, is the spies' business.
    const StatusIconKind agent = chooseStatusIcon(context, *capital, agentsWith(viewer, chosen));
    chooseCityMission(context, *capital,
                      agent == StatusIconKind::Diplomacy ? StatusIconKind::Diplomacy : StatusIconKind::Espionage);
}

void chooseCityMission(Context& context, const rules::City& city, StatusIconKind icon)
{
    // Any other icon does nothing.
    if (icon == StatusIconKind::Espionage)
        context.viewer().spies.chooseMission(city.id);
    else if (icon == StatusIconKind::Diplomacy)
        context.viewer().diplomats.chooseMission(city.id);
}

void askMobilization(Context& context)
{
    Leader& viewer = context.viewer();
    if (!viewer.canChangeMobilization())
        return;
    GamePopup& popup = context.popups().sharedPopup();
    popup.load("CHANGEMOBILIZATION", {.initialItem = viewer.mobilized});
    const int answer = popup.run();
    // Storing the answer as it comes would leave -1, neither state, after a cancel.
    if (answer < 0)
        return;
    viewer.mobilized = answer > 0 ? 1 : 0;
    // The cities are updated after the new state is stored, so that they reckon with it.
    viewer.updateAllCities();
}

} // namespace interface
