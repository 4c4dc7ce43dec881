// What a player's wonders do for it.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

// Ownership follows the city in which the wonder stands, so a wonder changes hands with its city.
// If no such city exists, nobody owns it.
bool Leader::ownsWonder(int improvement) const
{
    const City* city = state.cities.objectAt(state.game.wonderCity(improvement));
    return city && city->ownerId == id;
}

// Looks for an active wonder whose doublesHappinessOf names the given improvement; holding that
// improvement itself is not what counts.
bool Leader::ownsActiveWonder(int improvement) const
{
    return std::any_of(m_activeWonders.begin(), m_activeWonders.end(), [&](const HeldWonder& held) {
        return state.scenario.buildings[held.improvement].doublesHappinessOf == improvement;
    });
}

// One matching flag is enough, and a wonder with several of them still counts once. Without a
// city, wonders everywhere are counted.
int Leader::countWondersWithEffect(base::Flags<core::WonderFlag> effects, const City* city) const
{
    return static_cast<int>(std::count_if(m_activeWonders.begin(), m_activeWonders.end(), [&](const HeldWonder& held) {
        return state.scenario.buildings[held.improvement].wonderFlags.hasAny(effects) &&
               (!city || city->id == held.city);
    }));
}

int Leader::countImprovementsWithEffect(base::Flags<core::SmallWonderFlag> effects, const City* city) const
{
    return static_cast<int>(std::count_if(m_smallWonders.begin(), m_smallWonders.end(), [&](const HeldWonder& held) {
        return state.scenario.buildings[held.improvement].smallWonderFlags.hasAny(effects) &&
               (!city || city->id == held.city);
    }));
}

// Takes a snapshot that the queries in this file rely on, so it must be repeated when
// technologies, wonders or their cities change hands. The loop is bounded by improvementCity, so a
// player without rule arrays ends up with no wonders.
void Leader::surveyKnowledgeAndWonders()
{
    m_knownTechFlags = {};
    for (int tech = 0; tech < state.scenario.techCount(); ++tech) {
        if (hasTech(tech))
            m_knownTechFlags |= state.scenario.techs[tech].flags;
    }
    m_activeWonders.clear();
    m_smallWonders.clear();
    for (int improvement = 0; improvement < std::ssize(improvementCity); ++improvement) {
        const core::Building& building = state.scenario.buildings[improvement];
        if (building.isWonder() && ownsWonder(improvement) && !isObsolete(building))
            m_activeWonders.push_back({improvement, state.game.wonderCity(improvement)});
        // The city of a small wonder comes from the player's own array, that of a great wonder
        // from the game. Only great wonders are dropped when obsolete.
        if (building.isSmallWonder() && state.cities.objectAt(improvementCity[improvement]))
            m_smallWonders.push_back({improvement, improvementCity[improvement]});
    }
}

void Leader::rebuildGrantedImprovements()
{
    surveyKnowledgeAndWonders();

    m_grantedImprovements = core::BitSet();
    // Must be finished before the continents are handled, because each continent's entry starts as
    // a copy of this set.
    for (const HeldWonder& held : m_activeWonders)
        m_grantedImprovements.set(state.scenario.buildings[held.improvement].gainInEveryCity);

    m_continentGrants.clear();
    for (const HeldWonder& held : m_activeWonders) {
        const int granted = state.scenario.buildings[held.improvement].gainOnContinent;
        if (granted == core::kNone)
            continue;
        // The survey above lists only wonders whose city exists, so the pointer is not null here.
        const int continent = state.cities.objectAt(held.city)->continent();
        auto grant = std::find_if(m_continentGrants.begin(), m_continentGrants.end(),
                                  [continent](const ContinentGrant& other) { return other.continent == continent; });
        // insert() returns the new entry's position, which stays usable even if the vector has
        // moved. Two wonders on continent 3 that grant 5 and 9 thus share one entry with both.
        if (grant == m_continentGrants.end())
            grant = m_continentGrants.insert(grant, {continent, m_grantedImprovements});
        grant->improvements.set(granted);
    }
}

// A continent's entry already includes the empire-wide grants, so one set answers for both;
// continents without an entry get the empire-wide set. The reference points into this player's
// data and must not be kept across a rebuild.
const core::BitSet& Leader::grantedImprovements(int continent) const
{
    for (const ContinentGrant& grant : m_continentGrants) {
        if (grant.continent == continent)
            return grant.improvements;
    }
    return m_grantedImprovements;
}

bool Leader::hasEmpireImprovement(int improvement) const
{
    return m_grantedImprovements.test(improvement);
}

// Considers only grants tied to a continent, unlike grantedImprovements(). The city is looked up
// afresh and may have gone since the survey, hence the null check.
bool Leader::hasContinentImprovement(int improvement, int continent) const
{
    return std::any_of(m_activeWonders.begin(), m_activeWonders.end(), [&](const HeldWonder& held) {
        const City* city = state.cities.objectAt(held.city);
        return state.scenario.buildings[held.improvement].gainOnContinent == improvement && city &&
               city->continent() == continent;
    });
}

} // namespace rules
