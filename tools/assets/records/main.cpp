// The pictures of the record screens and of the end of a game.
#include "assets/kit/flic.h"
#include "assets/kit/palette.h"
#include "assets/kit/player_colours.h"
#include "assets/records/endings.h"
#include "assets/troops/catalogue.h"
#include "assets/ui/buttons.h"
#include "assets/ui/panels.h"
#include "assets/ui/sheet.h"
#include "assets/ui/wordmark.h"
#include "screens/history/record_sheets.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <tuple>

namespace {

using namespace ui;
namespace sheets = screens::record_sheets;

constexpr base::Size kScreen{1024, 768};
constexpr Box kTitleCartouche{214, 13, 810, 56};

/// The plate behind a screen's title, with an emblem at each end.
void titlePlate(Drawing& drawing, const Box& box, std::string_view emblem, const Tones& enamel)
{
    const Path plate = rounded(box, 8);
    drawing.shadow(plate, kBlack.faded(0.4F), 2, {0, 2});
    drawing.fill(plate, kIvory.paint());
    frame(drawing, box, {.width = 4, .radius = 8});
    if (emblem.empty())
        return;
    for (const float across : {0.0F, 1.0F}) {
        const Box badge = Box::around(box.point(across, 0.5F), 48);
        drawing.shadow(ellipse(badge), kBlack.faded(0.5F), 2, {0, 2});
        emblemButton(drawing, badge, Look::Normal, emblem, {enamel, kRound});
    }
}

/// A row of faint emblems.
void frieze(Drawing& drawing, Vec2 centre, float pitch, float size, std::initializer_list<std::string_view> emblems,
            Ink ink)
{
    float x = centre.x - pitch * static_cast<float>(emblems.size() - 1) / 2;
    for (const std::string_view name : emblems) {
        drawing.fill(Emblem(name, Box::around({x, centre.y}, size)), ink);
        x += pitch;
    }
}

// The score chart: the bands run down a dark well, the dates stand in the margin at its left, and the panel at the
// right is parchment for black writing.
void makeHistograph(const kit::Workshop& workshop)
{
    writePicture(workshop, sheets::kHistograph, kScreen, [](Drawing& drawing) {
        slateBackdrop(drawing);
        parchmentPanel(drawing, {28, 58, 768, 708}, {.width = 5, .radius = 9});
        // Scrolls in the lower corners only: the legend of nations runs along the top of the chart to its right
        // end.
        drawing.within(rectangle({0, 400, 1024, 768}), [&] {
            cornerScrolls(drawing, Box{28, 58, 768, 708}.inset(10), 40, kSepia.faded(0.6F));
        });
        well(drawing, {139, 92, 748, 669}, 2);
        // Ticks at the chart's left, beside the years the game writes there, every 64 rows from the 64th.
        for (float y = 95 + 63; y < 95 + 571; y += 64)
            drawing.fill(rectangle({131, y, 138, y + 1}), kSepia.faded(0.8F));
        drawing.fill(rectangle({142, 95, 745, 666}), downward({kSlate.dark, kSlate.light.darker(0.3F)}));
        parchmentPanel(drawing, {790, 58, 996, 708}, {.width = 5, .radius = 9});
        // A small seal pressed into the parchment above the score, where a short ranking leaves the panel bare;
        // faint enough that a long list reads over it.
        // It stands midway between a ranking of four and the score's rule.
        const Vec2 seal{893, 262};
        drawing.fill(circle(seal, 44), outward({kParchment.dark.faded(0.3F), kParchment.dark.faded(0.08F)}, 0.5F));
        drawing.innerShadow(circle(seal, 44), kSepia.faded(0.3F), 1.5F, {0, 1});
        drawing.stroke(circle(seal, 43.5F), kSepia.faded(0.35F), 1);
        drawing.stroke(circle(seal, 38.5F), kSepia.faded(0.2F), 1);
        drawing.fill(Emblem("laurels-trophy", Box::around(seal, 60)), kSepia.faded(0.14F));
        drawing.emboss(Emblem("laurels-trophy", Box::around(seal, 60)), 1, -0.5F);
        divider(drawing, {893, 360}, 150, kSepia.faded(0.8F));
        for (const auto& [box, emblem] :
             {std::pair{Box{60, 8, 422, 52}, "scroll-unfurled"}, {Box{794, 8, 952, 52}, "laurels-trophy"}}) {
            titlePlate(drawing, box, emblem, kBlue);
        }
    });
}

// The hall of fame: sixteen portrait niches around a parchment table.
Box portraitNiche(int index)
{
    base::Point corner;
    if (index < 6)
        corner = {16, 14 + 124 * index};
    else if (index < 12)
        corner = {894, 14 + 124 * (index - 6)};
    else
        corner = {191 + 175 * (index - 12), 634};
    return Box::at(static_cast<float>(corner.x), static_cast<float>(corner.y), 115, 115);
}

void makeHallOfFame(const kit::Workshop& workshop)
{
    writePicture(workshop, sheets::kHallOfFame, kScreen, [](Drawing& drawing) {
        slateBackdrop(drawing);
        for (int index = 0; index < 16; ++index) {
            const Box niche = portraitNiche(index);
            frame(drawing, niche.inset(-5), {.width = 4, .radius = 5});
            well(drawing, niche, 2);
        }
        parchmentPanel(drawing, {150, 60, 874, 622}, {.width = 6, .radius = 10});
        cornerScrolls(drawing, Box{150, 60, 874, 622}.inset(12), 44, kSepia.faded(0.6F));
        field(drawing, {186, 66, 712, 172});
        // The chosen nations fill the field from the left and may run the whole width: it stays plain paper.
        drawing.fill(rounded({170, 196, 856, 224}, 4), kBlue.light.faded(0.14F));
        // A faint slot behind each of the ten rows, where the row's band falls, and a rule between rows.
        for (int row = 0; row < 10; ++row) {
            const float top = 235 + 36.0F * static_cast<float>(row);
            drawing.fill(rounded(Box::at(178, top, 664, 24), 3), kSepia.faded(0.09F));
            if (row < 9)
                drawing.fill(rectangle(Box::at(190, top + 29.5F, 640, 1)), kSepia.faded(0.2F));
        }
        titlePlate(drawing, kTitleCartouche.moved({0, 0}).inset(16, 0), "laurels-trophy", kAmber);
        // A gilded niche for the screen's cross button, the one way out of the hall.
        const Box niche{752, 88, 808, 144};
        drawing.shadow(rounded(niche, 8), kBlack.faded(0.4F), 3, {0, 2});
        frame(drawing, niche, {.width = 4, .radius = 8});
        well(drawing, niche.inset(4), 5);
    });
}

/// Where one of the great cities shows its wonders: a tinted shelf with one row of shallow sockets, where the screen
/// lays its first seven wonders' icons; a city with more of them goes on in rows on the parchment below it.
void wonderShelf(Drawing& drawing, float y0)
{
    constexpr int kSocketColumns = 7;
    constexpr float kSocketPitch = 33;
    constexpr float kIcon = 32;
    const Box box{222, y0 - 96, 470, y0 - 48};
    drawing.fill(rounded(box, 6), downward({kParchment.dark.faded(0.32F), kParchment.dark.faded(0.5F)}));
    drawing.innerShadow(rounded(box, 6), kSepia.faded(0.45F), 2, {0, 1});
    drawing.stroke(rounded(box.inset(0.5F), 6), kSepia.faded(0.7F));
    for (int column = 0; column < kSocketColumns; ++column) {
        const Box socket = Box::at(230 + kSocketPitch * column, y0 - 88, kIcon, kIcon);
        drawing.fill(rounded(socket, 3), kSepia.faded(0.07F));
        drawing.innerShadow(rounded(socket, 3), kInk.faded(0.25F), 1.5F, {0.5F, 1});
        drawing.stroke(rounded(socket.inset(-0.5F), 3.5F), kIvory.light.faded(0.5F));
    }
}

/// The dark plaque on which a great city's name and size are written, as the map writes its city names. It is as
/// dark as the screen's thin black veils and outline, so that they read as one plate with it whatever the length of
/// the name.
void namePlaque(Drawing& drawing, float y0)
{
    const Box plaque{52, y0 - 3, 222, y0 + 24};
    drawing.shadow(rounded(plaque, 5), kBlack.faded(0.45F), 2, {0, 2});
    drawing.fill(rounded(plaque, 5), downward({kSlate.dark.darker(0.25F), kSlate.dark.darker(0.5F)}));
    drawing.fill(rectangle({plaque.left + 4, plaque.top + 2, plaque.right - 4, plaque.top + 3}), kWhite.faded(0.08F));
    drawing.stroke(rounded(plaque.inset(0.5F), 5), kGold.middle());
}

// The demographics: the great cities down the left, the figures in rows at the right.
void makeDemographics(const kit::Workshop& workshop)
{
    // One emblem for each measure, at the head of its row.
    constexpr std::array<std::string_view, 13> kRowEmblems{
        "thumb-up",   "family-house", "coins", "anvil",          "treasure-map", "open-book", "plague-doctor-profile",
        "poison-gas", "heart-beats",  "wheat", "crossed-swords", "cut-diamond",  "gears"};
    writePicture(workshop, sheets::kDemographics, kScreen, [&](Drawing& drawing) {
        slateBackdrop(drawing);
        parchmentPanel(drawing, {20, 20, 500, 748}, {.width = 5, .radius = 10});
        parchmentPanel(drawing, {520, 20, 1004, 708}, {.width = 5, .radius = 10});
        // One well for the five cities: a tall city rises past its row's top, so the rows part only beside the
        // pictures, where each city's wonders hang in a cartouche of their own.
        field(drawing, {40, 70, 480, 728});
        for (int slot = 0; slot < 5; ++slot) {
            const float y0 = 188 + 122.0F * slot;
            drawing.fill(ellipse(Box::around({137, y0 - 12}, 120, 44)), kSepia.faded(0.12F));
            wonderShelf(drawing, y0);
            namePlaque(drawing, y0);
        }
        // A band heads the table, with the heading of the places over their column: the names and the figures speak
        // for themselves.
        const Box header{540, 101, 984, 129};
        drawing.shadow(rounded(header, 4), kBlack.faded(0.2F), 1.5F, {0, 1});
        drawing.fill(rounded(header, 4), downward({kIvory.light, kParchment.light}));
        drawing.stroke(rounded(header.inset(0.5F), 4), kGold.middle(), 1.2F);
        drawing.stroke(rounded(header.inset(2.5F), 2.5F), kGold.dark.faded(0.3F));
        for (int row = 0; row < 13; ++row) {
            const Box band = Box::at(540, 140 + 42.0F * row, 444, 38);
            drawing.fill(rounded(band, 4), row % 2 == 0 ? kSepia.faded(0.1F) : kIvory.light.faded(0.4F));
            const Box badge = Box::around({560, band.top + 19}, 24);
            drawing.fill(ellipse(badge.inset(-2)), kSepia.faded(0.14F));
            drawing.fill(Emblem(kRowEmblems[row], badge.inset(2)), kInk.faded(0.8F));
            // The place is written on a small seal.
            const Box seal = Box::around({922, band.top + 19}, 24);
            drawing.fill(ellipse(seal), downward({kIvory.light, kParchment.dark}));
            drawing.stroke(ellipse(seal.inset(0.5F)), kGold.dark.faded(0.8F), 1.2F);
            drawing.stroke(ellipse(seal.inset(3)), kSepia.faded(0.35F));
            // The columns are parted only within each band.
            for (const float x : {712.0F, 866.0F})
                drawing.fill(rectangle({x, band.top + 6, x + 1, band.bottom - 6}), kSepia.faded(0.3F));
        }
        for (const float x : {712.0F, 866.0F})
            drawing.fill(rectangle({x, header.top + 6, x + 1, header.bottom - 6}), kGold.dark.faded(0.45F));
        // Over the measures and over our figures an emblem says what the column holds; the places have their word.
        const float middle = (header.top + header.bottom) / 2;
        for (const auto& [x, name] : {std::pair{626.0F, "scroll-unfurled"}, {798.0F, "histogram"}}) {
            const Emblem emblem(name, Box::around({x, middle}, 20));
            drawing.fill(emblem, kSepia.faded(0.75F));
            drawing.emboss(emblem, 1, -0.5F);
        }
        frieze(drawing, {262, 62}, 0, 30, {"village"}, kSepia.faded(0.0F));
        divider(drawing, {760, 730}, 420, kGold.middle());
    });
}

// The credits: a long parchment for the scrolling lines, and two emblems of our own in place of makers' logos.
void makeCredits(const kit::Workshop& workshop)
{
    writePicture(workshop, sheets::kCreditsBackground, kScreen, [](Drawing& drawing) {
        slateBackdrop(drawing);
        parchmentPanel(drawing, {36, 68, 988, 700}, {.width = 6, .radius = 12});
        cornerScrolls(drawing, Box{36, 68, 988, 700}.inset(12), 56, kSepia.faded(0.6F));
        // The lines scroll out from under a roller at the bottom and vanish under one at the top; the screen clips
        // them to the parchment between the two.
        for (const Box roller : {Box{44, 64, 980, 82}, Box{44, 686, 980, 704}}) {
            drawing.shadow(rounded(roller, 9), kBlack.faded(0.5F), 4, {0, 3});
            drawing.fill(rounded(roller, 9), downward({kBronze.dark, kBronze.light, kBronze.middle(), kBronze.dark}));
            drawing.fill(rectangle(roller.inset(12, 7).moved({0, -3})), kWhite.faded(0.12F));
            for (const float x : {roller.left - 8, roller.right + 8}) {
                const Box knob = Box::around({x, (roller.top + roller.bottom) / 2}, 22, 26);
                drawing.shadow(rounded(knob, 8), kBlack.faded(0.5F), 2, {0, 2});
                drawing.fill(rounded(knob, 8), sheen(kGold));
            }
        }
        // One gilt sun over the scroll between two rules: a row of emblems up here would read as tabs.
        for (const float side : {-1.0F, 1.0F}) {
            const Path rule =
                polygon({{512 + side * 34, 36}, {512 + side * 44, 32}, {512 + side * 250, 36}, {512 + side * 44, 40}});
            drawing.shadow(rule, kBlack.faded(0.6F), 2, {0, 2});
            drawing.fill(rule, kGold.paint());
        }
        relief(drawing, Emblem("heraldic-sun", Box::around({512, 36}, 50)), kBrightGold);
    });
    // Gilt and engraved, as the sun over the scroll is: an enamelled medal among the lines would read as a button.
    const auto emblem = [&](std::string_view file, std::string_view name) {
        writePicture(
            workshop, file, {200, 64},
            [&](Drawing& drawing) {
                const Box medal = Box::around({100, 32}, 56);
                drawing.stroke(ellipse(medal), kGold.middle(), 2.5F);
                drawing.stroke(ellipse(medal.inset(4)), kGold.dark.faded(0.7F), 1);
                relief(drawing, Emblem(name, Box::around({100, 32}, 34)), kGold);
                for (const float side : {-1.0F, 1.0F}) {
                    drawing.fill(rounded(Box::around({100 + side * 62, 32}, 58, 3), 1.5F), kSepia.faded(0.7F));
                    drawing.fill(star({100 + side * 94, 32}, 4, 5, 2), kSepia.faded(0.8F));
                }
            },
            kParchment.middle());
    };
    emblem(sheets::kCreditsFirstEmblem, "gears");
    // The second stands over the pictures, the first section after the software.
    emblem(sheets::kCreditsSecondEmblem, "palette");
    // The closing picture fills the screen, so that the fade from the credits ends on a whole scene and not on a
    // card in a black margin: the game's name over the laurel, and the crafts that made it below.
    writePicture(workshop, sheets::kCreditsClosing, kScreen, [](Drawing& drawing) {
        slateBackdrop(drawing);
        const Box box = drawing.bounds().inset(28);
        frame(drawing, box, {.width = 5, .radius = 14});
        cornerScrolls(drawing, box.inset(14), 64, kGold.middle().faded(0.55F));
        drawing.fill(ellipse(Box::around({512, 300}, 900, 640)),
                     outward({kGold.light.faded(0.3F), kGold.light.faded(0)}, 0.5F));
        wordmark(drawing, 512);
        records::laurelWreath(drawing, {512, 412}, 118);
        relief(drawing, Emblem("heraldic-sun", Box::around({512, 410}, 150)), kGold);
        divider(drawing, {512, 602}, 420, kGold.middle().faded(0.7F));
        frieze(drawing, {512, 664}, 92, 48, {"quill-ink", "musical-notes", "palette", "gears"},
               kGold.light.faded(0.7F));
    });
}

// The replay: the world's thumbnail in a frame, the buttons below it, the chart and the list side by side.
constexpr std::array<float, 5> kNavWidths{52, 44, 43, 54, 61};
constexpr std::array<float, 5> kNavColumns{1, 54, 99, 143, 198};
// Step back, play, stop, step forward, rewind: the order of the columns, not of the buttons on the screen.
constexpr std::array kNavEmblems{"previous-button", "play-button", "pause-button", "next-button",
                                 "fast-backward-button"};

void makeReplay(const kit::Workshop& workshop)
{
    writePicture(workshop, sheets::kReplayBackground, kScreen, [](Drawing& drawing) {
        slateBackdrop(drawing);
        parchmentPanel(drawing, {140, 66, 884, 700}, {.width = 6, .radius = 10});
        cornerScrolls(drawing, Box{140, 66, 884, 700}.inset(12), 40, kSepia.faded(0.6F));
        // A plain plate: the chronicle's popups stand over its ends, and would cut a medallion in half. The
        // banners carry the emblem instead.
        titlePlate(drawing, kTitleCartouche.inset(16, 0), {}, kTeal);
        // A pair of banners hung either side of the map, in the title's enamel: the dawn of the chronicle at its
        // left, where the years start, and its dusk at the right, where they run to.
        for (const auto& [x, emblem] : {std::pair{217.0F, "sunrise"}, {807.0F, "sunset"}})
            records::hangingBanner(drawing, Box::around({x, 248}, 92, 196), emblem, kTeal);
        well(drawing, {291, 138, 725, 348}, 2);
        frame(drawing, Box{295, 142, 721, 344}.inset(-8), {.width = 5, .radius = 4});
        // The track of the years: a gilt rim round the bar, which fills with enamel as the replay goes on.
        well(drawing, {296, 361, 721, 376}, 2);
        frame(drawing, Box{299, 364, 718, 373}.inset(-4), {.width = 3, .radius = 5});
        field(drawing, {162, 464, 490, 680});
        field(drawing, {526, 464, 854, 680});
        // A header strip over each field, on which its caption and its control stand together.
        for (const Box header : {Box{162, 432, 490, 461}, Box{526, 432, 854, 461}}) {
            drawing.fill(rounded(header, 4), downward({kParchment.dark.faded(0.25F), kParchment.dark.faded(0.55F)}));
            drawing.stroke(rounded(header.inset(0.5F), 4), kSepia.faded(0.35F));
        }
        // The list's field stays plain paper: its events fill it from the top as the replay runs.
    });
    Sheet sheet;
    for (int row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < kNavWidths.size(); ++column) {
            const base::Rect cell = base::Rect::at(static_cast<int>(kNavColumns[column]), 1 + 30 * row,
                                                   static_cast<int>(kNavWidths[column]), 29);
            sheet.paint(cell, [&](Drawing& drawing) {
                const Look look = row == 1 ? Look::Hovered : Look::Normal;
                const Tones enamel = row == 2 ? kGreen : kBlue;
                const Box face = button(drawing, drawing.bounds().inset(1), look, {enamel, 6, kGold});
                drawing.fill(Emblem(kNavEmblems[column], face.square(0.86F)), kIvory.light);
            });
        }
    }
    sheet.write(workshop, sheets::kReplayButtons, kParchment.middle());
    writePicture(workshop, sheets::kReplayProgress, {420, 9}, [](Drawing& drawing) {
        // Enamel deepening from the first year to the last, with the glaze's highlight along its top.
        drawing.fill(rectangle(drawing.bounds()), rightward({kTeal.dark, kTeal.middle(), kBlue.middle()}));
        drawing.fill(rectangle(Box{0, 1, 420, 3.5F}), kWhite.faded(0.3F));
        drawing.fill(rectangle(Box{0, 7, 420, 9}), kBlack.faded(0.25F));
    });
}

