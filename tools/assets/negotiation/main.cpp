// The negotiation screen: its three backgrounds, the arrows, the icons of the kinds of item and the advice box.
#include "assets/ui/buttons.h"
#include "assets/ui/panels.h"
#include "assets/ui/sheet.h"
#include "screens/negotiation/negotiation_layout.h"

namespace {

using namespace ui;
namespace layout = screens::negotiation_layout;

/// The icon of each kind of item, in the order of the panels.
constexpr std::array<std::string_view, 11> kCategoryEmblems{
    "scroll-quill", "crossed-swords", "barrier",   "treasure-map", "conversation", "ore",
    "gem-pendant",  "two-coins",      "open-book", "castle",       "wheelbarrow",
};

enum class Scene { Talk, Consider, Counter };

Box boxOf(const base::Rect& rect)
{
    return Box::at(static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.width()),
                   static_cast<float>(rect.height()));
}

/// The arch in which the other leader sits, with curtains either side.
void throne(Drawing& drawing)
{
    const Box head = boxOf(base::Rect::at(layout::kHead, layout::kHeadSize));
    const Box alcove = head.inset(-14);
    for (const float side : {-1.0F, 1.0F}) {
        const float x = side < 0 ? alcove.left - 70 : alcove.right;
        const Box curtain{x, 24, x + 70, 318};
        drawing.shadow(rounded(curtain, 6), kBlack.faded(0.5F), 4, {0, 3});
        drawing.fill(rounded(curtain, 6),
                     rightward({kRed.dark, kRed.light, kRed.dark, kRed.light.darker(0.2F), kRed.dark}));
        drawing.mottle(rounded(curtain, 6), 0.4F);
        drawing.fill(rectangle({curtain.left, curtain.top, curtain.right, curtain.top + 14}), sheen());
    }
    drawing.shadow(rounded(alcove, 12), kBlack.faded(0.6F), 5, {0, 3});
    drawing.fill(rounded(alcove, 12), downward({kSlate.light.lighter(0.25F), kSlate.dark}));
    drawing.fill(rounded(head, 8), outward({kParchment.light.faded(0.5F), kSlate.middle().faded(0)}, 0.8F));
    frame(drawing, alcove, {.width = 6, .radius = 12});
    rivet(drawing, {alcove.centre().x, alcove.top + 2}, 5);
}

/// The writing desk under the head, where the leader's words and the replies are written.
void desk(Drawing& drawing, Scene scene)
{
    // It reaches up under the arch, so that the title has room above it; the writing runs close to the sides, so
    // the ornament is kept to studs on the frame's corners.
    const Box sheet{290, 314, 742, scene == Scene::Talk ? 566.0F : 708.0F};
    parchmentPanel(drawing, sheet, {.width = 5, .radius = 10});
    for (const float x : {sheet.left + 4, sheet.right - 4})
        for (const float y : {sheet.top + 4, sheet.bottom - 4})
            rivet(drawing, {x, y}, 5);
    if (scene == Scene::Talk)
        divider(drawing, {sheet.centre().x, 420}, 300, kSepia.faded(0.6F));
}

/// The ivory plate on which a pair of scrolling arrows stands, the upper one at `up`. The screen draws a
/// live arrow only while the list can scroll that way; until then its place is a sunken well with the arrow
/// faintly pressed into it, so that it reads as idle rather than as a blank button.
///
/// The plate is an ear of the list it scrolls: it reaches back under that list's frame toward `toward` (the x of
/// the list's edge), framed like it, so that the arrows belong to the list instead of floating beside it.
void arrowBay(Drawing& drawing, const base::Rect& up, float toward)
{
    const Box bay = boxOf(base::Rect::at(up.topLeft(), {up.width(), 2 * up.height()})).inset(-3);
    const Box ear{std::min(bay.left, toward), bay.top, std::max(bay.right, toward), bay.bottom};
    drawing.shadow(rounded(ear, 6), kBlack.faded(0.45F), 3, {0, 2});
    drawing.fill(rounded(ear, 6), downward({kIvory.light, kParchment.dark}));
    frame(drawing, ear, {.width = 3, .radius = 6});
    const Box upper = boxOf(up).inset(2);
    for (const auto& [well, direction] :
         {std::pair{upper, Direction::Up}, {upper.moved({0, static_cast<float>(up.height())}), Direction::Down}}) {
        drawing.fill(rounded(well, 4), kParchment.dark.darker(0.08F));
        drawing.innerShadow(rounded(well, 4), kInk.faded(0.55F), 1.2F, {0.4F, 1.0F});
        drawing.fill(arrowhead(Box::around(well.centre(), well.shorterSide() * 0.5F), direction), kSepia.faded(0.45F));
    }
}

