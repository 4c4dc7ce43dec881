/*
 * Decides a prepared mission by random draws and applies what follows to both nations.
 * decideMission builds one Attempt, whose constructor makes the mission's own draw, and then calls
 * the method that belongs to the mission. That method changes the city and the two leaders and
 * sends the messages, which reach a side only if it is the local player. Missions that can be
 * found out even in success pass through drawEscape and conclude, while failed thefts of
 * technology or maps pass through catchThief. Both paths lead to causeIncident, which names the
 * owner to the victim and notes the incident.
 */
#include "rules/diplomacy/mission_results.h"

#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

// All in percent.
constexpr int kTheftFindsLoot = 80;
// The exposure chances count only for a mission that has succeeded; a failed one is found out
// without this draw.
constexpr int kPlansTheftExposed = 10;
constexpr int kSabotageExposed = 20;
constexpr int kMoleHuntExposed = 10;
// Applied to each citizen after all the modifiers, so that even the best conditions leave a 5
// percent chance to resist.
constexpr int kBestSwayChance = 95;
// The share of the citizens that must be swayed in one mission for the city to change hands.
constexpr int kSwayedForConversion = 75;

// What changes the chance of propaganda to sway a citizen.
constexpr int kSwayInCapital = -40;
// Has no lower limit of its own: eight units weigh as much as the -40 of a capital.
constexpr int kSwayPerGarrisonUnit = -5;
constexpr int kSwayAgainstResistance = -20;
constexpr int kSwayInDisorder = 10;
constexpr int kSwayInCelebration = -10;
constexpr int kSwayOfCompatriot = 20;

/// What both sides are told of a mission whose agent may be exposed even when it succeeds.
struct CovertPopups {
    std::string_view success;       ///< To the owner; with "_EXPOSED" after an exposure.
    std::string_view failure;       ///< To the owner.
    std::string_view caught;        ///< To the victim, after a failure.
    std::string_view caughtTooLate; ///< To the victim, after an exposure.
    std::string_view missed;        ///< To the victim, after a clean success.
};

constexpr CovertPopups kStealPlans{"ESPIONAGE_MISSION_STEAL_PLANS_SUCCESS", "ESPIONAGE_MISSION_STEAL_PLANS_FAILURE",
                                   "ESPIONAGE_CAUGHT_STEALING_PLANS", "ESPIONAGE_CAUGHT_STEALING_PLANS_SUCCESS",
                                   "ESPIONAGE_MISSED_STEALING_PLANS"};
constexpr CovertPopups kSabotage{"ESPIONAGE_MISSION_SABOTAGE_PRODUCTION_SUCCESS",
                                 "ESPIONAGE_MISSION_SABOTAGE_PRODUCTION_FAILURE", "ESPIONAGE_CAUGHT_SABOTAGING",
                                 "ESPIONAGE_CAUGHT_SABOTAGING_SUCCESS", "ESPIONAGE_MISSED_SABOTAGING"};
constexpr CovertPopups kExposeMole{"ESPIONAGE_MISSION_EXPOSE_MOLE_SUCCESS", "ESPIONAGE_MISSION_EXPOSE_MOLE_FAILURE",
                                   "ESPIONAGE_CAUGHT_EXPOSING_MOLE", "ESPIONAGE_CAUGHT_EXPOSING_MOLE_SUCCESS",
                                   "ESPIONAGE_MISSED_EXPOSING_MOLE"};

// Caught stands for a failure, Exposed for a success that the victim traces to the owner, Clean
// for a success whose author stays unknown.
enum class Escape { Caught, Exposed, Clean };

// Falls back on the nation's name, so that the popups still have a text to show for a nation
// without a capital.
std::string capitalName(const Leader& player)
{
    const City* capital = player.capital();
    return capital ? capital->name : player.nationName().text;
}

// Takes a pointer so that the result of capital() can be passed as it is; a nation without a
// capital has nothing to reveal.
void revealWorkArea(Leader& viewer, const City* city)
{
    if (!city)
        return;
    for (const core::TilePos pos : viewer.state.world.spiral(city->pos(), core::kWorkArea))
        viewer.updateVisibility(pos);
}

