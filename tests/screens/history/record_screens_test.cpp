/*
 * Checks the record screens on a running program: the chart, the demographics, the replay, the
 * credits and the hall of fame. Tests put cities or events straight into the game state, open a
 * screen by key or menu, and then read either its own accessors or the pixels of its canvas. For
 * pixel checks the expected picture is drawn a second time on a spare canvas of the same size, so
 * both can be compared at equal coordinates. State must be prepared before the screen opens, and
 * replay tests wait for announcements to go away before they take the next step, unless the
 * overlap is what they test.
 */
#include "base/pcx.h"
#include "interface/map/city_marks.h"
#include "interface/ports/screens.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "screens/history/credits_screen.h"
#include "screens/history/demographics.h"
#include "screens/history/hall_of_fame.h"
#include "screens/history/histograph_screen.h"
#include "screens/history/replay_window.h"
#include "tests/app/support/program_rig.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace screens {
namespace {

using engine::Key;
using Button = ReplayWindow::Button;

class RecordScreensTest : public testing::Test, public test::ProgramRig {
protected:
    /// A window of its own, beside the program's.
    ReplayWindow& openReplay()
    {
        // The chart comes first because the replay window is built on a reference to it.
        chart = std::make_unique<HistographScreen>(context());
        replay = std::make_unique<ReplayWindow>(context(), *chart);
        call([this] { replay->show(); });
        return dynamic_cast<ReplayWindow&>(driver.waitFor("REPLAY"));
    }

    // Button areas are relative to the window, while the driver clicks at screen positions, hence
    // the added position.
    void press(Button button) { driver.click(ReplayWindow::buttonArea(button).centre() + replay->position()); }

    /// A city of the local player's, where the first of its units that may found one stands; null when none may.
    rules::City* foundCity()
    {
        for (rules::Unit& unit : game().units) {
            if (unit.owner != context().viewerSlot())
                continue;
            // A refused site gives null, and the search goes on with the next unit.
            if (rules::City* city = player().createCity(unit.pos))
                return city;
        }
        return nullptr;
    }

    /// The demographics screen's picture, replaced by one of a single colour.
    void layPlainDemographics(base::Rgb colour)
    {
        constexpr base::Size kScreenSize{1024, 768};
        base::IndexedImage plain{kScreenSize,
                                 base::Bytes(static_cast<std::size_t>(kScreenSize.width) * kScreenSize.height, 1)};
        // The image is filled with index 1, so setting this one palette entry colours the whole
        // picture.
        plain.palette[1] = colour;
        std::string backgroundFile(DemographicsScreen::kBackgroundFile);
        // The screen's file name may use backslashes; the copy in the user's folder is written
        // with forward slashes.
        std::ranges::replace(backgroundFile, '\\', '/');
        const base::Bytes picture = base::encodePcx(plain);
        // Callers lay the picture before they start the game, so that it is in place when the
        // screen loads its background.
        userFolder.write(backgroundFile, {reinterpret_cast<const char*>(picture.data()), picture.size()});
    }

