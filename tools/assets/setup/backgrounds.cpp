#include "assets/setup/pictures.h"
#include "assets/ui/panels.h"

#include <array>

namespace setup {
namespace {

using namespace ui;

/// The width of the frame round each large picture of the world screen, and the gap between two side by side.
constexpr float kPictureFrame = 2;
constexpr float kPictureGap = 6;

/// The page fills the screen: the confirm and cancel buttons sit in its lower right corner, and the lowest panels
/// keep clear of its frame.
constexpr Box kPage{0, 0, 1024, 768};
constexpr float kPageFrame = 6;

/// The inlaid plate in the page's lower right corner on which the screen puts its confirm and cancel buttons.
constexpr Box kButtonPlate{952, 723, 1016, 757};

/// The page's ornamented corners, but for the lower right one, where the buttons are.
void page(Drawing& drawing)
{
    slateBackdrop(drawing);
    parchmentPanel(drawing, kPage, {.width = kPageFrame, .radius = 10});
    const Path open = rectangle({0, 0, 1024, 680}).add(rectangle({0, 680, 930, 768}));
    drawing.within(open, [&] { cornerScrolls(drawing, kPage.inset(14), 54, kSepia.faded(0.8F)); });
}

void buttonPlate(Drawing& drawing)
{
    field(drawing, kButtonPlate);
    drawing.innerShadow(rounded(kButtonPlate, 5), kInk.faded(0.35F), 2, {0, 1});
}

/// A faint emblem pressed into the parchment, lit from the upper left, that fills an empty margin of the page.
void engraving(Drawing& drawing, std::string_view emblem, Vec2 centre, float side)
{
    const Emblem shape(emblem, Box::around(centre, side));
    drawing.fill(shape, kSepia.faded(0.16F));
    drawing.emboss(shape, 3, 1.4F);
}

/// The lines of an old sea chart, which spread from a point.
void rhumbLines(Drawing& drawing, Vec2 centre)
{
    constexpr int kLines = 32;
    Path lines;
    for (int index = 0; index < kLines; ++index)
        lines.add(line({centre, centre + 1200.0F * kit::heading(kit::kTurn * index / kLines)}));
    drawing.within(rectangle(kPage.inset(kPageFrame + 4)), [&] { drawing.stroke(lines, kSepia.faded(0.1F)); });
}

/// Around a picture that the screen draws.
void pictureFrame(Drawing& drawing, const Box& picture, float width)
{
    drawing.shadow(rectangle(picture.inset(-width)), kInk.faded(0.55F), 2, {0, 1.5F});
    frame(drawing, picture.inset(-width), {.width = width, .radius = width});
}

/// The picture's caption band, carried on to the left across its frame and the gap before the next picture: the
/// heading starts at the picture's edge, and keeps that much margin. Side by side, the bands join into one strip.
void captionInlay(Drawing& drawing, const Box& picture, float width)
{
    const Box band{picture.left - width, picture.bottom - kCaptionHeight, picture.left, picture.bottom};
    drawing.fill(rectangle(band), kIvory.paint());
    drawing.fill(rectangle({band.left, band.top - 1, band.right, band.top}), kGold.dark);
    drawing.fill(rectangle({band.left, band.top - 1, band.left + 1, band.bottom}), kGold.dark);
    drawing.fill(rectangle({band.left, band.bottom - 1, band.right, band.bottom}), kGold.dark);
}

/// A list, with a rule under the heading that the screen writes above `top`.
void headedField(Drawing& drawing, const Box& box, float top)
{
    field(drawing, box);
    drawing.within(rounded(box.inset(3), 3), [&] {
        drawing.fill(rectangle({box.left, box.top, box.right, top}), kGold.middle().vivid(1.2F, 1.3F).faded(0.3F));
    });
    drawing.stroke(line({{box.left + 3, top - 0.5F}, {box.right - 3, top - 0.5F}}), kSepia.faded(0.7F));
}

/// A panel whose heading the screen writes into a tab standing on its upper edge.
void tabbedField(Drawing& drawing, const Box& box, const Box& tab)
{
    // The panel's edge stops at the tab, which opens into it.
    const float join = box.top + 3;
    const Path clear = rectangle({0, 0, tab.left + 1, 768})
                           .add(rectangle({tab.right - 1, 0, 1024, 768}))
                           .add(rectangle({tab.left + 1, join, tab.right - 1, 768}));
    drawing.within(clear, [&] { field(drawing, box); });
    const Path tabShape = rounded({tab.left, tab.top, tab.right, join + 6}, 5);
    drawing.within(rectangle({0, 0, 1024, join}), [&] {
        drawing.fill(tabShape, kIvory.light.faded(0.55F));
        drawing.fill(tabShape, kGold.middle().vivid(1.2F, 1.3F).faded(0.3F));
    });
    drawing.within(rectangle({0, 0, 1024, box.top + 0.5F}), [&] {
        drawing.stroke(rounded(Box{tab.left, tab.top, tab.right, join + 6}.inset(0.5F), 5), kSepia.faded(0.75F));
        drawing.stroke(rounded(Box{tab.left, tab.top, tab.right, join + 6}.inset(2.5F), 3), kSepia.faded(0.25F));
    });
}

} // namespace

void paintWorldSetup(Drawing& drawing)
{
    page(drawing);
    rhumbLines(drawing, {925, 320});
    headedField(drawing, {98, 100, 290, 286}, 125);
    headedField(drawing, {732, 100, 924, 286}, 125);
    const std::array pictures{Box::at(361, 84, 300, 200), Box::at(55, 390, 300, 200), Box::at(361, 390, 300, 200),
                              Box::at(667, 390, 300, 200)};
    for (const Box& picture : pictures)
        pictureFrame(drawing, picture, kPictureFrame);
    for (const Box& picture : pictures)
        captionInlay(drawing, picture, kPictureGap);
    // Each row's Random choice sits between two gilt rules that fade out toward the page's margins, in place of
    // a band that would start and stop at no edge.
    for (const float y : {375.0F, 683.0F}) {
        for (const auto& [from, to] : {std::pair{200.0F, 458.0F}, std::pair{566.0F, 824.0F}}) {
            const bool fadesLeft = from < 512;
            const Ink solid = kGold.dark.faded(0.8F);
            const Ink clear = kGold.dark.faded(0);
            drawing.fill(rectangle({from, y - 0.5F, to, y + 0.5F}),
                         rightward({fadesLeft ? clear : solid, fadesLeft ? solid : clear}));
            drawing.fill(rectangle({from, y + 0.5F, to, y + 1.5F}),
                         rightward({fadesLeft ? kIvory.light.faded(0) : kIvory.light.faded(0.6F),
                                    fadesLeft ? kIvory.light.faded(0.6F) : kIvory.light.faded(0)}));
        }
    }
    // Cut into the page like the ship: lit on its lower edges, shaded on its upper ones.
    compassRose(drawing, {941, 336}, 42, kWhite.faded(0.45F));
    compassRose(drawing, {939.3F, 334.3F}, 42, kSepia.faded(0.45F));
    compassRose(drawing, {940, 335}, 42, kSepia.faded(0.3F));
    engraving(drawing, "caravel", {84, 335}, 76);
    buttonPlate(drawing);
}

void paintPlayerSetup(Drawing& drawing)
{
    page(drawing);
    rhumbLines(drawing, {514, 145});
    headedField(drawing, {76, 76, 385, 412}, 108);
    headedField(drawing, {643, 76, 952, 412}, 108);
    pictureFrame(drawing, Box::at(414, 25, 200, 240), 6);
    // The rules' and the difficulty's headings stand left, so they are written into tabs.
    tabbedField(drawing, {216, 450, 812, 606}, {234, 420, 306, 452});
    tabbedField(drawing, {88, 632, 940, 726}, {108, 603, 202, 634});
    drawing.fill(rounded({150, 697, 878, 701}, 2), downward({kGold.dark, kGold.middle()}));
    engraving(drawing, "crested-helmet", {122, 510}, 124);
    engraving(drawing, "laurels", {906, 510}, 124);
    buttonPlate(drawing);
}

void paintUnknownLeader(Drawing& drawing)
{
    const Box box = drawing.bounds();
    drawing.fill(rectangle(box),
                 outward({kBlue.light.vivid(1.3F, 1), kBlue.middle(), kSlate.dark}, 0.8F, {0.5F, 0.42F}));
    const auto half = [](float side) {
        const auto at = [&](float x, float y) { return Vec2{100 + side * x, y}; };
        return Path()
            .moveTo(at(-0.5F, 56))
            .curveTo(at(30, 56), at(42, 76), at(40, 108))
            .curveTo(at(39, 130), at(30, 146), at(20, 156))
            .curveTo(at(18, 180), at(34, 182), at(62, 192))
            .curveTo(at(84, 200), at(90, 218), at(92, 244))
            .lineTo(at(-0.5F, 244))
            .close();
    };
    for (const float side : {-1.0F, 1.0F})
        drawing.shadow(half(side), kBrightGold.light.faded(0.5F), 5);
    for (const float side : {-1.0F, 1.0F})
        drawing.fill(half(side), downward({kSlate.middle(), kSlate.dark.darker(0.4F)}));
    relief(drawing, Emblem("crown", Box::around({100, 52}, 92)), kBrightGold);
    relief(drawing, Lettering("?", {100, 142}, {.size = 74, .isBold = true}), kBrightGold);
    drawing.innerShadow(rectangle(box), kBlack.faded(0.7F), 5);
}

} // namespace setup
