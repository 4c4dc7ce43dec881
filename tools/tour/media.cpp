/*
 * Pictures the intro movie and the audio preferences, and checks that what is clicked in that
 * window reaches the sound device. One test leaves the window with Escape and finds the changes
 * undone, the other with Enter and finds them kept.
 */
#include "interface/media/channels.h"
#include "interface/settings/settings.h"
#include "tour/tour.h"

namespace tour {
namespace {

using engine::Key;

class Media : public Tour {
protected:
    // The point is relative to the window, which is waited for on each click, so the tests need
    // not know where it stands on the screen.
    void clickInWindow(base::Point at) { driver.click(driver.waitFor("AUDIOPREFS").localToScreen(at)); }
    engine::DigitalSoundDevice& device() { return interface::soundDevice(context()); }
};

TEST_F(Media, IntroAndAudioPreferences)
{
    presetSettings("Main Volume=64\n");
    launch();
    driver.pass(3000);
    shoot("intro_movie");
    driver.press(Key::Escape);

    chooseFromTitle(interface::TitleChoice::AudioPreferences);
    EXPECT_EQ(device().channelVolume(interface::kMusicChannel), 64);
    // With everything on, so that a ticked box reads as sound that plays.
    shoot("audio_preferences");
    clickInWindow({38, 85});
    EXPECT_TRUE(device().isChannelDisabled(interface::kMusicChannel));
    EXPECT_TRUE(device().isChannelPaused(interface::kEffectsChannel));
    clickInWindow({150, 86});
    EXPECT_LT(device().channelVolume(interface::kMusicChannel), 64);

    driver.press(Key::Escape);
    // Escape takes back both clicks: the music channel is enabled again and returns from the lower
    // volume to 64.
    EXPECT_FALSE(device().isChannelDisabled(interface::kMusicChannel));
    EXPECT_EQ(device().channelVolume(interface::kMusicChannel), 64);
    // The music setting reads 127 while its channel plays at 64, the figure preset as the main
    // volume: the two are kept apart.
    EXPECT_EQ(context().settings().iniGetInt(interface::kMusicVolumeKey), 127);
}

TEST_F(Media, AudioPreferencesOverTheMap)
{
    startLateGame();
    lowerTheSelectedUnit();
    driver.press(engine::withShift(Key::S));
    clickInWindow({38, 235});
    driver.pass(500);
    shoot("audio_preferences_in_game");
    driver.press(Key::Enter);
    EXPECT_FALSE(driver.find("AUDIOPREFS"));
    EXPECT_TRUE(device().isChannelDisabled(interface::kEffectsChannel));
}

} // namespace
} // namespace tour
