// Choosing a mission and its target.
#include "rules/city/city.h"
#include "rules/diplomacy/mission_set.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

namespace {

using core::Mission;

// Before experience: prepare still adds the government's bonus or malus, so this may end below
// 100.
constexpr int kCertain = 100;
constexpr int kPlantMoleChance = 50;

/// The popups on the way to a mission.
struct MissionPopups {
    std::string_view list;     ///< Offers the targets; empty when the target is always the capital.
    std::string_view noTarget; ///< Says that none is open to the mission.
    bool priced;               ///< The list gives the cost of each, there being no safety level to choose.
};

// Indexed by the value of Mission, so the rows must stay in the order of that enumeration. A
// mission that is priced here gets a fixed chance in termsFor; the others have their cost settled
// by the safety level.
constexpr std::array<MissionPopups, core::kMissionCount> kMissionPopups = {{
    {"ESPIONAGE_START_MISSION_ESTABLISH_EMBASSY", "ESPIONAGE_NO_EMBASSIES_AT_THIS_TIME", true},
    {"ESPIONAGE_START_MISSION_INVESTIGATE_CITY", "ESPIONAGE_MISSION_INVESTIGATE_CITY_IMMUNE", true},
    {"", "ESPIONAGE_MISSION_STEAL_TECH_IMMUNE", false},
    {"", "ESPIONAGE_MISSION_STEAL_WORLD_MAP_IMMUNE", false},
    {"ESPIONAGE_START_MISSION_PLANT_MOLE", "ESPIONAGE_NO_NATIONS_WITHOUT_MOLES", true},
    {"", "ESPIONAGE_MISSION_STEAL_PLANS_IMMUNE", false},
    {"ESPIONAGE_START_MISSION_INITIATE_PROPAGANDA", "ESPIONAGE_MISSION_INITIATE_PROPAGANDA_IMMUNE", true},
    {"ESPIONAGE_START_MISSION_SABOTAGE_PRODUCTION", "ESPIONAGE_MISSION_SABOTAGE_PRODUCTION_IMMUNE", false},
    {"ESPIONAGE_START_MISSION_EXPOSE_MOLE", "ESPIONAGE_MISSION_EXPOSE_MOLE_IMMUNE", false},
}};

/// Finds the city at which one mission is aimed.
class Targeting {
public:
    // Looks up the popups without a range test, so the mission must have a row in kMissionPopups.
    Targeting(const MissionSet& agents, Leader& owner, Mission mission, const Leader& target)
        : m_agents(agents), m_owner(owner), m_state(owner.state), m_mission(mission), m_target(target),
          m_popups(kMissionPopups[static_cast<std::size_t>(mission)])
    {}

    /// Null when there is none, or the player backs out.
    City* find() const
    {
        // Three ways to a city: missions against a nation go to its capital, missions against a
        // city let the owner choose one, and the thefts left to the default go to the capital
        // unless immunity stops them.
        switch (m_mission) {
        case Mission::BuildEmbassy:
        case Mission::PlantMole:
        case Mission::ExposeMole:
            // The owner given as its own target is the sign to ask for a nation. With any other
            // target, the nation is already settled and only its capital is needed.
            return m_owner.isLocal() && &m_target == &m_owner ? askForNation() : m_target.capital();
        case Mission::InvestigateCity:
        case Mission::InitiatePropaganda:
        case Mission::SabotageProduction: return m_owner.isLocal() ? askForCity() : computerChoice();
        default: break;
        }
        // Only the local player is stopped by a government's immunity to theft.
        if (m_owner.isLocal() && isImmune(m_target)) {
            m_state.notifier.popup(m_popups.noTarget, targetSlots());
            return nullptr;
        }
        // Null for a nation without a capital, which ends the mission before it is paid for.
        return m_target.capital();
    }

private:
    // A government is immune to a single kind of mission at most.
    bool isImmune(const Leader& nation) const { return nation.government().immuneTo == m_mission; }

