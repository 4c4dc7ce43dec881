/*
 * Puts together the texts of the unit box and decides which screens have become useful. The
 * functions keep no state and read the game afresh at each call, so the caller has only to draw
 * again after a change.
 */
#include "interface/panel/panel_facts.h"

#include "interface/context.h"
#include "interface/orders/unit_description.h"
#include "rules/city/city.h"
#include "rules/game/date_text.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

#include <fmt/core.h>

namespace interface {
namespace {

using rules::Label;
using rules::Leader;

// The button is missing in turn 9 and offered in turn 10.
constexpr int kFirstHistographTurn = 10;

template <typename Predicate>
bool anyRival(const Leader& player, Predicate matches)
{
    // Stops at the first match. A player with no living rivals gets false.
    for (const int other : player.state.livingNations().without(player.id)) {
        if (matches(other))
            return true;
    }
    return false;
}

} // namespace

std::string unitTitle(const rules::Unit& unit)
{
    const std::string people = foreignNationality(unit);
    const std::string& name = unit.name.empty() ? unit.unitType().name : unit.name;
    // A unit without a name of its own goes by its type: with the people "Roman", a "Worker"
    // becomes "Roman Worker".
    return people.empty() ? name : people + " " + name;
}

std::string placeOf(const rules::Unit& unit)
{
    // Tested before the city and the tile are asked for, as both depend on a place on the map.
    if (!unit.isOnMap())
        return {};
    const rules::City* city = unit.city();
    return city ? city->name : unit.state().scenario.terrain(unit.tile().terrain()).name;
}

std::string nationLine(const Leader& player)
{
    return fmt::format("{} {} ({}.{}.{})", player.nationAdjective().text, player.government().name, player.taxRate,
                       player.scienceRate, player.luxuryRate);
}

std::string treasuryLine(const Context& context, const Leader& player)
{
    const int income = player.goldPerTurn();
    // A negative income brings its own minus, so the plus is added from zero up: 0 reads "+0".
    return fmt::format("{}   {} {} ({}{} {})", rules::yearText(context.host(), player.state.game.date), player.gold,
                       context.label(Label::Gold), income >= 0 ? context.label(Label::Plus) : "", income,
                       context.label(Label::PerTurn));
}

std::string researchLine(const Context& context, const Leader& player)
{
    std::string line;
    // The golden age comes first, so a mobilized player in one sees just the golden age.
    if (player.isInGoldenAge())
        line = context.label(Label::GoldenAge);
    else if (player.isMobilized())
        line = context.label(Label::Mobilized);
    // A negative number means that nothing is being researched. What is returned may then be
    // empty, but it still counts as one of the player's lines.
    if (player.researching < 0)
        return line;
    // The dashes appear only between two texts; without a golden age or mobilization the line
    // starts with the research.
    return fmt::format("{}{}{} ({})", line, line.empty() ? "" : " -- ", player.formatResearchName(),
                       player.formatTurnsToResearch(player.researching, /*countStored=*/true));
}

std::vector<std::string> playerLines(const Context& context, const Leader& player)
{
    if (!player.state.game.humanPlayers.any())
        return {rules::yearText(context.host(), player.state.game.date)};
    return {nationLine(player), treasuryLine(context, player), researchLine(context, player)};
}

bool isOpenedUp(PanelScreen screen, const Leader& player)
{
    const rules::GameState& state = player.state;
    switch (screen) {
    case PanelScreen::Diplomacy: return anyRival(player, [&](int other) { return player.hasContact(other); });
    case PanelScreen::Missions:
        // Contact is not asked for here: knowing about one living rival, or having a mole there,
        // is enough.
        return anyRival(player, [&](int other) { return player.knowsAbout(other) || player.mole[other]; });
    case PanelScreen::Palace: return state.history.palaceRecords[player.id].stage() > 0;
    case PanelScreen::Histograph: return state.game.turn >= kFirstHistographTurn;
    case PanelScreen::Spaceship:
        // One spaceship part whose technology the player has is enough, whether or not it has been
        // built.
        return std::ranges::any_of(state.scenario.buildings, [&](const core::Building& building) {
            return building.isSpaceshipPart() && player.hasTech(building.requiredTech);
        });
    }
    return false;
}

} // namespace interface
