/*
 * Checks saving as PCX and loading from PNG against an independent program, ImageMagick, run
 * through the shell. The fixture keeps its files in one temporary folder: `png` writes a small
 * text picture, has `convert` turn it into the wanted kind of PNG and hands back the path. Loads
 * that succeed go through an owner that swaps its surface, so their result is read from the owner.
 */
#include "tests/zdraw/drawing_test.h"

#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

namespace zdraw {
namespace {

using namespace std::string_literals;

constexpr std::size_t kPcxHeaderSize = 128;

/// Like a canvas, it answers a resize with a new surface.
struct ReplacingOwner final : SurfaceOwner {
    explicit ReplacingOwner(GraphicsInterface& graphics) : graphics(graphics), held(graphics.newSurface(this)) {}

    Status resize(Size size, int bitsPerPixel) override
    {
        // The swap comes before the refusal, so even a refused resize leaves a new surface in
        // `held` and drops the old handle.
        held = graphics.newSurface(this);
        return refuses ? Status::OutOfMemory : held->create(size, bitsPerPixel);
    }
    DrawSurface* surface() const override { return held.get(); }

    GraphicsInterface& graphics;
    Handle<DrawSurface> held;
    bool refuses = false;
};

class PictureFiles : public DrawingTest {
protected:
    /// Runs ImageMagick in the folder.
    void convert(const std::string& arguments) const
    {
        // A fatal assertion returns from this function only, so `png` still carries on after a
        // failed command.
        ASSERT_EQ(std::system(("cd '" + folder.path() + "' && convert " + arguments).c_str()), 0);
    }

    /// Has ImageMagick write a picture of 3 by 2 pixels and returns its path.
    std::string png(const std::string& options) const
    {
        folder.write("in.ppm", "P3 3 2 255  255 0 0  0 255 0  0 0 255  1 2 3  4 5 6  250 251 252\n");
        // The options run straight into the file name, so they must end in a format prefix:
        // `PNG24:` gives `PNG24:out.png`.
        convert("in.ppm " + options + "out.png");
        return folder / "out.png";
    }

    test::TempFolder folder;
};

TEST_F(PictureFiles, ImageMagickReadsOurPcxWithTheSamePixels)
{
    // PCX has to write a byte of 192 or more as a run even when it stands alone; 191 and 192 lie
    // on either side of that border.
    const Picture indices{{0, 63, 64, 191, 192}, {255, 255, 255, 7, 7}};
    const auto surface = surfaceOf(8, indices);
    surface->setPalette(palette.get());
    ASSERT_EQ(surface->savePcx(folder / "shot.bmp"), Status::Ok);
    convert("shot.pcx -depth 8 rgb:shot.raw");

    std::string expected;
    for (const std::vector<int>& row : indices) {
        for (const int index : row) {
            const Rgb colour = palette->entryRgb(static_cast<std::uint8_t>(index));
            expected += {char(colour.red), char(colour.green), char(colour.blue)};
        }
    }
    EXPECT_EQ(folder.read("shot.raw"), expected);
}

TEST_F(PictureFiles, APcxHoldsWholeRowsAndOnlyTheFileNamesExtensionChanges)
{
    const auto surface = blank(8, {5, 2});
    surface->fillRect({}, Colour::index(3));
    folder.write("saves.old/keep", "");
    // The dot in the folder's name must not count as an extension, and a name without one is kept
    // as it is.
    ASSERT_EQ(surface->savePcx(folder / "saves.old/shot"), Status::Ok);
    // A row of 5 is stored as 8 bytes: 0xC7 announces seven 3s and a single 3 follows. The last
    // byte, 0x0C, is the palette marker, here with no entries after it.
    EXPECT_EQ(folder.read("saves.old/shot").substr(kPcxHeaderSize), "\xC7\x03\x03\xC7\x03\x03\x0C"s);

    EXPECT_EQ(surface->savePcx(folder / "saves.old/keep/shot"), Status::OutOfMemory);
    EXPECT_EQ(surface->savePcx(folder / "missing/shot.bmp"), Status::OutOfMemory);
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_EQ(blank(16, {1, 1})->savePcx(folder / "deep"), Status::UnsupportedDepth);
    surface->release();
    EXPECT_EQ(surface->savePcx(folder / "empty"), Status::NotInitialised);
}

TEST_F(PictureFiles, AnRgbPngLandsInTheOwnersNewSurface)
{
    for (const std::string options : {"PNG24:", "PNG48:", "-interlace PNG PNG24:"}) {
        ReplacingOwner owner(graphics);
        ASSERT_EQ(owner.held->loadPng(png(options)), Status::Ok) << options;
        EXPECT_EQ(pictureOf(*owner.held), (Picture{{0xFF0000, 0x00FF00, 0x0000FF}, {0x010203, 0x040506, 0xFAFBFC}}));
    }
    ReplacingOwner owner(graphics);
    owner.refuses = true;
    // `out.png` is still there from the last pass of the loop.
    EXPECT_EQ(owner.held->loadPng(folder / "out.png"), Status::OutOfMemory);
}

TEST_F(PictureFiles, OtherPngsAndDamagedOnesLeaveTheSurfaceAlone)
{
    const auto surface = blank(8, {1, 1}, 9);
    EXPECT_EQ(surface->loadPng(folder / "missing.png"), Status::FileNotFound);
    EXPECT_EQ(surface->loadPng(png("PNG8:")), Status::UnsupportedDepth);
    EXPECT_EQ(surface->loadPng(png("PNG32:")), Status::UnsupportedDepth);

    png("-strip PNG24:");
    const std::string sound = folder.read("out.png");
    // Each cut drops at least one byte, so a file that ends within its last chunk must fail too.
    for (std::size_t length = 0; length < sound.size(); length += 5)
        EXPECT_EQ(surface->loadPng(folder.write("cut.png", sound.substr(0, length))), Status::Failed) << length;
    std::string damaged = sound;
    // This skips four bytes of chunk name and four of data; changing the next byte breaks the
    // chunk's checksum.
    damaged[damaged.find("IDAT") + 8] ^= 0x55;
    EXPECT_EQ(surface->loadPng(folder.write("damaged.png", damaged)), Status::Failed);
    EXPECT_EQ(pictureOf(*surface), (Picture{{9}}));
}

} // namespace
} // namespace zdraw
