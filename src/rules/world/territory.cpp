#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/world/colony.h"
#include "rules/world/map_queries.h"
#include "rules/world/world.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

namespace rules {
namespace {

using core::TileFlag;
using core::TilePos;

/// By culture level: how far a city's borders reach, as a squared distance in map coordinates.
constexpr std::array<int, 7> cityRadiusSq = {0, 4, 10, 20, 36, 52, 82};
constexpr int kWidestBorders = core::spiralCount[6];

/// For each spiral entry within the widest borders, the one that lies as far the other way: a tile claimed from a city
/// at an entry of the tile's spiral lies at the opposite entry of the city's.
constexpr std::array<int, kWidestBorders> kOppositeEntry = [] {
    std::array<int, kWidestBorders> opposite{};
    for (int entry = 0; entry < kWidestBorders; ++entry) {
        for (int other = 0; other < kWidestBorders; ++other) {
            if (core::tileSpiral[other].x == -core::tileSpiral[entry].x &&
                core::tileSpiral[other].y == -core::tileSpiral[entry].y)
                opposite[entry] = other;
        }
    }
    return opposite;
}();

int radiusSqOf(const City& city)
{
    return cityRadiusSq[std::clamp<int>(city.cultureLevel, 0, cityRadiusSq.size() - 1)];
}

int totalCulture(const GameState& state, int player)
{
    return state.leader(player).culture.accumulated;
}

/// Of two cities that claim a tile, the one with the greater strength prevails.
using ClaimStrength = std::tuple<int, std::int64_t, int, int>;

ClaimStrength claimStrength(const GameState& state, const City& city)
{
    return std::tuple(city.cultureByPlayer[city.ownerId], -std::int64_t{city.foundedYear},
                      totalCulture(state, city.ownerId), -city.ownerId);
}

/// Land that nobody holds, or that the update under way has yet to settle: only such a tile can be claimed from its
/// corners.
bool isUnsettled(const GameTile& tile)
{
    return tile.terrain() != core::TerrainType::Ocean && (tile.owner() == 0 || tile.has(TileFlag::Unclaimed));
}

/// The best claim on each tile. A tile hears the cities in the order in which its spiral meets them, and a stronger
/// one prevails unless it lies in a farther band. Beyond a city's work area its borders take in no ocean.
class Claims {
public:
    explicit Claims(const GameState& state);

    /// The owner of the city whose claim on the tile prevails; -1 for none.
    int claimingOwner(int index, bool isOcean) const
    {
        const std::uint16_t claimant = (isOcean ? m_claimantOfOcean : m_claimantOf)[index];
        return claimant == kNobody ? -1 : m_owners[claimant - 1];
    }

private:
    static constexpr std::uint16_t kNobody = 0;

    /// A city that stands on its tile, with what decides between its claims and those of others.
    struct Claimant {
        TilePos pos;
        ClaimStrength strength;
        int tile = 0;
        std::optional<std::span<const int>> steps; ///< Through the widest borders, unless they reach an edge.
    };