// The rank view: the ladder of titles at the left, an arena for the warrior at the right. A lamp beside each row
// lights the row's step.
constexpr float kRungsTop = 234;
constexpr float kRung = 18.6F;
// Level with the arena's panel, and high enough that its corner scrolls stay clear of the opening paragraph.
constexpr Box kLadder{40, 90, 316, 700};
// The hall's axis, under the great standard, on which the warrior stands.
constexpr float kHallAxis = 675;
constexpr Box kArena{kHallAxis - 160, 420, kHallAxis + 160, 700};

float rungY(int step)
{
    return kRungsTop + (13 - step) * kRung;
}

// The arena is a dim hall of columns under a carved beam, with the spotlit floor where the warrior stands and the
// standard of fame hanging above him.
constexpr Box kArenaPanel{360, 90, 990, 700};
constexpr Box kBeam{377, 112, 973, 178};
constexpr float kFloorTop = 604;
constexpr Tones kHallStone{0x4b5b69, 0x18222d};
constexpr std::array<float, 4> kColumns{432, 548, 802, 918};

void column(Drawing& drawing, float x)
{
    constexpr float kShaft = 17;
    drawing.shadow(rectangle({x - kShaft, kBeam.bottom, x + kShaft, kFloorTop}), kBlack.faded(0.5F), 6, {4, 0});
    drawing.fill(rectangle({x - kShaft, kBeam.bottom + 18, x + kShaft, kFloorTop - 14}),
                 rightward({kHallStone.dark, kHallStone.light, kHallStone.middle(), kHallStone.dark}));
    for (const float flute : {-9.0F, -3.0F, 3.0F, 9.0F})
        drawing.fill(rectangle({x + flute - 0.6F, kBeam.bottom + 20, x + flute + 0.6F, kFloorTop - 16}),
                     kBlack.faded(0.18F));
    drawing.fill(rectangle({x - 27, kBeam.bottom, x + 27, kBeam.bottom + 10}), kHallStone.paint());
    drawing.fill(rectangle({x - 22, kBeam.bottom + 10, x + 22, kBeam.bottom + 18}), kHallStone.paint());
    drawing.fill(rectangle({x - 24, kFloorTop - 14, x + 24, kFloorTop - 6}), kHallStone.paint());
    drawing.fill(rectangle({x - 28, kFloorTop - 6, x + 28, kFloorTop}), kHallStone.paint());
}