/// One mission, from the draw that decides it to the last popup.
class Attempt {
public:
    // The draw in the last initializer goes through m_state, so m_state must stay declared before
    // m_succeeds. It is made for every mission, even for propaganda, which ignores it. m_victim is
    // bound to the city's owner at this moment and goes on naming that leader after the city has
    // changed hands.
    Attempt(const MissionSet& agents, City& city)
        : m_agents(agents), m_state(city.state), m_city(city), m_owner(m_state.leader(agents.owner)),
          m_victim(city.owner()), m_succeeds(happens(agents.chance, "Espionage Mission Results Rand"))
    {}

    void establishEmbassy();
    void investigateCity();
    void stealTechnology();
    void stealWorldMap();
    void plantMole();
    void stealPlans();
    void spreadPropaganda();
    void sabotageProduction();
    void exposeMole();

private:
    // The comparison is strict: with draws from 0 to 99, a chance of 30 is met by 0 to 29, a
    // chance of 100 by all of them, and one of 0 or less by none.
    bool happens(int percent, const char* label) { return m_state.game.random(100, label) < percent; }

    void tellOwner(std::string_view key, const Slots& slots)
    {
        if (m_owner.isLocal())
            m_state.notifier.popup(key, slots);
    }

    // Names no culprit by itself; what gives the owner away goes through blameOwner.
    void tellVictim(std::string_view key, const Slots& slots)
    {
        if (m_victim.isLocal())
            m_state.notifier.summary(key, slots);
    }

    /// Tells the victim who it was, and where.
    void blameOwner(std::string_view key, std::string_view place)
    {
        if (m_victim.isLocal())
            m_state.notifier.summary(key, {m_owner.rulerTitle(), m_owner.leaderName(), m_owner.nationNoun(), place});
    }

    // Tells the victim and also puts the incident on its record. A mission that is merely
    // announced, as a new embassy is, uses blameOwner alone.
    void causeIncident(std::string_view key, std::string_view place)
    {
        blameOwner(key, place);
        // The flag is true for spies and false for diplomats, so the victim can tell the two kinds
        // of incident apart.
        m_victim.noteIncident(m_owner.id, m_agents.type == core::Agent::Spy);
    }

    void catchThief(std::string_view ownerKey, std::string_view victimKey);
    Escape drawEscape(bool succeeded, int exposureChance, const char* label);
    void conclude(const CovertPopups& popups, Escape escape, const Slots& ownerSlots, std::string_view place);
    bool victimKnowsMore() const;
    void letOwnerPickTechnology();
    int swayChance() const;

    const MissionSet& m_agents;
    GameState& m_state;
    City& m_city;
    Leader& m_owner;
    Leader& m_victim;
    bool m_succeeds;
};

// A failure passes without a word to either side. It can happen although the mission is sold as
// certain, because prepare adds the experience bonus: 100 - 30 leaves 70 percent.
void Attempt::establishEmbassy()
{
    if (!m_succeeds)
        return;
    // An embassy is mutual: each side gets one with the other and sees the land around the other's
    // capital, whichever side paid.
    m_owner.embassy[m_victim.id] = true;
    m_victim.embassy[m_owner.id] = true;
    revealWorkArea(m_owner, m_victim.capital());
    revealWorkArea(m_victim, m_owner.capital());
    if (m_owner.isLocal()) {
        const std::string& size = m_state.scenario.rules.citySizeNames[base::toInt(m_city.sizeClass())];
        m_state.notifier.embassyPopup("ESPIONAGE_MISSION_ESTABLISH_EMBASSY_SUCCESS",
                                      {m_owner.rulerTitle(), m_victim.nationAdjective(), size, m_city.name});
        m_city.refreshScreen();
    }
    // The victim learns who came, but no incident is noted.
    blameOwner("ESPIONAGE_FOREIGN_EMBASSY_ESTABLISHED", m_city.name);
}

