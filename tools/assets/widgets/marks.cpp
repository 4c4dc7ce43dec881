/*
 * Draws small marks and icons and writes them as four sheets. makeMarks hands each painter to a
 * Sheet, which gives it a drawing to fill and, for some cell sets, an index that selects the
 * picture or colour. The painters share no state. Within each one the order of calls matters,
 * because later shapes cover earlier ones.
 */
#include "assets/widgets/jobs.h"
#include "interface/style/widget_sheets.h"

namespace widgets {
namespace {

using namespace ui;
using namespace interface;

/// An aircraft seen from above, drawn in a few bold shapes: at this size a detailed emblem blurs to a squiggle.
void paintAirTrade(Drawing& drawing)
{
    const Box face = button(drawing, drawing.bounds(), Look::Normal, {kBlue, kRound}).inset(3, 2);
    // Corners are fractions of the face, so the shape scales with it. Mirroring turns down into 1
    // - down: a wing root at 0.42 lands at 0.58 on the other side.
    const auto shape = [&](std::initializer_list<std::pair<float, float>> corners, bool isMirrored) {
        std::vector<Vec2> points;
        for (const auto& [across, down] : corners)
            points.push_back(face.point(across, isMirrored ? 1 - down : down));
        return polygon(points);
    };
    for (const bool isMirrored : {false, true}) {
        drawing.fill(shape({{0.62F, 0.42F}, {0.40F, 0}, {0.28F, 0}, {0.36F, 0.42F}}, isMirrored), kIvory.light);
        drawing.fill(shape({{0.18F, 0.44F}, {0.08F, 0.16F}, {0.01F, 0.16F}, {0.05F, 0.44F}}, isMirrored), kIvory.light);
    }
    // The body is symmetric already and needs no mirroring. Painted last, it overlaps the wing
    // roots and joins both halves into one silhouette.
    drawing.fill(shape({{1, 0.5F}, {0.86F, 0.36F}, {0.08F, 0.38F}, {0, 0.5F}, {0.08F, 0.62F}, {0.86F, 0.64F}}, false),
                 kIvory.light);
}

void paintCityStatus(Drawing& drawing, int kind)
{
    // The values are cell indices: 0 is the mask on violet, 1 the star without a button, and any
    // other index falls through to the dove on blue.
    enum { kEspionage, kCapital };
    if (kind == kCapital) {
        const Path capital = star({9, 9.7F}, 5, 8.3F, 3.7F);
        drawing.stroke(capital, kOutline, 2);
        drawing.fill(capital, kBrightGold.paint());
        drawing.emboss(capital, 2, 0.5F);
        return;
    }
    const bool isEspionage = kind == kEspionage;
    button(drawing, drawing.bounds(), Look::Normal, {isEspionage ? kViolet : kBlue, kRound});
    drawing.fill(Emblem(isEspionage ? "domino-mask" : "peace-dove", drawing.bounds().inset(3)), kWhite);
}

void paintMovementLight(Drawing& drawing, int state)
{
    // Indexed directly by state, so the cell set may hold no more than three cells.
    constexpr std::array<Ink, 3> kLights{0x30e040, 0xffd820, 0xf02818};
    drawing.fill(rounded(drawing.bounds(), 2), kOutline);
    drawing.fill(
        rounded(drawing.bounds().inset(1), 1),
        outward({kLights[state].lighter(0.7F), kLights[state], kLights[state].darker(0.25F)}, 0.9F, {0.3F, 0.3F}));
}

/// A compass rose in a gold ring.
void paintWindowIcon(Drawing& drawing, int)
{
    const Box box = drawing.bounds();
    const Box face = button(drawing, box, Look::Normal, {kBlue, kRound, kBrightGold});
    // The long points have a radius of 0.56 of the face's width, more than half of it: on a face
    // 20 wide they reach 11.2 from the centre, not 10.
    const Path rose = star(face.centre(), 4, face.width() * 0.56F, face.width() * 0.15F);
    drawing.fill(star(face.centre(), 4, face.width() * 0.38F, face.width() * 0.12F).turned(45, face.centre()),
                 kRed.light.lighter(0.15F));
    relief(drawing, rose, kBrightGold);
    drawing.emboss(rose, 2);
}

/// An upright anchor in bold strokes, for the same reason.
void paintWaterTrade(Drawing& drawing)
{
    const Box face = button(drawing, drawing.bounds(), Look::Normal, {kTeal, kRound}).inset(3, 1.5F);
    const Vec2 hub = face.point(0.5F, 0.42F);
    const float reach = face.height() * 0.46F;
    std::vector<Vec2> arms;
    // Eleven points run from 15 to 165 degrees, and as y grows downwards they hang below the hub.
    // Step 5, at 90 degrees, lies at 0.42 + 0.46 = 0.88 of the height, just inside the shank's end
    // at 0.9, so arms and shank meet.
    for (int step = 0; step <= 10; ++step) {
        const float angle = kit::radians(15.0F + 15.0F * static_cast<float>(step));
        arms.push_back(hub + Vec2{std::cos(angle) * reach * 1.35F, std::sin(angle) * reach});
    }
    drawing.stroke(line(arms), kIvory.light, 1.7F);
    const auto bar = [&](Vec2 from, Vec2 to) { return rectangle({from.x, from.y, to.x, to.y}); };
    drawing.fill(bar(face.point(0.46F, 0.16F), face.point(0.54F, 0.9F)), kIvory.light);
    drawing.fill(bar(face.point(0.34F, 0.24F), face.point(0.66F, 0.34F)), kIvory.light);
    drawing.stroke(circle(face.point(0.5F, 0.1F), 1.3F), kIvory.light, 1.1F);
    for (const Vec2 tip : {arms.front(), arms.back()})
        drawing.fill(circle(tip, 1.2F), kIvory.light);
}

} // namespace

void makeMarks(const kit::Workshop& workshop)
{
    Sheet()
        .paint(kAirTradeCells[0], paintAirTrade)
        .paint(kWaterTradeCells[0], paintWaterTrade)
        .write(workshop, kAirTradeCells.file, kOutline);
    Sheet().paint(kCityStatusCells, paintCityStatus).write(workshop, kCityStatusCells.file, kOutline);
    Sheet().paint(kMovementLightCells, paintMovementLight).write(workshop, kMovementLightCells.file, kOutline);
    // Both sizes go into one file, so their cells must not overlap. The painter measures
    // everything from its bounds and therefore serves either size.
    Sheet()
        .paint(kLargeWindowIconCells, paintWindowIcon)
        .paint(kSmallWindowIconCells, paintWindowIcon)
        .write(workshop, kLargeWindowIconCells.file, kOutline);
}

} // namespace widgets
