#pragma once

#include "core/map/tile_pos.h"
#include "rules/game/game_result.h"
#include "rules/ports/slots.h"
#include "rules/ports/sound.h"

namespace rules {

class City;
class Leader;
class Unit;

/// Tells the local player what has happened: a key of the popup script with its values, a sound, a splash.
/// Nothing comes back, but a call may block and pump messages. This base is the silent form.
class Notifier {
public:
    virtual ~Notifier() = default;

    /// A popup whose answer does not matter.
    virtual void popup(std::string_view /*key*/, const Slots& /*slots*/ = {}) {}
    /// A popup with more lines of text below the script's own.
    virtual void report(std::string_view /*key*/, const Slots& /*slots*/, const std::vector<std::string>& /*lines*/) {}
    /// A line in the control panel's summary.
    virtual void summary(std::string_view /*key*/, const Slots& /*slots*/ = {}) {}
    /// A timed message at a tile. With `wait`, play is held while it can be read.
    virtual void mapMessage(core::TilePos /*pos*/, std::string_view /*key*/, const Slots& /*slots*/ = {},
                            bool /*wait*/ = true)
    {}
    virtual void playSound(Sound /*sound*/) {}

    // The game.

    /// A historian's ranking of the nations, published when the turn's end finds one due.
    virtual void historyBook() {}
    /// The launch of the local player's spaceship, and its movie.
    virtual void spaceshipLaunched() {}
    /// The game is decided: its music and ambient sounds give way to the title music.
    virtual void gameEnding() {}
    /// The closing screens, the high score and the hall of fame.
    virtual void closingSequence(GameResult /*result*/, int /*winner*/) {}

    // Players.

    /// A popup with the picture of a technology.
    virtual void techPopup(std::string_view /*key*/, const Slots& /*slots*/, int /*tech*/) {}
    /// A popup with the picture of an embassy.
    virtual void embassyPopup(std::string_view /*key*/, const Slots& /*slots*/) {}
    /// Another nation has left the game. `destroyer` is 0 for the barbarians or nobody.
    virtual void announcePlayerDestroyed(int /*destroyed*/, int /*destroyer*/) {}
    virtual void newEraSplash(int /*era*/) {}
    /// Switches to the local player's music of that era.
    virtual void startEraMusic(int /*era*/) {}
    /// Something has happened on which the era music moves on.
    virtual void updateMusic() {}

    /// Opens the encyclopedia at the page with this key.
    virtual void openEncyclopedia(std::string_view /*pageKey*/) {}

    // Cities.

    virtual void playCityEventSound(CityEventSound /*sound*/) {}
    /// A city of any player has begun a great wonder; travellers may bring word of it.
    virtual void wonderStarted(int /*player*/, int /*wonder*/) {}
    /// The splash of a great or small wonder that the local player has completed.
    virtual void wonderCompleted(int /*wonder*/, const City& /*city*/) {}
    /// Shows the local player's spaceship with its new part.
    virtual void spaceshipPartAdded(int /*player*/) {}
    /// For the tutorial, while it is on: a city of any player is restless.
    virtual void noteCivilDisorder(const City& /*city*/) {}

    // Units.
};

} // namespace rules
