// What the domestic page does with the player's input.
#include "screens/advisors/domestic_page.h"

#include "interface/orders/nation_commands.h"
#include "interface/orders/production_menu.h"
#include "interface/popups/event_popups.h"
#include "interface/style/sheet.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/advisors/advisor_screen.h"
#include "screens/advisors/culture_page.h"
#include "screens/city/citizens.h"

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using engine::Rect;
using rules::Sound;

/// The heading of a column. Those with an icon have a hint and a page in the encyclopedia.
struct Heading {
    int left;
    int right;
    // Empty for a column without an icon; iconAt() and linkAt() pass over such a heading, while a
    // click on it still sorts.
    std::string_view pageKey{};
    DomesticLabel hint{};
    // The picture may start further right than the heading's area, as for food, with 242 against
    // 235. Left out, it is the same.
    int iconLeft = left;
    // How far to the left of the pointer the hint begins.
    int hintOffset = 10;

    // The whole heading, used for sorting clicks and for right clicks. icon() is the smaller part
    // that shows a hint and the link cursor.
    constexpr Rect area() const { return {left, 246, right, 289}; }
    constexpr Rect icon() const { return {iconLeft, 251, right, 289}; }
};

/// By `CityColumn`.
constexpr std::array<Heading, kCityColumnCount> kHeadings{{
    {97, 240},
    {235, 278, "GCON_Food", DomesticLabel::FoodHint, 242, 18},
    {277, 320, "GCON_Shields", DomesticLabel::ShieldsHint, 284, 20},
    {326, 369, "GCON_Commerce", DomesticLabel::CommerceHint, 333},
    {400, 436, "GCON_Maintenance", DomesticLabel::UpkeepHint},
    {442, 478, "GCON_Happy_Faces", DomesticLabel::MoodHint},
    {486, 522, "GCON_Research", DomesticLabel::ScienceHint},
    {529, 565, "GCON_Treasury", DomesticLabel::GoldHint},
    {657, 885},
}};

struct RateButton {
    Rate rate;
    int delta;
    Point at;
};

// The place in this table is also the id of the button and its index in m_rateButtons, so both
// need the same length.
constexpr std::array<RateButton, 4> kRateButtons{{
    {Rate::Science, 1, {735, 111}},
    {Rate::Science, -1, {563, 114}},
    {Rate::Luxury, 1, {735, 126}},
    {Rate::Luxury, -1, {563, 129}},
}};

constexpr Rect kGovernmentLink{561, 184, 639, 204};
constexpr Rect kMobilizationLink{561, 210, 639, 230};
constexpr RowLayout kBuilds{{811, 306, 925, 340}, DomesticLayout::kRows.count, DomesticLayout::kRows.step};
constexpr engine::Size kHintSize{20, 10};
constexpr int kCitizenHintOffset = 35;
/// A dragged marker trails the pointer a little.
constexpr int kDragStep = 17;

// Null away from the icons. The pointer leads into the constant table and so stays valid.
const Heading* iconAt(Point at)
{
    const auto found = std::ranges::find_if(
        kHeadings, [&](const Heading& heading) { return !heading.pageKey.empty() && pointInRect(heading.icon(), at); });
    return found != kHeadings.end() ? &*found : nullptr;
}

/// Empty where there is no link.
std::string_view boxLinkAt(Point at)
{
    return pointInRect(kGovernmentLink, at)     ? "GCON_Governments"
           : pointInRect(kMobilizationLink, at) ? "GCON_Mobilization"
                                                : "";
}

// Where two areas overlap, the earlier heading wins: x 277 lies in both food and shields and gives
// food. The first heading also reaches into food's, but has no page and is passed over.
std::string_view linkAt(Point at)
{
    for (const Heading& heading : kHeadings) {
        if (!heading.pageKey.empty() && pointInRect(heading.area(), at))
            return heading.pageKey;
    }
    return boxLinkAt(at);
}

} // namespace

DomesticAdvisorScreen::DomesticAdvisorScreen(AdvisorScreen& screen)
    : AdvisorPage(screen, interface::Advisor::Domestic, "DOMESTIC_ADVISOR"), m_labels(context().labels())
{}

