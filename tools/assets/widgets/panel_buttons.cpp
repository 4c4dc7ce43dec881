#include "assets/widgets/jobs.h"
#include "interface/style/panel_sheets.h"

namespace widgets {
namespace {

using namespace ui;
using namespace interface;

struct Action {
    std::string_view emblem;
    Tones face;
    /// Struck through with an axe's stroke: the thing shown is to be cleared away.
    bool isCleared = false;
};

/// Blue for moving and waiting, red for harm, amber for building, green for the land and teal for the air.
constexpr std::array<Action, kActionButtonCount> kActions{{
    {"next-button", kBlue},        // skip the turn
    {"sands-of-time", kBlue},      // wait
    {"checked-shield", kBlue},     // fortify
    {"broken-skull", kRed},        // disband
    {"boot-prints", kBlue},        // go to
    {"cargo-crane", kBlue},        // load
    {"box-unpacking", kBlue},      // unload
    {"airplane-departure", kTeal}, // airlift
    {"torch", kRed},               // pillage
    {"cannon", kRed},              // bombard
    {"parachute", kTeal},          // airdrop
    {"rally-the-troops", kViolet}, // build an army
    {"laurel-crown", kViolet},     // finish an improvement
    {"upgrade", kViolet},          // upgrade
    {"camping-tent", kAmber},      // build a colony
    {"village", kAmber},           // build a city
    {"stone-path", kAmber},        // road
    {"railway", kAmber},           // railroad
    {"stone-tower", kAmber},       // fort
    {"war-pick", kAmber},          // mine
    {"watering-can", kGreen},      // irrigate
    {"axe-in-stump", kGreen},      // clear forest
    {"palm-tree", kGreen, true},   // clear jungle
    {"pine-tree", kGreen},         // plant forest
    {"broom", kGreen},             // clear pollution
    {"cog", kBlue},                // automate
    {"three-friends", kAmber},     // join a city
    {"falling-bomb", kRed},        // bombing
    {"binoculars", kTeal},         // reconnaissance
    {"jet-fighter", kTeal},        // interception
    {"airplane-arrival", kTeal},   // re-base
    {"crosshair", kRed},           // precision bombing
}};

void paintAction(Drawing& drawing, const Action& action, Look look)
{
    const Box box = drawing.bounds();
    emblemButton(drawing, box, look, action.emblem, {action.face, kRound});
    if (action.isCleared) {
        const Path stroke = line({box.point(0.28F, 0.76F), box.point(0.76F, 0.52F)});
        drawing.stroke(stroke, kOutline, 4);
        drawing.stroke(stroke, 0xff6a4a, 2.2F);
    }
}

void makeActionButtons(const kit::Workshop& workshop)
{
    const base::Size cell = kNormalActionCells.size();
    const base::Rect grid{0, 0, cell.width * kActionGrid.width, cell.height * kActionGrid.height};
    for (int index = 0; index < kButtonCellCount; ++index) {
        const auto look = static_cast<Look>(index);
        Sheet sheet;
        sheet.include(grid).paint(kActionCells[index],
                                  [&](Drawing& drawing, int action) { paintAction(drawing, kActions[action], look); });
        sheet.writeColours(workshop, kActionCells[index].file);
        if (look == Look::Normal)
            sheet.writeMask(workshop, kActionMaskCells.file);
    }
}

void makeMenuButtons(const kit::Workshop& workshop)
{
    constexpr std::array<std::string_view, kMenuButtonCells.size()> kEmblems{"hamburger-menu", "open-book",
                                                                             "philosopher-bust"};
    Sheet sheet;
    for (std::size_t index = 0; index < kEmblems.size(); ++index) {
        sheet.paintLooks(kMenuButtonCells[index], [&](Drawing& drawing, Look look) {
            emblemButton(drawing, Box::at(0, 0, 34, 30), look, kEmblems[index], {.radius = 7});
        });
    }
    sheet.writeMasked(workshop, {kMenuButtonsFile, kMenuButtonMasksFile});
}

/// It blinks between its second and third looks while the turn waits to be ended.
void paintEndTurn(Drawing& drawing, int state)
{
    constexpr std::array kFaces{kBlue, kRed, Tones{0xffa23c, 0xd2401a}};
    const Box face =
        button(drawing, drawing.bounds(), Look::Normal, {kFaces[state], kRound, state == 2 ? kBrightGold : kGold});
    relief(drawing, Emblem("hourglass", Box::around(face.point(0.35F, 0.5F), 18)));
    relief(drawing, arrowhead(Box::around(face.point(0.7F, 0.5F), 12), Direction::Right));
}

/// A sun that grows and reddens with each stage.
void paintWarming(Drawing& drawing, int stage)
{
    constexpr std::array kSuns{Tones{0xfff2a0, 0xf0b828}, Tones{0xffd060, 0xec7418}, Tones{0xff9048, 0xc01c10}};
    const Vec2 centre = drawing.bounds().centre();
    const float radius = 12.0F + 2.5F * stage;
    const Path rays = star(centre, 12, radius, radius * 0.62F);
    drawing.stroke(rays, kSuns[stage].dark.darker(0.45F), 1.6F);
    drawing.fill(rays, kSuns[stage].dark);
    const Path disc = circle(centre, radius * 0.56F);
    drawing.fill(disc, outward({kSuns[stage].light.lighter(0.5F), kSuns[stage].light, kSuns[stage].middle()}, 0.7F,
                               {0.4F, 0.35F}));
    drawing.stroke(disc, kSuns[stage].dark.darker(0.3F));
}

} // namespace

void makePanelButtons(const kit::Workshop& workshop)
{
    makeActionButtons(workshop);
    makeMenuButtons(workshop);
    Sheet().paint(kEndTurnCells, paintEndTurn).writeMasked(workshop, {kEndTurnCells.file, kEndTurnMaskCells.file});
    Sheet().paint(kGlobalWarmingCells, paintWarming).write(workshop, kGlobalWarmingCells.file);
    Sheet()
        .paintLooks(kConsoleButtonCells,
                    [](Drawing& drawing, Look look) {
                        button(drawing, drawing.bounds(), look, {kIvory, 3});
                    })
        .write(workshop, kConsoleButtonCells.file, kOutline);
}

} // namespace widgets
