/*
 * Draws the culture of the player's cities as a scrolling table, with the buildings of the
 * selected city beside it, and turns pointer input into selections, links and other screens. Each
 * `draw` starts with `buildLists`, which gathers the city and building lists anew and settles
 * `m_selected`; hit tests and drawing then share those lists and their scroll positions.
 * `m_selected` and `m_hovered` are places in the whole city list, not rows on the screen. To open
 * a city or its view, the page goes through `stepAside`, which hides the window and brings it back
 * afterwards.
 */
#include "screens/advisors/culture_page.h"

#include "engine/graphics/font.h"
#include "interface/popups/choice_popups.h"
#include "interface/style/sheet.h"
#include "rules/city/city.h"
#include "rules/game/date_text.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/advisors/advisor_screen.h"
#include "screens/advisors/city_order.h"
#include "screens/advisors/page_colours.h"
#include "screens/common/drawing.h"

namespace screens {
namespace {

using engine::Colour;
using engine::Point;
using engine::Rect;
using std::to_string;
using enum CultureLabel;

constexpr int kHeadingY = 263;
constexpr Point kCityHeading{124, kHeadingY};
// Higher than the other headings, because it takes two lines.
constexpr Point kPerTurnHeading{384, 256};
constexpr Point kDate{493, 200};
constexpr int kTotalWidth = 176;
constexpr int kTotalCaptionY = 116;
constexpr int kTotalY = 133;

constexpr Point kNameOffset{10, 7};
constexpr int kNameWidth = 100;
constexpr Point kMeterOffset{10, 25};
constexpr engine::Size kFullBar{69, 11};
constexpr auto kBarColour = Colour::raw(0x6F0A);
constexpr int kFiguresDrop = 17;
constexpr int kArrowDrop = 13;

constexpr Rect kSelectedName{800, 255, 905, 275};
constexpr Point kCityViewButton{910, 253};
constexpr int kBuildingIconX = 10;
constexpr Point kBuildingText{65, 5};
constexpr int kBuildingTextWidth = 143;
constexpr int kBuildingLineStep = 15;

constexpr Rect kPerTurnColumn{373, 243, 432, 725};
/// To the right of it the wheel scrolls the buildings.
constexpr int kListsMeetAt = 721;

bool isOnCultureLink(Point at)
{
    return pointInRect(CultureLayout::kTotal, at) || pointInRect(kPerTurnColumn, at);
}

} // namespace

// The bar is measured against the next power of ten above the culture, at least 10, so it starts
// short again at each new one: 9 gives 69 * 9 / 10 = 62 pixels, 10 gives 69 * 10 / 100 = 6, and
// 250 gives 17. It never fills the meter. Negative culture gives 0.
int cultureBarWidth(int culture)
{
    // 64 bits, because a culture from 1,000,000,000 up needs a scale of 10,000,000,000.
    std::int64_t scale = 10;
    while (scale <= culture)
        scale *= 10;
    return static_cast<int>(std::int64_t{kFullBar.width} * std::max(culture, 0) / scale);
}

CultureAdvisorScreen::CultureAdvisorScreen(AdvisorScreen& screen)
    : AdvisorPage(screen, interface::Advisor::Culture, "CULTURE_ADVISOR"),
      m_labels(context().labels(), "CULTURE_ADVISOR")
{}

void CultureAdvisorScreen::loadArt()
{
    AdvisorPage::loadArt();
    m_meter = interface::loadCell(engine(), Layout::kMeterCells);
    interface::loadCells(engine(), m_cityViewSprites, Layout::kCityViewCells);
    m_cityViewButton.setupWithIcons(0, kCityViewButton, *this, engine::statePictures(m_cityViewSprites));
    m_cityViewButton.setText(context().label(rules::Label::CityView));
    m_cityViewButton.clickCallback = [this](int) { openCityView(); };
    m_cityList.setup(context(), *this, Layout::kCityBar);
    m_buildingList.setup(context(), *this, Layout::kBuildingBar);
}

void CultureAdvisorScreen::forgetGame()
{
    m_cityList.rewind();
    m_buildingList.rewind();
    // The old ids may stay, as the next draw replaces them.
    m_selected = 0;
}

void CultureAdvisorScreen::prepare()
{
    m_hovered = -1;
    screen().refreshTerritory();
    AdvisorPage::prepare();
}

void CultureAdvisorScreen::selectCity(const rules::City& city)
{
    m_cityIds = cityIdsOf(player());
    const auto found = std::ranges::find(m_cityIds, city.id);
    // A city that is not the player's leaves the selection as it was.
    if (found == m_cityIds.end())
        return;
    m_selected = static_cast<int>(found - m_cityIds.begin());
    // Needed before the next draw: `buildLists` pulls the selection into the rows on show and
    // would otherwise land on another city.
    m_cityList.bringIntoView(m_selected);
    m_buildingList.rewind();
}

void CultureAdvisorScreen::buildLists()
{
    m_cityIds = cityIdsOf(player());
    m_cityList.setRowCount(static_cast<int>(m_cityIds.size()));
    const int first = m_cityList.first();
    // Scrolling drags the selection along: with rows 4 to 11 on show, a selected 2 becomes 4. The
    // `std::max` keeps the upper bound from falling below the lower one when there are no cities,
    // which `std::clamp` does not allow.
    m_selected = std::clamp(m_selected, first, first + std::max(m_cityList.shownCount() - 1, 0));

    m_buildings.clear();
    if (const rules::City* city = selectedCity()) {
        for (const int improvement : city->improvements) {
            // Buildings whose rules give no culture are left out.
            if (game().scenario.buildings[improvement].culture > 0)
                m_buildings.push_back(improvement);
        }
    }
    m_buildingList.setRowCount(static_cast<int>(m_buildings.size()));
}

// Null for an index outside the list, so the -1 of `cityIndexAt` can be passed straight in.
rules::City* CultureAdvisorScreen::cityAt(int index) const
{
    return index >= 0 && index < std::ssize(m_cityIds) ? game().cities.objectAt(m_cityIds[index]) : nullptr;
}

// Row 2 of a list scrolled to 4 is city 6. Rows below the last city count as no city.
int CultureAdvisorScreen::cityIndexAt(Point at) const
{
    const int row = Layout::kCities.rowAt(at);
    return row >= 0 && row < m_cityList.shownCount() ? m_cityList.first() + row : -1;
}

std::optional<int> CultureAdvisorScreen::buildingAt(Point at) const
{
    const int row = Layout::kBuildings.rowAt(at);
    if (row < 0 || row >= m_buildingList.shownCount())
        return std::nullopt;
    // The building's number in the rules, not its place in the list.
    return m_buildings[m_buildingList.first() + row];
}

// Drawing

void CultureAdvisorScreen::draw()
{
    // Comes first, since the steps below read the lists or the selection.
    buildLists();
    const rules::City* selected = selectedCity();
    setShown(m_cityViewButton, selected != nullptr);

    drawBackground(m_labels[Title]);
    screen().drawTerritory(canvas(), Layout::kTerritory.topLeft(),
                           selected ? std::optional(selected->pos()) : std::nullopt);
    drawHeadings();
    for (int row = 0; row < m_cityList.shownCount(); ++row)
        drawCityRow(row);

    // Within the rows on show, because `buildLists` has clamped the selection.
    const Rect row = Layout::kCities[m_selected - m_cityList.first()];
    context().art().picture(Layout::kArrowCells.file).draw(canvas(), {row.right, row.top + kArrowDrop});
    if (selected)
        drawBuildings(*selected);
    drawDialogBox();
}

void CultureAdvisorScreen::drawHeadings()
{
    const auto write = [&](CultureLabel label, Point at, Colour colour) {
        canvas().setTextColours(colour);
        canvas().drawText(m_labels[label], at);
    };
    useFont(14, ink::kBlack);
    write(City, kCityHeading, ink::kBlack);
    // The height of a capital letter moves the second line of the per-turn heading down, clear of
    // the first.
    const int height = useFont(12, ink::kBlack).capHeight();
    write(Culture, {237, kHeadingY}, ink::kBlack);
    write(Level, {301, kHeadingY}, ink::kBlack);
    write(Culture, kPerTurnHeading, ink::kBlue);
    write(PerTurn, {kPerTurnHeading.x, kHeadingY + height}, ink::kBlue);
    write(Buildings, {459, kHeadingY}, ink::kOlive);
    write(Wonders, {569, kHeadingY}, ink::kOrange);

    useFont(16, ink::kBlack);
    canvas().drawText(m_labels[Year] + " " + rules::yearText(context().host(), game().game.date), kDate);
    useFont(12, ink::kGreen);
    canvas().drawTextCentredInWidth(m_labels[Total], {Layout::kTotal.left, kTotalCaptionY}, kTotalWidth);
    useFont(14, ink::kGreen);
    canvas().drawTextCentredInWidth(to_string(player().culture.accumulated), {Layout::kTotal.left, kTotalY},
                                    kTotalWidth);
}

void CultureAdvisorScreen::drawCityRow(int row)
{
    const int index = m_cityList.first() + row;
    const rules::City& city = *cityAt(index);
    const Point corner = Layout::kCities[row].topLeft();
    // The entry of the present owner alone; what other players have gathered there is not counted.
    const int culture = city.cultureByPlayer[city.ownerId];

    const Colour nameInk = index == m_selected  ? interface::kSelectedText
                           : index == m_hovered ? interface::kHoveredText
                                                : ink::kBlack;
    // `useFont` sets the canvas and hands the same font to `fitText`, so the name is measured as
    // it is drawn.
    canvas().drawText(fitText(useFont(14, nameInk), city.name, kNameWidth), corner + kNameOffset);
    m_meter.draw(canvas(), corner + kMeterOffset);
    if (const int width = cultureBarWidth(culture); width > 0)
        canvas().fillRect(Rect::at(corner + kMeterOffset + Point{0, 1}, {width, kFullBar.height}), kBarColour);

    const rules::CultureParts parts = player().culture.cityCultureParts(city);
    const auto column = [&](int middle, const std::string& text, Colour colour) {
        useFont(12, colour);
        canvas().drawTextCentredAt(text, {middle, corner.y + kFiguresDrop});
    };
    // Read across, the row is laid out as a sum: culture per turn = buildings + wonders. The x
    // values are places on the page, while the height follows the row.
    column(257, to_string(culture), ink::kBlack);
    column(332, to_string(city.cultureLevel), ink::kBlack);
    column(406, to_string(city.culturePerTurn), ink::kBlue);
    column(451, m_labels[Equals], ink::kBlack);
    column(496, to_string(parts.improvements), ink::kOlive);
    column(546, m_labels[Plus], ink::kBlack);
    column(596, to_string(parts.wonders), ink::kOrange);
}

void CultureAdvisorScreen::drawBuildings(const rules::City& city)
{
    canvas().drawTextInRect(fitText(useFont(18, ink::kBlack), city.name, kSelectedName.width()), kSelectedName);
    for (int row = 0; row < m_buildingList.shownCount(); ++row)
        drawBuilding(city, m_buildings[m_buildingList.first() + row], Layout::kBuildings[row].topLeft());
}

void CultureAdvisorScreen::drawBuilding(const rules::City& city, int improvement, Point corner)
{
    const core::Building& building = game().scenario.buildings[improvement];
    const rules::BuildingRecord& record = city.buildingInfo[improvement];
    const Colour colour = building.isAnyWonder() ? ink::kOrange : ink::kOlive;
    // Without an icon the text keeps its place.
    if (const engine::Sprite* icon = context().screens().city->improvementIcon(improvement, /*large=*/false))
        icon->draw(canvas(), corner + Point{kBuildingIconX, 0});

    Point at = corner + kBuildingText;
    const std::string name = building.name + " " + m_labels[Of] + " " + city.name;
    canvas().drawText(fitText(useFont(10, colour), name, kBuildingTextWidth), at);
    at.y += kBuildingLineStep;
    canvas().setTextColours(ink::kBlack);
    canvas().drawText(m_labels[BuiltIn] + " " + rules::yearText(context().host(), record.builtYear), at);
    at.y += kBuildingLineStep;
    // `drawText` answers where the text ended, and the figure goes on from there in the building's
    // colour.
    at.x = canvas().drawText(m_labels[SoFar], at);
    canvas().setTextColours(colour);
    canvas().drawText(" " + to_string(record.cultureTotal), at);
}

// Input

void CultureAdvisorScreen::onLeftClick(Point at)
{
    onAdvisorClick(at);
    if (const rules::City* city = cityAt(cityIndexAt(at))) {
        selectCity(*city);
        redraw();
    }
}

void CultureAdvisorScreen::onLeftDoubleClick(Point at)
{
    if (rules::City* city = cityAt(cityIndexAt(at)))
        screen().stepAside([city] { city->refreshScreen(); });
}

void CultureAdvisorScreen::openCityView()
{
    if (rules::City* city = selectedCity()) {
        context().playSound(rules::Sound::CityView);
        // The capture by reference relies on `stepAside` calling this before it returns.
        screen().stepAside([&] { context().screens().cityView->open(*city); });
    }
}

void CultureAdvisorScreen::onRightClick(Point at)
{
    // Tested before the rows, because the per-turn column runs down through them.
    if (isOnCultureLink(at)) {
        openEncyclopedia("GCON_Culture");
    } else if (const auto improvement = buildingAt(at)) {
        context().screens().encyclopedia->openPage(
            interface::encyclopediaPageOf(context(), rules::Build::improvement(*improvement)));
    } else if (cityIndexAt(at) >= 0) {
        screen().selectPage(AdvisorPageId::Domestic);
    }
}

void CultureAdvisorScreen::onMouseMove(Point at)
{
    screen().hoverTab(at);
    // The optional is asked whether it has a value, so a building with number 0 counts as well.
    showLinkCursor(context(), *this, isOnCultureLink(at) || buildingAt(at));

    const int index = cityIndexAt(at);
    // Redraws on a change of row alone; leaving the rows gives -1, which redraws without the
    // sound.
    if (std::exchange(m_hovered, index) == index)
        return;
    if (index >= 0)
        context().playSound(rules::Sound::Grid);
    redraw();
}

void CultureAdvisorScreen::onMouseWheel(int delta, Point at)
{
    (at.x > kListsMeetAt ? m_buildingList : m_cityList).turnWheel(delta);
}

} // namespace screens
