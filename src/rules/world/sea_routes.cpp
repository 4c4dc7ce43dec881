// Which harbours one player's trade joins by sea: the charts of the stretches of water that it can cross, kept from one
// rebuild of the routes to the next and mended where tiles have changed.

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/world/one_piece.h"
#include "rules/world/step_rules.h"
#include "rules/world/trade_network.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace rules {
namespace {

using core::TilePos;

/// A tile that no spread around a closed tile of a sea chart has reached.
constexpr int kNoSpread = -1;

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
            berths.push_back({stretch, harbours[harbour]->ownerId, harbour});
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
                        m_connections[player].join(harbours[first]->id, harbours[berths[berth].harbour]->id);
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

} // namespace rules
