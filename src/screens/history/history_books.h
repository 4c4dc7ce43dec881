#pragma once

#include "engine/graphics/sprite.h"
#include "screens/history/record_sheets.h"

#include <array>
#include <string>
#include <vector>

namespace interface {
class Context;
}
namespace rules {
class GameState;
}

namespace screens {

/// The great history books that appear every few centuries: a historian and a title drawn from the book texts, and
/// the living nations ranked by what the title is about.
class HistoryBooks {
public:
    static constexpr int kHistorians = 11;
    static constexpr int kTitles = 5;
    static constexpr int kPlaces = 8;
    static constexpr std::string_view kTextFile = "Text\\Great Books.txt";
    static constexpr std::string_view kIconFile = record_sheets::kBookIcon;

    explicit HistoryBooks(interface::Context& context);

    /// Reads the texts. The former ones stay unless all three sections are read. False when one is missing.
    bool loadTexts();
    bool isLoaded() const { return m_loaded; }

    /// Shows the next book. False when there are no texts to make it from.
    bool publish();

    /// The ranking lines for measure `title`, best first, each the place's word and the nation's noun.
    std::vector<std::string> rankingLines(const rules::GameState& game, int title) const;

private:
    struct Entry {
        std::string text;
        bool used = false;
    };

    /// From a drawn start, the first that has not been used yet, or the start itself when all have.
    template <std::size_t Count>
    Entry& pick(std::array<Entry, Count>& entries);

    interface::Context& m_context;
    std::array<Entry, kHistorians> m_historians;
    std::array<Entry, kTitles> m_titles;
    std::array<std::string, kPlaces> m_places;
    engine::Sprite m_icon;
    bool m_loaded = false;
};

} // namespace screens
