/*
 * Checks the messages that pop up over map tiles: how a script section turns into text and a
 * duration, how long a box stays up, where boxes are placed and how many there can be. The fixture
 * writes a small script into the user folder and registers it for popups; show() then fills
 * substitution 0 and asks the screen for the section PLAIN. Tests move time on with driver.pass
 * and look at the list of shown messages or at the rectangle that drawing returns, which is empty
 * when nothing was drawn.
 */
#include "engine/popups/popup_defaults.h"
#include "interface/map/map_messages.h"
#include "interface/ports/audio.h"
#include "tests/interface/map/map_test.h"

namespace interface {
namespace {

using testing::ElementsAre;
using testing::Field;

// PLAIN has a directive between its two lines of text, SLOW sets its own timer, and LAST ends the
// file without a line break.
constexpr std::string_view kScript = "#PLAIN\nA\n#caption Unused\n$NAME0\n"
                                     "#SLOW\n#timer 10\nSlow\n"
                                     "#LAST\n$NAME0 $NAME0";

// The counter belongs to the caller and must outlive this object.
struct CountingAudio : Audio {
    explicit CountingAudio(int& counter) : played(counter) {}
    void playSound(rules::Sound) override { ++played; }
    int& played;
};

class MapMessagesTest : public MapTest {
protected:
    MapMessagesTest()
    {
        userFolder.write("messages.txt", kScript);
        engine.shared<engine::PopupDefaults>().setPopupScriptFile("messages.txt");
    }

    MapMessages& messages() const { return screen->messages(); }
    void show(std::string_view name, TilePos pos = kMiddle)
    {
        engine.substitutions().setSubstitutionText(0, name);
        screen->showMapMessage(pos, "PLAIN", false);
    }
    Rect drawMessages() const { return messages().draw(screen->layer().canvas(), screen->canvas()); }
};

TEST_F(MapMessagesTest, ASectionIsJoinedExpandedAndCut)
{
    // The name begins with the sign of a directive, yet it comes out as text. "A" and "#B" are
    // joined with nothing between them, and the caption is left out.
    engine.substitutions().setSubstitutionText(0, "#B");
    EXPECT_EQ(messages().read(kMiddle, "PLAIN")->text, "A#B");
    EXPECT_EQ(messages().read(kMiddle, "PLAIN")->duration, 3000);
    EXPECT_EQ(messages().read(kMiddle, "SLOW")->duration, 10'000);
    EXPECT_FALSE(messages().read(kMiddle, "MISSING"));

    // Expanded, the section has 200 + 1 + 200 = 401 characters, of which 255 are kept.
    engine.substitutions().setSubstitutionText(0, std::string(200, 'x'));
    EXPECT_EQ(messages().read(kMiddle, "LAST")->text.size(), 255U);
}

TEST_F(MapMessagesTest, AWaitingCallerGoesOnAfterASecondAndTheBoxStaysForThree)
{
    driver.run([&] { screen->showMapMessage(kMiddle, "PLAIN", true); });
    driver.pass(900);
    EXPECT_FALSE(driver.isFinished());
    driver.pass(200);
    EXPECT_TRUE(driver.isFinished());
    driver.pass(1800);
    EXPECT_FALSE(drawMessages().empty());
    driver.pass(200);
    EXPECT_TRUE(drawMessages().empty());
}

TEST_F(MapMessagesTest, ALongMessageStillUpAfterFiveSecondsStartsItsTimeAgain)
{
    // The ten seconds begin again at the fifth, so the box goes at 15 seconds: it is up at 14.8
    // and gone at 15.2.
    screen->showMapMessage(kMiddle, "SLOW", false);
    driver.pass(14'800);
    EXPECT_FALSE(drawMessages().empty());
    driver.pass(400);
    EXPECT_TRUE(drawMessages().empty());
}

TEST_F(MapMessagesTest, ASecondMessageGoesBelowAndAThirdReplacesTheFirst)
{
    show("1");
    show("2");
    const Rect first = messages().layout(messages().shown()[0]);
    EXPECT_EQ(first.bottom, 350);
    EXPECT_NEAR(first.centre().x, 510, 1);
    EXPECT_EQ(messages().layout(messages().shown()[1]).bottom, 382);

    show("3");
    // The list runs from old to new, but the newest box takes the freed upper place at 350, above
    // the older one at 382.
    EXPECT_THAT(messages().shown(), ElementsAre(Field(&MapMessage::text, "A2"), Field(&MapMessage::text, "A3")));
    EXPECT_EQ(messages().layout(messages().shown()[1]).bottom, 350);
}

TEST_F(MapMessagesTest, TheViewFollowsAMessageAndALongOneStaysCentredOverItsTile)
{
    show("far", {10, 20});
    EXPECT_EQ(view().centre(), (TilePos{10, 20}));
    show(std::string(150, 'x'), {7, 19});
    EXPECT_EQ(view().centre(), (TilePos{10, 20}));
    // Half the box, its padding included, to either side of a point two pixels left of the tile's middle.
    const Rect box = messages().layout(messages().shown().back());
    EXPECT_EQ(box.left, view().tileBox({7, 19}).left + 62 - box.width() / 2);
    EXPECT_LT(box.left, 0);

    view().centreOn({40, 40});
    EXPECT_TRUE(drawMessages().empty());
}

TEST_F(MapMessagesTest, TheFiftyFirstIsOnlyHeard)
{
    int sounds = 0;
    context.setAudio(std::make_unique<CountingAudio>(sounds));
    // Ten tiles to a row, each used once, so that no message replaces another: message 12 goes to
    // {4, 22}.
    for (int message = 0; message < 51; ++message)
        show("", {message % 10 * 2, 20 + message / 10 * 2});
    EXPECT_EQ(messages().shown().size(), 50U);
    EXPECT_EQ(sounds, 51);

    driver.pass(3100);
    show("again");
    EXPECT_EQ(messages().shown().size(), 1U);
    // The counting audio refers to a local variable, so it is replaced before that goes out of
    // scope.
    context.setAudio(std::make_unique<Audio>());
}

} // namespace
} // namespace interface
