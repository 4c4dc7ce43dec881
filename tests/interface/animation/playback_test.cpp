/*
 * Plays unit animations without drawing them: descriptions and clips are written to the user
 * folder, the manager turns them into sets, and one instance bound to a set is advanced by hand.
 * Tests then read its action, frame and position, or the log of sounds. Files must be written
 * before they are acquired, and a set already cached hides later changes to its file. Most times
 * follow from the square clip, whose four frames take 100 ms each.
 */
#include "tests/interface/animation/animation_test.h"

namespace interface {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The backslashes matter: the folder is what stands before the last one, and the clip name
// ..\square.flc is resolved from there.
constexpr std::string_view kActor = "Art\\Units\\Actor\\Actor.ini";

class Playback : public AnimationTest {
protected:
    Playback()
    {
        giveArt("Actor");
        manager().acquire(kActor, actor);
    }

    AnimationManager& manager() const { return animator().manager(); }

    const AnimationData* describe(std::string_view text, std::string_view path = "Art\\Units\\other.ini")
    {
        userFolder.write("Art/Units/other.ini", text);
        // The same path is used again and again, so without this the manager could hand out the
        // set of an earlier text.
        manager().forgetSets();
        manager().acquire(path, actor);
        return actor.set();
    }

    /// In steps of 10 ms.
    void play(int milliseconds)
    {
        // advance takes seconds. A time that is no multiple of ten is rounded up to the next step.
        for (int passed = 0; passed < milliseconds; passed += 10)
            actor.advance(0.01F);
    }

    AnimationInstance actor{context.rand()};
};

TEST(Directions, FollowTheOctantsOfAMapTwiceAsWideAsHigh)
{
    // The height is doubled before the octant is chosen, so (64, -32) is an exact diagonal. The
    // border lies at 22.5 degrees, a slope of about 0.414: 2 * 20 / 100 stays in 2, 2 * 21 / 100
    // falls into 3. No movement at all gives 7.
    const std::pair<base::Point, int> cases[] = {{{0, 0}, 7},    {{10, -1}, 2}, {{1, -10}, 8},  {{64, -32}, 1},
                                                 {{64, 32}, 3},  {{0, 64}, 4},  {{-64, 32}, 5}, {{-128, 0}, 6},
                                                 {{100, 20}, 2}, {{100, 21}, 3}};
    for (const auto& [delta, direction] : cases)
        EXPECT_EQ(directionFromDelta(delta), direction) << delta.x << ", " << delta.y;
}

TEST_F(Playback, ADescriptionTakesItsTimesFromTheClipsAndSurvivesMissingOnes)
{
    const AnimationData* set = describe("[Animations]\nDEFAULT=square.flc\nRUN=square.flc\nDEATH=missing.flc\n"
                                        "ROAD=SQUARE.flc\n[Timing]\nDEFAULT=9\n");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->speed(), 150);
    EXPECT_FALSE(set->hasShadowPixels());
    // The clip's 400 ms over four frames; the 9 under [Timing] has no effect.
    EXPECT_FLOAT_EQ(set->frameTime(Action::Default), 0.1F);
    EXPECT_EQ(set->frameCount(Action::Run), kFrames);
    EXPECT_EQ(set->clip(Action::Run), set->clip(Action::Default));
    // Clips are shared by their name as written, so another case is enough to keep them apart.
    EXPECT_NE(set->clip(Action::Road), set->clip(Action::Default));
    EXPECT_FALSE(set->hasAction(Action::Death));
    EXPECT_EQ(set->frameCount(Action::Death), 1);
}

TEST_F(Playback, OnlyABackslashEndsTheFolderOfADescription)
{
    // Without a backslash the path has no folder, and the clip is looked for from the root, where
    // only its full name finds it.
    EXPECT_FALSE(describe("[Animations]\nDEFAULT=square.flc\n", "./Art/Units/other.ini")->hasAction(Action::Default));
    EXPECT_TRUE(
        describe("[Animations]\nDEFAULT=Art/Units/square.flc\n", "./Art/Units/other.ini")->hasAction(Action::Default));
}

TEST_F(Playback, NoSpeedAndNoDurationStillGetThere)
{
    writeClip("Art/Units/instant.flc", 0);
    EXPECT_EQ(describe("[Speed]\nFast Speed=0\n[Animations]\nDEFAULT=instant.flc\n")->speed(), 150);
    actor.setTarget({30, 0});
    // At the fallback speed of 150 half a second covers 75 pixels, more than the 30 needed.
    actor.advance(0.5F);
    EXPECT_TRUE(actor.atTarget());
}

TEST_F(Playback, AMissingDescriptionLeavesTheInstanceUnbound)
{
    manager().acquire("Art\\Units\\nothing.ini", actor);
    // The instance was bound to the fixture's set before; a failed acquire takes that away, and
    // start then does nothing.
    EXPECT_EQ(actor.set(), nullptr);
    actor.start(Action::Run);
    play(100);
    EXPECT_EQ(actor.action(), Action::Default);
}

TEST_F(Playback, AnUnusedSetIsKeptForTenEndsOfTurn)
{
    const auto isCachedAfter = [&](int turns) {
        actor.bind(nullptr);
        for (int turn = 0; turn < turns; ++turn)
            manager().ageIdleSets();
        manager().acquire(kActor, actor);
        // The file on disk has no RUN by now, so finding the action means that the old set came
        // from the cache.
        return actor.hasAction(Action::Run);
    };
    giveArt("Actor", {Action::Run});
    // Turns do not count while an instance is bound to the set.
    for (int turn = 0; turn < 25; ++turn)
        manager().ageIdleSets();
    EXPECT_TRUE(isCachedAfter(9));
    // Nine more turns are survived only because binding the set again restarted the count.
    EXPECT_TRUE(isCachedAfter(9));
    EXPECT_FALSE(isCachedAfter(10));
}

