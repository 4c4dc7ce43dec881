/*
 * Paints the domestic advisor's page from the state that the input handlers keep. Each draw sorts
 * the cities afresh into m_cityIds and gives the list their number, and rows on screen are then
 * looked up through that order. Headings and city rows share one set of column positions, while
 * the rates, summary and balance take their figures from the player's leader and are left out when
 * there are no cities. Font and colour stay set on the canvas after a call, so the methods that
 * write text pick their own first.
 */
#include "interface/context.h"
#include "interface/map/map_labels.h"
#include "interface/style/fonts.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/advisors/domestic_page.h"
#include "screens/advisors/page_colours.h"
#include "screens/city/citizens.h"
#include "screens/city/city_icons.h"
#include "screens/city/city_rows.h"
#include "screens/common/drawing.h"

namespace screens {
namespace {

using engine::Colour;
using engine::Point;
using engine::Rect;
using std::to_string;
using enum DomesticLabel;

struct HeaderIcon {
    CityIcon icon;
    Point at;
};

// Drawn in this order, so the second icon of a pair lies over the first where the two overlap.
constexpr std::array<HeaderIcon, 10> kHeaderIcons{{
    {CityIcon::EatenFood, {234, 245}},
    {CityIcon::Food, {241, 250}},
    {CityIcon::Waste, {276, 245}},
    {CityIcon::Shield, {283, 250}},
    {CityIcon::Corruption, {325, 245}},
    {CityIcon::Coin, {332, 250}},
    {CityIcon::Luxury, {435, 245}},
    {CityIcon::ContentFace, {447, 245}},
    {CityIcon::Science, {485, 245}},
    {CityIcon::Gold, {528, 246}},
}};
// Kept out of the table because its picture comes from the interface art and not from cityIcon().
constexpr Point kUpkeepIcon{399, 245};

constexpr int kHeadingY = 258;
constexpr int kCityHeadingX = 116;
constexpr int kCitizensHeadingX = 696;
constexpr int kBuildHeadingX = 890;

/// From the top of a row to that of its text.
constexpr int kTextDrop = 15;
constexpr int kNameX = 111;
// Counted in chars, without the ellipsis that drawCityRow() adds to a name it has cut.
constexpr std::size_t kLongestName = 10;
/// The middles of the columns of figures; a pair has its separator there.
constexpr int kFoodX = 255;
// Each of these middles lies inside the area of the same column in kHeadings of the page's input
// code, as 255 for food lies in 235 to 278. Move both together, or clicks and hints part from the
// figures.
constexpr int kShieldsX = 297;
constexpr int kCommerceX = 339;
constexpr int kUpkeepX = 405;
constexpr int kMoodX = 455;
constexpr int kScienceX = 497;
constexpr int kGoldX = 541;
constexpr int kSeparatorWidth = 4;
constexpr int kBuildIconX = 861;
constexpr int kBuildTextX = 895;
constexpr int kBuildTextWidth = 55;

struct Slider {
    Rate rate;
    CityIcon marker;
    // Where the picture is drawn. The rectangle from markerOf(), which is used for grabbing, has
    // the top of the track instead.
    int markerTop;
    Rect percentage;
};

/// By `Rate`.
constexpr std::array<Slider, 2> kSliders{{
    {Rate::Science, CityIcon::Science, 81, Rect::at(762, 95, 25, 10)},
    {Rate::Luxury, CityIcon::Luxury, 131, Rect::at(762, 140, 25, 10)},
}};

constexpr int kIncomeTop = 100;
// The expenses share this left edge, while each income line brings its own x.
constexpr Point kFirstExpense{385, 91};
constexpr Point kTotalIncome{250, 106};
constexpr Point kTotalExpenses{250, 155};
constexpr Point kNet{250, 198};
constexpr Point kTrend{391, 198};
constexpr Point kTreasury{75, 198};
constexpr int kTreasuryWidth = 163;
constexpr Point kResearch{566, 169};
constexpr int kResearchWidth = 218;

constexpr int kBoxLabelX = 560;
constexpr int kBoxLabelDrop = 11;
constexpr Point kBoxTextOffset{7, 8};

} // namespace

// The order matters: the ids are sorted and counted before a row is looked up, and the background
// goes down before what stands on it.
void DomesticAdvisorScreen::draw()
{
    // Sorting at each draw lets a new choice of column, or figures changed by a rate, show at the
    // next redraw.
    m_cityIds = m_order.sortCities(player());
    // The list needs the new count first, because shownCount() below decides how many rows are
    // looked up and dereferenced.
    m_list.setRowCount(static_cast<int>(m_cityIds.size()));

    drawBackground(m_labels[Title]);
    drawHeadings();
    for (int row = 0; row < m_list.shownCount(); ++row)
        drawCityRow(*cityInRow(row), row);
    // changeRateBy() refuses to act under the same condition, so without cities the rates are
    // neither shown nor changed.
    if (!m_cityIds.empty()) {
        drawRates();
        drawSummary();
        drawBalance();
    }
    drawDialogBox();
    drawBoxes();
}

void DomesticAdvisorScreen::drawHeadings()
{
    for (const auto& [icon, at] : kHeaderIcons)
        cityIcon(context(), icon).draw(canvas(), at);
    context().art().domesticHeaderIcon.draw(canvas(), kUpkeepIcon);

    useFont(12, ink::kBlack);
    canvas().drawText(m_labels[CityHeading], {kCityHeadingX, kHeadingY});
    canvas().drawText(m_labels[CitizensHeading], {kCitizensHeadingX, kHeadingY});
    canvas().drawText(m_labels[BuildHeading], {kBuildHeadingX, kHeadingY});
}

void DomesticAdvisorScreen::drawCityRow(const rules::City& city, int row)
{
    const Rect area = Layout::kRows[row];
    const int y = area.top + kTextDrop;
    if (city.has(rules::CityFlag::Disorder)) {
        const engine::Sprite& flame = context().art().picture(Layout::kDisorderCells.file);
        // The flame's right edge meets the left edge of the row, whatever the width of the
        // picture.
        flame.draw(canvas(), {area.left - flame.width(), y - 5});
    }

    // A name of ten chars or fewer stays whole. "Constantinople" has fourteen and becomes
    // "Constantin" with the ellipsis.
    std::string name = city.name.substr(0, kLongestName);
    if (name != city.name)
        name += kEllipsis;
    useFont(12, city.id == m_hoveredCity ? interface::kHoveredText : ink::kBlack);
    canvas().drawText(name, {kNameX, y});

    drawCityFigures(city, y);
    drawCitizens(context(), canvas(), city, Layout::kCitizens[row], /*plain=*/true);
    drawBuild(city, area.top);
}

// Writes the separators in one go in the usual font, then changes to the second face for the
// figures. The y is that of the text, not the top of the row.
void DomesticAdvisorScreen::drawCityFigures(const rules::City& city, int y)
{
    useFont(12, ink::kBlack);
    for (const int x : {kFoodX, kShieldsX, kCommerceX, kMoodX})
        canvas().drawText(m_labels[Separator], {x, y});

    canvas().setFonts(context().fonts().getFont(12, {}, interface::FontFace::Second));
    // The left figure ends at x, where the separator stands, and the right one starts four pixels
    // on. Food of 12 eaten and 3 over thus puts the 12 up to 255 and the 3 from 259, and longer
    // numbers grow outwards.
    const auto pair = [&](int x, int left, Colour leftInk, int right, Colour rightInk) {
        canvas().setTextColours(leftInk);
        canvas().drawTextRightAt(to_string(left), {x, y});
        canvas().setTextColours(rightInk);
        canvas().drawText(to_string(right), {x + kSeparatorWidth, y});
    };
    const auto single = [&](int x, int value, Colour colour) {
        canvas().setTextColours(colour);
        canvas().drawTextCentredAt(to_string(value), {x, y});
    };
    pair(kFoodX, city.foodEaten, ink::kRed, city.foodSurplus, ink::kBrown);
    pair(kShieldsX, city.shieldWaste, ink::kRed, city.shieldsPerTurn, ink::kBlue);
    pair(kCommerceX, city.corruption, ink::kRed, city.commerce, ink::kBlack);
    // A government that asks for no maintenance shows 0 here, even where the city has an upkeep of
    // its own.
    single(kUpkeepX, player().government().requiresMaintenance ? city.upkeep : 0, ink::kRed);
    pair(kMoodX, city.happyPoints, ink::kTeal, city.contentPoints, ink::kTeal);
    single(kScienceX, city.commerceWithSpecialists(rules::Commerce::Science), ink::kPurple);
    single(kGoldX, city.commerceWithSpecialists(rules::Commerce::Tax), ink::kOlive);
}

// Takes the top of the row, unlike drawCityFigures(), because it sets two small lines, 11 and 21
// pixels below it, beside the icon.
void DomesticAdvisorScreen::drawBuild(const rules::City& city, int top)
{
    const rules::Build build = city.getProduction();
    if (build.isNothing())
        return;
    drawBuildIcon(context(), canvas(), city, {kBuildIconX, top});

    const int turns = interface::turnsToBuild(city);
    // The singular serves for 0 as well as 1, and from 2 on the plural is used.
    const std::string time =
        m_labels[OpenBracket] + to_string(turns) + " " + m_labels[turns < 2 ? Turn : Turns] + m_labels[CloseBracket];
    const engine::Font& font = useFont(10, ink::kBlue);
    canvas().drawText(fitText(font, city.nameOf(build), kBuildTextWidth), {kBuildTextX, top + kTextDrop - 4});
    canvas().drawText(fitText(font, time, kBuildTextWidth), {kBuildTextX, top + kTextDrop + 6});
}

// The left edge moves one kRateStep for each tenth, so a rate of 3 stands three steps from the
// start of the track. Drawing and grabbing both use it, which keeps the picture and its handle in
// line sideways.
Rect DomesticAdvisorScreen::markerOf(Rate rate) const
{
    const Slider& slider = kSliders[static_cast<std::size_t>(rate)];
    const Rect& track = trackOf(rate);
    const engine::Size size = cityIcon(context(), slider.marker).size();
    return Rect::at({track.left + Layout::kRateStep * rateOf(player(), rate), track.top}, size);
}

void DomesticAdvisorScreen::drawRates()
{
    useFont(10, ink::kBlack);
    for (const Slider& slider : kSliders) {
        cityIcon(context(), slider.marker).draw(canvas(), {markerOf(slider.rate).left, slider.markerTop});
        // Rates are held in tenths, so 6 is written as 60%.
        canvas().drawTextInRect(to_string(10 * rateOf(player(), slider.rate)) + "%", slider.percentage);
    }
}

void DomesticAdvisorScreen::drawSummary()
{
    const rules::Leader& nation = player();
    // Follows the font's size: capitals 8 pixels high give a step of 14. The call also leaves
    // black 12 point text set for all the lines below.
    const int lineStep = 2 * useFont(12, ink::kBlack).capHeight() - 2;

    int y = kIncomeTop;
    // Each call writes at the shared y and moves it down a step, so the order of the calls is the
    // order of the lines.
    const auto income = [&](int x, DomesticLabel source, int amount) {
        canvas().drawText(m_labels[source] + " " + m_labels[Plus] + to_string(amount), {x, y});
        y += lineStep;
    };
    income(110, FromCities, nation.totalCityTrade());
    income(98, FromSpecialists, nation.totalSpecialistGold());
    income(86, FromNations, nation.paymentsReceived());
    income(97, FromInterest, nation.interest());

    // Starts the second column at its own height; without it the expenses would run on below the
    // income.
    y = kFirstExpense.y;
    const auto expense = [&](DomesticLabel purpose, int amount) {
        canvas().drawText(m_labels[Minus] + to_string(amount) + m_labels[purpose], {kFirstExpense.x, y});
        y += lineStep;
    };
    expense(ToScience, nation.totalScience());
    expense(ToLuxury, nation.totalLuxury());
    expense(ToCorruption, nation.totalCorruption());
    expense(ToMaintenance, nation.buildingMaintenance(nation.governmentId));
    expense(ToUnits, nation.unitSupportGold(nation.governmentId));
    expense(ToNations, nation.paymentsMade());

    if (nation.researching != core::kNone) {
        const std::string research = nation.formatResearchName() + " " + m_labels[OpenBracket] +
                                     nation.formatTurnsToResearch(nation.researching, /*countStored=*/true) +
                                     m_labels[CloseBracket];
        // The font is set while the arguments are worked out, so the text is already purple when
        // it is drawn.
        canvas().drawText(fitText(useFont(12, ink::kPurple), research, kResearchWidth), kResearch);
    }
}

void DomesticAdvisorScreen::drawBalance()
{
    const rules::Leader& nation = player();
    const int net = nation.goldPerTurn();
    const auto write = [&](const std::string& text, Point at, Colour colour) {
        useFont(14, colour);
        canvas().drawText(text, at);
    };
    write(m_labels[Income] + " " + to_string(nation.grossIncome()), kTotalIncome, ink::kGreen);
    write(m_labels[Expenses] + " " + to_string(nation.grossSpending()), kTotalExpenses, ink::kRed);
    // A loss gets no sign from the labels because to_string() writes the minus itself: -5 gives
    // Net, Loss and "-5", while 5 gives Net, Gain, Plus and "5". Zero takes the gain wording, and
    // the trend beside it reads Balanced.
    write(m_labels[Net] + " " + (net < 0 ? m_labels[Loss] : m_labels[Gain] + m_labels[Plus]) + to_string(net), kNet,
          ink::kSlate);
    if (net == 0)
        write(m_labels[Balanced], kTrend, ink::kBlack);
    else
        write(m_labels[net < 0 ? Deficit : Surplus], kTrend, net < 0 ? ink::kRed : ink::kGreen);

    // write() has left the colour of the trend on the canvas.
    useFont(14, ink::kBlack);
    canvas().drawTextCentredInWidth(m_labels[Treasury] + to_string(nation.gold) + " " + m_labels[Gold], kTreasury,
                                    kTreasuryWidth);
}

void DomesticAdvisorScreen::drawBoxes()
{
    useFont(12, ink::kBlack);
    const auto drawBox = [&](Box box, Point corner, DomesticLabel caption, std::string_view text) {
        canvas().drawText(m_labels[caption], {kBoxLabelX, corner.y + kBoxLabelDrop});
        m_boxSprites[box == m_hoveredBox ? 1 : 0].draw(canvas(), corner);
        canvas().drawText(text, corner + kBoxTextOffset);
    };
    drawBox(Box::Government, Layout::kGovernmentBox.topLeft(), Government, player().government().name);
    // boxAt() makes the same test, so a box that is not drawn cannot be hovered or pressed. Keep
    // the two alike.
    if (player().knowsTechWithFlags(core::TechFlag::Mobilization)) {
        drawBox(Box::Mobilization, Layout::kMobilizationBox.topLeft(), Economy,
                m_labels[player().isMobilized() ? Mobilized : NotMobilized]);
    }
}

} // namespace screens
