#pragma once

#include "engine/types.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Canvas;
}

namespace screens {

class Lorecodex;
class LorecodexIndex;

/// What a page is about. The first thirteen are also the numbers of the tables by which records find their pages.
enum class Category {
    Concept,
    BonusGood,
    LuxuryGood,
    StrategicGood,
    Government,
    Improvement,
    Technology,
    WorkerAction,
    Terrain,
    UnitType,
    Wonder,
    SmallWonder,
    Race,
    CategoryMenu,
    GoodsMenu,
    MainMenu,
    Placeholder,
    Count
};
inline constexpr int kCategoryCount = static_cast<int>(Category::Count);

constexpr int number(Category category)
{
    return static_cast<int>(category);
}
constexpr bool isMenu(Category category)
{
    return category == Category::CategoryMenu || category == Category::GoodsMenu || category == Category::MainMenu;
}
constexpr bool isGood(Category category)
{
    return category == Category::BonusGood || category == Category::LuxuryGood || category == Category::StrategicGood;
}

/// Texts that a page keeps are cut to this many characters.
inline constexpr std::size_t kLongestPageText = 63;

/// One page of the encyclopedia. Its class decides what it draws, which pages it refers to and its pictures.
class LorecodexPage {
public:
    using Paragraphs = std::vector<std::string>;

    LorecodexPage(Category category, int item, std::string_view title, std::string_view key);
    virtual ~LorecodexPage() = default;

    /// On the encyclopedia's canvas: the overview, or the description while it shows.
    virtual void draw(Lorecodex& codex) = 0;
    /// Adds this page to the link lists of those it refers to.
    virtual void registerLinks(LorecodexIndex& /*index*/) const {}
    virtual void drawLargeIcon(Lorecodex& codex, engine::Point at) = 0;
    /// A square of the class's colour, with the small picture inside.
    virtual void drawSmallIcon(Lorecodex& codex, engine::Point at, engine::Canvas& canvas) = 0;
    /// Another page takes its place.
    virtual void leave(Lorecodex& /*codex*/) {}

    const std::string& title() const { return m_title; }
    const std::string& key() const { return m_key; }
    Category category() const { return m_category; }
    int item() const { return m_item; }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    /// Empty when the icon file names none.
    const std::string& smallIconPath() const { return m_smallIcon; }
    const std::string& largeIconPath() const { return m_largeIcon; }
    void setIconPaths(std::string_view large, std::string_view small);

    bool showingDescription = false;

    /// Read at the page's first drawing, and looked for again at each while its section is missing.
    const Paragraphs& overview() const { return m_overview ? *m_overview : kNoParagraphs; }
    const Paragraphs& description() const { return m_description ? *m_description : kNoParagraphs; }
    void readTexts(Lorecodex& codex);

    /// The pages that refer to this one, grouped by category once the index is complete.
    const std::vector<int>& links() const { return m_links; }
    void addLinkFrom(int page) { m_links.insert(m_links.begin(), page); }
    void orderLinks(const LorecodexIndex& index);

protected:
    /// The frame that all pages share, then the description while it shows, or else `drawOverview`.
    void drawFrame(Lorecodex& codex, engine::Point titleAt, engine::Colour titleColour);
    virtual void drawOverview(Lorecodex& codex) { drawParagraphsFrom(codex, overview(), kParagraphTop); }
    /// Below one another, from that height; answers the y below the last.
    int drawParagraphsFrom(Lorecodex& codex, const Paragraphs& paragraphs, int top) const;
    virtual int paragraphLeft() const { return kParagraphLeft; }
    /// Concept pages begin their section with their title.
    virtual bool skipsFirstLine() const { return false; }

    static constexpr int kParagraphLeft = 54;
    static constexpr int kParagraphWidth = 419;
    static constexpr int kParagraphTop = 119;

private:
    static inline const Paragraphs kNoParagraphs;

    std::string m_title;
    std::string m_key;
    std::string m_smallIcon;
    std::string m_largeIcon;
    int m_index = 0;
    Category m_category;
    int m_item;
    std::optional<Paragraphs> m_overview;
    std::optional<Paragraphs> m_description;
    std::vector<int> m_links;
};

} // namespace screens
