/*
 * Carries out the commands that leave a game or change its preferences. The leaving commands share
 * one question, which also silences the game on a "yes"; quitting then only raises flags on the
 * host, while retiring ends the game through the rules. The preferences popup works on the
 * context's current game and serves the title menu as well as a game in play.
 */
#include "interface/front_end/game_commands.h"

#include "interface/popups/game_popup.h"
#include "interface/popups/popups.h"
#include "interface/ports/audio.h"
#include "interface/settings/settings.h"
#include "rules/game/game_state.h"
#include "rules/game/victory.h"

#include <bitset>

namespace interface {

namespace {

using rules::Preference;

/// The check boxes of the preferences popup. The one that is no preference bit switches the tutorial.
constexpr std::optional<Preference> kPreferenceBoxes[] = {
    Preference::Autosave,
    Preference::ShowUnitsOverCities,
    Preference::AnimateBattles,
    Preference::ShowYieldMarks,
    Preference::ShowTeamColourDisc,
    Preference::WaitAtEndOfTurn,
    Preference::AnimateOwnMoves,
    Preference::AnimateOwnAutomaticMoves,
    Preference::AnimateFriendlyMoves,
    Preference::AnimateEnemyMoves,
    std::nullopt,
    Preference::CancelOrdersForFriends,
    Preference::CancelOrdersForEnemies,
    Preference::ArtCursor,
    Preference::CopyCapitalGovernor,
};

/// Asks a question whose first choice is "no". On a "yes" the game falls silent.
bool confirmLeaving(Context& context, std::string_view key)
{
    // The first choice has the number 0, so an answer of 0 or below means staying, and the sound
    // goes on.
    if (context.popups().ask(key) <= 0)
        return false;
    context.audio().stopAmbientSounds();
    context.audio().stopEraMusic();
    return true;
}

} // namespace

bool confirmQuit(Context& context)
{
    if (!confirmLeaving(context, "REALLYQUIT"))
        return false;
    // Ends nothing by itself: the loops in FrontEnd test this flag and stop.
    context.host().quitGame = true;
    return true;
}

bool quitToTitle(Context& context)
{
    if (!confirmQuit(context))
        return false;
    // Set on top of quitGame, which confirmQuit has raised, to tell leaving the game from leaving
    // the program.
    context.host().backToTitle = true;
    return true;
}

void confirmRetire(Context& context)
{
    if (confirmLeaving(context, "REALLYRETIRE"))
        rules::abandonGame(context.game(), rules::GameResult::NoVictory, rules::bestAveragedPlayer(context.game()));
}

void showPreferences(Context& context)
{
    rules::GameState& state = context.game();
    base::Flags<Preference>& preferences = state.game.preferences;

    // Bit n belongs to row n of kPreferenceBoxes, so the table must keep the order of the boxes in
    // "PREFS". Bit 0 is Autosave; bit 10 is the empty row and takes the tutorial's state.
    std::bitset<std::size(kPreferenceBoxes)> ticks;
    for (std::size_t box = 0; box < ticks.size(); ++box)
        ticks[box] = kPreferenceBoxes[box] ? preferences.has(*kPreferenceBoxes[box]) : state.history.tutorial.active;

    GamePopup& popup = context.popups().load("PREFS", {}, {engine::PopupFlag::CheckBoxes, engine::PopupFlag::Cancel});
    popup.setCheckedMask(static_cast<std::uint32_t>(ticks.to_ulong()));
    // The ticks are a copy, so a cancel leaves the preferences and the tutorial as they were.
    if (popup.run() == engine::Popup::kNoChoice)
        return;

    ticks = popup.checkedMask();
    for (std::size_t box = 0; box < ticks.size(); ++box) {
        if (kPreferenceBoxes[box])
            preferences.set(*kPreferenceBoxes[box], ticks[box]);
        else
            context.screens().tutorial->setActive(ticks[box]);
    }
    context.settings().savePreferences(preferences);
    if (context.isPlaying())
        state.stage.redrawMap();
}

} // namespace interface
