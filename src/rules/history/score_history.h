#pragma once

#include "core/io/data_io.h"
#include "core/map/player_set.h"

#include <vector>

namespace rules {

class GameState;

/// How the living nations stood at the start of one turn.
struct ScoreRecord {
    struct Standing {
        int player = 0;
        int power = 0;
        int score = 0;
        int culture = 0;
    };

    int turn = 0;
    int date = 0;
    std::vector<Standing> standings; ///< In slot order.

    void serialize(core::Archive& archive);
};

/// A record for every turn of the game, from which the history graph is drawn.
class ScoreHistory : public core::DataIO {
public:
    void recordTurn(const GameState& state);
    void clear() { *this = {}; }

    const std::vector<ScoreRecord>& records() const { return m_records; }
    /// The nations that were living at any recorded turn.
    core::PlayerSet everAliveMask() const { return m_everAlive; }

    void serialize(core::Archive& archive) override;

private:
    std::vector<ScoreRecord> m_records;
    core::PlayerSet m_everAlive;
};

} // namespace rules
