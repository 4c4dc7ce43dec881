// Who is on the map's layer.
#include "interface/animation/map_cast.h"

#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/tile_units.h"
#include "rules/world/map_queries.h"

namespace interface {

using core::TilePos;
using rules::Unit;

namespace {

/// The most units that a frame draws, of which the last place is kept for one that a stack top uncovers.
constexpr std::size_t kMostShownUnits = 1024;
constexpr std::size_t kMostStackTops = kMostShownUnits - 1;

} // namespace

MapCast::MapCast(Context& context, Figures& figures) : m_context(context), m_figures(figures), m_marker(context.rand())
{}

void MapCast::loadMarker(AnimationManager& manager)
{
    manager.acquire(kCursorAnimation, m_marker);
}

void MapCast::clear()
{
    m_marker.bind(nullptr);
    m_units.clear();
    m_extraUnits.clear();
    m_effects.clear();
    m_extraEffects.clear();
}

void MapCast::gatherVisibleUnits()
{
    m_units.clear();
    m_effects.clear();
    const rules::GameState& state = m_context.game();
    const Livery unowned{.colour = state.leader(core::kBarbarians).colour};
    const TileRange& range = m_context.mainScreen().view().range();
    // The last column and row of the range lie past the screen's edges, except for the map's bottom row when the view
    // has come down to it, which does show.
    const int lastX = range.maxX - 1;
    const int lastY = range.maxY == state.world.height - 1 ? range.maxY : range.maxY - 1;
    // A view that is wider than the world meets each tile only once.
    const int leastX = state.world.wrapsX() ? std::max(range.minX, lastX - state.world.width + 1) : range.minX;

    for (int y = range.minY; y <= lastY; ++y) {
        for (int x = lastX - ((lastX + y) & 1); x >= leastX; x -= 2) {
            const std::optional<TilePos> pos = state.world.onMap({x, y});
            if (!pos)
                continue;
            gatherStack(*pos);
            const rules::City* city = rules::cityAt(state, *pos);
            if (AnimationInstance* effect =
                    city && rules::localSeesTile(state, *pos) ? m_figures.effectOf(*city) : nullptr)
                m_effects.push_back({effect, unowned});
        }
    }
    for (const Unit* extra : m_extraUnits)
        if (m_units.size() < kMostShownUnits)
            m_units.push_back(extra);
    m_effects.insert(m_effects.end(), m_extraEffects.begin(), m_extraEffects.end());
}

/// The unit on top and, when that has left its place, the one that it uncovers.
void MapCast::gatherStack(TilePos pos)
{
    const MainScreen& screen = m_context.mainScreen();
    const int viewer = m_context.viewerSlot();
    // Whoever acts comes before the selected unit, which may be the ship that it leaves.
    const Unit* top = rules::unitsAt(m_context.game(), pos).find([&](const Unit& unit) {
        return !unit.getArmy() && m_figures.prominenceOf(unit) == Prominence::Always;
    });
    if (!top)
        top = screen.unitToShowAt(pos);
    if (!top || !(isExtra(*top) || top->inAction || isShownTo(*top, viewer)) || m_units.size() >= kMostStackTops)
        return;

    const Figure& figure = m_figures.of(*top);
    if (top->animating || figure.gone || isExtra(*top) || figure.animation.position() != mapPixelOf(pos)) {
        const Unit* under = screen.unitToShowAt(pos, top);
        if (under && !under->carrier() && !isExtra(*under) && isShownTo(*under, viewer) &&
            m_units.size() < kMostShownUnits)
            m_units.push_back(under);
    }
    if (!isExtra(*top) && m_units.size() < kMostShownUnits)
        m_units.push_back(top);
}

void MapCast::forgetVisibleUnit(const Unit& unit)
{
    std::erase(m_units, &unit);
    removeExtraUnit(unit);
}

bool MapCast::isListed(const Unit& unit) const
{
    return std::ranges::any_of(
        m_units, [&](const Unit* listed) { return listed == &unit || m_figures.shownMember(*listed) == &unit; });
}

bool MapCast::isExtra(const Unit& unit) const
{
    return std::ranges::find(m_extraUnits, &unit) != m_extraUnits.end();
}

void MapCast::removeExtraAnimation(const AnimationInstance& effect)
{
    std::erase_if(m_extraEffects, [&](const Effect& extra) { return extra.animation == &effect; });
}

void MapCast::advance(float elapsed)
{
    const auto advanceUnit = [&](const Unit& unit) {
        AnimationInstance& animation = m_figures.of(unit).animation;
        animation.fidgetsQuietly = !unit.selected;
        animation.advance(elapsed);
    };
    // The selection marker holds its first frame.
    for (const Unit* unit : m_units) {
        advanceUnit(*unit);
        if (const Unit* member = m_figures.shownMember(*unit))
            advanceUnit(*member);
    }
    for (const Effect& effect : m_effects)
        effect.animation->advance(elapsed);
}

} // namespace interface