    /// A mole hunt is aimed at a nation, not at a city: one without a capital is still listed.
    bool isOpenToMission(const Leader& nation) const
    {
        const int slot = nation.id;
        // Filters the list of nations only; a target named from the start does not pass through
        // here.
        if ((!nation.capital() && m_mission != Mission::ExposeMole) || !m_owner.hasContact(slot) || isImmune(nation))
            return false;
        // There must be peace, and no embassy yet.
        if (m_mission == Mission::BuildEmbassy)
            return !m_owner.isAtWarWith(slot) && !m_owner.embassy[slot];
        // A nation that already houses one of the owner's moles is left out. For a mole hunt
        // nothing more is asked, so the list does not give away who has planted one.
        return m_mission != Mission::PlantMole || !m_owner.mole[slot];
    }

    Slots targetSlots() const
    {
        const City* capital = m_target.capital();
        return {capital ? capital->name : m_target.nationName().text, m_target.nationAdjective()};
    }

    // The value is what the prompter returns for the line: a player's number or a city's id, as
    // the caller needs it.
    Choice lineFor(std::string name, int cityId, int value) const
    {
        // The price shown is the one that termsFor charges later, as both come from missionCost.
        // Where a safety level follows, the final cost is not yet known and only the name is
        // shown.
        if (m_popups.priced) {
            name += " (" + std::to_string(m_agents.missionCost(m_mission, cityId)) + " " +
                    m_state.host.label(Label::GoldUnit) + ")";
        }
        return {std::move(name), value};
    }

    // An empty list is reported with the popup for no target and then answered like a dismissed
    // one, so callers need to handle only one kind of refusal.
    int ask(const std::vector<Choice>& lines) const
    {
        if (!lines.empty())
            return m_state.prompter.choose(m_popups.list, targetSlots(), lines);
        m_state.notifier.popup(m_popups.noTarget, targetSlots());
        return Prompter::kDismissed;
    }

    City* askForNation() const
    {
        std::vector<Choice> lines;
        for (const int slot : m_state.livingNations().without(m_owner.id)) {
            // The line returns the player's number, while its price is worked out for that
            // nation's capital.
            if (const Leader& nation = m_state.leader(slot); isOpenToMission(nation))
                lines.push_back(lineFor(nation.nationName().text, nation.capitalId, slot));
        }
        const int chosen = ask(lines);
        // The test for a living nation also stops a dismissed prompt before it is used as a
        // player's number.
        return m_state.isLiving(chosen) ? m_state.leader(chosen).capital() : nullptr;
    }

    City* askForCity() const
    {
        std::vector<Choice> lines;
        for (const City& city : m_target.cities()) {
            // Only cities whose place the owner has explored are named. Immunity holds for the
            // whole nation and leaves the list empty, which makes ask show the popup for it.
            if (m_owner.hasExplored(city.pos()) && !isImmune(m_target))
                lines.push_back(lineFor(city.name, city.id, city.id));
        }
        // The lines carry city ids, so the answer can be looked up directly; the caller gives up
        // if no city is found.
        return m_state.cities.objectAt(ask(lines));
    }

    // Serves computer players only, and for propaganda and sabotage alone: they never investigate
    // a city.
    City* computerChoice() const
    {
        if (m_owner.isHuman() || m_mission == Mission::InvestigateCity)
            return nullptr;
        const int victim = m_target.id;
        return m_state.cities.objectAt(m_mission == Mission::InitiatePropaganda ? m_owner.choosePropagandaTarget(victim)
                                                                                : m_owner.chooseSabotageTarget(victim));
    }

