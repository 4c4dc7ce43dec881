#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace screens {

/// The wording of the city screen. A line that its file lacks is empty.
struct CityTexts {
    static constexpr int kSpotCount = 13;

    static CityTexts load(engine::Engine& engine);

    /// Such as "3 turns".
    std::string turnsText(int count) const;
    /// Such as "3 per turn".
    std::string perTurnText(int amount) const;

    // Titles.
    std::string strategicGoods, improvements, production, food, commerce, luxuries, culture, pollution, garrison;
    // Words around numbers.
    std::string perTurn, growsIn, readyIn, turn, turns, percent, keptFood, cultureTotal;
    std::string founded, afterYearZero, beforeYearZero, population, gold;
    // The list panel.
    std::string queueTitle, queueAddingTitle, freeQueueRow;
    // A unit's menu.
    std::string activate, fortify, disband, upgradeTo;
    // Hints.
    std::array<std::string, kSpotCount> spotHints;
    std::string hurryHint, draftHint;
};

} // namespace screens
