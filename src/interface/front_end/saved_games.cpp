/*
 * Saves and loads games on the player's command. A path is asked for in the system's dialog or the
 * game's own chooser and passed to the rules, and a popup tells of a failure. Loading fills a
 * separate game state and puts it into the context once it has been read and has a player, so a
 * failed load leaves the running game in place. Successful saves, and loads other than autosaves,
 * note their path without its extension, from which the next load makes its proposal.
 */
#include "base/files.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/files/system_file_dialog.h"
#include "interface/front_end/file_chooser.h"
#include "interface/front_end/game_commands.h"
#include "interface/popups/popups.h"
#include "interface/ports/audio.h"
#include "interface/settings/settings.h"
#include "interface/style/progress.h"
#include "rules/city/city.h"
#include "rules/game/date_text.h"
#include "rules/game/game_state.h"
#include "rules/game/saved_game.h"
#include "rules/player/leader.h"

#include <fmt/core.h>

namespace interface {

namespace {

using rules::Label;
using rules::LoadResult;

constexpr std::string_view kSaveFolder = "saves\\";
constexpr std::string_view kSavePattern = "*.SAV";
constexpr int kLoadingSteps = 14;
constexpr int kMusicFade = 2000;

enum class Purpose { Saving, Loading };

std::optional<std::string> askSystemForFile(Context& context, Purpose purpose, std::string_view proposal)
{
    engine::SystemFileDialog dialog;
    dialog.addFilter(kSavePattern, base::toUtf8(context.label(Label::SavedGames)));
    // The extension constant begins with its dot, since file names are made by appending it
    // directly; the dialog is given it without.
    dialog.setDefaultExtension(rules::kSaveExtension.substr(1));
    dialog.setFileName(context.engine().paths().pathForWriting(proposal).value_or(""));
    return purpose == Purpose::Saving ? dialog.showSave() : dialog.showOpen();
}

std::optional<std::string> askForFile(Context& context, Purpose purpose, std::string_view proposal)
{
    std::optional<std::string> path;
    if (context.settings().iniGetIntAndShow("WindowsFileBox") != 0 && engine::SystemFileDialog::isAvailable()) {
        path = askSystemForFile(context, purpose, proposal);
    } else {
        const Label title = purpose == Purpose::Saving ? Label::SaveGameTitle : Label::LoadGameTitle;
        FileChooser chooser(context, context.label(title), proposal, rules::kSaveExtension);
        path = purpose == Purpose::Saving ? chooser.openForSave() : chooser.openForLoad();
    }
    // The saving or loading that follows keeps the program busy, so what the closed dialog covered
    // is painted first.
    context.engine().messages().pumpPaintMessages();
    return path;
}

std::string proposedSaveName(const Context& context)
{
    const rules::Leader& player = context.viewer();
    const std::string name =
        fmt::format("{} {} {}, {}", player.leaderName().text, context.label(Label::OfThe), player.nationNoun().text,
                    rules::yearText(context.host(), context.game().game.date));
    // The name is made plain before the folder goes in front, so that the folder's backslash does
    // not pass through the conversion.
    return fmt::format("{}{}{}", kSaveFolder, base::toPlainName(base::toUtf8(name)), rules::kSaveExtension);
}

// Keeps the path without its extension, as loadGameCommand appends the extension again:
// "saves\Rome.SAV" is kept as "saves\Rome".
void rememberLatestSave(Context& context, std::string_view path)
{
    path.remove_suffix(base::extensionOf(path).size());
    context.settings().iniSetString(kLatestSaveKey, path);
}

// Looks at the innermost folder alone, in any case of letters: a file in "saves\Auto" counts, one
// in "auto\old" does not.
bool isAutosave(std::string_view path)
{
    return base::equalsIgnoreCase(base::fileNameOf(base::folderOf(path)), "auto");
}

/// A long path has no blanks at which a popup could break it.
std::string shownName(std::string_view path)
{
    return base::fromUtf8(base::fileNameOf(path));
}

// Damaged, which load also answers for a game without a living nation, falls under the default
// with the other results that have no text of their own.
std::string_view failureKey(LoadResult result)
{
    switch (result) {
    case LoadResult::CannotOpen: return "LOADNONE";
    case LoadResult::NotASavedGame: return "LOADNOT";
    case LoadResult::OlderVersion: return "LOADOLD";
    default: return "LOADERROR";
    }
}

/// A game that the computer played by itself goes to the player as its first living nation. False when it has none.
bool seatPlayer(rules::GameState& state, base::Flags<rules::Preference> preferences)
{
    const core::PlayerSet nations = state.livingNations();
    if (!nations.any())
        return false;
    const int slot = *nations.begin();
    state.localPlayer = slot;
    state.game.humanPlayers.add(slot);
    state.game.preferences = preferences;
    const rules::City* capital = state.leader(slot).capital();
    // The view opens on the capital. Without one it opens on the start tile, and a negative start
    // tile becomes tile 0 so that positionOf is not given a negative index.
    state.history.view.viewCentre =
        capital ? capital->pos() : state.world.positionOf(std::max(state.world.startTiles[slot], 0));
    return true;
}

// Compares first and replaces afterwards: the folder and the difference in rules have to be found
// while the context still holds the old game and `loaded` still owns the new one.
void switchToLoadedGame(Context& context, std::unique_ptr<rules::GameState> loaded)
{
    engine::AssetPath& assets = context.engine().assets();
    const std::string folder(base::PathResolver::confined(loaded->scenarioFolder));
    const bool looksDifferent = folder != assets.scenarioFolder() ||
                                static_cast<const core::RuleSet&>(loaded->scenario) != context.game().scenario;

    context.audio().fadeOutTitleMusic(kMusicFade);
    context.audio().stopEraMusic();
    context.replaceGame(std::move(loaded));
    assets.setModFolder(folder);
    if (looksDifferent)
        context.announceRules();
    context.justLoaded = true;
    context.enterGame(GameOrigin::Loaded);
    context.audio().applyAudioPreferences();
    context.audio().startEraMusic(context.viewerSlot(), context.viewer().era, /*buildUp=*/false);
}

LoadResult load(Context& context, std::string_view file)
{
    const Progress::Scope bar(context.progress(), kLoadingSteps);
    std::unique_ptr<rules::GameState> loaded = context.makeGame(context.game().scenario);
    if (const LoadResult result = rules::loadGame(*loaded, context.engine().paths(), file);
        result != LoadResult::Loaded)
        return result;

    const bool wasUnattended = !loaded->localPlayer;
    // context.game() is still the game being left here, and its preferences go to the newly seated
    // player. The test above comes first because seatPlayer fills in localPlayer.
    if (wasUnattended && !seatPlayer(*loaded, context.game().game.preferences))
        return LoadResult::Damaged;
    switchToLoadedGame(context, std::move(loaded));
    // Such a game was saved between two turns.
    if (wasUnattended)
        context.viewer().startUnitsTurn();
    return LoadResult::Loaded;
}

void welcomeBack(Context& context)
{
    const rules::GameState& state = context.game();
    const rules::Leader& player = context.viewer();
    const std::string date = context.label(Label::InTheYear) + " " + rules::yearText(state.host, state.game.date);
    context.popups().ask("LOADGAME", {state.scenario.difficultyLevels[state.game.difficulty].name, player.leaderTitle(),
                                      player.leaderName(), player.nationNoun(), date});
}

} // namespace

void saveGameCommand(Context& context)
{
    const std::optional<std::string> path = askForFile(context, Purpose::Saving, proposedSaveName(context));
    if (!path)
        return;
    if (rules::saveGame(context.game(), context.engine().paths(), *path) > 0)
        rememberLatestSave(context, *path);
    else
        context.popups().ask("SAVEFAILED", {shownName(*path)});
}

// Answers false both when the player cancels and when the load fails; in the second case
// loadGameFile has shown the popup itself.
bool loadGameCommand(Context& context)
{
    const std::string latest = context.settings().iniGetPrefString(kLatestSaveKey);
    const std::string proposal =
        latest.empty() ? fmt::format("{}{}", kSaveFolder, kSavePattern) : latest + std::string(rules::kSaveExtension);
    const std::optional<std::string> path = askForFile(context, Purpose::Loading, proposal);
    return path && loadGameFile(context, *path);
}

bool loadGameFile(Context& context, std::string_view file)
{
    if (const LoadResult result = load(context, file); result != LoadResult::Loaded) {
        context.popups().ask(failureKey(result), {shownName(file), static_cast<int>(result)});
        return false;
    }
    // An autosave is not noted, so the next proposal stays with the last game noted before it.
    if (!isAutosave(file))
        rememberLatestSave(context, file);
    welcomeBack(context);
    context.audio().updateMusic();
    return true;
}

} // namespace interface
