#include "rules/world/trade_network.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/world/path_search.h"
#include "rules/world/step_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <optional>
#include <utility>

namespace rules {
namespace {

using core::TilePos;

constexpr int kNoNetwork = -1;

constexpr NeighbourTable::Order kDirectionOrder = {1, 2, 3, 4, 5, 6, 7, 8};
/// A tile that no spread around a closed tile of a sea chart has reached.
constexpr int kNoSpread = -1;

/// Gives the tiles of one network the name of another, or none. A network's tiles lie anywhere on the map, so this
/// goes over every tile, in blocks of a fixed size that the compiler can take many tiles at a time.
void renameNetwork(std::span<std::int16_t> networkIds, std::int16_t from, std::int16_t to)
{
    constexpr std::size_t kBlock = 16;
    const auto rename = [&](std::size_t tile) { networkIds[tile] = networkIds[tile] == from ? to : networkIds[tile]; };
    std::size_t tile = 0;
    for (; tile + kBlock <= networkIds.size(); tile += kBlock) {
        for (std::size_t inBlock = tile; inBlock < tile + kBlock; ++inBlock)
            rename(inBlock);
    }
    for (; tile < networkIds.size(); ++tile)
        rename(tile);
}

/// Whether the tiles around one, given as a bit for each direction, surely still hang together without it: those of a
/// road network, or those of a stretch of water.
bool staysInOnePiece(unsigned neighbours)
{
    const auto bit = [](int direction) { return 1U << direction; };
    if (std::popcount(neighbours) <= 1)
        return true;
    for (const int edge : core::kEdgeDirections) {
        const unsigned fan = bit(core::previousDirection(edge)) | bit(edge) | bit(core::nextDirection(edge));
        if ((neighbours & bit(edge)) != 0 && (neighbours & ~fan) == 0)
            return false;
    }

    unsigned reached = bit(std::countr_zero(neighbours));
    for (unsigned before = 0; reached != before;) {
        before = reached;
        for (int direction = 1; direction <= core::kDirectionCount; ++direction) {
            unsigned touching = bit(core::previousDirection(direction)) | bit(core::nextDirection(direction));
            if (core::isEdgeDirection(direction))
                touching |= bit(core::turnDirection(direction, 2)) | bit(core::turnDirection(direction, 6));
            if ((reached & bit(direction)) != 0)
                reached |= touching & neighbours;
        }
    }
    return reached == neighbours;
}

/// Whether new terms of sea trade may open or close a tile without a city, as `StepRules::mayStayOn` reads them: the
/// tile belongs to a player who has become or has ceased to be an enemy, or it is water of a kind that trade has begun
/// or ceased to cross.
bool mayTermsHaveChanged(const GameTile& tile, const StepRules::SeaTerms& before, const StepRules::SeaTerms& now)
{
    const bool crossingChanged = (tile.terrain() == core::TerrainType::Sea && before.overSea != now.overSea) ||
                                 (tile.terrain() == core::TerrainType::Ocean && before.overOcean != now.overOcean);
    return crossingChanged || before.enemies.has(tile.owner()) != now.enemies.has(tile.owner());
}

/// Stretches of water, each once: those that the ships of a harbour can enter, at most one from each side.
class Stretches {
public:
    void add(int stretch)
    {
        if (std::find(begin(), end(), stretch) == end())
            m_stretches[m_count++] = stretch;
    }
    int* begin() { return m_stretches.data(); }
    int* end() { return m_stretches.data() + m_count; }
    const int* begin() const { return m_stretches.data(); }
    const int* end() const { return m_stretches.data() + m_count; }

private:
    std::array<int, core::kDirectionCount> m_stretches{};
    int m_count = 0;
};

/// The stretches of water that one player's trade can cross. Within a stretch a route can be sailed both ways, so one
/// flood fill answers for every pair of harbours.
///
/// A step between two tiles open to trade is always allowed, so the stretches follow from which tiles are open alone.
/// Charting is slow, so a chart is kept from one rebuild to the next. When a few tiles open or close, the stretches
/// around them are mended; only a stretch that may have come apart is charted again, once a harbour needs it. Which
/// tiles are open is kept as well: a tile is read again only when it has changed, when it holds or held a city, or
/// when the terms of the player's trade have changed in a way that may open or close it.
class SeaRoutes {
public:
    using Chart = TradeNetwork::SeaChart;