void standard(Drawing& drawing, Vec2 top, float width, float length, const Tones& cloth, std::string_view emblem)
{
    const float half = width / 2;
    const Path banner = polygon({{top.x - half, top.y},
                                 {top.x + half, top.y},
                                 {top.x + half, top.y + length},
                                 {top.x, top.y + length - width * 0.3F},
                                 {top.x - half, top.y + length}});
    drawing.shadow(banner, kBlack.faded(0.55F), 6, {3, 4});
    drawing.fill(banner, rightward({cloth.dark, cloth.light, cloth.dark}));
    drawing.stroke(banner, kGold.middle(), 2);
    drawing.fill(rectangle({top.x - half - 6, top.y - 4, top.x + half + 6, top.y + 3}), sheen());
    relief(drawing, Emblem(emblem, Box::around({top.x, top.y + length * 0.42F}, width * 0.72F)), kGold);
}

void hallOfHeroes(Drawing& drawing)
{
    slatePanel(drawing, kArenaPanel, {.width = 5, .radius = 10});
    const Box hall = kArenaPanel.inset(12);
    drawing.within(rounded(hall, 6), [&] {
        drawing.fill(rectangle({hall.left, kFloorTop, hall.right, hall.bottom}),
                     downward({kHallStone.dark.darker(0.3F), kHallStone.middle().darker(0.35F)}));
        for (const float x : kColumns)
            column(drawing, x);
        drawing.shadow(rectangle(kBeam), kBlack.faded(0.6F), 8, {0, 5});
        drawing.fill(rectangle(kBeam), kHallStone.paint());
        drawing.fill(rectangle({kBeam.left, kBeam.bottom - 6, kBeam.right, kBeam.bottom}), kHallStone.dark);
        drawing.fill(rectangle({kBeam.left, kBeam.top, kBeam.right, kBeam.top + 5}), kHallStone.light.faded(0.6F));
        for (const float x : {490.0F, 860.0F})
            standard(drawing, {x, kBeam.bottom + 4}, 50, 150, kBlue,
                     x < kHallAxis ? "spartan-helmet" : "swords-emblem");
        standard(drawing, {kHallAxis, kBeam.bottom + 4}, 96, 230, kRed, "laurel-crown");
        // The spotlight on the floor, and the haze it lights in the air.
        drawing.fill(ellipse(Box::around(kArena.point(0.5F, 0.9F), 420, 90)),
                     outward({kParchment.dark.faded(0.55F), kParchment.dark.faded(0)}, 0.5F));
        // The warrior's own soft shadow where he stands or falls on the lit floor.
        drawing.fill(ellipse(Box::around({kHallAxis - 14, 676}, 230, 34)),
                     outward({kBlack.faded(0.7F), kBlack.faded(0.45F), kBlack.faded(0)}, 0.5F));
        // And a tighter, darker one where his feet meet the floor, so that he stands on it.
        drawing.fill(ellipse(Box::around({kHallAxis - 8, 670}, 110, 14)),
                     outward({kBlack.faded(0.6F), kBlack.faded(0)}, 0.5F));
        // The spotlight's edge warms the bases of the two columns nearest him.
        for (const float x : {kColumns[1], kColumns[2]})
            drawing.fill(ellipse(Box::around({x, kFloorTop - 10}, 90, 60)),
                         outward({kParchment.dark.faded(0.22F), kParchment.dark.faded(0)}, 0.5F));
        drawing.fill(ellipse(Box::around({kHallAxis, 420}, 360, 560)),
                     outward({kGold.light.faded(0.14F), kGold.light.faded(0)}, 0.5F));
    });
    // The lintel's carvings are gilt, as the standards' emblems are.
    const std::array kCarvings{"spartan-helmet", "swords-emblem", "laurels-trophy"};
    for (std::size_t index = 0; index < kCarvings.size(); ++index)
        relief(drawing,
               Emblem(kCarvings[index],
                      Box::around({kBeam.centre().x + 70 * (static_cast<float>(index) - 1), kBeam.centre().y}, 40)),
               kGold);
}