void DomesticAdvisorScreen::loadArt()
{
    AdvisorPage::loadArt();
    interface::loadCells(engine(), m_boxSprites, Layout::kBoxCells);
    interface::loadCells(engine(), m_plusSprites, Layout::kPlusCells);
    interface::loadCells(engine(), m_minusSprites, Layout::kMinusCells);
    m_list.setup(context(), *this, Layout::kScrollBar);

    // The button is fetched with the id before setupWithIcons() moves it on, so button and id
    // agree.
    for (int id = 0; const RateButton& place : kRateButtons) {
        engine::PushButton& button = m_rateButtons[id];
        button.setupWithIcons(id++, place.at, *this,
                              engine::statePictures(place.delta > 0 ? m_plusSprites : m_minusSprites));
        button.setFlag(engine::WidgetFlag::HitAnywhere);
        // The capture copies the whole entry, so the callback does not hang on the loop's
        // reference.
        button.clickCallback = [this, place](int) { changeRateBy(place.rate, place.delta); };
    }
}

void DomesticAdvisorScreen::forgetGame()
{
    m_list.rewind();
    m_cityIds.clear();
}

// Drops what the pointer was doing at the last visit, so that no city or box starts lit and no
// marker starts held.
void DomesticAdvisorScreen::prepare()
{
    m_hoveredCity = -1;
    m_hoveredBox.reset();
    m_dragged.reset();
    AdvisorPage::prepare();
}

rules::City* DomesticAdvisorScreen::cityInRow(int row) const
{
    // A row counts from the first one shown: with the list scrolled to 8, row 2 is place 10 of
    // m_cityIds.
    const int index = m_list.first() + row;
    return row >= 0 && index < std::ssize(m_cityIds) ? game().cities.objectAt(m_cityIds[index]) : nullptr;
}

rules::Citizen* DomesticAdvisorScreen::citizenAt(Point at) const
{
    const int row = Layout::kCitizens.rowAt(at);
    const rules::City* city = cityInRow(row);
    return city ? citizenIconAt(*city, at, Layout::kCitizens[row]) : nullptr;
}

std::optional<DomesticAdvisorScreen::Box> DomesticAdvisorScreen::boxAt(Point at) const
{
    if (pointInRect(Layout::kGovernmentBox, at))
        return Box::Government;
    if (pointInRect(Layout::kMobilizationBox, at) && player().knowsTechWithFlags(core::TechFlag::Mobilization))
        return Box::Mobilization;
    return std::nullopt;
}

const Rect& DomesticAdvisorScreen::trackOf(Rate rate)
{
    return rate == Rate::Science ? Layout::kScienceTrack : Layout::kLuxuryTrack;
}

// The delta is in tenths. Buttons, clicks on a track and drags all come through here, so the sound
// and the redraw are settled in one place.
void DomesticAdvisorScreen::changeRateBy(Rate rate, int delta)
{
    if (delta == 0 || m_cityIds.empty())
        return;
    const int before = rateOf(player(), rate);
    changeRate(player(), rate, delta);
    // A marker that is dragged past the cap would otherwise tick with every move.
    if (m_dragged && rateOf(player(), rate) == before)
        return;
    context().playSound(delta > 0 ? Sound::SliderUp : Sound::SliderDown);
    redraw();
}

// The distance from the start of the track, divided by the step and rounded down, is the wanted
// rate, and the difference from the present one is passed on. At 45 pixels with a step of 17 the
// wanted rate is 2, so from 5 the delta is -3. It returns true on the track even if nothing
// changes, which keeps a drag going.
bool DomesticAdvisorScreen::slideRate(Rate rate, Point at, int step)
{
    const Rect& track = trackOf(rate);
    if (!pointInRect(track, at))
        return false;
    changeRateBy(rate, std::min((at.x - track.left) / step, kWholeRate) - rateOf(player(), rate));
    return true;
}

void DomesticAdvisorScreen::pressBox(Box box)
{
    if (box == Box::Government)
        interface::askRevolution(context());
    else
        interface::askMobilization(context());
    // The box loses its highlight once the question has been put; the next move of the mouse finds
    // it again if the pointer is still there.
    m_hoveredBox.reset();
    redraw();
}

void DomesticAdvisorScreen::onHeaderClick(Point at)
{
    for (int column = 0; column < kCityColumnCount; ++column) {
        if (!pointInRect(kHeadings[column].area(), at))
            continue;
        if (m_order.choose(static_cast<CityColumn>(column)))
            context().playSound(Sound::Select);
        redraw();
    }
}

