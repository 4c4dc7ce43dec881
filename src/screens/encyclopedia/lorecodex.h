#pragma once

#include "engine/widgets/image_widget.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/scroll_bar.h"
#include "interface/context.h"
#include "screens/common/owner_draw_list.h"
#include "screens/encyclopedia/lorecodex_index.h"
#include "screens/encyclopedia/lorecodex_labels.h"

#include <array>
#include <list>
#include <optional>

namespace core {
struct RuleSet;
}
namespace engine {
class Font;
class Sprite;
} // namespace engine

namespace screens {

/// The pictures that hide a background's empty panels.
enum class Cover { ABottom, ATop, C, D, E, FLower, B, FUpper, Count };

/// How an entry's title stands under its picture.
enum class EntryStyle { Centred, RightAligned, LeftAligned, CentredShort };

/// The encyclopedia: one page at a time, with links, a history, the next and previous pages of a category, its menu,
/// and an alphabet that jumps into the menu. It runs modally over whatever opened it.
class Lorecodex final : public engine::ImageWidget, private interface::GameListener {
public:
    static constexpr int kMostLinks = 40;
    static constexpr std::uint8_t kNoLetter = 255;

    explicit Lorecodex(interface::Context& context);
    ~Lorecodex() override;

    const LorecodexIndex& index() const { return m_index; }
    /// Rebuilds the index for the game's rules. Never while the screen is open.
    void buildIndex();

    /// Opens the screen at that page unless it is open already; -1 shows the empty page.
    void openPage(int page, bool pushHistory = true);
    void openPageByKey(std::string_view key, bool pushHistory = true);
    int currentPage() const { return m_currentPage; }

    // Navigation, as the buttons and keys do it.
    void nextInCategory(int step = 1);
    void goUp();
    void goBack();
    void goForward();
    void close();
    bool canGoBack() const;
    bool canGoForward() const;

    // What the pages draw with.
    interface::Context& context() const { return m_context; }
    const core::RuleSet& rules() const;
    const LorecodexLabels& labels() const { return m_labels; }
    const engine::Font& font(int size) const;
    /// Body text: the 12-point fonts of the plain, brace, bracket and link styles, black, links blue.
    void useBodyFonts();
    void drawEntry(int page, engine::Point at, EntryStyle style);
    /// A link of 36 pixels square to the page; none past the canvas's limit.
    void addLinkSpot(int page, engine::Point at);
    void drawCover(Cover cover);
    /// The lowest that the paragraphs of this drawing reached, for a check that they stay on their panel.
    int textBottom() const { return m_textBottom; }
    void noteTextBottom(int y) { m_textBottom = std::max(m_textBottom, y); }
    const engine::Sprite& connector(int piece) const;
    /// A picture file as a whole; empty when it is missing.
    const engine::Sprite& picture(std::string_view file) const;

    // The two scroll bars of the technology pages.
    struct GridScroll {
        int row = 0;
        int column = 0;
        bool isSetUp = false;
    };
    GridScroll& gridScroll() { return m_gridScroll; }
    void setUpGridBars(int rowRange, int columnRange);
    void hideGridBars();

    /// Set on a menu page's list for a letter, and read back when the page is drawn.
    void rememberLetter(char letter);
    char rememberedLetter() const;
    void redrawAlphabet();
    /// The list on which menu pages show their entries.
    OwnerDrawList& menuList() { return m_menuList; }

    void draw() override;
    void onMouseMove(engine::Point at) override;
    void onLeftClick(engine::Point at) override;
    bool onCommandKey(char character, engine::KeyCode key) override;
    bool onLinkActivated(int link, int page) override;
    bool onDropLinkActivated(int link, std::string_view key) override;

    /// The letter of the grid at that point: 0 to 25, 26 and 27 beyond Z, or nothing off the grid.
    static std::optional<int> letterAt(engine::Point at);

private:
    struct HistoryNode {
        int page = -1;
        char letter = 0;
    };
    using History = std::list<HistoryNode>;
    struct EntrySpot {
        engine::Rect area;
        int page = -1;
    };
    enum class Command { Close, Next, Previous, Up, Forward, Back, Description, Count };

    void onRulesChanged() override;
    void onGameLeft() override;

    void show();
    void loadArt();
    void releaseArt();
    void placeButtons();
    void onCommand(Command command);
    void drawAlphabet();
    void drawEmptyPage();
    void placeDescriptionButton(const LorecodexPage& page);
    const EntrySpot* entrySpotAt(engine::Point at) const;
    char currentInitial() const;
    void leaveCurrent();
    void openFromHistory(History::iterator node);
    void warnOfSurplusLinks();

    interface::Context& m_context;
    LorecodexLabels m_labels;
    LorecodexIndex m_index;
    int m_currentPage = -1;
    std::uint8_t m_hoverLetter = kNoLetter;
    History m_history;
    History::iterator m_head = m_history.end();
    bool m_linkSound = false;
    bool m_isOpen = false;

    std::array<engine::PushButton, static_cast<int>(Command::Count)> m_buttons;
    engine::ScrollBar m_rowBar;
    engine::ScrollBar m_columnBar;
    GridScroll m_gridScroll;
    OwnerDrawList m_menuList{engine()};

    struct Art;
    std::unique_ptr<Art> m_art;
    /// The links of the pages' entries; those of the texts are the canvas's.
    std::vector<EntrySpot> m_entrySpots;
    /// Entries that found the canvas full on this drawing, and whether that has been said since the page opened.
    int m_surplusLinks = 0;
    int m_textBottom = 0;
    bool m_warnedOfLinks = false;
};

} // namespace screens
