/*
 * Turns small pictures written as numbers into surfaces and sprites, and surfaces back into
 * pictures, for the drawing tests to compare. The fixture's palette gives index n the colour of
 * the 16-bit pixel 1000 + n, so drawing through it yields predictable values.
 */
#include "tests/zdraw/drawing_test.h"

#include "zdraw/pixels.h"

namespace zdraw {
namespace {

Size sizeOf(const Picture& picture)
{
    // The first row sets the width, so a picture needs at least one row, and the others must be as
    // long.
    return {static_cast<int>(picture.front().size()), static_cast<int>(picture.size())};
}

} // namespace

void TestPaletteHolder::create()
{
    palette = graphics.newPalette();
    palette->reset();
}

DrawingTest::DrawingTest()
{
    base::RgbPalette colours;
    // Unpacking the wanted 555 pixel gives a colour that packs back into the same pixel: index 1
    // comes out as 1001.
    for (int index = 0; index < kPaletteSize; ++index)
        colours[index] = unpack(PixelLayout::Rgb555, static_cast<Pixel16>(c(index)));
    palette->setEntries(colours, 0);
}

Handle<DrawSurface> DrawingTest::surfaceOf(int depth, const Picture& picture)
{
    Handle<DrawSurface> surface = graphics.newSurface(nullptr);
    EXPECT_EQ(surface->create(sizeOf(picture), depth), Status::Ok);
    // The low bytes of each int are copied, as many as the depth needs, which relies on a
    // little-endian machine. Asking for each pixel's address steps over the padding at the end of
    // a row.
    for (int y = 0; y < surface->height(); ++y)
        for (int x = 0; x < surface->width(); ++x)
            std::memcpy(surface->pixelAddress({x, y}), &picture[y][x], depth / 8);
    return surface;
}

Handle<DrawSurface> DrawingTest::blank(int depth, Size size, int value)
{
    return surfaceOf(depth, Picture(size.height, std::vector(size.width, value)));
}

Handle<SpriteSurface> DrawingTest::spriteOf(const Picture& picture, int depth)
{
    base::ByteWriter pixels;
    // Sprite data has no padding between rows, unlike a surface.
    for (const std::vector<int>& row : picture)
        for (const int value : row)
            depth == 8 ? pixels.write(static_cast<std::uint8_t>(value)) : pixels.write(static_cast<Pixel16>(value));
    Handle<SpriteSurface> sprite = graphics.newSprite();
    EXPECT_EQ(sprite->create(pixels.data(), sizeOf(picture), depth, palette.get()), Status::Ok);
    return sprite;
}

Picture DrawingTest::pictureOf(const DrawSurface& surface)
{
    // The ints start at 0, so the bytes that a narrower pixel does not fill stay clear.
    Picture picture(surface.height(), std::vector<int>(surface.width()));
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            std::memcpy(&picture[y][x], surface.pixelAddress({x, y}), surface.pixelFormat().bitsPerPixel / 8);
    return picture;
}

std::vector<Pixel16> DrawingTest::levelTable(int levels)
{
    std::vector<Pixel16> table(levels * kLevelSize);
    // Levels lie one after another: entry 5 of the second level is 5 + 200 = 205.
    for (std::size_t entry = 0; entry < table.size(); ++entry)
        table[entry] = static_cast<Pixel16>(entry % kLevelSize + 100 * (entry / kLevelSize + 1));
    return table;
}

} // namespace zdraw
