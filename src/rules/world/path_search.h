#pragma once

#include "rules/world/neighbour_table.h"
#include "rules/world/open_queue.h"
#include "rules/world/path.h"
#include "rules/world/step_rules.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace rules {

class GameState;
class GameTile;

/// A cheapest-first search outwards from one tile. It stops at its goal, and can be taken up again for a farther one.
class PathSearch {
public:
    /// Everything that a search depends on, but for its goal and the state of the game.
    struct Query {
        core::TilePos start;
        int unitId = -1;
        int player = 0;
        PathFlags flags;

        bool operator==(const Query&) const = default;
    };

    /// The order in which a tile's neighbours are opened: edges before corners, which decides between paths that cost
    /// the same.
    static constexpr NeighbourTable::Order kSearchOrder = {core::kNorthEast, core::kSouthEast, core::kSouthWest,
                                                           core::kNorthWest, core::kEast,      core::kSouth,
                                                           core::kWest,      core::kNorth};

    /// For the world's present size.
    explicit PathSearch(const GameState& state);

    /// The query that can be taken up again, if any.
    const std::optional<Query>& query() const { return m_query; }
    void forgetQuery() { m_query.reset(); }
    /// Whether the search has closed every tile that it can reach, so that no other has a path.
    bool hasClosedAll() const { return m_open.empty(); }

    /// Whether the search weighs the last step into its goal by where it comes from, as a search for that goal alone
    /// does, or serves many goals and weighs no step so.
    enum class Goals { Many, One };
    /// A search with the cached flag serves many goals.
    void start(const Query& query);
    void start(const Query& query, Goals goals);
    /// Searches on until the best path to `goal` is known. False when there is none within `maxCost`.
    bool reach(core::TilePos goal, int maxCost);
    /// Searches on until the cheapest of the goals is known, and gives the first of equals.
    std::optional<Destination> reachNearest(std::span<const core::TilePos> goals, int maxCost);
    /// Searches on until one of the goals is known to be within `maxCost`, which is as soon as it is opened so: its
    /// cost can then only fall. So it answers whether `reachNearest` would find one, often well before that would.
    bool reachAny(std::span<const core::TilePos> goals, int maxCost);

    /// How a way ends: what a search for one goal tells of it beyond the tiles before the goal.
    struct WayEnd {
        int cost = 0;  ///< Movement points.
        int first = 0; ///< The direction of the first step.
        int back = 0;  ///< The direction back from the goal.
    };
    /// For a search that serves many goals and has closed `goal`: how the way found by a search of the same query for
    /// that goal alone would end, which weighs the last step by where it comes from. Until the goal's cost here that
    /// search takes the same tiles with the same records, so its way runs through this one's records up to the tile
    /// that it enters the goal from. Null where these records do not settle which tile that is.
    std::optional<WayEnd> wayEndAlone(core::TilePos goal);
    /// Whether a search for `goal` alone may weigh a step into it otherwise than this one does, which serves many
    /// goals.
    bool weighsGoalApart(core::TilePos goal);

    /// Movement points, shifted up, plus the penalties that decide between equally quick paths.
    using Cost = std::int64_t;
    static constexpr int kPenaltyBits = 16;

    /// The movement points that the path to a reached tile takes.
    int costTo(core::TilePos pos) const;
    /// The whole cost of the path to a closed tile, penalties and all; none for a tile that is not closed.
    std::optional<Cost> closedCost(core::TilePos pos) const;
    /// The unit's moves on arrival at a reached tile, by which the search costs the steps from it.
    int movesOnArrival(core::TilePos pos) const;
    /// The direction of its first step.
    int firstStepTo(core::TilePos pos) const;
    /// The direction back along the path; 0 at the start and where the search has not been.
    int directionBackFrom(core::TilePos pos) const;
    /// As the records have it: the direction back, where the start counts as the first direction; 0 where the search
    /// has not been.
    int recordedDirection(core::TilePos pos) const;

private:
    /// What the search knows of a tile: it is open, closed, or barred, that is refused from every side until the rules
    /// of the steps are gathered again. Any other mark was left by an earlier search, and the tile's record with it.
    /// The marks are kept apart from the records, and small, since every neighbour of a closed tile is looked up here
    /// and few of them further.
    using Mark = std::uint16_t;
    static constexpr Mark kUnmarked = 0;
    /// Each search has three marks of its own. After the last search the marks are cleared and counted again.
    static constexpr int kLastSearch = (std::numeric_limits<Mark>::max() - 2) / 3;

    struct Record {
        Cost cost = 0;
        int movesLeft = 0;      ///< The unit's, on arrival.
        std::uint8_t first = 0; ///< The direction in which the path leaves the start.
        std::uint8_t back = 0;
        /// Of a closed tile, how many the search had closed with it, while that fits; else 0.
        std::uint16_t closedAs = 0;
    };

    Mark openMark() const { return static_cast<Mark>(3 * m_search); }
    Mark closedMark() const { return static_cast<Mark>(3 * m_search + 1); }
    Mark barredMark() const { return static_cast<Mark>(3 * m_search + 2); }
    bool isClosed(int tile) const { return m_marks[tile] == closedMark(); }
    bool wasReached(int tile) const { return m_marks[tile] == openMark() || m_marks[tile] == closedMark(); }
    bool isReached(core::TilePos pos, int maxCost) const;
    /// Whether the first of two closed tiles was closed before the second; unknown where the count of closed tiles has
    /// gone past what their records hold.
    static std::optional<bool> closesFirst(const Record& first, const Record& second);
    bool hasOpenWithin(int maxCost)
    {
        return !m_open.empty() && static_cast<Cost>(m_open.least() >> kPenaltyBits) <= maxCost;
    }
    StepRules stepRules();
    void liftBars();
    bool hasEntrance(const StepRules& rules, core::TilePos goal) const;
    /// Takes the cheapest open tile, whose best path is thereby known, and returns its index.
    int closeNext(const StepRules& rules, int goal);
    void open(int tile, const Record& record);
    void expand(const StepRules& rules, int tile, int goal);
    /// `from` is the tile or its `StepRules::Departure`.
    template <typename From>
    int stepCost(const StepRules& rules, const From& from, const GameTile& to, int direction, bool isGamble,
                 int movesLeft) const;

    const GameState& m_state;
    std::optional<Query> m_query;
    Goals m_goals = Goals::One;
    bool m_hasUnit = false;
    int m_fullMoves = 0;
    int m_search = 1;            ///< Counts the searches started.
    int m_closed = 0;            ///< The tiles that this search has closed.
    NeighbourTable m_neighbours; ///< In the order in which they are searched.
    std::vector<Mark> m_marks;
    std::vector<int> m_barred; ///< The tiles marked barred.
    std::vector<Record> m_records;
    OpenQueue m_open; ///< A tile that is reached more cheaply is entered again.
    ThreatMemo m_threats;
    std::vector<bool> m_isGoal;
};

} // namespace rules
