/*
 * Paints the parts shared by the advisors' pages in layers, where whatever comes later covers what
 * came before. `advisorBackdrop` sets that order: slate, parchment, banner, alcove and finally the
 * title. A livery supplies the enamel colours and the emblem, so one set of shapes serves each
 * advisor. The remaining functions add fields, row tints and frames on top of a finished page.
 */
#include "assets/advisors/backdrop.h"

#include "assets/ui/buttons.h"
#include "assets/ui/panels.h"
#include "screens/advisors/advisor_sheets.h"

namespace advisors {
namespace {

using namespace ui;

// The badges at its ends reach lower than the plate: they are 50 pixels high around y 34.5 and so
// end at 59.5, before their shadow.
constexpr Box kCartouche{214, 13, 810, 56};

void badge(Drawing& drawing, Vec2 centre, const Livery& livery)
{
    const Box box = Box::around(centre, 50);
    drawing.shadow(ellipse(box), kBlack.faded(0.5F), 2, {0, 2});
    emblemButton(drawing, box, Look::Normal, livery.emblem, {livery.enamel, kRound});
}

/// The curtained recess in which the advisor stands. The dialog box covers its foot.
void alcove(Drawing& drawing, const Livery& livery)
{
    const Box head = screens::kAdvisorHead;
    // The box starts above the screen. With a radius of 10, its top corners end at y -2, so the
    // sides meet the screen's edge straight.
    const Box box{head.left - 8, -12, head.right + 8, head.bottom + 10};
    const Path recess = rounded(box, 10);
    drawing.shadow(recess, kBlack.faded(0.5F), 3, {0, 2});
    drawing.within(recess, [&] {
        constexpr int kFolds = 11;
        const Ink lit = livery.enamel.middle();
        const float fold = box.width() / kFolds;
        for (int index = 0; index < kFolds; ++index) {
            // Each fold is a pixel wider than its pitch, which hides the seams; the last one's
            // excess is cut off by the recess.
            drawing.fill(rectangle(Box::at(box.left + fold * index, box.top, fold + 1, box.height())),
                         rightward({livery.enamel.dark, lit, lit, livery.enamel.dark}));
        }
        drawing.fill(recess,
                     outward({livery.enamel.light.lighter(0.5F).faded(0.6F), livery.enamel.light.faded(0)}, 0.6F));
    });
    drawing.innerShadow(recess, kBlack.faded(0.7F), 5);
    frame(drawing, box, {.width = 5, .radius = 10});
    // Painted last so that the dialog box's shadow falls across both curtain and frame.
    drawing.shadow(rounded(screens::kDialogBox, 8), kBlack.faded(0.5F), 2.5F, {0, 2});
}

/// A banner hangs above the tabs.
void banner(Drawing& drawing, const Livery& livery)
{
    // A pennant in fractions of its box: the sides stop at nine tenths of the height, about y 202,
    // and the tip reaches 222. Insetting by 4 gives the same outline for the gold hem.
    const auto cloth = [](float inset) {
        const Box box = Box{10, 18, 56, 222}.inset(inset);
        return polygon({box.point(0, 0), box.point(1, 0), box.point(1, 0.9F), box.point(0.5F, 1), box.point(0, 0.9F)});
    };
    const Tones& enamel = livery.enamel;
    drawing.shadow(cloth(0), kBlack.faded(0.7F), 2, {1, 3});
    drawing.fill(cloth(0), rightward({enamel.dark, enamel.light, enamel.middle(), enamel.light, enamel.dark}));
    drawing.mottle(cloth(0), 0.6F);
    drawing.stroke(cloth(4), kGold.light.faded(0.8F), 1.2F);
    relief(drawing, Emblem(livery.emblem, Box::around({33, 112}, 32)), kBrightGold);
    // Two pairs of stars mirrored about the emblem's centre at y 112, at distances of 66 and 42.
    for (const float y : {46.0F, 70.0F, 154.0F, 178.0F})
        drawing.fill(star({33, y}, 4, 6, 2), kGold.light.faded(0.85F));
    // The rod comes after the cloth, whose top edge it hides.
    drawing.fill(rounded({6, 14, 60, 20}, 3), sheen());
    rivet(drawing, {8, 17}, 3.5F);
    rivet(drawing, {58, 17}, 3.5F);
}

} // namespace

void titleCartouche(Drawing& drawing, const Livery& livery)
{
    const Path plate = rounded(kCartouche, 8);
    drawing.shadow(plate, kBlack.faded(0.4F), 2, {0, 2});
    drawing.fill(plate, kIvory.paint());
    frame(drawing, kCartouche, {.width = 4, .radius = 8});
    // The badges follow the frame because they cover its two ends.
    badge(drawing, kCartouche.point(0, 0.5F), livery);
    badge(drawing, kCartouche.point(1, 0.5F), livery);
}

void advisorBackdrop(Drawing& drawing, const Livery& livery)
{
    slateBackdrop(drawing);
    parchmentPanel(drawing, kPage, {.width = 5, .radius = 10});
    // The close plate takes the page's bottom-right corner, in place of that corner's scroll: a scroll cut off by the
    // plate would look mislaid, and the lists leave no room for one beside it.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}})
        cornerScroll(drawing, kPage.inset(11), corner, 48, kSepia.faded(0.7F));
    banner(drawing, livery);
    alcove(drawing, livery);
    titleCartouche(drawing, livery);
}

void headedField(Drawing& drawing, const Box& box, float headingBottom, const Livery& livery)
{
    field(drawing, box);
    // The clip keeps the tint off the field's border and rounded corners, so the band can use the
    // full box. The rule takes the band's last pixel, leaving rows free to start at
    // `headingBottom`.
    drawing.within(rounded(box.inset(1), 4), [&] {
        const Ink tint = livery.enamel.light;
        drawing.fill(rectangle({box.left, box.top, box.right, headingBottom}),
                     downward({tint.faded(0.08F), tint.faded(0.22F)}));
        drawing.fill(rectangle({box.left, headingBottom - 1, box.right, headingBottom}), kSepia);
    });
}

void stripes(Drawing& drawing, const Box& first, int count, const Livery& livery)
{
    // Rows count from 0 and the odd ones are tinted: a count of 5 tints rows 1 and 3, a count of 0
    // or 1 none.
    for (int row = 1; row < count; row += 2)
        drawing.fill(rectangle(first.moved({0, first.height() * row})), livery.enamel.light.faded(0.09F));
}

void pictureFrame(Drawing& drawing, const Box& picture)
{
    drawing.shadow(rectangle(picture.inset(-4)), kBlack.faded(0.5F), 2, {0, 2});
    // Negative insets grow outwards, so the frame surrounds the picture without covering it. The
    // black runs one pixel under the frame to leave no gap between them.
    drawing.fill(rectangle(picture.inset(-1)), kBlack);
    frame(drawing, picture.inset(-4), {.width = 4, .radius = 3});
}

} // namespace advisors
