/*
 * Paints the city screen's small icons onto two sheets, one of ordinary icons and one of lit ones.
 * makeSymbols goes through the cells by index, and paintSymbol turns each index into a CityIcon
 * and picks a figure, a box and a palette for it. Several figures are outlined in a unit square,
 * laid over the box by fitted and coated by enamel, so that one shape serves several sizes and
 * colours. The order of the enumerators must therefore match the order of the cells.
 */
#include "assets/city_screen/jobs.h"
#include "assets/ui/panels.h"
#include "assets/ui/sheet.h"
#include "screens/city/city_sheets.h"

#include <array>

namespace city_screen {
namespace {

using namespace ui;
using screens::CityIcon;

constexpr Tones kFresh{0xc4e862, 0x4f9a26};
constexpr Tones kRipe{0xf6cf5e, 0xc87f24};
constexpr Tones kLost{0xf07a5e, 0xa11f18};
constexpr Tones kSteel{0x8fc0ee, 0x27599c};
constexpr Tones kCoin{0xffec8c, 0xd99a22};
constexpr Tones kCalm{0xdcecf6, 0x82abc8};
// Known by its address, not by its colours: a copy of it, or another Tones with the same values,
// would be drawn as a filled place, with the heavier line and the apple's leaf or the shield's
// chevron.
constexpr Tones kVacant{0xe9dcb8, 0xe2d2a8};

/// Lays a figure that is drawn in a unit square over the box.
Path fitted(const Path& unit, const Box& box)
{
    // Points outside 0 to 1 land outside the box: the apple's control point at x = 1.02 falls 2%
    // of the width beyond the right edge, though the curve that it steers stays inside.
    return unit.mapped([&](Vec2 point) { return box.point(point.x, point.y); });
}

/// Enamel inside a dark line, with the light on its upper left. An empty place gets only a faint outline.
void enamel(Drawing& drawing, const Shape& shape, const Tones& tones)
{
    const bool isVacant = &tones == &kVacant;
    // The line goes down before the fill, which then covers the part of it that lies inside the
    // shape; the other order would thicken the line inward.
    drawing.stroke(shape, isVacant ? kSepia : tones.dark.darker(0.62F), isVacant ? 1.8F : 2.2F);
    drawing.fill(shape, outward({tones.light, tones.middle(), tones.dark}, 0.75F, {0.35F, 0.3F}));
}

void apple(Drawing& drawing, const Box& box, const Tones& tones)
{
    const Path fruit = Path()
                           .moveTo({0.5F, 0.28F})
                           .curveTo({0.75F, 0.1F}, {1.02F, 0.28F}, {0.95F, 0.6F})
                           .curveTo({0.9F, 0.88F}, {0.7F, 1.04F}, {0.5F, 0.95F})
                           .curveTo({0.3F, 1.04F}, {0.1F, 0.88F}, {0.05F, 0.6F})
                           .curveTo({-0.02F, 0.28F}, {0.25F, 0.1F}, {0.5F, 0.28F})
                           .close();
    const Path leaf = Path()
                          .moveTo({0.5F, 0.24F})
                          .curveTo({0.5F, 0.04F}, {0.66F, -0.02F}, {0.82F, 0})
                          .curveTo({0.8F, 0.16F}, {0.66F, 0.24F}, {0.5F, 0.24F})
                          .close();
    enamel(drawing, fitted(fruit, box), tones);
    // An empty place keeps the fruit's shape alone; the leaf would put a strong green spot on it.
    if (&tones != &kVacant)
        drawing.fill(fitted(leaf, box), kGreen.dark.lighter(0.08F));
}

void shield(Drawing& drawing, const Box& box, const Tones& tones)
{
    const Path plate = fitted(Path()
                                  .moveTo({0.08F, 0.1F})
                                  .lineTo({0.5F, 0})
                                  .lineTo({0.92F, 0.1F})
                                  .curveTo({0.95F, 0.55F}, {0.8F, 0.84F}, {0.5F, 1})
                                  .curveTo({0.2F, 0.84F}, {0.05F, 0.55F}, {0.08F, 0.1F})
                                  .close(),
                              box);
    enamel(drawing, plate, tones);
    if (&tones != &kVacant) {
        // The chevron spans the full width of the box, while the plate's upper corners stand at
        // 0.08 and 0.92, so the clip keeps its ends from sticking out.
        drawing.within(plate, [&] {
            drawing.stroke(fitted(line({{0, 0.68F}, {0.5F, 0.32F}, {1, 0.68F}}), box), kWhite.faded(0.85F),
                           box.width() / 7);
        });
    }
}

void coin(Drawing& drawing, const Box& box, const Tones& tones)
{
    enamel(drawing, ellipse(box), tones);
    drawing.stroke(ellipse(box.square(0.7F)), tones.dark.darker(0.2F).faded(0.8F));
    drawing.fill(diamond(box.square(0.4F)), tones.dark.darker(0.3F));
}

/// A coin lost to corruption: the red coin broken across, so that it does not read as a button.
void brokenCoin(Drawing& drawing, const Box& box)
{
    coin(drawing, box, kLost);
    const Path crack = fitted(line({{0.3F, 0.02F}, {0.46F, 0.38F}, {0.38F, 0.56F}, {0.62F, 0.98F}}), box);
    drawing.stroke(crack, kLost.dark.darker(0.6F), box.width() / 7);
    // The light edge is shifted by one unit of the drawing whatever the box's size, and is thinner
    // than the crack, so that the dark stroke still shows beside it.
    drawing.stroke(crack.moved({1, 0}), kLost.light.lighter(0.3F).faded(0.7F), box.width() / 16);
}

/// `smile` is how far the middle of the mouth hangs below its corners.
void face(Drawing& drawing, const Box& box, const Tones& tones, float smile)
{
    enamel(drawing, ellipse(box), tones);
    for (const float x : {0.33F, 0.67F})
        drawing.fill(ellipse(Box::around(box.point(x, 0.38F), box.width() / 7, box.width() / 5)), kOutline);
    // Raises the corners as the smile deepens, so that the mouth keeps its place on the face. A
    // smile of 0.28 puts the corners at 0.59 and the control points at 0.87, and the curve goes
    // three quarters of the way, to 0.80; a smile of 0.1 gives 0.635, 0.735 and 0.71.
    const float y = 0.66F - smile / 4;
    drawing.stroke(fitted(Path().moveTo({0.25F, y}).curveTo({0.35F, y + smile}, {0.65F, y + smile}, {0.75F, y}), box),
                   kOutline, box.width() / 11);
}

void flask(Drawing& drawing, const Box& box)
{
    const Path glass = fitted(polygon({{0.36F, 0},
                                       {0.64F, 0},
                                       {0.62F, 0.35F},
                                       {0.96F, 0.9F},
                                       {0.88F, 1},
                                       {0.12F, 1},
                                       {0.04F, 0.9F},
                                       {0.38F, 0.35F}}),
                              box);
    enamel(drawing, glass, {0xffffff, 0x9db8c6});
    // The liquid is a plain rectangle from 0.52 of the height down, and the clip gives it the
    // slanting sides of the glass. It has to follow enamel, whose fill would hide it.
    drawing.within(glass, [&] {
        drawing.fill(rectangle({box.left, box.point(0, 0.52F).y, box.right, box.bottom}),
                     downward({0x4fd6d0, 0x14809a}));
    });
}

void notes(Drawing& drawing, const Box& box)
{
    const Ink violet = kViolet.light.darker(0.15F);
    drawing.stroke(fitted(line({{0.38F, 0.8F}, {0.38F, 0.14F}, {0.92F, 0.06F}, {0.92F, 0.72F}}), box), violet, 1.9F);
    // Each head sits 0.16 to the left of its stem's lower end, 0.22 against 0.38 and 0.76 against
    // 0.92, so moving a stem means moving its head too.
    for (const Vec2 head : {Vec2{0.22F, 0.83F}, Vec2{0.76F, 0.75F}})
        drawing.fill(ellipse(Box::around(box.point(head.x, head.y), box.width() * 0.46F, box.width() * 0.38F)), violet);
}

void coinStack(Drawing& drawing, const Box& box)
{
    // Works from the bottom coin up, so that each coin overlaps the one below it: the centres are
    // 0.2 of the height apart and a coin is 0.42 high.
    for (const float y : {0.8F, 0.6F, 0.4F, 0.2F})
        enamel(drawing, ellipse(Box::around(box.point(0.5F, y), box.width(), box.height() * 0.42F)), kCoin);
}

/// A drop of sludge with an oily sheen, under a puff of smoke: the waste a city pours into its land and air.
void pollution(Drawing& drawing, const Box& box)
{
    for (const auto& [x, y, r] : {std::array{0.66F, 0.26F, 0.17F}, std::array{0.84F, 0.12F, 0.12F}}) {
        const Path puff = circle(box.point(x, y), box.width() * r);
        drawing.stroke(puff, Ink{0x3f3c36}.faded(0.8F), 1.2F);
        drawing.fill(puff, outward({0xc9c4b6, 0x8a857a, 0x5f5b53}, 0.8F, {0.35F, 0.3F}));
    }
    const Path drop = fitted(Path()
                                 .moveTo({0.42F, 0.28F})
                                 .curveTo({0.52F, 0.48F}, {0.8F, 0.6F}, {0.8F, 0.78F})
                                 .curveTo({0.8F, 0.94F}, {0.64F, 1.02F}, {0.42F, 1.02F})
                                 .curveTo({0.2F, 1.02F}, {0.04F, 0.94F}, {0.04F, 0.78F})
                                 .curveTo({0.04F, 0.6F}, {0.32F, 0.48F}, {0.42F, 0.28F})
                                 .close(),
                             box);
    enamel(drawing, drop, {0x726c44, 0x1e1a10});
    // The ends of the lower band lie about on the drop's edge, so without the clip its wide stroke
    // would run over the outline.
    drawing.within(drop, [&] {
        drawing.stroke(fitted(line({{0.08F, 0.84F}, {0.42F, 0.76F}, {0.78F, 0.84F}}), box), Ink{0x6fc0b0}.faded(0.6F),
                       box.width() / 10);
        drawing.stroke(fitted(line({{0.1F, 0.93F}, {0.44F, 0.86F}, {0.76F, 0.93F}}), box), Ink{0xb07cd0}.faded(0.5F),
                       box.width() / 12);
    });
    drawing.fill(ellipse(Box::around(box.point(0.26F, 0.66F), box.width() / 8, box.width() / 5)), kWhite.faded(0.75F));
}

void nothing(Drawing& drawing, const Box& box)
{
    enamel(drawing, ellipse(box), {0xd5d8da, 0x7b838a});
    drawing.stroke(cross(box.square(0.42F)), kAccent, box.width() / 7);
}

// Centres the figure in its cell, at a size that depends on the icon alone. The switch has no
// default, so an icon without a case leaves its cell blank.
void paintSymbol(Drawing& drawing, CityIcon icon)
{
    using enum CityIcon;
    const Vec2 middle = drawing.bounds().centre();
    const Box usual = Box::around(middle, 16);
    const Box onMap = Box::around(middle, 14);
    const Box small = Box::around(middle, 10);
    // A worked tile carries as many as six of these in a row, and its neighbours as many again: they are kept
    // small, so that the rows of next tiles stand apart and the ground shows between them.
    const Box onTile = Box::around(middle, 12);
    const Box lit = Box::around(middle, 16);

    switch (icon) {
    case Food: return apple(drawing, usual, kFresh);
    case EatenFood: return apple(drawing, usual, kRipe);
    case EmptyFood: return apple(drawing, onMap, kVacant);
    case LostFood: return apple(drawing, usual, kLost);
    case Shield: return shield(drawing, usual, kSteel);
    case Waste: return shield(drawing, usual, kLost);
    case EmptyShield: return shield(drawing, onMap, kVacant);
    case Coin: return coin(drawing, usual, kCoin);
    case Corruption: return brokenCoin(drawing, usual);
    case Gold: return coinStack(drawing, usual);
    case Science: return flask(drawing, usual);
    case Luxury: return face(drawing, usual, kCoin, 0.28F);
    case ContentFace: return face(drawing, Box::around(middle, 12), kCalm, 0.1F);
    case Pollution: return pollution(drawing, usual);
    case Culture: return notes(drawing, Box::around(middle, 12));
    case Upkeep:
    case SmallTax: return coin(drawing, small, kCoin);
    case SmallLuxury: return face(drawing, Box::around(middle, 12), kCoin, 0.28F);
    case SmallScience: return flask(drawing, Box::around(middle, 12));
    // From here on, each pair of a tile icon and its lit form shares figure and palette and
    // differs in size alone, 12 against 16.
    case TileFood:
    case LitFood: return apple(drawing, icon == LitFood ? lit : onTile, kFresh);
    case TileShield:
    case LitShield: return shield(drawing, icon == LitShield ? lit : onTile, kSteel);
    case TileCommerce:
    case LitCommerce: return coin(drawing, icon == LitCommerce ? lit : onTile, kCoin);
    case NoYield:
    case LitNoYield: return nothing(drawing, icon == LitNoYield ? lit : onTile);
    }
}

} // namespace

void makeSymbols(const kit::Workshop& workshop)
{
    using namespace screens::city_sheets;
    Sheet()
        .include(base::Rect::at({}, kIconSheetSize))
        .paint(kIcons, [](Drawing& drawing, int index) { paintSymbol(drawing, CityIcon{index}); })
        .write(workshop, kIcons.file, kSepia.lighter(0.3F));
    // The cells of this sheet count from 0, but their enumerators follow the ordinary ones: cell 0
    // is CityIcon{kIconCount}, cell 1 the one after it.
    Sheet()
        .paint(kLitIcons, [](Drawing& drawing, int index) { paintSymbol(drawing, CityIcon{kIconCount + index}); })
        .write(workshop, kLitIcons.file, kWhite);
}

} // namespace city_screen
