/*
 * Records map events in one entry per turn and saves them as nested tables: the log holds turns,
 * and a turn holds events. addEvent() first fills the gap up to the current turn, so the last
 * entry is the one to add to. That relies on the log never being empty, which loading restores.
 */
#include "rules/history/replay_log.h"

#include "core/map/player_set.h"

namespace rules {
namespace {

/// A text of any length, and the NUL that ends it.
void serializeTerminated(core::Archive& archive, std::string& text)
{
    if (!archive.reading()) {
        archive.text(text, text.size() + 1);
        return;
    }
    // The length is not stored, so reading goes on one character at a time until the NUL.
    text.clear();
    for (;;) {
        char character = '\0';
        archive(character);
        if (character == '\0')
            return;
        text += character;
    }
}

} // namespace

void ReplayEvent::serialize(core::Archive& archive)
{
    archive.chunk("RPLE", [&] {
        archive(kind);
        archive.as<std::uint8_t>(player);
        archive.as<std::int16_t>(pos.x, pos.y);
    });
    serializeTerminated(archive, text);
    archive.require(kind <= ReplayEventKind::TerritoryChanged, "kind of a replay event");
    archive.require(player < core::kPlayerSlots, "player of a replay event");
}

void ReplayTurn::serialize(core::Archive& archive)
{
    // Worked out for writing; when reading, the stored value is dropped and the table of events
    // decides.
    bool empty = isEmpty();
    archive.chunk("RPLT", [&] { archive(turn, empty); });
    archive.table(events);
    archive.require(turn >= 0, "turn of a replay record");
}

int ReplayLog::addEvent(int currentTurn, ReplayEventKind kind, int player, core::TilePos pos, std::string_view text)
{
    extendToCurrentTurn(currentTurn);
    std::vector<ReplayEvent>& events = m_turns.back().events;
    events.push_back({kind, player, pos, std::string(text)});
    return static_cast<int>(events.size());
}

void ReplayLog::extendToCurrentTurn(int currentTurn)
{
    // From a last record of turn 3, a current turn of 6 appends 4, 5 and 6.
    while (m_turns.back().turn < currentTurn)
        m_turns.push_back({m_turns.back().turn + 1});
}

void ReplayLog::serialize(core::Archive& archive)
{
    // No length follows this tag.
    constexpr std::uint32_t kTag = core::Tag("RPLS").word();
    std::uint32_t tag = kTag;
    archive(tag);
    if (archive.require(tag == kTag, "tag of the replay log"))
        archive.table(m_turns);
    // An empty table, or a wrong tag, must not leave the log without the record that back() needs.
    if (m_turns.empty())
        clear();
}

} // namespace rules
