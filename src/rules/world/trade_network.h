#pragma once

#include "core/map/map_grid.h"
#include "core/map/player_set.h"
#include "core/map/tile_pos.h"
#include "rules/world/neighbour_table.h"
#include "rules/world/path.h"
#include "rules/world/step_rules.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace rules {

class City;
class GameState;
class PathSearch;
class Unit;

/// Which cities are connected for whom by road, air and sea, which goods reach them, and how units find their way.
class TradeNetwork {
public:
    explicit TradeNetwork(GameState& state);
    ~TradeNetwork();

    /// Forgets everything and adapts to the world's size.
    void init();

    // Connections

    /// True for a city and itself, false when either is null. Player -1 stands for either city's owner.
    bool areConnected(const City* a, const City* b, int player) const;
    /// Whether a road leads from the tile to the city, or to a city connected to it.
    bool reachesTile(const City& city, core::TilePos pos) const;

    // Keeping the connections up to date

    /// Connects the player's view of all cities anew. With `reflood` the road networks are traced first: the one
    /// with `networkId`, or all for -1. With `blockade`, sea routes do not pass through or end in enemy cities.
    void rebuildForPlayer(int player, bool reflood, bool blockade, int networkId = -1);

private:
    /// What rebuilding the routes reads of the cities, found once for all the players rebuilt after one change, since
    /// a rebuild changes no city. It holds only while no city or improvement changes.
    struct CitySites {
        struct Home {
            int city = 0;
            int tile = 0; ///< Its index in the world.
        };
        std::vector<Home> homes;           ///< Every city, in the order of their ids.
        std::vector<int> tiles;            ///< The tiles of the cities, in ascending order.
        std::vector<const City*> airports; ///< The cities whose improvements carry trade by air, in the order of ids.
        std::vector<const City*> harbours; ///< And by sea.
    };

public:
    /// The roads of the world, who holds each, and the cities that carry trade by air and by sea, looked at once so
    /// that the routes of several players can be rebuilt from it. It holds only while no road, owner of a tile, city
    /// or improvement changes.
    class RouteSurvey {
    private:
        friend class TradeNetwork;

        std::vector<int> stretchOf; ///< For each tile, its stretch of road, tiles of one owner that hang together; -1.
        std::vector<int> ownerOf;   ///< For each stretch.
        std::vector<std::pair<int, int>> links; ///< The stretches that touch, each pair once.
        std::vector<int> roadTiles;             ///< In order.
        std::vector<std::pair<int, int>> homes; ///< Each city that stands on a road, in order, with its stretch.
        CitySites sites;
    };
    RouteSurvey surveyRoutes();
    /// As `rebuildForPlayer(player, reflood, false)`, from the survey.
    void rebuildForPlayer(int player, const RouteSurvey& routes, bool reflood);
    /// For all living players, from the road networks as they are; then `updateResources`.
    void rebuildAll(bool blockade);
    void roadChanged(core::TilePos pos);
    void cityFounded(const City& city);
    void cityRemoved(int cityId, int owner);
    /// To be called when a tile's terrain or owner changes, or a player explores it: sea routes read it again.
    void tileChanged(core::TilePos pos);
    /// Recomputes which goods each player and city has, ends the deals that cannot be served, and renews all moods.
    void updateResources();

    // Paths. `unit` may be null.

    /// The movement points that one step in a direction 1..8 takes; -1 when it is not allowed.
    int stepCost(core::TilePos from, core::TilePos to, const Unit* unit, int player, PathFlags flags,
                 int direction) const;
    /// The quickest path. With `PathFlag::Cached`, asking for many goals from one start costs one search in all; and
    /// a path apart from the same start is read off that search where it has already passed the goal.
    /// One that costs more than `maxCost` counts as none, and is not searched for.
    Path findPath(core::TilePos from, core::TilePos to, Unit* unit, int player, PathFlags flags,
                  int maxCost = kAnyPathCost);
    /// The goal to which the unit has the quickest path, the first of equals; its own tile is never one.
    std::optional<Destination> findNearest(const Unit& unit, std::span<const core::TilePos> goals, PathFlags flags,
                                           int maxCost = kAnyPathCost);
    /// Whether `findNearest` would find a goal. It may search less, and leave it unknown which goal is the nearest.
    bool hasPathToAny(const Unit& unit, std::span<const core::TilePos> goals, PathFlags flags,
                      int maxCost = kAnyPathCost);
    /// The last search of that kind, to read more of what it found.
    const PathSearch& lastSearch(bool cached) const { return cached ? *m_cachedSearch : *m_scratchSearch; }
    /// The direction from a tile back towards the start of the last search of that kind, 1 at the start itself; 0 where
    /// it never came. A path apart that `findPath` reads off the cached search leaves the last search apart as it was.
    int pathDirectionAt(core::TilePos pos, bool cached) const;
    /// To be called when something has changed that the cached search may have relied on.
    void resetPathCache();
    /// For checks of the game: each answer that the cached search gives from where it had stopped, or that a caller
    /// found without a search, is compared with that of a search made afresh, and a difference is kept as a fault. So
    /// are the road networks traced from a survey with those traced anew.
    void checkSearches(bool on);
    bool checksSearches() const { return m_checkSearch != nullptr; }
    /// With searches checked, whether a fresh search agrees that there is a path within `maxCost`, or none, and with
    /// a `direction` other than 0 that it starts with that step.
    void checkAnswer(core::TilePos from, core::TilePos to, Unit& unit, PathFlags flags, bool found, int direction,
                     int maxCost = kAnyPathCost);
    /// The differences found so far, one line each.
    const std::vector<std::string>& searchFaults() const { return m_searchFaults; }