    /// `changed` lists the tiles changed since the chart was last read, when they are known, and `cityTiles` those of
    /// the cities, in ascending order. `spreadAt` holds `kNoSpread` for every tile of the world, and is left so.
    SeaRoutes(const GameState& state, const NeighbourTable& neighbours, Chart& chart, int player, bool blockade,
              std::optional<std::span<const int>> changed, std::span<const int> cityTiles, std::vector<int>& spreadAt)
        : m_world(state.world), m_neighbours(neighbours),
          m_rules(state, nullptr, player,
                  blockade ? PathFlags{PathFlag::WaterRoute, PathFlag::AvoidEnemyCities} : PathFlag::WaterRoute),
          m_chart(chart), m_spreadAt(spreadAt)
    {
        const core::MapGrid& grid = m_world;
        if (!(grid == m_chart.grid) || std::ssize(m_chart.joinedTo) > m_world.tileCount()) {
            std::vector<char> isOpen(m_world.tileCount());
            for (int index = 0; index < m_world.tileCount(); ++index)
                isOpen[index] = readTile(index);
            m_chart = {grid, std::move(isOpen), std::vector<int>(m_world.tileCount(), kUncharted), {}};
        } else if (!changed) {
            std::vector<int> everyTile(m_world.tileCount());
            std::iota(everyTile.begin(), everyTile.end(), 0);
            mend(everyTile);
        } else {
            // The tiles of cities, then and now, come in order; only the changes have to be sorted.
            std::vector<int> tiles(changed->begin(), changed->end());
            std::ranges::sort(tiles);
            tiles = merged(merged(tiles, m_chart.cityTiles), cityTiles);
            if (const StepRules::SeaTerms terms = m_rules.seaTerms(); terms != m_chart.terms) {
                std::vector<int> termed;
                for (int index = 0; index < m_world.tileCount(); ++index) {
                    if (mayTermsHaveChanged(m_world.tileAtIndex(index), m_chart.terms, terms))
                        termed.push_back(index);
                }
                tiles = merged(tiles, termed);
            }
            tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
            mend(tiles);
        }
        m_chart.terms = m_rules.seaTerms();
        m_chart.cityTiles.assign(cityTiles.begin(), cityTiles.end());
    }

    /// The stretches that ships can enter from a harbour, which need not be open to them itself. Trade may enter just
    /// the tiles that it may stay on, which the chart holds open once it has been read.
    Stretches stretchesFrom(int harbour)
    {
        Stretches stretches;
        const GameTile& here = m_world.tileAtIndex(harbour);
        for (const int near : m_neighbours[harbour]) {
            if (near == NeighbourTable::kOffMap || m_chart.isOpen[near] == 0 ||
                !m_rules.mayStepInto(here, m_world.tileAtIndex(near), 0))
                continue;
            if (m_chart.stretchOf[near] == kUncharted)
                chartFrom(near);
            stretches.add(stretchOfLabel(m_chart.stretchOf[near]));
        }
        std::sort(stretches.begin(), stretches.end());
        return stretches;
    }

    /// For checks of the game: whether the chart holds open the tiles around the harbour that trade may enter.
    bool isOpenAround(int harbour) const
    {
        return std::ranges::all_of(m_neighbours[harbour], [&](int near) {
            return near == NeighbourTable::kOffMap ||
                   (m_chart.isOpen[near] != 0) == m_rules.mayEverEnter(m_world.tileAtIndex(near));
        });
    }

    int stretchAt(int index)
    {
        const int label = m_chart.stretchOf[index];
        return label == kUncharted ? kUncharted : stretchOfLabel(label);
    }

private:
    static constexpr int kUncharted = Chart::kUncharted;

    static std::vector<int> merged(std::span<const int> a, std::span<const int> b)
    {
        std::vector<int> both(a.size() + b.size());
        std::ranges::merge(a, b, both.begin());
        return both;
    }

    char readTile(int index) const { return m_rules.mayStayOn(m_world.tileAtIndex(index)) ? 1 : 0; }

    /// The stretch that the tiles charted with the label belong to now, named by the label of one of them.
    int stretchOfLabel(int label)
    {
        std::vector<int>& joinedTo = m_chart.joinedTo;
        while (joinedTo[label] != label) {
            joinedTo[label] = joinedTo[joinedTo[label]];
            label = joinedTo[label];
        }
        return label;
    }

    void chartFrom(int start)
    {
        const int label = static_cast<int>(m_chart.joinedTo.size());
        m_chart.joinedTo.push_back(label);
        m_chart.stretchOf[start] = label;
        spread(start, label);
    }

    /// Gives the stretch to the uncharted open tiles that hang together with `start`.
    void spread(int start, int stretch)
    {
        std::vector<int>& stretchOf = m_chart.stretchOf;
        flood(m_neighbours, start, [&](int /*from*/, int to) {
            const bool joins = stretchOf[to] == kUncharted && m_chart.isOpen[to] != 0;
            if (joins)
                stretchOf[to] = stretch;
            return joins;
        });
    }