    const MissionSet& m_agents;
    Leader& m_owner;
    GameState& m_state;
    Mission m_mission;
    const Leader& m_target;
    const MissionPopups& m_popups;
};

// Rests on how the accumulated culture of the two nations compares, owner first. Without a
// matching level the chance is 0. This is only the base, to which prepare adds experience and
// swayChance the state of the city.
int propagandaChance(const Leader& owner, const Leader& victim)
{
    const int opinion = CultureRules::opinionIndex(owner.state, owner.culture.accumulated, victim.culture.accumulated);
    return opinion == core::kNone ? 0 : owner.state.scenario.cultureLevels[opinion].propagandaChance;
}

// Embassies, investigations, moles and propaganda have a set chance and cost the plain price.
// Thefts, sabotage and mole hunts go through chooseSafety, the only way to end up without terms.
std::optional<MissionTerms> termsFor(const MissionSet& agents, const Leader& owner, Mission mission, const City& city)
{
    const auto atChance = [&](int chance) { return MissionTerms{agents.missionCost(mission, city.id), chance}; };
    switch (mission) {
    case Mission::BuildEmbassy:
    case Mission::InvestigateCity: return atChance(kCertain);
    case Mission::PlantMole: return atChance(kPlantMoleChance);
    case Mission::InitiatePropaganda: return atChance(propagandaChance(owner, city.owner()));
    default: return agents.chooseSafety(mission, city.id);
    }
}

std::vector<Choice> missionsOnOffer(const MissionSet& agents, const Leader& owner, const City& city)
{
    std::vector<Choice> lines;
    // Without contacts there is nobody to act against, and the empty list makes chooseMission
    // stop.
    if (owner.countContacts() == 0)
        return lines;
    for (int index = 0; index < core::kMissionCount; ++index) {
        if (!agents.isMissionAvailable(static_cast<Mission>(index), city.ownerId == owner.id))
            continue;
        const core::EspionageMission& mission = owner.state.scenario.espionageMissions[index];
        // The value is the mission's index, which chooseMission turns back into a Mission.
        lines.push_back({"[" + mission.name + "]:   " + mission.description, index});
    }
    return lines;
}

// Spies get the same question everywhere. For diplomats it depends on whose city it is, since only
// a foreign one is named.
int askForMission(const MissionSet& agents, const Leader& owner, const City& city, const std::vector<Choice>& lines)
{
    Prompter& prompter = owner.state.prompter;
    if (agents.type == core::Agent::Spy)
        return prompter.choose("ESPIONAGE_SPY_MISSION_SELECT", {city.name}, lines);
    if (city.ownerId == owner.id)
        return prompter.choose("ESPIONAGE_DIPLOMATIC_MISSION_SELECT2", {owner.rulerTitle()}, lines);
    return prompter.choose("ESPIONAGE_DIPLOMATIC_MISSION_SELECT", {city.name, owner.rulerTitle()}, lines);
}

} // namespace

// Goes from target to terms to payment. Backing out at either of the first two steps returns false
// before gold or stored mission data have been touched.
bool MissionSet::startMission(Mission which, int target)
{
    const City* city = Targeting(*this, player(), which, m_state.leader(target)).find();
    // A player has no embassy with, nor spies on, itself.
    if (!city || city->ownerId == owner)
        return false;
    const std::optional<MissionTerms> terms = termsFor(*this, player(), which, *city);
    if (!terms)
        return false;
    // Must come before execute, which reads the city and the cost from the stored fields.
    prepare(which, *city, *terms);
    return execute();
}

void MissionSet::chooseMission(int cityId)
{
    const bool spies = type == core::Agent::Spy;
    // Everything is looked up afresh in each round, because a mission may have changed the gold,
    // the contacts or the owner of the city.
    for (bool first = true;; first = false) {
        if (!isAvailable()) {
            m_state.notifier.popup(spies ? "ESPIONAGE_SPY_MISSION_CURRENTLY_UNAVAILABLE"
                                         : "ESPIONAGE_DIPLOMATIC_MISSION_CURRENTLY_UNAVAILABLE");
            return;
        }
        const City* city = m_state.cities.objectAt(cityId);
        const std::vector<Choice> lines = city ? missionsOnOffer(*this, player(), *city) : std::vector<Choice>();
        if (lines.empty()) {
            // Said only if there was nothing to offer from the start. Once a mission has been
            // offered, an empty list just ends the loop quietly.
            if (first) {
                m_state.notifier.popup(spies ? "ESPIONAGE_SPY_MISSION_UNAVAILABLE"
                                             : "ESPIONAGE_DIPLOMATIC_MISSION_UNAVAILABLE");
            }
            return;
        }

        const bool hasChoice = lines.size() > 1;
        // A single mission is started without asking for it.
        const int chosen = hasChoice ? askForMission(*this, player(), *city, lines) : lines.front().value;
        // At one of the player's own cities, the owner passed here is the player, which makes
        // startMission ask for a nation. After a mission that did not start, a list with a choice
        // is shown again; a single mission ends the loop, as it would otherwise be started over
        // and over.
        if (chosen < 0 || (!startMission(static_cast<Mission>(chosen), city->ownerId) && !hasChoice))
            return;
    }
}

} // namespace rules
