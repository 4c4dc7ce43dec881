/*
 * Checks playback against the test clock: a movie at its own pace, sound calls without an audio
 * device, and a frame stream that falls behind or is damaged. Playing a movie holds its caller
 * until the movie is over or stopped, so the tests start it through the driver and then let time
 * pass. The stream tests build a tiny film in memory and advance the clock by hand before pumping
 * messages.
 */
#include "engine/media/file_sound.h"
#include "engine/media/movie_player.h"
#include "engine/media/sound_system.h"
#include "engine/media/stream_player.h"
#include "interface/media/music.h"
#include "interface/media/sound_files.h"
#include "tests/engine/engine_test.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

using Players = EngineTest;

TEST_F(Players, AMovieKeepsItsPaceAndItsSoundUntilItIsStopped)
{
    SoundSystem& system = engine.shared<SoundSystem>();
    system.startSound(sound::StartFlag::Offline);
    MoviePlayer player(engine);
    // Without a window even the good file is refused, so the bad file below is tried only once a
    // window is set.
    EXPECT_EQ(player.play(interface::kIntroMovieFile, {}, nullptr), Status::NotInitialised);
    player.setWindow(&driver.backend());
    userFolder.write("junk.bik", "BIKi and no more");
    EXPECT_EQ(player.play("junk.bik", {}, nullptr), Status::Failed);

    driver.run([&] { player.play(interface::kIntroMovieFile, {0, 60}, system.digitalDevice().directSound()); });
    const int before = driver.backend().presentCount();
    driver.pass(2000);
    // 48 frames in two seconds are 24 a second.
    EXPECT_NEAR(driver.backend().presentCount() - before, 48, 2);
    EXPECT_FALSE(driver.backend().isCursorVisible());
    EXPECT_NE(driver.colourAt({320, 100}), kBlack);
    // Room for one second in two channels. The system was started offline, so the test draws the
    // mixed sound itself.
    std::vector<float> heard(std::size_t{2} * sound::kOfflineRate);
    system.digitalDevice().libraryDevice()->render(heard);
    EXPECT_GT(std::ranges::max(heard), 0.02);

    EXPECT_TRUE(stopMovie(engine));
    // Gives the play call time to notice the stop and return.
    driver.pass(100);
    EXPECT_TRUE(driver.isFinished());
    EXPECT_TRUE(driver.backend().isCursorVisible());
}

/// The output is chosen when the mixer is first used, so this holds in a process of its own, as ctest runs it.
TEST_F(Players, WithoutAnAudioDeviceEverythingGoesOnInSilence)
{
    ::setenv("ALSOFT_DRIVERS", "none", 1);
    SoundSystem& system = engine.shared<SoundSystem>();
    if (system.startSound(sound::StartFlag::SecondDevice) == Status::Ok)
        GTEST_SKIP() << "this process has an audio device";
    EXPECT_FALSE(system.isStarted());
    EXPECT_EQ(system.soundLibraryVersion(), 0);
    EXPECT_EQ(system.digitalDevice().directSound(), nullptr);

    FileSound bell(engine);
    // Opening succeeds without a device; only playing reports that there is none.
    EXPECT_EQ(bell.open(interface::kTitleMusicFile, PlayFlag::Streamed), Status::Ok);
    EXPECT_EQ(bell.play(), Status::NoSoundObject);
    interface::Music music(engine);
    music.startEraMusic(0, 0, /*buildUp=*/true);
    EXPECT_EQ(music.current(), nullptr);

    MoviePlayer player(engine);
    player.setWindow(&driver.backend());
    // There is no sound to keep time by, and the movie must still show 24 frames a second.
    driver.run([&] { player.play(interface::kIntroMovieFile, {0, 60}, nullptr); });
    const int before = driver.backend().presentCount();
    driver.pass(1000);
    EXPECT_NEAR(driver.backend().presentCount() - before, 24, 2);
    EXPECT_TRUE(stopMovie(engine));
    driver.pass(100);
    EXPECT_TRUE(driver.isFinished());
}

struct RecordingStream : StreamPlayer {
    using StreamPlayer::StreamPlayer;
    void showFrame(const fifo::Node& frame) override { shown.push_back(frame.frameNumber); }
    std::vector<int> shown;
};

/// Twenty frames at `10 / scale` a second, of which the first and the eleventh are key frames.
base::Bytes riffFile(std::uint32_t scale)
{
    base::ByteWriter file;
    const auto put = [&](std::string_view id, std::initializer_list<std::uint32_t> words) {
        file.bytes(base::asBytes(id));
        for (const std::uint32_t word : words)
            file.write(word);
    };
    put("RIFF", {0, 0});
    put("strh", {36});
    // The type and eight words make up the 36 bytes that strh announces. A frame lasts scale / 10
    // seconds, and 20 is the number of frames.
    put("vids", {0, 0, 0, 0, scale, 10, 0, 20});
    put("LIST", {0, 0});
    for (std::uint32_t frame = 1; frame <= 20; ++frame) {
        put("01wb", {4, 0});
        put("00dc", {4, frame});
    }
    put("idx1", {20 * 16});
    // One entry of 16 bytes for each picture. The flag 0x10 marks a key frame, and the remainder
    // is 1 for frames 1 and 11.
    for (std::uint32_t frame = 1; frame <= 20; ++frame)
        put("00dc", {frame % 10 == 1 ? 0x10U : 0, 0, 4});
    return file.take();
}

TEST_F(Players, AStreamCatchesUpOrSkipsToAKeyFrame)
{
    writeFile("film.avi", riffFile(1));
    RecordingStream stream(engine);
    ASSERT_EQ(stream.open("film.avi"), Status::Ok);
    // Frames are 100 ms apart, and the clock reaches 0, 320, 920 and 2920 ms. A small lag is made
    // up frame by frame, as with 1 to 3; a large one jumps over 4 to 10 to key frame 11. No key
    // frame follows that one, so 12 to 20 are all shown.
    for (const int milliseconds : {0, 320, 600, 2000}) {
        driver.backend().advanceClock(milliseconds * platform::kMillisecond);
        engine.messages().pumpOneMessage();
    }
    EXPECT_THAT(stream.shown, testing::ElementsAre(1, 2, 3, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20));
    EXPECT_FALSE(stream.isPlaying());
}

TEST_F(Players, ADamagedStreamEnds)
{
    base::Bytes cut = riffFile(1);
    // The head takes 68 bytes and each frame 24, so 190 bytes hold five whole frames and 2 bytes
    // of the sixth, and the index is gone. The other file has a scale of 0 and ends without
    // showing a frame.
    cut.resize(190);
    for (const auto& [file, frames] : {std::pair{cut, 5}, {riffFile(0), 0}}) {
        writeFile("film.avi", file);
        RecordingStream stream(engine);
        ASSERT_EQ(stream.open("film.avi"), Status::Ok);
        driver.backend().advanceClock(platform::kSecond);
        engine.messages().pumpOneMessage();
        EXPECT_FALSE(stream.isPlaying());
        EXPECT_EQ(stream.lastShown(), frames);
    }
}

} // namespace
} // namespace engine
