/*
 * Paints the icons of technologies and buildings and writes them as game art, with contact sheets
 * for looking them over. Each job loads the default rules, looks up a Subject by the rule's name,
 * and paints its emblem in relief over a coloured ground. Technologies and encyclopedia pictures
 * go into files of their own, while the building icons are painted once and then copied into the
 * variant cells of a single sheet. Painting runs in parallel: the workers share the rules for
 * reading and paint on a Drawing or Sheet of their own. A name without a Subject makes the lookup
 * throw.
 */
#include "assets/city_view/lorecodex_views.h"
#include "assets/icons/subjects.h"
#include "assets/kit/contact_sheet.h"
#include "assets/kit/default_rules.h"
#include "assets/kit/parallel.h"
#include "assets/ui/sheet.h"
#include "interface/style/icon_sheets.h"

namespace icons {
namespace {

using namespace ui;
using interface::IconSize;

// The four painters below share this gradient, so a change here alters technologies, building
// icons and encyclopedia pictures alike.
void paintGround(Drawing& drawing, const Path& shape, const Tones& ground)
{
    drawing.fill(shape, outward({ground.light.vivid(1.12F, 1), ground.middle(), ground.dark}, 0.85F, {0.45F, 0.35F}));
}

// A ray fills half of its step and the gap takes the other half. With a count of 20 the step is 18
// degrees: ray 0 runs from -4.5 to 4.5 and ray 1 from 13.5 to 22.5. The wedges are drawn larger
// than the picture, so callers clip them with `within`.
void paintRays(Drawing& drawing, Vec2 centre, int count, Ink ink)
{
    const float reach = drawing.bounds().width();
    Path rays;
    for (int ray = 0; ray < count; ++ray) {
        const float degrees = 360.0F / count;
        rays.add(Path()
                     .moveTo(centre)
                     .arc(Box::around(centre, 2 * reach), degrees * (ray - 0.25F), degrees * (ray + 0.25F))
                     .close());
    }
    // The wedges form one path and are filled together, so that one gradient fades them all from
    // the same centre.
    drawing.fill(rays, outward({ink, ink.faded(0)}, 0.4F));
}

void paintSmallTech(Drawing& drawing, const Subject& subject)
{
    const Box box = drawing.bounds();
    // The ground goes in 1 from the edge and the frame is drawn over it afterwards, so no gap
    // opens between the two.
    paintGround(drawing, rounded(box.inset(1), 6), subject.ground);
    frame(drawing, box, {.width = 2.4F, .radius = 7});
    relief(drawing, Emblem(subject.emblem, box.inset(3.5F)), subject.material);
}

void paintLargeTech(Drawing& drawing, const Subject& subject)
{
    const Box box = drawing.bounds();
    const Path face = rounded(box.inset(2), 12);
    paintGround(drawing, face, subject.ground);
    // Clipped to the face, as the rays would otherwise run on to the edge of the picture. The
    // mottling comes next and so roughens the rays too, while the scrolls, frame and emblem are
    // laid on later and stay smooth.
    drawing.within(face, [&] { paintRays(drawing, box.centre(), 20, kWhite.faded(0.2F)); });
    drawing.mottle(face, 0.6F);
    cornerScrolls(drawing, box.inset(10), 30, kGold.light.faded(0.55F));
    drawing.innerShadow(face, kBlack.faded(0.8F), 5, {0, 2});
    frame(drawing, box, {.width = 6, .radius = 14});
    relief(drawing, Emblem(subject.emblem, box.inset(18)), subject.material);
}

void makeTechIcons(const kit::Workshop& workshop, IconSize size)
{
    const core::RuleSet rules = kit::defaultRules(workshop);
    // Writing happens inside the parallel part as well, so technologies need icon names that
    // differ: two with the same name would write one file at the same time.
    const std::vector<kit::Image> icons = kit::parallelMap(rules.techCount(), [&](int index) {
        const core::Tech& tech = rules.techs[index];
        Sheet sheet;
        sheet.paint(interface::techIconCell(size), [&](Drawing& drawing) {
            (size == IconSize::Small ? paintSmallTech : paintLargeTech)(drawing, techSubject(tech.name));
        });
        sheet.write(workshop, interface::techIconFile(tech.icon, size), kOutline);
        return sheet.image();
    });
    workshop.writeContactSheet(size == IconSize::Small ? "small techs" : "large techs",
                               kit::contactSheet(icons, 12, kit::rgb(kParchment.light.rgb)));
}

/// The metal of a building's arch: stone for an improvement, silver for a small wonder, gold for a wonder.
Tones archMetal(const core::Building& building)
{
    // The wonder test comes first, so gold wins should a building answer to both.
    return building.isWonder() ? kBrightGold : building.isSmallWonder() ? kSilver : Tones{0xd9cdb4, 0x6a5c48};
}

/// The outline of a building's arch, `inset` within the box: rounded at the top, square at the foot. Its corners keep
/// the radius of the outermost arch less the inset, so that arches at several insets lie evenly one within another.
Path arch(const Box& box, float inset)
{
    const Box edge = box.inset(inset);
    // For a box 32 wide and high the outermost radius is 9.6; at an inset of 1 it is 8.6 and at 3
    // it is 6.6. The inset must stay below 0.3 of the shorter side, or the radius is no longer
    // positive.
    const float radius = box.shorterSide() * 0.3F - inset;
    return Path()
        .arc(Box::at(edge.left, edge.top, 2 * radius, 2 * radius), 180, 270)
        .arc(Box::at(edge.right - 2 * radius, edge.top, 2 * radius, 2 * radius), 270, 360)
        .lineTo(edge.point(1, 1))
        .lineTo(edge.point(0, 1))
        .close();
}

/// Improvements stand under an arch of stone, small wonders under one of silver, and wonders shine under one of gold.
void paintBuilding(Drawing& drawing, const core::Building& building)
{
    const Subject& subject = buildingSubject(building.name);
    const Box box = drawing.bounds();
    const bool isRenowned = building.isWonder() || building.isSmallWonder();
    // The arches are filled from the outside in, each covering the middle of the one before. What
    // remains of the metal is a band from 1 to `rim`: 1 wide for an improvement and 2 for either
    // kind of wonder.
    const float rim = isRenowned ? 3 : 2;
    drawing.fill(arch(box, 0), kOutline);
    drawing.fill(arch(box, 1), sheen(archMetal(building)));
    paintGround(drawing, arch(box, rim), subject.ground);
    if (building.isWonder())
        drawing.within(arch(box, rim), [&] { paintRays(drawing, box.centre(), 12, kBrightGold.light.faded(0.4F)); });
    relief(drawing, Emblem(subject.emblem, box.inset(3.5F).moved({0, 0.5F})), subject.material);
}

/// The encyclopedia's picture of an improvement: the same arch and emblem, drawn large with a worked face, so that
/// the page does not blow up the small icon.
void paintLargeBuilding(Drawing& drawing, const core::Building& building)
{
    const Subject& subject = buildingSubject(building.name);
    // The margin of 4 gives the shadow room to fall outside the arch. A picture of 128 leaves an
    // arch box of 120.
    const Box box = drawing.bounds().inset(4);
    drawing.shadow(arch(box, 0), kBlack.faded(0.6F), 3, {0, 2});
    drawing.fill(arch(box, 0), kOutline);
    drawing.fill(arch(box, 1.5F), sheen(archMetal(building)));
    const Path face = arch(box, 7);
    drawing.fill(arch(box, 6), kOutline);
    paintGround(drawing, face, subject.ground);
    drawing.within(face, [&] {
        // Here even an improvement gets rays, but fewer and much fainter ones than a wonder. A
        // small wonder is treated as an improvement in this respect.
        paintRays(drawing, box.point(0.5F, 0.45F), building.isWonder() ? 20 : 12,
                  (building.isWonder() ? kBrightGold.light : kWhite).faded(building.isWonder() ? 0.35F : 0.12F));
    });
    drawing.mottle(face, 0.6F);
    drawing.innerShadow(face, kBlack.faded(0.8F), 5, {0, 2});
    relief(drawing, Emblem(subject.emblem, box.inset(20).moved({0, 4})), subject.material);
}

/// The file of an improvement's large encyclopedia picture, as the icon list names it.
std::string lorecodexPictureFile(const core::Building& building)
{
    // The backslashes belong to the name as the game spells it; Workshop turns them into slashes
    // when it forms the path on disk.
    return "Art\\lorecodex\\Icons\\Buildings\\" + building.lorecodexKey + ".pcx";
}

/// Improvements that the panorama of a city shows are traced from its models instead (`city_view`).
void makeLorecodexBuildings(const kit::Workshop& workshop)
{
    constexpr base::Size kLargePicture{128, 128};
    const core::RuleSet rules = kit::defaultRules(workshop);
    // Holds the indices of the buildings left to paint, so that the parallel loop can count
    // without gaps. If buildings 1 and 2 of five were traced, the list would be 0, 3, 4 and place
    // 1 would mean building 3.
    std::vector<int> emblems;
    for (int index = 0; index < rules.buildingCount(); ++index)
        if (!city_view::isTraced(index))
            emblems.push_back(index);
    const std::vector<kit::Image> pictures = kit::parallelMap(static_cast<int>(emblems.size()), [&](int place) {
        const core::Building& building = rules.buildings[emblems[static_cast<std::size_t>(place)]];
        Sheet sheet;
        sheet.paint(base::Rect::at({}, kLargePicture),
                    [&](Drawing& drawing) { paintLargeBuilding(drawing, building); });
        sheet.write(workshop, lorecodexPictureFile(building), kSlate.dark);
        return sheet.image();
    });
    workshop.writeContactSheet("encyclopedia buildings", kit::contactSheet(pictures, 8, kit::rgb(kSlate.dark.rgb)));
}

/// Every era and culture group gets the same picture.
void makeBuildingIcons(const kit::Workshop& workshop, IconSize size)
{
    const core::RuleSet rules = kit::defaultRules(workshop);
    const std::vector<kit::Image> icons = kit::parallelMap(rules.buildingCount(), [&](int index) {
        Drawing drawing(interface::buildingIconCells(index, size).size());
        paintBuilding(drawing, rules.buildings[index]);
        return drawing.image();
    });
    Sheet sheet;
    // Placing is kept out of the parallel part because the buildings share one sheet. Both loops
    // run backwards, so if cells should coincide, the lower building index and the lower variant
    // are placed last.
    for (int index = rules.buildingCount() - 1; index >= 0; --index) {
        const interface::SheetCells cells = interface::buildingIconCells(index, size);
        for (int variant = cells.count - 1; variant >= 0; --variant)
            sheet.place(icons[index], cells[variant].topLeft());
    }
    // The file name is taken from building 0, which relies on the buildings of one size sharing a
    // file.
    sheet.write(workshop, interface::buildingIconCells(0, size).file, kOutline);
    workshop.writeContactSheet(size == IconSize::Small ? "small buildings" : "large buildings",
                               kit::contactSheet(icons, 12, kit::rgb(kParchment.light.rgb)));
}

} // namespace
} // namespace icons

int main(int argc, char** argv)
{
    using namespace icons;
    // Binds a size to a two-argument maker to give the one-argument form that a job needs. Both
    // values are captured by copy, because the returned function outlives this call.
    const auto sized = [](auto make, IconSize size) {
        return [=](const kit::Workshop& workshop) { make(workshop, size); };
    };
    // The names are what `--only` searches: the word "buildings" picks three of these jobs, and
    // "small" picks two. Chosen jobs may run at the same time, so none relies on the output of
    // another.
    return kit::runFamily(argc, argv, "Makes the icons of improvements and technologies.",
                          {{"small techs", sized(makeTechIcons, IconSize::Small)},
                           {"large techs", sized(makeTechIcons, IconSize::Large)},
                           {"small buildings", sized(makeBuildingIcons, IconSize::Small)},
                           {"large buildings", sized(makeBuildingIcons, IconSize::Large)},
                           {"encyclopedia buildings", makeLorecodexBuildings}});
}
