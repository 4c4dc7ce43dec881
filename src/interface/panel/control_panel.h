#pragma once

#include "core/scenario/fixed_orders.h"
#include "engine/widgets/push_button.h"
#include "interface/context.h"
#include "interface/panel/panel_layout.h"

namespace interface {

class ActionButtons;
class UnitBox;
struct PanelArt;

/// The controls that lie over the map: the unit box, the mini-map, the selected unit's actions and the buttons that
/// open menus and screens. It covers the screen, and is transparent to the eye and the mouse in between.
/// It shows itself when a game is entered, and hides when that is left.
class ControlPanel final : public engine::ImageWidget, private GameListener {
public:
    explicit ControlPanel(Context& context);
    ~ControlPanel() override;

    /// While they are off, nothing of the panel is seen. For the player who wants a clear map, and the city screen.
    bool areControlsShown() const { return m_controlsShown; }
    void setControlsShown(bool shown);

    ActionPlacement placement() const { return m_placement; }
    void setPlacement(ActionPlacement placement);

    /// The picture of the button that starts the job.
    const engine::Sprite& workerJobIcon(core::Job job);

    /// The summary box is transparent, so its clicks come by way of the map. True when a report was opened.
    bool onSummaryBoxClick(engine::Point at);

    void draw() override;
    void onCommand(int id) override;
    void onMouseMove(engine::Point at) override;
    void onMouseLeave(engine::Point at) override;
    void onLeftButtonDown(engine::Point at) override;
    void onLeftButtonUp(engine::Point at) override;
    void onLeftClick(engine::Point at) override;
    void onRightClick(engine::Point at) override;

private:
    static constexpr std::size_t kScreenButtons = 5;
    static constexpr std::size_t kMenuButtons = 3;

    void onGameEntered(GameOrigin origin) override;
    void onGameLeft() override;

    const PanelArt& art();
    void build();
    void createButtons();
    void createConsoleButton(engine::PushButton& button, int id, engine::Point at, int fontSize);
    void setLetter(engine::PushButton& button, int letter);
    void labelMiniMapButton();
    void updateButtons();
    void drawMiniMapBox();
    void dragMiniMap(engine::Point at);
    void runButton(int id);

    Context& m_context;
    PanelLayout m_layout;
    ActionPlacement m_placement = ActionPlacement::Rows;
    bool m_controlsShown = true;
    bool m_miniMapDragging = false;
    std::vector<std::string> m_interfaceLabels;

    std::unique_ptr<PanelArt> m_art;
    std::unique_ptr<UnitBox> m_unitBox;
    std::unique_ptr<ActionButtons> m_actionButtons;
    engine::PushButton m_miniMapButton;
    std::array<engine::PushButton, kScreenButtons> m_screenButtons;
    std::array<engine::PushButton, kMenuButtons> m_menuButtons;
};

} // namespace interface