    /// One player's stretches of water as last charted, brought up to date at each rebuild of its routes. Stretches are
    /// charted only where a harbour needs them, each one whole.
    struct SeaChart {
        static constexpr int kUncharted = -1;

        core::MapGrid grid;
        std::vector<char> isOpen;   ///< For each tile, whether a route can stay on it.
        std::vector<int> stretchOf; ///< For each tile, the label that it was charted with, or `kUncharted`.
        std::vector<int> joinedTo;  ///< For each label, one of the stretch that it has joined since; its own if none.
        // What `isOpen` was last read with: the terms of the player's sea trade, the tiles that held a city, and the
        // number of changes to tiles made by then. Only the tiles changed since and those of cities are read again,
        // and when the terms have changed, those that the change may open or close.
        StepRules::SeaTerms terms;
        std::vector<int> cityTiles; ///< In ascending order.
        std::int64_t changesRead = -1;
    };
    /// For tests, which spoil one.
    SeaChart& seaChart(int player) { return m_seaCharts[player]; }
    /// Whether the player's sea chart marks each stretch of the tiles open in it either not at all or whole and apart
    /// from the others, as charting them anew would, and whether it holds open just the tiles that are open, of those
    /// that it will not read again.
    bool isSeaChartSound(int player) const;
    /// Whether each group of the player's connected cities lists just the cities that it holds, and counts them.
    bool areCityGroupsSound(int player) const { return m_connections[player].isSound(); }

private:
    /// For one player, the group of each city id. Cities are connected when they are of one group.
    class Groups {
    public:
        void clear()
        {
            m_groupOf.clear();
            m_nextInGroup.clear();
            m_sizeOf.clear();
        }
        bool areJoined(int a, int b) const { return groupOf(a) == groupOf(b); }
        /// The cities of the smaller group take the group of the other.
        void join(int a, int b);
        /// Whether the chain of each group holds just its cities, as many as it counts.
        bool isSound() const;

    private:
        static constexpr int kNone = -1;

        /// Room for at least the cities below `count`, each a group of its own.
        void grow(int count);

        int groupOf(int city) const { return city < static_cast<int>(m_groupOf.size()) ? m_groupOf[city] : city; }

        std::vector<int> m_groupOf;     ///< A group is named for one of its cities, which comes first in its chain.
        std::vector<int> m_nextInGroup; ///< The next city in the chain of its group; `kNone` after the last.
        std::vector<int> m_sizeOf;      ///< By the city that names a group, how many it has.
    };

    /// The tiles changed for sea routes since the given number of changes; none once they are no longer all kept.
    std::optional<std::span<const int>> seaChangesSince(std::int64_t count) const;
    bool isSeaChartRead(int player) const;
    PathSearch& searchFor(core::TilePos from, const Unit* unit, int player, PathFlags flags);
    /// Whether searches are checked and this query takes the cached search up again.
    bool checksTakingUp(core::TilePos from, const Unit* unit, int player, PathFlags flags) const;
    CitySites citySites() const;
    void traceRoads(int player, int networkId, std::span<const CitySites::Home> homes);
    void traceRoads(int player, const RouteSurvey& routes);
    /// The owners whose land the player's trade cannot cross by road.
    core::PlayerSet roadBlockers(int player) const;
    void connectByRoad(int player, std::span<const CitySites::Home> homes);
    void connectByAir(int player, std::span<const City* const> airports);
    void connectBySea(int player, bool blockade, const CitySites& sites);
    void roadAdded(core::TilePos pos, int player);
    /// The network that the cut may have parted, to be traced again; none when the tile is simply taken off it.
    int roadRemoved(core::TilePos pos, int player);
    /// As the public `rebuildForPlayer`, with what it reads of the cities already found.
    void rebuildForPlayer(int player, bool reflood, bool blockade, int networkId, const CitySites& sites);

    /// The order in which roads are traced and seas charted from a tile to its neighbours.
    static constexpr NeighbourTable::Order kDirectionOrder = {1, 2, 3, 4, 5, 6, 7, 8};

    GameState& m_state;
    std::array<Groups, core::kPlayerSlots> m_connections;
    std::array<SeaChart, core::kPlayerSlots> m_seaCharts;
    /// The tiles changed for sea routes, in order, after the first `m_seaChangesDropped` changes.
    std::vector<int> m_seaChanges;
    std::int64_t m_seaChangesDropped = 0;
    NeighbourTable m_neighbours; ///< For tracing roads and charting the seas.
    std::vector<int> m_spreadAt; ///< For mending sea charts: none for every tile between mends.
    /// For tracing roads in part, the city whose network has reached each tile: none for every tile between tracings.
    std::vector<int> m_tracedFrom;
    std::unique_ptr<PathSearch> m_cachedSearch;
    std::unique_ptr<PathSearch> m_scratchSearch;
    std::unique_ptr<PathSearch> m_aloneSearch; ///< For a goal that the cached search cannot answer for alone.
    std::unique_ptr<PathSearch> m_checkSearch; ///< Only while searches are checked.
    std::vector<std::string> m_searchFaults;
};

} // namespace rules
