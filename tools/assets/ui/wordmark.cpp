/*
 * Paints two gold words and a mirrored pair of blades from one full-size layout, multiplying its
 * lengths by the scale so that the proportions hold.
 */
#include "assets/ui/wordmark.h"

#include "assets/ui/theme.h"

namespace ui {

void wordmark(Drawing& drawing, float middle, const WordmarkPlace& place)
{
    // Laid out for a scale of 1 with its top at y = 50.
    const float scale = place.scale;
    // Maps a full-size height into the drawing: with top 10 and scale 0.5, y(128) gives 10 + 78 *
    // 0.5 = 49.
    const auto y = [&](float atFullSize) { return place.top + (atFullSize - 50) * scale; };
    const Lettering name("ORVELANDA", {middle, y(128)}, {.size = 100 * scale, .isBold = true, .tracking = 3 * scale});
    const Lettering numeral("III", {middle, y(208)}, {.size = 84 * scale, .isBold = true, .tracking = 2 * scale});
    for (const Lettering* word : {&name, &numeral}) {
        drawing.shadow(*word, Ink(0x0c1430, 0.9F), 7 * scale, Vec2{2, 5} * scale);
        drawing.stroke(*word, 0x3a200a, 4 * scale);
        drawing.fill(*word, downward({0xfffbe0, 0xffe694, 0xe8ac3c, 0xc07c20, 0xf4cc68}));
        drawing.emboss(*word, 3.5F * scale, 0.9F);
    }
    for (const float side : {-1.0F, 1.0F}) {
        // The side's sign mirrors x, so one outline serves both blades: at scale 1, x = 70 lands
        // at middle - 70, then at middle + 70.
        const auto at = [&](float x, float dy) { return Vec2{middle + side * x * scale, y(180) + dy * scale}; };
        const Path blade = polygon({at(70, 0), at(80, -6), at(90, -2), at(290, 0), at(90, 2), at(80, 6)});
        drawing.shadow(blade, Ink(0x0c1430, 0.8F), 2 * scale, Vec2{1, 2} * scale);
        drawing.stroke(blade, Ink(0x3a200a, 0.8F), 1.5F * scale);
        drawing.fill(blade, kBrightGold.paint());
    }
}

} // namespace ui
