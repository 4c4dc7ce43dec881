// How units and effects are drawn on the map's layer.
#include "interface/animation/map_cast.h"
#include "interface/map/hit_point_bar.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/style/interface_art.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/unit.h"

namespace interface {
namespace {

using engine::Point;
using engine::Rect;
using rules::Preference;
using rules::Unit;

constexpr Point kBarOffset{-32, -32};
/// Around the bar's origin: the bar at its tallest, with its light above and the marks of a stack below.
constexpr Rect kBarReach{-8, -32, 20, 42};
/// An army's own picture stands beside its front member, and steps back when that fights across its place.
constexpr Point kBesideMember{40, 0};
constexpr Point kOutOfTheWay{40, -20};

/// The equivalent of an offset that is nearest to 0, on a world that repeats after `span`. A tie goes forward.
int shortWay(int offset, int span)
{
    return span / 2 - ((span / 2 - offset) % span + span) % span;
}

} // namespace

void MapCast::draw(FramePainter& painter, bool withMarker)
{
    // A world narrower than the view shows more than once, and so does everything on it.
    for (const int shift : m_context.mainScreen().view().repeatShifts()) {
        const Point across{shift, 0};
        for (const auto& [effect, livery] : m_effects) {
            if (effect->action() != Action::Default && effect->isVisible())
                painter.draw(*effect, livery, toScreen(effect->position()) + across);
        }
        for (const Unit* unit : m_units)
            drawUnit(painter, *unit, withMarker, across);
    }
}

void MapCast::drawMarker(FramePainter& painter, Point at, int frame) const
{
    if (const AnimationData* set = m_marker.set())
        painter.draw(*set, {Action::Default, core::kSouthWest, frame}, {.colour = m_context.viewer().colour}, at);
}

/// What cannot be made out, and a garrison that the player does not want drawn, shows only as it strikes or dies.
bool MapCast::isConcealed(const Unit& unit, const Figure& figure) const
{
    const rules::GameState& state = unit.state();
    const bool unseen = !rules::localSeesEverything(state) && !unit.isVisibleTo(m_context.viewerSlot());
    const bool indoors = !state.game.prefers(Preference::ShowUnitsOverCities) && unit.isInCity() && !unit.selected &&
                         !unit.animating && !figure.inSpotlight;
    const Action action = figure.animation.action();
    const bool exposed = figure.animation.isVisible() && (isAttack(action) || action == Action::Death);
    return figure.gone || ((unseen || indoors) && !exposed && !isExtra(unit));
}

void MapCast::drawUnit(FramePainter& painter, const Unit& unit, bool withMarker, Point across)
{
    const Figure& figure = m_figures.of(unit);
    if (isConcealed(unit, figure))
        return;
    const Unit* member = m_figures.shownMember(unit);
    const AnimationInstance& front = member ? m_figures.of(*member).animation : figure.animation;
    const Point place = toScreen(figure.animation.position()) + across;
    const Point at = unit.animating ? place : toScreen(front.position()) + across;
    const bool alive = front.action() != Action::Death;

    if (alive && unit.state().game.prefers(Preference::ShowTeamColourDisc) && !unit.isInCity())
        drawColourDisc(painter, liveryOf(unit), at);
    if (alive && withMarker && unit.selected)
        drawMarker(painter, at, m_marker.frame());

    if (member) {
        const bool crowded = figure.champion && front.direction() == core::kEast;
        drawFigure(painter, unit, place + painter.scaled(crowded ? kOutOfTheWay : kBesideMember));
    }
    drawFigure(painter, member ? *member : unit, at);
    if (alive)
        drawBar(painter, unit, at + painter.scaled(kBarOffset));
}

void MapCast::drawColourDisc(FramePainter& painter, const Livery& livery, Point at) const
{
    const InterfaceArt& art = m_context.art();
    const engine::Sprite& disc = art.tileHighlights[m_context.mainScreen().view().isZoomedOut() ? 1 : 0];
    const Point corner = at - Point{disc.width() / 2, disc.height() / 2};
    disc.draw(painter.canvas(), corner, art.playerColours.palette(livery.colour));
    painter.cover(Rect::at(corner, disc.size()));
}

void MapCast::drawFigure(FramePainter& painter, const Unit& unit, Point at)
{
    const AnimationInstance& animation = m_figures.of(unit).animation;
    const Livery livery = liveryOf(unit);
    if (animation.hasAction(Action::Default))
        return painter.draw(animation, livery, at);

    // A scenario's unit type may come without animations, and must not be invisible for that.
    const InterfaceArt& art = m_context.art();
    const engine::Sprite& icon = art.unitIcon(unit.state().scenario, unit.type, unit.leader().era);
    const Point corner = at - Point{icon.width() / 2, icon.height() * 3 / 4};
    icon.draw(painter.canvas(), corner, art.playerColours.palette(livery.colour));
    painter.cover(Rect::at(corner, icon.size()));
}

void MapCast::drawBar(FramePainter& painter, const Unit& unit, Point at) const
{
    const bool onItsTile = !unit.animating && !isExtra(unit);
    drawHitPointBar(m_context.art(), painter.canvas(), unit, at, onItsTile ? StackMarks::Yes : StackMarks::No);
    painter.cover(kBarReach.moved(at));
}

/// The short way round a seam, so that a figure may walk over the edge of the map and be drawn beyond it.
Point MapCast::toScreen(Point mapPixel) const
{
    const MapView& view = m_context.mainScreen().view();
    const core::MapGrid& map = m_context.game().world;
    Point offset = mapPixel - mapPixelOf(view.centre());
    if (map.wrapsX())
        offset.x = shortWay(offset.x, map.width * kMapStep.x);
    if (map.wrapsY())
        offset.y = shortWay(offset.y, map.height * kMapStep.y);
    const int halvings = view.isZoomedOut() ? 1 : 0;
    return view.area().centre() + Point{offset.x >> halvings, offset.y >> halvings};
}

} // namespace interface
