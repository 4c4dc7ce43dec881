/*
 * Plays sounds through the mixer and judges them by the samples that it renders. The fixture
 * starts the sound system offline and writes a tone of half a second at 500 Hz; a test changes
 * something, listens to the next stretch and measures its peak, pitch or silence. Mixed sound
 * moves on as samples are rendered, so the order and length of the listening calls matter. One
 * test also relies on the backend's clock to end its sounds.
 */
#include "assets/audio/encoding.h"
#include "engine/media/file_sound.h"
#include "engine/media/sound_system.h"
#include "interface/media/music.h"
#include "interface/media/sound_files.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

using audio::Wave;

/// Listens to the mixer offline.
class Sounds : public EngineTest {
protected:
    Sounds()
    {
        EXPECT_EQ(system.startSound({sound::StartFlag::Offline, sound::StartFlag::SecondDevice}), Status::Ok);
        writeTone("tone.wav", 500);
    }

    void writeTone(std::string_view name, float pitch)
    {
        writeFile(name, encodeWav(audio::sine(0.5F, pitch).shaped(0.4F)));
    }

    audio::Stereo hear(float seconds)
    {
        // The samples come interleaved, so two channels need twice the room, and even indexes
        // belong to the left.
        std::vector<float> both(2 * static_cast<std::size_t>(audio::samplesIn(seconds)));
        device.libraryDevice()->render(both);
        audio::Stereo heard;
        for (std::size_t index = 0; index < both.size(); ++index)
            (index % 2 == 0 ? heard.left : heard.right).samples.push_back(both[index]);
        return heard;
    }

    /// Once a change has settled.
    Wave settled()
    {
        // The first 40 ms are thrown away, as a change may still be gliding in them, and the next
        // 100 ms are returned.
        hear(0.04F);
        return hear(0.1F).mono();
    }

    static float pitchOf(const Wave& wave)
    {
        // Counts the crossings from below zero upwards, one for each period. Over 0.1 s a single
        // crossing more or less moves the result by 10 Hz, which the tests' tolerance of 15
        // covers.
        int rises = 0;
        for (int index = 1; index < wave.size(); ++index)
            rises += wave.samples[index - 1] < 0 && wave.samples[index] >= 0 ? 1 : 0;
        return static_cast<float>(rises) / wave.seconds();
    }

    /// In samples.
    static int longestSilence(const Wave& wave)
    {
        // A sample at or above the limit sets the run back to 0, so only quiet samples in a row
        // count.
        int run = 0;
        int longest = 0;
        for (const float sample : wave.samples)
            longest = std::max(longest, run = std::abs(sample) < 0.002F ? run + 1 : 0);
        return longest;
    }

    SoundSystem& system = engine.shared<SoundSystem>();
    DigitalSoundDevice& device = system.digitalDevice();
    FileSound tone{engine};
};

TEST_F(Sounds, VolumePanAndPitchChangeWhileItPlays)
{
    // The name differs in case from the file that the fixture wrote, and it is still found.
    ASSERT_EQ(tone.open("TONE.wav", PlayFlag::Loop), Status::Ok);
    device.addToChannel(1, tone);
    tone.play();
    const float full = settled().peak();
    EXPECT_GT(full, 0.1F);

    tone.setVolume(100);
    device.setChannelVolume(1, 64);
    // The refused 128 leaves the channel at 64, and 100 * 64 / 127 gives the 50 expected next.
    EXPECT_EQ(device.setChannelVolume(1, 128), Status::BadSoundArgument);
    EXPECT_NEAR(settled().peak() / full, 50.0 / 127, 0.01);

    // This doubles the speed, so the 500 Hz tone is heard at 1000 Hz.
    tone.setPitch(2000);
    EXPECT_NEAR(pitchOf(settled()), 1000, 15);

    tone.setPan(-100);
    // Only lets the pan settle; its mono result could not show the two sides apart.
    settled();
    const audio::Stereo panned = hear(0.1F);
    EXPECT_GT(panned.left.peak(), 5 * panned.right.peak());
}

