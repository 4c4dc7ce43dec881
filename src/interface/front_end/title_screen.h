#pragma once

#include "engine/widgets/list_view.h"
#include "interface/context.h"

namespace interface {

/// The entries of the title menu, in its order.
enum class TitleChoice {
    NewGame,
    QuickStart,
    Tutorial,
    LoadGame,
    LoadScenario,
    HallOfFame,
    Preferences,
    AudioPreferences,
    Credits,
    Quit,
};

/// The title picture with its menu. It covers the main screen from its construction until a game is entered.
class TitleScreen final : public engine::ImageWidget, private GameListener {
public:
    explicit TitleScreen(Context& context);

    /// Shows the menu with that entry selected, and waits for a choice.
    TitleChoice runTitleMenu(int selected);

    void draw() override;
    void onCommand(int id) override;

private:
    void onGameEntered(GameOrigin origin) override;
    void buildMenu(int selected);
    void onTitleMenuChoice(int id);
    void drawNoticeVeil(engine::Canvas& screen, engine::Point top);

    Context& m_context;
    std::string m_versionLine;
    engine::ListView m_titleMenuList;
    TitleChoice m_titleMenuChoice = TitleChoice::Quit;
};

} // namespace interface
