#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/world/colony.h"
#include "rules/world/map_queries.h"
#include "rules/world/world.h"

#include <algorithm>
#include <tuple>

namespace rules {
namespace {

using core::TileFlag;
using core::TilePos;

/// By culture level: how far a city's borders reach, as a squared distance in map coordinates.
constexpr std::array<int, 7> cityRadiusSq = {0, 4, 10, 20, 36, 52, 82};
constexpr int kWidestBorders = core::spiralCount[6];

/// The smallest border radius that covers a squared distance.
int bandOf(int distanceSq)
{
    return *std::lower_bound(cityRadiusSq.begin(), cityRadiusSq.end() - 1, distanceSq);
}

int radiusSqOf(const City& city)
{
    return cityRadiusSq[std::clamp<int>(city.m_iCultureLevel, 0, cityRadiusSq.size() - 1)];
}

int totalCulture(const GameState& state, int player)
{
    return state.leader(player).m_culture.accumulated;
}

/// Land that nobody holds, or that the update under way has yet to settle: only such a tile can be claimed from its
/// corners.
bool isUnsettled(const GameTile& tile)
{
    return tile.terrain() != core::TerrainType::Ocean && (tile.owner() == 0 || tile.has(TileFlag::Unclaimed));
}

struct Claim {
    const City* city = nullptr;
    int band = 0;
};

/// The best claim on each tile. A tile hears the cities in the order in which its spiral meets them, and a stronger
/// one prevails unless it lies in a farther band.
std::vector<Claim> gatherClaims(const GameState& state)
{
    const World& world = state.world;
    // The cities that stand on their tiles, in order, with the reach of their borders.
    struct Claimant {
        const City* city;
        int radiusSq;
    };
    std::vector<Claimant> claimants;
    for (const City& city : state.cities) {
        if (world.tileAt(city.pos()).cityId() == city.m_iId)
            claimants.push_back({&city, radiusSqOf(city)});
    }

    std::vector<Claim> claims(world.tileCount());
    for (int index = 0; index < kWidestBorders; ++index) {
        const TilePos offset = core::tileSpiral[index];
        const int distanceSq = offset.x * offset.x + offset.y * offset.y;
        for (const Claimant& claimant : claimants) {
            if (distanceSq > claimant.radiusSq)
                continue;
            const City& city = *claimant.city;
            const std::optional<TilePos> pos = world.onMap(city.pos() - offset);
            if (!pos || (index >= core::kWorkArea && world.tileAt(*pos).terrain() == core::TerrainType::Ocean))
                continue;
            Claim& best = claims[world.indexOf(*pos)];
            if (!best.city || (distanceSq <= best.band && &world.strongerClaim(*best.city, city) == &city))
                best = {&city, bandOf(distanceSq)};
        }
    }
    return claims;
}

/// One recomputation of all borders, and what it leaves to be done for sight and trade.
class TerritoryUpdate {
public:
    explicit TerritoryUpdate(GameState& state) : m_state(state), m_world(state.world) {}

    void run()
    {
        grantClaims();
        while (fillGaps()) {
        }
        releaseUnclaimed();
        updatePlayers();
    }

private:
    void grantClaims()
    {
        std::vector<Claim> claims = gatherClaims(m_state);
        for (GameTile& tile : m_world.tiles()) {
            const City* claimant = claims[m_world.indexOf(tile.pos())].city;
            if (!claimant) {
                if (tile.owner() != 0)
                    tile.Tile::setFlags(TileFlag::Unclaimed);
                continue;
            }
            tile.Tile::clearFlags(TileFlag::Unclaimed); // An update that a hut has interrupted may have set it.
            const bool hadHut = tile.hasGoodyHut();
            transfer(tile, claimant->m_cOwner);
            if (hadHut) // It may have become a city, with claims of its own.
                claims = gatherClaims(m_state);
        }
    }

    /// False when no tile found a taker.
    bool fillGaps()
    {
        bool filled = false;
        for (GameTile& tile : m_world.tiles()) {
            if (!isUnsettled(tile))
                continue;
            if (const int player = m_world.cornerClaim(tile.pos()); player != 0) {
                tile.Tile::clearFlags(TileFlag::Unclaimed);
                transfer(tile, player);
                filled = true;
            }
        }
        return filled;
    }

    void releaseUnclaimed()
    {
        for (GameTile& tile : m_world.tiles()) {
            if (tile.has(TileFlag::Unclaimed)) {
                tile.Tile::clearFlags(TileFlag::Unclaimed);
                m_world.setTileOwner(tile.pos(), 0);
            }
        }
    }