    // Declared before the replay window that refers to it. Members are destroyed in reverse order,
    // so the window goes first and its reference stays valid.
    std::unique_ptr<HistographScreen> chart;
    std::unique_ptr<ReplayWindow> replay;
};

TEST_F(RecordScreensTest, TheChartTakesItsKeysAndPassesOnAFunctionKeyThatClosesIt)
{
    startEarlyGame();
    driver.press(Key::F8);
    auto& screen = dynamic_cast<HistographScreen&>(driver.waitFor("HISTOGRAPH"));
    // Noted before the axis changes: M switches what the axis shows and must leave the range as it
    // was.
    const auto range = screen.range();
    driver.press(Key::M);
    EXPECT_EQ(screen.axis(), ChartAxis::Years);
    driver.press(Key::M);
    EXPECT_EQ(screen.range(), range);
    driver.press(Key::S);
    EXPECT_EQ(screen.series(), ChartSeries::Culture);

    // The key that opened the chart does not close it. F11 does, and the same press must also open
    // the demographics.
    driver.press(Key::F8);
    EXPECT_TRUE(driver.find("HISTOGRAPH"));
    driver.press(Key::F11);
    driver.waitFor("DEMOGRAPHICS");
    EXPECT_FALSE(driver.find("HISTOGRAPH"));
}

TEST_F(RecordScreensTest, TheRawScoreShowsItsAddendsInTheBoldFace)
{
    startEarlyGame();
    driver.press(Key::F8);
    auto& screen = dynamic_cast<HistographScreen&>(driver.waitFor("HISTOGRAPH"));
    ASSERT_EQ(screen.series(), ChartSeries::Score);
    driver.type("t");
    // The raw view holds while Shift is held; the axis key, pressed twice, draws the screen again.
    driver.backend().keyDown(platform::Key::Shift);
    driver.press(Key::M);
    driver.press(Key::M);
    driver.backend().keyUp(platform::Key::Shift);

    // "{0}", as the bold face draws it: the points that it inks wholly.
    const interface::Fonts& fonts = context().fonts();
    engine::Canvas sample(engine());
    ASSERT_EQ(sample.create({60, 30}), engine::Status::Ok);
    // A ground colour unlike the black of the text, so that a black point found below was surely
    // put there by the drawing.
    const engine::Colour blank = engine::Colour::raw(0x1234);
    sample.clear(blank);
    sample.setFonts(fonts.getFont(12), &fonts.getFont(12, engine::FontStyle::Bold));
    sample.setTextColours(interface::kBlack);
    sample.drawText("{0}", {0, 0});
    std::vector<engine::Point> inked;
    for (int y = 0; y < sample.size().height; ++y)
        for (int x = 0; x < sample.size().width; ++x)
            if (sample.getPixel({x, y}) == interface::kBlack.lowWord())
                inked.push_back({x, y});
    // With no points, the all-of test below would hold everywhere and the search would pass
    // without proving anything.
    ASSERT_FALSE(inked.empty());

    const engine::Canvas& shown = screen.canvas();
    // True when each inked point is black on the screen at this offset. Bounds are checked before
    // the pixel is read, so a sample hanging over the right or lower edge counts as no match.
    const auto inkedAt = [&](engine::Point at) {
        return std::ranges::all_of(inked, [&](engine::Point point) {
            const engine::Point there{at.x + point.x, at.y + point.y};
            return there.x < shown.size().width && there.y < shown.size().height &&
                   shown.getPixel(there) == interface::kBlack.lowWord();
        });
    };
    int found = 0;
    for (int y = 0; y < shown.size().height; ++y)
        for (int x = 800; x < shown.size().width; ++x)
            found += inkedAt({x, y}) ? 1 : 0;
    EXPECT_GE(found, 1) << "the addends of a new game are all nothing";
    driver.press(Key::Escape);
}

TEST_F(RecordScreensTest, TheDemographicsUnitsAgreeWithTheirNumbers)
{
    startEarlyGame();
    rules::City* city = foundCity();
    ASSERT_TRUE(city);
    // Half of the surplus is the harvest of a lone city: one bushel.
    city->foodSurplus = 2;
    driver.press(Key::F11);
    auto& screen = dynamic_cast<DemographicsScreen&>(driver.waitFor("DEMOGRAPHICS"));
    // One takes the singular and nought the plural: a surplus of 2 gives 1 bushel here, and the
    // next row reads 0 tons.
    EXPECT_EQ(screen.valueText(9), "1 bushel");
    EXPECT_EQ(screen.valueText(7), "0 tons") << "no pollution";
    EXPECT_EQ(screen.valueText(8), "20 years") << "no growth improvements";
    EXPECT_THAT(screen.valueText(2), testing::StartsWith("$"));
    driver.press(Key::Escape);
}

TEST_F(RecordScreensTest, AGreatCityShowsItsWondersByTheirEncyclopediaIcons)
{
    startEarlyGame();
    rules::City* city = foundCity();
    ASSERT_TRUE(city);
    // Takes the first eight wonders of the scenario, one more than fits in a row, so that the wrap
    // to the second row is tested too.
    std::vector<int> wonders;
    for (int improvement = 0; improvement < std::ssize(game().scenario.buildings); ++improvement)
        if (game().scenario.buildings[improvement].isWonder() && wonders.size() < 8)
            wonders.push_back(improvement);
    ASSERT_EQ(wonders.size(), 8U);
    for (const int wonder : wonders)
        city->improvements.set(wonder);
    driver.press(Key::F11);
    auto& screen = dynamic_cast<DemographicsScreen&>(driver.waitFor("DEMOGRAPHICS"));
    // A city missing from the list gives the index past its end, which the assertion below turns
    // into a failure.
    const auto slot = std::ranges::find(screen.figures().topCities, city->id) - screen.figures().topCities.begin();
    ASSERT_LT(slot, Demographics::kTopCities);
    // The rows of cities stand 122 points apart: slot 0 is measured from 188 and slot 1 from 310.
    const int y0 = 188 + 122 * static_cast<int>(slot);

    // The eighth wonder begins a second row of seven. Each stands as its page's small icon does alone.
    interface::Encyclopedia& encyclopedia = *context().screens().encyclopedia;
    const engine::Colour blank = engine::Colour::raw(0x1234);
    for (int n = 0; n < std::ssize(wonders); ++n) {
        SCOPED_TRACE(n);
        // Seven icons to a row, 33 points apart both ways. The seventh, n = 6, stands at x 428 and
        // y0 - 88; the eighth, n = 7, goes back to x 230 and down to y0 - 55.
        const engine::Point at{230 + (n % 7) * 33, y0 + (n / 7) * 33 - 88};
        // As large as the screen, so the icon can be drawn at its real place and compared without
        // any shift.
        engine::Canvas alone(engine());
        ASSERT_EQ(alone.create(screen.canvas().size()), engine::Status::Ok);
        alone.clear(blank);
        encyclopedia.drawSmallIcon(encyclopedia.pageFor(wonders[n], interface::PageCategory::Wonder), at, alone);
        int drawn = 0;
        for (int y = at.y; y < at.y + 33; ++y) {
            for (int x = at.x; x < at.x + 33; ++x) {
                // Points the icon leaves untouched show whatever lies behind it on the real
                // screen, so they are not compared.
                if (alone.getPixel({x, y}) == blank.lowWord())
                    continue;
                ++drawn;
                ASSERT_EQ(screen.canvas().getPixel({x, y}), alone.getPixel({x, y})) << x << "," << y;
            }
        }
        // An icon that drew nothing would pass the comparison unseen, so at least one point must
        // have been drawn.
        EXPECT_GT(drawn, 0);
    }
    driver.press(Key::Escape);
}

TEST_F(RecordScreensTest, AGreatCitysBoxesAreVeiledByTheirAlphaOutOf255)
{
    // Over a plain, light picture: on the game's own, the names stand on a dark plaque, where the 5-bit channels are
    // too small to tell one alpha from another.
    constexpr base::Rgb kLight{236, 220, 180};
    constexpr double kBlendSlack = 1.5;
    // Laid before the game starts, so that the screen draws this picture and not the game's own.
    layPlainDemographics(kLight);

    startEarlyGame();
    rules::City* city = foundCity();
    ASSERT_TRUE(city);
    ASSERT_TRUE(city->hasStatusIcons()) << "the capital";
    // The map has not drawn the city's icons yet; the screen must still leave room for them.
    city->statusIconsShown = 0;
    driver.press(Key::F11);
    auto& screen = dynamic_cast<DemographicsScreen&>(driver.waitFor("DEMOGRAPHICS"));
    const auto slot = std::ranges::find(screen.figures().topCities, city->id) - screen.figures().topCities.begin();
    ASSERT_LT(slot, Demographics::kTopCities);
    const int y0 = 188 + 122 * static_cast<int>(slot);
    // The boxes are measured from the middle of the name, so their sides move with its width: a
    // name 60 points wide gives 30, and the name's box is then sampled at x 103.
    const int half = context().fonts().getFont(10).textWidth(city->name) / 2;

    // What lies under the boxes: the screen's picture and the city's.
    engine::Canvas under(engine());
    ASSERT_EQ(under.create(screen.canvas().size()), engine::Status::Ok);
    context().art().picture(DemographicsScreen::kBackgroundFile).drawSolid(under, {});
    // The city is drawn at the place where the screen is expected to draw it, so that a part of
    // its picture reaching under a box is on both canvases.
    interface::drawOnMap(context().art(), under, *city, {137, y0 - 35});
    // A single point that turns a colour into the canvas's own pixel value, by painting it and
    // reading it back.
    engine::Canvas paint(engine());
    ASSERT_EQ(paint.create({1, 1}), engine::Status::Ok);
    const auto pixelOf = [&](engine::Colour colour) {
        paint.clear(colour);
        return paint.getPixel({});
    };
    const int second = pixelOf(context().art().playerColours.secondaryColour(city->owner()));

    // One box to test: a point inside it, the colour laid over that point as a pixel value, and
    // the alpha out of 255.
    struct Veil {
        const char* box;
        engine::Point at;
        int colour;
        int alpha;
    };
    const Veil veils[] = {
        {"the name's", {133 - half, y0 + 1}, 0, 50},
        {"the size's", {110 - half, y0 + 2}, second, 25},
        {"below the name", {133 - half, y0 + 15}, 0x24a5, 25},
        {"the icons'", {164 + half, y0 + 20}, second, 25},
    };
    for (const Veil& veil : veils) {
        SCOPED_TRACE(veil.box);
        const int before = under.getPixel(veil.at);
        const int after = screen.canvas().getPixel(veil.at);
        // The three 5-bit channels of a pixel begin at bits 0, 5 and 10; each is blended and
        // checked on its own.
        for (const int shift : {0, 5, 10}) {
            // With 29 in a channel and black laid over it, an alpha of 50 gives 29 * 205 / 255,
            // about 23.3. An alpha of 25 would give about 26.2, which lies well outside the slack.
            const double expected =
                ((before >> shift & 31) * (255 - veil.alpha) + (veil.colour >> shift & 31) * veil.alpha) / 255.0;
            // The blend works in whole percents and 5-bit channels and drops the fraction, so a channel may come
            // out a little more than one step short; alphas of 25 and 50 still lie three steps apart here.
            EXPECT_NEAR(after >> shift & 31, expected, kBlendSlack) << "channel at bit " << shift;
        }
    }
    driver.press(Key::Escape);
}

TEST_F(RecordScreensTest, AGreatCitysNameIsWrittenInsideItsBand)
{
    startEarlyGame();
    rules::City* city = foundCity();
    ASSERT_TRUE(city);
    driver.press(Key::F11);
    auto& screen = dynamic_cast<DemographicsScreen&>(driver.waitFor("DEMOGRAPHICS"));
    const auto slot = std::ranges::find(screen.figures().topCities, city->id) - screen.figures().topCities.begin();
    ASSERT_LT(slot, Demographics::kTopCities);
    const int y0 = 188 + 122 * static_cast<int>(slot);
    // Half the name's width on either side of x 137 is the strip searched below, so the search
    // follows whatever name the city has.
    const int half = context().fonts().getFont(10).textWidth(city->name) / 2;

    // The name's letters are white at their cores; nothing else near the box is so light.
    const auto isWhite = [](int pixel) { return std::min({pixel & 31, pixel >> 5 & 31, pixel >> 10 & 31}) >= 28; };
    // From just above the box, clear of the city's picture, to just below the band.
    int top = y0 + 14;
    // The two bounds start at opposite ends of the searched strip, the wrong way round. They stay
    // crossed if no white point is found, and the assertion after the loop then fails.
    int bottom = y0 - 3;
    for (int y = y0 - 3; y < y0 + 14; ++y) {
        for (int x = 137 - half; x < 137 + half; ++x) {
            if (isWhite(screen.canvas().getPixel({x, y}))) {
                top = std::min(top, y);
                // One past the last white row, so that bottom - top is the height of the letters.
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    ASSERT_LT(top, bottom) << "the name is written in white";
    // Between the box's top line and the line in the owner's colour.
    EXPECT_GT(top, y0);
    // The bound lies one past the letters, so the lowest white row allowed is y0 + 9.
    EXPECT_LE(bottom, y0 + 10);
    driver.press(Key::Escape);
}

TEST_F(RecordScreensTest, ATallGreatCityKeepsBelowTheNamePlateOfTheCityAbove)
{
    // Over a plain picture, so that whatever the screen draws stands out.
    constexpr base::Rgb kLight{236, 220, 180};
    layPlainDemographics(kLight);

    startEarlyGame();
    // The capital, grown to a modern metropolis, is second in culture: it stands in the row under a small city.
    rules::City* tall = foundCity();
    ASSERT_TRUE(tall);
    rules::City* small = nullptr;
    // Tries sites 6, 8 and so on up to 38 steps along the row from the capital, and stops at the
    // first that accepts a city.
    for (int step = 6; step < 40 && !small; step += 2)
        small = player().createCity(tall->pos() + core::TilePos{step, 0});
    ASSERT_TRUE(small);
    player().era = core::kModernEra;
    game().scenario.races[player().raceId].cultureGroup = core::CultureGroup::Asian;
    // Adds just what is missing, so the city ends at 24 citizens whatever it had: from a size of 1
    // it gains 23.
    tall->addCitizens(24 - tall->size);
    // With 100 culture against 50 the small city takes the upper row and the metropolis the one
    // below, whatever their sizes.
    small->cultureByPlayer[player().id] = 100;
    tall->cultureByPlayer[player().id] = 50;
    driver.press(Key::F11);
    auto& screen = dynamic_cast<DemographicsScreen&>(driver.waitFor("DEMOGRAPHICS"));
    ASSERT_EQ(screen.figures().topCities[1], tall->id);
    constexpr int kUpperRow = 188;
    constexpr int kLowerRow = kUpperRow + 122;

    // The row just under the upper city's plate: the metropolis alone would reach it.
    const int between = kUpperRow + 23;
    engine::Canvas alone(engine());
    ASSERT_EQ(alone.create(screen.canvas().size()), engine::Status::Ok);
    const engine::Colour blank = engine::Colour::raw(0x1234);
    alone.clear(blank);
    // Uses the place of the lower row, 35 points above its base of 310. How far the whole picture
    // reaches is measured here, with nothing to hold it back.
    interface::drawOnMap(context().art(), alone, *tall, {137, kLowerRow - 35});
    int reaching = 0;
    for (int x = 0; x < 222; ++x)
        reaching += alone.getPixel({x, between}) != blank.lowWord() ? 1 : 0;
    // The check on the screen means something only if the unclipped picture does reach this row.
    ASSERT_GT(reaching, 0) << "the metropolis is not tall enough to show the fault";

    engine::Canvas paint(engine());
    ASSERT_EQ(paint.create({1, 1}), engine::Status::Ok);
    paint.clear(engine::Colour::rgb(kLight.red, kLight.green, kLight.blue));
    // The plain colour as the canvas stores it, so that it can be compared directly with the
    // pixels read from the screen.
    const std::uint32_t ground = paint.getPixel({});
    // The whole stretch must be bare ground, so neither the metropolis nor anything else may stand
    // between the two rows.
    for (int x = 0; x < 222; ++x)
        ASSERT_EQ(screen.canvas().getPixel({x, between}), ground) << x;
    driver.press(Key::Escape);
}

TEST_F(RecordScreensTest, TheReplayStepsBackOffItsFirstTurnAndKeepsItsPlaceDuringAnEvent)
{
    startEarlyGame();
    // Put into the history before the window opens, so the replay has a record for turn 0 to stand
    // on.
    game().history.replay.addEvent(0, rules::ReplayEventKind::CityFounded, 1, {10, 10}, "Ostmark");
    openReplay();
    // Stepping back on the first record takes its events back, announcing each, and the replay starts afresh.
    press(Button::StepBack);
    driver.waitFor("REPLAY_WIN");
    // The announcement goes away by itself, without a key. The state is read after that, when the
    // step has finished.
    EXPECT_TRUE(driver.waitUntil([&] { return !driver.find("REPLAY_WIN"); }));
    driver.settle();
    // There may be no current record, so it is checked before the turn is read through it.
    ASSERT_TRUE(replay->current());
    EXPECT_EQ(replay->current()->turn, 0);
    EXPECT_FALSE(replay->isCurrentPlayed());
    EXPECT_THAT(replay->eventLines(), testing::IsEmpty());

    // The event is announced for a moment; rewinding meanwhile changes nothing.
    press(Button::StepForward);
    driver.waitFor("REPLAY_WIN");
    EXPECT_THAT(replay->eventLines(), testing::ElementsAre(testing::HasSubstr("Ostmark")));
    press(Button::Rewind);
    // The line is still there although Rewind was pressed: while an announcement is up the button
    // has no effect on the list.
    EXPECT_THAT(replay->eventLines(), testing::SizeIs(1));
    EXPECT_TRUE(driver.waitUntil([&] { return !driver.find("REPLAY_WIN"); }));

    press(Button::StepBack);
    EXPECT_THAT(replay->eventLines(), testing::IsEmpty());
    driver.press(Key::Escape);
    // The window belongs to the fixture, so the test waits for it to close before its members are
    // destroyed.
    EXPECT_TRUE(driver.waitUntil([&] { return !replay->isShown(); }));
}

TEST_F(RecordScreensTest, RewindTakesBackEveryRecordDownToTheFirstAndStandsOnIt)
{
    startEarlyGame();
    // Two events on two turns make two records, so that one Rewind has more than a single step to
    // take back.
    game().history.replay.addEvent(0, rules::ReplayEventKind::CityFounded, 1, {10, 10}, "Ostmark");
    game().history.replay.addEvent(1, rules::ReplayEventKind::CityFounded, 1, {14, 10}, "Weiler");
    openReplay();
    // Without announcements nothing holds the steps up.
    driver.click(replay->position() + engine::Point{540, 443});
    driver.settle();

    // The first press plays turn 0 and the second turn 1, after which both lines stand in the
    // list.
    press(Button::StepForward);
    press(Button::StepForward);
    driver.settle();
    EXPECT_FALSE(driver.find("REPLAY_WIN"));
    ASSERT_THAT(replay->eventLines(), testing::SizeIs(2));
    ASSERT_EQ(replay->current()->turn, 1);
    EXPECT_TRUE(replay->isCurrentPlayed());

    // A single press goes the whole way back. It ends on turn 0 with that record not yet played,
    // the same state as after stepping back from the first turn.
    press(Button::Rewind);
    driver.settle();
    EXPECT_THAT(replay->eventLines(), testing::IsEmpty());
    ASSERT_TRUE(replay->current());
    EXPECT_EQ(replay->current()->turn, 0);
    EXPECT_FALSE(replay->isCurrentPlayed());
    // Shows where the replay really stands: the first record is played again, and not the second.
    press(Button::StepForward);
    driver.settle();
    EXPECT_THAT(replay->eventLines(), testing::ElementsAre(testing::HasSubstr("Ostmark")));
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !replay->isShown(); }));
}

TEST_F(RecordScreensTest, TheReplayListShowsAnEventBeforeItsAnnouncementGoesUp)
{
    startEarlyGame();
    game().history.replay.addEvent(0, rules::ReplayEventKind::CityFounded, 1, {10, 10}, "Ostmark");
    openReplay();
    // The far end of the list's first row, past any text: the selected line's colour once the row holds a line.
    const engine::Point firstRow{530 + 310, 468 + 10};
    // The look of the empty row, taken before any event is shown, as the value to compare with.
    const std::uint32_t empty = replay->canvas().getPixel(firstRow);

    press(Button::StepForward);
    driver.waitFor("REPLAY_WIN");
    // Read from the replay's own canvas while the announcement is still up, to catch a line that
    // is drawn only afterwards.
    const std::uint32_t announced = replay->canvas().getPixel(firstRow);
    EXPECT_TRUE(driver.waitUntil([&] { return !driver.find("REPLAY_WIN"); }));
    driver.settle();
    const std::uint32_t after = replay->canvas().getPixel(firstRow);
    // Both checks are needed. This one shows that the chosen point changes at all when a line
    // arrives; the next shows that the change came before the announcement.
    EXPECT_NE(after, empty);
    EXPECT_EQ(announced, after);
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !replay->isShown(); }));
}

