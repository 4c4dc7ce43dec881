#pragma once

#include "core/scenario/terrain.h"
#include "screens/encyclopedia/lorecodex_page.h"

#include <cstdint>
#include <span>

namespace core {
struct RuleSet;
}

// The classes of the encyclopedia's pages.
namespace screens {

/// A game concept, or a nation: its texts and nothing else.
class ConceptPage final : public LorecodexPage {
public:
    using LorecodexPage::LorecodexPage;

    void draw(Lorecodex& codex) override;
    void drawLargeIcon(Lorecodex& codex, engine::Point at) override;
    void drawSmallIcon(Lorecodex& codex, engine::Point at, engine::Canvas& canvas) override;

private:
    bool skipsFirstLine() const override { return category() == Category::Concept; }
};

/// A concept that the text file lists but does not describe.
class PlaceholderPage final : public LorecodexPage {
public:
    using LorecodexPage::LorecodexPage;

    void draw(Lorecodex& codex) override;
    /// A black square; the page itself shows no large picture.
    void drawLargeIcon(Lorecodex& codex, engine::Point at) override;
    void drawSmallIcon(Lorecodex& codex, engine::Point at, engine::Canvas& canvas) override;

private:
    void drawOverview(Lorecodex& codex) override;
};

/// A list of the pages of some categories; the main menu lists the other menus.
class MenuPage final : public LorecodexPage {
public:
    /// `listed` has a bit for each category that it lists.
    MenuPage(Category category, int menu, std::string_view title, std::string_view key, std::uint32_t listed);

    void draw(Lorecodex& codex) override;
    void drawLargeIcon(Lorecodex& codex, engine::Point at) override;
    void drawSmallIcon(Lorecodex& codex, engine::Point at, engine::Canvas& canvas) override;
    void leave(Lorecodex& codex) override;

    /// The list's callback: a first click chooses an entry, a second opens its page.
    void onSelect(Lorecodex& codex, int page);
    /// The pages it lists, in order.
    std::vector<int> entries(const LorecodexIndex& index) const;
    char chosenLetter() const { return m_letter; }
    void setChosenLetter(char letter) { m_letter = letter; }
    /// The entry that the chosen letter selects: the first whose initial is at or after it, else the last.
    int entryForLetter(const LorecodexIndex& index) const;
    /// The page that its list selected when last shown, or -1.
    int selectedEntry() const { return m_selected; }

private:
    void drawOverview(Lorecodex& codex) override;

    std::uint32_t m_listed;
    char m_letter = 0;
    int m_firstClick = -1;
    int m_selected = -1;
    /// The list's first row when it was last hidden; a letter scrolls it anew.
    int m_top = 0;
};

/// The pages of the rules' records take their records from the rules at every drawing.
class RulesPage : public LorecodexPage {
public:
    using LorecodexPage::LorecodexPage;

protected:
    /// The heading "Requires", the word before the technology, and the technology's entry.
    void drawRequiredTech(Lorecodex& codex, int tech, engine::Point heading, engine::Point word, engine::Point entry);
    /// The goods' entries, each at its x; stops at the first none.
    void drawGoods(Lorecodex& codex, std::span<const int> goods, std::span<const int> xs, int y);
    static void linkToGoods(LorecodexIndex& index, int from, const core::RuleSet& rules, std::span<const int> goods);
};

class TechPage final : public RulesPage {
public:
    using RulesPage::RulesPage;

    void draw(Lorecodex& codex) override;
    void registerLinks(LorecodexIndex& index) const override;
    void drawLargeIcon(Lorecodex& codex, engine::Point at) override;
    void drawSmallIcon(Lorecodex& codex, engine::Point at, engine::Canvas& canvas) override;
    void leave(Lorecodex& codex) override;
    void drawOwnBox(Lorecodex& codex, engine::Point at);

