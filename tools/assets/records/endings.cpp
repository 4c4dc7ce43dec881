// The closing screens of a game: the victory halls, the council at dusk, the speech bubble and the book.
#include "assets/records/endings.h"

#include "assets/kit/player_colours.h"
#include "assets/ui/buttons.h"
#include "assets/ui/panels.h"
#include "assets/ui/sheet.h"
#include "screens/history/record_sheets.h"

#include <array>
#include <cmath>
#include <numbers>

namespace records {
namespace {

using namespace ui;
namespace sheets = screens::record_sheets;

constexpr base::Size kScreen{1024, 768};

// The closing screens of the leaders. A victory is a hall: the winner on a dais under a burst of light and a laurel,
// the crest of the way the game was won below, the rivals on two broad steps, the banners of the outcome at the
// sides. The end of a reign (a rival's victory, a retirement, a fall) is a council at dusk, seated round a ring
// with the sun going down behind the player.
struct Ending {
    std::string_view emblem;
    Tones sky;
    bool isDefeat;
    /// The trophies on the back wall either side of the winner, which set each victory's hall apart.
    std::array<std::string_view, 2> trophies{};
};

constexpr std::array<Ending, 7> kEndings{{{"crossed-swords", kRed, false, {"spartan-helmet", "sword-in-stone"}},
                                          {"drama-masks", kViolet, false, {"lyre", "quill-ink"}},
                                          {"peace-dove", kBlue, false, {"shaking-hands", "scales"}},
                                          {"space-shuttle", kSlate, false, {"ringed-planet", "telescope"}},
                                          {"throne-king", kAmber, false, {"globe", "castle"}},
                                          {"sands-of-time", kTeal, false, {"sundial", "pocket-watch"}},
                                          {"stone-throne", kGrey, true}}};
constexpr std::array<Vec2, 8> kVictoryPlaces{
    {{409, 67}, {281, 367}, {449, 367}, {614, 367}, {218, 541}, {371, 541}, {528, 541}, {681, 541}}};
constexpr std::array<Vec2, 8> kDefeatPlaces{
    {{409, 302}, {450, 57}, {222, 141}, {678, 141}, {128, 355}, {765, 355}, {222, 562}, {678, 562}}};
constexpr Vec2 kPortrait{120, 144};
constexpr Box kEndCloseButton{972, 15, 1014, 57};
constexpr Tones kStone{0xcfc3a8, 0x6f6350};

Vec2 portraitCentre(Vec2 corner)
{
    return {corner.x + kPortrait.x / 2, corner.y + kPortrait.y / 2};
}

/// Wedges of light spreading from a point.
void sunburst(Drawing& drawing, Vec2 centre, float reach, int wedges, Ink ink)
{
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(wedges);
    for (int wedge = 0; wedge < wedges; ++wedge) {
        const float from = step * static_cast<float>(wedge);
        const float to = from + step * 0.45F;
        drawing.fill(polygon({centre,
                              {centre.x + reach * std::cos(from), centre.y + reach * std::sin(from)},
                              {centre.x + reach * std::cos(to), centre.y + reach * std::sin(to)}}),
                     ink);
    }
}

/// A step of dressed stone, lit from above, with its shadow on the floor.
void stoneStep(Drawing& drawing, const Box& step)
{
    drawing.shadow(rectangle(step), kBlack.faded(0.55F), 8, {0, 6});
    drawing.fill(rectangle(step), kStone.paint());
    drawing.mottle(rectangle(step), 0.5F);
    drawing.fill(rectangle({step.left, step.top, step.right, step.top + 3}), kIvory.light.faded(0.7F));
    for (float x = step.left + 60; x < step.right - 20; x += 90)
        drawing.fill(rectangle({x, step.top + 4, x + 1, step.bottom}), kStone.dark.faded(0.45F));
    drawing.fill(rectangle({step.left, step.bottom - 2, step.right, step.bottom}), kStone.dark.darker(0.3F));
}

/// The crest under the winner: the outcome's emblem in a medallion with two short ribbon tails hanging behind it, a
/// rosette that is only the medallion's mount and leaves no field for a caption.
void outcomeCrest(Drawing& drawing, Vec2 centre, std::string_view emblem, const Tones& tones)
{
    for (const float side : {-1.0F, 1.0F}) {
        const auto at = [&](float x, float y) { return centre + Vec2{side * x, y}; };
        const Path tail = polygon({at(2, 4), at(16, -4), at(34, 26), at(25, 22), at(21, 32)});
        drawing.shadow(tail, kBlack.faded(0.5F), 3, {0, 2});
        drawing.fill(tail, downward({kAccent.lighter(0.2F), kAccent.darker(0.35F)}));
        drawing.stroke(tail, kGold.light.faded(0.9F), 1.2F);
    }
    const Box medal = Box::around(centre, 46);
    drawing.shadow(ellipse(medal), kBlack.faded(0.55F), 4, {0, 3});
    emblemButton(drawing, medal, Look::Normal, emblem, {tones, kRound});
    drawing.stroke(ellipse(medal.inset(-3)), sheen(kGold), 4);
}

constexpr float kHallFloor = 470;

/// Flagstones running towards the dais, and a carpet in the outcome's colour down the middle.
void hallFloor(Drawing& drawing, float middle, const Tones& carpet)
{
    const Box floor{0, kHallFloor, 1024, 768};
    drawing.fill(rectangle(floor), downward({carpet.dark.toward(kStone.dark, 0.5F), carpet.dark.darker(0.6F)}));
    drawing.mottle(rectangle(floor), 0.5F);
    for (int line = -8; line <= 8; ++line) {
        const float x = middle + 150.0F * static_cast<float>(line);
        drawing.fill(polygon({{middle + 30.0F * static_cast<float>(line), kHallFloor},
                              {middle + 30.0F * static_cast<float>(line) + 1.5F, kHallFloor},
                              {x + 3, 768},
                              {x, 768}}),
                     kBlack.faded(0.25F));
    }
    for (float y = kHallFloor + 18, gap = 22; y < 768; gap *= 1.25F, y += gap)
        drawing.fill(rectangle({0, y, 1024, y + 1.5F}), kBlack.faded(0.22F));
    drawing.fill(rectangle({0, kHallFloor, 1024, kHallFloor + 40}), downward({kBlack.faded(0.45F), kBlack.faded(0)}));
    stoneStep(drawing, {0, kHallFloor - 8, 1024, kHallFloor + 4});
    // The runner starts at the foot of the back wall and widens towards the viewer.
    constexpr float kRunnerTop = kHallFloor + 4;
    const Path runner =
        polygon({{middle - 100, kRunnerTop}, {middle + 100, kRunnerTop}, {middle + 150, 768}, {middle - 150, 768}});
    drawing.shadow(runner, kBlack.faded(0.4F), 6);
    drawing.fill(runner, downward({carpet.light.darker(0.1F), carpet.dark}));
    drawing.mottle(runner, 0.7F);
    for (const float side : {-1.0F, 1.0F}) {
        drawing.fill(polygon({{middle + side * 91, kRunnerTop},
                              {middle + side * 87, kRunnerTop},
                              {middle + side * 130, 768},
                              {middle + side * 140, 768}}),
                     kGold.middle().faded(0.8F));
    }
}

/// A bronze brazier standing on the floor, its fire lighting the hall.
void brazier(Drawing& drawing, Vec2 foot)
{
    const Box bowl = Box::around({foot.x, foot.y - 80}, 86, 30);
    // The fire washes the wall behind it and the step at its foot, and lays a long warm pool on the flagstones.
    drawing.within(rectangle({0, 0, 1024, kHallFloor + 4}), [&] {
        drawing.fill(ellipse(Box::around({foot.x, kHallFloor - 50}, 400, 320)),
                     outward({Ink{0xffc46a, 0.55F}, Ink{0xffa040, 0.22F}, Ink{0xff9030, 0}}, 0.5F, {0.5F, 0.65F}));
    });
    drawing.within(rectangle({0, kHallFloor + 4, 1024, 768}), [&] {
        drawing.fill(ellipse(Box::around({foot.x, foot.y - 60}, 360, 300)),
                     outward({Ink{0xffb050, 0.34F}, Ink{0xff9038, 0.12F}, Ink{0xff8030, 0}}, 0.5F));
        drawing.fill(ellipse(Box::around({foot.x, foot.y + 6}, 320, 84)),
                     outward({Ink{0xffb050, 0.45F}, Ink{0xff8a34, 0.18F}, Ink{0xff8030, 0}}, 0.5F));
        // The polished stone gives back a blurred streak of the flame.
        drawing.fill(ellipse(Box::around({foot.x, foot.y + 44}, 70, 100)),
                     outward({Ink{0xffc870, 0.26F}, Ink{0xffa040, 0}}, 0.5F));
    });
    // The edge of the step along the wall catches the light.
    drawing.within(rectangle({0, kHallFloor - 8, 1024, kHallFloor + 4}), [&] {
        drawing.fill(ellipse(Box::around({foot.x, kHallFloor - 4}, 300, 40)),
                     outward({Ink{0xffe0a0, 0.45F}, Ink{0xffc060, 0}}, 0.5F));
    });
    drawing.fill(ellipse(Box::around({foot.x, foot.y + 2}, 96, 18)), kBlack.faded(0.4F));
    // A tripod of tapering legs, each lit on the side that faces the fire's light and shod with a claw.
    const Vec2 collar{foot.x, bowl.bottom + 6};
    for (const float lean : {-1.0F, 1.0F, 0.0F}) {
        const Vec2 toe{foot.x + lean * 36, foot.y};
        const Vec2 top{foot.x + lean * 12, bowl.bottom - 2};
        const float thick = lean == 0 ? 4.5F : 3.8F;
        const Path leg = polygon({{top.x - thick, top.y},
                                  {top.x + thick, top.y},
                                  {toe.x + thick * 0.55F, toe.y - 6},
                                  {toe.x - thick * 0.55F, toe.y - 6}});
        drawing.shadow(leg, kBlack.faded(0.45F), 3, {2, 2});
        drawing.fill(leg, rightward({kBronze.dark.darker(0.3F), kBronze.light, kBronze.middle(), kBronze.dark}));
        drawing.stroke(leg, kOutline.faded(0.55F), 0.8F);
        const Path claw = ellipse(Box::around({toe.x, toe.y - 3}, 13, 7));
        drawing.fill(claw, downward({kBronze.light, kBronze.dark.darker(0.3F)}));
        drawing.stroke(claw, kOutline.faded(0.5F), 0.8F);
    }
    // The collar that binds the legs under the basin.
    const Box band = Box::around(collar, 30, 7);
    drawing.fill(rounded(band, 3), downward({kBronze.light, kBronze.dark.darker(0.3F)}));
    drawing.stroke(rounded(band, 3), kOutline.faded(0.6F), 0.8F);
    // The basin: deep bronze, its upper curve lit from within, a moulded band round it.
    Path basin;
    basin.moveTo(bowl.point(0, 0))
        .lineTo(bowl.point(1, 0))
        .curveTo(bowl.point(0.95F, 1.15F), bowl.point(0.05F, 1.15F), bowl.point(0, 0));
    drawing.shadow(basin, kBlack.faded(0.5F), 3, {0, 2});
    drawing.fill(basin, downward({Ink{0xf2c07a}, kBronze.middle(), kBronze.dark, kBronze.dark.darker(0.45F)}));
    drawing.fill(basin, rightward({kBlack.faded(0.35F), kBlack.faded(0), Ink{0xffffff, 0.12F}, kBlack.faded(0),
                                   kBlack.faded(0.35F)}));
    Path moulding;
    moulding.moveTo(bowl.point(0.06F, 0.3F))
        .curveTo(bowl.point(0.3F, 0.62F), bowl.point(0.7F, 0.62F), bowl.point(0.94F, 0.3F));
    drawing.stroke(moulding.moved({0, 1.5F}), kBronze.dark.darker(0.4F), 1.2F);
    drawing.stroke(moulding, Ink{0xffe2a0, 0.7F}, 1.2F);
    drawing.stroke(basin, kOutline.faded(0.6F), 1.2F);
    // The rim: a thick lip whose inner edge glows with the embers and whose outer edge catches their light.
    const Box lip = Box::around({foot.x, bowl.top + 1}, 94, 16);
    drawing.fill(ellipse(lip), downward({Ink{0xffe6a8}, kBronze.light, kBronze.dark}));
    drawing.stroke(ellipse(lip), kOutline.faded(0.6F), 1.2F);
    const Path embers = ellipse(Box::around({foot.x, bowl.top + 1}, 80, 10));
    drawing.fill(embers, outward({Ink{0xfff4c0}, Ink{0xffb040}, Ink{0xc8401a}}, 0.6F, {0.5F, 0.35F}));
    drawing.stroke(embers, Ink{0xfff0b0, 0.7F}, 1);
    const Vec2 heart{foot.x, bowl.top - 40};
    drawing.fill(circle(heart, 120), outward({Ink{0xffd070, 0.45F}, Ink{0xffa040, 0.16F}, Ink{0xffa040, 0}}, 0.5F));
    // Five tongues of fire, the middle one tallest, each curling as it rises; drawn from the outside in, so that
    // the hotter middle burns over the others.
    struct Tongue {
        float shift, height, width, curl;
    };
    for (const Tongue& tongue : {Tongue{-28, 42, 13, -6}, Tongue{28, 46, 13, 7}, Tongue{-13, 70, 18, 5},
                                 Tongue{14, 64, 18, -5}, Tongue{0, 98, 24, 4}}) {
        const Vec2 base{foot.x + tongue.shift, bowl.top + 3};
        const Vec2 tip{base.x + tongue.shift * 0.35F + tongue.curl, base.y - tongue.height};
        const float width = tongue.width;
        const float height = tongue.height;
        Path flame;
        flame.moveTo({base.x - width, base.y})
            .curveTo({base.x - width * 1.1F, base.y - height * 0.4F},
                     {tip.x - width * 0.6F - tongue.curl, tip.y + height * 0.45F}, tip)
            .curveTo({tip.x + width * 0.3F - tongue.curl, tip.y + height * 0.35F},
                     {base.x + width * 1.1F, base.y - height * 0.35F}, {base.x + width, base.y})
            .close();
        drawing.shadow(flame, Ink{0xffa030, 0.6F}, 9);
        drawing.fill(flame, downward({Ink{0xffe9a0, 0.95F}, Ink{0xffb445, 0.92F}, Ink{0xd95a1c, 0.9F}}));
        drawing.fill(flame.mapped([&](Vec2 point) {
            return Vec2{base.x + (point.x - base.x) * 0.45F, base.y + (point.y - base.y) * 0.6F};
        }),
                     downward({Ink{0xfffbe8, 0.9F}, Ink{0xffe08a, 0.7F}}));
    }
    // Sparks drift up from the fire, fading as they rise.
    struct Spark {
        float shift, rise, size;
    };
    for (const Spark& spark : {Spark{-22, 112, 1.6F}, Spark{17, 128, 1.4F}, Spark{-6, 146, 1.2F}, Spark{29, 96, 1.5F},
                               Spark{8, 170, 1.0F}, Spark{-31, 84, 1.3F}}) {
        const Vec2 at{foot.x + spark.shift, bowl.top - spark.rise};
        const float fade = 1 - (spark.rise - 80) / 120;
        drawing.fill(circle(at, spark.size * 2.5F), Ink{0xffa040, 0.25F * fade});
        drawing.fill(circle(at, spark.size), Ink{0xfff0b0, 0.95F * fade});
    }
}

void victoryHall(Drawing& drawing, const Ending& ending)
{
    const Vec2 winner = portraitCentre(kVictoryPlaces[0]);
    drawing.fill(rectangle(drawing.bounds()),
                 downward({ending.sky.light.darker(0.15F), ending.sky.dark, kSlate.dark, kSlate.dark.darker(0.4F)}));
    drawing.mottle(rectangle(drawing.bounds()), 0.4F);
    drawing.within(rectangle({0, 0, 1024, kHallFloor}),
                   [&] { sunburst(drawing, winner, 900, 28, kGold.light.faded(0.07F)); });
    hallFloor(drawing, winner.x, ending.sky);
    drawing.fill(ellipse(Box::around(winner, 640, 560)),
                 outward({kBrightGold.light.faded(0.45F), kGold.light.faded(0.12F), kGold.light.faded(0)}, 0.5F));
    for (const float x : {100.0F, 904.0F})
        hangingBanner(drawing, Box::around({x, 230}, 104, 320), ending.emblem, ending.sky);
    // A trophy hung on the wall at each side of the winner: a bronze roundel with the victory's own devices, above
    // the height where the rivals' speech is shown.
    for (std::size_t side = 0; side < 2; ++side) {
        const Vec2 centre{side == 0 ? 262.0F : 676.0F, 170};
        const Path plate = circle(centre, 54);
        drawing.shadow(plate, kBlack.faded(0.6F), 8, {3, 6});
        drawing.fill(plate,
                     outward({ending.sky.light.darker(0.2F), ending.sky.dark.darker(0.3F)}, 0.6F, {0.4F, 0.35F}));
        drawing.innerShadow(plate, kBlack.faded(0.5F), 4, {0, 2});
        drawing.stroke(circle(centre, 52), sheen(kGold), 5);
        drawing.stroke(circle(centre, 44), kGold.middle().faded(0.6F), 1.5F);
        relief(drawing, Emblem(ending.trophies[side], Box::around(centre, 62)), kBrightGold);
    }
    // The winner's dais, and the two steps on which the rivals stand.
    drawing.fill(ellipse(Box::around({512, 612}, 820, 300)),
                 outward({kGold.light.faded(0.2F), kGold.light.faded(0)}, 0.5F));
    for (const float x : {104.0F, 920.0F})
        brazier(drawing, {x, 700});
    // The rivals' shelf rests on carved brackets set into the wall below it.
    for (const float x : {290.0F, 512.0F, 734.0F}) {
        const Path corbel =
            polygon({{x - 26, 530}, {x + 26, 530}, {x + 16, 548}, {x + 8, 566}, {x - 8, 566}, {x - 16, 548}});
        drawing.shadow(corbel, kBlack.faded(0.55F), 6, {2, 5});
        drawing.fill(corbel, downward({kStone.middle(), kStone.dark}));
        drawing.mottle(corbel, 0.5F);
        drawing.fill(rectangle({x - 22, 530, x + 22, 534}), kStone.dark.faded(0.6F));
    }
    stoneStep(drawing, {250, 511, 774, 532});
    laurelWreath(drawing, {winner.x, winner.y + 4}, 118);
    // The winner's ledge rests on two brackets, like the rivals' shelf.
    for (const float x : {winner.x - 80, winner.x + 80}) {
        const Path corbel =
            polygon({{x - 13, 234}, {x + 13, 234}, {x + 8, 245}, {x + 4, 256}, {x - 4, 256}, {x - 8, 245}});
        drawing.shadow(corbel, kBlack.faded(0.55F), 4, {2, 4});
        drawing.fill(corbel, downward({kStone.middle(), kStone.dark}));
        drawing.mottle(corbel, 0.5F);
    }
    stoneStep(drawing, {372, 211, 566, 234});
    // Hung from the ledge's face, high and small enough that the rivals' speech, which the screen centres on their
    // top left corners and which so starts at y 283, leaves the medallion whole.
    outcomeCrest(drawing, {winner.x, 253}, ending.emblem, ending.sky);
}

/// A smooth closed line through the rivals' seats (all but the player's, in the middle), taken round in order.
Path councilRing()
{
    constexpr std::array<int, 7> kRound{1, 3, 5, 7, 6, 4, 2};
    std::array<Vec2, kRound.size()> seats{};
    for (std::size_t index = 0; index < kRound.size(); ++index)
        seats[index] = portraitCentre(kDefeatPlaces[static_cast<std::size_t>(kRound[index])]);
    const auto at = [&](std::size_t index) { return seats[index % seats.size()]; };
    Path ring;
    ring.moveTo(seats[0]);
    for (std::size_t index = 0; index < seats.size(); ++index) {
        // A Catmull-Rom curve, as Bezier pieces.
        const Vec2 from = at(index);
        const Vec2 to = at(index + 1);
        const Vec2 before = at(index + seats.size() - 1);
        const Vec2 after = at(index + 2);
        ring.curveTo(from + (to - before) / 6.0F, to - (after - from) / 6.0F, to);
    }
    ring.close();
    return ring;
}

void councilAtDusk(Drawing& drawing)
{
    constexpr float kHorizon = 560;
    const Vec2 player = portraitCentre(kDefeatPlaces[0]);
    drawing.fill(rectangle({0, 0, 1024, kHorizon}),
                 downward({kSlate.dark.darker(0.3F), kViolet.dark.toward(kSlate.dark, 0.5F), kViolet.middle(),
                           Ink{0xc0703a}, Ink{0xe9a95a}}));
    drawing.mottle(rectangle({0, 0, 1024, kHorizon}), 0.35F);
    const Vec2 sun{player.x, kHorizon + 40};
    drawing.within(rectangle({0, 0, 1024, kHorizon}), [&] {
        sunburst(drawing, sun, 1000, 32, Ink{0xffe0a0, 0.06F});
        drawing.fill(circle(sun, 420), outward({Ink{0xffd890, 0.5F}, Ink{0xe9a95a, 0.15F}, Ink{0xe9a95a, 0}}, 0.5F));
        drawing.fill(circle(sun, 190), outward({Ink{0xfff0c8}, Ink{0xf3b860}, Ink{0xd9793a}}, 0.5F));
    });
    // Hills and a ruined colonnade against the last light.
    Path hills;
    hills.moveTo({0, kHorizon - 24});
    for (int step = 0; step <= 16; ++step) {
        const float x = 64.0F * static_cast<float>(step);
        const float rise =
            18 * std::sin(static_cast<float>(step) * 1.7F) + 10 * std::sin(static_cast<float>(step) * 0.6F);
        hills.lineTo({x, kHorizon - 30 + rise});
    }
    hills.lineTo({1024, 768}).lineTo({0, 768}).close();
    drawing.fill(hills, downward({Ink{0x2e2530}, Ink{0x15121a}}));
    drawing.mottle(hills, 0.5F);
    // The crest of the hills catches the last of the sun.
    // (Clear of the screen's sides, where the outline runs down the edges.)
    drawing.within(rectangle({1.5F, 0, 1022.5F, kHorizon + 30}), [&] {
        drawing.stroke(hills, Ink{0xf0b060, 0.55F}, 2.5F);
    });
    drawing.within(hills, [&] {
        drawing.fill(ellipse(Box::around({sun.x, kHorizon - 20}, 900, 120)),
                     outward({Ink{0xe9a95a, 0.35F}, Ink{0xe9a95a, 0}}, 0.5F));
        // The evening light lies across the slopes towards the viewer, warmest near the road.
        drawing.fill(rectangle({0, kHorizon - 60, 1024, 768}),
                     downward({Ink{0xd98a4a, 0.22F}, Ink{0x8a4a3a, 0.14F}, Ink{0x4a2a30, 0.1F}}));
        drawing.fill(ellipse(Box::around({sun.x + 60, 700}, 760, 260)),
                     outward({Ink{0xe9a05a, 0.18F}, Ink{0xe9a05a, 0}}, 0.5F));
        // The road home, catching the last light.
        Path road;
        road.moveTo({sun.x - 6, kHorizon - 24})
            .curveTo({sun.x - 60, 620}, {sun.x + 120, 660}, {sun.x - 40, 768})
            .lineTo({sun.x + 180, 768})
            .curveTo({sun.x + 230, 660}, {sun.x + 20, 610}, {sun.x + 6, kHorizon - 24})
            .close();
        drawing.fill(road, downward({Ink{0xd9904a, 0.8F}, Ink{0x6a4a3a, 0.6F}, Ink{0x3a2a2a, 0.5F}}));
        drawing.mottle(road, 0.6F);
        struct Cypress {
            float x, foot, height;
        };
        // Cypresses stand whole on the slopes, the farther one higher up and smaller.
        for (const Cypress& tree : {Cypress{250, 716, 178}, Cypress{300, 690, 128}, Cypress{772, 726, 166}}) {
            const float x = tree.x;
            const float height = tree.height;
            const float sunward = x < sun.x ? 1.0F : -1.0F;
            // The low sun behind the trees throws their shadows long down the slope towards the viewer, leaning
            // away from it.
            const float away = (x - sun.x) * 0.18F;
            drawing.fill(polygon({{x - 6, tree.foot - 1},
                                  {x + 6, tree.foot - 1},
                                  {x + away + 14, tree.foot + height * 0.32F},
                                  {x + away - 14, tree.foot + height * 0.32F}}),
                         downward({kBlack.faded(0.45F), kBlack.faded(0)}));
            drawing.fill(rectangle({x - 2.5F, tree.foot - 12, x + 2.5F, tree.foot}), Ink{0x120e14});
            // Each a tapering flame of foliage, widest low down, on a short trunk.
            const float top = tree.foot - 8 - height;
            const float half = height / 8;
            const auto at = [&](float across, float down) { return Vec2{x + across * half, top + down * height}; };
            Path cypress;
            cypress.moveTo(at(0, 0))
                .curveTo(at(0.3F, 0.2F), at(1, 0.5F), at(0.9F, 0.8F))
                .curveTo(at(0.8F, 0.97F), at(-0.8F, 0.97F), at(-0.9F, 0.8F))
                .curveTo(at(-1, 0.5F), at(-0.3F, 0.2F), at(0, 0))
                .close();
            drawing.fill(cypress, Ink{0x120e14});
            // The side toward the sunset catches a little of its light.
            drawing.within(cypress, [&] {
                const Box lit{x + sunward * half * 0.2F - half, top, x + sunward * half * 0.2F + half, tree.foot};
                drawing.fill(rectangle(lit.moved({sunward * half * 0.9F, 0})),
                             sunward > 0 ? rightward({Ink{0x6a4030, 0}, Ink{0x6a4030, 0.45F}})
                                         : rightward({Ink{0x6a4030, 0.45F}, Ink{0x6a4030, 0}}));
            });
            drawing.stroke(cypress, Ink{0x5a3a2a, 0.45F}, 1.2F);
            // A thin warm rim where the sunset grazes the edge toward it.
            drawing.within(rectangle({sunward > 0 ? x : x - half * 2, top, sunward > 0 ? x + half * 2 : x, tree.foot}),
                           [&] {
                               drawing.stroke(cypress, Ink{0xf0a860, 0.6F}, 1.6F);
                           });
        }
    });
    for (const float x : {36.0F, 92.0F, 148.0F, 876.0F, 932.0F, 988.0F}) {
        const float height = (static_cast<int>(x) % 3 == 0) ? 120 : 170;
        drawing.fill(rectangle({x - 11, kHorizon - 30 - height, x + 11, kHorizon - 10}), Ink{0x241c26});
        drawing.fill(rectangle({x - 15, kHorizon - 30 - height, x + 15, kHorizon - 22 - height}), Ink{0x241c26});
    }
    drawing.fill(rectangle({20, 380, 164, 392}), Ink{0x241c26});
    // The council's ring runs through the seats round the player, so that every leader sits on it, and fades out
    // as it comes down to the hills: a seat left empty is only a stretch of the ring. A lamp lights each seat in
    // the sky.
    const Path ring = councilRing();
    constexpr float kRingFoot = kHorizon - 70;
    drawing.within(rectangle({0, 0, 1024, kRingFoot}), [&] {
        drawing.stroke(ring, kGold.light.faded(0.2F), 6);
        drawing.stroke(ring, kGold.light.faded(0.12F), 12);
    });
    drawing.within(rectangle({0, kRingFoot, 1024, kRingFoot + 40}), [&] {
        drawing.stroke(ring, kGold.light.faded(0.08F), 6);
        drawing.stroke(ring, kGold.light.faded(0.05F), 12);
    });
    for (const Vec2 corner : kDefeatPlaces) {
        const Vec2 seat = portraitCentre(corner);
        if (seat.y < kRingFoot)
            drawing.fill(ellipse(Box::around(seat, 240, 240)), outward({Ink{0xffd890, 0.2F}, Ink{0xffd890, 0}}, 0.5F));
    }
}

} // namespace

void hangingBanner(Drawing& drawing, const Box& cloth, std::string_view emblem, const Tones& tones)
{
    const Path shape =
        polygon({cloth.point(0, 0), cloth.point(1, 0), cloth.point(1, 1), cloth.point(0.5F, 0.88F), cloth.point(0, 1)});
    drawing.shadow(shape, kBlack.faded(0.55F), 6, {3, 5});
    drawing.fill(shape, rightward({tones.dark, tones.light, tones.middle(), tones.dark}));
    drawing.mottle(shape, 0.6F);
    const Path hem = polygon({cloth.point(0.08F, 0), cloth.point(0.92F, 0), cloth.point(0.92F, 0.95F),
                              cloth.point(0.5F, 0.84F), cloth.point(0.08F, 0.95F)});
    drawing.stroke(hem, kGold.light.faded(0.9F), 2.5F);
    relief(drawing, Emblem(emblem, Box::around(cloth.point(0.5F, 0.42F), cloth.width() * 0.66F)), kBrightGold);
    const Box rod{cloth.left - 14, cloth.top - 5, cloth.right + 14, cloth.top + 5};
    drawing.shadow(rounded(rod, 5), kBlack.faded(0.5F), 2, {0, 2});
    drawing.fill(rounded(rod, 5), sheen(kGold));
    for (const float x : {rod.left, rod.right})
        drawing.fill(circle({x, cloth.top}, 8), outward({kBrightGold.light, kGold.dark}, 0.6F, {0.35F, 0.35F}));
}

void laurelWreath(Drawing& drawing, Vec2 centre, float radius, const Tones& gold)
{
    constexpr int kLeaves = 13;
    constexpr float kDegrees = std::numbers::pi_v<float> / 180;
    // A branch runs from just off the bottom (100 degrees, clockwise from the right) round the side to near the top,
    // leaving a gap there.
    constexpr float kFrom = 100;
    constexpr float kTo = 252;
    const float unit = radius / 100;
    const auto onRing = [&](float side, float degrees, float reach) {
        const float angle = degrees * kDegrees;
        return Vec2{centre.x - side * std::cos(angle) * reach, centre.y + std::sin(angle) * reach};
    };
    for (const float side : {-1.0F, 1.0F}) {
        Path stem;
        for (int step = 0; step <= 24; ++step) {
            const float degrees = kFrom + (kTo - 8 - kFrom) * static_cast<float>(step) / 24;
            const Vec2 point = onRing(side, degrees, radius);
            if (step == 0)
                stem.moveTo(point);
            else
                stem.lineTo(point);
        }
        // The stem is an open line, and a shadow would close it: its shade is a darker line just below it.
        drawing.stroke(stem.moved(Vec2{0.5F, 1.5F} * unit), kBlack.faded(0.45F), 4 * unit);
        drawing.stroke(stem, gold.dark, 4 * unit);
        drawing.stroke(stem, gold.middle(), 2 * unit);
        for (int leaf = 0; leaf < kLeaves * 2; ++leaf) {
            // Pairs of leaves, one outside the stem and one inside, shrinking towards the tip.
            const int pair = leaf / 2;
            const float along = static_cast<float>(pair) / (kLeaves - 1);
            const float degrees = kFrom + 6 + (kTo - kFrom - 6) * along;
            const Vec2 base = onRing(side, degrees, radius);
            const Vec2 ahead = onRing(side, degrees + 6, radius);
            const Vec2 tangent = (ahead - base) / std::hypot(ahead.x - base.x, ahead.y - base.y);
            const Vec2 outward = (base - centre) / radius;
            const float lean = leaf % 2 == 0 ? 0.75F : -0.6F;
            Vec2 direction = tangent + outward * lean;
            direction = direction / std::hypot(direction.x, direction.y);
            const Vec2 across{-direction.y, direction.x};
            const float length = (30 - 12 * along) * unit;
            const float width = length * 0.36F;
            const Vec2 tip = base + direction * length;
            Path blade;
            blade.moveTo(base)
                .curveTo(base + direction * (length * 0.25F) + across * width,
                         tip - direction * (length * 0.35F) + across * (width * 0.7F), tip)
                .curveTo(tip - direction * (length * 0.35F) - across * (width * 0.7F),
                         base + direction * (length * 0.25F) - across * width, base)
                .close();
            drawing.shadow(blade, kBlack.faded(0.55F), 2.5F * unit, Vec2{0.6F, 1.6F} * unit);
            drawing.fill(blade, downward({gold.light, gold.middle(), gold.dark}));
            drawing.stroke(blade, gold.dark.darker(0.35F), 0.9F * unit);
            drawing.stroke(line({base + direction * (length * 0.12F), tip - direction * (length * 0.12F)}),
                           gold.dark.faded(0.7F), 0.8F * unit);
            // The light catches the upper edge of each leaf.
            drawing.stroke(line({base + direction * (length * 0.3F) + across * (width * 0.45F),
                                 tip - direction * (length * 0.3F) + across * (width * 0.3F)}),
                           kWhite.faded(0.45F), 0.8F * unit);
        }
    }
}

void makeEndings(const kit::Workshop& workshop)
{
    for (std::size_t index = 0; index < kEndings.size(); ++index) {
        const Ending& ending = kEndings[index];
        writePicture(
            workshop, sheets::kVictoryBackgrounds[index], kScreen,
            [&ending](Drawing& drawing) {
                if (ending.isDefeat)
                    councilAtDusk(drawing);
                else
                    victoryHall(drawing, ending);
                drawing.fill(rounded(kEndCloseButton.inset(-3), 6), kBlack.faded(0.35F));
            },
            kSlate.dark);
    }
    writePicture(
        workshop, sheets::kSpeechBubble, {300, 176},
        [](Drawing& drawing) {
            // The screen puts the middle of the picture on the speaker's top left corner: the balloon is held in
            // the upper half, two lines high, so that it stays clear of the faces, and its tail points down at the
            // corner of the speaker's frame. The lower half is left clear.
            const Box body{4, 4, 296, 66};
            Path bubble = rounded(body, 16);
            drawing.shadow(bubble, kBlack.faded(0.5F), 3, {0, 3});
            drawing.fill(bubble, kIvory.paint());
            const Path tail = polygon({{138, 62}, {172, 62}, {152, 86}});
            drawing.fill(tail, kIvory.dark);
            drawing.stroke(rounded(body.inset(1), 15), kSepia, 2);
        },
        kSlate.middle());
    Sheet book;
    book.paint(base::Rect::at(1, 1, 48, 38), [](Drawing& drawing) {
        relief(drawing, Emblem("scroll-unfurled", drawing.bounds().square(0.95F)), kIvory);
    });
    // A great tome lying open across the whole cell: red leather boards, two curved pages ruled with lines of
    // writing, a laurel at the head of the left page and a ribbon hanging from the gutter.
    book.paint(base::Rect::at(51, 1, 50, 38), [](Drawing& drawing) {
        const Box boards = Box::at(1.5F, 7, 47, 28);
        drawing.shadow(rounded(boards, 3), kBlack.faded(0.55F), 1.5F, {0, 1.5F});
        drawing.fill(rounded(boards, 3), downward({kRed.light, kRed.dark}));
        drawing.stroke(rounded(boards, 3), kOutline.faded(0.8F), 0.8F);
        constexpr float kGutter = 25;
        for (const float side : {-1.0F, 1.0F}) {
            const auto at = [&](float out, float y) { return Vec2{kGutter + side * out, y}; };
            Path page;
            page.moveTo(at(0, 6))
                .curveTo(at(6, 2.5F), at(14, 2.5F), at(21.5F, 4.5F))
                .lineTo(at(21.5F, 31.5F))
                .curveTo(at(14, 29.5F), at(6, 29.5F), at(0, 33))
                .close();
            drawing.fill(page, side < 0 ? rightward({kIvory.dark, kIvory.light, kIvory.middle()})
                                        : rightward({kIvory.middle(), kIvory.light, kIvory.dark}));
            drawing.stroke(page, kSepia.faded(0.7F), 0.6F);
            for (int line = 0; line < 6; ++line) {
                const float y = 12.5F + 3.2F * static_cast<float>(line);
                const float first = side < 0 && line < 2 ? 12 : 4;
                drawing.fill(
                    rectangle({kGutter + side * first, y, kGutter + side * (line == 5 ? 12.0F : 18.5F), y + 0.8F}),
                    kInk.faded(0.45F));
            }
        }
        drawing.fill(rectangle({kGutter - 0.6F, 6, kGutter + 0.6F, 33}), kSepia.faded(0.6F));
        relief(drawing, Emblem("laurel-crown", Box::around({kGutter - 15, 14}, 9)), kGold);
        drawing.fill(polygon({{kGutter + 1, 31},
                              {kGutter + 4, 31},
                              {kGutter + 4, 37.5F},
                              {kGutter + 2.5F, 36},
                              {kGutter + 1, 37.5F}}),
                     kRed.middle());
    });
    book.write(workshop, sheets::kBookIcon, kParchment.middle());
}

} // namespace records
