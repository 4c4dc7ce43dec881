#include "rules/history/high_scores.h"

#include "base/path_resolver.h"
#include "rules/player/leader.h"
#include "tests/rules/support/tiny_game.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

namespace rules {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(HighScoreLineTest, BlanksTravelAsUnderscoresAndComeBack)
{
    const HighScore entry{
        .name = "Anna of the Hills", .race = 3, .score = 1250, .difficulty = 2, .outcome = 6, .won = 0};
    EXPECT_EQ(highScoreLine(entry), "Anna_of_the_Hills 3 1250 2 6 0\n");
    EXPECT_EQ(parseHighScoreLine("Anna_of_the_Hills 3 1250 2 6 0"), entry);
}

TEST(HighScoreLineTest, ALineWithoutANameAndFiveWholeNumbersIsDamaged)
{
    for (const std::string_view line :
         {"", "Anna 3 1250 2 6", "Anna 3 12x0 2 6 0", "Anna 3 1250 2 6 0 7", "Anna 3 99999999999 2 6 0", "   "}) {
        EXPECT_FALSE(parseHighScoreLine(line)) << line;
    }
    EXPECT_TRUE(parseHighScoreLine("Anna 3 1250 2 6 0\r"));
    EXPECT_EQ(parseHighScoreLine(std::string(300, 'n') + " 1 2 3 4 5")->name.size(), HighScore::kLongestName);
}

class HighScoreFileTest : public TinyGame {
protected:
    test::TempFolder folder;
    base::PathResolver files{folder.path(), folder / "data"};
};

TEST_F(HighScoreFileTest, ADamagedFileLosesOnlyItsDamagedLines)
{
    folder.write(kHighScoreFile, "Ada 1 500 0 0 1\ngarbage here\nBo 2 700 1 5 0\nCy 3 9x 1 5 0\nDee 4 100 2 6 0");
    EXPECT_THAT(readHighScores(files), ElementsAre(Field(&HighScore::name, "Ada"), Field(&HighScore::name, "Bo"),
                                                   Field(&HighScore::name, "Dee")));

    // The line written after an unfinished last line stands on its own.
    state.localPlayer = 1;
    state.game.result = GameResult::Cultural;
    player(1).averageScore = 812.9F;
    ASSERT_TRUE(writeHighScore(state, files, true));
    const std::vector<HighScore> scores = readHighScores(files);
    ASSERT_EQ(scores.size(), 4U);
    EXPECT_EQ(scores.back().name, player(1).leaderName().text);
    EXPECT_EQ(scores.back().score, 812);
    EXPECT_EQ(scores.back().outcome, static_cast<int>(GameResult::Cultural));
    EXPECT_EQ(scores.back().won, 1);
    EXPECT_EQ(scores[2].name, "Dee");
}

} // namespace
} // namespace rules
