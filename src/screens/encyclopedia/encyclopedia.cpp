/*
 * Puts the Lorecodex screen behind the interface::Encyclopedia port. The local Encyclopedia class
 * owns one Lorecodex, turns the port's categories into the screen's own and passes lookups to its
 * index, while openPage goes to the screen itself. The factories hand out the port types, and
 * lorecodexOf is the way back from the port to the screen.
 */
#include "screens/encyclopedia/encyclopedia.h"

#include "screens/encyclopedia/lorecodex.h"
#include "screens/encyclopedia/tutorial.h"

#include <utility>

namespace screens {
namespace {

using interface::PageCategory;

/// The port names the kinds of page that other screens open: ours, in the same order, with its one menu being the
/// menu of categories. The pairs below keep the two lists from drifting apart.
constexpr std::pair<PageCategory, Category> kPortCategories[] = {
    {PageCategory::Concept, Category::Concept},
    {PageCategory::BonusGood, Category::BonusGood},
    {PageCategory::LuxuryGood, Category::LuxuryGood},
    {PageCategory::StrategicGood, Category::StrategicGood},
    {PageCategory::Government, Category::Government},
    {PageCategory::Improvement, Category::Improvement},
    {PageCategory::Technology, Category::Technology},
    {PageCategory::WorkerAction, Category::WorkerAction},
    {PageCategory::Terrain, Category::Terrain},
    {PageCategory::UnitType, Category::UnitType},
    {PageCategory::Wonder, Category::Wonder},
    {PageCategory::SmallWonder, Category::SmallWonder},
    {PageCategory::Race, Category::Race},
    {PageCategory::Menu, Category::CategoryMenu},
};

// Row n of the table must hold the value n on both sides: Concept, in row 0, must be 0 in both
// enumerations. That is what lets categoryOf be a plain cast, and a reordering of either one stops
// the build.
constexpr bool portCategoriesAreOurs()
{
    int expected = 0;
    for (const auto& [port, ours] : kPortCategories) {
        if (static_cast<int>(port) != expected || number(ours) != expected)
            return false;
        ++expected;
    }
    return true;
}
static_assert(portCategoriesAreOurs(), "the port's page categories must be ours, in the same order");

constexpr Category categoryOf(PageCategory category)
{
    return static_cast<Category>(category);
}

class Encyclopedia final : public interface::Encyclopedia {
public:
    explicit Encyclopedia(interface::Context& context) : m_codex(context) {}

    int pageFor(int index, PageCategory category) const override
    {
        return m_codex.index().pageFor(index, categoryOf(category));
    }
    int pageIndexByKey(std::string_view key) const override { return m_codex.index().pageIndexByKey(key); }
    std::string pageTitle(int page) const override
    {
        // An unknown page number gives an empty title.
        const LorecodexPage* found = m_codex.index().page(page);
        return found ? found->title() : std::string();
    }
    // When the screen is closed, this call returns only after it has been opened and closed again,
    // since Lorecodex::show runs it modally.
    void openPage(int page) override { m_codex.openPage(page); }
    void drawSmallIcon(int page, base::Point at, engine::Canvas& canvas) override
    {
        if (LorecodexPage* found = m_codex.index().page(page))
            found->drawSmallIcon(m_codex, at, canvas);
    }

    Lorecodex& codex() { return m_codex; }

private:
    Lorecodex m_codex;
};

} // namespace

Lorecodex* lorecodexOf(interface::Encyclopedia& encyclopedia)
{
    // The cast is made here because the class lives in this file's unnamed namespace. The pointer
    // belongs to the encyclopedia and lives no longer than it.
    auto* ours = dynamic_cast<Encyclopedia*>(&encyclopedia);
    return ours ? &ours->codex() : nullptr;
}

std::unique_ptr<interface::Lessons> makeLessons(interface::Context& context)
{
    return std::make_unique<Tutorial>(context);
}

std::unique_ptr<interface::Encyclopedia> makeEncyclopedia(interface::Context& context)
{
    return std::make_unique<Encyclopedia>(context);
}

} // namespace screens
