// Which tiles a city's citizens work, and which of them become specialists.
#include "ai/city/computer_city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace ai {

using core::GovernorFlag;
using rules::City;
using rules::Yield;

namespace {

/// No tile that is worth this much is ever given up.
constexpr int kPricelessTile = 9999;

/// The yields of a tile, or what a point of each is worth to a city.
struct Yields {
    int food = 0;
    int shields = 0;
    int trade = 0;
};

struct WorkTile {
    int workIndex = 0;
    Yields yields;
};

/// Some of the tiles around a city, in spiral order.
class WorkTiles {
public:
    template <typename Predicate>
    WorkTiles(const City& city, Predicate include)
    {
        for (const auto [index, pos] : city.state.world.around(city.pos(), core::kWorkArea).indexed()) {
            if (!include(index, city.state.world.tileAt(pos)))
                continue;
            const Yields yields{city.tileYield(Yield::Food, pos), city.tileYield(Yield::Shields, pos),
                                city.tileYield(Yield::Trade, pos)};
            m_tiles[m_count++] = {index, yields};
        }
    }

    const WorkTile* begin() const { return m_tiles.data(); }
    const WorkTile* end() const { return m_tiles.data() + m_count; }

private:
    std::array<WorkTile, core::kWorkArea> m_tiles;
    int m_count = 0;
};

/// A city that is short of food puts food first; any other goes by its governor's emphasis.
Yields weightsFor(const City& city, bool foodCritical)
{
    Yields weights{16, 4, 1};
    if (!foodCritical) {
        weights.food = city.neededSizeImprovement() != -1 ? 0 : city.has(GovernorFlag::EmphasizeFood) ? 16 : 4;
        weights.shields = city.has(GovernorFlag::EmphasizeShields) ? 64 : 16;
        weights.trade = city.has(GovernorFlag::EmphasizeTrade) ? 4 : 1;
    }
    if (city.shieldsStored >= city.productionCost())
        weights.shields = 0;
    if (city.owner().government().corruption == core::Corruption::Catastrophic)
        weights.shields = weights.trade = 0;
    return weights;
}

int tileWorkValue(const WorkTile& tile, const Yields& weights)
{
    return tile.yields.food * weights.food + tile.yields.shields * weights.shields + tile.yields.trade * weights.trade;
}

/// The best use of a citizen for whom there is no tile; -1 when no type yields anything.
int mostUsefulSpecialist(const City& city, bool researchStarved)
{
    const core::RuleSet& rules = city.state.scenario;
    int best = -1;
    int bestScore = 0;
    for (int i = 0; i < rules.citizenTypeCount(); ++i) {
        const core::CitizenType& type = rules.citizenTypes[i];
        const int score =
            type.luxuries + (researchStarved ? 4 * type.research + 2 * type.taxes : 2 * type.research + 4 * type.taxes);
        if (score > bestScore && city.owner().hasTech(type.requiredTech)) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

void ComputerCity::arrangeWorkers(bool force)
{
    const bool all = force || !owner().isHuman() || has(GovernorFlag::ManageCitizens);
    const bool researchStarved = owner().isResearchStarved();

    // Placing a citizen looks at nothing but the food, so the rest is recomputed once, when all are placed.
    const bool freed = freeCitizens(all);
    const bool placed = placeIdleCitizens();
    if (all || freed || placed)
        recomputeYields();

    while (all && isRestless() && makeSpecialists(1, false, bestSpecialistType(rules::Commerce::Luxury)) > 0) {
    }

    if (!firstIdleCitizen())
        return;
    if (const int type = mostUsefulSpecialist(*this, researchStarved); type != -1)
        makeSpecialists(size, true, type);
    makeSpecialists(size, true, -1);
}

bool ComputerCity::freeCitizens(bool all)
{
    bool freed = false;
    for (rules::Citizen& citizen : citizens) {
        if (all)
            freed |= despecialise(&citizen);
        if (citizen.workIndex != 0 && (all || !canWorkTile(citizen.workIndex, true))) {
            takeOffWork(citizen);
            freed = true;
        }
    }
    if (all)
        recomputeFood();
    return freed;
}

bool ComputerCity::placeIdleCitizens()
{
    if (!firstIdleCitizen())
        return false;
    const WorkTiles vacant(
        *this, [&](int index, const rules::GameTile& tile) { return tile.workedBy == -1 && canWorkTile(index, true); });
    const Yields whenHungry = weightsFor(*this, true);
    const Yields whenFed = weightsFor(*this, false);

    std::array<bool, core::kWorkArea> taken{};
    bool placed = false;
    for (rules::Citizen& citizen : citizens) {
        if (!citizen.isIdle())
            continue;
        int best = 0;
        int bestValue = 0;
        for (const WorkTile& tile : vacant) {
            const int value = tileWorkValue(tile, foodSurplus <= 0 ? whenHungry : whenFed);
            if (value > bestValue && !taken[tile.workIndex]) {
                best = tile.workIndex;
                bestValue = value;
            }
        }
        if (best == 0)
            break;
        putToWork(citizen, best);
        taken[best] = placed = true;
    }
    return placed;
}

int ComputerCity::leastValuableWorkedTile() const
{
    const WorkTiles worked(*this, [&](int, const rules::GameTile& tile) { return tile.workedBy == id; });
    int mostFood = 0;
    for (const WorkTile& tile : worked)
        mostFood = std::max(mostFood, tile.yields.food);
    const Yields weights = weightsFor(*this, foodSurplus - mostFood < 1);

    int least = 0;
    int leastValue = kPricelessTile;
    for (const WorkTile& tile : worked) {
        if (const int value = tileWorkValue(tile, weights); value < leastValue) {
            least = tile.workIndex;
            leastValue = value;
        }
    }
    return least;
}

} // namespace ai
