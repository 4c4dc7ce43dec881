#include "interface/animation/animator.h"

#include "engine/engine.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_messages.h"
#include "interface/map/map_view.h"
#include "interface/map/unit_stacks.h"
#include "interface/orders/map_overlays.h"
#include "interface/style/interface_art.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace interface {

void Animator::step()
{
    Context& context = m_screen.context();
    if (!context.isPlaying())
        return;
    m_screen.refreshMap();
    engine::Canvas& layer = m_screen.layer().canvas();
    layer.clear(layer.colourKey());
    drawCitySiteOutline(context, layer);
    drawPointerOverlay(context, layer);
    drawVisibleUnits();
    m_screen.messages().draw(layer, m_screen.canvas());
    m_screen.updateAll();
}

void Animator::drawVisibleUnits()
{
    Context& context = m_screen.context();
    for (const rules::Unit& unit : context.game().units) {
        if (!m_screen.view().isTileInView(unit.pos) || !isShownTo(unit, context.viewerSlot()) ||
            m_screen.unitToShowAt(unit.pos) != &unit)
            continue;
        const engine::Point centre = m_screen.view().tileCentre(unit.pos);
        if (unit.selected && !markerHidden)
            drawGoToMarker(centre);
        const engine::Size icon = context.art().unitIcon(unit.state().scenario, unit.type, unit.leader().m_iEra).size();
        context.art().drawUnitIcon(m_screen.layer().canvas(), unit,
                                   centre - engine::Point{icon.width / 2, icon.height});
    }
}

void Animator::finishMoves()
{
    step();
}

void Animator::waitMs(engine::Milliseconds duration, bool pump)
{
    step();
    if (pump)
        m_screen.engine().messages().pumpAllMessages();
    platform::backend().sleepFor(duration * platform::Microseconds{1000});
}

void Animator::showFortifying(rules::Unit&)
{
    step();
}

void Animator::showJob(rules::Unit&, core::Job)
{
    step();
}

void Animator::drawGoToMarker(engine::Point centre)
{
    const Context& context = m_screen.context();
    const engine::Sprite& marker = context.art().tileHighlights[m_screen.view().isZoomedOut() ? 1 : 0];
    marker.draw(m_screen.layer().canvas(), centre - engine::Point{marker.width() / 2, marker.height() / 2},
                context.art().playerColours.palette(context.viewer().m_iColour));
}

bool Animator::drawAnimationInRect(const rules::Unit&, engine::Canvas&, const engine::Rect&)
{
    return false;
}

} // namespace interface
