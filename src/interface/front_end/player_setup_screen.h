#pragma once

#include "interface/animation/leader_head.h"
#include "interface/front_end/setup_choices.h"
#include "interface/front_end/setup_screen.h"

namespace interface {

/// The second screen of a new game: the player's nation and names, the opponents, the rules and the difficulty.
class PlayerSetupScreen final : public SetupScreen {
public:
    /// The choices are changed as the player makes them.
    PlayerSetupScreen(Context& context, PlayerChoices& choices);
    ~PlayerSetupScreen() override;

    /// True when the player has confirmed.
    bool run();

    void onLeftClick(engine::Point at) override;
    void onRightClick(engine::Point at) override;
    void onCommand(int id) override;

private:
    class OpponentSelector;

    const core::Race* chosenRace() const;
    const std::string& nameOfRace(int race) const;

    void createSelectors();
    void refreshSelectors();
    void closeSelectors();
    void startHead();
    bool onFrame();

    void chooseRace(int race);
    void openPageOf(int race);
    void editCustomNames();

    void drawChoices() override;
    void drawRaces();
    void drawLeader();
    void drawOpponents();
    void drawRules();
    void drawDifficulty();

    PlayerChoices& m_choices;
    LeaderHead m_head;
    engine::Sprite m_unknownLeader;
    ButtonStates m_customButton;
    ButtonStates m_descriptionArt;
    engine::PushButton m_descriptionButton;
    std::vector<std::unique_ptr<OpponentSelector>> m_selectors;
    bool m_editingNames = false;
};

} // namespace interface