// The first match takes the click: box, city name, citizen, track, then heading. The row lookups
// give -1 outside their columns, and cityInRow() turns that into null, so the chain falls through.
void DomesticAdvisorScreen::onLeftClick(Point at)
{
    onAdvisorClick(at);
    m_dragged.reset();
    if (const auto box = boxAt(at)) {
        pressBox(*box);
    } else if (rules::City* city = cityInRow(Layout::kNames.rowAt(at))) {
        screen().stepAside([city] { city->refreshScreen(); });
    } else if (rules::Citizen* citizen = citizenAt(at)) {
        // The hint describes the citizen as it was before the change.
        hideHint();
        cityInRow(Layout::kRows.rowAt(at))->cycleSpecialistType(*citizen);
        redraw();
    } else if (!slideRate(Rate::Science, at, Layout::kRateStep) && !slideRate(Rate::Luxury, at, Layout::kRateStep)) {
        onHeaderClick(at);
    }
}

// Pressing on a marker only takes hold of it. onMouseMove() does the sliding, and a release, a
// click or leaving the track lets go.
void DomesticAdvisorScreen::onLeftButtonDown(Point at)
{
    for (const Rate rate : {Rate::Science, Rate::Luxury}) {
        if (pointInRect(markerOf(rate), at))
            m_dragged = rate;
    }
}

void DomesticAdvisorScreen::onRightClick(Point at)
{
    hideHint();
    // Headings and box links come before the rows and need no city.
    if (const std::string_view key = linkAt(at); !key.empty())
        return openEncyclopedia(key);
    rules::City* city = cityInRow(Layout::kRows.rowAt(at));
    if (!city)
        return;

    if (Layout::kNames.rowAt(at) >= 0) {
        // The city is chosen before the page is shown, so the culture page opens on it.
        screen().page<CultureAdvisorScreen>(AdvisorPageId::Culture).selectCity(*city);
        return screen().selectPage(AdvisorPageId::Culture);
    }
    if (rules::Citizen* citizen = citizenAt(at))
        showCitizenMenu(context(), *city, localToScreen(at), *citizen, /*allowSpecialistChange=*/true);
    else if (kBuilds.rowAt(at) >= 0)
        interface::showProductionMenu(context(), *city, localToScreen(at));
    redraw();
}

void DomesticAdvisorScreen::onMouseMove(Point at)
{
    if (!screen().hoverTab(at) && !showHintFor(at))
        hideHint();
    // The cursor changes over the icons and box links, a smaller area than the headings that
    // linkAt() answers for.
    showLinkCursor(context(), *this, iconAt(at) || !boxLinkAt(at).empty());

    // Stores the new box and compares the old one in a single step, so moves within the same box
    // cause no redraw.
    if (const auto box = boxAt(at); std::exchange(m_hoveredBox, box) != box)
        redraw();
    if (m_dragged && !slideRate(*m_dragged, at, kDragStep))
        m_dragged.reset();
    hoverCity(at);
}

bool DomesticAdvisorScreen::showHintFor(Point at)
{
    if (const Heading* heading = iconAt(at))
        showHintAt(m_labels[heading->hint], Rect::at({at.x - heading->hintOffset, at.y}, kHintSize));
    else if (rules::Citizen* citizen = citizenAt(at))
        showHintAt(describeCitizen(context(), *citizen), Rect::at({at.x - kCitizenHintOffset, at.y}, kHintSize));
    else
        return false;
    return true;
}

// Acts when the city under the pointer changes, not at each move. The new id must be stored before
// giveAdvice(), because adviceSubject() returns it.
void DomesticAdvisorScreen::hoverCity(Point at)
{
    const int row = Layout::kNames.rowAt(at);
    const rules::City* city = cityInRow(row);
    const int id = city ? city->id : -1;
    if (std::exchange(m_hoveredCity, id) == id)
        return;
    if (city)
        context().playSound(Sound::Grid);
    if (row >= 0)
        giveAdvice();
    else
        redraw();
}

// False leaves the key unhandled by this page.
bool DomesticAdvisorScreen::onCommandKey(char /*character*/, engine::KeyCode key)
{
    if (key == Key::Up || key == Key::Numpad8)
        m_list.scrollBy(-1);
    else if (key == Key::Down || key == Key::Numpad2)
        m_list.scrollBy(1);
    else
        return false;
    return true;
}

} // namespace screens
