#pragma once

#include "rules/diplomacy/meeting.h"
#include "rules/ports/ports.h"

#include <algorithm>
#include <functional>
#include <map>

namespace rules {

/// Ports that note every text shown to the player and answer questions as the test has arranged.
class RecordingPorts : public Prompter, public Notifier, public Stage, public Host {
public:
    struct Shown {
        std::string key;
        Slots slots;
        std::vector<std::string> lines; ///< A report's lines, or the choices of a list.
    };

    operator Ports() { return {*this, *this, *this, *this}; }

    /// How often the text has been shown, in whatever way.
    int count(std::string_view key) const { return static_cast<int>(std::ranges::count(shown, key, &Shown::key)); }

    /// The text slots of the last showing of the text, in the order in which they were filled.
    std::vector<std::string> textsOf(std::string_view key) const
    {
        std::vector<std::string> texts;
        if (const auto last = std::ranges::find(shown.rbegin(), shown.rend(), key, &Shown::key); last != shown.rend()) {
            for (const auto& [slot, phrase] : last->slots.texts())
                texts.push_back(phrase.text);
        }
        return texts;
    }

    int ask(std::string_view key, const Slots& slots) override { return note(key, slots); }
    int choose(std::string_view key, const Slots& slots, const std::vector<Choice>& choices) override
    {
        std::vector<std::string> lines;
        for (const Choice& choice : choices)
            lines.push_back(choice.text);
        return note(key, slots, lines);
    }

    /// Takes the arranged technology, else the advised one.
    ResearchAnswer askResearch(const ResearchQuestion& question) override
    {
        const int tech = choose(question.key, question.slots, question.techs);
        return {tech == kDismissed ? question.techs.front().value : tech};
    }

    void techPopup(std::string_view key, const Slots& slots, int) override { note(key, slots); }
    void embassyPopup(std::string_view key, const Slots& slots) override { note(key, slots); }
    void openDiplomacy(const Meeting& meeting) override
    {
        meetings.push_back(meeting);
        if (duringMeeting)
            duringMeeting();
    }

    void popup(std::string_view key, const Slots& slots) override { note(key, slots); }
    void summary(std::string_view key, const Slots& slots) override { note(key, slots); }
    void mapMessage(core::TilePos, std::string_view key, const Slots& slots, bool) override
    {
        ++mapMessages;
        note(key, slots);
    }
    void report(std::string_view key, const Slots& slots, const std::vector<std::string>& lines) override
    {
        note(key, slots, lines);
    }
    void spaceshipPartAdded(int) override
    {
        if (whileShipShown)
            whileShipShown();
    }
    void closingSequence(GameResult, int) override { note("closing sequence", {}); }
    void historyBook() override { note("history book", {}); }

    std::string label(Label label) const override { return "L" + std::to_string(static_cast<int>(label)); }
    void errorBox(std::string_view title, std::string_view text) override { note(title, {text}); }
    void pause(int milliseconds) override { pauses.push_back(milliseconds); }
    void beginFight(const Fight&) override { ++fightsShown; }
    void openCityScreen(City& city) override
    {
        if (onCityScreen)
            onCityScreen(city);
    }

    /// The answer to each key; any other question is dismissed.
    std::map<std::string, int, std::less<>> answers;
    std::vector<Shown> shown;
    std::vector<Meeting> meetings;
    /// How many of `shown` were map messages.
    int mapMessages = 0;
    /// How many fights the local player has watched.
    int fightsShown = 0;
    /// The pauses of what the local player watches, in milliseconds.
    std::vector<int> pauses;
    /// What the local player does on the negotiation screen.
    std::function<void()> duringMeeting;
    /// What the local player does on the city screen, which the rules open.
    std::function<void(City&)> onCityScreen;
    /// What the local player does on the spaceship's screen, which a new part opens.
    std::function<void()> whileShipShown;

private:
    int note(std::string_view key, const Slots& slots, std::vector<std::string> lines = {})
    {
        shown.push_back({std::string(key), slots, std::move(lines)});
        const auto answer = answers.find(key);
        return answer != answers.end() ? answer->second : kDismissed;
    }
};

} // namespace rules
