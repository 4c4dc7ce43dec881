// The window of the wonders.
#include "assets/advisors/backdrop.h"
#include "assets/advisors/jobs.h"
#include "assets/ui/panels.h"
#include "assets/ui/sheet.h"
#include "screens/advisors/page_layouts.h"

namespace advisors {
namespace {

using namespace ui;
using Layout = screens::WondersLayout;

constexpr Livery kWonders{kAmber, "great-pyramid"};

/// A fluted column of the hall in which the wonders hang.
void column(Drawing& drawing, float middle)
{
    constexpr int kFlutes = 6;
    const Box shaft{middle - 18, 104, middle + 18, 690};
    const Paint marble = rightward({kParchment.dark, kIvory.light, kParchment.dark, kSepia});
    drawing.shadow(rectangle(shaft), kBlack.faded(0.6F), 3, {3, 2});
    drawing.fill(rectangle(shaft), marble);
    for (int flute = 1; flute < kFlutes; ++flute) {
        const float x = shaft.left + shaft.width() * flute / kFlutes;
        drawing.fill(rectangle({x - 0.7F, shaft.top, x + 0.7F, shaft.bottom}), kSepia.faded(0.45F));
    }
    for (const auto& [y, outward] : {std::pair{shaft.top, -1.0F}, {shaft.bottom, 1.0F}}) {
        relief(drawing, rounded(Box::around({middle, y + 4 * outward}, 44, 9), 4), kGold);
        relief(drawing, rounded(Box::around({middle, y + 14 * outward}, 54, 11), 1.5F), kIvory);
    }
}

/// An arched alcove of the hall with a plinth in it, waiting for a wonder: the shape of one, dim, as if still only
/// a plan, stands on it. The alcove lies wholly under the frame of the box that the screen lays over it when a wonder
/// is held or being built there.
void alcove(Drawing& drawing, const Box& niche, std::string_view awaited)
{
    constexpr float kSpring = 46;
    const float middle = niche.centre().x;
    Path arch;
    arch.moveTo({niche.left, niche.bottom}).lineTo({niche.left, niche.top + kSpring});
    arch.arc({niche.left, niche.top, niche.right, niche.top + 2 * kSpring}, 180, 360);
    arch.lineTo({niche.right, niche.bottom}).close();

    // The recess, lit from a lamp above the plinth.
    drawing.fill(arch.moved({0, 1}), kWhite.faded(0.16F));
    drawing.fill(arch, downward({kSlate.dark.darker(0.45F), kSlate.dark.darker(0.1F), kSlate.dark.darker(0.3F)}));
    drawing.within(arch, [&] {
        drawing.fill(rectangle(niche),
                     outward({kGold.light.faded(0.22F), kGold.middle().faded(0.08F), kGold.dark.faded(0)}, 0.62F,
                             {0.5F, 0.18F}));
        for (int course = 1; course < 4; ++course) {
            const float y = niche.top + kSpring + 30.0F * course;
            drawing.fill(rectangle({niche.left, y, niche.right, y + 1}), kBlack.faded(0.22F));
            drawing.fill(rectangle({niche.left, y + 1, niche.right, y + 2}), kWhite.faded(0.05F));
        }
    });
    drawing.innerShadow(arch, kBlack.faded(0.85F), 4, {0, 3});
    // A stone moulding round the arch, with a gilt line inside it.
    drawing.stroke(arch, kOutline.faded(0.7F), 6);
    drawing.stroke(arch, downward({kIvory.light, kParchment.dark.darker(0.2F)}), 4);
    drawing.stroke(arch, kGold.middle().faded(0.8F), 1);

    // The keystone over the arch.
    const float crown = niche.top;
    relief(
        drawing,
        polygon(
            {{middle - 11, crown - 4}, {middle + 11, crown - 4}, {middle + 7, crown + 14}, {middle - 7, crown + 14}}),
        kParchment);

    // The floor of the alcove and the plinth that stands on it.
    const Box floor{niche.left + 1, niche.bottom - 12, niche.right - 1, niche.bottom};
    drawing.fill(rectangle(floor), downward({kParchment.dark.darker(0.35F), kSepia.darker(0.55F)}));
    drawing.fill(rectangle({floor.left, floor.top, floor.right, floor.top + 1}), kIvory.light.faded(0.5F));
    const Paint marble = rightward({kParchment.dark.darker(0.1F), kIvory.light, kParchment.dark, kSepia});
    const float base = floor.top;
    const Box foot = Box::around({middle, base - 6}, 150, 12);
    const Box dado = Box::around({middle, foot.top - 20}, 122, 40);
    const Box cap = Box::around({middle, dado.top - 5}, 142, 10);
    drawing.shadow(rectangle({foot.left, cap.top, foot.right, foot.bottom}), kBlack.faded(0.6F), 4, {4, 2});
    for (const Box& slab : {foot, dado, cap}) {
        drawing.fill(rectangle(slab), marble);
        drawing.stroke(rectangle(slab.inset(0.5F)), kOutline.faded(0.55F));
    }
    drawing.fill(rectangle({cap.left, cap.top, cap.right, cap.top + 2}), kWhite.faded(0.35F));
    drawing.mottle(rectangle(dado), 0.35F);
    // A sunken panel on the plinth's face, with a laurel cut into it.
    const Box panel = dado.inset(14, 7);
    drawing.innerShadow(rectangle(panel), kInk.faded(0.6F), 1.2F, {0.5F, 1});
    drawing.stroke(rectangle(panel.inset(0.5F)), kSepia.faded(0.6F));
    drawing.fill(Emblem("laurels", panel.square(0.9F)), kSepia.faded(0.75F));
    // The awaited wonder, a faint outline of gilt light above the plinth.
    const Emblem plan(awaited, Box::around({middle, cap.top - 37}, 76));
    drawing.fill(plan, kGold.light.faded(0.1F));
    drawing.stroke(plan, kGold.light.faded(0.22F), 0.8F);
}

/// The card of a box reaches past the box's left edge, where the wonder's name begins, so that its frame stands
/// clear of the name. The hall holds every card, each with its alcove in it; the box's own pictures lay the same
/// card over it from the box's edge on, so that the part left of it joins them without a seam.
/// Its foot stands as far below the picture as its side stands from the leaf of particulars.
constexpr Box kCard{-14, 4, 368, 194};
constexpr Framing kCardFrame{.width = 5, .radius = 7};
constexpr float kBandBottom = 18;
constexpr float kRibbonLeft = 30;
constexpr float kRibbonRight = 280;
constexpr float kRibbonFork = 5;

void card(Drawing& drawing, const Box& box)
{
    parchment(drawing, rounded(box.inset(1), kCardFrame.radius - 1));
    frame(drawing, box, kCardFrame);
}

void paintHall(Drawing& drawing)
{
    slateBackdrop(drawing);
    column(drawing, 44);
    column(drawing, 980);
    slatePanel(drawing, {76, 82, 948, 716});
    static constexpr std::array<std::string_view, Layout::kColumns * Layout::kRows> kAwaited{
        "great-pyramid", "lighthouse", "greek-temple", "coliseum", "pagoda", "obelisk"};
    for (int index = 0; index < Layout::kBoxes.count; ++index) {
        const Box box(Layout::kBoxes[index]);
        const Box placed = kCard.moved({box.left, box.top});
        drawing.shadow(rounded(placed, kCardFrame.radius), kBlack.faded(0.55F), 4, {2, 3});
        card(drawing, placed);
        alcove(drawing, placed.inset(18, 16).moved({0, 2}), kAwaited[index]);
    }
    titleCartouche(drawing, kWonders);
    divider(drawing, {512, 740}, 600, kGold.middle());
}

void paintFrame(Drawing& drawing)
{
    card(drawing, kCard);
}

void paintOverlay(Drawing& drawing)
{
    const Box face = Layout::kPlayerColour;
    const Box picture = Layout::kPicture;
    const Box leader = Layout::kLeader;
    // Parchment over the wash, but for the ribbon of the player's colour.
    const Box below{face.left, kBandBottom, face.right, face.bottom};
    parchment(drawing, rectangle(below));
    const float middle = (face.top + kBandBottom) / 2;
    parchment(drawing, polygon({{face.left, face.top},
                                {kRibbonLeft, face.top},
                                {kRibbonLeft + kRibbonFork, middle},
                                {kRibbonLeft, kBandBottom},
                                {face.left, kBandBottom}}));
    parchment(drawing, polygon({{kRibbonRight, face.top},
                                {face.right, face.top},
                                {face.right, kBandBottom},
                                {kRibbonRight, kBandBottom},
                                {kRibbonRight - kRibbonFork, middle}}));
    // The ribbon is hemmed in gilt and catches the light along its upper half.
    const Box ribbon{kRibbonLeft, face.top, kRibbonRight, kBandBottom};
    drawing.fill(rectangle({ribbon.left + kRibbonFork, ribbon.top, ribbon.right - kRibbonFork, middle}),
                 downward({kWhite.faded(0.3F), kWhite.faded(0)}));
    drawing.fill(rectangle({ribbon.left + kRibbonFork, middle, ribbon.right - kRibbonFork, ribbon.bottom}),
                 downward({kBlack.faded(0), kBlack.faded(0.25F)}));
    for (const float y : {ribbon.top, ribbon.bottom - 1})
        drawing.fill(rectangle({ribbon.left, y, ribbon.right, y + 1}), sheen(kGold));
    // The name is written on the card itself, over a gilt rule that runs to the leader's frame.
    const float rule = 45;
    drawing.fill(rectangle({face.left, rule, leader.left - 8, rule + 1}),
                 rightward({kGold.dark.faded(0), kGold.dark, kGold.dark, kGold.dark.faded(0)}));
    drawing.fill(rectangle({face.left, rule + 1, leader.left - 8, rule + 2}),
                 rightward({kWhite.faded(0), kWhite.faded(0.5F), kWhite.faded(0.5F), kWhite.faded(0)}));
    // The particulars, on a lighter leaf beside the picture.
    const Box leaf{picture.right + 10, 78, leader.right + 4, picture.bottom - 14};
    drawing.fill(rounded(leaf, 4), kIvory.light.faded(0.85F));
    drawing.stroke(rounded(leaf.inset(0.5F), 4), kSepia.faded(0.6F));
    // The niche in which the wonder's model stands, lit from above like the alcoves of the hall.
    drawing.fill(rectangle(picture), downward({kBlue.light.lighter(0.25F), kBlue.middle(), kSlate.light}));
    drawing.fill(rectangle(picture), outward({kGold.light.faded(0.35F), kGold.light.faded(0.1F), kGold.light.faded(0)},
                                             0.7F, {0.5F, 0.3F}));
    drawing.innerShadow(rectangle(picture), kBlack.faded(0.7F), 3, {0, 1.5F});
    well(drawing, leader, 0);
    frame(drawing, leader.inset(-3), {.width = 3, .radius = 2});
}

} // namespace

void makeWondersWindow(const kit::Workshop& workshop)
{
    writePicture(workshop, Layout::kBackgroundFile, kScreen, paintHall);
    writePicture(workshop, Layout::kFrameFile, Layout::kBoxes.size(), paintFrame, kSlate.dark);
    writePicture(workshop, Layout::kOverlayFile, Layout::kBoxes.size(), paintOverlay, kSepia);
}

} // namespace advisors