TEST_F(Sounds, LoopsWithoutAGapAndFadesWhetherLoadedOrStreamed)
{
    for (const PlayFlags flags : {PlayFlags{PlayFlag::Loop}, PlayFlags{PlayFlag::Loop, PlayFlag::Streamed}}) {
        FileSound loop(engine);
        loop.open("tone.wav", flags);
        loop.play();
        const float full = settled().peak();
        // Two seconds of a half-second tone pass the seam several times. The few quiet samples
        // allowed leave room for the tone's own zero crossings.
        EXPECT_LT(longestSilence(hear(2).mono()), 4);

        // Halfway through the one-second fade the level is half. Another 0.6 s goes past its end,
        // where the sound stops, and the next play starts at full level again.
        loop.fadeOutOver(1000);
        hear(0.5F);
        EXPECT_NEAR(hear(0.01F).mono().peak() / full, 0.5, 0.05);
        hear(0.6F);
        EXPECT_FALSE(loop.isPlaying());

        loop.play();
        EXPECT_NEAR(settled().peak(), full, 0.01);
        // Unlike the fade, a ramp to silence leaves the sound playing. Its 20 ms fit into the 40
        // ms that settled() throws away.
        loop.rampVolume(RampLevel::Full, RampLevel::Silent, 20);
        EXPECT_LT(settled().peak(), 0.001);
        EXPECT_TRUE(loop.isPlaying());
    }
}

TEST_F(Sounds, OneShotsOverlap)
{
    tone.open("tone.wav", PlayFlag::OneShot);
    tone.play();
    const float single = settled().peak();
    // The second play starts 0.14 s after the first, which is 70 whole periods at 500 Hz. The two
    // are in phase, so their peaks add up to twice the single one.
    tone.play();
    EXPECT_NEAR(settled().peak() / single, 2, 0.1);
    EXPECT_TRUE(tone.isPlaying());
    // No samples are rendered here; the clock alone ends both plays.
    driver.backend().advanceClock(platform::kSecond);
    EXPECT_FALSE(tone.isPlaying());
}

TEST_F(Sounds, ChannelsRefuseStopAndReload)
{
    tone.open("tone.wav");
    EXPECT_EQ(tone.load(), Status::AlreadyLoaded);
    device.addToChannel(1, tone);
    ASSERT_EQ(tone.play(), Status::Ok);
    device.disableChannel(1);
    EXPECT_EQ(tone.play(), Status::NoSoundObject);
    // Enabling the channel does not bring back what disabling it halted; the tone stays silent
    // until it is played again.
    device.enableChannel(1);
    EXPECT_LT(settled().peak(), 0.001);
    device.pauseChannel(1);
    EXPECT_EQ(tone.play(), Status::NoSoundObject);
    device.clearChannelPause(1);
    tone.play();
    EXPECT_GT(settled().peak(), 0.1);
}

TEST_F(Sounds, ReinitialisingHaltsAllAndReloadsWhatItDrops)
{
    FileSound cached(engine);
    ASSERT_EQ(cached.open("tone.wav", PlayFlag::Cached), Status::Ok);
    tone.open("tone.wav");
    cached.play();
    tone.play();
    // Both sounds fall silent but can be played again without being opened anew.
    EXPECT_EQ(device.reinitialise(), Status::Ok);
    EXPECT_LT(settled().peak(), 0.001);
    EXPECT_TRUE(cached.isLoaded());
    EXPECT_EQ(cached.play(), Status::Ok);
    EXPECT_EQ(tone.play(), Status::Ok);
    EXPECT_GT(settled().peak(), 0.1);
}

TEST_F(Sounds, WhatCannotBePlayedIsSilent)
{
    userFolder.write("junk.wav", "RIFF and no more");
    EXPECT_NE(tone.open("junk.wav"), Status::Ok);
    EXPECT_NE(tone.open("missing.wav"), Status::Ok);
    EXPECT_EQ(tone.play(), Status::NoSoundObject);
    EXPECT_EQ(tone.open("tone.wav", {PlayFlag::Streamed, PlayFlag::OneShot}), Status::BadSoundArgument);

    tone.open("tone.wav");
    tone.play();
    EXPECT_EQ(system.stopSound(), Status::Ok);
    EXPECT_EQ(tone.play(), Status::NoSoundObject);
    // The failed start leaves the system stopped, so opening a good file fails as well.
    EXPECT_EQ(system.startSound({}, "no_such_library"), Status::Failed);
    EXPECT_EQ(tone.open("tone.wav"), Status::Failed);
}

