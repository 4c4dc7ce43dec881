/*
 * Checks that moving a bar of the sound preferences changes the device's channel volumes at once,
 * and that closing the window keeps or undoes the change. The settings store the positions of the
 * bars, while the device gets the music and effects volumes scaled by the main volume out of 127.
 */
#include "interface/media/audio_prefs_screen.h"
#include "tests/interface/support/interface_rig.h"

#include <gtest/gtest.h>

namespace interface {
namespace {

// The bars, by their ids.
constexpr int kEffectsBar = 0;
constexpr int kMusicBar = 1;
constexpr int kMainBar = 2;
constexpr int kOk = 3;

/// With the main volume at half.
class AudioPreferences : public testing::Test, public test::InterfaceRig {
protected:
    AudioPreferences()
    {
        startGame(meadow({20, 20}));
        // Stored before the window opens, so that opening applies it: 127 * 64 / 127 is the 64
        // that the tests expect at first.
        settings.iniSetInt(kMainVolumeKey, 64);
        window.open();
    }

    int volumeOf(int channel) const { return device.channelVolume(channel); }
    int stored(std::string_view key) const { return settings.iniGetInt(key, -1); }

    engine::DigitalSoundDevice& device = soundDevice(context);
    AudioPrefsScreen window{context};
};

TEST_F(AudioPreferences, AReleasedBarKeepsTheVolumeThatItShows)
{
    EXPECT_EQ(volumeOf(kMusicChannel), 64);
    EXPECT_EQ(volumeOf(kEffectsChannel), 64);
    // The same release must give the same result three times: 100 * 64 / 127 is 50, and the main
    // volume is not applied again to that 50.
    for (int release = 0; release < 3; ++release) {
        window.onScroll(kMusicBar, 100);
        EXPECT_EQ(stored(kMusicVolumeKey), 100);
        EXPECT_EQ(volumeOf(kMusicChannel), 50);
    }
    window.onScroll(kEffectsBar, 127);
    EXPECT_EQ(stored("Sound Volume"), 64);

    window.onCommand(kOk);
    EXPECT_EQ(stored(kMusicVolumeKey), 100);
    EXPECT_EQ(stored(kEffectsVolumeKey), 127);
    EXPECT_EQ(stored(kMainVolumeKey), 64);
    window.open();
    EXPECT_EQ(volumeOf(kMusicChannel), 50);
}

TEST_F(AudioPreferences, EscapeCancelsTheMainVolumeToo)
{
    window.onScroll(kMusicBar, 100);
    window.onScrollTrack(kMainBar, 0);
    EXPECT_EQ(volumeOf(kMusicChannel), 0);
    EXPECT_EQ(volumeOf(kEffectsChannel), 0);

    // Escape brings back the volumes from the opening, even for the music bar, whose 100 had
    // already been released.
    window.onCommandKey(0, engine::Key::Escape);
    EXPECT_FALSE(window.isShown());
    EXPECT_EQ(volumeOf(kMusicChannel), 64);
    EXPECT_EQ(volumeOf(kEffectsChannel), 64);
    EXPECT_EQ(stored(kMusicVolumeKey), 127);
    EXPECT_EQ(stored(kMainVolumeKey), 64);
}

} // namespace
} // namespace interface
