/*
 * Reads the finished picture, animation and text files from the data folder and checks that they
 * have the sizes, order and variety that the interface code relies on. Pictures are cut from their
 * sheets with the interface's own cell functions and compared in pairs by the share of clearly
 * different pixels. The last two tests read no pictures: they draw leaders afresh and look up a
 * name.
 */
#include "assets/kit/default_rules.h"
#include "assets/kit/palette.h"
#include "assets/kit/player_colours.h"
#include "assets/portraits/cast.h"
#include "base/path_resolver.h"
#include "base/text.h"
#include "engine/graphics/flic_file.h"
#include "interface/style/advisor_sheets.h"
#include "interface/style/citizen_sheets.h"
#include "interface/style/leader_sheets.h"

#include <gtest/gtest.h>

// The finished files, checked against what the game takes from them.

namespace interface {
namespace {

const kit::Workshop& data()
{
    // Made at the first call and then shared by all tests.
    static const kit::Workshop workshop{.dataFolder = base::PathResolver::defaultDataFolder()};
    return workshop;
}

/// All but the barbarians.
std::vector<core::Race> nations()
{
    // The rule set ends with this function, so the races are copied out of it.
    const core::RuleSet rules = kit::defaultRules(data());
    return {rules.races.begin() + 1, rules.races.end()};
}

/// The share of the pixels that differ by more than dither could explain.
float difference(const kit::Image& a, const kit::Image& b)
{
    constexpr float kPlainToSee = 40;
    int count = 0;
    // Cells are paired by index, so both pictures must have the same size.
    for (std::size_t i = 0; i < a.cells().size(); ++i)
        count += distance(kit::toScreen(a.cells()[i].colour), kit::toScreen(b.cells()[i].colour)) > kPlainToSee;
    return static_cast<float>(count) / a.cells().size();
}

// Compares each picture with all those before it, so each pair is checked once. The cells must be
// of equal size for difference().
void expectAllDifferent(const kit::Image& sheet, const std::vector<base::Rect>& cells)
{
    std::vector<kit::Image> seen;
    for (const base::Rect& cell : cells) {
        SCOPED_TRACE(testing::Message() << "at " << cell.left << ", " << cell.top);
        // Stops here, before a cell outside the sheet is cropped.
        ASSERT_TRUE(sheet.bounds().contains(cell));
        const kit::Image picture = sheet.cropped(cell);
        // An empty cell would differ from the others too, so the centre must be painted.
        EXPECT_EQ(picture(cell.width() / 2, cell.height() / 2).alpha, 1);
        for (const kit::Image& other : seen)
            EXPECT_GT(difference(picture, other), 0.01F);
        seen.push_back(picture);
    }
}

std::vector<kit::Indices> posesIn(const std::string& name)
{
    engine::FlicFile file;
    EXPECT_EQ(file.open(data().readData(name)), base::Status::Ok) << name;
    EXPECT_EQ(file.size(), kLeaderHeadSize);
    std::vector<kit::Indices> poses;
    kit::Indices pose(file.size());
    // The same buffer is passed to each step, so a step can build on the one before, and push_back
    // keeps a copy of each result. A step that does not decode ends the list without an error.
    for (int step = 0; step < file.extension().stepsPerGroup && file.decodeChunk(0, step, pose, nullptr); ++step)
        poses.push_back(pose);
    return poses;
}

TEST(Portraits, AdvisorsAndLeadersLookDifferentInEachEraAndMood)
{
    for (const SheetCells& advisor : kAdvisorHeadCells) {
        SCOPED_TRACE(advisor.file);
        std::vector<base::Rect> cells;
        for (int index = 0; index < advisor.count; ++index)
            cells.push_back(advisor[index]);
        expectAllDifferent(kit::shown(data().readPcx(advisor.file)), cells);
    }
    for (const std::string_view file : kLeaderPortraitFiles) {
        SCOPED_TRACE(file);
        std::vector<base::Rect> cells;
        // One counter runs through all pairs: the quotient is the era and the remainder the
        // expression.
        for (int index = 0; index < core::kEraCount * kLeaderExpressions; ++index)
            cells.push_back(leaderPortraitCell(index / kLeaderExpressions, index % kLeaderExpressions));
        expectAllDifferent(kit::shown(data().readPcx(file)), cells);
    }
}

TEST(Portraits, EveryCitizenIsItsOwnAndWearsThePlayersColourBelowTheFace)
{
    const base::IndexedImage sheet = data().readPcx(kCitizenHeadFile);
    const kit::Indices indices = kit::indicesOf(sheet);
    // Counts palette indices, not colours: those below kPlayerShadeCount are the ones that take
    // the player's colour.
    const auto dyedIn = [&](const base::Rect& area) {
        return std::ranges::count_if(indices.cropped(area), [](int index) { return index < kit::kPlayerShadeCount; });
    };
    for (int era = 0; era < core::kEraCount; ++era) {
        std::vector<base::Rect> cells;
        for (int gender = 0; gender < kCitizenGenders; ++gender) {
            for (int index = 0; index < kCitizenMoods * core::kCultureGroupCount; ++index)
                cells.push_back(citizenHeadCell(era, index % kCitizenMoods, index / kCitizenMoods, gender));
            // Specialist types count from 1, unlike the moods and culture groups above.
            for (int type = 1; type <= kSpecialistTypes; ++type)
                cells.push_back(specialistHeadCell(era, type, gender));
        }
        // The cells are gathered anew for each era, so likeness between eras is not tested.
        expectAllDifferent(kit::shown(sheet), cells);
        for (const base::Rect& cell : cells) {
            EXPECT_GT(dyedIn(cell), 10) << cell.left << ", " << cell.top;
            // The top 36 rows must be free of the player's colour, so the pixels counted above all
            // lie below them.
            EXPECT_EQ(dyedIn({cell.left, cell.top, cell.right, cell.top + 36}), 0) << cell.left << ", " << cell.top;
        }
    }
}

TEST(Portraits, EachHeadsSecondFileHoldsTheSamePosesInReverse)
{
    constexpr std::size_t kPosesThatTheGameRestsOn = 107;
    for (const core::Race& race : nations()) {
        for (int era = 0; era < core::kEraCount; ++era) {
            SCOPED_TRACE(race.forwardAnimations[era]);
            const std::vector<kit::Indices> forward = posesIn(race.forwardAnimations[era]);
            const std::vector<kit::Indices> reverse = posesIn(race.reverseAnimations[era]);
            // This is what catches a file cut short, since posesIn() returns what it could decode.
            EXPECT_GE(forward.size(), kPosesThatTheGameRestsOn);
            // Given both ends of both ranges, std::equal also fails when the lengths differ.
            EXPECT_TRUE(std::equal(forward.begin(), forward.end(), reverse.rbegin(), reverse.rend()));
            // Two equal poses in a row would be a step in which the head stands still.
            EXPECT_TRUE(std::adjacent_find(forward.begin(), forward.end()) == forward.end());
        }
    }
}

TEST(Portraits, TheIconListNamesAPictureForEachNationAndMood)
{
    const base::Bytes list = data().readData("Text/PediaIcons.txt");
    const auto lines = base::split(base::asText(list), '\n');
    const auto sizeOfPicture = [&](const std::string& section, int line) {
        // The text is split at the line feed alone, so a heading still ends in its carriage
        // return.
        const auto heading = std::ranges::find(lines, "#" + section + "\r");
        // The picture's name stands the given number of lines below its heading. A missing
        // heading, or one too near the end, gives an empty size, which fails the comparison
        // instead of reading past the list.
        return lines.end() - heading > line ? data().readPcx(base::trim(heading[line])).size : base::Size{};
    };
    for (const core::Race& race : nations()) {
        SCOPED_TRACE(race.name);
        EXPECT_EQ(sizeOfPicture("ICON_" + race.lorecodexKey, 1), kLargeNationIconSize);
        EXPECT_EQ(sizeOfPicture("ICON_" + race.lorecodexKey, 2), kSmallNationIconSize);
        for (const char* mood :
             {"HAPPY_", "LKISS_", "LHURT_", "HURTN_", "ILOVE_", "SKISS_", "SHAPP_", "ANGRY_", "LOVED_"})
            EXPECT_EQ(sizeOfPicture(mood + race.lorecodexKey, 1), kClosingPortraitSize) << mood;
    }
}

TEST(Portraits, LeadersCanBeToldApartEvenInTheSameSettingAndWithoutTheirHats)
{
    std::vector<kit::Image> seen;
    for (const core::Race& race : nations()) {
        // Just the face is taken from the nation's role; the rest is the same for all, so any
        // difference must come from the face.
        const portraits::Role bare{portraits::leaderOf(race.name).face, 0x808080, {}};
        const kit::Image picture = portraits::LeaderStudio(bare, 0, {64, 64}, portraits::Crop::Face).picture({});
        for (const kit::Image& other : seen)
            EXPECT_GT(difference(picture, other), 0.03F) << race.name;
        seen.push_back(picture);
    }
}

TEST(Portraits, ANationWithoutALeaderStopsTheBuild)
{
    // An unknown name must throw, so that a nation cannot quietly get someone else's face.
    EXPECT_THROW(portraits::leaderOf("Atlantis"), std::runtime_error);
}

} // namespace
} // namespace interface
