#pragma once

#include "engine/widgets/image_widget.h"
#include "screens/common/controls.h"
#include "screens/history/record_sheets.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace interface {
class Context;
}
namespace rules {
class GameState;
}

namespace screens {

/// How the local player's empire compares with the other living nations, row by row, and the world's five cities
/// of the most culture.
struct Demographics {
    static constexpr int kRows = 13;
    static constexpr int kTopCities = 5;

    struct Row {
        float value = -1; ///< The local player's.
        int place = -1;   ///< 1 for the best; equals share the better place.
    };

    std::array<Row, kRows> rows{};
    std::array<int, kTopCities> topCities{-1, -1, -1, -1, -1}; ///< City ids, best first; -1 for none.
};

/// The rows whose smaller values are the better ones.
constexpr bool lessIsBetter(int row)
{
    return row == 6 || row == 7;
}

Demographics computeDemographics(const rules::GameState& game, int viewer);

/// The demographics, computed when it opens.
class DemographicsScreen final : public engine::ImageWidget {
public:
    static constexpr std::string_view kBackgroundFile = record_sheets::kDemographics;

    explicit DemographicsScreen(interface::Context& context);

    /// Until it is closed; a function key that closes it is passed on afterwards.
    void show();

    const Demographics& figures() const { return m_figures; }
    /// A row's value as it is shown, with its unit.
    std::string valueText(int row) const;

    void draw() override;
    bool onCommandKey(char character, engine::KeyCode key) override;

    enum class Label {
        TopCities,
        Title,
        FirstRow,
        Percent = FirstRow + Demographics::kRows,
        Money,
        Millions,
        Tons,
        Area,
        Pollution,
        Years,
        Harvest,
        PerHead,
        Place,
        Count,
    };

private:
    void close(std::optional<engine::KeyCode> passedKey);
    void drawTopCity(int slot, int cityId);

    interface::Context& m_context;
    std::vector<std::string> m_labels;
    Demographics m_figures;
    ExitButton m_exitButton{engine()};
    std::optional<engine::KeyCode> m_closingKey;
};

} // namespace screens
