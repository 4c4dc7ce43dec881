/*
 * Builds the encyclopedia's pages from the game's rules and two text files, sorts them by title
 * and answers lookups by number, key, title or record. A page's number is its place in the sorted
 * list, so numbers are given out only after the sort and hold until the next build. Each rules
 * record finds its page through a table for its category, where -1 means no page. Links come last:
 * pages register them through the index, which needs the finished tables to find the targets.
 */
#include "screens/encyclopedia/lorecodex_index.h"

#include "base/text.h"
#include "core/scenario/rule_set.h"
#include "engine/text/section_text_file.h"
#include "screens/encyclopedia/lorecodex_labels.h"
#include "screens/encyclopedia/lorecodex_pages.h"
#include "screens/encyclopedia/lorecodex_text.h"

#include <algorithm>

namespace screens {
namespace {

// The trailing space matters: "THE ORACLE" loses its article, while "THEOLOGY" stays whole.
constexpr std::string_view kArticle = "THE ";
constexpr std::string_view kIconPrefix = "ICON_";
constexpr std::size_t kConceptLineBuffer = 1024;

// `listed` is a mask with one bit for each category whose pages the menu shows, so one menu can
// cover several.
struct MenuSpec {
    std::string_view key;
    PediaLabel title;
    Category category;
    std::uint32_t listed;
};

// Shifts by the category's number, so a mask of 32 bits has room for numbers 0 to 31.
constexpr std::uint32_t bit(Category category)
{
    return 1U << number(category);
}

// In the order of `Menu`, because a row's position becomes its page's item number and
// `pageFor(Menu)` looks it up by that. A new menu needs its row and its enumerator at the same
// place. The mask of `MENU_Index` sets bits 0 to 12, the categories numbered below the table that
// the menus share.
constexpr std::array<MenuSpec, kMenuCount> kMenus{{
    {"MENU_Main", PediaLabel::MainMenu, Category::MainMenu, bit(Category::CategoryMenu)},
    {"MENU_Races", PediaLabel::Races, Category::CategoryMenu, bit(Category::Race)},
    {"MENU_Technologies", PediaLabel::Technologies, Category::CategoryMenu, bit(Category::Technology)},
    {"MENU_Wonders", PediaLabel::Wonders, Category::CategoryMenu, bit(Category::Wonder)},
    {"MENU_Small_Wonders", PediaLabel::SmallWonders, Category::CategoryMenu, bit(Category::SmallWonder)},
    {"MENU_City_Improvements", PediaLabel::CityImprovements, Category::CategoryMenu, bit(Category::Improvement)},
    {"MENU_Governments", PediaLabel::Governments, Category::CategoryMenu, bit(Category::Government)},
    {"MENU_Units", PediaLabel::Units, Category::CategoryMenu, bit(Category::UnitType)},
    {"MENU_Terraform_Imps", PediaLabel::WorkerActions, Category::CategoryMenu, bit(Category::WorkerAction)},
    {"MENU_Terrains", PediaLabel::Terrains, Category::CategoryMenu, bit(Category::Terrain)},
    {"MENU_Goods", PediaLabel::Goods, Category::CategoryMenu, bit(Category::GoodsMenu)},
    {"MENU_Game_Concepts", PediaLabel::GameConcepts, Category::CategoryMenu, bit(Category::Concept)},
    {"MENU_Index", PediaLabel::Index, Category::CategoryMenu, (1U << 13) - 1},
    {"GSMU_Bonus", PediaLabel::BonusGoods, Category::GoodsMenu, bit(Category::BonusGood)},
    {"GSMU_Luxury", PediaLabel::LuxuryGoods, Category::GoodsMenu, bit(Category::LuxuryGood)},
    {"GSMU_Strategic", PediaLabel::StrategicGoods, Category::GoodsMenu, bit(Category::StrategicGood)},
    {"GSMU_Index", PediaLabel::GoodsIndex, Category::GoodsMenu,
     bit(Category::BonusGood) | bit(Category::LuxuryGood) | bit(Category::StrategicGood)},
}};

// Indexed by category number, so the order must follow `Category`: entry 6 is technologies,
// matching table 6 in `build`. A page of the goods menu's own category leads up to `Menu::Goods`,
// not to the main menu.
constexpr std::array<Menu, kCategoryCount> kMenuOfCategory{
    Menu::GameConcepts,   Menu::BonusGoods,    Menu::LuxuryGoods,
    Menu::StrategicGoods, Menu::Governments,   Menu::CityImprovements,
    Menu::Technologies,   Menu::WorkerActions, Menu::Terrains,
    Menu::Units,          Menu::Wonders,       Menu::SmallWonders,
    Menu::Races,          Menu::Main,          Menu::Goods,
    Menu::Main,           Menu::Index,
};

/// The table in which a category's pages are found; concepts and placeholders have none.
std::optional<int> tableOf(Category category)
{
    // These pages carry item -1 and no record, so there is nothing to index them by; they are
    // found by key or title instead.
    if (category == Category::Concept || category == Category::Placeholder)
        return std::nullopt;
    // Categories numbered 13 and above all fall into the last table. The menu categories can share
    // it because their items are positions in `kMenus`, which never collide.
    return std::min(number(category), LorecodexIndex::kTableCount - 1);
}

// The match is case-sensitive, so the text must be upper-cased already. The result is a view into
// the argument and lives no longer than it.
std::string_view withoutArticle(std::string_view text)
{
    return text.starts_with(kArticle) ? text.substr(kArticle.size()) : text;
}

/// Unsigned, byte by byte; a prefix comes first.
int compareBytes(std::string_view a, std::string_view b)
{
    // Finds the first place where the two differ. Both ends are tested before either iterator is
    // read, since a string that ran out has no byte there.
    const auto [left, right] = std::ranges::mismatch(a, b);
    if (left == a.end())
        return right == b.end() ? 0 : -1;
    if (right == b.end())
        return 1;
    // The casts make bytes above 127 sort after ASCII even where plain `char` is signed.
    return static_cast<unsigned char>(*left) < static_cast<unsigned char>(*right) ? -1 : 1;
}

// The keys are copied into strings of their own, so they can be used after the file object is
// gone. A missing section yields an empty list.
std::vector<std::string> readConceptKeys(engine::Engine& engine)
{
    engine::SectionTextFile file(engine);
    file.allocBuffers(kConceptLineBuffer);
    std::vector<std::string> keys;
    if (!file.openSection(kLorecodexTextFile, kConceptKeysSection))
        return keys;
    while (const auto line = file.nextLine()) {
        // The list ends at the first empty line or at a line starting with '#', so a blank line in
        // the middle would cut off the keys after it.
        if (line->empty() || line->starts_with('#'))
            break;
        keys.emplace_back(*line);
    }
    return keys;
}

/// The first line of a concept's section, which is its title.
std::optional<std::string> conceptTitle(engine::Engine& engine, std::string_view key)
{
    engine::SectionTextFile file(engine);
    if (!file.openSection(kLorecodexTextFile, key))
        return std::nullopt;
    // Only a missing line or a '#' line counts as no title. An empty first line is accepted and
    // gives an empty title.
    const auto line = file.nextLine();
    if (!line || line->starts_with('#'))
        return std::nullopt;
    return std::string(*line);
}

int categoryNumberOf(const core::Good& good)
{
    return static_cast<int>(core::goodCategory(good));
}

} // namespace

// `at` throws `std::out_of_range` for a category number outside the table instead of reading past
// it.
Menu menuOfCategory(Category category)
{
    return kMenuOfCategory.at(number(category));
}

// Upper-cases first so that "The", "the" and "THE" are all recognised. The result has to be a
// copy, because the view without the article points into the local string.
std::string sortingTitle(std::string_view title)
{
    const std::string upper = base::toUpper(title);
    return std::string(withoutArticle(upper));
}

// Gives the first byte of the sorting title, which may be a digit or other sign: "The Great
// Library" gives 'G', and a title of just "The " gives 0.
char initialOf(std::string_view title)
{
    const std::string sorted = sortingTitle(title);
    return sorted.empty() ? '\0' : sorted.front();
}

// Suits the standard sorts: two pages equal in both title and key compare false either way.
// "Granary" comes before "The Great Library", since GRANARY and GREAT LIBRARY first differ at A
// against E.
bool comparePages(const LorecodexPage& a, const LorecodexPage& b)
{
    if (const int byTitle = compareBytes(sortingTitle(a.title()), sortingTitle(b.title())); byTitle != 0)
        return byTitle < 0;
    return compareBytes(base::toUpper(a.key()), base::toUpper(b.key())) < 0;
}

// Destroys the pages, so pointers from `page` dangle afterwards. The tables stay in place but
// empty, which makes each `pageFor` fail its range check and return -1.
void LorecodexIndex::clear()
{
    m_pages.clear();
    for (std::vector<int>& table : m_tables)
        table.clear();
}

// The order of the steps matters: fill the tables with -1, create the pages, sort, number, then
// read icons and link. Only a pointer to the rules is kept, so they must outlive this index's use
// of them.
void LorecodexIndex::build(engine::Engine& engine, const core::RuleSet& rules, const LorecodexLabels& labels)
{
    clear();
    m_rules = &rules;
    // One size per table, in category order. The three goods tables each span all goods, and the
    // three building tables all buildings, because items are record numbers; a record of another
    // category leaves -1 in its slot. Worker jobs get one extra slot for the colony, terrains
    // three for the river, shielded grassland and lake.
    const std::array<int, kTableCount> sizes{0,
                                             rules.goodCount(),
                                             rules.goodCount(),
                                             rules.goodCount(),
                                             rules.governmentCount(),
                                             rules.buildingCount(),
                                             rules.techCount(),
                                             rules.workerJobCount() + 1,
                                             rules.terrainCount() + 3,
                                             rules.unitTypeCount(),
                                             rules.buildingCount(),
                                             rules.buildingCount(),
                                             rules.raceCount(),
                                             kMenuCount};
    // Table 0 belongs to the concepts, which `tableOf` never looks up, so it stays empty.
    for (int table = 1; table < kTableCount; ++table)
        m_tables[table].assign(sizes[table], -1);

    for (int menu = 0; menu < kMenuCount; ++menu) {
        const MenuSpec& shape = kMenus[menu];
        addPage(std::make_unique<MenuPage>(shape.category, menu, labels[shape.title], shape.key, shape.listed));
    }
    addConcepts(engine, labels);

    for (int tech = 0; tech < rules.techCount(); ++tech)
        addPage(std::make_unique<TechPage>(Category::Technology, tech, rules.techs[tech].name,
                                           rules.techs[tech].lorecodexKey));
    for (int building = 0; building < rules.buildingCount(); ++building) {
        const core::Building& record = rules.buildings[building];
        // The record decides whether it is listed as an improvement, a wonder or a small wonder,
        // while its item remains its number among all buildings.
        const auto category = static_cast<Category>(core::improvementCategory(record));
        addPage(std::make_unique<ImprovementPage>(category, building, record.name, record.lorecodexKey));
    }
    for (int good = 0; good < rules.goodCount(); ++good) {
        const core::Good& record = rules.goods[good];
        addPage(std::make_unique<GoodPage>(static_cast<Category>(categoryNumberOf(record)), good, record.name,
                                           record.lorecodexKey));
    }
    for (int type = 0; type < rules.unitTypeCount(); ++type)
        addPage(std::make_unique<UnitTypePage>(Category::UnitType, type, rules.unitTypes[type].name,
                                               rules.unitTypes[type].lorecodexKey));
    for (int job = 0; job < rules.workerJobCount(); ++job)
        addPage(std::make_unique<WorkerActionPage>(Category::WorkerAction, job, rules.workerJobs[job].name,
                                                   rules.workerJobs[job].lorecodexKey));
    // Building a colony is not a job in the rules, so it gets a blank record and the item after
    // the last job: with 20 jobs, items 0 to 19 are records and 20 is the colony.
    addPage(std::make_unique<WorkerActionPage>(rules.workerJobCount(), labels[PediaLabel::BuildColony],
                                               "TFRM_Build_Colony", core::WorkerJob{}));

    const int terrains = rules.terrainCount();
    for (int terrain = 0; terrain < terrains; ++terrain)
        addPage(std::make_unique<TerrainPage>(Category::Terrain, terrain, rules.terrains[terrain].name,
                                              rules.terrains[terrain].lorecodexKey));
    // The three terrains without a record of their own take the items after the last one: with 14
    // terrains, 14, 15 and 16. The river is marked before the move, which leaves `river` null.
    auto river = std::make_unique<TerrainPage>(terrains, labels[PediaLabel::River], "TERR_River", riverTerrain());
    river->markRiver();
    addPage(std::move(river));
    addPage(std::make_unique<TerrainPage>(terrains + 1, labels[PediaLabel::GrasslandWithShield],
                                          "TERR_Grassland_with_Shield", grasslandWithShieldTerrain(rules)));
    addPage(std::make_unique<TerrainPage>(terrains + 2, labels[PediaLabel::FreshWaterLake], "TERR_Fresh_Water_Lake",
                                          freshWaterLakeTerrain(rules)));

    for (int government = 0; government < rules.governmentCount(); ++government)
        addPage(std::make_unique<GovernmentPage>(Category::Government, government, rules.governments[government].name,
                                                 rules.governments[government].lorecodexKey));
    // The barbarians have no page.
    for (int race = 1; race < rules.raceCount(); ++race)
        addPage(std::make_unique<ConceptPage>(Category::Race, race, rules.races[race].name,
                                              rules.races[race].lorecodexKey));

    // Moves only the owning pointers, so the pages stay at their addresses. Pages that compare
    // equal keep the order in which they were added.
    std::ranges::stable_sort(m_pages, [](const auto& a, const auto& b) { return comparePages(*a, *b); });
    // Ties both directions together: the page learns its number and the table maps the record to
    // it. If technology 3 sorts to position 57, slot 3 of the technologies' table becomes 57.
    // Items of -1 or beyond the table are left out.
    for (int number = 0; number < pageCount(); ++number) {
        LorecodexPage& page = *m_pages[number];
        page.setIndex(number);
        if (const std::optional<int> table = tableOf(page.category());
            table && page.item() >= 0 && page.item() < std::ssize(m_tables[*table]))
            m_tables[*table][page.item()] = number;
    }
    for (const std::unique_ptr<LorecodexPage>& page : m_pages)
        readIcons(engine, *page);
    // Needs the complete tables, since `addLink` resolves its targets through them. Ordering waits
    // for a loop of its own because a page can receive links until the last page has registered.
    for (const std::unique_ptr<LorecodexPage>& page : m_pages)
        page->registerLinks(*this);
    for (const std::unique_ptr<LorecodexPage>& page : m_pages)
        page->orderLinks(*this);
}

// The order of the keys hardly matters, as the sort follows. A key whose section gives no title
// still gets a placeholder page, so looking it up by key finds something.
void LorecodexIndex::addConcepts(engine::Engine& engine, const LorecodexLabels& labels)
{
    for (const std::string& key : readConceptKeys(engine)) {
        if (const std::optional<std::string> title = conceptTitle(engine, key))
            addPage(std::make_unique<ConceptPage>(Category::Concept, -1, *title, key));
        else
            addPage(std::make_unique<PlaceholderPage>(Category::Placeholder, -1, labels[PediaLabel::Unwritten], key));
    }
}

void LorecodexIndex::readIcons(engine::Engine& engine, LorecodexPage& page)
{
    const Category category = page.category();
    // Pages of these three categories keep whatever paths they have; the icon file is not
    // consulted for them.
    if (category == Category::Improvement || category == Category::Wonder || category == Category::SmallWonder)
        return;
    const std::string section = std::string(kIconPrefix).append(page.key());
    engine::SectionTextFile file(engine);
    if (!hasSection(engine, kLorecodexIconFile, section) || !file.openSection(kLorecodexIconFile, section))
        return;
    // Each call consumes one line, and a missing line or a '#' line gives an empty path.
    const auto path = [&]() -> std::string {
        const auto line = file.nextLine();
        return line && !line->starts_with('#') ? std::string(*line) : std::string();
    };
    // Two separate statements fix the reading order, large before small. As arguments of one call
    // they could be evaluated in either order.
    const std::string large = path();
    const std::string small = path();
    page.setIconPaths(large, small);
}

// Accepts the -1 of the lookups below and returns null for it, so results can be passed straight
// in. The index keeps ownership.
LorecodexPage* LorecodexIndex::page(int number) const
{
    return number >= 0 && number < pageCount() ? m_pages[number].get() : nullptr;
}

int LorecodexIndex::pageIndexByKey(std::string_view key) const
{
    // The projection works through the `unique_ptr`s, as `std::invoke` dereferences them. Should
    // two pages share a key, the first in title order wins.
    const auto found = std::ranges::find(m_pages, key, &LorecodexPage::key);
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

int LorecodexIndex::pageIndexByTitle(std::string_view title, Category category) const
{
    // Compares the title exactly, with its case and article, unlike the sort. The category keeps
    // apart pages of different kinds that share a title.
    const auto found = std::ranges::find_if(
        m_pages, [&](const auto& page) { return page->category() == category && page->title() == title; });
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

// Returns -1 also for a valid item whose slot was never filled, such as race 0 or a wonder asked
// for as an improvement.
int LorecodexIndex::pageFor(int item, Category category) const
{
    const std::optional<int> table = tableOf(category);
    if (!table || item < 0 || item >= std::ssize(m_tables[*table]))
        return -1;
    return m_tables[*table][item];
}

int LorecodexIndex::pageCategory(int number) const
{
    const LorecodexPage* found = page(number);
    // The parameter hides the function `number`, hence the qualified name.
    return found ? screens::number(found->category()) : -1;
}

int LorecodexIndex::pageItem(int number) const
{
    const LorecodexPage* found = page(number);
    return found ? found->item() : -1;
}

// The link is recorded on the target, which learns that page `from` points to it. When the item
// has no page, `pageFor` gives -1, `page` gives null and the link is dropped silently.
void LorecodexIndex::addLink(int from, int toItem, Category toCategory)
{
    if (LorecodexPage* target = page(pageFor(toItem, toCategory)))
        target->addLinkFrom(from);
}

} // namespace screens
