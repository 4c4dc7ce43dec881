// What a player knows, what knowledge costs, and what follows from gaining it.
#include "base/math.h"
#include "core/io/numbers.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

// Tracks which technologies a player knows, sets the price of the next one and carries out what
// follows from learning it. advanceResearch compares the stored points with researchTarget and
// passes a finished subject to grantTech, which is also the way in for gifts and shared
// technologies. grantTech records the knowledge first, then updates wonders, builds, trade and
// era, and picks a new subject if the old one is settled. A subject number equal to the count of
// technologies stands for future technology, which can be researched again and again.
constexpr int kFutureTechCost = 200;
// Together with the maximum this bounds the points asked for: at 10 points a turn, no less than 40
// and no more than 320 for a fresh subject.
constexpr int kMinResearchTurns = 4;
constexpr int kMaxResearchTurns = 32;
/// How many contacts must know a technology for a wonder to share it.
constexpr int kSharersNeeded = 2;

/// Measures chains of prerequisites, each technology once. A cycle in the rules ends where it closes.
class PrerequisiteChains {
public:
    // Keeps a reference to the list, which must outlive this object.
    explicit PrerequisiteChains(const std::vector<core::Tech>& techs) : m_techs(techs), m_lengths(techs.size(), 0) {}

    int longestEndingIn(int tech)
    {
        // An empty prerequisite slot falls outside the list and adds nothing to a chain.
        if (!base::inRange(tech, std::ssize(m_techs)))
            return 0;
        if (m_lengths[tech] == 0) {
            // Set before the descent: a cycle that comes back here finds 1 instead of 0 and goes
            // no deeper.
            m_lengths[tech] = 1;
            int longest = 0;
            for (const int prerequisite : m_techs[tech].prerequisites)
                longest = std::max(longest, longestEndingIn(prerequisite));
            // A technology without prerequisites has length 1, one that needs it 2, and one that
            // needs both 3, as the longest branch counts and not the sum.
            m_lengths[tech] += longest;
        }
        return m_lengths[tech];
    }

private:
    const std::vector<core::Tech>& m_techs;
    std::vector<int> m_lengths; ///< 0 until measured.
};

core::PlayerSet contactsWhoKnow(const Leader& player, int tech)
{
    core::PlayerSet contacts;
    // Dead nations are left out even if they once knew it. The index is not checked, so tech must
    // be a real technology.
    for (const int other : player.state.livingNations() & player.state.game.techKnownBy[tech])
        contacts.set(other, player.hasContact(other));
    return contacts;
}

void noteSourcesIfCurrent(Leader& player, int tech, std::string first, std::string second = {})
{
    // Must run before grantTech, which moves on to another subject; after that the comparison
    // would fail and the notice be lost.
    if (tech != player.researching)
        return;
    player.libraryNotice = true;
    player.libraryNationA = std::move(first);
    player.libraryNationB = std::move(second);
    player.libraryTech = tech;
}

void announceFreeTech(const Leader& player, int tech)
{
    const core::Tech& record = player.state.scenario.techs[tech];
    Slots slots{player.rulerTitle(), player.researchersName()};
    player.state.notifier.techPopup("TECH_FREE", slots.link(0, record.name, record.lorecodexKey), tech);
}

void modernizeUnitBuilds(const Leader& player)
{
    for (City& city : player.cities()) {
        const Build build = city.getProduction();
        // Only the unit in production is replaced. Improvements, and units without a successor,
        // stay as they are.
        const int successor = build.isUnit() ? city.upgradeTypeFor(build.item) : core::kNone;
        if (successor != core::kNone)
            city.setProduction(Build::unit(successor), false);
    }
}

void extendTrade(Leader& player, int tech)
{
    GameState& state = player.state;
    // Trade over water can link cities of different nations, so the whole network is rebuilt; a
    // newly revealed good concerns this player's part alone.
    if (state.scenario.techs[tech].flags.hasAny({core::TechFlag::SeaTrade, core::TechFlag::OceanTrade}))
        state.network.rebuildAll(false);

    const auto isRevealed = [tech](const core::Good& good) { return good.requiredTech == tech; };
    if (std::any_of(state.scenario.goods.begin(), state.scenario.goods.end(), isRevealed)) {
        state.network.rebuildForPlayer(player.id, true, false);
        player.updateAllCities();
    }
}

