/*
 * Draws the figures, texts and icon rows of the city screen over its background, in one pass
 * started by draw(). Positions are counted from the background's corner, and m_origin is added
 * just before something reaches the canvas. The font and text colour are state of the canvas that
 * passes from one step to the next: a heading leaves the small black font behind for the texts
 * after it. Rows and boxes of icons go through a few shared helpers, which fit the icons to the
 * space.
 */
#include "screens/city/city_panels.h"

#include "base/math.h"
#include "base/text.h"
#include "interface/context.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_labels.h"
#include "interface/map/terrain_art.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "rules/city/city.h"
#include "rules/game/date_text.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/city/city_art.h"
#include "screens/city/city_facts.h"
#include "screens/city/city_icons.h"
#include "screens/city/city_layout.h"
#include "screens/city/city_rows.h"
#include "screens/city/city_texts.h"
#include "screens/common/drawing.h"

#include <fmt/core.h>

#include <algorithm>

namespace screens {
namespace {

using namespace city_layout;
using engine::Colour;
using interface::kBlack;

constexpr int kHeadingFont = 12;
constexpr int kSmallFont = 10;
constexpr Colour kFoundingGrey = Colour::raw(0x2108);
constexpr Colour kCultureBarColour = Colour::raw(0x6F0A);
constexpr Colour kKeptFoodGreen = Colour::raw(0x0200);

int sourcesOf(const rules::City& city, int good)
{
    // Shown as one more than the owner's supply entry: an entry of 2 reads as 3.
    return city.owner().goodSupply[good] + 1;
}

} // namespace

// The order matters for the fonts: the growth line sets none of its own unless there is a
// shortage, and relies on what the heading of the food rows left.
void CityPanels::draw()
{
    drawTitle();
    drawStrategicGoods();
    drawCulture();
    drawHeading(m_texts.improvements, {11, 514});
    drawLuxuries();
    drawProduction();
    drawFoodRows();
    drawGrowthLine();
    drawFoodBox();
    drawCommerce();
    drawHeading(m_texts.garrison, {304, 719});
    drawHeading(m_texts.pollution, {162, 719});
    drawFromLeft(CityIcon::Pollution, m_city.pollution(), kPollutionRow);
}

void CityPanels::drawTitle()
{
    useFont(m_context, m_canvas, 24, kBlack);
    m_canvas.drawTextCentredInWidth(m_city.name, m_origin + Point{0, 8}, kSize.width);

    const int year = m_city.foundedYear;
    // The sign of the year becomes a word: -2000 is written as 2000 with the text for before year
    // zero. Year 0 itself counts as after.
    const std::string& epoch = year < 0 ? m_texts.beforeYearZero : m_texts.afterYearZero;
    useFont(m_context, m_canvas, kHeadingFont, kFoundingGrey);
    m_canvas.drawTextCentredInWidth(fmt::format("{} {} {}", m_texts.founded, std::abs(year), epoch),
                                    m_origin + Point{0, 35}, kSize.width);

    const rules::Leader& owner = m_city.owner();
    // Only the colour changes here; the four texts below keep the heading font set for the
    // founding year.
    m_canvas.setTextColours(kBlack);
    write(base::toUpper(fmt::format("{} {}", owner.gold, m_texts.gold)), {425, 51});
    write(base::toUpper(fmt::format("{}  {}", m_texts.population, populationText(m_city))), {425, 68});
    write(base::toUpper(owner.government().name), {524, 51});
    write(base::toUpper(rules::yearText(m_context.host(), m_city.state.game.date)), {524, 68});
}

void CityPanels::drawStrategicGoods()
{
    constexpr int kPictureSize = 49;
    // Less than the picture's size, so neighbouring pictures overlap by 13 pixels.
    constexpr int kStep = 36;

    drawHeading(m_texts.strategicGoods, {17, 8});
    const core::RuleSet& ruleSet = m_city.state.scenario;
    Point at = m_origin + Point{6, 21};
    // Goes from the last good to the first, so later goods of the rules stand further left.
    // Skipped goods leave no gap, as the position moves on only after a drawing.
    for (int good = ruleSet.goodCount() - 1; good >= 0; --good) {
        if (!ruleSet.goods[good].isStrategic() || !m_city.hasResource(good))
            continue;
        m_context.mainScreen().renderer().sprite(ruleSet.goods[good].icon).draw(m_canvas, at);
        m_canvas.drawTextCentredInWidth(std::to_string(sourcesOf(m_city, good)), at + Point{0, kPictureSize},
                                        kPictureSize);
        at.x += kStep;
    }
}

void CityPanels::drawCulture()
{
    const int culture = m_city.cultureByPlayer[m_city.ownerId];
    const std::int64_t mark = nextCultureMark(culture);

    drawHeading(m_texts.culture, {713, 8}, m_city.culturePerTurn);
    Rect bar = kCultureBar.moved(m_origin);
    // Culture 250 with mark 1000 fills 25 of 100 pixels. The product is taken in 64 bits because a
    // culture above some 21 million would overflow an int. The mark is always above the culture,
    // so the bar never gets quite full.
    bar.right = bar.left + static_cast<int>(std::int64_t{culture} * bar.width() / mark);
    if (!bar.empty())
        m_canvas.fillRect(bar, kCultureBarColour);
    write(fmt::format("{}: {}/{}", m_texts.cultureTotal, culture, mark), {720, 62});
}

void CityPanels::drawLuxuries()
{
    constexpr int kRowStep = 23;
    constexpr int kFacesWidth = 61;

    drawHeading(m_texts.luxuries, {162, 514});
    // The heading leaves the small font behind, but the source counts are written in the larger
    // one.
    useFont(m_context, m_canvas, kHeadingFont, kBlack);
    const std::vector<core::Good>& goods = m_city.state.scenario.goods;
    // The icons are numbered from the first luxury good, which takes the luxuries to stand
    // together in the rules. Without any luxury this is the end of the list, and the loop below
    // has nothing to go through.
    const int firstLuxury = static_cast<int>(std::ranges::find_if(goods, &core::Good::isLuxury) - goods.begin());
    const engine::Sprite& face = cityIcon(m_context, CityIcon::Luxury);

    for (int row = 0; const int good : luxuryGoodsOf(m_city)) {
        // The step after use makes the row count from 1 for the rest of the body, as
        // happyFacesOfLuxury expects: the first good is drawn at 527 and asked about as number 1.
        const int top = 527 + kRowStep * row++;
        // A good beyond the icon sheet gets no picture, but still its count and faces.
        if (base::inRange(good - firstLuxury, city_sheets::kLuxuryIcons.count))
            m_art.luxuryIcons[good - firstLuxury].draw(m_canvas, m_origin + Point{170, top});
        write(fmt::format("({})", sourcesOf(m_city, good)), {158, top + 8});

        const int faces = happyFacesOfLuxury(m_city, row);
        const Point first = m_origin + Point{206, top + (kRowStep - face.height()) / 2};
        drawIconRow(m_canvas, face, faces, first, iconStep(faces, kFacesWidth, face.width() / 2));
    }
}

void CityPanels::drawProduction()
{
    // The heading gives the whole yield, waste included. Food and commerce do likewise with what
    // is eaten and what is lost to corruption.
    drawHeading(m_texts.production, {294, 514}, m_city.shieldsPerTurn + m_city.shieldWaste);
    drawShieldRow(m_context, m_canvas, m_city, kShieldRow.moved(m_origin));

    const std::string time = m_texts.turnsText(interface::turnsToBuild(m_city));
    {
        // Cuts a long text off at the sides of the box. The extra 12 pixels of height make room
        // for the text, which starts 9 above the box. The clip ends with this block, so it does
        // not affect the icons below.
        const engine::Canvas::ClipScope clip(m_canvas, kProductionBox.inflated(0, 12).moved(m_origin));
        write(m_texts.readyIn + " " + time, kProductionBox.topLeft() - Point{0, 9});
    }

    const int rows = m_city.owner().costFactor();
    // One place stands for one shield: a cost of 60 with a factor of 10 makes 10 rows of 6.
    // Capitalizing has no cost to fill, so the box gets no places.
    const int cost = m_city.isCapitalizing() ? 0 : m_city.productionCost();
    drawIconBox(kProductionBox, cost / rows, rows,
                [&](int place) { return place < m_city.shieldsStored ? CityIcon::Shield : CityIcon::EmptyShield; });
}

void CityPanels::drawFoodRows()
{
    drawHeading(m_texts.food, {294, 560}, m_city.foodSurplus + m_city.foodEaten);
    const int drop = (kFoodEaten.height() - cityIcon(m_context, CityIcon::Food).height()) / 2;
    drawFromLeft(CityIcon::EatenFood, m_city.foodEaten, kFoodEaten.moved({0, drop}));
    // Eaten food grows from the left and the surplus from the right, each in its own row. A
    // shortage is a negative count, for which no icon is drawn.
    drawFromRight(CityIcon::Food, m_city.foodSurplus, kFoodSurplus.moved({0, drop - 1}));
}

void CityPanels::drawGrowthLine()
{
    std::string line = "- Zero Growth -";
    // Only a positive surplus may reach turnsToGrow, which divides by it.
    if (m_city.foodSurplus > 0) {
        line = m_texts.growsIn + " " + m_texts.turnsText(turnsToGrow(m_city));
    } else if (m_city.foodSurplus < 0) {
        line = "SHORTAGE";
        m_canvas.setFonts(m_context.fonts().getFont(14, engine::FontStyle::Bold));
        m_canvas.setTextColours(kWarningRed);
    }
    m_canvas.drawWrappedTextCentredInWidth(line, m_origin + Point{786, 563}, 99);
    // Undoes the bold red of a shortage, which would otherwise carry over to the label in the food
    // box.
    useFont(m_context, m_canvas, kSmallFont, kBlack);
}

void CityPanels::drawFoodBox()
{
    constexpr int kHalfGap = 4;
    // Size classes 0, 1 and 2 give rows of 2, 4 and 6.
    const int perRow = 2 * (base::toInt(m_city.sizeClass()) + 1);
    const int rows = m_city.owner().costFactor();
    const auto fill = [&](const Rect& box, int rowCount, int filled) {
        drawIconBox(box, perRow, rowCount, [&](int place) { return foodIconAt(place, filled, m_city.foodSurplus); });
    };
    if (!showsKeptFood(m_city)) {
        fill(kFoodBox, rows, m_city.foodBox);
        return;
    }

    // The lower half of the box stands for the kept food and is drawn full; the upper half shows
    // what lies above it. With a capacity of 40 and 25 in the box, 20 are kept and 5 fill the
    // upper half. showsKeptFood has made sure that the difference is not negative.
    const int kept = m_city.foodBoxCapacity() / 2;
    const auto [left, top, right, bottom] = kFoodBox;
    const int middle = kFoodBox.centre().y;
    drawIconBox({left, middle + kHalfGap, right, bottom}, perRow, rows / 2, [](int) { return CityIcon::Food; });
    const int labelEnd = m_canvas.drawText(m_texts.keptFood, m_origin + Point{left + 3, middle - kHalfGap});
    // The label's end already includes the origin, as it comes from the canvas, while the right
    // end of the line still needs it added.
    m_canvas.drawHorizontalLine(labelEnd + 4, m_origin.x + right - 40, m_origin.y + middle, kKeptFoodGreen);
    fill({left, top, right, middle - kHalfGap}, rows / 2, m_city.foodBox - kept);
}

void CityPanels::drawCommerce()
{
    drawHeading(m_texts.commerce, {294, 614}, m_city.commerce + m_city.corruption, 2);
    if (m_city.corruption > 0)
        write(std::to_string(m_city.corruption), {303, 691});
    drawFromLeft(CityIcon::Corruption, m_city.corruption, kCorruptionRow);

    struct Share {
        Rect row;
        int textY;
        int amount;
        int rate;
        CityIcon symbol;
    };
    const rules::Leader& owner = m_city.owner();
    for (const Share& share : {Share{kGoldRow, 633, m_city.tax, owner.taxRate, CityIcon::Gold},
                               Share{kScienceRow, 665, m_city.science, owner.scienceRate, CityIcon::Science},
                               Share{kLuxuryRow, 697, m_city.luxury, owner.luxuryRate, CityIcon::Luxury}}) {
        // The rates are held in tenths, so a rate of 6 is written as 60.
        m_canvas.drawTextRightAt(fmt::format("{} ({}{})", share.amount, share.rate * 10, m_texts.percent),
                                 m_origin + Point{762, share.textY});
        drawFromRight(CityIcon::Coin, share.amount, share.row);
        cityIcon(m_context, share.symbol).draw(m_canvas, m_origin + symbolAfter(share.row));
    }
}

// Returns where the title ends, counted from the background's corner like the positions passed in,
// so that a caller can go on writing after it. The heading font lasts for the title alone.
int CityPanels::drawHeading(std::string_view title, Point at)
{
    const interface::Fonts& fonts = m_context.fonts();
    m_canvas.setFonts(fonts.getFont(kHeadingFont), &fonts.getFont(kHeadingFont, engine::FontStyle::Bold));
    m_canvas.setTextColours(kBlack);
    const int end = m_canvas.drawText(title, m_origin + at) - m_origin.x;
    useFont(m_context, m_canvas, kSmallFont, kBlack);
    return end;
}

void CityPanels::drawHeading(std::string_view title, Point at, int amountPerTurn, int amountDrop)
{
    const int end = drawHeading(title, at);
    // Follows the title at a distance of 10 pixels, whatever its length. A positive drop sets the
    // amount lower than the title.
    write(m_texts.perTurnText(amountPerTurn), {end + 10, at.y + amountDrop});
}

void CityPanels::write(std::string_view text, Point at)
{
    m_canvas.drawText(text, m_origin + at);
}

void CityPanels::drawFromLeft(CityIcon icon, int count, const Rect& row)
{
    const engine::Sprite& picture = cityIcon(m_context, icon);
    drawIconRow(m_canvas, picture, count, m_origin + row.topLeft(), iconStep(count, row.width(), picture.width()));
}

void CityPanels::drawFromRight(CityIcon icon, int count, const Rect& row)
{
    const engine::Sprite& picture = cityIcon(m_context, icon);
    // The first icon ends exactly at the row's right edge, and the negative step lays the others
    // out to its left.
    drawIconRow(m_canvas, picture, count, m_origin + Point{row.right - picture.width(), row.top},
                -iconStep(count, row.width(), picture.width()));
}

void CityPanels::drawIconBox(const Rect& box, int perRow, int rows, const std::function<CityIcon(int)>& iconAt)
{
    // The food icon's size sets the spacing for whatever iconAt returns, so the icons used in a
    // box should be equally large.
    const engine::Size icon = cityIcon(m_context, CityIcon::Food).size();
    // Three icons of 27 pixels in a width of 121 leave 40, so the first starts 20 from the left.
    // When the icons need more than the width, the row starts at the left edge.
    const int spare = box.width() - perRow * icon.width;
    const Point first = m_origin + box.topLeft() + Point{std::max(spare, 0) / 2, 0};
    // Spreads the rows so that the last one ends within the box: a height of 147, icons of 27 and
    // 11 rows give a step of 12. A single row has no step, and would otherwise divide by zero.
    const Point step{iconStep(perRow, box.width(), icon.width),
                     rows > 1 ? (box.height() - icon.height) / (rows - 1) : 0};

    // Places run from left to right and then down: with 6 in a row, place 8 is the third of the
    // second row. With perRow at zero the loop does not start, so the divisions by it are never
    // reached.
    for (int place = 0; place < perRow * rows; ++place)
        cityIcon(m_context, iconAt(place))
            .draw(m_canvas, first + Point{place % perRow * step.x, place / perRow * step.y});
}

} // namespace screens
