/*
 * Shows the player what the rules report, as popups, map messages, sounds, splashes and movies.
 * Each method reaches its screen or sound through m_context at the time of the call and keeps
 * nothing here, so it follows whichever game is current. A few weigh the state first: mapMessage
 * needs a game in progress, and the music at the end of a game depends on the preferences.
 */
#include "app/ports/game_notifier.h"

#include "interface/map/main_screen.h"
#include "interface/popups/event_popups.h"
#include "interface/popups/game_popup.h"
#include "interface/popups/popups.h"
#include "interface/ports/audio.h"
#include "interface/settings/settings.h"
#include "interface/style/icon_sheets.h"
#include "interface/style/interface_art.h"
#include "rules/city/city_record.h"
#include "rules/game/game_state.h"

namespace app {

using rules::Slots;

void GameNotifier::popup(std::string_view key, const Slots& slots)
{
    m_context.popups().ask(key, slots);
}

void GameNotifier::report(std::string_view key, const Slots& slots, const std::vector<std::string>& lines)
{
    // The popup is loaded, given its extra lines, and only then run, since the lines must be in
    // place before it is shown.
    interface::GamePopup& popup = m_context.popups().load(key, slots);
    for (const std::string& line : lines)
        popup.addTextLine(line);
    popup.run();
}

void GameNotifier::summary(std::string_view key, const Slots& slots)
{
    m_context.popups().showSummaryPopup(key, slots);
}

void GameNotifier::mapMessage(core::TilePos pos, std::string_view key, const Slots& slots, bool wait)
{
    // A new game's first units may open a hut before there is a map to show it on.
    if (!m_context.isPlaying())
        return;
    // The slots go in first, because showMapMessage is given only the key.
    m_context.popups().fill(slots);
    m_context.mainScreen().showMapMessage(pos, key, wait);
}

void GameNotifier::techPopup(std::string_view key, const Slots& slots, int tech)
{
    // The icon is looked up by the current game's scenario, as the techs belong to it.
    m_context.popups().askWithPicture(
        key, slots, m_context.art().techIcon(m_context.game().scenario, tech, interface::IconSize::Large));
}

void GameNotifier::embassyPopup(std::string_view key, const Slots& slots)
{
    // The picture is borrowed from the city status icons, with the Diplomacy kind as its index.
    const auto embassy = static_cast<std::size_t>(rules::StatusIconKind::Diplomacy);
    m_context.popups().askWithPicture(key, slots, m_context.art().cityStatusIcons[embassy]);
}

void GameNotifier::announcePlayerDestroyed(int destroyed, int destroyer)
{
    // The qualifier is needed: without it the name would find this method instead of the free
    // function.
    interface::announcePlayerDestroyed(m_context, destroyed, destroyer);
}

void GameNotifier::wonderStarted(int player, int wonder)
{
    interface::reportTravelers(m_context, player, wonder);
}

void GameNotifier::playSound(rules::Sound sound)
{
    m_context.playSound(sound);
}

void GameNotifier::playCityEventSound(rules::CityEventSound sound)
{
    m_context.audio().playCityEventSound(sound);
}

void GameNotifier::startEraMusic(int era)
{
    // The music is chosen for the viewer's slot.
    m_context.audio().startEraMusic(m_context.viewerSlot(), era, /*buildUp=*/true);
}

void GameNotifier::updateMusic()
{
    m_context.audio().updateMusic();
}

void GameNotifier::openEncyclopedia(std::string_view pageKey)
{
    m_context.screens().encyclopedia->openPageByKey(pageKey);
}

void GameNotifier::noteCivilDisorder(const rules::City& city)
{
    m_context.screens().tutorial->noteCivilDisorder(city);
}

void GameNotifier::historyBook()
{
    m_context.screens().records->showHistoryBook();
}

void GameNotifier::newEraSplash(int era)
{
    m_context.screens().rewards->showEraSplash(era);
}

void GameNotifier::wonderCompleted(int wonder, const rules::City& city)
{
    m_context.screens().rewards->showWonderSplash(wonder, city);
}

void GameNotifier::spaceshipPartAdded(int /*player*/)
{
    // The player makes no difference to the view that is opened.
    m_context.screens().rewards->openSpaceship(/*launching=*/false);
}

void GameNotifier::spaceshipLaunched()
{
    // The spaceship screen is opened before the movie is started.
    m_context.screens().rewards->openSpaceship(/*launching=*/true);
    m_context.screens().media->playRaceMovie();
}

void GameNotifier::gameEnding()
{
    interface::Audio& audio = m_context.audio();
    // Ambient sounds and era music stop whatever the preferences say; the title music follows only
    // if music is wanted.
    audio.stopAmbientSounds();
    audio.stopEraMusic();
    if (m_context.settings().record.preferenceCopy.has(rules::Preference::Music))
        audio.playTitleMusic();
}

void GameNotifier::closingSequence(rules::GameResult result, int winner)
{
    constexpr int kMusicFade = 2000;
    // The end screens come before the fade, so title music that is playing is not faded until they
    // have returned.
    m_context.screens().records->showEndOfGame(result, winner);
    // The fade follows the end-of-turn preference, not the music one: a player who plays without that pause hears the
    // title theme go on into the title.
    if (m_context.settings().record.preferenceCopy.has(rules::Preference::WaitAtEndOfTurn))
        m_context.audio().fadeOutTitleMusic(kMusicFade);
}

} // namespace app
