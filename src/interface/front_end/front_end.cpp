/*
 * Runs what lies between two games: it sets up the interface at the program's start, then repeats
 * the title menu until a game has been entered or the player leaves. runTitleScreen hands each
 * choice to carryOut, whose branches load rules, a scenario or a saved game and go on to the setup
 * screens. Rules and scenarios are loaded through a RulesLoader, a short-lived object that answers
 * the scenario's questions with popups, the file chooser and the progress bar. The context's game
 * is replaced along the way, so it has to be fetched from the context again after any step that
 * can replace it.
 */
#include "interface/front_end/front_end.h"

#include "base/files.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/popups/popup_defaults.h"
#include "interface/front_end/file_chooser.h"
#include "interface/front_end/game_commands.h"
#include "interface/front_end/title_screen.h"
#include "interface/popups/game_popup.h"
#include "interface/popups/popups.h"
#include "interface/ports/audio.h"
#include "interface/settings/settings.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/interface_style.h"
#include "interface/style/labels.h"
#include "interface/style/progress.h"
#include "rules/game/game_state.h"

namespace interface {

namespace {

using core::ScenarioResult;
using rules::Label;

constexpr int kTitleMusicFade = 5000;
// A quick start's bar is the longer one when the default rules are in memory already.
constexpr int kQuickStartStepsWithRules = 24;
constexpr int kQuickStartSteps = 17;

/// Connects the game's scenario to the interface while rules are loaded into it.
class RulesLoader final : private core::ScenarioHooks {
public:
    // The scenario calls back into this object while it loads, so the object has to outlive the
    // load. A temporary is enough: in `RulesLoader(m_context).scenario().loadScenario(...)` it
    // lives to the end of the full expression, and then its destructor takes the hooks out.
    explicit RulesLoader(Context& context) : m_context(context) { scenario().setHooks(this); }
    // A copy's destructor would clear the hooks while the first object still relied on them.
    RulesLoader(const RulesLoader&) = delete;
    RulesLoader& operator=(const RulesLoader&) = delete;
    ~RulesLoader() override { scenario().setHooks(nullptr); }

    core::Scenario& scenario() const { return m_context.game().scenario; }

private:
    std::optional<std::string> chooseScenarioFile() override
    {
        return FileChooser(m_context, m_context.label(Label::LoadScenarioTitle), "Scenarios\\*.BIC", ".BIC")
            .openForLoad();
    }
    void setBusy(bool busy) override { m_context.host().setBusy(busy); }
    void rulesChanged() override { m_context.announceRules(); }
    // The bar moves by the rebuild's steps in one go, so that it keeps pace with the longer total
    // that quickStart picks for rules already in memory.
    void rulesKept() override { m_context.progress().advanceProgress(kRebuildSteps); }
    void reportNoDefaultRules() override { m_context.popups().ask("LOAD_SCENARIO_ERROR_NO_DEFAULT_RULES"); }

