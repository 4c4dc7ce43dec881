/*
 * Publishes small made-up designs into a temporary folder and checks what comes out: the pixels of
 * the animation files, read back through the engine's reader, and the text of the description
 * files. Pixels are palette indices, so a test tells livery, smoke tint and background apart by
 * the range an index falls in. The last test needs no files and compares two ways of rendering one
 * model.
 */
#include "assets/kit/palette.h"
#include "assets/kit/player_colours.h"
#include "assets/troops/catalogue.h"
#include "assets/troops/exposure.h"
#include "assets/troops/film.h"
#include "assets/troops/parts.h"
#include "engine/graphics/flic_file.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace troops {
namespace {

using testing::HasSubstr;

Design showing(const Frame& frame)
{
    // The frame is captured by value because the clips outlive this function's argument.
    const auto still = [frame](float) { return frame; };
    // One clip is silent and loops, the other plays once and names a sound, so a description has
    // both kinds to write. Neither changes over time.
    return {.clips = {{Action::Default, {Clip::Loop, 2, 500, "", still}},
                      {Action::Attack1, {Clip::Once, 2, 300, "Blow", still}}}};
}

class Film : public testing::Test {
protected:
    /// The first frames of a design, in their boxes, as the game's reader gives them.
    std::vector<kit::Indices> filmed(const Design& design)
    {
        // The description's path is given with backslashes, while the files are read back with
        // forward slashes.
        publish(workshop, design, "Art\\Units\\Test\\Test.ini");
        engine::FlicFile file;
        EXPECT_EQ(file.open(workshop.readData("Art/Units/Test/default.flc")), base::Status::Ok);
        std::vector<kit::Indices> frames;
        for (int group = 0; group < file.extension().groupCount; ++group) {
            kit::Indices stored(file.size());
            EXPECT_TRUE(file.decodeChunk(group, 0, stored, nullptr));
            // The file stores frames cropped to a smaller box. Pasting each at its offset into a
            // clear picture of the full size makes the middle the same point for every design.
            frames.emplace_back(file.extension().fullSize, kit::kClearIndex).paste(stored, file.extension().offset);
        }
        return frames;
    }

    /// Measured from the middle of the box.
    static std::uint8_t indexAt(const kit::Indices& frame, base::Point offset)
    {
        // y counts downwards, so {0, 23} lies below the middle, toward the south.
        return frame(frame.width() / 2 + offset.x, frame.height() / 2 + offset.y);
    }

