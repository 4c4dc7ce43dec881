/*
 * Follows a citizen's loyalty as the city changes rulers. noteRuler() starts or ends foreign rule,
 * drawResistance() then decides whether the citizen resists, and checkAssimilation() can give one
 * who does not resist the ruler's nationality. A ruledByRace of -1 means no foreign rule.
 * Resistance has to be changed through setResisting(), which also takes the citizen off the job
 * and keeps the city's workers in step.
 */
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
    const int player = findPlayerByRace(state, citizen.nationality);
    // The search gives a negative number when no player leads the nation, and isLiving() has to
    // refuse that too.
    return state.isLiving(player) ? &state.leader(player) : nullptr;
}

/// In percent.
int resistanceChance(const Leader& ruler, const Leader& nation, bool initial)
{
    const GameState& state = ruler.state;
    const int opinion = CultureRules::opinionIndex(state, ruler.culture.accumulated, nation.culture.accumulated);
    int chance = 0;
    // An opinion outside the table adds nothing, which leaves only the governments' modifier.
    if (base::inRange(opinion, state.scenario.cultureLevelCount())) {
        const core::CultureLevel& level = state.scenario.cultureLevels[opinion];
        chance = initial ? level.initialResistance : level.continuedResistance;
    }
    const std::vector<core::GovernmentRelation>& relations = ruler.government().relations;
    if (base::inRange(nation.governmentId, std::ssize(relations)))
        chance += relations[nation.governmentId].resistanceModifier;
    // The sum is not clamped: 60 with a modifier of -20 gives 40, while 100 or more always resists
    // and 0 or less never does.
    return chance;
}

} // namespace

void Citizen::init(int index, int race)
{
    GameState& state = m_city.state;
    joinedYear = state.game.date;
    listIndex = index;
    cityId = m_city.id;
    nationality = race;
    gender = state.game.random(2, "Citizen Gender Rand");
    // The default type is what makes a citizen ordinary, so a new one is no specialist.
    type = state.scenario.defaultCitizen;
}

bool Citizen::isSpecialist() const
{
    return type != m_city.state.scenario.defaultCitizen;
}

const std::string& Citizen::describe(const CitizenWords& words)
{
    const GameState& state = m_city.state;
    const core::Race& race = state.scenario.races[nationality];
    // The mood is tested as well as the type, so that the table of mood words is never indexed
    // with Mood::Specialist.
    if (isSpecialist() || mood == Mood::Specialist)
        description = startsWithVowel(race.noun) ? words.articleBeforeVowel : words.articleBeforeConsonant;
    else
        description = words.moods[base::toInt(mood)];

    const int player = findPlayerByRace(state, nationality);
    // A nation in play uses its leader's adjective; otherwise the race's own is taken.
    description += ' ' + (player >= 0 ? state.leader(player).nationAdjective().text : race.adjective);
    description += ' ' + state.scenario.citizenTypes[type].name;
    // A saved game stores the description in a field of fixed size, so a longer one is cut here.
    if (description.size() > kMaxDescriptionLength)
        description.resize(kMaxDescriptionLength);
    return description;
}

void Citizen::noteRuler(int newOwner)
{
    const int race = m_city.state.leader(newOwner).raceId;
    // Back under their own nation, citizens stop resisting at once. Under a foreign ruler the
    // years count anew from each change.
    if (nationality == race) {
        setResisting(false);
        endForeignRule();
    } else {
        ruledByRace = race;
        ruledSinceYear = m_city.state.game.date;
    }
}

bool Citizen::drawResistance(bool initial)
{
    GameState& state = m_city.state;
    const Leader* nation = nationOf(*this, state);
    bool resists = false;
    // There must be a home nation to fight for: alive, with a city left and at war with the owner.
    // Otherwise the citizen gives up any resistance below.
    if (isUnderForeignRule() && nation && nation->cityCount > 0 && nation->isAtWarWith(m_city.ownerId)) {
        const int chance = resistanceChance(m_city.owner(), *nation, initial);
        resists = state.game.random(100, "Citizen Resister Rand") < chance;
    }
    setResisting(resists);
    return resists;
}

void Citizen::setResisting(bool on)
{
    // Without a change the workers stay as they are, and the end of resistance is not reported
    // twice.
    if (resisting == on)
        return;
    resisting = on;
    m_city.arrangeWorkers(false);

    if (on) {
        // A resister does no work, so either the specialist's post or the tile has to be given up.
        if (isSpecialist())
            m_city.releaseSpecialists(1, listIndex);
        else
            m_city.stopWorkingTile(workIndex);
        m_city.arrangeWorkers(false);
        mood = Mood::Resisting;
    } else {
        mood = isSpecialist() ? Mood::Specialist : Mood::Content;
        // This citizen is already cleared, so the count reaches 0 with the last resister.
        if (m_city.countResisters() == 0)
            m_city.report("RESISTANCEENDS");
    }
}

bool Citizen::checkAssimilation()
{
    if (!isUnderForeignRule() || resisting)
        return false;
    GameState& state = m_city.state;
    // Foreign rule must have lasted longer than the time before it: one who joined in 1000 and was
    // conquered in 1200 can assimilate from 1401.
    if (state.game.date - ruledSinceYear <= ruledSinceYear - joinedYear)
        return false;
    const Leader& ruler = m_city.owner();
    const Leader* nation = nationOf(*this, state);
    // The home nation must still live and have less culture than the ruler; equal culture is
    // enough to prevent it.
    if (!nation || nation->culture.accumulated >= ruler.culture.accumulated)
        return false;
    if (state.game.random(100, "Citizen Assimilation Rand") >= ruler.government().assimilationChance)
        return false;
    assimilate();
    return true;
}

void Citizen::assimilate()
{
    if (ruledByRace < 0)
        return;
    nationality = ruledByRace;
    // The years start again, so a later conquest weighs only the time spent in the new
    // nationality. The ruling race is cleared last because it is read above.
    joinedYear = m_city.state.game.date;
    endForeignRule();
}

void Citizen::endForeignRule()
{
    ruledByRace = -1;
    ruledSinceYear = 0;
}

} // namespace rules
