/*
 * Greets the player at the start of a new game with a popup that names the leader, the starting
 * techs and the traits. showDawnOfMan fills the popup's numbered slots from the helpers, and picks
 * a second text when there are no techs or too few traits to tell of.
 */
#include "interface/front_end/greeting.h"

#include "interface/popups/popups.h"
#include "interface/ports/screens.h"
#include "interface/style/labels.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <fmt/core.h>

namespace interface {

namespace {

// Free techs that are unset or belong to an era after the first are left out, so the result can be
// empty. A tech on page 12 becomes "$LINK<name=12>", with the tech's own name before the sign.
std::vector<std::string> startingTechLinks(const Context& context, const core::GameRace& race)
{
    std::vector<std::string> links;
    for (int index = 0; index < core::Race::kFreeTechCount; ++index) {
        const int tech = race.freeTech(index);
        if (tech == core::kNone || context.game().scenario.techs[tech].era != 0)
            continue;
        const int page = context.screens().encyclopedia->pageFor(tech, PageCategory::Technology);
        links.push_back(fmt::format("$LINK<{}={}>", context.game().scenario.techs[tech].name, page));
    }
    return links;
}

} // namespace

void showDawnOfMan(Context& context)
{
    if (!context.game().game.humanPlayers.any())
        return;
    const rules::Leader& player = context.viewer();
    rules::Slots slots{player.leaderName(), player.rulerTitle(), player.researchersName()};

    const std::vector<std::string> techs = startingTechLinks(context, player.gameRace());
    const std::vector<std::string> traits = traitNames(context, player.race());
    // The slots below read traits[0] and traits[1], so a race with fewer than two must take the
    // other text. Slots 0 to 2 are filled above, which is why the list starts at 3.
    const bool isGifted = !techs.empty() && traits.size() >= 2;
    if (isGifted)
        slots.text(3, listInWords(techs, context.label(rules::Label::And))).text(4, traits[0]).text(5, traits[1]);
    context.popups().ask(isGifted ? "DAWN_OF_MAN" : "DAWN_OF_MAN_NO_TECHS", slots);
}

std::vector<std::string> traitNames(const Context& context, const core::Race& race)
{
    std::vector<std::string> names;
    // The index counts every trait, also those the race lacks, because the labels from
    // Label::Militaristic on have to follow the order of core::kTraits. A race with only the third
    // trait gets the label at offset 2.
    for (int index = 0; const core::Trait trait : core::kTraits) {
        if (race.hasTrait(trait))
            names.push_back(context.labels().after(rules::Label::Militaristic, index));
        ++index;
    }
    return names;
}

std::string listInWords(std::span<const std::string> items, std::string_view wordForAnd)
{
    std::string text;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // With three items, ", " comes before index 1 and the word before index 2. A single item
        // gets no separator, and an empty span gives an empty text.
        if (index > 0)
            text += index + 1 == items.size() ? fmt::format(" {} ", wordForAnd) : ", ";
        text += items[index];
    }
    return text;
}

} // namespace interface
