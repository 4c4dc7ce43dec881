#pragma once

#include "rules/history/replay_log.h"

#include <functional>

namespace screens {

/// What the replay draws on: a mark on a city's tile, white for a city that stands and grey for one that is gone,
/// and a tile's territory colour, 0 for none.
class ReplayBoard {
public:
    virtual ~ReplayBoard() = default;

    virtual void mark(core::TilePos pos, bool standing) = 0;
    virtual void colourTerritory(core::TilePos pos, int owner) = 0;
};

/// Steps through the replay log one turn record at a time, and plays a record's events onto a board or takes them
/// back. Events on tiles outside the map are not drawn, but are still told.
class ReplayPlayback {
public:
    /// Each event as it is played, with its record's turn and whether it is being taken back.
    using EventCallback = std::function<void(const rules::ReplayEvent& event, int turn, bool backward)>;

    /// The log must outlive it and stay as it is.
    ReplayPlayback(const rules::ReplayLog& log, std::function<bool(core::TilePos)> isOnMap);

    /// Puts the cursor on the first record.
    const rules::ReplayTurn& first();
    /// The following record, or null after the last.
    const rules::ReplayTurn* next();
    /// The record before, or null on the first, where the cursor then stays.
    const rules::ReplayTurn* previous();
    int currentTurnNumber() const;
    int lastTurnNumber() const { return m_log.turns().back().turn; }

    /// The events of the record under the cursor, in the order they happened.
    void applyForward(ReplayBoard& board, const EventCallback& told) const;
    /// Takes them back, the latest first: a founded city's mark turns grey, a razed one's white again, and a tile
    /// gets back the territory colour that it had before. `told` may be empty.
    void applyBackward(ReplayBoard& board, const EventCallback& told) const;

private:
    /// Who held the tile before event `index` of record `record`: the owner set by the latest territory event
    /// before it, 0 when there is none.
    int ownerBefore(std::size_t record, std::size_t index, core::TilePos pos) const;

    const rules::ReplayLog& m_log;
    std::function<bool(core::TilePos)> m_isOnMap;
    std::size_t m_cursor = 0; ///< One past the last record once `next` has run off the end.
};

} // namespace screens
