/*
 * Builds the running game's world from the generator or a loaded map, and answers questions about
 * it from lists and counts kept beside the tiles. `newTiles` lays out the arrays held for each
 * tile and invalidates what was derived from former tiles; `generate` and `finishLoadedMap` both
 * end their map work in `prepareForPlay`. Most lists are made when first asked for, then either
 * dropped on a change or corrected in place. Those that depend on continent ids remember the
 * numbering they were made under and are made again when it differs. The counts of nearby units
 * are instead kept current by each call that links or unlinks a unit.
 */
#include "rules/world/world.h"

#include "base/math.h"
#include "core/map/shuffle.h"
#include "core/mapgen/map_generator.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"

#include <algorithm>
#include <cstdlib>

namespace rules {
namespace {

using core::TilePos;

// These must equal the numbers of `showProgress` calls in `prepareForPlay` and
// `collectStartLocations`, since the bar's length is computed from them.
constexpr int kPreparationSteps = 3;
constexpr int kStartLocationSteps = 4;

/// Shows the wait cursor and, unless one is showing already, a progress bar.
class ProgressScope {
public:
    ProgressScope(Host& host, int steps) : m_host(host), m_busy(host), m_opened(host.beginProgress(steps, true)) {}
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    ~ProgressScope()
    {
        // Only the scope that opened the bar closes it, so a scope nested in another leaves the
        // outer bar standing.
        if (m_opened)
            m_host.endProgress();
    }

private:
    Host& m_host;
    BusyScope m_busy;
    bool m_opened;
};

/// The indices of the tiles that `wanted`, in index order. The list is made at the first call and kept until it is
/// reset.
template <typename Predicate>
std::span<const int> listedTiles(const World& world, std::optional<std::vector<int>>& list, Predicate wanted)
{
    // An empty list is still a list: a map without camps, say, is searched once and not at every
    // call.
    if (!list) {
        list.emplace();
        for (int index = 0; index < world.tileCount(); ++index) {
            if (wanted(world.tileAtIndex(index)))
                list->push_back(index);
        }
    }
    return *list;
}

} // namespace

// Needs `width` to be set already, since the spiral steps and the tiles' positions are worked out
// from it.
std::vector<core::Tile*> World::newTiles(int count)
{
    m_resourceTiles.reset();
    m_campTiles.reset();
    m_roadTiles.reset();
    m_continentTiles.clear();
    // Puts the lists of cities, units and coast bands out of date at once, as each compares its
    // own numbering with this one.
    ++m_continentNumbering;
    m_territoryTiles.clear();
    m_quietCorners.clear();
    m_unitsNear.assign(static_cast<std::size_t>(count) * core::kPlayerSlots, 0);
    m_ownersNear.assign(count, {});
    m_unitSights.assign(static_cast<std::size_t>(count) * core::kPlayerSlots, 0);
    m_tradeNetworkIds.assign(static_cast<std::size_t>(count) * core::kPlayerSlots, -1);
    m_rememberedOverlays.assign(static_cast<std::size_t>(count) * core::kPlayerSlots, 0);
    // Every tile counts as stale to everybody until it has been seen to be known.
    const std::size_t staleWords = (static_cast<std::size_t>(count) + 63) / 64;
    m_staleTiles.assign(staleWords * core::kPlayerSlots, ~std::uint64_t{0});
    // Clears the bits past the last tile, or `forEachStaleTile` would visit tiles that do not
    // exist. With 100 tiles there are two words and 28 spare bits, so the second word keeps 36
    // bits, for tiles 64 to 99.
    if (const int spare = static_cast<int>(staleWords * 64) - count; spare > 0) {
        for (int player = 0; player < core::kPlayerSlots; ++player)
            m_staleTiles[(static_cast<std::size_t>(player) + 1) * staleWords - 1] >>= spare;
    }
    for (int row = 0; row < 2; ++row) {
        // The tiles of a row lie in every other column, the odd ones in odd rows.
        for (int entry = 0; entry < core::kSpiralSize; ++entry) {
            const core::TilePos offset = core::tileSpiral[entry];
            // A row holds `width / 2` tiles, and the column is halved to get the place in it. With
            // a width of 100, the offset (1, 1) is a step of 50 from an even row but 51 from an
            // odd one: (3, 1) has index 51 and (4, 2) has 102.
            m_spiralSteps[row][entry] = offset.y * (width >> 1) + ((row + offset.x) >> 1);
        }
    }
    m_gameTiles.clear();
    // The addresses handed out below stay good only if the vector does not grow while it is
    // filled, so the room is reserved first.
    m_gameTiles.reserve(count);
    std::vector<core::Tile*> addresses;
    for (int index = 0; index < count; ++index)
        addresses.push_back(&m_gameTiles.emplace_back(*this, positionOf(index)));
    return addresses;
}

// Must be called after the tile has its new overlays, with the former ones in `before`. The tile
// becomes stale for every player, whichever overlay changed.
void World::overlaysChanged(const GameTile& tile, core::TileFlags before)
{
    const int index = indexOfTile(tile);
    for (int player = 0; player < core::kPlayerSlots; ++player)
        staleTileWords(player)[index / 64] |= std::uint64_t{1} << (index % 64);
    if (before.has(core::TileFlag::BarbarianCamp) != tile.hasBarbarianCamp())
        m_campTiles.reset();
    // Roads come and go a few at a time, and the list is read more often than that.
    if (const bool hasRoad = tile.has(core::TileFlag::Road);
        m_roadTiles && before.has(core::TileFlag::Road) != hasRoad) {
        // The list is ascending, so this finds either the place to insert at or the tile's own
        // entry. With {3, 8, 12}, adding 9 goes in before 12, and removing it later finds 9
        // itself. The erasure relies on every change of a road having been reported here.
        const auto place = std::ranges::lower_bound(*m_roadTiles, index);
        if (hasRoad)
            m_roadTiles->insert(place, index);
        else
            m_roadTiles->erase(place);
    }
}

std::span<const int> World::resourceTiles() const
{
    return listedTiles(*this, m_resourceTiles, [](const GameTile& tile) { return tile.hasResource(); });
}

std::span<const int> World::roadTiles() const
{
    return listedTiles(*this, m_roadTiles, [](const GameTile& tile) { return tile.has(core::TileFlag::Road); });
}

std::span<const int> World::campTiles() const
{
    return listedTiles(*this, m_campTiles, [](const GameTile& tile) { return tile.hasBarbarianCamp(); });
}

void World::listContinentTiles() const
{
    // Having no entries at all means not listed, which is how `chokepointsChanged` asks for a new
    // listing of both.
    if (!m_continentTiles.empty())
        return;
    m_continentTiles.resize(continents.size());
    m_chokepoints.assign(continents.size(), {});
    for (int index = 0; index < tileCount(); ++index) {
        const GameTile& tile = tileAtIndex(index);
        m_continentTiles[tile.continentId()].push_back(index);
        if (tile.isChokepoint())
            m_chokepoints[tile.continentId()].push_back(index);
    }
}

std::span<const int> World::continentTiles(int id) const
{
    // Only -1 is caught; any other id is used as an index and must belong to a present continent.
    if (id == -1)
        return {};
    listContinentTiles();
    return m_continentTiles[id];
}

std::span<const int> World::chokepointTiles(int id) const
{
    if (id == -1)
        return {};
    listContinentTiles();
    return m_chokepoints[id];
}

std::span<const int> World::territoryTiles(int player) const
{
    if (m_territoryTiles.empty()) {
        m_territoryTiles.resize(core::kPlayerSlots);
        for (int index = 0; index < tileCount(); ++index) {
            // Owner 0 stands for nobody, so the first listing covers unowned tiles too.
            if (const int owner = tileAtIndex(index).owner(); owner < core::kPlayerSlots)
                m_territoryTiles[owner].push_back(index);
        }
        m_unownedTilesListed = true;
    } else if (player == 0 && !m_unownedTilesListed) {
        m_territoryTiles[0].clear();
        for (int index = 0; index < tileCount(); ++index) {
            if (tileAtIndex(index).owner() == 0)
                m_territoryTiles[0].push_back(index);
        }
        m_unownedTilesListed = true;
    }
    return m_territoryTiles[player];
}

TileBits World::tilesNearCoast(int body, int count) const
{
    // A change of either number drops every band, and with them the words that earlier results
    // point to.
    if (m_coastBandsNumbering != m_continentNumbering || m_coastBandsTerrain != m_terrainChanges) {
        m_coastBands.clear();
        m_coastBandsNumbering = m_continentNumbering;
        m_coastBandsTerrain = m_terrainChanges;
    }
    for (const CoastBand& band : m_coastBands) {
        if (band.body == body && band.count == count)
            return {band.bits};
    }
    // A tile lies around a coast tile just where that coast tile lies around it, so each coast tile marks those.
    std::vector<std::uint64_t> bits((static_cast<std::size_t>(tileCount()) + 63) / 64);
    for (const int index : continentTiles(body)) {
        const GameTile& coast = tileAtIndex(index);
        if (coast.terrain() != core::TerrainType::Coast)
            continue;
        for (const TilePos near : around(coast.pos(), count)) {
            const auto marked = static_cast<std::size_t>(indexOf(near));
            // Several coast tiles may mark the same tile, which changes nothing after the first.
            // Tile 70 is bit 6 of word 1.
            bits[marked / 64] |= std::uint64_t{1} << (marked % 64);
        }
    }
    // The result points into the band's own words. Adding further bands leaves it valid, because a
    // band that is moved keeps the storage of its vector.
    return {m_coastBands.emplace_back(body, count, std::move(bits)).bits};
}

bool World::areCoastBandsSound() const
{
    // Bands that are out of date count as sound, since `tilesNearCoast` throws them away before it
    // reads any.
    if (m_coastBandsNumbering != m_continentNumbering || m_coastBandsTerrain != m_terrainChanges)
        return true;
    for (const CoastBand& band : m_coastBands) {
        for (int index = 0; index < tileCount(); ++index) {
            // Looks from each tile towards the coast, the opposite way to how the bands were made,
            // so it also tests that the neighbourhood is symmetrical.
            const bool isNear = around(positionOf(index), band.count).any([&](TilePos near) {
                const GameTile& tile = tileAt(near);
                return tile.terrain() == core::TerrainType::Coast && tile.continentId() == band.body;
            });
            if (isNear != TileBits{band.bits}.has(index))
                return false;
        }
    }
    return true;
}

std::span<const City* const> World::citiesOn(int continent) const
{
    // Both numbers are needed: the continents can be renumbered while the cities stay, and cities
    // can come or go under the same ids.
    if (m_citiesOnContinentNumbering != m_continentNumbering ||
        m_citiesOnContinentChanges != m_state.cities.changes()) {
        m_citiesOnContinent.assign(continentCount(), {});
        for (const City& city : m_state.cities) {
            if (const int id = city.continent(); base::inRange(id, continentCount()))
                m_citiesOnContinent[id].push_back(&city);
        }
        m_citiesOnContinentNumbering = m_continentNumbering;
        m_citiesOnContinentChanges = m_state.cities.changes();
    }
    if (!base::inRange(continent, std::ssize(m_citiesOnContinent)))
        return {};
    return m_citiesOnContinent[continent];
}

core::PlayerSet World::ownersOn(int continent) const
{
    // Called for its effect, not its result: it fills the owner sets as well as the counts if they
    // are out of date.
    unitsOnContinents();
    if (!base::inRange(continent, std::ssize(m_ownersOnContinent)))
        return {};
    return m_ownersOnContinent[continent];
}

std::span<const int> World::unitsOnContinents() const
{
    // Once counted under the present numbering, the figures are not recounted; `countUnitOn` has
    // to report each unit that comes or goes.
    if (m_unitsOnContinentNumbering != m_continentNumbering) {
        m_unitsOnContinent.assign(static_cast<std::size_t>(continentCount()) * core::kPlayerSlots, 0);
        m_ownersOnContinent.assign(continentCount(), {});
        for (const GameTile& tile : tiles()) {
            const int continent = tile.continentId();
            if (!base::inRange(continent, continentCount()))
                continue;
            for (const Unit& unit : unitsAt(m_state, tile)) {
                ++m_unitsOnContinent[static_cast<std::size_t>(continent) * core::kPlayerSlots + unit.owner];
                m_ownersOnContinent[continent].add(unit.owner);
            }
        }
        m_unitsOnContinentNumbering = m_continentNumbering;
    }
    return m_unitsOnContinent;
}

void World::countUnitOn(const GameTile& tile, int owner, int change)
{
    // Until they are asked for under the present continent ids, they will be counted afresh then.
    const int continent = tile.continentId();
    if (m_unitsOnContinentNumbering != m_continentNumbering || !base::inRange(continent, continentCount()))
        return;
    int& count = m_unitsOnContinent[static_cast<std::size_t>(continent) * core::kPlayerSlots + owner];
    count += change;
    // The owner leaves the set only with the last unit: a count going from 2 to 1 keeps it, from 1
    // to 0 removes it.
    m_ownersOnContinent[continent].set(owner, count != 0);
}

// A unit must be counted out with the same position and owner it was counted in with, or counts
// stay behind on the tiles around.
void World::countUnitNear(core::TilePos pos, int owner, int change)
{
    // The rings of the spiral up to the third are the tiles whose offsets in x and y add up to at most twice the
    // ring, so they are gone over row by row, and a row of one owner's counts lies together. A seam that wraps is
    // crossed once, as the spiral crosses it. The sides are copied, since the counts are written as they are read.
    constexpr int kReach = 2 * kCrowdRings;
    const int sideX = width;
    const int sideY = height;
    const bool acrossX = wrapsX();
    const bool acrossY = wrapsY();
    const int rowLength = sideX >> 1;
    int* const counts = ofPlayer(std::span(m_unitsNear), owner).data();
    core::PlayerSet* const owners = m_ownersNear.data();
    const auto countRun = [&](int first, int last) {
        for (int tile = first; tile <= last; ++tile) {
            counts[tile] += change;
            // Keeps the rule that an owner is in a tile's set exactly when its count there is not
            // 0.
            owners[tile].set(owner, counts[tile] != 0);
        }
    };
    for (int dy = -kReach; dy <= kReach; ++dy) {
        int y = pos.y + dy;
        if (acrossY)
            y = y < 0 ? y + sideY : y >= sideY ? y - sideY : y;
        // Beyond an edge that does not wrap there are no tiles to count.
        if (y < 0 || y >= sideY)
            continue;
        const int row = y * rowLength;
        // The row narrows by one column on each side for each row away from the centre: 6 columns
        // either way at `dy` 0, 2 at `dy` 4, and the single column `pos.x` at `dy` 6.
        const int left = pos.x - (kReach - std::abs(dy));
        const int right = pos.x + (kReach - std::abs(dy));
        // What hangs over a side that wraps is counted as a run of its own at the far end of the
        // row. With a width of 100 and the unit at (2, 10), row 10 spans -4 to 8: places 48 and 49
        // here, then 0 to 4 below, seven tiles in all.
        if (left < 0 && acrossX)
            countRun(row + ((left + sideX) >> 1), row + rowLength - 1);
        countRun(row + (std::max(left, 0) >> 1), row + (std::min(right, sideX - 1) >> 1));
        if (right >= sideX && acrossX)
            countRun(row, row + ((right - sideX) >> 1));
    }
}

void World::reset()
{
    Map::reset(m_state.scenario);
    m_state.network.init();
}

// The one measure of a site for both generated and loaded maps, so starting places are judged
// alike in each.
int World::siteValue(TilePos pos) const
{
    return m_state.strategist().citySiteValue(m_state, pos, -1, /*startPosition=*/true);
}

void World::showProgress() const
{
    m_state.host.advanceProgress(1);
}

// Does not set up the trade network itself, as `finishLoadedMap` does; that is left to the `reset`
// before it.
void World::generate(std::uint32_t seed)
{
    const ProgressScope progress(m_state.host, core::kGeneratorSteps + kPreparationSteps);
    core::generateMap(
        *this, m_state.scenario, seed,
        {.siteValue = [this](TilePos pos) { return siteValue(pos); }, .showProgress = [this] { showProgress(); }});
    prepareForPlay();
}

void World::finishLoadedMap(const core::Map& map)
{
    // The extra step is the one shown after the trade network is set up, which makes 4 + 3 + 1 =
    // 8.
    const ProgressScope progress(m_state.host, kStartLocationSteps + kPreparationSteps + 1);
    Map::operator=(map);
    goodTileCounts.resize(m_state.scenario.goods.size());
    collectStartLocations();
    prepareForPlay();
    m_state.network.init();
    showProgress();
}

// Expects the terrain and continents to be final. Lists that may have been made while the map was
// still changing are dropped first, so that later questions are answered from the finished tiles.
void World::prepareForPlay()
{
    m_resourceTiles.reset();
    m_campTiles.reset();
    m_roadTiles.reset();
    m_territoryTiles.clear();
    m_quietCorners.clear();
    markChokepoints();
    showProgress();
    computeSightMasks();
    showProgress();
    m_state.stage.redrawMap();
    m_state.game.resizeContinents(continentCount());
    showProgress();
}

/// Deals the map's own starting locations out at random, and has the generator add those that are missing.
void World::collectStartLocations()
{
    constexpr int kSeedAdditions = 65535;
    const int lastSlot = std::min(startCount, core::kPlayerSlots - 1);
    showProgress();
    // The random order decides which marked tiles are used when there are more than slots, and
    // which slot each one gets.
    const std::vector<int> order = core::shuffledIndexes(tileCount(), [this](int n) { return m_state.rand() % n; });
    showProgress();

    startTiles = kNoStarts;
    // Slots are filled from 1, and slot 0 gets no starting place.
    int slot = 1;
    for (const int index : order) {
        if (slot <= lastSlot && tileAtIndex(index).isStartingLocation())
            startTiles[slot++] = index;
    }
    showProgress();
    // `slot` is now the first one still empty. If `lastSlot` is 8 and the map marks five tiles,
    // slots 1 to 5 are taken and the generator starts at 6. With eight or more marked, `slot` is 9
    // and no second seed is drawn.
    if (slot <= lastSlot) {
        const auto value = [this](TilePos pos) { return siteValue(pos); };
        core::placeStartLocations(*this, m_state.scenario, value, slot, m_state.rand() % kSeedAdditions);
    }
    showProgress();
}

void World::populateBarbarianCamps()
{
    for (GameTile& tile : tiles()) {
        if (!tile.hasBarbarianCamp())
            continue;
        // A camp without a name gets the generic one before the seeding, which is passed the name.
        if (tile.campName() == -1)
            tile.setCampName(core::kGenericCampName);
        m_state.leader(core::kBarbarians).seedBarbarianCamp(tile.campName(), tile.pos());
    }
}

core::SiteCheck World::checkColonySite(TilePos pos, int player) const
{
    if (const core::SiteCheck check = Map::checkColonySite(pos, m_state.scenario); check != core::SiteCheck::Allowed)
        return check;
    // The order decides which reason is given: a tile in foreign territory whose resource the
    // player cannot see reports `NoResource`.
    if (tileAt(pos).getVisibleResource(player) == -1)
        return core::SiteCheck::NoResource;
    // Any owner rules the site out, the player included.
    return tileAt(pos).owner() != 0 ? core::SiteCheck::InTerritory : core::SiteCheck::Allowed;
}

// Supplies the running game's scenario, so callers need not pass it.
bool World::checkResourceSite(TilePos pos, int good) const
{
    return Map::checkResourceSite(pos, good, m_state.scenario);
}

} // namespace rules
