#include "assets/ui/panels.h"

#include "assets/city_screen/jobs.h"
#include "assets/ui/buttons.h"
#include "assets/ui/sheet.h"
#include "interface/style/citizen_sheets.h"
#include "screens/city/city_layout.h"
#include "screens/city/city_sheets.h"

namespace city_screen {
namespace {

using namespace ui;
namespace layout = screens::city_layout;
namespace sheets = screens::city_sheets;

constexpr Ink kFoodTint{0x7fae45, 0.17F};
constexpr Ink kShieldTint{0x5f8fc0, 0.17F};
constexpr Ink kCommerceTint{0xf0b838, 0.16F};
constexpr Ink kCultureTint{0x9a6cc0, 0.12F};
constexpr Ink kNoTint{0, 0};
constexpr Framing kHairline{.width = 2.5F, .radius = 5};

/// Parchment in a frame so thin that writing may come within 4 pixels of its edge.
void plate(Drawing& drawing, const Box& box, Ink tint = kNoTint)
{
    const Path sheet = rounded(box.inset(1), kHairline.radius - 1);
    parchment(drawing, sheet);
    drawing.fill(sheet, tint);
    frame(drawing, box, kHairline);
}

/// A ruled line of a ledger on which icons line up: an engraved rule under the row that fades out at its ends, and
/// no band above it, so that a row with few icons, or none, reads as a short entry rather than as an empty bar.
void tray(Drawing& drawing, const Box& box)
{
    const float rule = box.bottom - 1.5F;
    drawing.stroke(line({{box.left, rule}, {box.right, rule}}),
                   rightward({kSepia.faded(0), kSepia.faded(0.55F), kSepia.faded(0.55F), kSepia.faded(0)}));
    drawing.stroke(line({{box.left, rule + 1}, {box.right, rule + 1}}),
                   rightward({kIvory.light.faded(0), kIvory.light, kIvory.light, kIvory.light.faded(0)}));
}

/// Faint rules under the places of a list, so that a short list reads as a ledger with room left in it rather than
/// as an empty panel.
void ledger(Drawing& drawing, float left, float right, float firstRule, float pitch, float bottom)
{
    const Paint rule = rightward({kSepia.faded(0), kSepia.faded(0.28F), kSepia.faded(0.28F), kSepia.faded(0)});
    const Paint highlight =
        rightward({kIvory.light.faded(0), kIvory.light.faded(0.7F), kIvory.light.faded(0.7F), kIvory.light.faded(0)});
    for (float y = firstRule; y < bottom; y += pitch) {
        drawing.stroke(line({{left, y + 0.5F}, {right, y + 0.5F}}), rule);
        drawing.stroke(line({{left, y + 1.5F}, {right, y + 1.5F}}), highlight);
    }
}

void watermark(Drawing& drawing, std::string_view emblem, const Box& box, float opacity = 0.11F)
{
    drawing.fill(Emblem(emblem, box), kSepia.faded(opacity));
}

void paintHeader(Drawing& drawing)
{
    const float bottom = layout::kMapArea.top;
    slate(drawing, rectangle({0, 0, drawing.bounds().right, bottom}));
    drawing.fill(rectangle({0, bottom - 3, drawing.bounds().right, bottom}), sheen());

    // The strategic goods stand in a row, each over its count.
    // A city without goods of its own shows the panel's emblem alone, at the end where the goods seldom reach.
    plate(drawing, {3, 1, 318, 87});
    watermark(drawing, "mining", Box::at(258, 25, 50, 50), 0.13F);
    tray(drawing, {6, 20, 314, 82});

    const Box title{326, 1, 698, 87};
    plate(drawing, title);
    cornerScrolls(drawing, title.inset(6), 26, kSepia.faded(0.8F));
    drawing.stroke(line({{416, 47.5F}, {602, 47.5F}}), rightward({kSepia.faded(0), kSepia, kSepia.faded(0)}));

    plate(drawing, {706, 1, 856, 87}, kCultureTint);
    const Box bar = layout::kCultureBar;
    well(drawing, bar.inset(-2), 3);
    drawing.fill(Emblem("lyre", Box::at(825, 30, 27, 27)), kViolet.light);
}

void paintLowerPanels(Drawing& drawing)
{
    const float top = layout::kMapArea.bottom;
    const float right = drawing.bounds().right;
    const float bottom = drawing.bounds().bottom;
    slate(drawing, rectangle({0, top, right, bottom}));

    // The improvements stand one to a 32-pixel row from 16 pixels below their panel's top; the luxuries one to a
    // 23-pixel row; the pollution in one row.
    plate(drawing, {0, top, 154, bottom});
    ledger(drawing, 6, 148, layout::kImprovements.top + 16 + 31, 32, bottom - 4);
    plate(drawing, {154, top, 281, 714});
    watermark(drawing, "gems", Box::at(186, 634, 64, 64), 0.13F);
    ledger(drawing, 160, 276, 527 + 21, 23, 710);
    plate(drawing, {154, 714, 281, bottom});
    watermark(drawing, "factory", Box::at(240, 719, 36, 36), 0.13F);
    tray(drawing, {layout::kPollutionRow.left - 3.0F, layout::kPollutionRow.top - 2.0F, 277, 762});

    plate(drawing, {281, top, 897, 555}, kShieldTint);
    // The shields stand at the row's right end, the waste at its left.
    tray(drawing, {layout::kShieldRow.left + 8.0F, 520, layout::kShieldRow.right, 544});
    plate(drawing, {897, top, right, bottom}, kShieldTint);
    // Under the shield box, which is empty for a build that costs nothing.
    watermark(drawing, "gear-hammer", Box::at(926, 664, 76, 76));

    // The commerce and the garrison cover the lower left of this one.
    plate(drawing, {281, 555, 897, bottom}, kFoodTint);
    tray(drawing, Box(layout::kFoodEaten).inset(-1, -1).moved({0, 2}));
    tray(drawing, {layout::kFoodSurplus.left, 571, 771, 593});

    plate(drawing, {281, 606, 767, 714}, kCommerceTint);
    for (const Box row : {layout::kGoldRow, layout::kScienceRow, layout::kLuxuryRow})
        tray(drawing, Box::at(row.left - 3, row.top + 4, row.width() + 6, 22));
    // The commerce lost to corruption is written under its row of icons, as a ledger writes a sum under its rule.
    const Box lost = layout::kCorruptionRow;
    tray(drawing, Box::at(lost.left - 3, lost.top + 2, lost.width() + 6, 31));
    plate(drawing, {281, 714, 767, bottom});
}

/// The panels' shadow on the map.
void writeFade(const kit::Workshop& workshop, const sheets::FadeFiles& files, const base::Rect& band,
               const Paint& shade)
{
    const auto filled = [](const Paint& paint) {
        return [paint](Drawing& drawing) { drawing.fill(rectangle(drawing.bounds()), paint); };
    };
    writePicture(workshop, files.colour, band.size(), filled(kSlate.dark.darker(0.5F)));
    Sheet().paint(base::Rect::at({}, band.size()), filled(shade)).writeMask(workshop, files.alpha);
}

void paintProductionButton(Drawing& drawing, Look look)
{
    const Box face = button(drawing, drawing.bounds(), look, {.face = kIvory, .radius = 8});
    drawing.fill(arrowhead(Box::around({face.right - 10, face.top + 10}, 9), Direction::Up), kSepia);
}

void paintCitizenHighlight(Drawing& drawing)
{
    const Path ring = rounded(drawing.bounds().inset(2), 8);
    drawing.stroke(ring, kOutline, 4);
    drawing.stroke(ring, kBrightGold.light, 2);
}

} // namespace

void makeBackground(const kit::Workshop& workshop)
{
    writePicture(workshop, sheets::kBackgroundFile, layout::kSize, [](Drawing& drawing) {
        paintHeader(drawing);
        paintLowerPanels(drawing);
    });
}

void makeFades(const kit::Workshop& workshop)
{
    writeFade(workshop, sheets::kUpperFade, layout::kUpperFade,
              downward({kBlack.faded(0.75F), kBlack.faded(0.25F), kBlack.faded(0)}));
    writeFade(workshop, sheets::kLowerFade, layout::kLowerFade,
              downward({kBlack.faded(0), kBlack.faded(0.25F), kBlack.faded(0.75F)}));
}

void makeListPanel(const kit::Workshop& workshop)
{
    const base::Size size = layout::kListPanel.size();
    const auto paintBox = [](Drawing& drawing) {
        plate(drawing, drawing.bounds());
        drawing.fill(rectangle({3, 3, drawing.bounds().right - 3, 26}), kGold.middle().faded(0.3F));
        drawing.stroke(line({{3, 26.5F}, {drawing.bounds().right - 3, 26.5F}}), kSepia);
    };
    writePicture(workshop, sheets::kListPanelFile, size, paintBox, kOutline);
    writePicture(workshop, sheets::kListPanelBarFile, {size.width - 6, 7},
                 [](Drawing& drawing) { divider(drawing, drawing.bounds().centre(), drawing.bounds().width()); });
}

void makeGovernorSeal(const kit::Workshop& workshop)
{
    // An engraved seal: the quill and scroll inside a ring of two rules with a band of dots between them.
    const auto paintSeal = [](Drawing& drawing) {
        const Box box = drawing.bounds();
        const Vec2 centre = box.centre();
        const float radius = box.shorterSide() / 2 - 2;
        drawing.stroke(circle(centre, radius), kSepia, 3);
        drawing.stroke(circle(centre, radius - 16), kSepia, 1.5F);
        constexpr int kDots = 36;
        for (int dot = 0; dot < kDots; ++dot)
            drawing.fill(circle(centre + (radius - 8) * kit::heading(kit::kTurn * dot / kDots), 2.2F), kSepia);
        drawing.fill(Emblem("scroll-quill", Box::around(centre, (radius - 26) * 1.3F)), kSepia);
    };
    writePicture(workshop, sheets::kGovernorSealFile, sheets::kGovernorSealSize, paintSeal);
}

void makeButtons(const kit::Workshop& workshop)
{
    const auto arrow = [](Direction direction) {
        return [direction](Drawing& drawing, Look look) {
            arrowButton(drawing, Box::at(3, 6, 36, 36), look, direction, {.radius = kRound});
        };
    };
    Sheet()
        .paintLooks(sheets::kPreviousButton, arrow(Direction::Left))
        .paintLooks(sheets::kNextButton, arrow(Direction::Right))
        .write(workshop, sheets::kNextButton.file, kSepia);
    Sheet()
        .paintLooks(sheets::kViewButton,
                    [](Drawing& drawing, Look look) {
                        emblemButton(drawing, drawing.bounds(), look, "village", {.radius = 8});
                    })
        .paintLooks(sheets::kExitButton,
                    [](Drawing& drawing, Look look) { cancelButton(drawing, Box::at(0, 0, 37, 42), look, 8); })
        .write(workshop, sheets::kViewButton.file, kOutline);
    Sheet()
        .paintLooks(sheets::kHurryButton,
                    [](Drawing& drawing, Look look) {
                        emblemButton(drawing, drawing.bounds(), look, "hourglass", {.face = kAmber, .radius = kRound});
                    })
        .write(workshop, sheets::kHurryButton.file, kSepia);
    // The hurry button overlaps the last columns of this one's cell.
    Sheet()
        .paintLooks(sheets::kDraftButton,
                    [](Drawing& drawing, Look look) {
                        emblemButton(drawing, Box::at(0, 0, 18, 21), look, "crossed-swords",
                                     {.face = kRed, .radius = 4});
                    })
        .write(workshop, sheets::kDraftButton.file, kSepia);
    Sheet()
        .paintLooks(sheets::kProductionButton, paintProductionButton)
        .write(workshop, sheets::kProductionButton.file, kSepia);
    writePicture(workshop, sheets::kCitizenHighlightFile, interface::kCitizenHeadSize, paintCitizenHighlight, kOutline);
}

} // namespace city_screen