TEST_F(RecordScreensTest, AfterAnAnnouncementTheReplayShowsEveryButtonAtRest)
{
    startEarlyGame();
    // Both events fall on turn 0, so one press of the button announces them one after the other.
    game().history.replay.addEvent(0, rules::ReplayEventKind::CityFounded, 1, {10, 10}, "Ostmark");
    game().history.replay.addEvent(0, rules::ReplayEventKind::CityFounded, 1, {14, 10}, "Weiler");
    openReplay();
    const engine::Rect button = ReplayWindow::buttonArea(Button::StepForward);
    // Collects the button's pixels row by row, so that two looks can be compared as whole lists.
    const auto look = [&] {
        std::vector<std::uint32_t> pixels;
        for (int y = button.top; y < button.bottom; ++y)
            for (int x = button.left; x < button.right; ++x)
                pixels.push_back(replay->canvas().getPixel({x, y}));
        return pixels;
    };
    // Moves the pointer 40 points to the left of the button and 40 below it, so that the first
    // look is taken with nothing lit.
    driver.moveTo(replay->position() + engine::Point{button.left - 40, button.bottom + 40});
    driver.settle();
    const std::vector<std::uint32_t> atRest = look();

    // The button lights up under the pointer that presses it, and goes out once the first event has been shown:
    // the second is announced over a window at rest.
    press(Button::StepForward);
    driver.waitFor("REPLAY_WIN");
    ASSERT_THAT(replay->eventLines(), testing::SizeIs(1));
    ASSERT_NE(look(), atRest) << "the button does not light up under the pointer";
    // The second line joins the list before its announcement is checked, so the popup found next
    // is the second event's.
    ASSERT_TRUE(driver.waitUntil([&] { return replay->eventLines().size() == 2; }));
    ASSERT_TRUE(driver.find("REPLAY_WIN"));
    // The pointer has not been moved since the press, so the button must have gone out without the
    // pointer leaving it.
    EXPECT_EQ(look(), atRest);
    EXPECT_TRUE(driver.waitUntil([&] { return !driver.find("REPLAY_WIN"); }));
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !replay->isShown(); }));
}

