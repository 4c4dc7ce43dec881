/*
 * Takes a snapshot of the living nations when recordTurn() is called and saves the snapshots in a
 * fixed layout. Nations are added to m_everAlive and not removed by later turns, so one that has
 * died out stays in the mask.
 */
#include "rules/history/score_history.h"

#include "base/math.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

void ScoreRecord::serialize(core::Archive& archive)
{
    int count = static_cast<int>(standings.size());
    archive(turn, date, count);
    // Checked before the resize, so that a damaged count never sets the size of the list.
    if (!archive.require(base::inRange(count, core::kPlayerSlots), "players in a score record"))
        return;
    standings.resize(count);

    // Stored by column, not by nation: with two standings the order is player, player, power,
    // power, and so on. Changing it breaks existing saves.
    for (const auto column : {&Standing::player, &Standing::power, &Standing::score, &Standing::culture}) {
        for (Standing& standing : standings)
            archive(standing.*column);
    }
    for (const Standing& standing : standings)
        archive.require(base::inRange(standing.player, core::kPlayerSlots), "player in a score record");
}

void ScoreHistory::recordTurn(const GameState& state)
{
    const auto scores = state.game.scores();
    ScoreRecord record{state.game.turn, state.game.date};
    for (const int player : state.livingNations()) {
        const Leader& leader = state.leader(player);
        record.standings.push_back({player, leader.power, scores[player].total, leader.culture.accumulated});
        m_everAlive.add(player);
    }
    m_records.push_back(std::move(record));
}

void ScoreHistory::serialize(core::Archive& archive)
{
    // Not framed like other chunks: a count stands in place of the length, and the tag is not checked.
    std::uint32_t tag = core::Tag("HIST").word();
    int count = static_cast<int>(m_records.size());
    archive(tag, count, m_everAlive);
    archive.elements(m_records, count);
}

} // namespace rules
