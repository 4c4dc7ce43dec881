#pragma once

#include "base/random.h"
#include "core/map/characteristics.h"
#include "core/scenario/bic_file.h"
#include "rules/game/new_game.h"

namespace interface {

class Context;
enum class TitleChoice;

/// Makes the player's folders and loads the labels, the shared art and the fonts. False when the labels are missing.
[[nodiscard]] bool initFrontEnd(Context& context);
/// Reads the player's preferences into the settings' record and the game, and brings their language into force.
void readPreferences(Context& context);

/// Everything between the start of the program, or the end of a game, and the first turn of the next.
class FrontEnd {
public:
    /// The games that it starts are a function of the seed and of the player's choices.
    FrontEnd(Context& context, std::uint32_t seed) : m_context(context), m_seed(seed) {}

    /// Returns true when a new or loaded game has been entered, and false when the player leaves the program.
    /// With `skipMenu` it begins with a quick start.
    bool runTitleScreen(bool skipMenu);

private:
    enum class Setup { Asked, Quick, Tutorial };
    enum class MapSource { Generator, Scenario };

    void clearFormerGame();
    bool carryOut(TitleChoice choice);
    bool loadDefaultRules();

    bool quickStart(Setup setup);
    bool playScenario();
    bool startGame();
    bool runWorldSetup();
    bool prepareNewGame(Setup setup, MapSource source);
    std::optional<rules::Seating> chooseSeating(Setup setup, int worldPlayers);
    void createWorld(MapSource source, int players);
    void enterNewGame(const rules::Seating& seating);
    std::uint32_t nextSeed();

    Context& m_context;
    std::uint32_t m_seed;
    /// As last chosen, for the next game.
    core::WorldCharacteristics m_world;
};

} // namespace interface