    /// Reads the tiles again, given in ascending order. Closes, one by one, those that have closed, then opens those
    /// that have opened.
    void mend(std::span<const int> tiles)
    {
        std::vector<int> opened;
        for (const int index : tiles) {
            const char isOpen = readTile(index);
            if (isOpen == m_chart.isOpen[index])
                continue;
            if (isOpen != 0)
                opened.push_back(index);
            else
                close(index);
        }
        for (const int index : opened)
            open(index);
    }

    /// A stretch stays whole without the tile when the open tiles around it still touch one another, or still meet
    /// farther off.
    void close(int index)
    {
        m_chart.isOpen[index] = 0;
        const int label = m_chart.stretchOf[index];
        if (label == kUncharted)
            return;
        m_chart.stretchOf[index] = kUncharted;
        unsigned openNeighbours = 0;
        for (int place = 0; place < core::kDirectionCount; ++place) {
            const int near = m_neighbours[index][place];
            if (near != NeighbourTable::kOffMap && m_chart.isOpen[near] != 0)
                openNeighbours |= 1U << m_neighbours.direction(place);
        }
        if (!staysInOnePiece(openNeighbours))
            splitAround(index);
    }

    /// A tile that opens next to charted stretches joins them into one, with whatever uncharted water it reaches.
    void open(int index)
    {
        m_chart.isOpen[index] = 1;
        int joined = kUncharted;
        for (const int near : m_neighbours[index]) {
            if (near == NeighbourTable::kOffMap || m_chart.stretchOf[near] == kUncharted)
                continue;
            const int stretch = stretchOfLabel(m_chart.stretchOf[near]);
            if (joined == kUncharted)
                joined = stretch;
            else if (stretch != joined)
                m_chart.joinedTo[stretch] = joined;
        }
        if (joined != kUncharted) {
            m_chart.stretchOf[index] = joined;
            spread(index, joined);
        }
    }

    /// Spreads over the stretch from each open tile around one that has closed, all at once and nearest first, until
    /// the spreads that have met one another make one. Those that run out before that have found a stretch apart,
    /// which takes a label of its own.
    void splitAround(int index)
    {
        struct Spread {
            std::vector<int> reached; ///< In the order reached; those from `next` on are still to be spread from.
            std::size_t next = 0;
            int metWith = 0; ///< A spread that it has met, standing for them all; its own index if none.
            bool isApart = false;
        };
        std::vector<Spread> spreads;
        std::vector<int>& spreadAt = m_spreadAt;
        for (const int near : m_neighbours[index]) {
            if (near == NeighbourTable::kOffMap || m_chart.isOpen[near] == 0 || spreadAt[near] != kNoSpread)
                continue;
            spreadAt[near] = static_cast<int>(spreads.size());
            spreads.push_back({{near}, 0, static_cast<int>(spreads.size())});
        }
        const auto leaderOf = [&](int spread) {
            while (spreads[spread].metWith != spread)
                spread = spreads[spread].metWith;
            return spread;
        };
        const auto hasRunOut = [&](int leader) {
            for (int spread = 0; spread < std::ssize(spreads); ++spread) {
                if (leaderOf(spread) == leader && spreads[spread].next < spreads[spread].reached.size())
                    return false;
            }
            return true;
        };

        for (int apart = static_cast<int>(spreads.size()); apart > 1;) {
            for (int spread = 0; spread < std::ssize(spreads) && apart > 1; ++spread) {
                Spread& from = spreads[spread];
                if (from.next == from.reached.size())
                    continue;
                for (const int near : m_neighbours[from.reached[from.next++]]) {
                    if (near == NeighbourTable::kOffMap || m_chart.isOpen[near] == 0)
                        continue;
                    if (spreadAt[near] == kNoSpread) {
                        spreadAt[near] = spread;
                        from.reached.push_back(near);
                    } else if (const int other = leaderOf(spreadAt[near]); other != leaderOf(spread)) {
                        spreads[other].metWith = leaderOf(spread);
                        --apart;
                    }
                }
            }
            for (int leader = 0; leader < std::ssize(spreads) && apart > 1; ++leader) {
                if (leaderOf(leader) != leader || spreads[leader].isApart || !hasRunOut(leader))
                    continue;
                spreads[leader].isApart = true;
                --apart;
                const int label = static_cast<int>(m_chart.joinedTo.size());
                m_chart.joinedTo.push_back(label);
                for (int spread = 0; spread < std::ssize(spreads); ++spread) {
                    if (leaderOf(spread) == leader) {
                        for (const int tile : spreads[spread].reached)
                            m_chart.stretchOf[tile] = label;
                    }
                }
            }
        }
        for (const Spread& spread : spreads) {
            for (const int tile : spread.reached)
                spreadAt[tile] = kNoSpread;
        }
    }

