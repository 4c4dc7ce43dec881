// The technology chart: a page for each era with the lines between the boxes, and the boxes themselves.
#include "assets/advisors/backdrop.h"
#include "assets/advisors/jobs.h"
#include "assets/kit/default_rules.h"
#include "assets/ui/buttons.h"
#include "assets/ui/panels.h"
#include "assets/ui/sheet.h"
#include "screens/advisors/science_layout.h"

namespace advisors {
namespace {

using namespace ui;
using namespace screens::science;

/// Each era's boxes wear a band of its own colour down their left edge.
constexpr std::array<Tones, kEras> kEraTones{kBronze, kTeal, kRed, kBlue};

/// Lines leave from the middle of a box's left part, which every box covers, so that they fit any width.
constexpr Vec2 kLineStart{45, 38};
constexpr float kLineEndY = 38;
/// A prerequisite from an era before comes in as a short stub, where there is room for one.
constexpr float kStubLength = 26;
constexpr float kFirstColumn = 110;

struct StatusLook {
    Tones face;
    Tones rim;
};

constexpr std::array<StatusLook, kBoxStatuses> kStatusLooks{{
    {{0xe4ecf4, 0xbccbdc}, kSilver},              // known
    {{0xfffaea, 0xeef3f7}, {0x5fa5d8, 0x1d4f7c}}, // on the path
    {{0xfdf4d6, 0xeedca8}, kBrightGold},          // researchable now
    {{0xe6e0d2, 0xc9c0ae}, kGrey},                // not yet
}};

void paintBox(Drawing& drawing, TechBox box, BoxStatus status, int era)
{
    // A narrow box's marker of a technology that is not required stands at its right edge, not within it as on
    // the others: the box reaches under the middle of the marker, so that it is pinned to the box.
    constexpr int kNarrowReach = 14;
    const base::Size size = core::clickSize(box);
    const int width = size.width + (box == TechBox::Narrow ? kNarrowReach : 0);
    const Box outline = Box::at(0, 0, width, size.height).inset(1.5F);
    const StatusLook& look = kStatusLooks[static_cast<int>(status)];
    const Path shape = rounded(outline, 6);
    drawing.fill(shape, look.face.paint());
    drawing.within(shape, [&] {
        const Tones& band = kEraTones[era];
        // Down the box's left edge, clear of the name: a band across the top would read as a title bar without
        // its title.
        drawing.fill(rectangle({outline.left, outline.top, outline.left + 7, outline.bottom}),
                     downward({band.light.faded(0.35F), band.dark.faded(0.6F)}));
    });
    well(drawing, Box::at(kTechIconOffset.x - 2, kTechIconOffset.y - 2, kIconSize + 4, kIconSize + 4), 3);
    drawing.stroke(shape, look.rim.paint(), status == BoxStatus::OnPath ? 3.0F : 2.0F);
    drawing.stroke(rounded(outline.inset(2.5F), 4), kWhite.faded(0.5F), 1);
}

void writeBoxes(const kit::Workshop& workshop)
{
    Sheet sheet;
    for (int era = 0; era < kEras; ++era) {
        for (int variant = 0; variant < kBoxVariants; ++variant) {
            for (int status = 0; status < kBoxStatuses; ++status) {
                const auto box = static_cast<TechBox>(variant);
                const base::Rect cell = boxCell(box, static_cast<BoxStatus>(status), era);
                if (!cell.empty())
                    sheet.paint(cell,
                                [&](Drawing& drawing) { paintBox(drawing, box, static_cast<BoxStatus>(status), era); });
            }
        }
    }
    sheet.write(workshop, kBoxFile);
}

Path connector(Vec2 from, Vec2 to)
{
    const float reach = std::max(30.0F, (to.x - from.x) / 2);
    return Path().moveTo(from).curveTo(from + Vec2{reach, 0}, to - Vec2{reach, 0}, to);
}

void paintChart(Drawing& drawing, const core::RuleSet& rules, int era)
{
    advisorBackdrop(drawing, kScience);
    const Ink ink = kSepia.toward(kInk, 0.4F);
    for (const core::Tech& tech : rules.techs) {
        if (tech.era != era)
            continue;
        const Vec2 end{static_cast<float>(tech.x) - 1, tech.y + kLineEndY};
        bool stub = false;
        for (const int needed : tech.prerequisites) {
            if (needed == core::kNone || needed >= rules.techCount())
                continue;
            const core::Tech& prerequisite = rules.techs[needed];
            if (prerequisite.era != era) {
                stub = true;
                continue;
            }
            const Vec2 start =
                Vec2{static_cast<float>(prerequisite.x), static_cast<float>(prerequisite.y)} + kLineStart;
            const Path path = connector(start, end - Vec2{6, 0});
            drawing.stroke(path, kWhite.faded(0.6F), 5);
            drawing.stroke(path, ink, 2.5F);
        }
        if (stub && end.x > kFirstColumn) {
            const Vec2 start = end - Vec2{kStubLength, 0};
            drawing.stroke(line({start, end - Vec2{6, 0}}), ink.faded(0.7F), 2.5F);
            drawing.fill(circle(start, 4), kParchment.light);
            drawing.stroke(circle(start, 4), ink.faded(0.7F), 1.5F);
        }
        drawing.fill(arrowhead(Box::around(end - Vec2{4, 0}, 9), Direction::Right), ink);
    }
}

void writeNavigation(const kit::Workshop& workshop)
{
    Sheet()
        .paintLooks(kEraButtonCells,
                    [](Drawing& drawing, Look look) {
                        button(drawing, drawing.bounds().inset(1), look, {kIvory, 6});
                    })
        .paint(kArrowCells,
               [](Drawing& drawing, int index) {
                   const Box box = drawing.bounds();
                   const float y = box.centre().y;
                   const bool left = index == 0;
                   drawing.fill(rectangle({left ? 8.0F : 0.0F, y - 1.5F, left ? box.right : box.right - 8, y + 1.5F}),
                                kSepia);
                   drawing.fill(arrowhead(Box::around({left ? 5.0F : box.right - 5, y}, 9),
                                          left ? Direction::Left : Direction::Right),
                                kSepia);
               })
        .write(workshop, kEraButtonCells.file);
}

void writeOptionalMark(const kit::Workshop& workshop)
{
    const base::Rect cell = kOptionalMarkCells.first;
    Sheet()
        .paint(cell,
               [](Drawing& drawing) {
                   const Box box = drawing.bounds().inset(2);
                   drawing.fill(circle(box.centre(), box.width() / 2), kBrightGold.paint());
                   drawing.stroke(circle(box.centre(), box.width() / 2), kBronze.dark, 1.5F);
                   drawing.fill(Emblem("feather", box.inset(4)), kBronze.dark);
               })
        .write(workshop, kOptionalMarkCells.file);
    // Cut from (1, 1), as large as the picture less a pixel on each side.
    writePicture(workshop, kOptionalShadowFile, {cell.right + 1, cell.bottom + 1}, [&](Drawing& drawing) {
        drawing.shadow(circle(Vec2{cell.left + 14.0F, cell.top + 15.0F}, 11), kBlack.faded(0.5F), 2);
    });
}

} // namespace

void makeSciencePages(const kit::Workshop& workshop)
{
    const core::RuleSet rules = kit::defaultRules(workshop);
    for (int era = 0; era < kEras; ++era)
        writePicture(workshop, kEraBackgroundFiles[era], kScreen,
                     [&](Drawing& drawing) { paintChart(drawing, rules, era); });
    writeBoxes(workshop);
    writeNavigation(workshop);
    writeOptionalMark(workshop);
}

} // namespace advisors