/// The table of the proposal, with its two columns and their scrolling arrows' wells.
void dealTable(Drawing& drawing)
{
    const Box table = boxOf(layout::kTable).inset(-8);
    const Box framed{table.left, 436, table.right, 580};
    // The ears go first, so that the table's own frame closes over their inner ends.
    arrowBay(drawing, layout::spot(layout::Spot::TableLeftUp), framed.left + 2);
    arrowBay(drawing, layout::spot(layout::Spot::TableRightUp), framed.right - 2);
    field(drawing, framed);
    // The columns' headings stand above a gilt rule, as the lists' headings do on the other screens; with nothing on
    // the table the rule is all that shows, so it is kept light.
    drawing.fill(rectangle({framed.left + 4, framed.top + 4, framed.right - 4, framed.top + 22}),
                 downward({kGold.light.faded(0), kGold.middle().faded(0.18F)}));
    drawing.fill(
        rectangle({layout::kTableMiddle - 0.5F, framed.top + 26, layout::kTableMiddle + 0.5F, framed.bottom - 24}),
        kSepia.faded(0.35F));
    drawing.fill(rectangle({framed.left + 6, framed.top + 22, framed.right - 6, framed.top + 23.5F}),
                 kGold.dark.faded(0.6F));
}

/// The two lists of what each side could give.
void sidePanels(Drawing& drawing)
{
    for (const bool right : {false, true}) {
        const Box panel = boxOf(right ? layout::kRightPanel : layout::kLeftPanel);
        // The lists are written from their left edge: the sheet reaches further out on that side for a margin.
        const Box sheet{panel.left - static_cast<float>(layout::kListMargin), panel.top - 10, panel.right + 10,
                        panel.bottom + 10};
        arrowBay(drawing, layout::spot(right ? layout::Spot::RightPanelUp : layout::Spot::LeftPanelUp),
                 right ? sheet.left + 10 : sheet.right - 10);
        parchmentPanel(drawing, sheet, {.width = 4, .radius = 8});
    }
}

/// The three buttons under the table; the screen writes their names.
void tableButtons(Drawing& drawing)
{
    for (const layout::Spot spot : {layout::Spot::ClearTable, layout::Spot::ProposalTab, layout::Spot::AgreementsTab})
        button(drawing, boxOf(layout::buttonPlate(layout::spot(spot))).inset(0.5F), Look::Normal, {kIvory, 5, kGold});
}

/// The advisor's niche in the top right corner, over which the screen draws the portrait and the advice box.
void advisorCorner(Drawing& drawing)
{
    // Framed on all four sides, its top edge just inside the screen's.
    const Box niche{834, 2, 1018, 104};
    drawing.shadow(rounded(niche, 10), kBlack.faded(0.5F), 3, {0, 2});
    drawing.fill(rounded(niche, 10), downward({kBlue.light, kBlue.dark}));
    frame(drawing, niche, {.width = 4, .radius = 10});
}

/// The runner that leads from the foot of the screen to the desk, seen in perspective: it widens toward the viewer.
void runner(Drawing& drawing)
{
    constexpr float kTop = 540;
    constexpr float kBottom = 768;
    const auto edge = [](float y, float side) {
        const float share = (y - kTop) / (kBottom - kTop);
        return 512 + side * (200 + 110 * share);
    };
    const auto band = [&](float inset) {
        return polygon({{edge(kTop, -1) + inset, kTop},
                        {edge(kTop, 1) - inset, kTop},
                        {edge(kBottom, 1) - inset * 1.4F, kBottom},
                        {edge(kBottom, -1) + inset * 1.4F, kBottom}});
    };
    drawing.shadow(band(0), kBlack.faded(0.6F), 8, {0, -2});
    drawing.fill(band(0), downward({kRed.dark.darker(0.35F), kRed.dark, kRed.light.darker(0.25F)}));
    drawing.mottle(band(0), 0.5F);
    drawing.stroke(band(10), sheen(), 3);
    drawing.stroke(band(18), kGold.middle().faded(0.6F), 1);
    for (const float y : {612.0F, 672.0F, 738.0F}) {
        const float size = 26 + (y - kTop) * 0.12F;
        const Box lozenge = Box::around({512, y}, size * 1.6F, size);
        drawing.fill(diamond(lozenge), kGold.dark.faded(0.85F));
        drawing.fill(diamond(lozenge.inset(5, 3)), kRed.dark.darker(0.2F));
        drawing.fill(diamond(lozenge.inset(10, 6)), sheen());
        for (const float side : {-1.0F, 1.0F})
            drawing.fill(diamond(Box::around({512 + side * size * 1.6F, y}, size * 0.5F, size * 0.32F)),
                         kGold.middle().faded(0.8F));
    }
    // Fading into the dark of the hall.
    drawing.within(band(0), [&] {
        drawing.fill(rectangle({0, kTop, 1024, kBottom}), downward({kBlack.faded(0.5F), kBlack.faded(0)}));
    });
}