bool enablesGovernment(const core::RuleSet& rules, int tech)
{
    return std::any_of(rules.governments.begin(), rules.governments.end(),
                       [tech](const core::Government& government) { return government.requiredTech == tech; });
}

/// Points the local player to the governments and the embassies that the technology opens up.
void offerNewPossibilities(Leader& player, int tech)
{
    GameState& state = player.state;
    state.prompter.announceGovernment(tech);
    // Embassies are offered only if there is somebody to send to, and the answer 0 accepts.
    if (state.scenario.techs[tech].has(core::TechFlag::Diplomats) && player.countContacts() > 0 &&
        state.prompter.ask("WRITING") == 0)
        player.diplomats.chooseMission(player.capitalId);
}

} // namespace

bool Leader::hasTech(int tech) const
{
    const std::vector<core::PlayerSet>& knownBy = state.game.techKnownBy;
    // A negative number means that nothing is required, so it counts as known. Future technology
    // lies past the end and is never known.
    return tech < 0 || (tech < std::ssize(knownBy) && knownBy[tech].has(id));
}

bool Leader::canResearch(int tech) const
{
    if (!base::inRange(tech, state.scenario.techCount()) || hasTech(tech))
        return false;
    const core::Tech& record = state.scenario.techs[tech];
    // A technology without an era can't be researched, nor can one of an era that the player has
    // yet to reach.
    return record.era != core::kNone && record.era <= era &&
           std::all_of(record.prerequisites.begin(), record.prerequisites.end(),
                       [this](int prerequisite) { return hasTech(prerequisite); });
}

int Leader::techDepth(int tech, int depth) const
{
    // The chain includes the technology itself, so one without prerequisites gives depth + 1.
    // Lengths are measured afresh on each call.
    return depth + PrerequisiteChains(state.scenario.techs).longestEndingIn(tech);
}

int Leader::researchCost(int tech, bool asHuman) const
{
    // Wide arithmetic, because the product of several factors may pass the range of int before it
    // is divided.
    std::int64_t cost = costFactor(asHuman);
    if (base::inRange(tech, state.scenario.techCount())) {
        // The more of its contacts know a technology, the cheaper it is.
        const int nations = std::max(1, state.livingNations().count());
        const int ignorant = nations - contactsWhoKnow(*this, tech).count();
        // Factor 10, cost 30 and 2 knowing contacts among 8 nations give 10 * 30 * 2 * 6 / 8 =
        // 450. If nobody knew it, the price would be 600.
        cost = cost * state.scenario.techs[tech].cost * 2 * ignorant / nations;
    } else {
        cost *= kFutureTechCost;
    }
    // The rate is a percentage: 450 at 160 becomes 720. The lower bound matters when every nation
    // is a contact that knows it, which brings the cost to 0.
    return std::max(1, base::saturate(cost * state.worldSize().techRate / 100));
}

int Leader::researchTarget(int tech, bool asHuman) const
{
    if (tech == core::kNone)
        return 0;
    const int cost = researchCost(tech, asHuman);
    const int science = totalResearch();
    if (tech != researching) {
        // A subject not yet begun gets the full range of turns. With no science a pace of 1 keeps
        // the bounds from collapsing to 0.
        const int pace = science == 0 ? 1 : science;
        return core::clamp(cost, kMinResearchTurns * pace, kMaxResearchTurns * pace);
    }

    // The turns already spent shorten both bounds, and only the missing points are clamped. With
    // cost 500, 100 points stored, 10 turns spent and 10 points a turn, 400 are missing but 22 *
    // 10 = 220 is the most, so the target is 320.
    const int leastTurns = std::max(0, kMinResearchTurns - researchTurns);
    const int mostTurns = std::max(0, kMaxResearchTurns - researchTurns);
    if (science == 0)
        return researchPoints + mostTurns;
    const int missing = std::max(0, cost - researchPoints);
    return researchPoints + core::clamp(missing, leastTurns * science, mostTurns * science);
}

