// What a player's wonders do for it.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

/// Calls `visit(wonder, city)` for each great wonder of the player that `isWanted` and is not obsolete.
template <typename Predicate, typename Visitor>
void forEachActiveWonder(const Leader& player, Predicate isWanted, Visitor visit)
{
    const GameState& state = player.state;
    for (int improvement = 0; improvement < state.scenario.buildingCount(); ++improvement) {
        const int cityId = state.game.wonderCity(improvement);
        if (cityId == -1)
            continue;
        const core::Building& wonder = state.scenario.buildings[improvement];
        if (!isWanted(wonder) || !wonder.isWonder() || player.isObsolete(wonder))
            continue;
        if (const City* city = state.cities.objectAt(cityId); city && city->m_cOwner == player.m_iId)
            visit(wonder, *city);
    }
}

} // namespace

bool Leader::ownsWonder(int improvement) const
{
    const City* city = state.cities.objectAt(state.game.wonderCity(improvement));
    return city && city->m_cOwner == m_iId;
}

bool Leader::ownsActiveWonder(int improvement) const
{
    bool found = false;
    forEachActiveWonder(
        *this, [improvement](const core::Building& wonder) { return wonder.doublesHappinessOf == improvement; },
        [&](const core::Building&, const City&) { found = true; });
    return found;
}

int Leader::countWondersWithEffect(base::Flags<core::WonderFlag> effects, const City* city) const
{
    int count = 0;
    forEachActiveWonder(
        *this, [effects](const core::Building& wonder) { return wonder.wonderFlags.hasAny(effects); },
        [&](const core::Building&, const City& holder) { count += !city || city == &holder ? 1 : 0; });
    return count;
}

int Leader::countImprovementsWithEffect(base::Flags<core::SmallWonderFlag> effects, const City* city) const
{
    int count = 0;
    for (std::size_t improvement = 0; improvement < m_aiImprovementCity.size(); ++improvement) {
        const int cityId = m_aiImprovementCity[improvement];
        if (cityId == -1)
            continue;
        const core::Building& wonder = state.scenario.buildings[improvement];
        if (!wonder.isSmallWonder() || !wonder.smallWonderFlags.hasAny(effects))
            continue;
        if (const City* holder = state.cities.objectAt(cityId); holder && (!city || city == holder))
            ++count;
    }
    return count;
}

void Leader::rebuildGrantedImprovements()
{
    m_grantedImprovements = core::BitSet();
    forEachActiveWonder(
        *this, [](const core::Building& wonder) { return wonder.gainInEveryCity != core::kNone; },
        [this](const core::Building& wonder, const City&) { m_grantedImprovements.set(wonder.gainInEveryCity); });

    m_continentGrants.clear();
    const auto grantOnContinent = [this](const core::Building& wonder, const City& city) {
        const auto isHere = [&](const ContinentGrant& grant) { return grant.continent == city.continent(); };
        auto grant = std::find_if(m_continentGrants.begin(), m_continentGrants.end(), isHere);
        if (grant == m_continentGrants.end())
            grant = m_continentGrants.insert(grant, {city.continent(), m_grantedImprovements});
        grant->improvements.set(wonder.gainOnContinent);
    };
    forEachActiveWonder(
        *this, [](const core::Building& wonder) { return wonder.gainOnContinent != core::kNone; }, grantOnContinent);
}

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

bool Leader::hasContinentImprovement(int improvement, int continent) const
{
    return grantedImprovements(continent).test(improvement);
}

} // namespace rules
