/*
 * Shows the two game menus and carries out the chosen line. A menu runs until it is answered by
 * mouse or by letter, and its answer is the line's index, which is converted straight to an enum
 * value. The lines of the text section, the enum and the letter string must therefore keep the
 * same order. The main menu's first line leads on to the map menu.
 */
#include "interface/panel/game_menu.h"

#include "base/text.h"
#include "interface/front_end/game_commands.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/orders/city_pickers.h"
#include "interface/orders/orders.h"
#include "interface/popups/game_popup.h"
#include "interface/popups/popups.h"
#include "interface/style/fonts.h"
#include "rules/unit/unit.h"

namespace interface {
namespace {

// The lines of the two menus, and their keys in the same order. The last line of the main menu is for the mouse only.
enum class MainChoice { Map, Load, NewGame, Preferences, Audio, Retire, Save, Quit };
// A letter's position is its choice: P is at 3, which is Preferences. Q is missing here because it
// closes the menu instead.
constexpr std::string_view kMainLetters = "MLNPARS";
enum class MapChoice { Grid, Centre, ReducedView, Cities, Zoom };
// M stands at 2 for ReducedView and L at 3 for Cities.
constexpr std::string_view kMapLetters = "GCMLZ";

/// A popup whose lines can also be chosen by letter.
class GameMenu final : public GamePopup {
public:
    /// `closingLetter` dismisses it; 0 for none.
    GameMenu(Context& context, std::string_view letters, char closingLetter)
        : GamePopup(context), m_letters(letters), m_closingLetter(closingLetter)
    {}

    int runSection(std::string_view key)
    {
        load(key, {.flags = engine::PopupFlag::Cancel});
        const Fonts& fonts = context().fonts();
        list().style().text.setFonts(fonts.main(), &fonts.main(engine::FontStyle::Underline),
                                     &fonts.main(engine::FontStyle::Italic));
        const int answer = run();
        // A letter closes the popup by way of cancel, so the typed line has to win over the answer
        // of the run. It is not reset, which is why a new GameMenu is made for each showing.
        return m_typed.value_or(answer);
    }

    bool onCommandKey(char character, engine::KeyCode key) override
    {
        const char letter = base::toUpper(character);
        const std::size_t line = m_letters.find(letter);
        if (line != std::string_view::npos)
            m_typed = static_cast<int>(line);
        else if (letter == 0 || letter != m_closingLetter)
            return GamePopup::onCommandKey(character, key);
        // Shared by both kinds of letter. After the closing letter nothing has been typed, so the
        // menu reports a plain cancel.
        onButton(engine::kCommandCancel);
        return true;
    }

private:
    std::string_view m_letters;
    char m_closingLetter;
    std::optional<int> m_typed;
};

} // namespace

void runMainMenu(Context& context)
{
    // The menu is a temporary and is gone before the choice is carried out. An answer that is none
    // of the choices matches no case and does nothing.
    const MainChoice choice{GameMenu(context, kMainLetters, 'Q').runSection("GMENU_MAIN")};
    switch (choice) {
    case MainChoice::Map: runMapMenu(context); break;
    case MainChoice::Load: loadGameCommand(context); break;
    case MainChoice::NewGame: quitToTitle(context); break;
    case MainChoice::Preferences: showPreferences(context); break;
    case MainChoice::Audio: context.screens().media->showAudioPreferences(); break;
    case MainChoice::Retire: confirmRetire(context); break;
    case MainChoice::Save: saveGameCommand(context); break;
    case MainChoice::Quit: confirmQuit(context); break;
    }
}

void runMapMenu(Context& context)
{
    MainScreen& screen = context.mainScreen();
    // The zoom line names what it will do, not the present state. The text must be filled in
    // before the section is loaded.
    context.popups().fill({context.label(screen.view().isZoomedOut() ? rules::Label::ZoomIn : rules::Label::ZoomOut)});
    const MapChoice choice{GameMenu(context, kMapLetters, 0).runSection("GMENU_MAP")};
    switch (choice) {
    case MapChoice::Grid: screen.toggleGrid(); break;
    case MapChoice::Centre:
        // Without a selected unit the view stays where it is.
        if (const rules::Unit* unit = selectedUnit(context))
            screen.view().centreOn(unit->pos);
        break;
    case MapChoice::ReducedView: screen.toggleReducedView(); break;
    case MapChoice::Cities: showCityList(context); break;
    case MapChoice::Zoom: screen.toggleZoom(); break;
    }
}

} // namespace interface