TEST_F(Sounds, PartsFollowEachOtherWithoutAGap)
{
    writeTone("high.wav", 1000);
    SoundSequence sequence(engine);
    sequence.create();
    sequence.addPart("tone.wav");
    // The other parts share a second pitch, so the pitch tells whether part 0 or a later one is
    // heard.
    for (int part = 1; part < sound::kMostParts; ++part)
        ASSERT_EQ(sequence.addPart("high.wav"), Status::Ok);
    EXPECT_EQ(sequence.addPart("high.wav"), sound::kSequenceFull);
    sequence.setRepeatingParts(1);
    sequence.selectPart(0);
    sequence.play();
    // This is more than twice the length of part 0, which is still heard because it is the one
    // repeating part.
    hear(1.2F);
    EXPECT_NEAR(pitchOf(settled()), 500, 15);

    sequence.selectPart(1);
    EXPECT_LT(longestSilence(hear(0.8F).mono()), 4);
    EXPECT_NEAR(pitchOf(settled()), 1000, 15);
    EXPECT_FALSE(sequence.hasPartEnded());
    hear(0.5F);
    EXPECT_TRUE(sequence.hasPartEnded());
}

TEST_F(Sounds, EraMusicGoesRoundItsFullTracks)
{
    const std::vector<std::string> files = interface::eraPlayList(0, 0, /*buildUp=*/true);
    ASSERT_EQ(files.size(), 12);
    EXPECT_THAT(files[6], testing::EndsWith("AncNAg.wav"));
    EXPECT_THAT(files[7], testing::EndsWith("AncNAFull.mp3"));
    EXPECT_THAT(files[9], testing::EndsWith("AncMEFull.mp3"));
    for (const std::string& file : interface::eraPlayList(0, 1, false)) {
        std::string name = file;
        // The play list separates folders with backslashes, while the files are written here with
        // forward slashes.
        std::ranges::replace(name, '\\', '/');
        writeTone(name, 500);
    }

    interface::Music music(engine);
    music.startEraMusic(0, 1, true);
    music.updateMusic();
    // After the fifth track the first is selected, and the round goes on only once the game moves the music on.
    for (const int position : {1, 2, 3, 4, -1}) {
        // Listening for 0.6 s outlasts a half-second track, so the first tick finds it over and
        // moves on by one. The second tick follows with nothing heard in between and must not skip
        // a track.
        EXPECT_GT(hear(0.6F).mono().peak(), 0.1);
        music.tickMusic();
        music.tickMusic();
        EXPECT_EQ(music.position(), position);
    }
    EXPECT_GT(hear(0.6F).mono().peak(), 0.1);
    music.tickMusic();
    EXPECT_EQ(music.position(), -1);
    music.updateMusic();
    EXPECT_EQ(music.position(), 0);
    EXPECT_GT(hear(0.6F).mono().peak(), 0.1);
    music.tickMusic();
    EXPECT_EQ(music.position(), 1);

    // Numbers outside the lists leave no music current.
    music.startEraMusic(-1, 9, true);
    EXPECT_EQ(music.current(), nullptr);
}

TEST_F(Sounds, BuildUpPartsAreHeardOnceAndOnlyAsTheGameGoesOn)
{
    interface::Music music(engine);
    music.startEraMusic(0, 0, /*buildUp=*/true);
    std::vector<int> positions;
    // Nothing is rendered in this loop, so no part is heard to its end, and the position moves by
    // updateMusic() alone.
    for (int event = 0; event < 14; ++event) {
        music.updateMusic();
        positions.push_back(music.position());
    }
    // Seven build-up parts, the five full tracks, then back to just before the first full track.
    EXPECT_THAT(positions, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 6, 7));
}

TEST_F(Sounds, TheShippedSoundsAreHeardAndDoNotClip)
{
    std::vector<std::string> files = interface::eraPlayList(3, 0, true);
    files.emplace_back(interface::kTitleMusicFile);
    files.push_back(interface::diplomacyMusicFile(4, true, false));
    // The cast relies on the sounds being numbered from 0 to kSoundCount - 1 without gaps.
    for (int index = 0; index < rules::kSoundCount; ++index)
        files.push_back(interface::soundFile(static_cast<rules::Sound>(index)));
    for (const std::string& file : files) {
        FileSound shipped(engine);
        shipped.open(file, PlayFlag::Streamed);
        ASSERT_EQ(shipped.play(), Status::Ok) << file;
        // Full scale is 1, so a peak below 0.95 leaves headroom, and one above 0.01 shows that
        // something is heard in the first second.
        EXPECT_THAT(hear(1).mono().peak(), testing::AllOf(testing::Gt(0.01), testing::Lt(0.95))) << file;
    }
}

} // namespace
} // namespace engine
