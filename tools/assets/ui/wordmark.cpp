#include "assets/ui/wordmark.h"

#include "assets/ui/theme.h"

namespace ui {

void wordmark(Drawing& drawing, float middle)
{
    const Lettering name("ORVELANDA", {middle, 128}, {.size = 100, .isBold = true, .tracking = 3});
    const Lettering numeral("III", {middle, 208}, {.size = 84, .isBold = true, .tracking = 2});
    for (const Lettering* word : {&name, &numeral}) {
        drawing.shadow(*word, Ink(0x0c1430, 0.9F), 7, {2, 5});
        drawing.stroke(*word, 0x3a200a, 4);
        drawing.fill(*word, downward({0xfffbe0, 0xffe694, 0xe8ac3c, 0xc07c20, 0xf4cc68}));
        drawing.emboss(*word, 3.5F, 0.9F);
    }
    for (const float side : {-1.0F, 1.0F}) {
        const auto at = [&](float x, float y) { return Vec2{middle + side * x, 180 + y}; };
        const Path blade = polygon({at(70, 0), at(80, -6), at(90, -2), at(290, 0), at(90, 2), at(80, 6)});
        drawing.shadow(blade, Ink(0x0c1430, 0.8F), 2, {1, 2});
        drawing.stroke(blade, Ink(0x3a200a, 0.8F), 1.5F);
        drawing.fill(blade, kBrightGold.paint());
    }
}

} // namespace ui
