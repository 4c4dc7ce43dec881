#pragma once

#include "screens/encyclopedia/lorecodex_page.h"

#include <array>
#include <memory>
#include <span>

namespace core {
struct RuleSet;
}
namespace engine {
class Engine;
}

namespace screens {

class LorecodexLabels;

inline constexpr std::string_view kLorecodexTextFile = "text\\Lorecodex.txt";
inline constexpr std::string_view kLorecodexIconFile = "text\\PediaIcons.txt";
inline constexpr std::string_view kConceptKeysSection = "GAME_CONCEPTS_KEYS";

/// The menu pages, by number.
enum class Menu {
    Main,
    Races,
    Technologies,
    Wonders,
    SmallWonders,
    CityImprovements,
    Governments,
    Units,
    WorkerActions,
    Terrains,
    Goods,
    GameConcepts,
    Index,
    BonusGoods,
    LuxuryGoods,
    StrategicGoods,
    GoodsIndex,
    Count
};
inline constexpr int kMenuCount = static_cast<int>(Menu::Count);

/// The menu that `up` and the letters lead to from a page of that category.
Menu menuOfCategory(Category category);

/// Every page of the encyclopedia, in title order, and the tables by which the rules' records find theirs. Rebuilt
/// whenever the rules change; pages are numbered by their place in the order.
class LorecodexIndex {
public:
    static constexpr int kTableCount = 14;

    /// Replaces everything. The records stay the caller's and must outlive the pages' drawings.
    void build(engine::Engine& engine, const core::RuleSet& rules, const LorecodexLabels& labels);
    void clear();

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// Null for a number out of range.
    LorecodexPage* page(int number) const;
    std::span<const std::unique_ptr<LorecodexPage>> pages() const { return m_pages; }

    /// -1 for none; the key's case counts.
    int pageIndexByKey(std::string_view key) const;
    int pageIndexByTitle(std::string_view title, Category category) const;
    /// The page of a record, or of a menu with `Category::CategoryMenu`; -1 for none or out of range.
    int pageFor(int item, Category category) const;
    int pageFor(Menu menu) const { return pageFor(static_cast<int>(menu), Category::CategoryMenu); }
    /// -1 out of range.
    int pageCategory(int page) const;
    int pageItem(int page) const;

    /// A page's own picture paths, from the icon file.
    static void readIcons(engine::Engine& engine, LorecodexPage& page);

    /// The rules of the last build.
    const core::RuleSet& rules() const { return *m_rules; }

    /// Where the index must send a page's links; pages call it from `registerLinks`.
    void addLink(int from, int toItem, Category toCategory);

private:
    void addPage(std::unique_ptr<LorecodexPage> page) { m_pages.push_back(std::move(page)); }
    void addConcepts(engine::Engine& engine, const LorecodexLabels& labels);

    const core::RuleSet* m_rules = nullptr;
    std::vector<std::unique_ptr<LorecodexPage>> m_pages;
    std::array<std::vector<int>, kTableCount> m_tables;
};

/// The title order: upper-cased, without a leading "THE ", then by key.
bool comparePages(const LorecodexPage& a, const LorecodexPage& b);

/// What a title is listed under: upper-cased, without a leading "THE ".
std::string sortingTitle(std::string_view title);
/// The letter of the alphabet that a title falls under; 0 for an empty one.
char initialOf(std::string_view title);

} // namespace screens