// The victim hears nothing of this mission, whether it succeeds or fails.
void Attempt::investigateCity()
{
    if (!m_succeeds)
        return;
    revealWorkArea(m_owner, &m_city);
    tellOwner("ESPIONAGE_MISSION_INVESTIGATE_CITY_SUCCESS", {capitalName(m_victim), m_city.name});
    if (m_owner.isLocal())
        m_city.refreshScreen();
}

// For thefts whose failure always means being caught: the owner is told of it and the victim notes
// an incident.
void Attempt::catchThief(std::string_view ownerKey, std::string_view victimKey)
{
    tellOwner(ownerKey, {capitalName(m_victim), m_city.name, m_victim.leaderTitle(), m_victim.leaderName()});
    causeIncident(victimKey, m_city.name);
}

// Looks for a single technology that the victim knows and the owner does not. Each entry of
// techKnownBy is the set of players who know one technology.
bool Attempt::victimKnowsMore() const
{
    return std::any_of(m_state.game.techKnownBy.begin(), m_state.game.techKnownBy.end(),
                       [&](core::PlayerSet knownBy) { return knownBy.has(m_victim.id) && !knownBy.has(m_owner.id); });
}

void Attempt::letOwnerPickTechnology()
{
    // A computer player chooses and receives its technology at once; the local player is asked
    // through the prompter instead.
    if (!m_owner.isHuman())
        m_owner.grantTechFrom(m_owner.chooseTechToSteal(m_victim.id), m_victim);
    else if (m_owner.isLocal())
        m_state.prompter.stealTechnology(m_owner, m_city);
}

// Passes three gates in turn: the mission's draw, the draw for loot, and whether the victim knows
// anything new. With a mission chance of 75 percent, 75 * 80 / 100 = 60 percent of the attempts
// reach the last gate. Only a failure at the first one causes an incident; at the other two the
// owner just goes home with nothing.
void Attempt::stealTechnology()
{
    const Slots slots{capitalName(m_victim), m_victim.nationName()};
    if (!m_succeeds) {
        catchThief("ESPIONAGE_MISSION_STEAL_TECH_FAILURE_CAUGHT", "ESPIONAGE_CAUGHT_STEALING_TECH");
    } else if (!happens(kTheftFindsLoot, "Espionage Steal Tech Results Rand")) {
        tellOwner("ESPIONAGE_MISSION_STEAL_TECH_FAILURE", slots);
    } else if (!victimKnowsMore()) {
        tellOwner("ESPIONAGE_MISSION_STEAL_TECH_UNABLE", slots);
    } else {
        tellOwner("ESPIONAGE_MISSION_STEAL_TECH_SUCCESS", slots);
        // Comes after the success popup, so the local player reads of the success before being
        // asked what to take.
        letOwnerPickTechnology();
    }
}

// Has the same two draws as the theft of technology, but no test of whether the map shows the
// owner anything new.
void Attempt::stealWorldMap()
{
    const Slots slots{capitalName(m_victim), m_victim.nationNoun()};
    if (!m_succeeds) {
        catchThief("ESPIONAGE_MISSION_STEAL_WORLD_MAP_FAILURE_CAUGHT", "ESPIONAGE_CAUGHT_STEALING_MAP");
    } else if (!happens(kTheftFindsLoot, "Espionage Steal World Map Results Rand")) {
        tellOwner("ESPIONAGE_MISSION_STEAL_WORLD_MAP_FAILURE", slots);
    } else {
        m_victim.shareMap(m_owner.id, false);
        tellOwner("ESPIONAGE_MISSION_STEAL_WORLD_MAP_SUCCESS", slots);
    }
}

