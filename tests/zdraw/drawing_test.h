#pragma once

#include "platform/headless/headless_backend.h"
#include "zdraw/system/graphics_system.h"

#include <gtest/gtest.h>

#include <vector>

namespace zdraw {

/// Pixel values, a row in each pair of braces.
using Picture = std::vector<std::vector<int>>;

/// The pixel of three 5-bit channels.
constexpr int rgb5(int red, int green, int blue)
{
    return red << 10 | green << 5 | blue;
}

constexpr int kWhite = rgb5(31, 31, 31);

/// The pixel that `DrawingTest::palette` gives an index.
constexpr int c(int index)
{
    return 1000 + index;
}

struct TestPaletteHolder final : PaletteHolder {
    explicit TestPaletteHolder(GraphicsInterface& graphics) : graphics(graphics) {}
    void create() override;
    PaletteInterface* libraryPalette() const override { return palette.get(); }

    GraphicsInterface& graphics;
    Handle<PaletteInterface> palette;
};

/// A graphics system without a default palette, and ways to write small pictures down.
class DrawingTest : public testing::Test {
protected:
    DrawingTest();

    Handle<DrawSurface> surfaceOf(int depth, const Picture& picture);
    Handle<DrawSurface> blank(int depth, Size size, int value = 0);
    /// It has `palette`.
    Handle<SpriteSurface> spriteOf(const Picture& picture, int depth = 8);
    void setColour(int index, Rgb colour) { palette->setEntries({&colour, 1}, index); }

    static Picture pictureOf(const DrawSurface& surface);
    /// Level n turns a colour v into v + 100 (n + 1).
    static std::vector<Pixel16> levelTable(int levels);

    platform::HeadlessBackend backend;
    GraphicsSystem graphics;
    Handle<PaletteInterface> palette = graphics.newPalette();
    TestPaletteHolder defaultHolder{graphics};
    TestPaletteHolder screenHolder{graphics};
};

} // namespace zdraw
