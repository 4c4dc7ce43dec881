#pragma once

#include "core/io/data_io.h"
#include "core/map/tile_pos.h"

#include <array>

/// The plain data of three screens that a saved game holds. Only the screens give it meaning.
namespace rules {

/// The main map's view.
struct ViewRecord : core::DataIO {
    /// A range of tile coordinates, both ends included.
    struct Extent {
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
    };

    static constexpr int kMarkableUnitTypes = 255;

    /// The slot of `GameState::localPlayer` as it is saved; 0 when there is none.
    int localPlayer = 0;

    // The outline of the work area around a unit that could found a city.
    int outlineUnit = -1;
    core::TilePos outlinePos = core::kNoTile;
    std::array<std::array<std::uint8_t, 4>, 21> outlineEdges{};

    std::array<std::uint8_t, kMarkableUnitTypes> unitTypeMarks{};
    bool anyUnitTypeMarked = false;

    core::TilePos viewCentre;
    Extent scrollBounds{-1, -1, -1, -1}; ///< -1 while unset.
    int cursorState = 0;
    Extent visibleTiles;

    bool goToActive = false;
    core::TilePos goToOrigin = core::kNoTile;
    core::TilePos goToTarget = core::kNoTile;
    bool oneShot = false; ///< Cleared when the selection changes.

    void serialize(core::Archive& archive) override;
};

struct TutorialRecord : core::DataIO {
    static constexpr int kTopics = 22;

    bool active = false;
    bool guideLinesEnabled = false;
    std::array<int, kTopics> topicCount{}; ///< How often each topic has been counted.

    void serialize(core::Archive& archive) override;
};

struct ForeignAdvisorRecord : core::DataIO {
    static constexpr int kPortraits = 8;

    int page = 0; ///< 0 agreements, anything else trade.
    std::array<int, kPortraits> portraitPlayer{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<std::uint8_t, kPortraits> portraitSelected{1};
    /// Which lines are drawn: war, contact, protection pact, right of passage, alliance.
    std::array<std::uint8_t, 5> showAgreement{1, 1};
    /// Likewise: goods delivered, trade possible, embargo.
    std::array<std::uint8_t, 3> showTrade{1, 1};
    std::array<int, kPortraits> reserved{};

    /// Empties the portraits, as every new or loaded game needs. The page and the filters stay.
    void resetPortraits();

    void serialize(core::Archive& archive) override;
};

} // namespace rules
