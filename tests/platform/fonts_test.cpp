/*
 * Checks how FontLibrary turns a face name and styles into a font file, how an installed file
 * takes over a name for a while, and how bytes map to glyphs. The fonts are real ones, so the
 * tests compare paths and widths and leave exact pixels alone.
 */
#include "platform/fonts/font_library.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Fonts, EveryNameGetsAFaceAndEveryStyleItsOwnFile)
{
    FontLibrary library;
    const auto pathOf = [&](std::string_view face, FontStyles styles = {}) {
        return library.open(face, 12, styles)->source().path;
    };
    EXPECT_NE(pathOf("Times New Roman").find("LiberationSerif"), std::string::npos);
    EXPECT_NE(pathOf("lucida sans").find("Go-Regular"), std::string::npos);
    EXPECT_NE(pathOf("Lucida Sans", {FontStyle::Bold, FontStyle::Italic}).find("Go-Bold-Italic"), std::string::npos);
    EXPECT_NE(pathOf("DejaVu Sans Mono").find("DejaVuSansMono"), std::string::npos);
    // An unknown name falls back to the same file as Arial instead of failing.
    EXPECT_EQ(pathOf("No Such Face"), pathOf("Arial"));
}

TEST(Fonts, AnInstalledFileServesItsFaceWhileItIsHeld)
{
    FontLibrary library;
    const test::TempFolder folder;
    EXPECT_FALSE(library.install(folder.write("fake.ttf", "not a font"), "Mine"));

    // A fixed-width font is put under a proportional face's name, so equal widths of i and M show
    // which file is in use.
    auto installed = library.install(library.open("DejaVu Sans Mono", 12, {})->source().path, "Lucida Sans");
    ASSERT_TRUE(installed);
    const auto plain = library.open("LUCIDA SANS", 24, {});
    EXPECT_EQ(plain->textWidth("iiii"), plain->textWidth("MMMM"));
    EXPECT_GT(library.open("Lucida Sans", 24, FontStyle::Bold)->textWidth("iiii"), plain->textWidth("iiii"));

    installed.reset();
    // The earlier font is still held here, yet the same name, size and style must lead back to the
    // proportional file.
    const auto after = library.open("Lucida Sans", 24, {});
    EXPECT_LT(after->textWidth("iiii"), after->textWidth("MMMM"));
}

TEST(Fonts, CharactersAreWindows1252)
{
    // The library is a temporary that is gone after this line, so the font has to outlive it.
    const auto font = FontLibrary().open("Arial", 20, {});
    EXPECT_NEAR(font->glyph('\x97').advance, 20, 1) << "an em dash";
    // y grows downwards, so the accented letter reaches higher by having the smaller top.
    EXPECT_LT(font->glyph('\xC9').smooth.area.top, font->glyph('E').smooth.area.top) << "an accent";
    EXPECT_EQ(font->textWidth("\r\n"), 0);
}

} // namespace
} // namespace platform