/// A banner that hangs from a gilt rod where the lists of items stand while a proposal is put together. The banners are
/// the hall's own, the same pair whoever comes to talk and however the talk goes: they carry the olive of the meeting
/// place, not a nation's arms or a mood.
void banner(Drawing& drawing, const Box& cloth, std::string_view emblem)
{
    constexpr float kNotch = 34;
    const float middle = cloth.centre().x;
    const Path shape = polygon({{cloth.left, cloth.top},
                                {cloth.right, cloth.top},
                                {cloth.right, cloth.bottom},
                                {middle, cloth.bottom - kNotch},
                                {cloth.left, cloth.bottom}});
    drawing.shadow(shape, kBlack.faded(0.55F), 6, {3, 5});
    drawing.fill(shape,
                 rightward({kBlue.dark, kBlue.light, kBlue.dark.lighter(0.1F), kBlue.light.darker(0.15F), kBlue.dark}));
    drawing.mottle(shape, 0.35F);
    drawing.within(shape, [&] {
        drawing.fill(rectangle(cloth),
                     downward({kBlack.faded(0.35F), kBlack.faded(0), kBlack.faded(0), kBlack.faded(0.3F)}));
    });
    // A gold border just inside the edge, following the notch.
    const Path border = polygon({{cloth.left + 9, cloth.top + 10},
                                 {cloth.right - 9, cloth.top + 10},
                                 {cloth.right - 9, cloth.bottom - 14},
                                 {middle, cloth.bottom - kNotch - 13},
                                 {cloth.left + 9, cloth.bottom - 14}});
    drawing.stroke(border, kOutline.faded(0.5F), 3.5F);
    drawing.stroke(border, sheen(), 2);
    const float badge = cloth.width() * 0.62F;
    const Box seal = Box::around({middle, cloth.top + 22 + badge / 2}, badge);
    drawing.shadow(circle(seal.centre(), badge / 2), kBlack.faded(0.5F), 2, {1, 2});
    drawing.fill(circle(seal.centre(), badge / 2), sheen());
    drawing.fill(circle(seal.centre(), badge / 2 - 4), outward({kBlue.light.lighter(0.15F), kBlue.dark}, 0.6F));
    relief(drawing, Emblem(emblem, seal.square(0.62F)), kGold);
    for (int star = 0; star < 3; ++star)
        drawing.fill(::ui::star({middle + (star - 1) * 22.0F, seal.bottom + 26}, 5, 6, 2.5F), sheen());
    // The rod, wider than the cloth, with a knob at each end.
    const Box rod{cloth.left - 12, cloth.top - 5, cloth.right + 12, cloth.top + 5};
    drawing.shadow(rounded(rod, 5), kBlack.faded(0.55F), 2, {0, 2});
    drawing.fill(rounded(rod, 5), downward({kGold.light, kGold.middle(), kGold.dark}));
    for (const float x : {rod.left, rod.right}) {
        drawing.shadow(circle({x, rod.centre().y}, 8), kBlack.faded(0.5F), 2, {0, 2});
        drawing.fill(circle({x, rod.centre().y}, 8), sheen());
    }
}

void paintScene(Drawing& drawing, Scene scene)
{
    slateBackdrop(drawing);
    throne(drawing);
    if (scene == Scene::Talk)
        runner(drawing);
    desk(drawing, scene);
    advisorCorner(drawing);
    if (scene != Scene::Talk)
        dealTable(drawing);
    if (scene == Scene::Counter) {
        sidePanels(drawing);
        tableButtons(drawing);
    } else {
        // Below the advice box, and above the emblems at the desk's foot.
        const float bottom = scene == Scene::Talk ? 470.0F : 620.0F;
        banner(drawing, {94, 232, 246, bottom}, "olive");
        banner(drawing, {778, 232, 930, bottom}, "olive");
    }
    // The pen and scroll of the meeting either side of the desk's foot, each cast on a framed slate plaque set into
    // the wall: what is said here is written down, whether it is a welcome or a threat.
    for (const float x : {170.0F, 866.0F}) {
        const Box plaque = Box::around({x, scene == Scene::Talk ? 520.0F : 700.0F}, 84);
        drawing.shadow(rounded(plaque, 10), kBlack.faded(0.55F), 5, {2, 4});
        slatePanel(drawing, plaque, {.width = 4, .radius = 10});
        relief(drawing, Emblem("scroll-quill", plaque.square(0.7F)), kBronze);
    }
}

