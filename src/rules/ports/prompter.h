#pragma once

#include "core/map/tile_pos.h"
#include "rules/city/build.h"
#include "rules/ports/slots.h"

#include <optional>

namespace rules {

class City;
class Leader;
class Unit;
struct Meeting;

/// A line of a popup's list, and the answer that choosing it gives.
struct Choice {
    std::string text;
    int value = 0;
};

/// What the player makes of a city's finished build.
struct NextBuildAnswer {
    std::optional<Build> chosen; ///< The line left selected in the list.
    bool viewCity = false;       ///< The popup's first choice was taken.
};

/// The popup in which the local player chooses what to research.
struct ResearchQuestion {
    std::string_view key;
    Slots slots;
    std::vector<Choice> techs; ///< For drop-down slot 0, the advised one first; each value is a technology.
    int pictureOf = -1;        ///< The technology whose picture goes with it, if any.
};

struct ResearchAnswer {
    int tech = -1;             ///< The one selected in the list.
    bool wantsAdvisor = false; ///< The popup ended with any result but 0.
};

/// Questions to the local player whose answer changes the game. Each call blocks until it is answered, and the
/// player may open other screens meanwhile. This base is the silent form: it answers as if nobody were there.
class Prompter {
public:
    /// The answer of a popup that was dismissed; any negative answer means the same.
    static constexpr int kDismissed = -1;

    virtual ~Prompter() = default;

    /// Runs the popup `key` of the script and returns the number of the chosen line or button.
    virtual int ask(std::string_view /*key*/, const Slots& /*slots*/ = {}) { return kDismissed; }

    /// Runs the popup `key` with a list of `choices` and returns the value of the chosen one.
    virtual int choose(std::string_view /*key*/, const Slots& /*slots*/, const std::vector<Choice>& /*choices*/)
    {
        return kDismissed;
    }

    /// Lets the local player give orders until they end the turn, quit or load another game.
    virtual void humanTurn() {}

    // Players: research, government, missions, negotiations.

    /// As `ask`, with a Cancel button.
    virtual int askOrCancel(std::string_view key, const Slots& slots = {}) { return ask(key, slots); }
    virtual ResearchAnswer askResearch(const ResearchQuestion& question) { return {question.techs.front().value}; }
    /// The player may leave it with another research queue.
    virtual void openScienceAdvisor() {}
    /// The science advisor's page on which the local player picks one of the victim's technologies. It grants it.
    virtual void stealTechnology(Leader& /*thief*/, City& /*target*/) {}
    /// Offers a revolution for each government that the technology, just learned, makes possible.
    virtual void announceGovernment(int /*tech*/) {}
    virtual void openPalaceView(int /*player*/) {}
    /// Opens the negotiation screen and returns when the meeting is over; it may have brought war, peace or a deal.
    virtual void openDiplomacy(const Meeting& /*meeting*/) {}
    /// Whether the negotiation screen is open; most notices are held back while it is.
    virtual bool isNegotiating() const { return false; }

    // Cities.

    /// Opens the city screen and returns when it is closed.
    virtual void openCityScreen(City& /*city*/) {}
    /// Runs the popup `key` with the picture of `completed` and, as drop-down 0, the city's `productionChoices`.
    virtual NextBuildAnswer askNextBuild(std::string_view /*key*/, const Slots& /*slots*/, const City& /*city*/,
                                         Build /*completed*/)
    {
        return {};
    }

    // Units.
};

} // namespace rules