    void transfer(const GameTile& tile, int newOwner)
    {
        const int oldOwner = tile.owner();
        if (oldOwner == newOwner)
            return;
        m_world.setTileOwner(tile.pos(), newOwner);

        const auto isSourceFor = [&](int player) {
            return player != 0 && tile.hasRoad() && (tile.hasCity() || tile.getVisibleResource(player) != -1);
        };
        m_goodsChanged = m_goodsChanged || isSourceFor(oldOwner) || isSourceFor(newOwner);
        m_lostTerritory.add(oldOwner);
        for (const int player : m_state.livingNations()) {
            const Leader& leader = m_state.leader(player);
            if ((oldOwner != 0 && leader.isAtWarWith(oldOwner)) == leader.isAtWarWith(newOwner))
                continue;
            if (tile.hasRoad())
                m_roadsChanged.add(player);
            else if (tile.isWater())
                m_seaChanged.add(player);
        }
    }

    void updatePlayers()
    {
        const core::PlayerSet routesChanged = m_roadsChanged | m_seaChanged;
        for (const int player : m_state.livingNations()) {
            if (m_lostTerritory.has(player))
                m_state.leader(player).refreshUnitVision();
            if (routesChanged.has(player))
                m_state.network.rebuildForPlayer(player, m_roadsChanged.has(player), false);
        }
        if (m_goodsChanged || routesChanged.any())
            m_state.network.updateResources();
    }

    GameState& m_state;
    World& m_world;
    core::PlayerSet m_lostTerritory;
    // Those for whom a road or a stretch of water has passed into or out of enemy hands.
    core::PlayerSet m_roadsChanged;
    core::PlayerSet m_seaChanged;
    bool m_goodsChanged = false;
};

} // namespace

void World::recomputeTerritory()
{
    TerritoryUpdate(m_state).run();
}

const City& World::strongerClaim(const City& a, const City& b) const
{
    const auto strength = [this](const City& city) {
        return std::tuple(city.m_aiCultureByPlayer[city.m_cOwner], -std::int64_t{city.m_iFoundedYear},
                          totalCulture(m_state, city.m_cOwner), -city.m_cOwner);
    };
    return strength(a) > strength(b) ? a : b;
}

int World::territoryClaimant(TilePos pos) const
{
    if (const City* city = cityAt(m_state, pos))
        return city->m_cOwner;
    const City* best = nullptr;
    for (const TilePos near : neighbours(pos)) {
        if (const City* city = cityAt(m_state, near))
            best = best ? &strongerClaim(*best, *city) : city;
    }
    return best ? best->m_cOwner : 0;
}

int World::cornerClaim(TilePos pos, int direction, int player) const
{
    const GameTile& tile = tileAt(pos);
    if (!isUnsettled(tile))
        return 0;

    const auto couldTake = [&](TilePos near) {
        const int claimant = territoryClaimant(near);
        return claimant == 0 || claimant == player;
    };
    // A side that is off the map, or whose own fate is still open, agrees with nobody.
    const auto ownerBetween = [&](int side) {
        const int otherSide = core::oppositeDirection(side);
        const std::optional<TilePos> first = neighbour(pos, side);
        const std::optional<TilePos> second = neighbour(pos, otherSide);
        if (!first || !second || tileAt(*first).has(TileFlag::Unclaimed) || tileAt(*second).has(TileFlag::Unclaimed))
            return 0;
        const int owner = direction == side && couldTake(*first) ? player : tileAt(*first).owner();
        const bool agrees =
            owner == tileAt(*second).owner() || (direction == otherSide && owner == player && couldTake(*second));
        return agrees ? owner : 0;
    };

    const int first = ownerBetween(core::kNorthWest);
    const int second = ownerBetween(core::kNorthEast);
    if (first == 0 || second == 0)
        return std::max(first, second);
    return totalCulture(m_state, second) > totalCulture(m_state, first) ? second : first;
}

bool World::ownsTileNear(TilePos pos, int player) const
{
    return spiral(pos, core::kNeighbourhood).any([&](TilePos near) { return tileAt(near).owner() == player; });
}

void World::setTileOwner(TilePos pos, int owner)
{
    GameTile& tile = tileAt(pos);
    const int oldOwner = tile.owner();
    if (oldOwner == owner)
        return;
    tile.setOwner(owner);
    m_territoryTiles.clear();
    m_state.network.tileChanged(pos);
    m_state.history.replay.addEvent(m_state.game.turn, ReplayEventKind::TerritoryChanged, owner, pos);

    if (oldOwner != 0) {
        for (const TilePos near : spiral(pos, core::kNeighbourhood)) {
            if (!ownsTileNear(near, oldOwner))
                m_state.leader(oldOwner).clearTerritorySight(near);
        }
    }
    if (owner == 0)
        return;

    Leader& leader = m_state.leader(owner);
    for (const TilePos near : spiral(pos, core::kNeighbourhood))
        leader.setTerritorySight(near);
    if (Colony* colony = m_state.colonies.objectAt(tile.colonyId()))
        colony->remove();
    if (tile.hasBarbarianCamp())
        leader.destroyCamp(pos);
    if (tile.hasGoodyHut())
        leader.enterGoodyHut(pos, nullptr);
}

} // namespace rules