void Attempt::plantMole()
{
    const Slots slots{m_city.name, m_victim.leaderTitle(), m_victim.leaderName()};
    // A mole once caught spoils later attempts: while moleCaught is set for this nation, the
    // mission fails whatever the draw says. The flag is set in the branch below, so the first
    // failure is enough.
    if (m_succeeds && !m_owner.moleCaught[m_victim.id]) {
        // mole belongs to the nation that planted it and is indexed by the nation spied upon;
        // exposeMole reads it the other way round.
        m_owner.mole[m_victim.id] = true;
        m_owner.updateVisibility(m_city.pos());
        tellOwner("ESPIONAGE_MISSION_PLANT_MOLE_SUCCESS", slots);
    } else {
        tellOwner("ESPIONAGE_MISSION_PLANT_MOLE_FAILURE", slots);
        causeIncident("ESPIONAGE_CAUGHT_MOLE", m_city.name);
        m_owner.moleCaught[m_victim.id] = true;
    }
}

// Makes the second draw only after a success. For sabotage at a chance of 75 percent this gives 25
// percent caught, 75 * 20 / 100 = 15 percent exposed and 60 percent clean.
Escape Attempt::drawEscape(bool succeeded, int exposureChance, const char* label)
{
    if (!succeeded)
        return Escape::Caught;
    return happens(exposureChance, label) ? Escape::Exposed : Escape::Clean;
}

// Sends both sides their messages for the outcome; the effects of the mission itself have been
// applied by the caller before. Caught and Exposed both cause an incident, so only a clean success
// leaves relations as they were.
void Attempt::conclude(const CovertPopups& popups, Escape escape, const Slots& ownerSlots, std::string_view place)
{
    switch (escape) {
    case Escape::Caught:
        causeIncident(popups.caught, place);
        tellOwner(popups.failure, ownerSlots);
        break;
    case Escape::Exposed:
        causeIncident(popups.caughtTooLate, place);
        // The key is put together here, so each success key in the CovertPopups tables needs a
        // popup of the same name ending in _EXPOSED. The joined string lives until the call
        // returns, long enough for the view that tellOwner takes.
        tellOwner(std::string(popups.success) + "_EXPOSED", ownerSlots);
        break;
    case Escape::Clean:
        // The victim learns where something happened, but not who did it.
        tellVictim(popups.missed, {place});
        tellOwner(popups.success, ownerSlots);
        break;
    }
}

void Attempt::stealPlans()
{
    // Set before the draw for exposure, which does not take it back: an exposed theft still shows
    // the victim's units.
    if (m_succeeds)
        m_owner.relationFlags[m_victim.id].set(RelationFlag::SeesAllUnits);
    conclude(kStealPlans, drawEscape(m_succeeds, kPlansTheftExposed, "Espionage Steal Plans Results Rand"),
             {m_city.name, m_victim.leaderTitle(), m_victim.leaderName(), m_victim.genderWordAlt()}, m_city.name);
}

void Attempt::sabotageProduction()
{
    // Whole-number division rounds the remaining shields down: 35 become 17, and a single one is
    // lost.
    if (m_succeeds)
        m_city.setStoredShields(m_city.shieldsStored / 2);
    conclude(kSabotage, drawEscape(m_succeeds, kSabotageExposed, "Espionage Sabotage Production Results Rand"),
             {m_city.name, m_city.nameOf(m_city.getProduction()), m_victim.leaderTitle(), m_victim.leaderName(),
              capitalName(m_victim)},
             m_city.name);
}

void Attempt::exposeMole()
{
    // Without a mole of this victim there is nothing to find, and the hunt counts as failed even
    // when its draw succeeded. The owner is then caught and causes an incident just as after a bad
    // draw.
    const bool found = m_succeeds && m_victim.mole[m_owner.id];
    if (found)
        m_victim.mole[m_owner.id] = false;
    // The hunt takes place at home, so both sides are told of the owner's capital and not of the
    // target city.
    const std::string home = capitalName(m_owner);
    conclude(kExposeMole, drawEscape(found, kMoleHuntExposed, "Espionage Expose Mole Results Rand"),
             {home, m_victim.leaderTitle(), m_victim.leaderName()}, home);
}

