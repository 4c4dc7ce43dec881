#pragma once

#include "rules/city/governor_settings.h"
#include "rules/ports/label.h"

#include <string>
#include <string_view>

namespace rules {

/// The program that runs the game. This base is the silent form: no window, no texts.
class Host {
public:
    virtual ~Host() = default;

    // Keeping the window alive.

    /// Dispatches what is pending, but for keyboard and mouse input.
    virtual void pumpNonInputMessages() {}
    virtual void pumpAllMessages() {}

    // Leaving the game.

    /// Set when the running game is to end, by the player or by the rules.
    bool quitGame = false;
    /// With `quitGame`: the title menu follows, rather than the end of the program.
    bool backToTitle = false;

    // Long work.

    /// Shows or removes the wait cursor. Calls nest.
    virtual void setBusy(bool /*busy*/) {}
    /// Opens a progress bar unless one is showing. True when it did; the caller then ends it.
    virtual bool beginProgress(int /*steps*/, bool /*centred*/) { return false; }
    virtual void advanceProgress(int /*steps*/, std::string_view /*text*/ = {}) {}
    virtual void endProgress() {}
    virtual void errorBox(std::string_view /*title*/, std::string_view /*text*/) {}
    /// A diagnostic line, for developers only.
    virtual void debugLine(std::string_view /*text*/) {}

    // Texts and files.

    virtual std::string label(Label /*label*/) const { return {}; }
    /// The language of the texts; 0 is the default one.
    virtual int language() const { return 0; }
    /// What the player has chosen for the governors of new cities.
    virtual GovernorSettings governorDefaults() const { return {}; }
    /// The most parts that the palace has in any style; 0 until its art has been loaded.
    virtual int largestPalacePartCount() const { return 0; }
    /// Writes the autosave of the turn, if the player wants them.
    virtual void autosave() {}
};

/// Shows the wait cursor for as long as it lives.
class BusyScope {
public:
    explicit BusyScope(Host& host) : m_host(host) { m_host.setBusy(true); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope() { m_host.setBusy(false); }

private:
    Host& m_host;
};

} // namespace rules