void makeRankView(const kit::Workshop& workshop)
{
    writePicture(workshop, sheets::kRankBackground, kScreen, [](Drawing& drawing) {
        slateBackdrop(drawing);
        parchmentPanel(drawing, kLadder, {.width = 5, .radius = 10});
        // The rails keep inside the lamps, which hang at the right end of each step's row.
        for (const float x : {kLadder.left + 34, kLadder.right - 48})
            drawing.fill(rectangle({x - 2, rungY(13) - 4, x + 2, rungY(0) + kRung + 4}), kSepia.faded(0.5F));
        for (int step = 0; step < 14; ++step)
            drawing.fill(
                rectangle({kLadder.left + 30, rungY(step) + kRung - 1, kLadder.right - 44, rungY(step) + kRung}),
                kSepia.faded(0.25F));
        // Below the ladder, where the banner waits before it climbs, a faint wreath and the panel's corner scrolls.
        cornerScrolls(drawing, kLadder.inset(10), 34, kSepia.faded(0.55F));
        drawing.fill(Emblem("laurel-crown", Box::around({kLadder.centre().x, 566}, 86)), kSepia.faded(0.22F));
        divider(drawing, {kLadder.centre().x, 682}, 170, kSepia.faded(0.6F));
        titlePlate(drawing, kTitleCartouche.moved({0, 14}).inset(16, 0), "laurel-crown", kAmber);
        hallOfHeroes(drawing);
    });
    writePicture(
        workshop, sheets::kRankBanner, {294, 72},
        [](Drawing& drawing) {
            // The ribbon is as high as one row of titles; below it the 34 rows of its cell stay clear, so that
            // the row beneath the player's own still shows.
            constexpr float kRibbonHeight = 19;
            // The cell is wider than the ladder's panel, where it hangs centred: the ribbon keeps inside the
            // panel's frame, and the longest title still fits between its studs.
            constexpr float kInset = 17;
            for (const auto& [top, tones] : {std::pair{1.0F, kBlue}, {37.0F, kRed}}) {
                const Box box = Box::at(kInset, top, 294 - 2 * kInset, kRibbonHeight);
                const Path cloth = polygon({box.point(0, 0), box.point(1, 0), box.point(0.96F, 0.5F), box.point(1, 1),
                                            box.point(0, 1), box.point(0.04F, 0.5F)});
                drawing.fill(cloth, downward({tones.light, tones.dark}));
                drawing.stroke(cloth, kGold.light.faded(0.9F), 1.5F);
                // A gold stud at each end, outside the band in which a title is written, and a couched gold
                // thread along both edges from stud to stud, so that the ribbon reads as finished cloth when it
                // carries no title on its way up the ladder.
                for (const float y : {box.top + 2.5F, box.bottom - 3.5F})
                    drawing.fill(rectangle({box.left + 16, y, box.right - 16, y + 1}), kGold.light.faded(0.75F));
                for (const float x : {box.left + 10, box.right - 10})
                    rivet(drawing, {x, box.point(0, 0.5F).y}, 4);
            }
        },
        kSlate.middle());
    for (int step = 0; step < 14; ++step) {
        // Drawn at (100, 0): the lamp at the end of the step's row.
        writePicture(
            workshop, fmt::format("Art\\RankView\\bulb{:02}.pcx", step + 1), {200, 720},
            [step](Drawing& drawing) {
                // A gilt oil lamp on a foot at the end of the step's row, its flame burning at the spout and
                // glowing on the parchment. It keeps to the ladder's right, clear of the titles of the rows beside.
                // Drawn about as large as a row is high, so that it reads as a lamp and not a speck while its
                // flame keeps clear of the lamp above; the shape is laid out in the lamp's own units about its foot.
                constexpr float kScale = 1.12F;
                const Vec2 lamp{177, rungY(step) + kRung / 2 + 2};
                const auto at = [&](float x, float y) { return Vec2{lamp.x + kScale * x, lamp.y + kScale * y}; };
                const Vec2 wick = at(6, -2);
                drawing.fill(circle({wick.x, wick.y - 3 * kScale}, 12 * kScale),
                             outward({Ink{0xffe0a0, 0.7F}, Ink{0xffd890, 0.25F}, Ink{0xffd890, 0}}, 0.5F));
                Path body;
                body.moveTo(at(-7, -2))
                    .curveTo(at(-7, 3), at(3, 3), at(4, 0))
                    .lineTo(at(7.5F, -2))
                    .lineTo(at(5, -3))
                    .lineTo(at(2, -2.5F))
                    .close();
                drawing.fill(rectangle(Box{at(-4, 2).x, at(-4, 2).y, at(2, 5).x, at(2, 5).y}), kGold.dark);
                drawing.fill(body, downward({kBrightGold.light, kGold.middle(), kGold.dark}));
                drawing.stroke(body, kGold.dark.darker(0.4F), 0.9F);
                drawing.stroke(circle(at(-8, -1), 2 * kScale), kGold.dark, 1.4F);
                Path flame;
                flame.moveTo(at(6, -12))
                    .curveTo(at(7.5F, -8), at(9.5F, -5), at(8.5F, -2.5F))
                    .curveTo(at(8, -1), at(4, -1), at(3.5F, -2.5F))
                    .curveTo(at(2.5F, -5), at(4.5F, -8), at(6, -12))
                    .close();
                drawing.fill(flame, downward({Ink{0xfff4c8}, kBrightGold.light, Ink{0xf08a30}}));
            },
            kParchment.middle());
    }
}