    std::vector<Claimant> m_claimants;  ///< In the order of the cities.
    std::vector<std::uint8_t> m_owners; ///< By claimant.
    // By tile: the claimant that prevails, as its place among `m_claimants` plus one, and the band of its claim; and
    // the claimant that prevails once the work area has been heard, which is the last to be heard for an ocean.
    std::vector<std::uint16_t> m_claimantOf;
    std::vector<std::uint8_t> m_bandOf;
    std::vector<std::uint16_t> m_claimantOfOcean;
};

Claims::Claims(const GameState& state)
{
    const World& world = state.world;
    // For each border radius, the claimants whose borders reach at least so far, in order.
    std::array<std::vector<std::uint16_t>, cityRadiusSq.size()> reachingAsFar;
    for (const City& city : state.cities) {
        if (world.tileAt(city.pos()).cityId() != city.id)
            continue;
        const int radiusSq = radiusSqOf(city);
        for (int band = 0; band < std::ssize(cityRadiusSq) && cityRadiusSq[band] <= radiusSq; ++band)
            reachingAsFar[band].push_back(static_cast<std::uint16_t>(m_claimants.size()));
        m_claimants.push_back({city.pos(), claimStrength(state, city), world.indexOf(city.pos()),
                               world.spiralSteps(city.pos(), kWidestBorders)});
        m_owners.push_back(city.ownerId);
    }

    m_claimantOf.assign(world.tileCount(), kNobody);
    m_bandOf.assign(world.tileCount(), 0);
    for (int index = 0; index < kWidestBorders; ++index) {
        if (index == core::kWorkArea)
            m_claimantOfOcean = m_claimantOf;
        const TilePos offset = core::tileSpiral[index];
        const int distanceSq = offset.x * offset.x + offset.y * offset.y;
        if (distanceSq > cityRadiusSq.back())
            continue;
        const auto band = std::lower_bound(cityRadiusSq.begin(), cityRadiusSq.end(), distanceSq) - cityRadiusSq.begin();
        const auto reach = static_cast<std::uint8_t>(cityRadiusSq[band]);
        for (const std::uint16_t place : reachingAsFar[band]) {
            const Claimant& claimant = m_claimants[place];
            int tile = 0;
            if (claimant.steps) {
                tile = claimant.tile + (*claimant.steps)[kOppositeEntry[index]];
            } else if (const std::optional<TilePos> pos = world.onMap(claimant.pos - offset)) {
                tile = world.indexOf(*pos);
            } else {
                continue;
            }
            std::uint16_t& best = m_claimantOf[tile];
            if (best == kNobody ||
                (distanceSq <= m_bandOf[tile] && m_claimants[best - 1].strength <= claimant.strength)) {
                best = static_cast<std::uint16_t>(place + 1);
                m_bandOf[tile] = reach;
            }
        }
    }
}

/// A mark for each tile of a world, taken in the order of the tiles.
class TileMarks {
public:
    void assign(int count)
    {
        m_count = count;
        m_words.assign((count + kBits - 1) / kBits, 0);
    }
    void mark(int index) { m_words[index / kBits] |= std::uint64_t{1} << (index % kBits); }
    void unmark(int index) { m_words[index / kBits] &= ~(std::uint64_t{1} << (index % kBits)); }
    bool has(int index) const { return (m_words[index / kBits] >> (index % kBits) & 1) != 0; }
    bool isEmpty() const { return m_words.empty(); }
    /// Hands the marks over, leaving none.
    std::vector<std::uint64_t> release() { return std::exchange(m_words, {}); }
    void adopt(std::vector<std::uint64_t> words, int count)
    {
        m_count = count;
        m_words = std::move(words);
    }
    void markAll()
    {
        std::ranges::fill(m_words, ~std::uint64_t{0});
        if (const int rest = m_count % kBits; rest != 0)
            m_words.back() = (std::uint64_t{1} << rest) - 1;
    }
    /// Unmarks and returns the first marked tile after `index`; -1 when there is none.
    int takeAfter(int index)
    {
        const int first = index + 1;
        auto word = static_cast<std::size_t>(first / kBits);
        if (word >= m_words.size())
            return -1;
        std::uint64_t bits = m_words[word] & (~std::uint64_t{0} << (first % kBits));
        while (bits == 0) {
            if (++word == m_words.size())
                return -1;
            bits = m_words[word];
        }
        const int bit = std::countr_zero(bits);
        m_words[word] &= ~(std::uint64_t{1} << bit);
        return static_cast<int>(word) * kBits + bit;
    }

private:
    static constexpr int kBits = 64;

    int m_count = 0;
    std::vector<std::uint64_t> m_words;
};

constexpr int kTracingsWorthASurvey = 3;

/// One recomputation of all borders, and what it leaves to be done for sight and trade.
class TerritoryUpdate {
public:
    explicit TerritoryUpdate(GameState& state) : m_state(state), m_world(state.world) {}

    /// Gives each tile its owner. `quiet` are the tiles that the last update left unsettled, one bit a tile, or none
    /// when they are not known; with `notesQuiet` the update returns those that it leaves so, else none.
    std::vector<std::uint64_t> settle(std::vector<std::uint64_t> quiet, bool notesQuiet)
    {
        m_quiet.adopt(std::move(quiet), m_world.tileCount());
        grantClaims();
        while (fillGaps()) {
        }
        releaseUnclaimed(notesQuiet);
        return m_quiet.release();
    }