void makeBackgrounds(const kit::Workshop& workshop)
{
    for (const auto& [file, scene] :
         {std::pair{layout::kTalkFile, Scene::Talk}, std::pair{layout::kConsiderFile, Scene::Consider},
          std::pair{layout::kCounterFile, Scene::Counter}})
        writePicture(workshop, file, layout::kScreen, [scene](Drawing& drawing) { paintScene(drawing, scene); });
}

void makeArrows(const kit::Workshop& workshop)
{
    for (const auto& [file, direction] :
         {std::pair{layout::kUpArrowFile, Direction::Up}, std::pair{layout::kDownArrowFile, Direction::Down}}) {
        writePicture(
            workshop, file, layout::kArrowSize,
            [direction](Drawing& drawing) { arrowButton(drawing, drawing.bounds().inset(1), Look::Normal, direction); },
            kSlate.middle());
    }
}

void makeIcons(const kit::Workshop& workshop)
{
    Sheet sheet;
    sheet.include(base::Rect::at({}, layout::kIconSheetSize));
    // The screen puts the large icon 9 pixels further left than the small one, at the same height; both show one
    // tile of the small size on the heading's row, so that the icons line up down the list. Every tile is the same
    // ivory with an ink emblem; an open heading's is ringed in gold.
    const auto icon = [](Drawing& drawing, int index, bool large) {
        const Box tile = large ? Box::at(9, 0, 18, 18) : drawing.bounds();
        const Box box = tile.inset(0.5F);
        drawing.fill(rounded(box, 4), Tones{kIvory.light, kParchment.dark}.paint());
        drawing.stroke(rounded(box.inset(0.5F), 4), large ? kGold.dark : kSepia, large ? 1.5F : 1);
        drawing.fill(Emblem(kCategoryEmblems[static_cast<std::size_t>(index)], box.square(0.78F)), kInk);
    };
    sheet.paint(layout::kLargeIcons, [&](Drawing& drawing, int index) { icon(drawing, index, true); });
    sheet.paint(layout::kSmallIcons, [&](Drawing& drawing, int index) { icon(drawing, index, false); });
    sheet.write(workshop, layout::kLargeIcons.file);
}

void makeDeals(const kit::Workshop& workshop)
{
    // It lies on the desk under the table's lines: a seal on a ribbon, for a deal between two people at one computer.
    writePicture(
        workshop, layout::kDealsFile, layout::kDealsSize,
        [](Drawing& drawing) {
            const Box seal = Box::around({drawing.bounds().centre().x, 96}, 70);
            for (const float side : {-1.0F, 1.0F}) {
                const Vec2 top = seal.centre() + Vec2{side * 12, 18};
                drawing.fill(
                    polygon({top, top + Vec2{side * 24, 48}, top + Vec2{side * 10, 42}, top + Vec2{side * 2, 52}}),
                    downward({kRed.light, kRed.dark}));
            }
            drawing.shadow(ellipse(seal), kBlack.faded(0.4F), 3, {0, 2});
            drawing.fill(ellipse(seal), outward({kRed.light.lighter(0.2F), kRed.dark}, 0.8F));
            relief(drawing, Emblem("shaking-hands", seal.square(0.66F)), kRed);
        },
        kParchment.middle());
}

void makeAdviceBox(const kit::Workshop& workshop)
{
    writePicture(
        workshop, layout::kAdviceBoxFile, layout::kAdviceBoxSize,
        [](Drawing& drawing) {
            drawing.fill(rounded(drawing.bounds().inset(1), 7), downward({kWhite, kIvory.light, kParchment.light}));
            frame(drawing, drawing.bounds(), {.width = 4, .radius = 8});
        },
        kSlate.middle());
}

} // namespace

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Makes the negotiation screen.",
                          {
                              {"backgrounds", makeBackgrounds},
                              {"arrows", makeArrows},
                              {"icons", makeIcons},
                              {"deals", makeDeals},
                              {"advice box", makeAdviceBox},
                          });
}
