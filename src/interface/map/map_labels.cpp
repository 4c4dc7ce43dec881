/*
 * Works out what stands under the cities and colonies on the map, and draws it. The constructor
 * takes those in view, once for each repeat of the world, measures their lines and stores finished
 * banners; coverWhole and the draw methods then only read these. A stored label points at its city
 * and its banner holds screen positions, so a MapLabels serves one picture and must be built again
 * once the view has moved or the cities have changed. The free functions for growth and building
 * supply the numbers in the text.
 */
#include "interface/map/map_labels.h"

#include "interface/context.h"
#include "interface/map/city_marks.h"
#include "interface/map/map_view.h"
#include "interface/map/terrain_art.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/world/colony.h"

namespace interface {
namespace {

using engine::Canvas;
using engine::Colour;
using engine::Point;
using engine::Rect;

constexpr int kTextSize = 10;
constexpr int kNumberSize = 16;
constexpr int kCityPadding = 6;
constexpr int kColonyPadding = 4;
constexpr Point kStatusIconInset{2, 2};
constexpr auto kStarvingColour = Colour::raw(0x7C00);
constexpr auto kStagnantColour = Colour::raw(0x7FE0);

// Indexes into the art's airportAndHarbour, so the order must match that of the sprites there.
enum TradeMarker { kAirport, kHarbour };

std::string withTurns(std::string_view subject, std::optional<int> turns)
{
    return std::string(subject) + " :  " + (turns ? std::to_string(*turns) : "--");
}

// Empty when nothing is being built, which leaves the banner's second line blank. A build that
// will never be done shows "--" in place of a number.
std::string buildLine(const rules::City& city)
{
    const rules::Build build = city.getProduction();
    if (build.isNothing())
        return {};
    const int turns = turnsToBuild(city);
    return withTurns(city.nameOf(build), turns == rules::kNeverCompleted ? std::nullopt : std::optional(turns));
}

void drawOutline(Canvas& canvas, const Rect& box)
{
    canvas.drawBevel({box.left - 1, box.top - 1}, {box.right - 1, box.bottom}, kWhite, kWhite);
}

} // namespace

std::optional<int> growthTurns(const rules::City& city)
{
    const int surplus = city.foodSurplus;
    if (surplus <= 0)
        return std::nullopt;
    const int missing = city.foodBoxCapacity() - city.foodBox;
    // Rounded up, since a part of a turn's food still takes a whole turn: 7 missing at a surplus
    // of 3 gives 2 + 1 = 3.
    const int turns = missing / surplus + (missing % surplus != 0 ? 1 : 0);
    // With the box exactly full, only a missing improvement can hold the city back. Otherwise it
    // grows next turn, so the answer is never below 1.
    if (turns == 0 && city.neededSizeImprovement() != -1)
        return std::nullopt;
    return std::max(turns, 1);
}

int turnsToBuild(const rules::City& city, rules::Build build, bool subtractStored)
{
    const int turns = city.turnsToComplete(build, subtractStored);
    // Shields alone decide for whatever is not a unit, and for a city that has no surplus to grow
    // on.
    if (!build.isUnit() || turns == rules::kNeverCompleted || city.foodSurplus <= 0)
        return turns;
    const int people = city.state.scenario.unitTypes[build.item].populationCost;
    if (people < city.size)
        return turns;

    const std::optional<int> growth = growthTurns(city);
    // The surplus is positive here, so no growth means a full box that waits for an improvement.
    if (!growth)
        return rules::kNeverCompleted;
    const int surplus = city.foodSurplus;
    // Later citizens are estimated at today's capacity and surplus: a box of 20 at a surplus of 3
    // takes (20 + 2) / 3 = 7 turns.
    const int perGrowth = std::max(1, (city.foodBoxCapacity() + surplus - 1) / surplus);
    // The city must reach one more than the cost. From size 1 with a cost of 2 that is the next
    // growth and then one full box more. Shields and food gather at the same time, so the slower
    // of the two counts.
    return std::max(turns, *growth + (people - city.size) * perGrowth);
}

int turnsToBuild(const rules::City& city)
{
    return turnsToBuild(city, city.getProduction());
}

CityLabelText cityLabelText(const rules::City& city)
{
    // A foreign city gives away its name alone; growth, build and both outlines stay hidden.
    if (!city.isLocal() && !rules::localSeesEverything(city.state))
        return {city.name, {}, kWhite};

    const std::optional<int> growth = growthTurns(city);
    return {
        .firstLine = withTurns(city.name, growth),
        .secondLine = buildLine(city),
        .sizeColour = growth ? kWhite : (city.foodSurplus < 0 ? kStarvingColour : kStagnantColour),
        .outlinesSize = city.has(rules::CityFlag::Disorder),
        .outlinesBuild = city.has(rules::CityFlag::OutsideShields),
    };
}

MapLabels::MapLabels(Context& context, const MapView& view, const TerrainArt& renderer)
    : m_context(context), m_view(view), m_renderer(renderer)
{
    const rules::GameState& state = context.game();
    // Both lists stay empty, so that the draw methods do nothing and coverWhole only clips its
    // area.
    if (state.game.gameFlags.has(rules::GameFlag::ReducedView))
        return;

    // A world narrower than the view shows its labels at each of its repeats.
    for (const int shift : view.repeatShifts()) {
        for (rules::City& city : state.cities) {
            if (view.isTileInView(city.pos()) &&
                (rules::localSeesEverything(state) || context.viewer().hasExplored(city.pos())))
                addCity(city, shift);
        }
        // Those just out of view may still reach into it.
        for (const rules::Colony& colony : state.colonies) {
            if (view.isTileInView(colony.pos, {-4, -2}))
                addColony(colony, shift);
        }
    }
    // Top to bottom and then left to right, so that a lower label is drawn over the one above it.
    std::stable_sort(m_colonies.begin(), m_colonies.end(), [](const ColonyLabel& a, const ColonyLabel& b) {
        return std::pair(a.banner.topCentre.y, a.banner.topCentre.x) <
               std::pair(b.banner.topCentre.y, b.banner.topCentre.x);
    });
}

Rect MapLabels::coverWhole(Rect area) const
{
    const auto cover = [&](const Banner& banner) {
        // One pixel more on each side, for what is drawn just outside the frame.
        const Rect whole = banner.frame().inflated(1, 1);
        if (area.intersects(whole))
            area = area.united(whole);
    };
    // Growing over one label can make the area touch another that has already been passed, so the
    // lists are gone through until nothing changes. The area only grows, and there are finitely
    // many labels, so this ends.
    for (Rect before; before != area;) {
        before = area;
        for (const CityLabel& label : m_cities)
            cover(label.banner);
        for (const ColonyLabel& label : m_colonies)
            cover(label.banner);
    }
    return area.intersected(m_view.area());
}

void MapLabels::drawCities(Canvas& canvas) const
{
    const Canvas::FontScope font(canvas, m_context.fonts().getFont(kTextSize));
    for (const CityLabel& label : m_cities) {
        drawCityLabel(canvas, label);
        drawTradeMarkers(canvas, *label.city, label.shift);
    }
}

void MapLabels::drawColonies(Canvas& canvas) const
{
    const Canvas::FontScope font(canvas, m_context.fonts().getFont(kTextSize));
    for (const ColonyLabel& label : m_colonies) {
        label.banner.draw(canvas);
        if (label.goodIcon)
            m_renderer.drawGood(canvas, *label.goodIcon, label.banner.leftBox().topLeft(), PieceSize::Half);
    }
}

void MapLabels::addCity(rules::City& city, int shift)
{
    CityLabelText text = cityLabelText(city);
    Banner banner = bannerUnder(city.pos(), shift, city.ownerId, text.firstLine, text.secondLine);
    banner.halfWidth = (widestLine(banner) + 1) / 2 + kCityPadding;
    banner.hasRightBox = city.hasStatusIcons();
    // The banner was given copies of the lines, so the text can be moved from here.
    m_cities.push_back({&city, std::move(text), std::move(banner), shift});
}

void MapLabels::addColony(const rules::Colony& colony, int shift)
{
    const rules::GameState& state = m_context.game();
    // What the viewer can see, not what is there: with -1 the colony gets neither an icon nor a
    // second line.
    const int resource = state.world.tileAt(colony.pos).getVisibleResource(m_context.viewerSlot());
    const core::Good* good = resource != -1 ? &state.scenario.goods[resource] : nullptr;

    Banner banner = bannerUnder(colony.pos, shift, colony.owner,
                                state.leader(colony.owner).nationAdjective().text + " colony", good ? good->name : "");
    banner.halfWidth = widestLine(banner) / 2 + kColonyPadding;
    banner.frameGap = 1;
    m_colonies.push_back({good ? std::optional(good->icon) : std::nullopt, std::move(banner)});
}

Banner MapLabels::bannerUnder(core::TilePos pos, int shift, int owner, std::string firstLine,
                              std::string secondLine) const
{
    const Rect box = m_view.tileBox(pos).moved({shift, 0});
    // Measured from the top of the tile's box: for a box 64 high the banner begins 10 + 56 = 66
    // below it, just under the tile.
    return {.topCentre = {box.centre().x, box.top + 10 + box.height() * 7 / 8},
            .ownerColour = m_context.art().playerColours.secondaryColour(m_context.game().leader(owner)),
            .firstLine = std::move(firstLine),
            .secondLine = std::move(secondLine)};
}

int MapLabels::widestLine(const Banner& banner) const
{
    // Must be the font that drawCities and drawColonies set, or the lines will not fit their
    // banner.
    const engine::Font& font = m_context.fonts().getFont(kTextSize);
    return std::max(font.textWidth(banner.firstLine), font.textWidth(banner.secondLine));
}

void MapLabels::drawCityLabel(Canvas& canvas, const CityLabel& label) const
{
    const Banner& banner = label.banner;
    banner.draw(canvas);
    if (label.text.outlinesBuild)
        drawOutline(canvas, banner.secondStrip());
    if (label.text.outlinesSize)
        drawOutline(canvas, banner.leftBox());

    canvas.setTextColours(label.text.sizeColour);
    // The larger font is for this one call; the label's other text keeps the one set by
    // drawCities.
    canvas.withFont(m_context.fonts().getFont(kNumberSize))
        ->drawTextInRect(std::to_string(label.city->size), banner.leftBox());
    if (banner.hasRightBox)
        drawStatusIcons(m_context.art(), canvas, *label.city, banner.rightBox().topLeft() + kStatusIconInset);
}

void MapLabels::drawTradeMarkers(Canvas& canvas, const rules::City& city, int shift) const
{
    // The top left corner of the tile's box, in the repeat that this label belongs to. The harbour
    // goes to the left and the airport to the right, at offsets fixed for each zoom.
    const Point corner = m_view.tileToScreen(city.pos()) + Point{shift, 0};
    const bool far = m_view.isZoomedOut();
    if (city.hasWaterTrade()) {
        const engine::Sprite& marker = m_context.art().airportAndHarbour[kHarbour];
        marker.draw(canvas, corner + (far ? Point{-marker.width(), 15} : Point{0, 47}));
    }
    if (city.hasAirTrade()) {
        const engine::Sprite& marker = m_context.art().airportAndHarbour[kAirport];
        marker.draw(canvas, corner + (far ? Point{39 + marker.width(), 15} : Point{103, 47}));
    }
}

} // namespace interface