    const World& m_world;
    const NeighbourTable& m_neighbours;
    StepRules m_rules;
    Chart& m_chart;
    std::vector<int>& m_spreadAt; ///< For each tile, the spread that has reached it.
};

/// The stretch of each tile of a chart, its label followed through the stretches that it has joined; none when a label
/// leads nowhere or round in a circle.
std::optional<std::vector<int>> stretchesOn(const TradeNetwork::SeaChart& chart)
{
    const int labels = static_cast<int>(chart.joinedTo.size());
    std::vector<int> stretchOf = chart.stretchOf;
    for (int& stretch : stretchOf) {
        for (int steps = 0; stretch != TradeNetwork::SeaChart::kUncharted; ++steps) {
            if (stretch < 0 || stretch >= labels || steps > labels)
                return std::nullopt;
            if (chart.joinedTo[stretch] == stretch)
                break;
            stretch = chart.joinedTo[stretch];
        }
    }
    return stretchOf;
}

/// A harbour whose own tile lies on a stretch of water. So ordered, the harbours that one owner has on one stretch come
/// together, in the order of the list of harbours.
struct Berth {
    int stretch = 0;
    int owner = 0;
    int harbour = 0; ///< In the list of harbours.

    auto operator<=>(const Berth&) const = default;
};

/// The berths that one owner has on one stretch, and a mark that moves along them: the first berth after the harbours
/// joined so far, which are taken in the order of the list.
struct Moorings {
    int stretch = 0;
    int owner = 0;
    int next = 0; ///< In the list of berths.
    int end = 0;
    bool isChained = false; ///< Joined each to the next, unless the owner is at war with itself.
};

} // namespace

TradeNetwork::CitySites TradeNetwork::citySites() const
{
    CitySites sites;
    for (const City& city : m_state.cities) {
        sites.homes.push_back({city.m_iId, m_state.world.indexOf(city.pos())});
        base::Flags<core::ImprovementFlag> carried;
        for (const int i : city.improvementsInForce())
            carried |= m_state.scenario.buildings[i].improvementFlags;
        if (carried.has(core::ImprovementFlag::AllowsAirTrade))
            sites.airports.push_back(&city);
        if (carried.has(core::ImprovementFlag::AllowsWaterTrade))
            sites.harbours.push_back(&city);
    }
    for (const CitySites::Home& home : sites.homes)
        sites.tiles.push_back(home.tile);
    std::ranges::sort(sites.tiles);
    return sites;
}

void TradeNetwork::Groups::join(int a, int b)
{
    int kept = groupOf(a);
    int dissolved = groupOf(b);
    if (kept == dissolved)
        return;
    if (std::ssize(m_groupOf) <= std::max(a, b))
        grow(std::max(a, b) + 1);
    if (m_sizeOf[kept] < m_sizeOf[dissolved])
        std::swap(kept, dissolved);
    int last = dissolved;
    for (int city = dissolved; city != kNone; city = m_nextInGroup[city]) {
        m_groupOf[city] = kept;
        last = city;
    }
    m_nextInGroup[last] = m_nextInGroup[kept];
    m_nextInGroup[kept] = dissolved;
    m_sizeOf[kept] += m_sizeOf[dissolved];
}

void TradeNetwork::Groups::grow(int count)
{
    // The cities are mostly joined in the order of their ids, each a little past the room so far.
    const auto before = std::ssize(m_groupOf);
    count = std::max(count, 2 * static_cast<int>(before));
    m_groupOf.resize(count);
    std::iota(m_groupOf.begin() + before, m_groupOf.end(), static_cast<int>(before));
    m_nextInGroup.resize(count, kNone);
    m_sizeOf.resize(count, 1);
}

bool TradeNetwork::Groups::isSound() const
{
    const auto count = std::ssize(m_groupOf);
    if (std::ssize(m_nextInGroup) != count || std::ssize(m_sizeOf) != count)
        return false;
    // Chains of distinct groups cannot share a city, so chains of the right lengths that add up to every city hold
    // each city once.
    std::int64_t chained = 0;
    for (int name = 0; name < count; ++name) {
        if (m_groupOf[name] != name)
            continue;
        int length = 0;
        for (int city = name; city != kNone; city = m_nextInGroup[city]) {
            if (city < 0 || city >= count || m_groupOf[city] != name || ++length > m_sizeOf[name])
                return false;
        }
        if (length != m_sizeOf[name])
            return false;
        chained += length;
    }
    return chained == count;
}

TradeNetwork::TradeNetwork(GameState& state) : m_state(state), m_neighbours(kDirectionOrder)
{
    init();
}

TradeNetwork::~TradeNetwork() = default;

void TradeNetwork::init()
{
    m_connections = {};
    m_seaCharts = {};
    m_seaChanges.clear();
    m_seaChangesDropped = 0;
    m_spreadAt.clear();
    m_tracedFrom.clear();
    m_cachedSearch = std::make_unique<PathSearch>(m_state);
    m_scratchSearch = std::make_unique<PathSearch>(m_state);
    m_aloneSearch.reset();
    checkSearches(checksSearches());
}

bool TradeNetwork::areConnected(const City* a, const City* b, int player) const
{
    if (!a || !b)
        return false;
    const auto connectedFor = [&](int slot) { return m_connections[slot].areJoined(a->m_iId, b->m_iId); };
    return player == -1 ? connectedFor(a->m_cOwner) || connectedFor(b->m_cOwner) : connectedFor(player);
}

bool TradeNetwork::reachesTile(const City& city, TilePos pos) const
{
    const int network = m_state.world.tileAt(pos).tradeNetworkId(city.m_cOwner);
    return areConnected(&city, m_state.cities.objectAt(network), city.m_cOwner);
}

void TradeNetwork::rebuildAll(bool blockade)
{
    const CitySites sites = citySites();
    for (const int player : m_state.livingNations())
        rebuildForPlayer(player, false, blockade, kNoNetwork, sites);
    updateResources();
}

void TradeNetwork::rebuildForPlayer(int player, bool reflood, bool blockade, int networkId)
{
    rebuildForPlayer(player, reflood, blockade, networkId, citySites());
}

void TradeNetwork::rebuildForPlayer(int player, bool reflood, bool blockade, int networkId, const CitySites& sites)
{
    resetPathCache();
    if (player == core::kBarbarians)
        return;
    m_connections[player].clear();
    if (reflood)
        traceRoads(player, networkId, sites.homes);
    connectByRoad(player, sites.homes);
    connectByAir(player, sites.airports);
    connectBySea(player, blockade, sites);
}

void TradeNetwork::traceRoads(int player, int networkId, std::span<const CitySites::Home> homes)
{
    World& world = m_state.world;
    const std::span<std::int16_t> networkIds = world.tradeNetworkIds(player);
    // Traced anew, no tile is of any network but that of the city tracing, and a network comes upon its own tiles
    // only where it has been; traced in part, it may come upon tiles that carry its name from before.
    const bool isWhole = networkId == kNoNetwork;
    if (isWhole)
        std::ranges::fill(networkIds, kNoNetwork);
    else
        renameNetwork(networkIds, static_cast<std::int16_t>(networkId), kNoNetwork);

    const core::PlayerSet enemies = roadBlockers(player);

    m_neighbours.fit(world);
    std::vector<int>& tracedFrom = m_tracedFrom;
    tracedFrom.resize(world.tileCount(), kNoNetwork);
    std::vector<int> reached; // Traced in part, to be cleared from `tracedFrom` again.
    std::vector<int> pending;
    for (const auto& [city, home] : homes) {
        const auto trace = [&](int to) {
            if ((isWhole ? networkIds[to] : tracedFrom[to]) == city)
                return false;
            const GameTile& tile = world.tileAtIndex(to);
            if (!tile.hasRoad() || enemies.has(tile.owner()))
                return false;
            if (!isWhole) {
                tracedFrom[to] = city;
                reached.push_back(to);
            }
            networkIds[to] = static_cast<std::int16_t>(city);
            return true;
        };
        if (networkIds[home] != kNoNetwork || !trace(home))
            continue;
        pending.push_back(home);
        while (!pending.empty()) {
            const int tile = pending.back();
            pending.pop_back();
            for (const int near : m_neighbours[tile]) {
                if (near != NeighbourTable::kOffMap && trace(near))
                    pending.push_back(near);
            }
        }
    }
    for (const int tile : reached)
        tracedFrom[tile] = kNoNetwork;
}

core::PlayerSet TradeNetwork::roadBlockers(int player) const
{
    // A road is of no use to the player where it runs through an enemy's land.
    core::PlayerSet enemies;
    if (player != core::kBarbarians) {
        const Leader& leader = m_state.leader(player);
        for (int owner = 1; owner < core::kPlayerSlots; ++owner)
            enemies.set(owner, leader.isAtWarWith(owner));
    }
    return enemies;
}

TradeNetwork::RouteSurvey TradeNetwork::surveyRoutes()
{
    const World& world = m_state.world;
    m_neighbours.fit(world);
    RouteSurvey survey;
    std::vector<char> hasRoad(world.tileCount());
    for (const int index : world.roadTiles()) {
        if (world.tileAtIndex(index).hasRoad()) {
            hasRoad[index] = 1;
            survey.roadTiles.push_back(index);
        }
    }

    survey.stretchOf.assign(world.tileCount(), kNoNetwork);
    std::vector<int> pending;
    for (const int start : survey.roadTiles) {
        if (survey.stretchOf[start] != kNoNetwork)
            continue;
        const int stretch = static_cast<int>(survey.ownerOf.size());
        const int owner = world.tileAtIndex(start).owner();
        survey.ownerOf.push_back(owner);
        survey.stretchOf[start] = stretch;
        pending.push_back(start);
        while (!pending.empty()) {
            const int tile = pending.back();
            pending.pop_back();
            for (const int near : m_neighbours[tile]) {
                if (near == NeighbourTable::kOffMap || hasRoad[near] == 0)
                    continue;
                // A stretch met beside this one has been charted before, or will meet this one when it is.
                if (const int other = survey.stretchOf[near]; other != kNoNetwork) {
                    if (other != stretch && (survey.links.empty() || survey.links.back() != std::pair(other, stretch)))
                        survey.links.emplace_back(other, stretch);
                } else if (world.tileAtIndex(near).owner() == owner) {
                    survey.stretchOf[near] = stretch;
                    pending.push_back(near);
                }
            }
        }
    }
    std::ranges::sort(survey.links);
    survey.links.erase(std::unique(survey.links.begin(), survey.links.end()), survey.links.end());

    survey.sites = citySites();
    for (const auto& [city, home] : survey.sites.homes) {
        if (const int stretch = survey.stretchOf[home]; stretch != kNoNetwork)
            survey.homes.emplace_back(city, stretch);
    }
    return survey;
}

void TradeNetwork::rebuildForPlayer(int player, const RouteSurvey& routes, bool reflood)
{
    resetPathCache();
    if (player == core::kBarbarians)
        return;
    m_connections[player].clear();
    if (reflood)
        traceRoads(player, routes);
    if (reflood && checksSearches()) {
        const std::span<const std::int16_t> surveyed = m_state.world.tradeNetworkIds(player);
        const std::vector<std::int16_t> traced(surveyed.begin(), surveyed.end());
        traceRoads(player, kNoNetwork, routes.sites.homes);
        if (!std::ranges::equal(traced, m_state.world.tradeNetworkIds(player)))
            m_searchFaults.push_back(fmt::format(
                "the road networks of player {} traced from a survey differ from those traced anew", player));
    }
    connectByRoad(player, routes.sites.homes);
    connectByAir(player, routes.sites.airports);
    connectBySea(player, false, routes.sites);
}

/// Each network takes the name of the first city on it, as tracing them tile by tile from each city in turn gives.
void TradeNetwork::traceRoads(int player, const RouteSurvey& routes)
{
    const core::PlayerSet enemies = roadBlockers(player);
    const auto isOpen = [&](int stretch) { return !enemies.has(routes.ownerOf[stretch]); };
    std::vector<int> joinedTo(routes.ownerOf.size());
    std::iota(joinedTo.begin(), joinedTo.end(), 0);
    const auto networkOf = [&](int stretch) {
        while (joinedTo[stretch] != stretch) {
            joinedTo[stretch] = joinedTo[joinedTo[stretch]];
            stretch = joinedTo[stretch];
        }
        return stretch;
    };
    for (const auto& [first, second] : routes.links) {
        if (isOpen(first) && isOpen(second))
            joinedTo[networkOf(first)] = networkOf(second);
    }

    std::vector<std::int16_t> nameOf(routes.ownerOf.size(), kNoNetwork);
    for (const auto& [city, stretch] : routes.homes) {
        if (!isOpen(stretch))
            continue;
        if (std::int16_t& name = nameOf[networkOf(stretch)]; name == kNoNetwork)
            name = static_cast<std::int16_t>(city);
    }
    for (int stretch = 0; stretch < std::ssize(nameOf); ++stretch)
        nameOf[stretch] = isOpen(stretch) ? nameOf[networkOf(stretch)] : std::int16_t{kNoNetwork};
    const std::span<std::int16_t> networkIds = m_state.world.tradeNetworkIds(player);
    std::ranges::fill(networkIds, kNoNetwork);
    for (const int tile : routes.roadTiles)
        networkIds[tile] = nameOf[routes.stretchOf[tile]];
}

void TradeNetwork::connectByRoad(int player, std::span<const CitySites::Home> homes)
{
    const std::span<const std::int16_t> networkIds = m_state.world.tradeNetworkIds(player);
    std::vector<int> firstCityOn(kMaxCities, -1);
    for (const auto& [city, home] : homes) {
        const int network = networkIds[home];
        if (network == kNoNetwork)
            continue;
        if (firstCityOn[network] == -1)
            firstCityOn[network] = city;
        m_connections[player].join(firstCityOn[network], city);
    }
}

void TradeNetwork::connectByAir(int player, std::span<const City* const> airports)
{
    for (auto second = airports.begin(); second != airports.end(); ++second) {
        if (!m_state.world.tileAt((*second)->pos()).isExploredBy(player))
            continue;
        for (const City* first : std::span(airports.begin(), second)) {
            if (!first->owner().isAtWarWith((*second)->m_cOwner))
                m_connections[player].join(first->m_iId, (*second)->m_iId);
        }
    }
}

void TradeNetwork::connectBySea(int player, bool blockade, const CitySites& sites)
{
    const std::span<const City* const> harbours = sites.harbours;
    if (harbours.size() < 2)
        return;
    m_neighbours.fit(m_state.world);
    SeaChart& chart = m_seaCharts[player];
    m_spreadAt.resize(m_state.world.tileCount(), kNoSpread);
    SeaRoutes routes(m_state, m_neighbours, chart, player, blockade, seaChangesSince(chart.changesRead), sites.tiles,
                     m_spreadAt);
    chart.changesRead = m_seaChangesDropped + std::ssize(m_seaChanges);
    std::vector<int> harbourTiles;
    for (const City* harbour : harbours)
        harbourTiles.push_back(m_state.world.indexOf(harbour->pos()));
    std::vector<Stretches> stretchesFrom;
    for (const int tile : harbourTiles) {
        if (checksSearches() && !routes.isOpenAround(tile))
            m_searchFaults.push_back(fmt::format(
                "the sea chart of player {} holds the tiles around the harbour at {} open otherwise than the rules",
                player, tile));
        stretchesFrom.push_back(routes.stretchesFrom(tile));
    }
    std::vector<Berth> berths;
    for (int harbour = 0; harbour < std::ssize(harbours); ++harbour) {
        if (const int stretch = routes.stretchAt(harbourTiles[harbour]); stretch != SeaChart::kUncharted)
            berths.push_back({stretch, harbours[harbour]->m_cOwner, harbour});
    }
    std::ranges::sort(berths);
    std::vector<Moorings> moorings;
    for (int berth = 0; berth < std::ssize(berths); ++berth) {
        const Berth& here = berths[berth];
        if (moorings.empty() || moorings.back().stretch != here.stretch || moorings.back().owner != here.owner) {
            const bool isChained = !m_state.leader(here.owner).isAtWarWith(here.owner);
            moorings.push_back({here.stretch, here.owner, berth, berth, isChained});
        }
        ++moorings.back().end;
    }

    // A harbour is joined to those after it in the list whose own tiles lie on a stretch that its ships can enter,
    // unless their owners are at war. One owner's harbours on one stretch are so joined each to the next, and the
    // first of them after a harbour stands for them all; an owner at war with itself joins none of its own.
    for (int first = 0; first < std::ssize(harbours); ++first) {
        const Leader& owner = harbours[first]->owner();
        for (const int stretch : stretchesFrom[first]) {
            for (Moorings& group : std::ranges::equal_range(moorings, stretch, {}, &Moorings::stretch)) {
                while (group.next < group.end && berths[group.next].harbour <= first)
                    ++group.next;
                const int joined = group.isChained && group.next != group.end ? group.next + 1 : group.end;
                if (!owner.isAtWarWith(group.owner)) {
                    for (int berth = group.next; berth < joined; ++berth)
                        m_connections[player].join(harbours[first]->m_iId, harbours[berths[berth].harbour]->m_iId);
                }
            }
        }
    }
}

void TradeNetwork::tileChanged(TilePos pos)
{
    // Past a change for every tile, a chart that is so far behind might as well read every tile again.
    if (std::ssize(m_seaChanges) >= m_state.world.tileCount()) {
        m_seaChangesDropped += std::ssize(m_seaChanges);
        m_seaChanges.clear();
    }
    m_seaChanges.push_back(m_state.world.indexOf(pos));
}

std::optional<std::span<const int>> TradeNetwork::seaChangesSince(std::int64_t count) const
{
    if (count < m_seaChangesDropped)
        return std::nullopt;
    return std::span(m_seaChanges).subspan(count - m_seaChangesDropped);
}

bool TradeNetwork::isSeaChartSound(int player) const
{
    const SeaChart& chart = m_seaCharts[player];
    const std::optional<std::vector<int>> stretchOf = stretchesOn(chart);
    if (!stretchOf)
        return false;
    NeighbourTable neighbours(kDirectionOrder);
    neighbours.fit(chart.grid);
    std::vector<char> isMet(stretchOf->size());
    std::vector<char> isNamed(chart.joinedTo.size());
    for (int start = 0; start < std::ssize(*stretchOf); ++start) {
        const int stretch = (*stretchOf)[start];
        if (chart.isOpen[start] == 0 && stretch != SeaChart::kUncharted)
            return false;
        if (chart.isOpen[start] == 0 || isMet[start] != 0)
            continue;
        if (stretch != SeaChart::kUncharted && std::exchange(isNamed[stretch], 1) != 0)
            return false;
        bool isWhole = true;
        isMet[start] = 1;
        flood(neighbours, start, [&](int /*from*/, int to) {
            if (isMet[to] != 0 || chart.isOpen[to] == 0)
                return false;
            isMet[to] = 1;
            isWhole = isWhole && (*stretchOf)[to] == stretch;
            return true;
        });
        if (!isWhole)
            return false;
    }
    return isSeaChartRead(player);
}

bool TradeNetwork::isSeaChartRead(int player) const
{
    const SeaChart& chart = m_seaCharts[player];
    const StepRules rules(m_state, nullptr, player, PathFlag::WaterRoute);
    const std::optional<std::span<const int>> changed = seaChangesSince(chart.changesRead);
    const World& world = m_state.world;
    // A chart that will read every tile again holds nothing yet.
    if (!(chart.grid == static_cast<const core::MapGrid&>(world)) || !changed)
        return true;
    std::vector<char> isToBeRead(world.tileCount());
    for (const std::span<const int> tiles : {*changed, std::span<const int>(chart.cityTiles)}) {
        for (const int index : tiles)
            isToBeRead[index] = 1;
    }
    for (int index = 0; index < world.tileCount(); ++index) {
        const GameTile& tile = world.tileAtIndex(index);
        if (isToBeRead[index] == 0 && !tile.hasCity() && !mayTermsHaveChanged(tile, chart.terms, rules.seaTerms()) &&
            (chart.isOpen[index] != 0) != rules.mayStayOn(tile))
            return false;
    }
    return true;
}

void TradeNetwork::roadChanged(TilePos pos)
{
    // A cut that parts one player's network mostly parts the others' too; what their rebuilds read of the cities is
    // the same for all of them, so it is found once.
    std::optional<CitySites> sites;
    for (const int player : m_state.livingNations()) {
        if (m_state.world.tileAt(pos).hasUsableRoad(player)) {
            roadAdded(pos, player);
        } else if (const int network = roadRemoved(pos, player); network != kNoNetwork) {
            if (!sites)
                sites = citySites();
            rebuildForPlayer(player, true, false, network, *sites);
        }
    }
    updateResources();
}

void TradeNetwork::roadAdded(TilePos pos, int player)
{
    World& world = m_state.world;
    const std::span<std::int16_t> networkIds = world.tradeNetworkIds(player);
    std::vector<std::int16_t> touched;
    for (const TilePos near : world.neighbours(pos)) {
        if (world.tileAt(near).hasUsableRoad(player))
            touched.push_back(networkIds[world.indexOf(near)]);
    }
    const auto untraced = std::count(touched.begin(), touched.end(), kNoNetwork);
    if (untraced > 0 && untraced < std::ssize(touched)) {
        rebuildForPlayer(player, true, false);
        return;
    }

    const std::int16_t network = touched.empty() ? std::int16_t{kNoNetwork} : touched.front();
    for (const std::int16_t other : touched) {
        if (other == network)
            continue;
        renameNetwork(networkIds, other, network);
        m_connections[player].join(network, other);
    }
    networkIds[world.indexOf(pos)] = network;
}

int TradeNetwork::roadRemoved(TilePos pos, int player)
{
    World& world = m_state.world;
    const int network = world.tileAt(pos).tradeNetworkId(player);
    if (network == kNoNetwork)
        return kNoNetwork;
    unsigned onNetwork = 0;
    for (const auto [direction, near] : world.neighbours(pos).indexed()) {
        if (world.tileAt(near).tradeNetworkId(player) == network)
            onNetwork |= 1U << direction;
    }
    if (!staysInOnePiece(onNetwork))
        return network;
    world.tileAt(pos).setTradeNetworkId(player, kNoNetwork);
    return kNoNetwork;
}

void TradeNetwork::cityFounded(const City& city)
{
    const CitySites sites = citySites();
    for (const int player : m_state.livingNations()) {
        const int network = m_state.world.tileAt(city.pos()).tradeNetworkId(player);
        if (!m_state.leader(player).isAtWarWith(city.m_cOwner))
            rebuildForPlayer(player, true, false, network != kNoNetwork ? network : city.m_iId, sites);
    }
    updateResources();
}

void TradeNetwork::cityRemoved(int cityId, int owner)
{
    const CitySites sites = citySites();
    for (const int player : m_state.livingNations()) {
        if (!m_state.leader(player).isAtWarWith(owner))
            rebuildForPlayer(player, true, false, cityId, sites);
    }
    updateResources();
}

} // namespace rules