// Starts from the chance that prepare has stored, experience included, and adds what speaks for or
// against the owner in this city. A chance of 40 against four garrison units in a city in disorder
// comes to 40 - 20 + 10 = 30. The sum is not limited here and may be negative; the caller sets the
// upper limit.
int Attempt::swayChance() const
{
    int chance = m_agents.chance + kSwayPerGarrisonUnit * m_city.countGarrison();
    if (m_city.isCapital())
        chance += kSwayInCapital;
    if (m_city.hasImprovementWith(core::ImprovementFlag::ResistsPropaganda))
        chance += kSwayAgainstResistance;
    if (m_city.has(CityFlag::Disorder))
        chance += kSwayInDisorder;
    if (m_city.has(CityFlag::Celebrating))
        chance += kSwayInCelebration;
    const std::vector<core::GovernmentRelation>& relations = m_owner.government().relations;
    // The owner's government holds one relation for each government of the other side. The index
    // is checked first, and one outside the list adds nothing.
    if (base::inRange(m_victim.governmentId, std::ssize(relations)))
        chance += relations[m_victim.governmentId].propagandaModifier;
    return chance;
}

/// Goes by the citizens' own draws; the mission's has no bearing on it.
void Attempt::spreadPropaganda()
{
    const int chance = swayChance();
    int swayed = 0;
    for (const Citizen& citizen : m_city.citizens) {
        const int sympathy = citizen.nationality == m_owner.raceId ? kSwayOfCompatriot : 0;
        // The limit applies after the bonus for compatriots: 85 + 20 counts as 95, not 105. No
        // lower limit is needed, since a negative chance is simply never met.
        if (happens(std::min(chance + sympathy, kBestSwayChance), "Espionage Init Propaganda Results Rand"))
            ++swayed;
    }

    // Filled before the city can change hands, so it names the victim's capital as it stood during
    // the mission.
    const Slots slots{m_city.name, capitalName(m_victim)};
    // Multiplied out to stay in whole numbers without rounding. A city of size 7 needs 6 swayed
    // citizens, as 600 reaches 525 and 500 does not; one of size 4 needs exactly 3.
    if (swayed * 100 >= kSwayedForConversion * m_city.size)
        m_owner.cityChangesHands(m_city, nullptr, Takeover::Conversion);
    // The city may be turned away; only one that has changed hands is told as won and lost.
    if (m_city.ownerId == m_owner.id) {
        tellOwner("ESPIONAGE_MISSION_INITIATE_PROPAGANDA_SUCCESS", slots);
        // m_victim is still the former owner here, and so the one who lost the city.
        tellVictim("ESPIONAGE_MISSED_PROPAGANDA_LOST_CITY", slots);
        return;
    }
    tellOwner("ESPIONAGE_MISSION_INITIATE_PROPAGANDA_FAILURE", slots);
    tellVictim("ESPIONAGE_MISSED_PROPAGANDA", slots);
    // Even a failed attempt leaves its mark, one turn for each swayed citizen. A longer effect
    // from before is kept and not added to: 3 turns and 2 newly swayed stay 3, while 5 newly
    // swayed make it 5.
    m_city.propagandaTurns = std::max(m_city.propagandaTurns, swayed);
    m_city.recomputeMoods();
}

} // namespace

// The attempt keeps references to both arguments and lives only for this call. The agents must
// have been prepared for this target, since the draw uses their stored chance. Payment is the
// business of MissionSet::execute.
void decideMission(const MissionSet& agents, City& target)
{
    using core::Mission;
    Attempt attempt(agents, target);
    switch (agents.mission) {
    case Mission::BuildEmbassy: attempt.establishEmbassy(); break;
    case Mission::InvestigateCity: attempt.investigateCity(); break;
    case Mission::StealTechnology: attempt.stealTechnology(); break;
    case Mission::StealWorldMap: attempt.stealWorldMap(); break;
    case Mission::PlantMole: attempt.plantMole(); break;
    case Mission::StealPlans: attempt.stealPlans(); break;
    case Mission::InitiatePropaganda: attempt.spreadPropaganda(); break;
    case Mission::SabotageProduction: attempt.sabotageProduction(); break;
    case Mission::ExposeMole: attempt.exposeMole(); break;
    case Mission::None: break;
    }
}

} // namespace rules
