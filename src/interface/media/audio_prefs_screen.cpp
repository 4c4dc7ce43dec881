/*
 * Runs the window in which volumes and sound switches are changed, heard at once and, on
 * cancelling, taken back. build() keeps a copy of the volumes and preferences, and from then on
 * the bars work on m_volumes and the boxes on the game's own preferences. Both act on the sound
 * device directly, so accept() has little left to do, while cancel() has to undo everything from
 * the copies. Whether a game is running decides if the window is a child of the main screen or
 * modal, and which music starts when it is switched on.
 */
#include "interface/media/audio_prefs_screen.h"

#include "engine/engine.h"
#include "interface/map/main_screen.h"
#include "interface/ports/audio.h"
#include "interface/settings/settings.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/interface_style.h"
#include "interface/style/labels.h"
#include "rules/game/game_state.h"

namespace interface {
namespace {

using engine::Point;
using engine::Rect;
using engine::WidgetFlag;
using rules::Preference;

// The places of one row within the window. kRows is also indexed by Row, so the effects lie
// lowest, with their bar at y = 230, and the main volume on top at y = 80.
struct RowLayout {
    Rect bar;
    Point barLabel;
    Point box;
    Point boxLabel;
};

constexpr engine::Size kWindowSize{600, 300};
/// In the order of their labels.
constexpr std::array<RowLayout, 3> kRows{{
    {Rect::at(120, 230, 400, 14), {125, 215}, {30, 227}, {15, 258}},
    {Rect::at(120, 155, 400, 14), {125, 140}, {30, 152}, {15, 183}},
    {Rect::at(120, 80, 400, 14), {125, 65}, {30, 77}, {15, 111}},
}};
constexpr engine::Size kBoxSize{35, 35};
/// Each bar lies in a groove cut into the parchment: shaded above and on the left, lit below and on the right.
constexpr int kGrooveWidth = 2;
constexpr auto kGrooveShade = engine::Colour::rgb(0x5a, 0x3f, 0x17);
constexpr auto kGrooveLight = engine::Colour::rgb(0xff, 0xfa, 0xea);
constexpr Point kTitle{167, 15};
// Two for each of the three rows, and the title: 2 * 3 + 1.
constexpr int kLabelCount = 7;

// The bars use the values of Row, 0 to 2, as their ids, so the buttons start above them.
constexpr int kOk = 3;
constexpr int kCancel = 4;
constexpr Rect kOkButton = Rect::at(532, 266, 35, 35);
constexpr Rect kCancelButton = Rect::at(558, 266, 35, 35);

/// Written for other programs' sake; the game never reads it.
constexpr std::string_view kScaledEffectsKey = "Sound Volume";

} // namespace

AudioPrefsScreen::AudioPrefsScreen(Context& context)
    : ImageWidget(context.engine()), GameListener(context), m_context(context), m_device(soundDevice(context))
{
    setName("AUDIOPREFS");
}

void AudioPrefsScreen::open()
{
    // Opening it twice would overwrite the copies that cancel() needs with values already changed.
    if (isShown())
        return;
    // Must be known before build(), which chooses the parent and the flags by it.
    m_inGame = m_context.isPlaying();
    build();
    show();
    if (m_inGame)
        parent()->focusChild(*this);
    else
        runModal();
}

void AudioPrefsScreen::build()
{
    // Taken anew at each opening, together with the preferences below, as the state that cancel()
    // returns to.
    m_volumes = m_savedVolumes = Volumes::read(m_context.settings());
    m_volumes.applyTo(m_device);
    m_savedPreferences = m_context.game().game.preferences;
    m_labels = m_context.labels().section("AUDIOPREFS", kLabelCount);

    const engine::Size screen = engine().screenSize();
    // Centred: on a screen of 1024 by 768 the corner lies at (212, 234).
    const Rect area =
        Rect::at({(screen.width - kWindowSize.width) / 2, (screen.height - kWindowSize.height) / 2}, kWindowSize);
    if (m_inGame)
        setupInRect(area, {WidgetFlag::Shaped, WidgetFlag::Child, WidgetFlag::JoinsFocusRing}, &m_context.mainScreen());
    else
        setupInRect(area, WidgetFlag::Shaped);

    applyInterfaceStyle(m_context);
    draw();
    m_ok.setup("", kOk, kOkButton, *this);
    m_ok.setIcons(engine::statePictures(m_context.art().popupButtonsA));
    m_ok.setText(m_context.label(rules::Label::Ok));
    m_cancel.setup("", kCancel, kCancelButton, *this);
    m_cancel.setIcons(engine::statePictures(m_context.art().popupButtonsB));
    m_cancel.setText(m_context.label(rules::Label::Cancel));

    buildRow(Main, m_volumes.main);
    buildRow(Music, m_volumes.music);
    buildRow(Effects, m_volumes.effects);
    showSwitches();
}

void AudioPrefsScreen::buildRow(Row row, int volume)
{
    engine::ScrollBar& bar = m_bars[row];
    // The row serves as the bar's id, which is how onScroll() and onScrollTrack() know what was
    // moved.
    bar.setup(kRows[row].bar, *this, row, engine::ScrollBarFlag::Transparent);
    bar.setRange(0, sound::kFullVolume);
    bar.setPosition(volume);

    engine::CheckListView& box = m_boxes[row];
    box.reset();
    box.setupInRect(Rect::at(kRows[row].box, kBoxSize));
    box.addItem("", 0);
    box.create(*this, kRows[row].box, {WidgetFlag::Shaped, WidgetFlag::HitAnywhere, WidgetFlag::Child});
    box.leaveFocusRing();
    // The list has a single item, so any bit in the mask means that the box is ticked.
    box.onCheckChanged = [this, row](engine::CheckListView::Mask mask) { onBoxChanged(row, mask != 0); };
    box.show();
}

void AudioPrefsScreen::draw()
{
    canvas().clear(engine::Colour::key());
    canvas().drawBorderBox(clientBounds(), m_context.art().popupBorders.borderSet());
    canvas().setFonts(m_context.fonts().small());
    canvas().setTextColours(kBlack);
    // The labels are used up in order, the bar's and then the box's for each row, which leaves the
    // title for the end. m_labels must hold all kLabelCount of them.
    auto label = m_labels.begin();
    for (const RowLayout& row : kRows) {
        canvas().drawText(*label++, row.barLabel);
        canvas().drawText(*label++, row.boxLabel);
        canvas().drawBevelRect(row.bar.inflated(kGrooveWidth, kGrooveWidth), kGrooveShade, kGrooveLight, kGrooveWidth);
    }
    canvas().withFont(m_context.fonts().heading())->drawText(*label, kTitle);
    for (Widget* child : children())
        child->redraw();
}

// Changes just the working copy and the device; the settings are left to onScroll(). An id that is
// neither Effects nor Music counts as the main volume.
void AudioPrefsScreen::onScrollTrack(int barId, int position)
{
    (barId == Effects ? m_volumes.effects : barId == Music ? m_volumes.music : m_volumes.main) = position;
    m_volumes.applyTo(m_device);
}

void AudioPrefsScreen::onScroll(int barId, int position)
{
    onScrollTrack(barId, position);
    // Unscaled: the bar reads this key back, and a scaled value would shrink the music at every opening.
    if (barId != Effects)
        m_context.settings().iniSetInt(kMusicVolumeKey, m_volumes.music);
    // The main bar comes through here as well, because the scaled value depends on it even when
    // the effects bar has not moved.
    if (barId != Music)
        m_context.settings().iniSetInt(kScaledEffectsKey, m_volumes.scaled(m_volumes.effects));
}

bool AudioPrefsScreen::isOn(Preference preference) const
{
    return m_context.game().game.preferences.has(preference);
}

// Sets the boxes by the preferences. The main box has no preference of its own and is ticked while
// at least one of the others is: with the effects off and the music on, it is on.
void AudioPrefsScreen::showSwitches()
{
    m_boxes[Effects].setCheckedMask(isOn(Preference::SoundEffects));
    m_boxes[Music].setCheckedMask(isOn(Preference::Music));
    m_boxes[Main].setCheckedMask(isOn(Preference::SoundEffects) || isOn(Preference::Music));
}

void AudioPrefsScreen::onBoxChanged(Row row, bool checked)
{
    const platform::ScopedCursor waiting(platform::Cursor::Wait);
    // The main row passes both tests and so switches both. If only the music was on, unticking it
    // stops the music, and switchEffects() finds nothing to change.
    if (row != Music)
        switchEffects(checked);
    if (row != Effects)
        switchMusic(checked);
    // Follows the switches, so the sound is asked for under the new preferences.
    m_context.playSound(rules::Sound::Check);
    // One box can change another: unticking the last of the two must untick the main one too.
    showSwitches();
}

void AudioPrefsScreen::switchEffects(bool on)
{
    if (on == isOn(Preference::SoundEffects))
        return;
    m_context.game().game.preferences.set(Preference::SoundEffects, on);
    if (on) {
        // The channel may be merely paused from this window or disabled since an earlier closing,
        // so both are lifted.
        m_device.enableChannel(kEffectsChannel);
        m_device.clearChannelPause(kEffectsChannel);
        m_device.setChannelVolume(kEffectsChannel, m_volumes.scaled(Volumes::read(m_context.settings()).effects));
    } else {
        // Pausing is enough while the window is open. accept() and cancel() disable the channel if
        // the effects are still off at closing.
        m_device.pauseChannel(kEffectsChannel);
    }
}

void AudioPrefsScreen::switchMusic(bool on)
{
    // Without this, cancel() would start the music again even where it had not been switched at
    // all.
    if (on == isOn(Preference::Music))
        return;
    m_context.game().game.preferences.set(Preference::Music, on);
    if (!on) {
        // Unlike the effects, the music is disabled at once, and switching it on has to start a
        // piece again.
        m_device.disableChannel(kMusicChannel);
        return;
    }
    m_device.enableChannel(kMusicChannel);
    m_device.setChannelVolume(kMusicChannel, m_volumes.scaled(Volumes::read(m_context.settings()).music));
    if (m_inGame)
        m_context.audio().resumeEraMusic();
    else
        m_context.audio().playTitleMusic();
}

bool AudioPrefsScreen::onCommandKey(char /*character*/, engine::KeyCode key)
{
    if (!isShown())
        return false;
    if (key == engine::Key::Enter)
        accept();
    else if (key == engine::Key::Escape)
        cancel();
    // True if the key has closed the window, since accept() and cancel() both end by hiding it.
    return !isShown();
}

void AudioPrefsScreen::onCommand(int id)
{
    if (id == kOk) {
        accept();
        m_volumes.write(m_context.settings());
    } else if (id == kCancel) {
        cancel();
    }
}

void AudioPrefsScreen::accept()
{
    // Completes what switchEffects() began by pausing. The preferences themselves were changed
    // when the boxes were clicked, so they need only be saved here.
    if (!isOn(Preference::SoundEffects))
        m_device.disableChannel(kEffectsChannel);
    m_context.playSound(rules::Sound::Ok);
    m_context.settings().savePreferences(m_context.game().game.preferences);
    hide();
}

/// Escape as well as Cancel restores the main volume with its factor, or the others would stay under the dragged one.
void AudioPrefsScreen::cancel()
{
    // Comes before the switches below, which scale by these volumes. The music key too must be
    // back by then, as switchMusic() reads its volume from the settings.
    m_volumes = m_savedVolumes;
    m_context.settings().iniSetInt(kScaledEffectsKey, m_volumes.effects);
    m_context.settings().iniSetInt(kMusicVolumeKey, m_volumes.music);
    switchEffects(m_savedPreferences.has(Preference::SoundEffects));
    // Also needed when the effects were off from the start, as switchEffects() then returns
    // without touching the channel.
    if (!isOn(Preference::SoundEffects))
        m_device.disableChannel(kEffectsChannel);
    switchMusic(m_savedPreferences.has(Preference::Music));
    // Comes after both switches, so the restored volumes have the last word over those that the
    // switches set.
    m_volumes.applyTo(m_device);
    m_context.playSound(rules::Sound::Cancel);
    hide();
}

} // namespace interface
