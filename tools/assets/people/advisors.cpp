/*
 * Paints one sheet of portraits for each of six advisors, with a row for each era and a column for
 * each mood. A Role holds what stays the same about an advisor, the face and the colour of the
 * setting, together with four outfits, one of which is picked by era. makeAdvisors builds the
 * roles in parallel jobs and hands each cell of a sheet to paintInNiche, which layers the
 * backdrop, the gilt edge, the person and the foot.
 */
#include "assets/kit/parallel.h"
#include "assets/people/jobs.h"
#include "assets/portraits/cast.h"
#include "assets/portraits/expressions.h"
#include "assets/portraits/garments.h"
#include "assets/portraits/hair.h"
#include "assets/portraits/headdresses.h"
#include "assets/ui/sheet.h"
#include "interface/style/advisor_sheets.h"

namespace people {
namespace {

using namespace portraits;

// The pattern for the roles that follow: first the face, then the setting colour that paintInNiche
// shades for the backdrop, then the outfits in order of era. Face fields left out keep their
// defaults, and those named must stay in the order in which their type declares them. Green runs
// through all four outfits, so she stays recognisable while her clothes change.
Role domesticAdvisor()
{
    constexpr Ink kGreen{0x3f7c48};
    return {{.skin = 0xe6b48e,
             .hair = 0x6e3c22,
             .isWoman = true,
             .age = 0.3F,
             .skull = {.length = 0.96F, .cheeks = 0.6F},
             .eyes = {.iris = 0x5c7038, .size = 1.14F, .opening = 1.05F},
             .brows = {.weight = 1.2F, .arch = 0.5F},
             .nose = {.width = 0.85F, .length = 0.95F, .hook = -0.4F}},
            0x4c8a50,
            {{{braidedCrown(), wreath(0xd8b858), tunic(kLinen, kGreen, kLinen), drape(kGreen, kGilt)},
              {smoothHair(), veil(kLinen, kGreen), circlet(kBrass, kJade), tunic(kGreen, kGilt, kGreen)},
              {pompadour(), earrings(kPearl), shirt(kPearl), cravat(kPearl), jacket(kGreen)},
              {looseHair(58, 2), earrings(kJade), gown(kLinen, kLinen), necklace(kJade, 80), jacket(kGreen)}}}};
}

// The goatee and moustache belong to the outfits and not to the face, so each era sets its own:
// the first two share one cut, the third drops the goatee and the fourth trims both. Wine marks
// the first three outfits, and ochre takes over in the necktie of the last.
Role tradeAdvisor()
{
    constexpr Ink kOchre{0xc88a28};
    constexpr Ink kWine{0x7c2834};
    return {
        {.skin = 0xbc8454,
         .hair = 0x2c201c,
         .age = 0.45F,
         .skull = {.width = 1.08F, .length = 0.98F, .jaw = 0.3F, .cheeks = 1},
         .eyes = {.size = 1.1F},
         .brows = {.weight = 1.15F, .arch = 1},
         .nose = {.width = 1.1F}},
        0xdcae3c,
        {{{curlyHair(), goatee(6), moustache(-3, 3.4F), roundCap(kWine, kGilt), hoops(), tunic(kLinen, kWine, kGilt),
           necklace(kGilt, 92)},
          {goatee(6), moustache(-3, 3.4F), turban(kLinen, 0.75F), brooch(kJade, {0, -38}), wrappedRobe(kWine, kOchre)},
          {sideParting(), moustache(-6, 3.8F), brimmedHat(0x4c3828, kOchre, 28, 50), shirt(kPearl), bowTie(kWine),
           jacket(0x6a4a2c)},
          {sideParting(), goatee(1), moustache(2, 3), shirt(kPearl), necktie(kOchre), jacket(0x2c3850)}}}};
}

// Hair colour belongs to the face, so the same grey serves every era. The second outfit has no
// scarlet and is told by its steel; the other three carry scarlet in the headband and cloak, the
// hat and uniform, or the cap.
Role militaryAdvisor()
{
    constexpr Ink kScarlet{0xa82828};
    constexpr Ink kOlive{0x566238};
    return {{.skin = 0xe0a486,
             .hair = 0x9a9690,
             .age = 0.75F,
             .skull = {.width = 1.08F, .jaw = 1, .cheeks = -0.2F},
             .eyes = {.iris = 0x56748c, .size = 1.04F, .opening = 0.9F},
             .brows = {.weight = 1.55F, .arch = -0.4F},
             .nose = {.width = 1.12F, .hook = 0.4F},
             .mouth = {.width = 1.08F, .fullness = 0.75F}},
            0x9c3830,
            {{{caesarCut(), stubble(), headband(kScarlet, kBrass), scaleArmour(kBrass), cloak(kScarlet)},
              {stubble(), moustache(8), pointedHelmet(kSteel, kBrass), scaleArmour(kSteel)},
              {sideParting(), whiskers(), moustache(-4), bicorne(kSoot, kScarlet), uniform(0x24345c, kScarlet)},
              {caesarCut(), peakedCap(kOlive, kScarlet), shirt(0xc8bc94), necktie(kSoot), jacket(kOlive), medals()}}}};
}

// The first outfit takes its blue from kLapis, and the later three use kBlue. The paint on the
// mouth is part of the face and so appears in every era.
Role foreignAdvisor()
{
    constexpr Ink kBlue{0x2c56a0};
    return {{.skin = 0x8c5834,
             .hair = 0x201a1c,
             .isWoman = true,
             .age = 0.2F,
             .skull = {.width = 0.96F, .jaw = -0.2F, .cheeks = 0.1F},
             .eyes = {.size = 1.16F, .slant = 0.4F, .spacing = 1.05F},
             .brows = {.weight = 1.2F, .arch = 1},
             .nose = {.width = 1.08F, .length = 0.95F, .bridge = 0.75F},
             .mouth = {.width = 1.04F, .fullness = 1.3F, .paint = {0x9c3040, 0.45F}}},
            0x5088b8,
            {{{braids(kGilt), circlet(kGilt, kLapis), hoops(), gown(kLinen, kLinen), broadCollar(kLapis, kPearl)},
              {turban(kBlue, 0.75F), brooch(kPearl, {0, -38}), hoops(), wrappedRobe(kBlue, kGilt)},
              {topknot(11), earrings(kPearl), highCollar(kBlue, kGilt), sash(kPearl)},
              {curlyHair(), hoops(), shirt(kPearl), jacket(kBlue), lapelPin(kPearl)}}}};
}

// The lowest age of the six. Violet and rose tie the first three outfits together; the last uses
// neither and relies on the face and the setting colour to show who she is.
Role cultureAdvisor()
{
    constexpr Ink kViolet{0x74409c};
    constexpr Ink kRose{0xe87c9c};
    return {{.skin = 0xefc8a0,
             .hair = 0x221e26,
             .isWoman = true,
             .age = 0.05F,
             .skull = {.width = 0.97F, .length = 0.96F, .jaw = -0.4F, .cheeks = 0.3F},
             .eyes = {.size = 1.12F, .opening = 0.88F, .slant = 0.5F, .spacing = 1.04F, .crease = 0.4F},
             .brows = {.weight = 1.1F},
             .nose = {.width = 0.84F, .length = 0.95F, .bridge = 0.6F},
             .mouth = {.width = 0.92F, .fullness = 1.1F, .paint = {0xc83850, 0.55F}}},
            0x8458a8,
            {{{looseHair(96), garland(kRose, kPearl), tunic(kLinen, kViolet, kGilt)},
              {topknot(12), flower(kRose, {-29, -39}, 9), earrings(kJade), wrappedRobe(kViolet, kRose)},
              {looseHair(70, 2), brimmedHat(0xdcc48c, kViolet, 22, 62), flower(kRose, {-24, -38}, 9),
               gown(kViolet, kPearl), necklace(kPearl, 80)},
              {bob(), beret(0xb82c48), rollNeck(kSoot), necklace(kTurquoise, 94, 2.8F)}}}};
}

// An age of 1 is the highest among the six, against 0.05 for the culture advisor. Teal appears in
// every outfit, though in the last two only at the neck.
Role scienceAdvisor()
{
    constexpr Ink kTeal{0x22707a};
    return {
        {.skin = 0xd8a880,
         .hair = 0xdedad4,
         .age = 1,
         .skull = {.width = 0.95F, .length = 1.03F, .jaw = -0.4F, .cheeks = -0.8F},
         .eyes = {.size = 1.1F, .slant = -0.4F, .crease = 1.3F},
         .brows = {.weight = 1.5F, .arch = 0.8F},
         .nose = {.length = 1.06F, .hook = 0.5F}},
        0x2c8890,
        {{{baldCrown(), beard(22, 13), moustache(6, 3.8F), tunic(kTeal, kLinen, kTeal), drape(kLinen, kTeal)},
          {looseHair(48, 1.5F), beard(26, 8), moustache(6, 3.8F), roundCap(kTeal, kGilt), wrappedRobe(kTeal, kGilt)},
          {baldCrown(), whiskers(), spectacles(kGilt), shirt(kPearl), cravat(kTeal), jacket(0x40362e)},
          {curlyHair(), goatee(4), squareGlasses(kSoot), shirt(0xa8d0dc), bowTie(kTeal), jacket(0xf2f2ee)}}}};
}

/// The advisor stands in a niche, whose foot rests on the box with the advice.
void paintInNiche(ui::Drawing& drawing, const Role& advisor, int era, const Expression& mood)
{
    // Sizes are taken from the cell's bounds, but the person's height and scale further down are
    // fixed numbers, so a cell of another height needs those adjusted too.
    const Box cell = drawing.bounds();
    // The arch stands a little below the top, so that its gilt edge shows whole where the picture meets a screen's
    // top edge.
    const Box arch{cell.left + 12, cell.top + 3, cell.right - 12, cell.bottom + 60};
    // The arch runs 60 below the cell while its corners have a radius of 52, so the lower curves
    // begin 8 below the cell's bottom. Within the cell only the top is round and the sides meet
    // the foot straight.
    const Path niche = ui::rounded(arch, 52);
    drawing.within(niche, [&] {
        drawing.fill(ui::rectangle(cell),
                     ui::outward({lit(advisor.setting, 1.3F), advisor.setting, shade(advisor.setting, 1.2F)}, 0.62F));
        // The radius shrinks by as much as the inset, 52 - 9 = 43, which keeps this line parallel
        // to the arch round the curve. The clip for the person follows the same rule with 52 - 1 =
        // 51.
        drawing.stroke(ui::rounded(arch.inset(9), 43), lit(advisor.setting, 2).faded(0.4F), 1);
    });
    giltEdge(drawing, niche, 3);
    // The person comes after the gilt edge, so a broad hat or shoulder laps over the edge where
    // they meet, while the clip stops it one unit inside the arch's outline.
    drawing.within(ui::rounded(arch.inset(1), 51), [&] {
        paintPerson(drawing, {{cell.centre().x, 50}, 0.69F}, advisor.inEra(era), mood);
    });
    // Painted last so that it covers the cut lower end of the person, and only as wide as the
    // arch, leaving the 12 units at either side free.
    drawing.fill(ui::rectangle({arch.left, cell.bottom - 3, arch.right, cell.bottom}), ui::kGold.paint());
}

} // namespace

// Each job writes the file named by its own entry in kAdvisorHeadCells, so those names must differ
// from one another.
void makeAdvisors(const kit::Workshop& workshop)
{
    // The position here picks the entry of kAdvisorHeadCells, so both lists must keep the same
    // order, or an advisor is painted into another's file.
    constexpr std::array kAdvisors{domesticAdvisor, tradeAdvisor,   militaryAdvisor,
                                   foreignAdvisor,  cultureAdvisor, scienceAdvisor};
    // The first mood is also the one that plain news is brought in, so it is a smile rather than a laugh.
    const std::array moods{blend(kPleased, kDelighted, 0.7F), kFurious, kSad, kSurprised};
    // Cells are numbered along the rows: with four moods, cell 6 is era 6 / 4 = 1 and mood 6 % 4 =
    // 2, the sad one. Adding a mood changes this division, so the sheet's layout must gain a
    // column as well.
    const int columns = static_cast<int>(moods.size());

    kit::parallelFor(kAdvisors.size(), [&](int index) {
        // Built inside the job, so no two jobs share a role; the moods are shared, but are only
        // read.
        const Role advisor = kAdvisors[index]();
        const interface::SheetCells& cells = interface::kAdvisorHeadCells[index];
        ui::Sheet()
            .paint(cells, [&](ui::Drawing& drawing,
                              int cell) { paintInNiche(drawing, advisor, cell / columns, moods[cell % columns]); })
            .write(workshop, cells.file, ui::kGold.dark);
    });
}

} // namespace people