TEST_F(RecordScreensTest, TheReplayButtonsEndAtTheirWidthAndHeight)
{
    startEarlyGame();
    openReplay();
    const engine::Rect play = ReplayWindow::buttonArea(Button::Play);
    EXPECT_EQ(play, engine::Rect::at(516, 392, 44, 29));
    // The right and bottom edges do not belong to the button: it ends at x 560 and y 421, so 559
    // and 420 are the last coordinates that still press it.
    for (const engine::Point beyond : {engine::Point{play.right, play.top}, engine::Point{play.left, play.bottom}}) {
        driver.click(replay->position() + beyond);
        driver.settle();
        EXPECT_FALSE(replay->isPlaying()) << beyond.x << "," << beyond.y;
    }
    driver.click(replay->position() + engine::Point{play.right - 1, play.bottom - 1});
    driver.settle();
    EXPECT_TRUE(replay->isPlaying());
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !replay->isShown(); }));
}

TEST_F(RecordScreensTest, TheCreditsPlayTheirLoopWithMusicOnAndSilenceItWhenTheyClose)
{
    startAtTitle();
    for (const bool music : {true, false}) {
        SCOPED_TRACE(music ? "music on" : "music off");
        // Set before the credits are opened in each round, because the sound is checked as soon as
        // the screen is up.
        game().game.preferences.set(rules::Preference::Music, music);
        chooseFromTitle(interface::TitleChoice::Credits);
        const auto& credits = dynamic_cast<CreditsScreen&>(driver.waitFor("CREDITS"));
        EXPECT_THAT(credits.lines(), testing::Not(testing::IsEmpty()));
        EXPECT_EQ(credits.isSoundPlaying(), music);
        driver.press(Key::Escape);
        driver.waitFor("TITLE_MENU");
        // Read through the reference taken while the screen was up, so the credits object has to
        // outlive its closing.
        EXPECT_FALSE(credits.isSoundPlaying());
    }
}