    Context& m_context;
};

// A folder for which there is no path to write to is passed over without a message, and the others
// are still made.
void createFolders(const base::PathResolver& files)
{
    for (const std::string_view folder : {"Saves", "Saves\\Auto", "Scenarios", "Art\\Temp"})
        if (const std::optional<std::string> path = files.pathForWriting(folder))
            base::createFolders(*path);
}

// Needs loaded labels, as both captions are made from them. Cancel keeps the label's own capitals
// in German and is put in upper case otherwise; OK is in upper case in either case.
void setButtonLabels(Context& context, engine::Language language)
{
    engine::PopupDefaults& popups = context.engine().shared<engine::PopupDefaults>();
    const std::string& cancel = context.label(Label::Cancel);
    popups.cancelLabel = language == engine::Language::German ? cancel : base::toUpper(cancel);
    popups.okLabel = base::toUpper(context.label(Label::Ok));
}

} // namespace

// The order matters. The language is set before the labels are loaded, the labels are there before
// the popups' captions are made from them, and the palette is taken from the art only after
// loadInterfaceArt. The language comes straight from the ini here; readPreferences later sets it
// again from the settings' record.
bool initFrontEnd(Context& context)
{
    engine::Engine& engine = context.engine();
    Settings& settings = context.settings();
    createFolders(engine.paths());
    engine.log().enableLog(true);
    const engine::Language language{settings.iniGetInt("Language")};
    engine.substitutions().setLanguage(language);
    if (!context.labels().load())
        return false;
    setButtonLabels(context, language);

    context.art().loadInterfaceArt(settings.iniGetInt("Gamma Correction", 100));
    engine.setCurrentPalette(context.art().palette);
    context.art().loadGameArt();
    context.fonts().loadFonts(engine, settings);
    installWidgetDefaults(context);
    return true;
}

// Runs at the start of each round of the title loop, so a language or preference that the last
// choice changed is in force before the menu appears again.
void readPreferences(Context& context)
{
    Settings& settings = context.settings();
    settings.readPreferences(context.game().game.preferences);
    context.engine().substitutions().setLanguage(engine::Language{settings.record.language});
}

bool FrontEnd::runTitleScreen(bool skipMenu)
{
    // The former game has to go before the loop, which reads the preferences into the context's
    // current game and loads rules into it.
    clearFormerGame();
    applyInterfaceStyle(m_context);
    TitleScreen title(m_context);
    Settings& settings = m_context.settings();

    while (!m_context.host().quitGame) {
        readPreferences(m_context);
        // Taken anew in each round, because carryOut can replace the game, by a failed start as
        // well as by a load, and a reference kept from the round before would dangle.
        base::Flags<rules::Preference>& preferences = m_context.game().game.preferences;
        TitleChoice choice = TitleChoice::QuickStart;
        // The exchange clears the flag as it reads it, so the menu is skipped once at most: when
        // the quick start fails, the second round shows the menu.
        if (!std::exchange(skipMenu, false)) {
            if (settings.record.preferenceCopy.has(rules::Preference::Music))
                m_context.audio().playTitleMusic();
            choice = title.runTitleMenu(settings.record.topMenuChoice);
        }
        if (choice == TitleChoice::Quit)
            return false;

        // Quit has returned above, so it is never stored as the choice that the menu proposes next
        // time.
        settings.record.topMenuChoice = static_cast<int>(choice);
        settings.savePreferences(preferences);
        // Clears what an earlier tutorial left behind. quickStart switches it on again, but only
        // for Setup::Tutorial and once the rules are loaded.
        m_context.screens().tutorial->setActive(false);
        if (carryOut(choice)) {
            m_context.audio().fadeOutTitleMusic(kTitleMusicFade);
            return true;
        }
    }
    return false;
}

/// Only the rules and the preferences outlive a game.
void FrontEnd::clearFormerGame()
{
    // A reference into the game that is about to be replaced: everything the blank one needs is
    // taken from it first, and it must not be read once the former games are released.
    const rules::GameState& former = m_context.game();
    std::unique_ptr<rules::GameState> blank = m_context.makeGame(former.scenario);
    blank->game.preferences = former.game.preferences;
    // Only a game with a scenario folder needs this: the assets go back to having no mod folder,
    // and the rules carried over no longer count as loaded.
    if (!former.scenarioFolder.empty()) {
        m_context.engine().assets().setModFolder({});
        blank->scenario.markNotLoaded();
    }
    m_context.replaceGame(std::move(blank));
    m_context.releaseFormerGames();
    m_context.justLoaded = false;
}

/// True when a game has been entered.
bool FrontEnd::carryOut(TitleChoice choice)
{
    // Choices that only show something break out to the final false, which makes runTitleScreen go
    // round again. The others return whether a game was entered.
    const Screens& screens = m_context.screens();
    switch (choice) {
    case TitleChoice::NewGame: return loadDefaultRules() && startGame();
    case TitleChoice::QuickStart: return quickStart(Setup::Quick);
    case TitleChoice::Tutorial: return quickStart(Setup::Tutorial);
    // A loaded game keeps the rule options it was saved with: the last new game's choices are not laid over them.
    case TitleChoice::LoadGame: return loadGameCommand(m_context);
    case TitleChoice::LoadScenario: return playScenario();
    case TitleChoice::HallOfFame:
        if (loadDefaultRules())
            screens.records->showHallOfFame();
        break;
    case TitleChoice::Preferences: showPreferences(m_context); break;
    case TitleChoice::AudioPreferences: screens.media->showAudioPreferences(); break;
    case TitleChoice::Credits: screens.records->showCredits(); break;
    case TitleChoice::Quit: break;
    }
    return false;
}

bool FrontEnd::loadDefaultRules()
{
    const ScenarioResult result = RulesLoader(m_context).scenario().prepareNewGame();
    // The loader itself reports only a file without rules; a file that is missing or damaged would otherwise send
    // the player back to the title without a word.
    if (result != ScenarioResult::Ok && result != ScenarioResult::NoDefaultRules)
        m_context.popups().ask("LOAD_SCENARIO_ERROR_NO_DEFAULT_RULES");
    return result == ScenarioResult::Ok;
}

bool FrontEnd::quickStart(Setup setup)
{
    // Asked before loading, since the load itself changes the answer.
    const bool rulesLoaded = m_context.game().scenario.hasDefaultRules();
    // The scope lasts to the end of the method, so one bar covers both the rules and the making of
    // the world.
    const Progress::Scope bar(m_context.progress(), rulesLoaded ? kQuickStartStepsWithRules : kQuickStartSteps);
    if (!loadDefaultRules())
        return false;
    if (setup == Setup::Tutorial)
        m_context.screens().tutorial->setActive(true);
    return prepareNewGame(setup, MapSource::Generator);
}

bool FrontEnd::playScenario()
{
    // The loader works on this same object, so the reference shows the newly loaded scenario after
    // the call, and the refused version after a failure.
    const core::Scenario& scenario = m_context.game().scenario;
    switch (RulesLoader(m_context).scenario().loadScenario(std::nullopt)) {
    case ScenarioResult::Ok: break;
    case ScenarioResult::Cancelled: return false;
    case ScenarioResult::WrongVersion:
        m_context.popups().ask("LOAD_SCENARIO_ERROR_VERSION", {scenario.refusedVersion.versionText()});
        return false;
    default: m_context.popups().ask("LOAD_SCENARIO_ERROR"); return false;
    }

    // The key is put together from two facts. A scenario with a map and rules of its own gives
    // "LOAD_SCENARIO_CUSTOMIZE_WORLD_MODIFIED"; one without a map that keeps the default rules
    // gives plain "LOAD_SCENARIO".
    std::string key = scenario.hasMap() ? "LOAD_SCENARIO_CUSTOMIZE_WORLD" : "LOAD_SCENARIO";
    if (!scenario.hasDefaultRules())
        key += "_MODIFIED";
    GamePopup& popup = m_context.popups().load(key, {}, engine::PopupFlag::Cancel);
    popup.setCaption(scenario.version.title);
    popup.addTextLine(scenario.version.description, /*atTop=*/true);
    const int answer = popup.run();
    if (answer == engine::Popup::kNoChoice)
        return false;
    // With a map, choice 0 goes on to the world setup and a generated world, while a higher one
    // plays the map as it is. Without a map the answer makes no difference, as long as the popup
    // was not cancelled.
    if (scenario.hasMap() && answer != 0)
        return prepareNewGame(Setup::Asked, MapSource::Scenario);
    // The setup screen then opens with the characteristics of the scenario's map.
    if (scenario.hasMap())
        m_world = scenario.map.characteristics;
    return startGame();
}

/// Cancelling the second screen leads back to the first.
bool FrontEnd::startGame()
{
    // A false from prepareNewGame, whether from a cancel or because no starting place was found,
    // shows the first screen again with m_world as last chosen. A false from runWorldSetup ends
    // the loop.
    while (!m_context.host().quitGame && runWorldSetup())
        if (prepareNewGame(Setup::Asked, MapSource::Generator))
            return true;
    return false;
}

} // namespace interface
