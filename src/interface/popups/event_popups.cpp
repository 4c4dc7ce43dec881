/*
 * Tells the local player of events or asks about them, and carries out the answer. An answer is
 * the index of a choice, which is either compared directly or cast to one of the enums below.
 * Popups with a summary hand their answer to a callback instead of returning it, and
 * advisorOnRequest makes that callback.
 */
#include "interface/popups/event_popups.h"

#include "interface/orders/orders.h"
#include "interface/popups/popups.h"
#include "interface/ports/screens.h"
#include "interface/style/icon_sheets.h"
#include "interface/style/interface_art.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace interface {

namespace {

using rules::Mood;
using rules::Slots;

// Answers are cast straight to these two enums, so their order must follow that of the choices in
// the popup's text. An answer outside the range matches no case and does nothing.
enum class GovernmentChoice { ReadAboutIt, Revolt };
enum class DisorderChoice { LetItBe, HireEntertainers, OpenCity };

/// For a popup whose first choice asks for an advisor.
Popups::ReportCallback advisorOnRequest(Context& context, Advisor advisor)
{
    // The advisor is captured by value because the callback can outlive this call; the context is
    // held by reference and must outlive the callback.
    return [&context, advisor](int answer) {
        if (answer == 0)
            context.screens().advisors->open(advisor);
    };
}

int countKnownGovernments(const rules::Leader& player)
{
    const core::RuleSet& rules = player.state.scenario;
    int count = 0;
    // The present government counts too if its technology is known, which is why askRevolution
    // wants at least two. The transition government is left out, as nobody can choose it.
    for (int government = 0; government < rules.governmentCount(); ++government)
        count += government != rules.transitionGovernment && player.hasTech(rules.governments[government].requiredTech);
    return count;
}

void offerGovernment(Context& context, const core::Government& government, int tech)
{
    rules::Leader& player = context.viewer();
    const Slots slots =
        Slots{player.rulerTitle()}.text(2, player.government().name).link(0, government.name, government.lorecodexKey);
    const engine::Sprite& picture = context.art().techIcon(player.state.scenario, tech, IconSize::Large);
    const auto ask = [&] {
        return GovernmentChoice{context.popups().askWithPicture("NEW_GOVERNMENT_AVAILABLE", slots, picture)};
    };

    GovernmentChoice choice = ask();
    // Reading the page leads back to the same question, until the player gives another answer.
    for (; choice == GovernmentChoice::ReadAboutIt; choice = ask())
        context.screens().encyclopedia->openPageByKey(government.lorecodexKey);
    if (choice == GovernmentChoice::Revolt)
        player.startRevolution();
}

/// Whether the war accounts for at least half of the unhappy citizens. The causes are kept as percentages.
bool isWearyOfWar(const rules::City& city)
{
    constexpr int kHalf = 50;
    const auto share = [&](rules::MoodCause cause) { return city.moodCauses[static_cast<std::size_t>(cause)]; };
    // Shares of 30 and 20 make 50 and count as weary; 30 and 19 do not.
    return share(rules::MoodCause::WarWeariness) + share(rules::MoodCause::EnemyNationals) >= kHalf;
}

void hireEntertainers(rules::City& city)
{
    // Citizens are moved one at a time, since each move can change the moods that the next test
    // reads. It ends once the happy are as many as the unhappy, or no worker can be spared.
    while (city.canSpareWorker(false) &&
           city.countCitizensWithMood(Mood::Happy) < city.countCitizensWithMood(Mood::Unhappy)) {
        // When no citizen was changed, the loop's condition would stay true for ever.
        if (city.makeSpecialists(1, false, city.bestSpecialistType(rules::Commerce::Luxury)) == 0)
            return;
    }
}

} // namespace

void askRevolution(Context& context)
{
    rules::Leader& player = context.viewer();
    // This test comes first, so that a player in transition is not told that no revolution is
    // available.
    if (player.governmentId == player.state.scenario.transitionGovernment)
        context.popups().ask("ALREADYREVOLTING", {player.nationNoun()});
    else if (countKnownGovernments(player) < 2)
        context.popups().ask("REVOLUTIONNOTAVAILABLE");
    else if (context.popups().ask("CONFIRMREVOLUTION") == 0)
        player.startRevolution();
}

void announceGovernment(Context& context, int tech)
{
    for (const core::Government& government : context.game().scenario.governments)
        if (government.requiredTech == tech)
            offerGovernment(context, government, tech);
}

void announcePlayerDestroyed(Context& context, int destroyed, int destroyer)
{
    const rules::GameState& state = context.game();
    const rules::Leader& viewer = context.viewer();
    const rules::Leader& victim = state.leader(destroyed);
    const bool byNation = destroyer > core::kBarbarians;

    // The slots are numbered one by one, so the title and era stay in 2 and 3 even when barbarians
    // leave 1 unfilled.
    Slots slots{victim.nationNoun()};
    if (byNation)
        slots.text(1, state.leader(destroyer).nationAdjective());
    slots.text(2, viewer.rulerTitle());
    slots.text(3, state.scenario.eras[victim.era].name);

    const Popups::ReportCallback toForeignAdvisor = advisorOnRequest(context, Advisor::Foreign);
    // This popup returns its answer at once, so the callback is called by hand and both paths lead
    // to the same advisor.
    if (destroyer == viewer.id)
        return toForeignAdvisor(context.popups().ask("ORV_DESTROYED_BY_PLAYER", slots));
    // A destroyer whom the viewer has not met goes unnamed, just as barbarians do.
    const std::string key = byNation && viewer.hasContact(destroyer) ? "ORV_DESTROYED_BY_ORV" : "ORV_DESTROYED";
    context.popups().showSummaryPopup("SUMMARY_" + key, "VERBOSE_" + key, slots, toForeignAdvisor);
}

void reportDisorder(Context& context, rules::City& city)
{
    if (!city.isLocal() || !city.has(rules::CityFlag::Disorder))
        return;
    // The two tests are independent and so give four keys, up to DISORDER_REPORT_ENTERTAINERS_WAR.
    std::string key = city.canSpareWorker(false) ? "DISORDER_REPORT_ENTERTAINERS" : "DISORDER_REPORT";
    if (isWearyOfWar(city))
        key += "_WAR";

    const DisorderChoice choice{context.popups().ask(key, {city.owner().rulerTitle(), city.name})};
    if (choice == DisorderChoice::HireEntertainers)
        hireEntertainers(city);
    else if (choice == DisorderChoice::OpenCity)
        context.screens().city->openCity(city);
}

void reportTravelers(Context& context, int player, int improvement)
{
    const rules::GameState& state = context.game();
    // No word comes of the player's own wonders, of nations not yet met, or while a human's turn
    // is running.
    if (state.isLocal(player) || ordersOf(context).turn.isInHumanTurn() || !context.viewer().hasContact(player))
        return;
    // The sign is dropped: 7 and -7 both mean building 7.
    const core::Building& wonder = state.scenario.buildings[std::abs(improvement)];
    const Slots slots = Slots{state.leader(player).nationNoun(), wonder.name}.link(0, wonder.name, wonder.lorecodexKey);
    context.popups().showSummaryPopup("SUMMARY_TRAVELERS_REPORT", "VERBOSE_TRAVELERS_REPORT", slots,
                                      advisorOnRequest(context, Advisor::Culture));
}

} // namespace interface