TEST_F(RecordScreensTest, TheCreditsHideThePointerForTheirEndingAndGiveItBackWhenTheyClose)
{
    startAtTitle();
    chooseFromTitle(interface::TitleChoice::Credits);
    driver.waitFor("CREDITS");
    EXPECT_TRUE(driver.backend().isCursorVisible());
    // The pointer is hidden only for the ending, so the wait needs a limit long enough for the
    // credits to run that far.
    EXPECT_TRUE(driver.waitUntil([&] { return !driver.backend().isCursorVisible(); }, 300'000));
    driver.press(Key::Escape);
    driver.waitFor("TITLE_MENU");
    EXPECT_TRUE(driver.backend().isCursorVisible());
}

TEST_F(RecordScreensTest, TheHallOfFameClosesByItsCrossButtonAtEveryOpening)
{
    startAtTitle();
    // Below the painted door, so that only the button can take the click.
    constexpr engine::Point kOnTheCross{780, 118};
    // Opened twice, so that a button which works at the first opening and not at the next is
    // caught.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        chooseFromTitle(interface::TitleChoice::HallOfFame);
        auto& hall = dynamic_cast<HallOfFame&>(driver.waitFor("HALL_OF_FAME"));
        driver.click(hall.position() + kOnTheCross);
        driver.waitFor("TITLE_MENU");
        EXPECT_FALSE(hall.isShown());
    }
}

TEST_F(RecordScreensTest, TheHallOfFameDoorClosesItUpToItsLastPixelAndNoFurther)
{
    startAtTitle();
    // Left of the cross button, which closes it as well.
    struct Edge {
        // The last point at which the door still takes a click, paired with its neighbour just
        // outside.
        engine::Point inside;
        engine::Point beyond;
    };
    // The first pair tests the right edge, between x 844 and 845; the second tests the lower edge,
    // between y 102 and 103.
    for (const auto [inside, beyond] : {Edge{{844, 30}, {845, 30}}, Edge{{740, 102}, {740, 103}}}) {
        SCOPED_TRACE(testing::Message() << inside.x << "," << inside.y);
        chooseFromTitle(interface::TitleChoice::HallOfFame);
        auto& hall = dynamic_cast<HallOfFame&>(driver.waitFor("HALL_OF_FAME"));
        // The outer point is clicked first, as the inner one closes the hall and would leave
        // nothing to test.
        driver.click(hall.position() + beyond);
        driver.settle();
        EXPECT_TRUE(hall.isShown());
        driver.click(hall.position() + inside);
        driver.waitFor("TITLE_MENU");
        EXPECT_FALSE(hall.isShown());
    }
}

} // namespace
} // namespace screens
