/*
 * Steps a cursor through the turns of a replay log and applies the events of the turn under it to
 * a board, forward or backward. The cursor runs from 0 to the number of turns, where the last
 * value means past the end and both apply methods do nothing. Moving and applying are separate
 * calls, so the caller must pair them to keep the board in step with the cursor.
 */
#include "screens/history/replay_playback.h"

namespace screens {

using rules::ReplayEventKind;

ReplayPlayback::ReplayPlayback(const rules::ReplayLog& log, std::function<bool(core::TilePos)> isOnMap)
    : m_log(log), m_isOnMap(std::move(isOnMap))
{}

const rules::ReplayTurn& ReplayPlayback::first()
{
    m_cursor = 0;
    // The log must hold at least one turn, here and in currentTurnNumber.
    return m_log.turns().front();
}

const rules::ReplayTurn* ReplayPlayback::next()
{
    // The cursor stops one past the last turn, so repeated calls at the end keep returning null
    // and one call of previous gives the last turn again.
    if (m_cursor < m_log.turns().size())
        ++m_cursor;
    return m_cursor < m_log.turns().size() ? &m_log.turns()[m_cursor] : nullptr;
}

const rules::ReplayTurn* ReplayPlayback::previous()
{
    if (m_cursor == 0)
        return nullptr;
    --m_cursor;
    return &m_log.turns()[m_cursor];
}

int ReplayPlayback::currentTurnNumber() const
{
    const auto& turns = m_log.turns();
    // Past the end this stays at the last turn: with 10 turns and the cursor at 10, index 9 is
    // read.
    return turns[std::min(m_cursor, turns.size() - 1)].turn;
}

void ReplayPlayback::applyForward(ReplayBoard& board, const EventCallback& told) const
{
    if (m_cursor >= m_log.turns().size())
        return;
    const rules::ReplayTurn& record = m_log.turns()[m_cursor];
    for (const rules::ReplayEvent& event : record.events) {
        if (m_isOnMap(event.pos)) {
            switch (event.kind) {
            case ReplayEventKind::CityFounded:
            case ReplayEventKind::CityTaken: board.mark(event.pos, true); break;
            case ReplayEventKind::CityDestroyed:
            case ReplayEventKind::CityDestroyedInTerritory: board.mark(event.pos, false); break;
            case ReplayEventKind::WonderBuilt: break;
            case ReplayEventKind::TerritoryChanged: board.colourTerritory(event.pos, event.player); break;
            }
        }
        // Told of every event, also wonders and those off the map, which leave the board alone.
        // The last argument is false forward and true backward.
        if (told)
            told(event, record.turn, false);
    }
}

int ReplayPlayback::ownerBefore(std::size_t record, std::size_t index, core::TilePos pos) const
{
    const auto& turns = m_log.turns();
    // Searches backward from the event just before index, then through all events of the earlier
    // turns. If a tile went to player 3 and then to 5 in one turn, undoing the second change finds
    // 3, and undoing the first looks further back. A tile with no earlier change gives 0.
    for (std::size_t at = record + 1; at-- > 0;) {
        const auto& events = turns[at].events;
        for (std::size_t event = at == record ? index : events.size(); event-- > 0;) {
            if (events[event].kind == ReplayEventKind::TerritoryChanged && events[event].pos == pos)
                return events[event].player;
        }
    }
    return 0;
}

void ReplayPlayback::applyBackward(ReplayBoard& board, const EventCallback& told) const
{
    if (m_cursor >= m_log.turns().size())
        return;
    const rules::ReplayTurn& record = m_log.turns()[m_cursor];
    // Last to first: taken in list order, two events of one turn on one tile (a city founded and razed) would leave
    // the tile as the earlier one made it, not as it was before the turn.
    for (std::size_t index = record.events.size(); index-- > 0;) {
        const rules::ReplayEvent& event = record.events[index];
        if (m_isOnMap(event.pos)) {
            switch (event.kind) {
            case ReplayEventKind::CityFounded: board.mark(event.pos, false); break;
            // A taken city stood on the tile before the turn too, so its mark stays, while a
            // destroyed one gets its mark back.
            case ReplayEventKind::CityTaken:
            case ReplayEventKind::CityDestroyed:
            case ReplayEventKind::CityDestroyedInTerritory: board.mark(event.pos, true); break;
            case ReplayEventKind::WonderBuilt: break;
            case ReplayEventKind::TerritoryChanged:
                board.colourTerritory(event.pos, ownerBefore(m_cursor, index, event.pos));
                break;
            }
        }
        if (told)
            told(event, record.turn, true);
    }
}

} // namespace screens