TEST_F(Playback, ARequestWaitsForTheEndOfSomeActionsAndCutsOthersShort)
{
    const struct {
        Action playing, requested;
        bool atOnce;
    } cases[] = {
        {Action::Default, Action::Road, true},     {Action::Fidget, Action::Default, false},
        {Action::Attack1, Action::Attack2, false}, {Action::Attack1, Action::Default, true},
        {Action::Attack2, Action::Default, false}, {Action::Road, Action::Mine, false},
        {Action::Road, Action::Death, true},       {Action::Fortify, Action::Default, true},
        {Action::Run, Action::Victory, true},
    };
    for (const auto& [playing, requested, atOnce] : cases) {
        SCOPED_TRACE(kActionNames[base::toInt(playing)]);
        actor.show(playing);
        actor.request(requested);
        // Still inside the first frame, so only a request that cuts in has taken effect. The 370
        // ms below go past the end of the 400 ms cycle, where the waiting ones take over.
        play(50);
        EXPECT_EQ(actor.action(), atOnce ? requested : playing);
        play(370);
        EXPECT_TRUE(atOnce || actor.action() == requested);
    }
}

TEST_F(Playback, AttacksChainAndRepeatWhereALinkIsMissing)
{
    actor.start(Action::Attack1);
    // Three attacks end at 1200 ms, and the fourth sound shows the chain starting over.
    play(1250);
    EXPECT_THAT(heard, ElementsAre("ATTACK1", "ATTACK2", "ATTACK3", "ATTACK1"));

    heard.clear();
    giveArt("Plain", {Action::Attack2});
    manager().acquire("Art\\Units\\Plain\\Plain.ini", actor);
    actor.start(Action::Attack1);
    play(450);
    EXPECT_THAT(heard, ElementsAre("ATTACK1", "ATTACK1"));
}

TEST_F(Playback, FortifyAndDeathRestOnTheirLastFrameAndOnlyDeathForGood)
{
    // Death has to come last, since a request does not lead out of it.
    for (const Action action : {Action::Fortify, Action::Death}) {
        actor.start(action);
        play(2000);
        EXPECT_EQ(actor.action(), action);
        EXPECT_EQ(actor.frame(), kFrames - 1);
        EXPECT_EQ(actor.isVisible(), action == Action::Fortify);
        actor.request(Action::Road);
        play(200);
        EXPECT_EQ(actor.action(), action == Action::Fortify ? Action::Road : Action::Death);
    }
}

TEST_F(Playback, WorkIsHeardOnlyAsItBegins)
{
    actor.start(Action::Mine);
    play(2000);
    EXPECT_EQ(actor.action(), Action::Mine);
    EXPECT_THAT(heard, ElementsAre("MINE"));
}

TEST_F(Playback, AnAmbientSoundFollowsTheFramesAndPausesWithItsAction)
{
    describe("[Animations]\nDEFAULT=square.flc\nVICTORY=square.flc\n[Sound Effects]\nVICTORY=ambwind\n");
    actor.start(Action::Victory);
    play(450);
    // The number sent is one ahead of the zero-based frame, so the end of the fourth frame still
    // sends 5 before the pause.
    EXPECT_THAT(heard, ElementsAre("ambwind", "sync 2", "sync 3", "sync 4", "sync 5", "pause"));
}

TEST_F(Playback, ItFidgetsBetweenOneAndAHalfAndAboutThreeMinutes)
{
    actor.fidgetsQuietly = true;
    int waited = 0;
    // The limit ends the loop if no fidget ever comes; the upper bound below then fails.
    for (; actor.action() != Action::Fidget && waited < 200'000; waited += 100)
        play(100);
    EXPECT_GE(waited, 90'000);
    EXPECT_LE(waited, 191'000);
    EXPECT_THAT(heard, testing::Not(testing::Contains("FIDGET")));
}

TEST_F(Playback, AMoveCountsVerticalPixelsDoubleAndEndsInTheDefault)
{
    actor.setTarget({0, 10});
    // At 200 pixels a second 0.051 s covers 10.2, which is 5 rows when each counts double. The
    // extra millisecond keeps rounding from leaving the move just short.
    actor.advance(0.051F);
    EXPECT_EQ(actor.position(), (Point{0, 5}));
    EXPECT_EQ(actor.action(), Action::Run);
    actor.advance(0.051F);
    EXPECT_TRUE(actor.atTarget());

    // Were this time passed on to the default action, it would already stand at frame 3.
    actor.advance(0.35F);
    EXPECT_EQ(actor.action(), Action::Default);
    EXPECT_EQ(actor.frame(), 0) << "the arrival spends no time";
}

TEST_F(Playback, FootstepsStartAgainOnTheWayButAnEngineDoesNot)
{
    // 1000 pixels take five seconds, so the unit is on its way throughout. The log is cleared
    // after the first step to leave out the sound of setting off.
    actor.setTarget({1000, 0});
    play(10);
    heard.clear();
    play(500);
    EXPECT_THAT(heard, testing::Contains("RUN"));

    actor.flies = true;
    heard.clear();
    play(1000);
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace interface
