/*
 * Draws the encyclopedia pages that are backed by a record of the rules, and registers the links
 * between them. Most classes first name in registerLinks what their record needs; the page at the
 * other end later finds these dependents in links() and shows them under its Allows heading. Each
 * draw hands drawFrame a title position and colour, while drawOverview looks up the record,
 * returns early if there is none, places texts at fixed coordinates and then covers parts that
 * would stay empty. The icon methods prefer a picture file and fall back on game art or a general
 * concept picture. The functions at the end build terrains that the rules do not list as such.
 */
#include "core/scenario/rule_set.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/font.h"
#include "engine/graphics/sprite.h"
#include "interface/map/main_screen.h"
#include "interface/map/terrain_art.h"
#include "interface/ports/screens.h"
#include "interface/style/colours.h"
#include "interface/style/icon_sheets.h"
#include "interface/style/interface_art.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/city/city_icons.h"
#include "screens/encyclopedia/lorecodex.h"
#include "screens/encyclopedia/lorecodex_layout.h"
#include "screens/encyclopedia/lorecodex_pages.h"
#include "screens/encyclopedia/lorecodex_text.h"
#include "screens/encyclopedia/page_pictures.h"

#include <fmt/format.h>

#include <bit>

// The pages that show a record of the rules.

namespace screens {
namespace {

using engine::Point;
using Layout = LorecodexLayout;
using L = PediaLabel;

// Title colours, one for each class of page, except that worker actions and terrains share
// kLandTitle.
constexpr auto kTechTitle = engine::Colour::raw(0x2108);
constexpr auto kImprovementTitle = engine::Colour::raw(0x4200);
constexpr auto kGoodTitle = engine::Colour::raw(0x4163);
constexpr auto kGovernmentTitle = engine::Colour::raw(0x2CEB);
constexpr auto kUnitTitle = engine::Colour::raw(0x0010);
constexpr auto kLandTitle = engine::Colour::raw(0x0200);

// Frame colours of the small icons. Worker actions and terrains have none here, as they use the
// shared kGreenFrame.
constexpr auto kTechFrame = engine::Colour::raw(0x4210);
constexpr auto kImprovementFrame = engine::Colour::raw(0x7FE0);
constexpr auto kGoodFrame = engine::Colour::raw(0x7EE7);
constexpr auto kGovernmentFrame = engine::Colour::raw(0x5DD7);
constexpr auto kUnitFrame = engine::Colour::raw(0x001F);

// Costs are multiplied by this for display, so a record with cost 6 reads 60.
constexpr int kCostFactor = 10;
// Tied to kStackY, which has one row for each count up to this, and to the numbering of the
// connector pictures. A higher value needs new entries in both.
constexpr int kMostBoxes = 4;
// The part of the technology grid that is visible at once; what lies beyond it is reached by
// scrolling.
constexpr int kGridRows = 3;
constexpr int kGridColumns = 4;

/// The y of the k-th of n stacked boxes, before the offset is taken off.
constexpr std::array<std::array<int, 4>, 4> kStackY{{
    {456},
    {430, 482},
    {405, 456, 506},
    {379, 430, 482, 534},
}};
// Taken off each y of kStackY. A single box lands at 456 - 102 = 354, level with the technology's
// own box, and four boxes land at 277, 328, 380 and 432.
constexpr int kStackOffset = 102;

// Builds the markup for a link inside running text: page 12 with the title Iron gives
// "$LINK<Iron=12>". A page that the index does not have gives an empty string, so a caller with a
// label in front checks the page first.
std::string link(const LorecodexIndex& index, int page)
{
    const LorecodexPage* target = index.page(page);
    return target ? fmt::format("$LINK<{}={}>", target->title(), page) : std::string();
}

// The line height of the heading font. Layouts add it to a fixed y so that the text under a
// heading moves down with a taller font: at a height of 16, top + 539 is 555.
int h14(Lorecodex& codex)
{
    return codex.font(Layout::kHeadingSize).lineHeight();
}

void heading(Lorecodex& codex, L label, Point at)
{
    codex.canvas().withFont(codex.font(Layout::kHeadingSize))->drawText(codex.labels()[label], at);
}

void text(Lorecodex& codex, std::string_view words, Point at)
{
    codex.canvas().drawText(words, at);
}

// Draws a page's entry and makes the same spot clickable. A negative page does nothing at all,
// which lets callers pass on the result of a failed lookup without a test of their own.
void entry(Lorecodex& codex, int page, Point at, EntryStyle style = EntryStyle::Centred)
{
    if (page < 0)
        return;
    codex.drawEntry(page, at, style);
    codex.addLinkSpot(page, at);
}

// Goods are spread over several categories, so the category has to be read from the record before
// the page can be looked up. The range test comes first because that read indexes the list of
// goods.
int goodPage(const LorecodexIndex& index, const core::RuleSet& rules, int good)
{
    if (good < 0 || good >= rules.goodCount())
        return -1;
    return index.pageFor(good, static_cast<Category>(core::goodCategory(rules.goods[good])));
}

const engine::Sprite& cityIconOf(Lorecodex& codex, CityIcon icon)
{
    return cityIcon(codex.context(), icon);
}

/// The icon right after the text, centred on its line.
void iconAfter(Lorecodex& codex, const engine::Sprite& icon, Point textEnd)
{
    // Half the difference in height is the offset: a line of 20 with an icon of 14 moves the icon
    // down by 3. An icon of 26 gives -3, so a tall icon rises above the line by as much as it
    // hangs below.
    const int lineHeight = codex.canvas().lineHeight();
    icon.draw(codex.canvas(), {textEnd.x, textEnd.y + (lineHeight - icon.height()) / 2});
}

/// A number right-aligned to end at `right` (2 further for a 1, which is narrow), with its icon at `iconX`.
void yieldAt(Lorecodex& codex, std::string_view number, bool isOne, int right, int y, const engine::Sprite& icon,
             int iconX)
{
    // The shift touches the number alone. With right at 198, "+2" ends at 198 and "+1" at 200,
    // while the icon keeps its own x, so icons in a column stay aligned.
    codex.canvas().drawTextRightAt(number, {right + (isOne ? 2 : 0), y});
    iconAfter(codex, icon, {iconX, y});
}

/// One line of a column, answering the y of the next.
int line(Lorecodex& codex, std::string_view words, Point at, int width, int gap = 0)
{
    return codex.canvas().drawParagraph(words, at, width) + gap;
}

// Picks the art of the viewer's era. Without a local player there is no viewer to ask, so era 0 is
// used.
int era(Lorecodex& codex)
{
    return codex.context().hasLocalPlayer() ? codex.context().viewer().era : 0;
}

// The result is used to choose art, so a race with a negative group is treated as group 0, as is
// the case without a local player.
int cultureGroup(Lorecodex& codex)
{
    if (!codex.context().hasLocalPlayer())
        return 0;
    return std::max(0, static_cast<int>(codex.context().viewer().race().cultureGroup));
}

// Bounds-checked access that answers null for an index outside the list, including the negative
// ones that stand for none. The pointer refers into the list itself, so it must not outlive it or
// be kept across a change of its size.
template <typename Records>
const auto* recordAt(const Records& records, int item)
{
    return item >= 0 && item < std::ssize(records) ? &records[item] : nullptr;
}

/// The type that the unit becomes for the viewer: the chain passes over the types of other nations, so that the page
/// never names as the upgrade a unit that the viewer cannot have. Without a viewer, the type of no nation in
/// particular. A chain that comes round to the type itself names no upgrade.
int upgradeFor(Lorecodex& codex, const core::UnitType& type, int self)
{
    const core::RuleSet& rules = codex.rules();
    const int race = codex.context().hasLocalPlayer() ? codex.context().viewer().raceId : -1;
    int next = type.upgradeTo;
    // Besides the ends described above, the walk stops at an index outside the rules and after as
    // many steps as there are types. The step limit is what ends a ring that leaves out the
    // starting type, such as 3 to 5 to 7 and back to 5, where no other test would.
    for (int steps = 0; next >= 0 && next != self && next < rules.unitTypeCount() && steps < rules.unitTypeCount();
         ++steps) {
        const core::UnitType& candidate = rules.unitTypes[next];
        // availableTo holds one bit for each nation, so a single set bit marks a type that belongs
        // to one nation alone.
        const bool isOwnUnit = std::popcount(candidate.availableTo) == 1;
        // If type 10 becomes 11, which the viewer's nation cannot have, and 11 becomes 12, which
        // it can, the answer is 12. Without a viewer, 11 is passed over if it belongs to a single
        // nation.
        if (race >= 0 ? candidate.isAvailableTo(race) : !isOwnUnit)
            return next;
        next = candidate.upgradeTo;
    }
    return -1;
}

// Answers null for a technology outside the rules, so a record that requires none can pass its
// negative value straight in and the caller can choose another picture.
const engine::Sprite* techIcon(Lorecodex& codex, int tech, interface::IconSize size)
{
    if (tech < 0 || tech >= codex.rules().techCount())
        return nullptr;
    return &codex.context().art().techIcon(codex.rules(), tech, size);
}

} // namespace

// The parts that several classes share.

void RulesPage::drawRequiredTech(Lorecodex& codex, int tech, Point headingAt, Point wordAt, Point entryAt)
{
    // The heading and the word are drawn even when no technology is required; the entry alone is
    // then left out. Pages that do not want the bare words put a cover over them afterwards.
    heading(codex, L::Requires, headingAt);
    text(codex, codex.labels()[L::Technology], wordAt);
    entry(codex, codex.index().pageFor(tech, Category::Technology), entryAt);
}

// Places the goods at the given x positions in order. The shorter of the two lists sets the limit,
// so a good without a position is not drawn.
void RulesPage::drawGoods(Lorecodex& codex, std::span<const int> goods, std::span<const int> xs, int y)
{
    for (std::size_t i = 0; i < goods.size() && i < xs.size(); ++i) {
        // A negative good ends the list, so nothing after the first gap is shown.
        if (goods[i] < 0)
            break;
        entry(codex, goodPage(codex.index(), codex.rules(), goods[i]), {xs[i], y});
    }
}

// Registers a link from the page to each required good. It ends at the first negative value, as
// drawGoods does, so both read the same part of the list.
void RulesPage::linkToGoods(LorecodexIndex& pages, int from, const core::RuleSet& rules, std::span<const int> goods)
{
    for (const int good : goods) {
        if (good < 0)
            break;
        // A good beyond the rules is skipped without ending the loop, since its category could not
        // be read but later goods may still be valid.
        if (good < rules.goodCount())
            pages.addLink(from, good, static_cast<Category>(core::goodCategory(rules.goods[good])));
    }
}

// Technologies.

void TechPage::registerLinks(LorecodexIndex& pages) const
{
    // The item is used as an index without a check, so links may be registered only for pages
    // whose item is a record of the rules. The list of prerequisites ends at its first negative
    // value.
    for (const int prerequisite : pages.rules().techs[item()].prerequisites) {
        if (prerequisite < 0)
            break;
        pages.addLink(index(), prerequisite, Category::Technology);
    }
}

void TechPage::draw(Lorecodex& codex)
{
    drawFrame(codex, Layout::kTitle, kTechTitle);
}

// Splits the links into rows for the grid, one for each run of pages of the same category. It
// relies on the order of links(): a category that comes back after another one would start a
// second row.
std::vector<std::vector<int>> TechPage::gridRows(const LorecodexIndex& index) const
{
    std::vector<std::vector<int>> rows;
    int rowCategory = -1;
    for (const int page : links()) {
        int category = index.pageCategory(page);
        // Technologies are left out because drawOverview shows them as boxes at the upper right.
        if (category == number(Category::Technology))
            continue;
        // All kinds of goods count as one category here, so that bonus goods and other goods next
        // to each other share a row.
        if (isGood(static_cast<Category>(category)))
            category = number(Category::BonusGood);
        if (rows.empty() || category != rowCategory)
            rows.emplace_back();
        rowCategory = category;
        rows.back().push_back(page);
    }
    return rows;
}

// Shows the technology in the middle with its prerequisites on the left and the technologies it
// leads to on the right, each joined by a connector picture. The grid below holds everything else
// that it allows.
void TechPage::drawOverview(Lorecodex& codex)
{
    const core::Tech* tech = recordAt(codex.rules().techs, item());
    if (!tech)
        return;
    const LorecodexIndex& index = codex.index();
    // Counts the prerequisites before the first kNone; a full list gives its whole size. The count
    // selects a row of kStackY, so it must not exceed kMostBoxes.
    const auto prerequisites = std::ranges::find(tech->prerequisites, core::kNone) - tech->prerequisites.begin();
    heading(codex, L::Requires, {51, 243});
    if (prerequisites >= 1) {
        // Even connectors belong to the left side and odd ones to the right, and both run from
        // four boxes down to one. Four prerequisites take picture 0 and one takes picture 6; on
        // the right, four take 1 and one takes 7.
        codex.connector(2 * (kMostBoxes - static_cast<int>(prerequisites))).draw(codex.canvas(), {110, 264});
        for (int k = 0; k < prerequisites; ++k) {
            const int page = index.pageFor(tech->prerequisites[k], Category::Technology);
            entry(codex, page, {125, kStackY[prerequisites - 1][k] - kStackOffset}, EntryStyle::RightAligned);
        }
    }
    codex.canvas().withFont(codex.font(Layout::kHeadingSize))->drawTextRightAt(codex.labels()[L::Allows], {470, 243});

    // links() holds pages of many categories, so the technologies are collected first: their
    // number decides both the connector and the layout.
    std::vector<int> leadsTo;
    for (const int page : links()) {
        if (index.pageCategory(page) == number(Category::Technology))
            leadsTo.push_back(page);
    }
    const int m = static_cast<int>(leadsTo.size());
    // Up to four technologies get boxes. A longer list has no row in kStackY, so it becomes a
    // column of text links in which each one starts at the y that the previous one returned.
    if (m >= 1 && m <= kMostBoxes) {
        codex.connector(2 * (kMostBoxes - m) + 1).draw(codex.canvas(), {282, 264});
        for (int k = 0; k < m; ++k)
            entry(codex, leadsTo[k], {366, kStackY[m - 1][k] - kStackOffset}, EntryStyle::LeftAligned);
    } else if (m > kMostBoxes) {
        int y = 264;
        for (const int page : leadsTo)
            y = codex.canvas().drawWrappedTextRight(link(index, page), {500, y}, 133);
    }
    drawOwnBox(codex, {245, 354});

    heading(codex, L::Allows, {51, 526});
    // The rows are kept because they are needed twice, for the grid and for the choice of the
    // lower cover.
    const std::vector<std::vector<int>> rows = gridRows(index);
    drawGrid(codex, rows);
    drawParagraphsFrom(codex, overview(), kParagraphTop);

    // The two halves are covered independently: the upper one depends on the overview text and the
    // lower one on the grid. Both covers come after the other drawing so that they lie on top of
    // it.
    if (overview().empty())
        codex.drawCover(Cover::ATop);
    if (rows.empty())
        codex.drawCover(Cover::ABottom);
}

// Draws the visible window of the rows. Each row has its own length, so a row that is shorter than
// the scrolled column shows its title with no entries.
void TechPage::drawGrid(Lorecodex& codex, const std::vector<std::vector<int>>& rows)
{
    std::size_t widest = 0;
    for (const std::vector<int>& row : rows)
        widest = std::max(widest, row.size());
    // Passes how many rows and columns do not fit. Five rows with at most six entries give 2 and
    // 2; zero or a negative number means that everything fits. This comes before the scroll
    // position is read below, so that the position belongs to the current grid.
    codex.setUpGridBars(static_cast<int>(rows.size()) - kGridRows, static_cast<int>(widest) - kGridColumns);
    const Lorecodex::GridScroll& scroll = codex.gridScroll();

    for (int r = 0; r < kGridRows && scroll.row + r < std::ssize(rows); ++r) {
        const std::vector<int>& row = rows[scroll.row + r];
        const int y = 551 + 50 * r;
        // The first page stands for the whole row, which is valid because gridRows never makes an
        // empty row. It may be any kind of good, hence the isGood test ahead of the single
        // categories.
        const auto category = static_cast<Category>(codex.index().pageCategory(row.front()));
        const L title = isGood(category)                     ? L::GoodsRow
                        : category == Category::Government   ? L::GovernmentsRow
                        : category == Category::Improvement  ? L::ImprovementsRow
                        : category == Category::WorkerAction ? L::WorkerActionsRow
                        : category == Category::UnitType     ? L::Units
                        : category == Category::Wonder       ? L::WondersRow
                                                             : L::SmallWondersRow;
        text(codex, codex.labels()[title], {51, y + 3});
        // The column scroll applies to every row alike. With the scroll at 2, a row of five
        // entries shows its entries 2 to 4 at x 133, 233 and 333.
        for (int c = 0; c < kGridColumns && scroll.column + c < std::ssize(row); ++c)
            entry(codex, row[scroll.column + c], {133 + 100 * c, y}, EntryStyle::CentredShort);
    }
}

void TechPage::drawOwnBox(Lorecodex& codex, Point at)
{
    // The title is centred in a strip 130 wide that starts 46 to the left of the icon. For the box
    // at x 245 it runs from 199 to 329, so long titles wrap evenly under the icon.
    drawSmallIcon(codex, at, codex.canvas());
    codex.canvas()
        .withFont(codex.font(Layout::kHeadingSize))
        ->drawWrappedTextCentredInWidth(title(), {at.x - 46, at.y + 38}, 130);
}

void TechPage::drawLargeIcon(Lorecodex& codex, Point at)
{
    if (const engine::Sprite* icon = techIcon(codex, item(), interface::IconSize::Large))
        drawLargeSprite(codex, at, *icon);
}

void TechPage::drawSmallIcon(Lorecodex& codex, Point at, engine::Canvas& canvas)
{
    // The icon may be null for an item outside the rules; the square is drawn with its frame all
    // the same.
    drawSmallSquare(canvas, at, kTechFrame, techIcon(codex, item(), interface::IconSize::Small));
}

// The grid bars belong to the codex and not to this page, so they have to be hidden here or they
// would stay on screen over the next page.
void TechPage::leave(Lorecodex& codex)
{
    codex.hideGridBars();
}

// Improvements and wonders.

void ImprovementPage::registerLinks(LorecodexIndex& pages) const
{
    const core::RuleSet& rules = pages.rules();
    const core::Building& building = rules.buildings[item()];
    // The item must be a valid building, as its record was read without a check. The links made
    // here are what fills the Allows parts of the technology, good and government pages.
    pages.addLink(index(), building.requiredTech, Category::Technology);
    // A required building may be an improvement or a kind of wonder, and each has its own
    // category. The category comes from the required record, so the record must exist before the
    // link can be made.
    if (const core::Building* required = recordAt(rules.buildings, building.requiredBuilding))
        pages.addLink(index(), building.requiredBuilding, static_cast<Category>(core::improvementCategory(*required)));
    linkToGoods(pages, index(), rules, building.requiredGoods);
    pages.addLink(index(), building.requiredGovernment, Category::Government);
}

void ImprovementPage::draw(Lorecodex& codex)
{
    drawFrame(codex, Layout::kTitle, kImprovementTitle);
}

// Lists the facts of the building in one column whose lines are optional, with its requirements at
// fixed places below.
void ImprovementPage::drawOverview(Lorecodex& codex)
{
    const core::Building* building = recordAt(codex.rules().buildings, item());
    if (!building)
        return;
    const LorecodexIndex& index = codex.index();
    const LorecodexLabels& labels = codex.labels();
    const int top = h14(codex);
    drawRequiredTech(codex, building->requiredTech, {51, 522}, {51, top + 539}, {242, top + 541});
    text(codex, labels[L::Goods], {53, top + 617});
    drawGoods(codex, building->requiredGoods, std::array{174, 310}, top + 619);

    constexpr int kLeft = 183;
    constexpr int kWidth = 419;
    constexpr int kGap = 6;
    int y = 397;
    // Draws a line with an icon at its end and moves y on to the next line. It captures y by
    // reference, so the order of the calls is the order on the page.
    const auto withIcon = [&](const std::string& words, CityIcon icon) {
        const int right = codex.canvas().drawText(words, {kLeft, y});
        iconAfter(codex, cityIconOf(codex, icon), {right, y});
        y += codex.canvas().lineHeight() + kGap;
    };
    // A line that does not apply leaves y alone, so the following lines close up and no hole
    // appears.
    if (const int government = index.pageFor(building->requiredGovernment, Category::Government); government >= 0)
        y = line(codex, fmt::format("{}: {}", labels[L::Government], link(index, government)), {kLeft, y}, kWidth,
                 kGap);
    withIcon(fmt::format("{}: {}", labels[L::Cost], building->cost * kCostFactor), CityIcon::Shield);
    withIcon(fmt::format("{}: {}", labels[L::Upkeep], building->maintenance), CityIcon::Coin);
    if (building->culture != 0)
        withIcon(fmt::format("{} {}: {}", labels[L::Culture], labels[L::PerTurn], building->culture),
                 CityIcon::Culture);
    // Last in the column, so the y that it returns is not needed.
    if (const int obsolete = index.pageFor(building->obsoleteBy, Category::Technology); obsolete >= 0)
        line(codex, fmt::format("{}: {}", labels[L::ObsoleteWith], link(index, obsolete)), {kLeft, y}, kWidth);

    drawParagraphsFrom(codex, overview(), kParagraphTop);
    // The goods list ends at its first negative value, so testing the first good is enough to know
    // that none is required.
    if (building->requiredTech < 0 && building->requiredGoods[0] < 0)
        codex.drawCover(Cover::B);
}

// Looks for a picture that fits the viewer's era and culture group. If there is none, the icon of
// the city screen is used, and if that is missing too, nothing is drawn.
void ImprovementPage::drawLargeIcon(Lorecodex& codex, Point at)
{
    interface::InterfaceArt& art = codex.context().art();
    const std::string_view file =
        interface::eraArtLookup(art.iconEntry(codex.rules(), item()), era(codex), cultureGroup(codex), true);
    if (!file.empty()) {
        drawLargeFile(codex, at, file);
    } else if (const engine::Sprite* icon = codex.context().screens().city->improvementIcon(item(), false)) {
        drawLargeSprite(codex, at, *icon);
    }
}

void ImprovementPage::drawSmallIcon(Lorecodex& codex, Point at, engine::Canvas& canvas)
{
    interface::InterfaceArt& art = codex.context().art();
    const std::string_view file =
        interface::eraArtLookup(art.iconEntry(codex.rules(), item()), era(codex), cultureGroup(codex), false);
    // The same order of choice as for the large icon, but the result is kept as a pointer because
    // the framed square is drawn in either case.
    const engine::Sprite* picture =
        file.empty() ? codex.context().screens().city->improvementIcon(item(), false) : &codex.picture(file);
    drawSmallSquare(canvas, at, kImprovementFrame, picture);
}

// Goods.

void GoodPage::registerLinks(LorecodexIndex& pages) const
{
    pages.addLink(index(), pages.rules().goods[item()].requiredTech, Category::Technology);
}

void GoodPage::draw(Lorecodex& codex)
{
    drawFrame(codex, Layout::kTitle, kGoodTitle);
}

// Builds one paragraph for each group of pages that need this good, in the form "{label:} first,
// second, third". Like the grid of a technology, it counts on links() keeping pages of one
// category together.
std::vector<std::string> GoodPage::referenceTexts(Lorecodex& codex) const
{
    const LorecodexIndex& index = codex.index();
    const LorecodexLabels& labels = codex.labels();
    std::vector<std::string> texts;
    int groupCategory = -1;
    // Spaceship parts are listed once as a group: the first one becomes a link to the common
    // spaceship page and the rest are dropped.
    bool spaceshipListed = false;
    for (const int page : links()) {
        const auto category = static_cast<Category>(index.pageCategory(page));
        std::string entryText = link(index, page);
        if (category == Category::Improvement && codex.rules().buildings[index.pageItem(page)].isSpaceshipPart()) {
            // std::exchange answers the old value while it sets the flag, so the first part passes
            // and each later one is skipped. The skip happens before any comma is added, so it
            // leaves no stray separator.
            if (std::exchange(spaceshipListed, true))
                continue;
            entryText = fmt::format("$LINK<{}=GCON_Spaceship>", labels[L::SpaceshipParts]);
        }
        // A change of category opens a new paragraph. The start value of -1 matches no real
        // category, so the first page opens one too and texts.back() below has something to append
        // to.
        if (number(category) != groupCategory) {
            const L title = category == Category::Improvement    ? L::CityImprovements
                            : category == Category::WorkerAction ? L::WorkerActions
                            : category == Category::UnitType     ? L::Units
                            : category == Category::Wonder       ? L::Wonders
                                                                 : L::SmallWonders;
            texts.push_back(fmt::format("{{{}:}} ", labels[title]));
            groupCategory = number(category);
        } else {
            texts.back().append(", ");
        }
        texts.back().append(entryText);
    }
    return texts;
}

void GoodPage::drawOverview(Lorecodex& codex)
{
    const core::Good* good = recordAt(codex.rules().goods, item());
    if (!good)
        return;
    const int top = h14(codex);
    drawRequiredTech(codex, good->requiredTech, {51, 440}, {53, top + 457}, {242, top + 457});

    heading(codex, L::Bonuses, {51, 352});
    // Each figure ends 3 to the left of its icon, and the columns are 50 apart. All three are
    // drawn even at zero, so the columns keep their meaning.
    yieldAt(codex, signedFigure(good->food), good->food == 1, 198, 377, cityIconOf(codex, CityIcon::Food), 201);
    yieldAt(codex, signedFigure(good->shields), good->shields == 1, 248, 377, cityIconOf(codex, CityIcon::Shield), 251);
    yieldAt(codex, signedFigure(good->commerce), good->commerce == 1, 298, 377, cityIconOf(codex, CityIcon::Coin), 301);
    drawParagraphsFrom(codex, overview(), kParagraphTop);

    heading(codex, L::Allows, {51, 553});
    // Each paragraph starts at the y that the previous one returned, so long lists push the later
    // groups down.
    int y = top + 567;
    for (const std::string& paragraph : referenceTexts(codex))
        y = codex.canvas().drawParagraph(paragraph, {54, y}, kParagraphWidth);
    // Without dependents the Allows heading would stand over an empty space, so that part is
    // covered.
    if (links().empty())
        codex.drawCover(Cover::D);
}

void GoodPage::drawLargeIcon(Lorecodex& codex, Point at)
{
    // Without a picture file of its own, the page shows the good as it looks on the map.
    if (!largeIconPath().empty())
        drawLargeFile(codex, at, largeIconPath());
    else if (const core::Good* good = recordAt(codex.rules().goods, item()))
        drawLargeSprite(codex, at, codex.context().mainScreen().renderer().sprite(good->icon));
}

void GoodPage::drawSmallIcon(Lorecodex& codex, Point at, engine::Canvas& canvas)
{
    const core::Good* good = recordAt(codex.rules().goods, item());
    // The file is tested before the record, so a page with its own picture needs no valid good.
    // With neither, the frame stays empty.
    const engine::Sprite* picture = !smallIconPath().empty() ? &codex.picture(smallIconPath())
                                    : good ? &codex.context().mainScreen().renderer().sprite(good->icon)
                                           : nullptr;
    drawSmallSquare(canvas, at, kGoodFrame, picture);
}

// Governments.

void GovernmentPage::registerLinks(LorecodexIndex& pages) const
{
    // Governments register the required technology alone. What they allow arrives through links(),
    // from the improvements that require them.
    pages.addLink(index(), pages.rules().governments[item()].requiredTech, Category::Technology);
}

void GovernmentPage::draw(Lorecodex& codex)
{
    drawFrame(codex, Layout::kTitle, kGovernmentTitle);
}

void GovernmentPage::drawOverview(Lorecodex& codex)
{
    const core::Government* government = recordAt(codex.rules().governments, item());
    if (!government)
        return;
    const int top = h14(codex);
    drawRequiredTech(codex, government->requiredTech, {51, 493}, {53, top + 510}, {242, top + 510});
    drawParagraphsFrom(codex, overview(), kParagraphTop);

    heading(codex, L::Allows, {51, 607});
    const int n = static_cast<int>(links().size());
    // A single entry is centred at 242; more are spread from 33 over a width of 383. Three entries
    // step by 383 / 2 = 191 and stand at 33, 224 and 415. The test for one entry also keeps the
    // division by n - 1 away from zero.
    for (int k = 0; k < n; ++k)
        entry(codex, links()[k], {n == 1 ? 242 : 33 + (383 / (n - 1)) * k, top + 611});
    // The upper and lower parts are covered separately, since a government may need no technology
    // and still allow something, or the other way round.
    if (codex.index().pageFor(government->requiredTech, Category::Technology) < 0)
        codex.drawCover(Cover::FUpper);
    if (links().empty())
        codex.drawCover(Cover::FLower);
}

void GovernmentPage::drawLargeIcon(Lorecodex& codex, Point at)
{
    // Three choices in order: the page's own file, the icon of the required technology, and the
    // general concept picture. The last one serves governments without a technology and items
    // outside the rules.
    const core::Government* government = recordAt(codex.rules().governments, item());
    if (!largeIconPath().empty())
        drawLargeFile(codex, at, largeIconPath());
    else if (const engine::Sprite* icon =
                 government ? techIcon(codex, government->requiredTech, interface::IconSize::Large) : nullptr)
        drawLargeSprite(codex, at, *icon);
    else
        drawLargeFile(codex, at, kConceptsLarge);
}

void GovernmentPage::drawSmallIcon(Lorecodex& codex, Point at, engine::Canvas& canvas)
{
    const core::Government* government = recordAt(codex.rules().governments, item());
    const engine::Sprite* picture = nullptr;
    if (!smallIconPath().empty())
        picture = &codex.picture(smallIconPath());
    else if (government)
        picture = techIcon(codex, government->requiredTech, interface::IconSize::Small);
    // The concept picture is loaded only when both other choices have failed, so the square always
    // gets a picture.
    drawSmallSquare(canvas, at, kGovernmentFrame, picture ? picture : &codex.picture(kConceptsSmall));
}

// Unit types.

void UnitTypePage::registerLinks(LorecodexIndex& pages) const
{
    const core::UnitType& type = pages.rules().unitTypes[item()];
    pages.addLink(index(), type.requiredTech, Category::Technology);
    // Links to the goods let each good's page list this unit among the things it allows.
    linkToGoods(pages, index(), pages.rules(), type.requiredGoods);
}

void UnitTypePage::draw(Lorecodex& codex)
{
    drawFrame(codex, Layout::kTitle, kUnitTitle);
}

// Places the fighting values in a left column and the optional values in a right one, both
// starting at the same y, with the cost centred above them.
void UnitTypePage::drawOverview(Lorecodex& codex)
{
    const core::UnitType* type = recordAt(codex.rules().unitTypes, item());
    if (!type)
        return;
    const LorecodexIndex& index = codex.index();
    const LorecodexLabels& labels = codex.labels();
    const int top = h14(codex);
    drawRequiredTech(codex, type->requiredTech, {51, 522}, {53, top + 539}, {242, top + 540});
    text(codex, labels[L::Goods], {53, top + 617});
    drawGoods(codex, type->requiredGoods, std::array{138, 242, 347}, top + 618);

    heading(codex, L::Statistics, {51, 427});
    // The upgrade depends on who is looking: two players may see different units here for the same
    // type. The line is left out if the chain gives none or if the unit found has no page.
    if (const int upgrade = index.pageFor(upgradeFor(codex, *type, item()), Category::UnitType); upgrade >= 0)
        text(codex, fmt::format("{}: {}", labels[L::UpgradesTo], link(index, upgrade)), {233, 428});

    constexpr int kColumnWidth = 150;
    const auto stat = [&](L label, int value) { return fmt::format("{}: {}", labels[label], value); };
    int y = top + 439;
    y = line(codex, stat(L::Attack, type->attack), {71, y}, kColumnWidth);
    y = line(codex, stat(L::Defence, type->defence), {71, y}, kColumnWidth);
    // Air units show their operational range in the place where others show their moves, so the
    // left column has three lines for every unit.
    line(codex, type->isAir() ? stat(L::OperationalRange, type->operationalRange) : stat(L::Moves, type->moves),
         {71, y}, kColumnWidth);

    // Back to the top for the right column. Its lines are optional and each moves y on only when
    // drawn, so they close up as the building's column does.
    y = top + 439;
    if (type->populationCost != 0)
        y = line(codex, stat(L::PopulationCost, type->populationCost), {233, y}, kColumnWidth);
    // Range and rate of fire depend on the bombard strength alone, so a unit with a range but no
    // strength shows neither.
    if (type->bombardStrength != 0) {
        y = line(codex, stat(L::Bombard, type->bombardStrength), {233, y}, kColumnWidth);
        y = line(codex, stat(L::BombardRange, type->bombardRange), {233, y}, kColumnWidth);
        y = line(codex, stat(L::RateOfFire, type->rateOfFire), {233, y}, kColumnWidth);
    }
    if (type->capacity != 0)
        line(codex, stat(L::Capacity, type->capacity), {233, y}, kColumnWidth);

    const std::string cost = stat(L::Cost, type->cost * kCostFactor);
    const engine::Sprite& shield = cityIconOf(codex, CityIcon::Shield);
    // Text and shield are centred as one piece, so the width of both is taken from the free space
    // before it is halved. Leaving out the shield would shift the line to the right by half its
    // width.
    const int left = 51 + (kParagraphWidth - shield.width() - codex.canvas().textWidth(cost)) / 2;
    const int right = codex.canvas().drawText(cost, {left, 379});
    iconAfter(codex, shield, {right, 379});

    drawParagraphsFrom(codex, overview(), kParagraphTop);
    if (type->requiredTech < 0 && type->requiredGoods[0] < 0)
        codex.drawCover(Cover::B);
}

void UnitTypePage::drawLargeIcon(Lorecodex& codex, Point at)
{
    // Without a file, the icon depends on the viewer's era, so the same unit may look different as
    // the game goes on.
    if (!largeIconPath().empty())
        drawLargeFile(codex, at, largeIconPath());
    else
        drawLargeSprite(codex, at, codex.context().art().unitIcon(codex.rules(), item(), era(codex)));
}

void UnitTypePage::drawSmallIcon(Lorecodex& codex, Point at, engine::Canvas& canvas)
{
    const engine::Sprite& picture = !smallIconPath().empty()
                                        ? codex.picture(smallIconPath())
                                        : codex.context().art().unitIcon(codex.rules(), item(), era(codex));
    drawSmallSquare(canvas, at, kUnitFrame, &picture);
}

// Worker actions.

WorkerActionPage::WorkerActionPage(int item, std::string_view title, std::string_view key, core::WorkerJob job)
    : RulesPage(Category::WorkerAction, item, title, key), m_ownJob(std::move(job))
{}

// A page made with its own job shows that one and ignores the rules, so its item need not be a
// valid index. Otherwise the item is looked up, and the answer is null if it lies outside. The
// callers go through here for that reason.
const core::WorkerJob* WorkerActionPage::job(const core::RuleSet& rules) const
{
    return m_ownJob ? &*m_ownJob : recordAt(rules.workerJobs, item());
}

void WorkerActionPage::registerLinks(LorecodexIndex& pages) const
{
    // A page without a record registers nothing, which makes this one usable with any item.
    if (const core::WorkerJob* record = job(pages.rules())) {
        pages.addLink(index(), record->requiredTech, Category::Technology);
        linkToGoods(pages, index(), pages.rules(), record->requiredGoods);
    }
}

void WorkerActionPage::draw(Lorecodex& codex)
{
    drawFrame(codex, Layout::kTitle, kLandTitle);
}

void WorkerActionPage::drawOverview(Lorecodex& codex)
{
    const core::WorkerJob* record = job(codex.rules());
    if (!record)
        return;
    const int top = h14(codex);
    drawRequiredTech(codex, record->requiredTech, {51, 462}, {51, top + 479}, {242, top + 479});
    text(codex, codex.labels()[L::Goods], {51, top + 571});
    drawGoods(codex, record->requiredGoods, std::array{174, 310}, top + 571);
    codex.canvas().drawTextCentredInWidth(fmt::format("{}: {}", codex.labels()[L::Turns], record->turns), {54, 414},
                                          kParagraphWidth);
    drawParagraphsFrom(codex, overview(), kParagraphTop);
    // Covers the part for technology and goods when neither is required, by the same test as on
    // the improvement page.
    if (record->requiredTech < 0 && record->requiredGoods[0] < 0)
        codex.drawCover(Cover::E);
}

void WorkerActionPage::drawLargeIcon(Lorecodex& codex, Point at)
{
    // Rules records offer no icon for actions, so a page without its own file falls back on the
    // concept picture.
    drawLargeFile(codex, at, ownOr(largeIconPath(), kConceptsLarge));
}

void WorkerActionPage::drawSmallIcon(Lorecodex& codex, Point at, engine::Canvas& canvas)
{
    drawSmallSquare(canvas, at, kGreenFrame, &codex.picture(ownOr(smallIconPath(), kConceptsSmall)));
}

// Terrains.

TerrainPage::TerrainPage(int item, std::string_view title, std::string_view key, core::Terrain terrain)
    : RulesPage(Category::Terrain, item, title, key), m_ownTerrain(std::move(terrain))
{}

// As with the worker actions, a terrain held by the page comes before the one in the rules. This
// is how terrains built by code, such as the river, can have a page.
const core::Terrain* TerrainPage::terrain(const core::RuleSet& rules) const
{
    return m_ownTerrain ? &*m_ownTerrain : recordAt(rules.terrains, item());
}

void TerrainPage::draw(Lorecodex& codex)
{
    drawFrame(codex, Layout::kLowTitle, kLandTitle);
}

// Draws a small table in which food, shields and commerce each have a column, and each improvement
// adds a row below the basic yield.
void TerrainPage::drawOverview(Lorecodex& codex)
{
    const core::Terrain* record = terrain(codex.rules());
    if (!record)
        return;
    engine::Canvas& canvas = codex.canvas();
    const LorecodexLabels& labels = codex.labels();
    const engine::Font& headingFont = codex.font(Layout::kHeadingSize);

    int y = canvas.withFont(headingFont)->drawParagraph(labels[L::Movement], {54, 240}, kParagraphWidth);
    // Starts at the y returned by the heading, so the values stay below it whatever the height of
    // the font.
    y = canvas.drawParagraph(fmt::format("{}: {}", labels[L::MovementCost], record->movementCost), {214, y},
                             kParagraphWidth);
    canvas.drawParagraph(fmt::format("{}: {}%", labels[L::DefenceBonus], signedFigure(record->defenceBonus)),
                         {214, y + 3}, kParagraphWidth);

    // All rows of the table are measured from this y and stand 22 apart, from y0 + 25 for the
    // yield to y0 + 91 for the road.
    const int y0 = canvas.withFont(headingFont)->drawParagraph(labels[L::Production], {51, 327}, kParagraphWidth);
    const engine::Sprite& food = cityIconOf(codex, CityIcon::Food);
    const engine::Sprite& shield = cityIconOf(codex, CityIcon::Shield);
    const engine::Sprite& coin = cityIconOf(codex, CityIcon::Coin);
    const auto plain = [](int value) { return fmt::format("{}", value); };

    canvas.drawTextRightAt(labels[L::Yield] + ":", {231, y0 + 25});
    yieldAt(codex, plain(record->food), record->food == 1, 258, y0 + 25, food, 261);
    yieldAt(codex, plain(record->shields), record->shields == 1, 308, y0 + 25, shield, 311);
    // A river adds to the land it runs through, so its commerce carries a sign, as the bonuses
    // below do. With a value of 1 a river shows "+1" and another terrain "1".
    yieldAt(codex, isRiver() ? signedFigure(record->commerce) : plain(record->commerce), record->commerce == 1, 358,
            y0 + 25, coin, 361);

    canvas.drawTextRightAt(labels[L::Irrigated] + ":", {231, y0 + 47});
    // Each bonus goes into the column of the yield it raises: irrigation under food, mining under
    // shields and the road under commerce.
    yieldAt(codex, signedFigure(record->irrigationBonus), record->irrigationBonus == 1, 258, y0 + 47, food, 261);
    canvas.drawTextRightAt(labels[L::Mined] + ":", {231, y0 + 69});
    yieldAt(codex, signedFigure(record->miningBonus), record->miningBonus == 1, 308, y0 + 69, shield, 311);
    canvas.drawTextRightAt(labels[L::Road] + ":", {231, y0 + 91});
    yieldAt(codex, signedFigure(record->roadBonus), record->roadBonus == 1, 358, y0 + 91, coin, 361);

    drawParagraphsFrom(codex, overview(), kParagraphTop);
    if (overview().empty())
        codex.drawCover(Cover::C);
}

void TerrainPage::drawLargeIcon(Lorecodex& codex, Point at)
{
    drawLargeFile(codex, at, ownOr(largeIconPath(), kConceptsLarge));
}

void TerrainPage::drawSmallIcon(Lorecodex& codex, Point at, engine::Canvas& canvas)
{
    drawSmallSquare(canvas, at, kGreenFrame, &codex.picture(ownOr(smallIconPath(), kConceptsSmall)));
}

namespace {

// Positions in the terrain list of the rules, used as the base for the variants below. They depend
// on the order of that list.
constexpr int kGrassland = 2;
constexpr int kCoast = 9;
constexpr int kMostYield = 25;

// Brings the figures into a range that the page can show. It works on its own copy, so the terrain
// in the rules keeps its values.
core::Terrain limited(core::Terrain terrain)
{
    // Going through pointers applies one range to six fields: a food of 30 becomes 25 and a bonus
    // of -1 becomes 0.
    for (int* value : {&terrain.food, &terrain.shields, &terrain.commerce, &terrain.irrigationBonus,
                       &terrain.miningBonus, &terrain.roadBonus})
        *value = std::clamp(*value, 0, kMostYield);
    // The defence bonus may stay negative, down to -100, unlike the yields.
    terrain.defenceBonus = std::clamp(terrain.defenceBonus, -100, 1000);
    terrain.movementCost = std::clamp(terrain.movementCost, 0, 1000);
    return terrain;
}

// A rule set with too few terrains gives a default one, so the variants can still be built. The
// index has no lower test, so it must not be negative.
core::Terrain ruleTerrain(const core::RuleSet& rules, int index)
{
    return index < rules.terrainCount() ? rules.terrains[index] : core::Terrain{};
}

} // namespace

// Needs no rules: the yields are set here, and the remaining values are the defaults of
// core::Terrain, brought into range.
core::Terrain riverTerrain()
{
    core::Terrain river;
    river.food = 0;
    river.shields = 0;
    river.commerce = 1;
    return limited(river);
}

core::Terrain grasslandWithShieldTerrain(const core::RuleSet& rules)
{
    core::Terrain terrain = ruleTerrain(rules, kGrassland);
    // The copy is raised before it is limited, so a terrain that already has 25 shields stays at
    // 25.
    ++terrain.shields;
    return limited(terrain);
}

// Starts from the coast and adds one food, so a changed coast in the rules changes the lake as
// well.
core::Terrain freshWaterLakeTerrain(const core::RuleSet& rules)
{
    core::Terrain terrain = ruleTerrain(rules, kCoast);
    ++terrain.food;
    return limited(terrain);
}

} // namespace screens
