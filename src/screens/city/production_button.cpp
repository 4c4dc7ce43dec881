/*
 * Paints the city's current production onto a push button: the plain button first, then a picture,
 * then the name over both. Units take their picture from the animation art or, for planes, from
 * fixed pictures; improvements use the city screen's large icons. Nothing is kept between draws
 * but the city pointer, so a change of production shows at the next draw.
 */
#include "screens/city/production_button.h"

#include "base/math.h"
#include "interface/animation/animator.h"
#include "interface/animation/frame_painter.h"
#include "interface/map/main_screen.h"
#include "interface/ports/screens.h"
#include "interface/style/colours.h"
#include "interface/style/interface_art.h"
#include "interface/style/widget_sheets.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit_art.h"
#include "screens/common/drawing.h"

namespace screens {
namespace {

using engine::Point;

/// From this index on only wonders and spaceship parts show a picture.
constexpr int kFirstWithoutPicture = 60;
constexpr int kPreviewFrame = 3;

// Halves are rounded down: a picture of 51 by 40 centred on (100, 50) gets its corner at (75, 30).
Point cornerToCentre(const engine::Sprite& picture, Point centre)
{
    return centre - Point{picture.width() / 2, picture.height() / 2};
}

} // namespace

ProductionButton::ProductionButton(interface::Context& context) : PushButton(context.engine()), m_context(context) {}

void ProductionButton::draw()
{
    PushButton::draw();
    // Without a city or a production the plain button is left.
    if (!m_city || m_city->getProduction().isNothing())
        return;

    const rules::Build build = m_city->getProduction();
    if (build.isUnit())
        drawUnitPreview(build.item);
    else
        drawImprovement(build.item);

    const int middle = canvas().height() / 2;
    useFont(m_context, canvas(), 10, interface::kBlack);
    // The name of a unit starts 8 pixels lower. On a canvas 100 high it gets the rows from 66 to
    // 92, an improvement's those from 58.
    canvas().drawWrappedTextCentred(m_city->nameOf(build), {10, middle + (build.isUnit() ? 16 : 8), 104, middle + 42});
}

void ProductionButton::drawImprovement(int improvement)
{
    const core::Building& building = m_city->state.scenario.buildings[improvement];
    // Such an improvement still gets its name, which draw adds after this returns.
    if (improvement >= kFirstWithoutPicture && !building.isAnyWonder() && !building.isSpaceshipPart())
        return;
    if (const engine::Sprite* icon = m_context.screens().city->improvementIcon(improvement, /*large=*/true))
        icon->draw(canvas(), cornerToCentre(*icon, clientBounds().centre() - Point{0, 19}));
}

void ProductionButton::drawUnitPreview(int unitType)
{
    const rules::Leader& owner = m_city->owner();
    interface::AnimationInstance preview(m_context.rand());
    m_context.mainScreen().animator().manager().acquire(
        rules::unitArtPath(m_city->state.scenario.unitTypes[unitType].name, owner.era), preview,
        interface::AmbientSounds::No);
    // This comes before the plane test, so a plane without a default action shows no picture
    // either, though its picture does not come from the animation.
    if (!preview.hasAction(interface::Action::Default))
        return;

    const interface::InterfaceArt& art = m_context.art();
    const Point centre = clientBounds().centre();
    if (const int plane = unitType - interface::kFirstPlaneType; base::inRange(plane, interface::kPlaneCells.count)) {
        const engine::Sprite& picture = art.planePictures[plane];
        const Point at = cornerToCentre(picture, centre - Point{0, 5});
        // The shadow goes down first, at the same corner, so that the picture covers it.
        art.smallPlanePictures[plane].drawDarknessMap(canvas(), at, art.explosionColours);
        picture.draw(canvas(), at, art.playerColours.dress(picture.palette(), owner.colour));
    } else {
        // The remainder keeps the frame within short animations: with 10 frames it is frame 3,
        // with 2 it is frame 1.
        interface::FramePainter(art, canvas(), canvas())
            .drawCentred(*preview.set(), {.frame = kPreviewFrame % preview.frameCount()}, {.colour = owner.colour},
                         centre - Point{0, 15});
    }
}

} // namespace screens