// The warrior of the rank view is the swordsman of the map, seen close in the arena's light: he smashes at his foe
// while the banner climbs, and then falls, holds his ground or cheers, by the step he reached.
// The screen draws a frame at (580, 455); his feet are put on the hall's axis.
constexpr base::Size kWarriorFrame{240, 230};
constexpr Vec2 kWarriorGround{kHallAxis - 580, 214};
constexpr float kWarriorPixelsPerTile = 250;
constexpr std::string_view kWarrior = "Swordsman";

/// `count` moments from `from` to `to` of the clip, or fewer with `count` less than 2.
std::vector<float> moments(int count, float from, float to)
{
    std::vector<float> times;
    for (int step = 0; step < count; ++step)
        times.push_back(from + (to - from) * static_cast<float>(step) / static_cast<float>(std::max(count - 1, 1)));
    return times;
}

std::vector<kit::Image> acting(interface::Action action, std::span<const float> times)
{
    return troops::performanceOf(kWarrior, action, times, kWarriorFrame, kWarriorGround, kWarriorPixelsPerTile,
                                 kit::playerColour(1));
}

void writeWarrior(const kit::Workshop& workshop, std::string_view file, const std::vector<kit::Image>& images)
{
    const kit::Palette palette(images, {0, 254});
    kit::Animation animation;
    animation.groups.resize(1);
    for (const kit::Image& image : images)
        animation.groups[0].push_back(palette.remap(image, kit::Dither::None));
    animation.palette = palette.entries();
    animation.cycleMilliseconds = 1200;
    workshop.write(file, kit::encodeFlic(animation));
}

