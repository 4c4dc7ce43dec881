/*
 * Sorts the ids of a player's cities by the chosen column and remembers a direction for each
 * column, which `choose` flips and `sortCities` reads.
 */
#include "screens/advisors/city_order.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace screens {
namespace {

int valueOf(const rules::City& city, CityColumn column)
{
    switch (column) {
    case CityColumn::Name: return city.foundedYear;
    case CityColumn::Food: return city.foodSurplus;
    case CityColumn::Shields: return city.shieldsPerTurn;
    case CityColumn::Commerce: return city.commerce;
    case CityColumn::Upkeep: return city.upkeep;
    case CityColumn::Contentment: return city.happyPoints + city.contentPoints;
    case CityColumn::Science: return city.commerceWithSpecialists(rules::Commerce::Science);
    case CityColumn::Gold: return city.commerceWithSpecialists(rules::Commerce::Tax);
    case CityColumn::Citizens: break;
    }
    return city.size;
}

} // namespace

std::vector<int> cityIdsOf(const rules::Leader& player)
{
    std::vector<int> ids;
    for (const rules::City& city : player.cities())
        ids.push_back(city.id);
    return ids;
}

bool CityOrder::choose(CityColumn column)
{
    m_chosen = true;
    // A change of column leaves the new column's direction as it was last.
    if (std::exchange(m_column, column) != column)
        return true;
    bool& ascending = m_ascending[static_cast<std::size_t>(column)];
    ascending = !ascending;
    return false;
}

std::vector<int> CityOrder::sortCities(const rules::Leader& player) const
{
    std::vector<int> ids = cityIdsOf(player);
    if (!m_chosen)
        return ids;
    // The sort puts the greatest rank first, so a negative sign brings small values forward: of 3
    // and 5, ranked -3 and -5, 3 leads. The id has no sign, so ties go the same way in both
    // directions.
    const int sign = m_ascending[static_cast<std::size_t>(m_column)] ? -1 : 1;
    const auto rank = [&](int id) {
        return std::pair{sign * valueOf(*player.state.cities.objectAt(id), m_column), id};
    };
    std::sort(ids.begin(), ids.end(), [&](int a, int b) { return rank(a) > rank(b); });
    return ids;
}

} // namespace screens
