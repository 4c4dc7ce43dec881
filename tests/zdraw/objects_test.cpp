/*
 * Checks the lifetime and the creation rules of the library's objects: handles, the registry,
 * surfaces, sprites and palettes. Much of it concerns what a failed or repeated call leaves
 * behind, so the order of calls within a test matters, each one starting from the state that the
 * last one left.
 */
#include "tests/zdraw/drawing_test.h"

#include "platform/process.h"

#include <array>

namespace zdraw {
namespace {

using Objects = DrawingTest;

TEST(Library, IsLoadedByNameAndItsReleaseEmptiesEveryHandle)
{
    // The handles are declared outside the block so that they outlive the library object and can
    // be examined afterwards.
    platform::HeadlessBackend backend;
    Handle<DrawSurface> surface;
    std::vector<Handle<SpriteSurface>> sprites;
    {
        const platform::SharedLibrary library(kLibraryName);
        ASSERT_TRUE(library.isLoaded()) << library.error();
        GraphicsInterface* graphics = library.find<EntryPoint>(kEntryPointName)();
        EXPECT_FALSE(graphics->is565());
        surface = graphics->newSurface(nullptr);
        EXPECT_EQ(surface->create({4, 4}, 16), Status::Ok);
        // The vector moves the handles as it grows.
        for (int count = 0; count < 5; ++count)
            sprites.push_back(graphics->newSprite());
        // Releasing the system has to empty the handles while the library is still loaded; their
        // destructors run after the block has ended.
        graphics->release();
    }
    EXPECT_FALSE(surface);
    for (const Handle<SpriteSurface>& sprite : sprites)
        EXPECT_FALSE(sprite);
}

TEST_F(Objects, LeaveTheRegistryInAnyOrder)
{
    const ObjectRegistry& registry = graphics.context().registry;
    const int before = registry.count();
    Handle<FontInterface> font = graphics.newFont();
    Handle<SpriteSurface> sprite = graphics.newSprite();
    Handle<DrawSurface> surface = graphics.newSurface(nullptr);
    sprite.reset();
    // Three objects were added and one has left.
    EXPECT_EQ(registry.count(), before + 2);
    // The new font replaces the old one, whose handle lets go of it, so the count does not change
    // here.
    font = graphics.newFont();
    surface.reset();
    EXPECT_EQ(registry.count(), before + 1);
}

TEST_F(Objects, SurfaceRowsAreWholeWords)
{
    // The pitch counts pixels, in rows rounded up to four bytes: 5 bytes become 8, and three
    // 16-bit pixels take 6 bytes, rounded to 8, which is 4 pixels.
    EXPECT_EQ(blank(8, {5, 1})->pitch(), 8);
    EXPECT_EQ(blank(16, {3, 1})->pitch(), 4);
    EXPECT_EQ(blank(32, {3, 1})->pitch(), 3);
    const auto deep = blank(24, {2, 2});
    // Two 24-bit pixels fill 6 bytes, rounded up to 8 for the row; the second pixel is 3 bytes
    // further on.
    EXPECT_EQ(deep->pixelAddress({1, 1}) - deep->pixelAddress({0, 0}), 8 + 3);
    for (const Point outside : {Point{2, 0}, Point{0, 2}, Point{-1, 0}})
        EXPECT_EQ(deep->pixelAddress(outside), nullptr);
}

TEST_F(Objects, CreatingASurfaceAgainKeepsItUnlessSomethingDiffers)
{
    const auto surface = blank(16, {2, 1}, 7);
    EXPECT_EQ(surface->colourKey().value(), static_cast<std::int32_t>(0x80007C1F));
    EXPECT_EQ(surface->create({-1, 1}, 16), Status::BadArgument);
    EXPECT_EQ(surface->create({3, 3}, 15), Status::UnsupportedDepth);
    // The refused calls above left the surface alone, and asking for the same size and depth keeps
    // its pixels. Depth 0 does not count as a difference either.
    EXPECT_EQ(surface->create({2, 1}, 16), Status::Ok);
    EXPECT_EQ(surface->create({2, 1}, 0), Status::Ok);
    EXPECT_EQ(pictureOf(*surface), (Picture{{7, 7}}));

    surface->release();
    EXPECT_EQ(surface->pixelAddress({}), nullptr);
    // After a release there is nothing to keep, so depth 0 now has to choose one and the pixels
    // start at 0.
    EXPECT_EQ(surface->create({2, 1}, 0), Status::Ok);
    EXPECT_EQ(surface->pixelFormat().bitsPerPixel, 8) << "there is no display yet";
    EXPECT_EQ(pictureOf(*surface), (Picture{{0, 0}}));
}

TEST_F(Objects, ASurfaceTooLargeForMemoryEndsTheProgram)
{
    // The call runs in a child process, so only that one exits. It asks for 2^60 pixels of 4 bytes
    // each, or 2^62 bytes.
    EXPECT_EXIT(graphics.newSurface(nullptr)->create({1 << 30, 1 << 30}, 32), testing::ExitedWithCode(4),
                "FATAL ERROR: Unable to allocate draw-buffer; terminating program.");
}

TEST_F(Objects, SpriteCreationChecksItsArguments)
{
    const auto sprite = spriteOf({{1, 2, 3}});
    const std::array<std::uint8_t, 3> tooFew{};
    EXPECT_EQ(sprite->create({}, {2, 2}, 24, nullptr), Status::UnsupportedDepth);
    EXPECT_EQ(sprite->create({}, {-2, -2}, 8, nullptr), Status::BadArgument);
    // Two 16-bit pixels need 4 bytes, and 3 are given.
    EXPECT_EQ(sprite->create(tooFew, {2, 1}, 16, nullptr), Status::BadArgument);
    EXPECT_EQ(sprite->size(), (Size{3, 1}));

    // Unlike a refused argument, a failed allocation comes after the new size and depth are
    // stored. The sprite is left without pixels and with its former palette.
    EXPECT_EQ(sprite->create({}, {1 << 30, 1 << 30}, 16, nullptr), Status::OutOfMemory);
    EXPECT_EQ(sprite->size(), (Size{1 << 30, 1 << 30}));
    EXPECT_EQ(sprite->depth(), 16);
    EXPECT_TRUE(sprite->pixels().empty());
    EXPECT_EQ(sprite->draw(*blank(16, {1, 1}), {}, nullptr), Status::NotInitialised);
    EXPECT_EQ(sprite->palette(), palette.get());

    EXPECT_EQ(sprite->create({}, {1, 1}, 8, nullptr), Status::Ok);
    // A sprite created without data starts out transparent.
    EXPECT_EQ(sprite->pixels()[0], kTransparentIndex);
    EXPECT_EQ(sprite->palette(), nullptr);
}

TEST_F(Objects, ASpritesCopyHasItsOwnPixelsAndTheSamePalette)
{
    const auto sprite = spriteOf({{7, 2, 7}});
    const auto copy = graphics.newSprite();
    // A new sprite has no usable depth yet, so the depth is what gets reported. After `free`
    // below, the depth is still 8 and the missing pixels are reported instead.
    EXPECT_EQ(copy->replaceColour(7, 9), Status::UnsupportedDepth);
    copy->copyFrom(*sprite);
    // Copying a sprite onto itself must not lose its pixels.
    copy->copyFrom(*copy);
    EXPECT_EQ(copy->replaceColour(7, 9), Status::Ok);
    EXPECT_EQ(base::asText(copy->pixels()), "\x09\x02\x09");
    EXPECT_EQ(base::asText(sprite->pixels()), "\x07\x02\x07");
    EXPECT_EQ(copy->palette(), palette.get());

    copy->free();
    EXPECT_EQ(copy->depth(), 8);
    EXPECT_EQ(copy->size(), Size());
    EXPECT_EQ(copy->replaceColour(7, 9), Status::NotInitialised);
}

TEST_F(Objects, APaletteResetsToStandardColoursAroundAGreyRamp)
{
    palette->reset();
    // Grey 100 is 12 in five bits and 25 in six: 12, 12, 12 pack to 0x318C and 12, 25, 12 to
    // 0x632C.
    EXPECT_EQ(palette->table555()[100], 0x318C);
    EXPECT_EQ(palette->table565()[100], 0x632C);
    std::array<Rgb, 4> colours;
    palette->getEntries(colours, 7);
    // The four entries straddle the start of the ramp: index 10 is the first whose grey equals its
    // index. The next check straddles its end at 245.
    EXPECT_EQ(colours, (std::array<Rgb, 4>{{{192, 192, 192}, {8, 0, 0}, {9, 0, 0}, {10, 10, 10}}}));
    palette->getEntries(colours, 245);
    EXPECT_EQ(colours, (std::array<Rgb, 4>{{{245, 245, 245}, {245, 0, 0}, {246, 0, 0}, {128, 128, 128}}}));
    EXPECT_EQ(palette->table555()[253], kKeyPixel555);

    // Four entries from 253 would run to 256, one past the last index.
    for (const int first : {-1, 253}) {
        EXPECT_EQ(palette->getEntries(colours, first), Status::BadArgument);
        EXPECT_EQ(palette->setEntries(colours, first), Status::BadArgument);
    }
}

TEST_F(Objects, WhatUsedADestroyedPaletteFallsBackOnTheDefaultOne)
{
    const auto sprite = spriteOf({{100}});
    const auto target = blank(16, {2, 1});
    target->setPalette(palette.get());
    palette.reset();
    // Both the sprite and the target referred to the destroyed palette, and no default exists yet
    // to take its place.
    EXPECT_EQ(sprite->draw(*target, {}, nullptr), Status::NullArgument);

    // This fills the holders through their `create`, which resets the new palette to the standard
    // colours.
    graphics.createHpalette(defaultHolder, screenHolder);
    EXPECT_TRUE(screenHolder.palette);
    target->fillRect({}, Colour::index(255));
    EXPECT_EQ(sprite->draw(*target, {}, nullptr), Status::Ok);
    // The sprite covers the first pixel with standard grey 100; the second keeps the white that
    // index 255 gave the fill.
    EXPECT_EQ(pictureOf(*target), (Picture{{0x318C, kWhite}}));
}

} // namespace
} // namespace zdraw
