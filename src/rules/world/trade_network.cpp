// The trade network's groups of connected cities, and how roads and airports join them; sea routes are charted apart.

#include "rules/world/trade_network.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/world/one_piece.h"
#include "rules/world/path_search.h"
#include "rules/world/step_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace rules {
namespace {

using core::TilePos;

// Networks are named by city ids, which serve as indices from 0, so -1 cannot be a name. As the
// `networkId` of a rebuild it asks for all networks to be traced.
constexpr int kNoNetwork = -1;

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
    // The rest after the last full block: of 100 tiles, the blocks take 96 and this loop 4.
    for (; tile < networkIds.size(); ++tile)
        rename(tile);
}

} // namespace

TradeNetwork::CitySites TradeNetwork::citySites() const
{
    CitySites sites;
    for (const City& city : m_state.cities) {
        sites.homes.push_back({city.id, m_state.world.indexOf(city.pos())});
        // Gathered over all improvements first, so that a city with two that allow air trade is
        // still listed once.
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

// Relabels the shorter chain and splices it in right behind the name of the longer, so that the
// name stays first. Chains 3, 7, 8 and 5, 6 become 3, 5, 6, 7, 8 with a count of 5. A city is
// relabelled only when its group at least doubles, which keeps many joins cheap.
void TradeNetwork::Groups::join(int a, int b)
{
    int kept = groupOf(a);
    int dissolved = groupOf(b);
    // Splicing a chain into itself would close it to a ring, and walks along it would not end.
    if (kept == dissolved)
        return;
    // The names found above stay good: a city beyond the room counts as its own group, and `grow`
    // makes it just that.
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
            // The range is tested before `city` is used as an index, and the running length stops
            // a chain that has become a ring.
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

// Defined here, where `PathSearch` is complete: the header only declares it, and `unique_ptr`
// needs the full type to delete it.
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
    const auto connectedFor = [&](int slot) { return m_connections[slot].areJoined(a->id, b->id); };
    return player == -1 ? connectedFor(a->ownerId) || connectedFor(b->ownerId) : connectedFor(player);
}

bool TradeNetwork::reachesTile(const City& city, TilePos pos) const
{
    const int network = m_state.world.tileAt(pos).tradeNetworkId(city.ownerId);
    // A network's name is the id of a city, so the question comes down to whether that city and
    // the given one are connected, by whatever means.
    return areConnected(&city, m_state.cities.objectAt(network), city.ownerId);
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
    // Groups can only grow by joining, so a lost link shows only if all three kinds of route are
    // joined again from nothing. The roads have to be traced before `connectByRoad`, which reads
    // the names on the tiles.
    m_connections[player].clear();
    if (reflood)
        traceRoads(player, networkId, sites.homes);
    connectByRoad(player, sites.homes);
    connectByAir(player, sites.airports);
    connectBySea(player, blockade, sites);
}

// Floods from each home in turn over roads outside enemy land, writing the city's id on the tiles.
// With cities 4 and 9 on one road, 4 names all of it, and 9 finds its home named and is passed
// over. A trace in part wipes only the given network first, so cities on the others are passed
// over likewise.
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
        // `trace` marks a tile before it is pushed, so none is pushed twice for one city and the
        // loop ends.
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
        // Starts at 1, so land of owner 0, which is nobody's, does not block.
        for (int owner = 1; owner < core::kPlayerSlots; ++owner)
            enemies.set(owner, leader.isAtWarWith(owner));
    }
    return enemies;
}

// Splits the roads into stretches of one owner, because war opens or closes all of an owner's land
// together: to a player, a stretch is open as a whole or not at all. One flood thus serves every
// player. On a road through land of owners 1, 1, 2, 1, met in that order, the tiles get stretches
// 0, 0, 1, 2 and the links are (0, 1) and (1, 2). For an enemy of 2, stretches 0 and 2 then stay
// apart.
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
                    // `other` was charted earlier, so it is the lower label and a pair comes in
                    // one order only. The look at the last link drops just the repeats in a row;
                    // the sort and `unique` below remove the rest.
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
    // The second trace writes over the first, so the survey's result is copied before it. While
    // searches are checked, the freshly traced names are the ones that stay.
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
        // Both ends have to be open; joining through a closed one would carry the network across
        // enemy land.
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
    // This can work in place: the stretch that stands for a network reads its own name, so that
    // name stays the same whatever order the others are written in.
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
        // For the first city this joins it to itself, which `join` returns from at once. Cities 4,
        // 9 and 12 on one network give the joins 4-4, 4-9 and 4-12.
        m_connections[player].join(firstCityOn[network], city);
    }
}

void TradeNetwork::connectByAir(int player, std::span<const City* const> airports)
{
    for (auto second = airports.begin(); second != airports.end(); ++second) {
        if (!m_state.world.tileAt((*second)->pos()).isExploredBy(player))
            continue;
        // Takes each pair once, `first` being the earlier. War between two owners bars only the
        // direct link: if A and B are at war but both are joined to C, all three end up in one
        // group.
        for (const City* first : std::span(airports.begin(), second)) {
            if (!first->owner().isAtWarWith((*second)->ownerId))
                m_connections[player].join(first->id, (*second)->id);
        }
    }
}

// To be called when the tile already has its new state, since that decides for each player between
// adding and cutting.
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
    // When some neighbours are on a network and others on none, the new tile carries a name onto
    // road of unknown extent, and only a trace can follow it. When all are on none, the tile
    // simply stays unnamed.
    const auto untraced = std::count(touched.begin(), touched.end(), kNoNetwork);
    if (untraced > 0 && untraced < std::ssize(touched)) {
        rebuildForPlayer(player, true, false);
        return;
    }

    const std::int16_t network = touched.empty() ? std::int16_t{kNoNetwork} : touched.front();
    for (const std::int16_t other : touched) {
        if (other == network)
            continue;
        // With neighbours on 4, 9 and 9, network 9 becomes 4 and the groups of cities 4 and 9
        // join; the second 9 changes nothing more. No rebuild is needed, because a new road only
        // adds links.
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
    // Judges by the ring of neighbours alone, so a network that hangs together by a longer way
    // round may be traced again too. The name is left on the tile then, as the trace wipes it.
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
        // The city's id stands in when the tile is on no network, because -1 would trace every
        // network anew. The flood then starts from the new city's still unnamed home.
        if (!m_state.leader(player).isAtWarWith(city.ownerId))
            rebuildForPlayer(player, true, false, network != kNoNetwork ? network : city.id, sites);
    }
    updateResources();
}

void TradeNetwork::cityRemoved(int cityId, int owner)
{
    const CitySites sites = citySites();
    for (const int player : m_state.livingNations()) {
        // The rebuild wipes the network that bears the removed city's name, and the first
        // remaining city on it gives it a new one. The city must already be out of the game's
        // list, or it would be traced from again.
        if (!m_state.leader(player).isAtWarWith(owner))
            rebuildForPlayer(player, true, false, cityId, sites);
    }
    updateResources();
}

} // namespace rules