void makeWarriors(const kit::Workshop& workshop)
{
    using interface::Action;
    // Two blows in the climb, the first and last frames alike. They start and end at the height of a blow, the
    // blade held out clear of him, since the first frame stands still through the sweep of the lamps: on guard the
    // blade crosses his face.
    constexpr float kStrike = 0.36F;
    std::vector<float> blows;
    for (const float time : moments(24, kStrike, kStrike + 2))
        blows.push_back(time - std::floor(time));
    writeWarrior(workshop, sheets::kWarriorFiles[0], acting(Action::Attack1, blows));

    // A struggle: one more blow, and then he digs in.
    std::vector<kit::Image> struggle = acting(Action::Attack2, moments(10, 0, 0.9F));
    for (kit::Image& image : acting(Action::Fortify, moments(6, 0, 1)))
        struggle.push_back(std::move(image));
    writeWarrior(workshop, sheets::kWarriorFiles[1], struggle);

    writeWarrior(workshop, sheets::kWarriorFiles[2], acting(Action::Victory, moments(16, 0, 0.5F)));
    writeWarrior(workshop, sheets::kWarriorFiles[3], acting(Action::Death, moments(16, 0, 1)));
}

} // namespace

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Makes the record screens and the closing screens of a game.",
                          {
                              {"histograph", makeHistograph},
                              {"hall of fame", makeHallOfFame},
                              {"demographics", makeDemographics},
                              {"credits", makeCredits},
                              {"replay", makeReplay},
                              {"rank view", makeRankView},
                              {"warriors", makeWarriors},
                              {"endings", records::makeEndings},
                          });
}
