// Waste and corruption, which grow with the distance from the capital and with the number of cities nearer to it.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>
#include <cstdlib>

namespace rules {

namespace {

using core::Corruption;

/// The distance to the capital, or to a nearer small wonder that governs as a capital does.
int distanceToSeatOfPower(const City& city, const City& capital)
{
    const GameState& state = city.state;
    const Leader& owner = city.owner();
    int distance = state.world.distance(capital.pos(), city.pos());
    for (int i = 0; i < state.scenario.buildingCount(); ++i) {
        const core::Building& building = state.scenario.buildings[i];
        if (!building.isSmallWonder() || !building.has(core::SmallWonderFlag::ReducesCorruption))
            continue;
        if (const City* seat = state.cities.objectAt(owner.improvementCity[i]))
            distance = std::min(distance, state.world.distance(seat->pos(), city.pos()));
    }
    return distance;
}

/// How remote the distance makes a city under a government; at `mapSpan` nearly everything is lost.
int remotenessOf(int distance, Corruption corruption, int mapSpan)
{
    switch (corruption) {
    case Corruption::Minimal: return 3 * distance / 4;
    case Corruption::Nuisance: return distance;
    case Corruption::Problematic: return 5 * distance / 4;
    case Corruption::Rampant: return 3 * distance / 2;
    case Corruption::Communal: return mapSpan / 4;
    default: return mapSpan;
    }
}

/// As `World::distance`, but the short way across both seams, whether the map wraps there or not.
int distanceAcrossSeams(const World& world, core::TilePos a, core::TilePos b)
{
    const core::TilePos offset = world.shortestOffset(a, b);
    const int across = std::abs(offset.x);
    const int down = std::abs(offset.y);
    return std::max(across, down) - ((across + down) / 2 - std::min(across, down) + 1) / 2;
}

/// The owner's other cities nearer the capital than `distance`. The rank measures across the seams even where the
/// map does not wrap, unlike the distance itself.
int countNearer(const City& city, const City& capital, int distance)
{
    const World& world = city.state.world;
    return city.owner().cities().count([&](const City& other) {
        return &other != &city && distanceAcrossSeams(world, other.pos(), capital.pos()) < distance;
    });
}

/// The rank of a city with `nearer` cities before it; those beyond the threshold count double.
int rankOf(int nearer, int threshold)
{
    return nearer < threshold ? nearer : 2 * nearer - threshold;
}

} // namespace

int City::corruptionOf(int amount, bool ofShields) const
{
    std::optional<CorruptionBasis> basis;
    return corruptionOf(amount, ofShields, basis);
}

int City::corruptionOf(int amount, bool ofShields, std::optional<CorruptionBasis>& basis) const
{
    if (amount <= 0)
        return 0;
    if (ofShields && has(CityFlag::Disorder))
        return amount;
    const City* capital = owner().capital();
    if (!capital)
        return 0;
    const Corruption kind = owner().government().corruption;
    if (kind == Corruption::Catastrophic)
        return amount;

    if (!basis) {
        const int distance = distanceToSeatOfPower(*this, *capital);
        basis = CorruptionBasis{distance, countNearer(*this, *capital, distance),
                                countImprovementsWithFlags(core::ImprovementFlag::ReducesCorruption),
                                isConnectedToCapital()};
    }
    const World& world = state.world;
    const int courts = basis->courts;
    const int festive = ofShields && has(CityFlag::Celebrating) ? 1 : 0;
    const int optimalCities = state.worldSize().optimalCityCount;
    const int threshold = owner().cityCountThreshold() + optimalCities * courts / 8 + festive * (optimalCities / 8);

    const int mapSpan = (world.width + world.height) / 4;
    int remoteness = remotenessOf(basis->distance, kind, mapSpan);
    if (!basis->connected)
        remoteness = 5 * remoteness / 4;
    remoteness = std::clamp(remoteness, 2, mapSpan);
    for (int halvings = festive + courts; halvings > 0; --halvings)
        remoteness = (remoteness + 1) / 2;

    // amount * (remoteness / mapSpan + rank / (2 * threshold)), rounded to the nearest.
    const std::int64_t whole = amount;
    const std::int64_t scale = std::int64_t{mapSpan} * threshold;
    const std::int64_t forDistance = remoteness * whole * threshold;
    const std::int64_t forRank = mapSpan * ((rankOf(basis->nearer, threshold) * whole + 1) / 2);
    return static_cast<int>(std::clamp<std::int64_t>((forDistance + forRank + scale / 2) / scale, 0, amount - 1));
}

} // namespace rules