    test::TempFolder folder;
    kit::Workshop workshop{.dataFolder = folder.path()};
};

TEST_F(Film, GroupsFaceSouthWestRoundToWestAboutTheMiddleOfTheBox)
{
    // Half a tile ahead: a quarter of the diamond along its sides, and 0.71 of that along its diagonals.
    const base::Point kAhead[] = {{-32, 16}, {0, 23}, {32, 16}, {45, 0}, {32, -16}, {0, -23}, {-32, -16}, {-45, 0}};
    // A single dome in livery half a tile ahead of the unit marks the direction that each group
    // faces.
    const std::vector<kit::Indices> frames = filmed(showing({piece(dome(12, 4), livery(), at(kTileSide / 2, 0))}));
    ASSERT_EQ(frames.size(), std::size(kAhead));
    for (std::size_t group = 0; group < frames.size(); ++group) {
        EXPECT_LT(indexAt(frames[group], kAhead[group]), kit::kPlayerShadeCount) << group;
        // The opposite point must be empty, or a shape covering the whole box would pass too.
        EXPECT_EQ(indexAt(frames[group], -kAhead[group]), kit::kClearIndex) << group;
    }
}

TEST_F(Film, ThinSmokeIsATintAndThickSmokeHidesOnlyWhatIsBehindIt)
{
    // Added to a puff's centre, this moves it in front of the mound as the camera sees it;
    // negated, it moves it behind.
    const Vec3 towardCamera{45, -45, 37};
    const auto middleOf = [&](const Frame& frame) { return indexAt(filmed(showing(frame))[kSouthEast], {0, 0}); };
    const Model mound = piece(dome(20, 20), livery());

    EXPECT_EQ(middleOf({{}, {{Tint::Soot, {0, 0, 0}, 30, 0.4F}}}), kit::tintIndex(Tint::Soot, 2));
    // Thick smoke in front gives an ordinary colour, neither the mound's livery below the range
    // nor a tint above it.
    const int covered = middleOf({mound, {{Tint::Soot, towardCamera, 30, 2}}});
    EXPECT_THAT(covered, testing::AllOf(testing::Ge(kit::kPlayerShadeCount), testing::Lt(kit::kFirstTintIndex)));
    // From behind, the same puff leaves the livery visible.
    EXPECT_LT(middleOf({mound, {{Tint::Soot, -towardCamera, 30, 2}}}), kit::kPlayerShadeCount);
}

TEST_F(Film, AnArmyUsesOnlyTheShadesThatTheGameGivesIt)
{
    Design design = showing({piece(sphere(40), livery(), at(0, 0, 40))});
    design.isArmy = true;
    const kit::Indices frame = filmed(design).front();
    const auto shades = [&](int from, int to) {
        // The upper bound is excluded, so the two ranges counted below meet without overlapping.
        return std::count_if(frame.begin(), frame.end(), [=](int index) { return index >= from && index < to; });
    };
    // Enough livery must be in the picture for the zero below to mean something.
    EXPECT_GT(shades(0, interface::kArmyShadeCount), 400);
    EXPECT_EQ(shades(interface::kArmyShadeCount, kit::kPlayerShadeCount), 0);
}

TEST_F(Film, ADescriptionNamesItsFilesFromWhereTheGameLooks)
{
    const Design design = showing({piece(sphere(9), linen())});
    publish(workshop, design, "Art\\Units\\Test\\Test.ini");
    const std::string unit = folder.read("Art/Units/Test/Test.ini");
    // The leading line break ties each key to the start of a line. The design has no Run clip, so
    // that entry stays empty, while ATTACK2 falls back on the first attack's file.
    EXPECT_THAT(unit, HasSubstr("\nDEFAULT=default.flc\nRUN=\nATTACK1=attack1.flc\nATTACK2=attack1.flc\n"));
    // Three steps up lead from Art\Units\Test to the folder that holds Sounds.
    EXPECT_THAT(unit, HasSubstr("\nATTACK3=..\\..\\..\\Sounds\\Units\\Blow.wav\n"));

    // The same design published as an effect names its files from the data folder instead of from
    // the description's own.
    publish(workshop, design, interface::kAntiAirAnimation);
    const std::string effect = folder.read("Art/Animations/SAM/SAM.ini");
    EXPECT_THAT(effect, HasSubstr("\nDEFAULT=./Art/Animations/SAM/default.flc\n"));
    EXPECT_THAT(effect, HasSubstr("\nATTACK1=Sounds\\Units\\Blow.wav\n"));
}

TEST_F(Film, AClipDrawnAsAnotherUnitsIsNamedInItsFolderAndNotStoredTwice)
{
    Design design = showing({piece(sphere(9), linen())});
    design.sharedWith[Action::Attack1] = "Other";
    publish(workshop, design, "Art\\Units\\Test\\Test.ini");
    EXPECT_THAT(
        folder.read("Art/Units/Test/Test.ini"),
        HasSubstr("\nDEFAULT=default.flc\nRUN=\nATTACK1=..\\Other\\attack1.flc\nATTACK2=..\\Other\\attack1.flc\n"));
    // The shared clip is only referred to, while the design's own clip is still written.
    EXPECT_FALSE(std::filesystem::exists(folder / "Art/Units/Test/attack1.flc"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Art/Units/Test/default.flc"));

    publish(workshop, design, interface::kAntiAirAnimation);
    EXPECT_THAT(folder.read("Art/Animations/SAM/SAM.ini"),
                HasSubstr("\nATTACK1=./Art/Animations/Other\\attack1.flc\n"));
}

TEST(Exposure, TracingOnlyTheFootprintLosesNothing)
{
    const Model pikeman = modelOf("Pikeman");
    const Exposure exposure = expose({Model().add(pikeman, scaled(kTileSide))}, std::array{kSouthEast}, 3).front();
    // The origin lies 60 to the right of and 100 below this rectangle's corner, which is where the
    // second camera puts it, so equal cells show the same spot.
    const base::Rect picture{-60, -100, 100, 40};
    // Subtracting the corner turns map positions into cells of the render: with a corner at (-80,
    // -120), the rectangle would start at cell (20, 20).
    const Render traced = exposure.render.cropped(picture.moved(-exposure.corner));
    const Render whole = render(pikeman, Camera::map(picture.size(), {60, 100}), {unitLight()});

    float shadow = 0;
    float tracedShadow = 0;
    for (std::size_t pixel = 0; pixel < whole.cells().size(); ++pixel) {
        // Coverage is compared cell by cell, but shadow only in total, so small shifts of the
        // shadow's edge are accepted.
        ASSERT_NEAR(traced.cells()[pixel].coverage, whole.cells()[pixel].coverage, 0.12F);
        shadow += whole.cells()[pixel].shadow;
        tracedShadow += traced.cells()[pixel].shadow;
    }
    EXPECT_NEAR(tracedShadow, shadow, 0.05F * shadow);
}

} // namespace
} // namespace troops
