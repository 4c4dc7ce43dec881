/*
 * Works out figures and choices for the city screen from the state of the rules, which it reads
 * without changing. The functions keep nothing between calls and do not depend on one another.
 * Some have preconditions that the caller must meet, such as the food surplus that turnsToGrow
 * divides by.
 */
#include "screens/city/city_facts.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace screens {

using rules::City;

std::string populationText(const City& city)
{
    constexpr std::int64_t kPeople = 10'000;
    const std::int64_t size = city.size;
    // Size 3 with 10 food and a cost factor of 20 gives 6 * 10,000 + 100,000 / 20 = 65,000. The
    // 64-bit kPeople widens both products.
    std::string text =
        std::to_string(size * (size + 1) / 2 * kPeople + city.foodBox * kPeople / city.owner().costFactor());
    // Works from the right, so that an insertion does not shift the places still to come. Three
    // digits or fewer get no comma.
    for (auto comma = std::ssize(text) - 3; comma > 0; comma -= 3)
        text.insert(comma, 1, ',');
    return text;
}

int turnsToGrow(const City& city)
{
    const int lacking = city.foodBoxCapacity() - city.foodBox;
    // Rounds up: lacking 7 with a surplus of 3 takes 3 turns. A surplus of zero would divide by
    // zero.
    const int turns = lacking / city.foodSurplus + (lacking % city.foodSurplus != 0 ? 1 : 0);
    if (turns == 0 && city.neededSizeImprovement() != -1)
        return rules::kNeverCompleted;
    return std::max(turns, 1);
}

std::int64_t nextCultureMark(int culture)
{
    // Needs 64 bits, as the mark for a culture of two thousand million is ten thousand million.
    // The mark is strictly greater: 10 gives 100.
    std::int64_t mark = 10;
    while (mark <= culture)
        mark *= 10;
    return mark;
}

bool showsKeptFood(const City& city)
{
    return city.hasImprovementWith(core::ImprovementFlag::DoublesGrowthRate) &&
           city.foodBox >= city.foodBoxCapacity() / 2;
}

CityIcon foodIconAt(int place, int filled, int surplus)
{
    // With 8 filled and a surplus of -3, places 0 to 4 are food, 5 to 7 lost food, and the rest
    // empty. A surplus of zero or more never gives lost food.
    if (place >= filled)
        return CityIcon::EmptyFood;
    return place >= filled + surplus ? CityIcon::LostFood : CityIcon::Food;
}

int happyFacesOfLuxury(const City& city, int nth)
{
    if (!city.hasImprovementWith(core::ImprovementFlag::IncreasesLuxuryTrade))
        return 1;
    const auto& bonus = rules::kLuxuryTradeBonus;
    // The table holds running totals, so one good adds the difference between two neighbours.
    // Goods beyond the table's end add as much as its last step.
    const int rank = std::clamp(nth, 1, static_cast<int>(bonus.size()) - 1);
    return bonus[rank] - bonus[rank - 1];
}

int happyFacesOfImprovement(const City& city, int improvement)
{
    return city.state.scenario.buildings[improvement].happy * (city.owner().ownsActiveWonder(improvement) ? 2 : 1);
}

std::vector<int> luxuryGoodsOf(const City& city)
{
    std::vector<int> goods;
    for (int good = 0; good < city.state.scenario.goodCount(); ++good) {
        if (city.state.scenario.goods[good].isLuxury() && city.hasResource(good))
            goods.push_back(good);
    }
    return goods;
}

City* neighbouringCity(const City& city, CityStep step)
{
    const int ids = city.state.cities.lastIndex() + 1;
    for (int distance = 1; distance < ids; ++distance) {
        // Adding ids keeps the left side of % from going negative: from id 0 of 5, one step back
        // is (0 + 5 - 1) % 5 = 4. The distance stays below ids, so the search never comes back to
        // the city itself.
        City* other = city.state.cities.objectAt((city.id + ids + distance * static_cast<int>(step)) % ids);
        if (other && other->ownerId == city.ownerId)
            return other;
    }
    return nullptr;
}

} // namespace screens