    /// What the new borders change for each player's sight and trade.
    void updatePlayers()
    {
        const core::PlayerSet routesChanged = m_roadsChanged | m_seaChanged;
        // The roads of a few players are traced quicker from one survey of all roads than one player at a time.
        const bool isSurveyWorthIt = m_roadsChanged.without(core::kBarbarians).count() >= kTracingsWorthASurvey;
        std::optional<TradeNetwork::RouteSurvey> routes;
        for (const int player : m_state.livingNations()) {
            if (m_lostTerritory.has(player))
                m_state.leader(player).refreshUnitVision();
            if (!routesChanged.has(player))
                continue;
            if (!isSurveyWorthIt) {
                m_state.network.rebuildForPlayer(player, m_roadsChanged.has(player), false);
                continue;
            }
            if (!routes)
                routes = m_state.network.surveyRoutes();
            m_state.network.rebuildForPlayer(player, *routes, m_roadsChanged.has(player));
        }
        if (m_goodsChanged || routesChanged.any())
            m_state.network.updateResources();
    }

private:
    /// A tile is asked about its corners unless it was left unsettled by the last update, which found no claim from
    /// them, and neither it nor a tile at its corners has changed since: its answer would be the same.
    void grantClaims()
    {
        Claims claims(m_state);
        m_toAsk.assign(m_world.tileCount());
        m_unsettled.assign(m_world.tileCount());
        bool hadSequel = false;
        for (int index = 0; index < m_world.tileCount(); ++index) {
            GameTile& tile = m_world.tileAtIndex(index);
            const bool isOcean = tile.terrain() == core::TerrainType::Ocean;
            bool changed = false;
            if (const int claimedBy = claims.claimingOwner(index, isOcean); claimedBy == -1) {
                if (tile.owner() != 0) {
                    tile.Tile::setFlags(TileFlag::Unclaimed);
                    m_unclaimed.push_back(index);
                    changed = true;
                }
            } else if (const bool hadHut = tile.hasGoodyHut();
                       tile.owner() != claimedBy || hadHut || tile.has(TileFlag::Unclaimed)) {
                hadSequel = hadSequel || hasSequel(tile);
                tile.Tile::clearFlags(TileFlag::Unclaimed); // An update that a hut has interrupted may have set it.
                transfer(tile, claimedBy);
                changed = true;
                if (hadHut) // It may have become a city, with claims of its own.
                    claims = Claims(m_state);
            }
            const bool isLeftUnsettled = isUnsettled(tile);
            if (isLeftUnsettled)
                m_unsettled.mark(index);
            if (changed) {
                m_toAsk.mark(index);
                askCornersAgain(tile.pos());
            } else if (isLeftUnsettled && (m_quiet.isEmpty() || !m_quiet.has(index))) {
                m_toAsk.mark(index);
            }
        }
        if (hadSequel) {
            m_toAsk.markAll();
            m_hadSequel = true;
        }
    }

    /// False when no tile found a taker. A tile is asked first if it was left unsettled, and again only once one of
    /// the tiles at its corners has been settled since, or something that settling a tile set off may have changed
    /// anything.
    bool fillGaps()
    {
        bool filled = false;
        for (int index = m_toAsk.takeAfter(-1); index != -1; index = m_toAsk.takeAfter(index)) {
            GameTile& tile = m_world.tileAtIndex(index);
            if (!isUnsettled(tile))
                continue;
            if (const int player = m_world.cornerClaim(tile.pos()); player != 0) {
                const bool hadSequel = hasSequel(tile);
                tile.Tile::clearFlags(TileFlag::Unclaimed);
                transfer(tile, player);
                m_unsettled.unmark(index);
                filled = true;
                m_hadSequel = m_hadSequel || hadSequel;
                if (hadSequel)
                    m_toAsk.markAll();
                else
                    askCornersAgain(tile.pos());
            }
        }
        return filled;
    }

    /// A camp, colony or hut that goes with a tile may set off anything, a city and its borders among them.
    static bool hasSequel(const GameTile& tile)
    {
        return tile.hasGoodyHut() || tile.hasBarbarianCamp() || tile.hasColony();
    }

    /// The tiles whose corner the tile is.
    void askCornersAgain(TilePos pos)
    {
        for (const int side : core::kEdgeDirections) {
            if (const std::optional<TilePos> near = m_world.neighbour(pos, side))
                m_toAsk.mark(m_world.indexOf(*near));
        }
    }

    /// The outermost update also notes the tiles that it leaves unsettled, for the next to know them. Those that it
    /// leaves unclaimed are the ones that it marked so, unless something that settling a tile set off, or an update
    /// that this one interrupts, may have marked others or changed any tile: then all are looked at again.
    void releaseUnclaimed(bool notesQuiet)
    {
        if (notesQuiet && !m_hadSequel) {
            for (const int index : m_unclaimed)
                release(m_world.tileAtIndex(index));
            m_quiet = std::move(m_unsettled);
            return;
        }
        m_quiet.assign(notesQuiet ? m_world.tileCount() : 0);
        for (int index = 0; index < m_world.tileCount(); ++index) {
            GameTile& tile = m_world.tileAtIndex(index);
            release(tile);
            if (notesQuiet && isUnsettled(tile))
                m_quiet.mark(index);
        }
    }

