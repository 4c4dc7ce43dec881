/*
 * Shows a player's goods, cities and trading partners, and explains by hints what the pointer is
 * on. prepare takes a fresh ledger and flattens the nations into rows; draw gives the three
 * scrolled lists their lengths and paints them. Pointer input goes the other way, from a point
 * through itemAt to an entry of the same ledger, so drawing and hit testing must agree on row
 * places, scroll positions and icon steps. The hint, the cursor and the right click all rest on
 * the Item found there.
 */
#include "screens/advisors/trade_page.h"

#include "interface/map/main_screen.h"
#include "interface/map/terrain_art.h"
#include "interface/style/shade_table.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/advisors/advisor_screen.h"
#include "screens/advisors/page_colours.h"
#include "screens/common/drawing.h"

namespace screens {
namespace {

using engine::Point;
using engine::Rect;
using enum TradeLabel;

constexpr int kGoodStep = 36;

// Also the index into kGoodsRows and the row number that Layout::kGoods yields for a point, so the
// order must be the same in all three.
enum GoodsRow { OwnRow, ExportRow, ImportRow };

struct GoodsRowPlace {
    TradeLabel caption;
    int captionY;
    int iconY;
};

constexpr std::array<GoodsRowPlace, 3> kGoodsRows{{{Own, 137, 118}, {Exports, 197, 177}, {Imports, 256, 241}}};
constexpr Point kGoodsHeading{99, 93};
constexpr int kFirstGoodX = 139;
/// A good stands in the middle of its cell, so the pointer finds it further right than it is drawn.
constexpr int kGoodsIndent = 70;
// What is left of the row after the indent. Drawing and goodAt both pass this width to iconStep,
// or the icons and their hit areas would drift apart.
constexpr int kGoodsWidth = TradeLayout::kGoods.first.width() - kGoodsIndent;
constexpr int kGapBetweenGoods = 5;

constexpr Point kConnectedHeading{96, 337};
constexpr Point kUnconnectedHeading{291, 337};
// Within the row of a city or a nation.
constexpr int kHolderNameWidth = 80;
constexpr int kHolderIndent = 90;
constexpr Point kCityName{15, 17};
constexpr Point kCityGoods{kHolderIndent, -4};
constexpr Point kNationName{10, 17};
constexpr Point kNationGoods{kHolderIndent, -7};
// Shares count and step with the unconnected list, so a row number found here is also the number
// of a drawn row.
constexpr RowLayout kCityHints{{270, 379, 533, 400}, TradeLayout::kUnconnected.count, TradeLayout::kUnconnected.step};

// Where the wheel scrolls each list.
constexpr Rect kConnectedArea{0, 343, 244, 665};
constexpr Rect kUnconnectedArea{256, 343, 534, 665};
constexpr Rect kPartnerArea{556, 343, 960, 665};

/// Which of so many goods lies `offset` pixels into their row.
std::optional<int> goodIndexAt(int offset, int count, int width, int gap)
{
    // With a step of 36 and a gap of 5, offset 40 gives index 1 and 4 pixels within it, a hit;
    // offset 70 gives 34 within, which lies in the gap. An offset left of the row leaves a
    // remainder of zero or less, which the test for within > 0 turns away.
    const int step = iconStep(count, width, kGoodStep);
    const int index = offset / step;
    const int within = offset % step;
    return index < count && within > 0 && within < step - gap ? std::optional(index) : std::nullopt;
}

template <typename List>
int lengthOf(const List& list)
{
    return static_cast<int>(list.size());
}

} // namespace

TradeAdvisorScreen::TradeAdvisorScreen(AdvisorScreen& screen)
    : AdvisorPage(screen, interface::Advisor::Trade, "TRADE_ADVISOR"), m_labels(context().labels(), "TRADE_ADVISOR")
{}

void TradeAdvisorScreen::loadArt()
{
    AdvisorPage::loadArt();
    m_connectedList.setup(context(), *this, Layout::kConnectedBar);
    m_unconnectedList.setup(context(), *this, Layout::kUnconnectedBar);
    m_partnerList.setup(context(), *this, Layout::kPartnerBar);
}

// The lists keep their scroll positions between showings of the page; a position from one game
// means nothing in the next.
void TradeAdvisorScreen::forgetGame()
{
    for (ScrolledList* list : {&m_connectedList, &m_unconnectedList, &m_partnerList})
        list->rewind();
}

// Must run before draw and before any pointer input, which read the ledger and the rows made here.
// Two partners and one unreachable nation give five rows: a heading, two nations, a heading, one
// nation. A heading row keeps the default nation id of -1, by which drawPartners and nationAt tell
// it from a nation. There is always at least one row, as NoContacts fills an empty list.
void TradeAdvisorScreen::prepare()
{
    AdvisorPage::prepare();
    m_ledger = TradeLedger(player());

    m_partnerRows.clear();
    if (!m_ledger.partners.empty())
        m_partnerRows.push_back({.heading = Partners});
    for (const GoodsHolder& nation : m_ledger.partners)
        m_partnerRows.push_back({nation});
    if (!m_ledger.unreachableNations.empty())
        m_partnerRows.push_back({.heading = NoTrade});
    for (const int nation : m_ledger.unreachableNations)
        m_partnerRows.push_back({{nation}});
    if (m_partnerRows.empty())
        m_partnerRows.push_back({.heading = NoContacts});
}

std::span<const TradedGood> TradeAdvisorScreen::goodsInRow(int row) const
{
    return row == OwnRow ? m_ledger.ownGoods : row == ExportRow ? m_ledger.exports : m_ledger.imports;
}

// Drawing

void TradeAdvisorScreen::draw()
{
    // The lengths come first, since the drawing below loops over shownCount and first of each
    // list.
    m_connectedList.setRowCount(lengthOf(m_ledger.connectedCities));
    m_unconnectedList.setRowCount(lengthOf(m_ledger.unconnectedCities));
    m_partnerList.setRowCount(lengthOf(m_partnerRows));

    drawBackground(m_labels[Title]);
    drawGoodsRows();
    drawCities();
    drawPartners();
    drawDialogBox();
}

void TradeAdvisorScreen::drawGoods(std::span<const int> goods, Point first, int width)
{
    const interface::TerrainArt& art = context().mainScreen().renderer();
    const int step = iconStep(lengthOf(goods), width, kGoodStep);
    // All shadows are drawn before the first icon, so that where icons stand close together no
    // shadow falls on a neighbour. The position starts again from first in each pass.
    for (const bool shadow : {true, false}) {
        for (Point at = first; const int good : goods) {
            const engine::Sprite& sprite = art.sprite(game().scenario.goods[good].icon, shadow);
            if (shadow)
                sprite.drawShaded(canvas(), at, interface::shadeTable());
            else
                sprite.draw(canvas(), at);
            at.x += step;
        }
    }
}

void TradeAdvisorScreen::drawGoodsRows()
{
    useFont(12, ink::kBlack);
    canvas().drawText(player().nationNoun().text + " " + m_labels[GoodsHeading], kGoodsHeading);
    for (int row = 0; const GoodsRowPlace& place : kGoodsRows) {
        canvas().drawText(m_labels[place.caption], {kGoodsHeading.x, place.captionY});
        std::vector<int> goods;
        for (const TradedGood& traded : goodsInRow(row++))
            goods.push_back(traded.good);
        drawGoods(goods, {kFirstGoodX, place.iconY}, kGoodsWidth);
    }
}

// Measures and draws with the font the canvas has at the moment, so callers choose it with useFont
// beforehand. The name is cut to 80 pixels and the goods begin at 90, which keeps the two apart.
void TradeAdvisorScreen::drawHolder(std::string_view name, std::span<const int> goods, Point nameAt, Point goodsAt,
                                    const Rect& row)
{
    canvas().drawText(fitText(canvas().font(), name, kHolderNameWidth), row.topLeft() + nameAt);
    drawGoods(goods, row.topLeft() + goodsAt, row.width() - kHolderIndent);
}

void TradeAdvisorScreen::drawCities()
{
    // The ids come from the ledger, so the cities must still exist when this runs.
    const auto nameOf = [&](int id) -> const std::string& { return game().cities.objectAt(id)->name; };

    const engine::Font& font = useFont(12, ink::kGreen);
    canvas().drawText(m_labels[Connected], kConnectedHeading);
    for (int row = 0; row < m_connectedList.shownCount(); ++row) {
        const Rect area = Layout::kConnected[row];
        const int city = m_ledger.connectedCities[m_connectedList.first() + row];
        canvas().drawText(fitText(font, nameOf(city), area.width()), area.topLeft());
    }

    useFont(12, ink::kRed);
    canvas().drawText(" " + m_labels[Unconnected], kUnconnectedHeading);
    for (int row = 0; row < m_unconnectedList.shownCount(); ++row) {
        const GoodsHolder& city = m_ledger.unconnectedCities[m_unconnectedList.first() + row];
        drawHolder(nameOf(city.id), city.goods, kCityName, kCityGoods, Layout::kUnconnected[row]);
    }
}

void TradeAdvisorScreen::drawPartners()
{
    for (int row = 0; row < m_partnerList.shownCount(); ++row) {
        const auto& [nation, heading] = m_partnerRows[m_partnerList.first() + row];
        const Rect area = Layout::kPartners[row];
        const bool isHeading = nation.id < 0;
        // Chosen anew for each row, because headings and nations alternate. NoContacts is a plain
        // message and stays black like the nations.
        useFont(12, isHeading && heading != NoContacts ? ink::kRed : ink::kBlack);
        if (isHeading)
            canvas().drawText(m_labels[heading], area.topLeft() + kNationName);
        else
            drawHolder(game().leader(nation.id).nationName().text, nation.goods, kNationName, kNationGoods, area);
    }
}

// What the pointer is on

const GoodsHolder* TradeAdvisorScreen::nationAt(Point at) const
{
    const int row = Layout::kPartners.rowAt(at);
    if (row < 0 || row >= m_partnerList.shownCount())
        return nullptr;
    const GoodsHolder& nation = m_partnerRows[m_partnerList.first() + row].nation;
    return nation.id >= 0 ? &nation : nullptr;
}

std::optional<TradeAdvisorScreen::Item> TradeAdvisorScreen::itemAt(Point at) const
{
    // A point in a goods row is settled here even when it hits no good; the later areas are not
    // tried.
    if (const int row = Layout::kGoods.rowAt(at); row >= 0)
        return goodAt(row, at.x);
    if (const int row = kCityHints.rowAt(at); row >= 0 && row < m_unconnectedList.shownCount())
        return missingRouteTo(game().cities.objectAt(m_ledger.unconnectedCities[m_unconnectedList.first() + row].id));
    const GoodsHolder* nation = nationAt(at);
    if (!nation)
        return std::nullopt;
    // Asked again rather than read from the ledger: a nation can be a partner because its goods
    // still arrive while canTradeWith refuses it, and then the obstacle is shown.
    return player().canTradeWith(nation->id, /*refuseAtWar=*/true) ? offerAt(*nation, at.x)
                                                                   : obstacleTo(game().leader(nation->id));
}

std::string TradeAdvisorScreen::goodsOf(int nation, int good) const
{
    return m_labels[TradeIn] + " " + game().leader(nation).nationAdjective().text + " " +
           game().scenario.goods[good].name;
}

std::optional<TradeAdvisorScreen::Item> TradeAdvisorScreen::goodAt(int row, int x) const
{
    const auto goods = goodsInRow(row);
    const auto index =
        goodIndexAt(x - Layout::kGoods.first.left - kGoodsIndent, lengthOf(goods), kGoodsWidth, kGapBetweenGoods);
    if (!index)
        return std::nullopt;

    // Unpacks by position, so it depends on the order of the fields in TradedGood.
    const auto [good, partner, nearCity] = goods[*index];
    const std::string& name = game().scenario.goods[good].name;
    if (row == ExportRow)
        return Item{goodsOf(partner, good), good};
    if (row == ImportRow)
        return Item{name + " " + m_labels[From] + " " + game().leader(partner).nationNoun().text, good};
    const rules::City* city = game().cities.objectAt(nearCity);
    // A source with no city to name yields no item, and so neither a hint nor a page on right
    // click.
    return city ? std::optional(Item{m_labels[SourceNear] + " " + city->name, good}) : std::nullopt;
}

std::optional<TradeAdvisorScreen::Item> TradeAdvisorScreen::offerAt(const GoodsHolder& nation, int x) const
{
    // Only the horizontal place matters here, so the first row stands for all; nationAt has
    // already found the right one. The gap is 0, unlike in the goods rows.
    const Rect& row = Layout::kPartners.first;
    const auto index =
        goodIndexAt(x - row.left - kHolderIndent, lengthOf(nation.goods), row.width() - kHolderIndent, 0);
    if (!index)
        return std::nullopt;
    const int good = nation.goods[*index];
    return Item{goodsOf(nation.id, good), good};
}

// Names the first obstacle that applies: war, then the player's embargo, then the other nation's.
// A missing route is what remains when none of these does.
std::optional<TradeAdvisorScreen::Item> TradeAdvisorScreen::obstacleTo(const rules::Leader& other) const
{
    const std::string noun = other.nationNoun().text;
    if (player().isAtWarWith(other.id))
        return Item{m_labels[AtWar] + " " + noun + "!"};
    if (player().embargoPartners[other.id].any())
        return Item{m_labels[OurEmbargo] + " " + noun};
    if (other.embargoPartners[player().id].any())
        return Item{noun + " " + m_labels[TheirEmbargo]};
    return missingRouteTo(other.capital());
}

std::optional<TradeAdvisorScreen::Item> TradeAdvisorScreen::missingRouteTo(const rules::City* city) const
{
    const rules::City* capital = player().capital();
    // Without both ends there is no route to speak of, so a nation that has no capital gets no
    // hint.
    if (!capital || !city)
        return std::nullopt;
    // Cities on one continent can be joined by road; between continents the hint asks for a sea
    // route.
    const TradeLabel route = city->continent() == capital->continent() ? Road : SeaRoute;
    return Item{.hint = m_labels[WeNeed] + " " + m_labels[route] + " " + m_labels[From] + " " + city->name,
                .isAboutRoute = true};
}

// Input

void TradeAdvisorScreen::onMouseMove(Point at)
{
    const bool onTab = screen().hoverTab(at);
    const std::optional<Item> item = itemAt(at);
    // The same condition under which onRightClick opens a page, so the link cursor appears just
    // where that click has an effect.
    showLinkCursor(context(), *this, item && (item->good >= 0 || item->isAboutRoute));
    if (item)
        showHintAt(item->hint, {at.x - 20, at.y, at.x, at.y + 10});
    else if (!onTab)
        hideHint();
}

void TradeAdvisorScreen::onLeftClick(Point at)
{
    onAdvisorClick(at);
    // The click may have closed the page. If it is still up, the hint and cursor are worked out
    // again for what now lies under the pointer.
    if (isShown())
        onMouseMove(at);
}

void TradeAdvisorScreen::onRightClick(Point at)
{
    const std::optional<Item> item = itemAt(at);
    // The route is tested first: it leads to the general page on trade, while a good leads to its
    // own page in its category.
    if (item && item->isAboutRoute) {
        openEncyclopedia("GCON_Trade");
    } else if (item && item->good >= 0) {
        const core::GoodCategory category = core::goodCategory(game().scenario.goods[item->good]);
        openEncyclopedia(item->good, static_cast<interface::PageCategory>(category));
    }
}

void TradeAdvisorScreen::onLeftDoubleClick(Point at)
{
    interface::Negotiations& negotiations = *context().screens().negotiation;
    const GoodsHolder* nation = nationAt(at);
    if (!nation || negotiations.isOpen())
        return;
    // The page is hidden before the negotiation opens, and a double click on a heading or during
    // an open negotiation does neither.
    screen().hide();
    negotiations.openDiplomacy(nation->id, /*confirmed=*/true);
}

void TradeAdvisorScreen::onMouseWheel(int delta, Point at)
{
    if (pointInRect(kConnectedArea, at))
        m_connectedList.turnWheel(delta);
    else if (pointInRect(kUnconnectedArea, at))
        m_unconnectedList.turnWheel(delta);
    else if (pointInRect(kPartnerArea, at))
        m_partnerList.turnWheel(delta);
}

} // namespace screens
