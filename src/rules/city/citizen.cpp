#include "rules/city/citizen.h"

#include "base/math.h"
#include "base/text.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

namespace {

bool startsWithVowel(std::string_view word)
{
    return !word.empty() && std::string_view("aeiou").find(base::toLower(word.front())) != std::string_view::npos;
}

/// The living player who leads the citizen's nation, if any.
const Leader* nationOf(const Citizen& citizen, const GameState& state)
{
    const int player = findPlayerByRace(state, citizen.m_iNationality);
    return state.isLiving(player) ? &state.leader(player) : nullptr;
}

/// In percent.
int resistanceChance(const Leader& ruler, const Leader& nation, bool initial)
{
    const GameState& state = ruler.state;
    const int opinion = CultureRules::opinionIndex(state, ruler.m_culture.accumulated, nation.m_culture.accumulated);
    int chance = 0;
    if (base::inRange(opinion, state.scenario.cultureLevelCount())) {
        const core::CultureLevel& level = state.scenario.cultureLevels[opinion];
        chance = initial ? level.initialResistance : level.continuedResistance;
    }
    const std::vector<core::GovernmentRelation>& relations = ruler.government().relations;
    if (base::inRange(nation.m_iGovernment, std::ssize(relations)))
        chance += relations[nation.m_iGovernment].resistanceModifier;
    return chance;
}

} // namespace

void Citizen::init(int listIndex, int nationality)
{
    GameState& state = m_city.state;
    m_iJoinedYear = state.game.date;
    m_iListIndex = listIndex;
    m_iCityId = m_city.m_iId;
    m_iNationality = nationality;
    m_iGender = state.game.random(2, "Citizen Gender Rand");
    m_iType = state.scenario.defaultCitizen;
}

bool Citizen::isSpecialist() const
{
    return m_iType != m_city.state.scenario.defaultCitizen;
}

const std::string& Citizen::describe(const CitizenWords& words)
{
    const GameState& state = m_city.state;
    const core::Race& race = state.scenario.races[m_iNationality];
    if (isSpecialist() || m_iMood == Mood::Specialist)
        m_szDescription = startsWithVowel(race.noun) ? words.articleBeforeVowel : words.articleBeforeConsonant;
    else
        m_szDescription = words.moods[base::toInt(m_iMood)];

    const int player = findPlayerByRace(state, m_iNationality);
    m_szDescription += ' ' + (player >= 0 ? state.leader(player).nationAdjective().text : race.adjective);
    m_szDescription += ' ' + state.scenario.citizenTypes[m_iType].name;
    if (m_szDescription.size() > kMaxDescriptionLength)
        m_szDescription.resize(kMaxDescriptionLength);
    return m_szDescription;
}

void Citizen::noteRuler(int newOwner)
{
    const int race = m_city.state.leader(newOwner).m_iRace;
    if (m_iNationality == race) {
        setResisting(false);
        endForeignRule();
    } else {
        m_iRuledByRace = race;
        m_iRuledSinceYear = m_city.state.game.date;
    }
}

bool Citizen::drawResistance(bool initial)
{
    GameState& state = m_city.state;
    const Leader* nation = nationOf(*this, state);
    bool resists = false;
    if (isUnderForeignRule() && nation && nation->m_iCities > 0 && nation->isAtWarWith(m_city.m_cOwner)) {
        const int chance = resistanceChance(m_city.owner(), *nation, initial);
        resists = state.game.random(100, "Citizen Resister Rand") < chance;
    }
    setResisting(resists);
    return resists;
}

void Citizen::setResisting(bool resisting)
{
    if (m_bResisting == resisting)
        return;
    m_bResisting = resisting;
    m_city.arrangeWorkers(false);

    if (resisting) {
        if (isSpecialist())
            m_city.releaseSpecialists(1, m_iListIndex);
        else
            m_city.stopWorkingTile(m_cWorkIndex);
        m_city.arrangeWorkers(false);
        m_iMood = Mood::Resisting;
    } else {
        m_iMood = isSpecialist() ? Mood::Specialist : Mood::Content;
        if (m_city.countResisters() == 0)
            m_city.report("RESISTANCEENDS");
    }
}

bool Citizen::checkAssimilation()
{
    if (!isUnderForeignRule() || m_bResisting)
        return false;
    GameState& state = m_city.state;
    if (state.game.date - m_iRuledSinceYear <= m_iRuledSinceYear - m_iJoinedYear)
        return false;
    const Leader& ruler = m_city.owner();
    const Leader* nation = nationOf(*this, state);
    if (!nation || nation->m_culture.accumulated >= ruler.m_culture.accumulated)
        return false;
    if (state.game.random(100, "Citizen Assimilation Rand") >= ruler.government().assimilationChance)
        return false;
    assimilate();
    return true;
}

void Citizen::assimilate()
{
    if (m_iRuledByRace < 0)
        return;
    m_iNationality = m_iRuledByRace;
    m_iJoinedYear = m_city.state.game.date;
    endForeignRule();
}

void Citizen::endForeignRule()
{
    m_iRuledByRace = -1;
    m_iRuledSinceYear = 0;
}

} // namespace rules