    void release(GameTile& tile)
    {
        if (tile.has(TileFlag::Unclaimed)) {
            tile.Tile::clearFlags(TileFlag::Unclaimed);
            m_world.setTileOwner(tile.pos(), 0);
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

    GameState& m_state;
    World& m_world;
    TileMarks m_toAsk;            ///< The tiles whose corners filling the gaps is to ask.
    TileMarks m_quiet;            ///< The tiles that the last update left unsettled; none when they are not known.
    TileMarks m_unsettled;        ///< Those that this one leaves unsettled, unless it has had a sequel.
    std::vector<int> m_unclaimed; ///< The tiles that this update has marked unclaimed, in order.
    bool m_hadSequel = false;
    core::PlayerSet m_lostTerritory;
    // Those for whom a road or a stretch of water has passed into or out of enemy hands.
    core::PlayerSet m_roadsChanged;
    core::PlayerSet m_seaChanged;
    bool m_goodsChanged = false;
};

} // namespace

void World::recomputeTerritory()
{
    TerritoryUpdate update(m_state);
    // An update that a hut sets off inside another finds the tiles half settled, and asks about every one.
    if (const bool isOutermost = !std::exchange(m_updatingTerritory, true); isOutermost) {
        m_quietCorners = update.settle(std::exchange(m_quietCorners, {}), true);
        m_updatingTerritory = false;
    } else {
        update.settle({}, false);
    }
    update.updatePlayers();
}

const City& World::strongerClaim(const City& a, const City& b) const
{
    return claimStrength(m_state, a) > claimStrength(m_state, b) ? a : b;
}

int World::territoryClaimant(TilePos pos) const
{
    if (const City* city = cityAt(m_state, pos))
        return city->ownerId;
    const City* best = nullptr;
    for (const TilePos near : neighbours(pos)) {
        if (const City* city = cityAt(m_state, near))
            best = best ? &strongerClaim(*best, *city) : city;
    }
    return best ? best->ownerId : 0;
}

int World::cornerClaim(TilePos pos, int direction, int player) const
{
    const GameTile& tile = tileAt(pos);
    if (!isUnsettled(tile))
        return 0;

    const std::optional<std::span<const int>> steps = spiralSteps(pos, core::kNeighbourhood);
    const auto tileBeside = [&](int side) -> const GameTile* {
        if (steps)
            return &tileAtIndex(indexOfTile(tile) + (*steps)[side]);
        const std::optional<TilePos> near = neighbour(pos, side);
        return near ? &tileAt(*near) : nullptr;
    };
    const auto couldTake = [&](const GameTile& near) {
        const int claimant = territoryClaimant(near.pos());
        return claimant == 0 || claimant == player;
    };
    // A side that is off the map, or whose own fate is still open, agrees with nobody.
    const auto ownerBetween = [&](int side) {
        const int otherSide = core::oppositeDirection(side);
        const GameTile* first = tileBeside(side);
        const GameTile* second = tileBeside(otherSide);
        if (!first || !second || first->has(TileFlag::Unclaimed) || second->has(TileFlag::Unclaimed))
            return 0;
        const int owner = direction == side && couldTake(*first) ? player : first->owner();
        const bool agrees =
            owner == second->owner() || (direction == otherSide && owner == player && couldTake(*second));
        return agrees ? owner : 0;
    };

    const int first = ownerBetween(core::kNorthWest);
    const int second = ownerBetween(core::kNorthEast);
    if (first == 0 || second == 0)
        return std::max(first, second);
    return totalCulture(m_state, second) > totalCulture(m_state, first) ? second : first;
}

void World::moveTerritoryTile(int index, int oldOwner, int owner)
{
    // The tiles of nobody, most of the map early on, are listed again only when asked for.
    if (oldOwner == 0 || owner == 0)
        m_unownedTilesListed = false;
    if (oldOwner != 0 && oldOwner < core::kPlayerSlots) {
        std::vector<int>& lost = m_territoryTiles[oldOwner];
        if (const auto place = std::ranges::lower_bound(lost, index); place != lost.end() && *place == index)
            lost.erase(place);
    }
    if (owner != 0 && owner < core::kPlayerSlots) {
        std::vector<int>& gained = m_territoryTiles[owner];
        gained.insert(std::ranges::lower_bound(gained, index), index);
    }
}

bool World::quietCornersHold() const
{
    TileMarks quiet;
    quiet.adopt(m_quietCorners, tileCount());
    for (int index = quiet.takeAfter(-1); index != -1; index = quiet.takeAfter(index)) {
        if (cornerClaim(positionOf(index)) != 0)
            return false;
    }
    return true;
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
    if (!m_updatingTerritory)
        m_quietCorners.clear();
    if (!m_territoryTiles.empty())
        moveTerritoryTile(indexOf(pos), oldOwner, owner);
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
