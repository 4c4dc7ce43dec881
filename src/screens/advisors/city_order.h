#pragma once

#include <array>
#include <vector>

namespace rules {
class City;
class Leader;
} // namespace rules

namespace screens {

/// The columns of the domestic advisor's table. That of the names goes by the cities' age.
enum class CityColumn { Name, Food, Shields, Commerce, Upkeep, Contentment, Science, Gold, Citizens };
inline constexpr int kCityColumnCount = 9;

/// The player's cities, by id.
std::vector<int> cityIdsOf(const rules::Leader& player);

/// The order in which a player's cities are listed: by id until a column is chosen.
class CityOrder {
public:
    /// Choosing the present column reverses it. True for another column.
    bool choose(CityColumn column);

    /// Of cities with equal values the one with the higher id comes first.
    std::vector<int> sortCities(const rules::Leader& player) const;

private:
    bool m_chosen = false;
    CityColumn m_column = CityColumn::Name;
    std::array<bool, kCityColumnCount> m_ascending{true};
};

} // namespace screens
