#pragma once

#include "core/io/data_io.h"
#include "core/map/tile_pos.h"

#include <string>
#include <string_view>
#include <vector>

namespace rules {

enum class ReplayEventKind : std::uint8_t {
    CityFounded,
    CityDestroyed,            ///< Its tile then lay outside the former owner's territory.
    CityDestroyedInTerritory, ///< Its tile still lay inside it.
    CityTaken,
    WonderBuilt,
    TerritoryChanged, ///< The player is the new owner, 0 for none.
};

struct ReplayEvent {
    ReplayEventKind kind{};
    int player = 0;
    core::TilePos pos;
    std::string text; ///< The name of the city or the wonder.

    void serialize(core::Archive& archive);
};

struct ReplayTurn {
    int turn = 0;
    std::vector<ReplayEvent> events;

    bool isEmpty() const { return events.empty(); }
    void serialize(core::Archive& archive);
};

/// What happened on the map, turn by turn, for the replay at the end of the game.
class ReplayLog : public core::DataIO {
public:
    /// Leaves one empty record, of turn 0.
    void clear() { *this = {}; }

    /// Adds an event to the record of `currentTurn`, and returns how many that record then holds.
    int addEvent(int currentTurn, ReplayEventKind kind, int player, core::TilePos pos, std::string_view text = {});
    /// Appends empty records for the turns that have passed without events.
    void extendToCurrentTurn(int currentTurn);

    /// Oldest first; never empty.
    const std::vector<ReplayTurn>& turns() const { return m_turns; }

    void serialize(core::Archive& archive) override;

private:
    std::vector<ReplayTurn> m_turns{1};
};

} // namespace rules
