#include "assets/kit/player_colours.h"
#include "assets/widgets/jobs.h"
#include "interface/style/widget_sheets.h"

namespace widgets {
namespace {

using namespace ui;
using namespace interface;

constexpr Tones kWarning{0xff8a66, 0xe02a1c};
constexpr Tones kSky{0xe6f6ff, 0x8cc4ea};
constexpr base::Point kTip{1, 1};
constexpr base::Point kMiddle{16, 16};

/// The unit markers share the file, and take the first entries for the player's shades.
constexpr kit::PaletteRange kCursorColours{kit::kPlayerShadeCount, kHotSpotIndex - kit::kPlayerShadeCount};

/// A cursor has no soft edges, and must show on any ground.
void outlined(Drawing& drawing, const Shape& shape, const Tones& tones)
{
    drawing.stroke(shape, kOutline, 2.6F);
    drawing.fill(shape, tones.paint());
}

struct Cursor {
    std::function<void(Drawing&)> paint;
    base::Point hotSpot;
};

Cursor arrow()
{
    const Path shape = polygon({{2, 2}, {17, 16}, {10.5F, 16.5F}, {14, 24}, {10.5F, 25.5F}, {7, 18}, {2, 22.5F}});
    return {[=](Drawing& drawing) { outlined(drawing, shape, kBrightGold); }, kTip};
}

/// A gilt pin whose point is the hot spot and whose head is a dark medallion with the emblem of what a click will do:
/// one piece, so that it never reads as an arrow with a second sign beside it.
Cursor order(std::string_view emblem, const Tones& tones)
{
    const auto paint = [=](Drawing& drawing) {
        const Vec2 centre{19.5F, 19.5F};
        const Path point = polygon({{1.5F, 1.5F}, {17, 9}, {9, 17}});
        const Path head = circle(centre, 11.5F);
        drawing.stroke(point, kOutline, 2.6F);
        drawing.stroke(head, kOutline, 2.6F);
        drawing.fill(point, kBrightGold.paint());
        drawing.fill(head, kBrightGold.paint());
        drawing.fill(circle(centre, 9), Ink{0x2c2a3a});
        outlined(drawing, Emblem(emblem, {12.5F, 12.5F, 26.5F, 26.5F}), tones);
    };
    return {paint, kTip};
}

/// Lines about the hot spot.
Cursor sight(const Path& lines, Ink ink, float width = 2)
{
    const auto paint = [=](Drawing& drawing) {
        drawing.stroke(lines, kOutline, width + 2);
        drawing.stroke(lines, ink, width);
    };
    return {paint, kMiddle};
}

Path crossHairs(float inner, float outer)
{
    const Vec2 middle(kMiddle.x, kMiddle.y);
    Path hairs;
    for (const float degrees : {0.0F, 90.0F, 180.0F, 270.0F})
        hairs.add(line({middle + Vec2{inner, 0}, middle + Vec2{outer, 0}}).turned(degrees, middle));
    return hairs;
}

Cursor hand()
{
    const auto paint = [](Drawing& drawing) {
        const Path palm = polygon({{9, 14}, {24, 14}, {24, 21}, {21, 27}, {11, 27}, {3.5F, 17}, {5, 14.5F}, {9, 18}});
        const std::array fingers{rounded({8.5F, 2, 12.5F, 18}, 2), rounded({13.2F, 9, 16.6F, 18}, 2),
                                 rounded({17.2F, 10, 20.4F, 18}, 2), rounded({21, 12, 24, 19}, 2)};
        for (const Path& finger : fingers)
            outlined(drawing, finger, {kIvory.light, kIvory.light});
        drawing.stroke(palm, kOutline, 2.6F);
        drawing.fill(palm, kIvory.paint());
        for (const Path& finger : fingers)
            drawing.fill(finger, kIvory.light);
        outlined(drawing, rectangle({11, 27.5F, 21, 30.5F}), kBrightGold);
    };
    return {paint, {10, 1}};
}

/// By pointer mode.
std::array<Cursor, kCursorCells.count> cursors()
{
    return {arrow(),
            order("boot-prints", kIvory),
            order("stone-path", kIvory),
            order("railway", kIvory),
            order("parachute", kSky),
            sight(circle({16, 16}, 10).add(line({{9, 9}, {23, 23}})), kWarning.dark, 3.5F),
            order("cannon", kWarning),
            order("falling-bomb", kWarning),
            order("airplane-departure", kSky),
            order("binoculars", kSky),
            order("airplane-arrival", kSky),
            sight(crossHairs(3, 14).add(circle({16, 16}, 9)), kWarning.middle()),
            sight(crossHairs(4, 13), kBrightGold.light),
            hand(),
            order("camping-tent", kIvory)};
}

void paintTileHighlight(Drawing& drawing)
{
    const Path edge = diamond(drawing.bounds().inset(8, 4));
    drawing.stroke(edge, kOutline, 4);
    drawing.stroke(edge, downward({kWarning.light, kWarning.dark}), 2.2F);
}

/// A ring on the ground, lit from above, between two dark lines. The far view's ring is a fine line: a whole
/// army must read as units, not as a field of coloured circles.
kit::Indices unitMarker(float scale)
{
    const base::Size size = kUnitMarkerCells.size();
    const Vec2 radii = Vec2{30, 15} * scale;
    const float halfWidth = 1.5F * scale + 0.1F;
    const float outline = 0.8F * scale;
    return kit::Indices::from(size, [&](int x, int y) {
        const Vec2 offset = (Vec2(x, y) + 0.5F - Vec2(size.width, size.height) / 2.0F) / radii;
        const float pixelsOff = std::abs(length(offset) - 1) * length(offset) / length(offset / radii);
        if (!(pixelsOff < halfWidth + outline))
            return kit::kClearIndex;
        // The far ring's shade is softened toward the middle of the player's range so that it does not glare.
        const float light = scale < 1 ? 0.75F - 0.15F * offset.y : 1 - 0.2F * offset.y;
        return kit::playerShadeIndex(pixelsOff > halfWidth ? 0.15F : light);
    });
}

} // namespace

void makeCursors(const kit::Workshop& workshop)
{
    const auto all = cursors();
    Sheet sheet;
    sheet.paint(kCursorCells, [&](Drawing& drawing, int mode) { all[mode].paint(drawing); })
        .paint(kTileHighlightCells[0], paintTileHighlight);

    base::IndexedImage picture =
        kit::quantised(kit::hardened(sheet.image(), kit::rgb(kOutline.rgb)), kit::Dither::None, kCursorColours);
    kit::applyPlayerColour(picture.palette, kit::playerColour(1));
    kit::Indices indices = kit::indicesOf(picture);
    for (int mode = 0; mode < kCursorCells.count; ++mode) {
        const base::Rect cell = kCursorCells[mode];
        indices(cell.left + all[mode].hotSpot.x, cell.top - 1) = kHotSpotIndex;
        indices(cell.left - 1, cell.top + all[mode].hotSpot.y) = kHotSpotIndex;
    }
    indices.paste(unitMarker(1), kUnitMarkerCells[0].topLeft());
    indices.paste(unitMarker(0.5F), kUnitMarkerCells[1].topLeft());
    workshop.writePcx(kCursorCells.file, kit::withPalette(indices, picture.palette));
}

} // namespace widgets