    /// The rows of the grid: the pages of each category that are not technologies.
    std::vector<std::vector<int>> gridRows(const LorecodexIndex& index) const;

private:
    void drawOverview(Lorecodex& codex) override;
    void drawGrid(Lorecodex& codex, const std::vector<std::vector<int>>& rows);
};

class ImprovementPage final : public RulesPage {
public:
    using RulesPage::RulesPage;

    void registerLinks(LorecodexIndex& index) const override;
    void draw(Lorecodex& codex) override;
    void drawLargeIcon(Lorecodex& codex, engine::Point at) override;
    void drawSmallIcon(Lorecodex& codex, engine::Point at, engine::Canvas& canvas) override;

private:
    void drawOverview(Lorecodex& codex) override;
};

class GoodPage final : public RulesPage {
public:
    using RulesPage::RulesPage;

    void registerLinks(LorecodexIndex& index) const override;
    void draw(Lorecodex& codex) override;
    void drawLargeIcon(Lorecodex& codex, engine::Point at) override;
    void drawSmallIcon(Lorecodex& codex, engine::Point at, engine::Canvas& canvas) override;
    /// The paragraphs of the pages that need the good: one for each category.
    std::vector<std::string> referenceTexts(Lorecodex& codex) const;

private:
    void drawOverview(Lorecodex& codex) override;
};

class GovernmentPage final : public RulesPage {
public:
    using RulesPage::RulesPage;

    void registerLinks(LorecodexIndex& index) const override;
    void draw(Lorecodex& codex) override;
    void drawLargeIcon(Lorecodex& codex, engine::Point at) override;
    void drawSmallIcon(Lorecodex& codex, engine::Point at, engine::Canvas& canvas) override;

private:
    void drawOverview(Lorecodex& codex) override;
};

class UnitTypePage final : public RulesPage {
public:
    using RulesPage::RulesPage;

    void registerLinks(LorecodexIndex& index) const override;
    void draw(Lorecodex& codex) override;
    void drawLargeIcon(Lorecodex& codex, engine::Point at) override;
    void drawSmallIcon(Lorecodex& codex, engine::Point at, engine::Canvas& canvas) override;

private:
    void drawOverview(Lorecodex& codex) override;
};

class WorkerActionPage final : public RulesPage {
public:
    using RulesPage::RulesPage;
    /// The page of a job that the rules do not list, which owns its record.
    WorkerActionPage(int item, std::string_view title, std::string_view key, core::WorkerJob job);

    void registerLinks(LorecodexIndex& index) const override;
    void draw(Lorecodex& codex) override;
    void drawLargeIcon(Lorecodex& codex, engine::Point at) override;
    void drawSmallIcon(Lorecodex& codex, engine::Point at, engine::Canvas& canvas) override;
    const core::WorkerJob* job(const core::RuleSet& rules) const;

private:
    void drawOverview(Lorecodex& codex) override;

    std::optional<core::WorkerJob> m_ownJob;
};

class TerrainPage final : public RulesPage {
public:
    using RulesPage::RulesPage;
    TerrainPage(int item, std::string_view title, std::string_view key, core::Terrain terrain);

    void draw(Lorecodex& codex) override;
    void drawLargeIcon(Lorecodex& codex, engine::Point at) override;
    void drawSmallIcon(Lorecodex& codex, engine::Point at, engine::Canvas& canvas) override;
    const core::Terrain* terrain(const core::RuleSet& rules) const;
    /// The river's commerce is what it adds to the tile's.
    bool isRiver() const { return m_isRiver; }
    void markRiver() { m_isRiver = true; }

private:
    void drawOverview(Lorecodex& codex) override;
    int paragraphLeft() const override { return kTerrainParagraphLeft; }

    static constexpr int kTerrainParagraphLeft = 51;
    std::optional<core::Terrain> m_ownTerrain;
    bool m_isRiver = false;
};

/// The records of the three terrain pages that the rules do not list. Terrains that the rules lack give defaults.
core::Terrain riverTerrain();
core::Terrain grasslandWithShieldTerrain(const core::RuleSet& rules);
core::Terrain freshWaterLakeTerrain(const core::RuleSet& rules);

} // namespace screens