int Leader::turnsToResearch(int tech, bool countStored) const
{
    const int science = totalResearch();
    // Also protects the division below.
    if (science == 0)
        return kNeverResearched;
    const int points = researchTarget(tech) - (countStored && tech == researching ? researchPoints : 0);
    // Rounds up: 220 points at 30 a turn take 8 turns. A subject already paid for still shows 1.
    return std::max(1, (points + science - 1) / science);
}

bool Leader::isResearchStarved() const
{
    // Future technology is left out, and stored points are ignored, so the answer does not change
    // merely because a subject is nearly done.
    return researching != state.scenario.techCount() && scienceRate < taxRate &&
           turnsToResearch(researching, false) > kMinResearchTurns;
}

void Leader::setResearch(int tech)
{
    // Naming the current subject again keeps its progress; any real change throws away both points
    // and turns.
    if (tech == researching)
        return;
    researching = tech;
    researchPoints = 0;
    researchTurns = 0;
}

void Leader::advanceResearch()
{
    if (cityCount == 0)
        return;
    if (researching != core::kNone && totalResearch() > 0) {
        // Counted before the test, so the fourth turn is the first on which the minimum no longer
        // holds the target above the stored points.
        ++researchTurns;
        if (researchPoints >= researchTarget(researching))
            grantTech(researching, TechSource::Research);
    }
    gainSharedTechs();
    if (researchPoints >= 0 && researching == core::kNone)
        setResearch(nextResearch(false));
}

void Leader::grantTech(int tech, TechSource source)
{
    if (tech < 0)
        return;
    // Future technology is only counted. The subject stays as it is, so the next one starts from 0
    // points.
    if (tech >= state.scenario.techCount()) {
        researchPoints = 0;
        researchTurns = 0;
        ++futureTechs;
        return;
    }

    // Tested before the player is entered below, so a technology granted twice is counted once.
    if (!hasTech(tech))
        ++techsKnown;
    state.game.techKnownBy[tech].add(id);
    // The wonders that the technology outdates lapse at once; what they grant lapses after the builds move on.
    surveyKnowledgeAndWonders();
    if (source == TechSource::AnnouncedGift && isLocal())
        announceFreeTech(*this, tech);
    modernizeUnitBuilds(*this);
    rebuildGrantedImprovements();
    extendTrade(*this, tech);

    // The era comes first, so that its technologies are on offer for the next research.
    const bool newEra = checkEraAdvance();
    // nextResearch runs while researching still names the old subject, which the question to the
    // player needs; setResearch then clears the progress.
    if (tech == researching)
        setResearch(nextResearch(source == TechSource::Research));
    if (newEra)
        advanceEra();

    if (!isHuman() && enablesGovernment(state.scenario, tech))
        considerRevolution();
    if (isLocal() && !state.prompter.isNegotiating())
        offerNewPossibilities(*this, tech);
}

void Leader::grantTechFrom(int tech, const Leader& giver)
{
    if (tech == core::kNone)
        return;
    noteSourcesIfCurrent(*this, tech, giver.nationNoun().text);
    grantTech(tech, TechSource::Gift);
}

void Leader::gainSharedTechs()
{
    if (countWondersWithEffect(core::WonderFlag::GainsSharedAdvances) == 0)
        return;
    for (int tech = 0; tech < state.scenario.techCount(); ++tech) {
        const core::PlayerSet sharers = contactsWhoKnow(*this, tech);
        // Two living contacts must know it; nations that the player has not met do not help.
        if (hasTech(tech) || sharers.count() < kSharersNeeded)
            continue;
        const int first = *sharers.begin();
        // Takes the highest nation in the set, as first is the lowest: for nations 1, 2 and 4 the
        // bits are 10110, the width is 5 and the last is 4. At least two sharers means that the
        // two names differ.
        const int last = static_cast<int>(std::bit_width(sharers.bits())) - 1;
        noteSourcesIfCurrent(*this, tech, state.leader(first).nationNoun().text, state.leader(last).nationNoun().text);
        grantTech(tech, TechSource::AnnouncedGift);
    }
}

} // namespace rules
