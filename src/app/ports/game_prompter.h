/*
 * Implements `rules::Prompter`, so that the rules can ask the player something without dealing
 * with popups or screens. Questions come in through the overridden methods and their answers go
 * back as return values, while a screen that is merely opened returns nothing. The one member is a
 * reference to the interface context, which has to outlive the prompter.
 */
#pragma once

#include "rules/ports/prompter.h"

namespace interface {
class Context;
}

namespace app {

/// Puts the rules' questions to the player, through popups and screens.
class GamePrompter final : public rules::Prompter {
public:
    explicit GamePrompter(interface::Context& context) : m_context(context) {}

    void humanTurn() override;

    int ask(std::string_view key, const rules::Slots& slots) override;
    int askOrCancel(std::string_view key, const rules::Slots& slots) override;
    int choose(std::string_view key, const rules::Slots& slots, const std::vector<rules::Choice>& choices) override;
    rules::ResearchAnswer askResearch(const rules::ResearchQuestion& question) override;
    rules::NextBuildAnswer askNextBuild(std::string_view key, const rules::Slots& slots, const rules::City& city,
                                        rules::Build completed) override;
    void announceGovernment(int tech) override;

    void openCityScreen(rules::City& city) override;
    void openScienceAdvisor() override;
    void stealTechnology(rules::Leader& thief, rules::City& target) override;
    void openPalaceView(int player) override;
    void openDiplomacy(const rules::Meeting& meeting) override;
    bool isNegotiating() const override;

private:
    interface::Context& m_context;
};

} // namespace app
