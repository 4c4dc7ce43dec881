// The domestic, trade and culture pages.
#include "assets/advisors/backdrop.h"
#include "assets/advisors/jobs.h"
#include "assets/ui/buttons.h"
#include "assets/ui/panels.h"
#include "assets/ui/sheet.h"
#include "interface/ports/screens.h"
#include "screens/advisors/page_layouts.h"
#include "screens/advisors/rates.h"

namespace advisors {
namespace {

using namespace ui;
using namespace screens;

// The painter is a plain function pointer, so a page's painter can capture nothing and takes its
// measures from the layouts.
void writePage(const kit::Workshop& workshop, interface::Advisor advisor, void (*painter)(Drawing&))
{
    // The advisor's enum value is the index, so the file table has to keep the order of the enum.
    writePicture(workshop, kAdvisorBackgroundFiles[static_cast<std::size_t>(advisor)], kScreen, painter);
}

// A rule one pixel wide; x is its left edge, not its middle.
void columnRule(Drawing& drawing, float x, float top, float bottom)
{
    drawing.fill(rectangle({x, top, x + 1, bottom}), kSepia.faded(0.25F));
}

// The field goes down first and the wash over it. The wash is inset by a pixel, which leaves the
// field's outermost edge its own colour, and is faint enough for the ground to show through.
void tintedField(Drawing& drawing, const Box& box, const Tones& tint)
{
    field(drawing, box);
    drawing.fill(rounded(box.inset(1), 4), tint.light.faded(0.1F));
}

/// A row of faint emblems between two rules, to close a page.
void frieze(Drawing& drawing, Vec2 centre, float length, std::initializer_list<std::string_view> emblems)
{
    // Each emblem owns a slot of 52, so half is half the row's width: five emblems give 130, with
    // their middles at -104, -52, 0, 52 and 104 from the centre.
    constexpr float kPitch = 52;
    const float half = kPitch * static_cast<float>(emblems.size()) / 2;
    // The emblems are pressed into the parchment and strung on a thin rule between the two ornaments, with a
    // lozenge between each two: a carving that closes the page, not a row of buttons.
    for (int gap = 0; gap + 1 < static_cast<int>(emblems.size()); ++gap) {
        // The border between two slots. With five emblems the first is at -130 + 52 = -78, midway
        // between the emblems at -104 and -52.
        const float middle = centre.x - half + kPitch * static_cast<float>(gap + 1);
        // The piece of rule is 52 - 2 * 19 = 14 long. An emblem reaches 16 from its middle and the
        // rule starts 19 from it, so 3 stay clear on either side.
        drawing.fill(rectangle({middle - kPitch / 2 + 19, centre.y - 0.5F, middle + kPitch / 2 - 19, centre.y + 0.5F}),
                     kSepia.faded(0.5F));
        drawing.fill(
            polygon({{middle - 3, centre.y}, {middle, centre.y - 3}, {middle + 3, centre.y}, {middle, centre.y + 3}}),
            kSepia.faded(0.6F));
    }
    // Starts in the middle of the first slot; the step at the loop's end has to match the pitch
    // used for the gaps above.
    for (float x = centre.x - half + kPitch / 2; const std::string_view name : emblems) {
        const Emblem emblem(name, Box::around({x, centre.y}, 32));
        drawing.fill(emblem, kSepia.faded(0.5F));
        drawing.emboss(emblem, 1, -0.7F);
        x += kPitch;
    }
    // What is left of the length on each side of the emblems. For 780 with five emblems it is 390
    // - 130 = 260, and the divider gets 240 of it, centred. The length has to exceed the emblems'
    // row by more than 40, or nothing is left for the dividers.
    const float rule = length / 2 - half;
    for (const float side : {-1.0F, 1.0F})
        divider(drawing, centre + Vec2{side * (half + rule / 2), 0}, rule - 20, kSepia.faded(0.7F));
}

// Paints the scale first and the groove over it, so each mark shows as a tick above and a tick
// below the groove.
void rateTrack(Drawing& drawing, const Box& track, const Tones& enamel)
{
    // Zero stands this far right of the track's left end; the marks and the groove are both
    // measured from there.
    constexpr float kMarkerMiddle = 11;
    const float y = track.centre().y;
    const float left = track.left + kMarkerMiddle;
    // The end is included, which gives one mark more than there are steps: zero and the whole rate
    // are both marked.
    for (int tenth = 0; tenth <= kWholeRate; ++tenth) {
        const float x = left + static_cast<float>(tenth * DomesticLayout::kRateStep);
        // Every fifth mark, zero among them, is 18 high and the others 14; the groove hides the
        // middle 7 of each.
        const float reach = tenth % 5 == 0 ? 9 : 7;
        drawing.fill(rectangle({x, y - reach, x + 1, y + reach}), kSepia);
    }
    // Reaches 5 to the left of the first mark and 6 beyond the last one's left edge. As a mark is
    // a pixel wide, that is 5 clear at both ends.
    const Box groove{left - 5, y - 3.5F, left + kWholeRate * DomesticLayout::kRateStep + 6, y + 3.5F};
    well(drawing, groove, 3.5F);
    // The colour lies a pixel inside the well, so the well's rim still frames it, and grows
    // lighter towards the high rates.
    drawing.fill(rounded(groove.inset(1), 2.5F), rightward({enamel.dark, enamel.light, enamel.light.lighter(0.4F)}));
}

// Sets out the accounts from left to right: income, the two totals in the middle, then expenses,
// with an arrow in the gap beside each total.
void paintAccounts(Drawing& drawing)
{
    // The arrow takes its height from the total's box but its x from the caller, since it stands
    // in the gap on one side of that box.
    const auto flow = [&](const Box& total, const Tones& tint, float x, Direction direction) {
        tintedField(drawing, total, tint);
        drawing.fill(arrowhead(Box::around({x, total.centre().y}, 9), direction), tint.middle());
    };
    // The income well reaches to the page's moulding: its longest line starts furthest left.
    // The expense well holds six lines: it is as deep as they need with even margins, and the income well matches.
    tintedField(drawing, {73, 78, 232, 188}, kGreen);
    tintedField(drawing, {376, 78, 544, 188}, kRed);
    // Each arrow sits in the middle of a gap of 11: (232 + 243) / 2 = 237.5 here and (365 + 376) /
    // 2 = 370.5 below. Moving a well means moving its arrow too.
    flow({243, 95, 365, 127}, kGreen, 237.5F, Direction::Right);
    flow({243, 144, 365, 176}, kRed, 370.5F, Direction::Right);
    tintedField(drawing, {73, 191, 232, 218}, kAmber);
    field(drawing, {243, 191, 544, 218});
}

void paintDomestic(Drawing& drawing)
{
    using Layout = DomesticLayout;
    advisorBackdrop(drawing, kDomestic);
    paintAccounts(drawing);
    field(drawing, {552, 78, 800, 238});
    // The rate buttons stand in pairs between the two tracks' ends, on a plate that joins the ends.
    for (const float left : {559.0F, 731.0F}) {
        // Painted from the bottom up: shadow, face, then the gilt edge. The tracks follow after
        // both plates and so lie over them wherever they meet.
        const Box plate{left, 101, left + 20, 144};
        drawing.shadow(rounded(plate, 4), kBlack.faded(0.35F), 1.5F, {0, 1});
        drawing.fill(rounded(plate, 4), downward({kParchment.dark, kParchment.dark.darker(0.12F)}));
        drawing.stroke(rounded(plate.inset(0.5F), 4), kGold.dark.faded(0.8F));
    }
    rateTrack(drawing, Layout::kScienceTrack, kViolet);
    rateTrack(drawing, Layout::kLuxuryTrack, kAmber);

    const Box table{76, 243, 980, 670};
    const Box row = Layout::kRows.first;
    headedField(drawing, table, 292, kDomestic);
    // Starts 4 above the first row's text and takes the row step, not the row's own height, as the
    // height of a stripe.
    stripes(drawing, Box::at(table.left + 3, row.top - 4, table.width() - 6, Layout::kRows.step), Layout::kRows.count,
            kDomestic);
    // The rules hang from the header's foot at 292 and stop 3 short of the table's bottom. They
    // come after the stripes, which would otherwise cover them.
    for (const float x : {228.0F, 378.0F, 428.0F, 479.0F, 519.0F, 576.0F})
        columnRule(drawing, x, 292, table.bottom - 3);
    frieze(drawing, {table.centre().x, 712}, 780, {"wheat", "anvil", "village", "two-coins", "scroll-unfurled"});
}

void paintTrade(Drawing& drawing)
{
    using Layout = TradeLayout;
    advisorBackdrop(drawing, kTrade);
    const Box goods = Layout::kGoods.first;
    headedField(drawing, {goods.left, 82, goods.right + 4, 302}, goods.top + 3, kTrade);
    // The field is 4 wider than the rows, so moving the stripes by 2 leaves 2 on either side.
    stripes(drawing, goods.moved({2, 0}), Layout::kGoods.count, kTrade);

    // The three lower boxes share this top and bottom, so that they line up across the page.
    constexpr float kTop = 319;
    constexpr float kBottom = 678;
    const Box cities = Layout::kUnconnected.first;
    const Box partners = Layout::kPartners.first;
    headedField(drawing, {goods.left, kTop, 260, kBottom}, 359, kTrade);
    // The connected cities are a close list, one name to a line: it is ruled like a ledger under each.
    constexpr int kConnectedLines = 19;
    constexpr float kConnectedTop = 367;
    // With a line every 16, the first rule is at 367 + 15 = 382 and the last at 367 + 18 * 16 + 15
    // = 670, which is 8 above the box's bottom. More lines or a wider pitch would run out of the
    // box.
    constexpr float kConnectedPitch = 16;
    for (int line = 0; line < kConnectedLines; ++line) {
        const float y = kConnectedTop + kConnectedPitch * static_cast<float>(line) + 15;
        drawing.fill(rectangle({goods.left + 8, y, 252, y + 1}), kSepia.faded(0.22F));
    }
    headedField(drawing, {cities.left - 2, kTop, 552, kBottom}, 359, kTrade);
    stripes(drawing, {cities.left, cities.top, 550, cities.bottom}, Layout::kUnconnected.count, kTrade);
    field(drawing, {partners.left - 12, kTop, 980, kBottom});
    // Two pixels inside the field on the left and on the right.
    stripes(drawing, {partners.left - 10, partners.top, 978, partners.bottom}, Layout::kPartners.count, kTrade);
    frieze(drawing, {532, 716}, 780, {"camel", "amphora", "caravel", "barrel", "old-wagon"});
}

void paintCulture(Drawing& drawing)
{
    using Layout = CultureLayout;
    advisorBackdrop(drawing, kCulture);
    pictureFrame(drawing, Layout::kTerritory);

    const Box total = Layout::kTotal;
    parchmentPanel(drawing, total.inset(-8, -2));
    // The same offset on both sides keeps the pair symmetrical about the total; the comparison
    // with its left edge picks the masks for the left and the column for the right.
    for (const float x : {total.left - 48, total.right + 48})
        relief(drawing, Emblem(x < total.left ? "drama-masks" : "ionic-column", Box::around({x, total.centre().y}, 54)),
               kGold);
    divider(drawing, {total.centre().x, 183}, 300);

    const Box row = Layout::kCities.first;
    const Box table{84, 246, row.right + 6, 684};
    headedField(drawing, table, 296, kCulture);
    // The stripes run the table's whole width, as the header above them does, under the scroll bar too.
    stripes(drawing, {table.left + 3, row.top, table.right - 3, row.bottom}, Layout::kCities.count, kCulture);
    for (const float x : {228.0F, 292.0F, 372.0F})
        columnRule(drawing, x, 296, table.bottom - 3);

    const Box building = Layout::kBuildings.first;
    const Box list{building.left - 4, 246, 986, 708};
    headedField(drawing, list, 288, kCulture);
    // The head of the city's own list carries the page's lyre beside the place where the city's name goes.
    relief(drawing, Emblem("lyre", Box::around({list.left + 38, (list.top + 288) / 2}, 32)), kGold);
    // Top and bottom both move up by 4, so a stripe keeps the height of a row.
    stripes(drawing, {list.left + 3, building.top - 4, list.right - 3, building.bottom - 4}, Layout::kBuildings.count,
            kCulture);
    frieze(drawing, {table.centre().x + 20, 720}, 520, {"quill-ink", "greek-temple", "palette"});
}

// The plus is the minus with an upright bar laid across it; both bars are 8 by 2 about the same
// centre, so the arms come out equal.
void paintSign(Drawing& drawing, Look look, bool isPlus)
{
    const Box box = drawing.bounds();
    const Vec2 centre = box.centre();
    drawing.fill(rounded(box, 2), tonesFor(look, kBlue).paint());
    drawing.fill(rectangle(Box::around(centre, 8, 2)), kWhite);
    if (isPlus)
        drawing.fill(rectangle(Box::around(centre, 2, 8)), kWhite);
}

} // namespace

// Writes four pictures: the page, the box button, the plus and minus signs together, and the fire
// of disorder.
void makeDomesticPage(const kit::Workshop& workshop)
{
    using Layout = DomesticLayout;
    writePage(workshop, interface::Advisor::Domestic, paintDomestic);
    Sheet()
        .paintLooks(
            Layout::kBoxCells,
            [](Drawing& drawing, Look look) {
                const Box face = button(drawing, drawing.bounds().inset(0, 1), look, {kIvory, 5});
                // Placed from the face that the button returns, not from the cell's bounds.
                drawing.fill(arrowhead(Box::around({face.right - 10, face.centre().y}, 9), Direction::Right), kSepia);
            })
        .write(workshop, Layout::kBoxCells.file);
    // Both signs are gathered in one sheet and written once, under the plus cells' file name, so
    // the two sets of cells have to lie apart in the same picture.
    Sheet()
        .paintLooks(Layout::kPlusCells, [](Drawing& drawing, Look look) { paintSign(drawing, look, true); })
        .paintLooks(Layout::kMinusCells, [](Drawing& drawing, Look look) { paintSign(drawing, look, false); })
        .write(workshop, Layout::kPlusCells.file);
    writePicture(workshop, Layout::kDisorderCells.file, Layout::kDisorderCells.size(), [](Drawing& drawing) {
        drawing.fill(Emblem("fire", drawing.bounds()), downward({0xf0a020, 0xb01810}));
    });
}

void makeTradePage(const kit::Workshop& workshop)
{
    writePage(workshop, interface::Advisor::Trade, paintTrade);
}

void makeCulturePage(const kit::Workshop& workshop)
{
    using Layout = CultureLayout;
    writePage(workshop, interface::Advisor::Culture, paintCulture);
    writePicture(workshop, Layout::kArrowCells.file, Layout::kArrowCells.size(), [](Drawing& drawing) {
        const Box box = drawing.bounds();
        const float y = box.centre().y;
        // The shaft runs 4 into the head, which starts 12 from the right end, so no seam shows
        // between them. The rivet comes last and covers the shaft's blunt tail.
        drawing.fill(rectangle({6, y - 1.5F, box.right - 8, y + 1.5F}), kViolet.middle());
        drawing.fill(polygon({{box.right - 12, 0}, {box.right, y}, {box.right - 12, box.bottom}}), kViolet.paint());
        rivet(drawing, {6, y}, 4.5F);
    });
    Sheet()
        .paint(Layout::kMeterCells.first,
               [](Drawing& drawing) {
                   // A groove pressed into the parchment, ruled in tenths of the scale, that the bar fills; a city
                   // without culture shows it empty.
                   const Box box = drawing.bounds();
                   const Path groove = rounded(box, 2);
                   // A light copy one pixel lower, painted first: the groove covers all but a thin
                   // gleam along its lower edge.
                   drawing.fill(groove.moved({0, 1}), kWhite.faded(0.35F));
                   drawing.fill(groove, downward({kParchment.dark.darker(0.2F), kParchment.dark}));
                   drawing.innerShadow(groove, kSepia.faded(0.7F), 1.5F, {0, 1});
                   // Only the nine inner tenths are ruled, as the ends of the scale need no tick.
                   // At 6.9 a tenth the fifth, drawn longer, is 34.5 from the left and the full
                   // scale is 69.
                   for (int tenth = 1; tenth < 10; ++tenth) {
                       const float x = box.left + 6.9F * static_cast<float>(tenth);
                       const float reach = tenth == 5 ? 3.5F : 2.5F;
                       // The ticks stand on the groove's floor, a pixel above its bottom edge, and
                       // leave the upper part plain.
                       drawing.fill(rectangle({x, box.bottom - 1 - reach, x + 1, box.bottom - 1}), kSepia.faded(0.45F));
                   }
                   drawing.stroke(rounded(box.inset(0.5F), 2), kSepia.faded(0.6F));
               })
        .write(workshop, Layout::kMeterCells.file);
    Sheet()
        .paintLooks(Layout::kCityViewCells,
                    [](Drawing& drawing, Look look) {
                        emblemButton(drawing, drawing.bounds(), look, "semi-closed-eye", {kViolet});
                    })
        .write(workshop, Layout::kCityViewCells.file);
}

} // namespace advisors
