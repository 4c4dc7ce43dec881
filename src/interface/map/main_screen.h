#pragma once

#include "core/map/tile_pos.h"
#include "engine/widgets/image_widget.h"
#include "interface/context.h"

#include <memory>

namespace rules {
class Stage;
class Unit;
} // namespace rules

namespace interface {

class Animator;
class ControlPanel;
class MapMessages;
class MapView;
class MiniMapLayer;
class Orders;
class TerrainArt;

/// The game's main window. Its own canvas holds the still picture of the map; whatever moves is drawn on a transparent
/// layer above it. It owns the classes that do the work and hands them its input: include the header of each that you
/// call.
class MainScreen final : public engine::ImageWidget, private GameListener {
public:
    explicit MainScreen(Context& context);
    ~MainScreen() override;

    /// Fills the screen, becomes the main widget and loads the map's art. Once, after the interface's art and fonts.
    void initInterface();

    Context& context() const { return m_context; }
    /// For the games' ports.
    rules::Stage& stage() const { return *m_stage; }
    MapView& view() const { return *m_view; }
    TerrainArt& renderer() const { return *m_renderer; }
    MapMessages& messages() const { return *m_messages; }
    /// The control panel's. It is kept up to date from here; the panel builds it at its size, and draws it.
    MiniMapLayer& miniMap() const { return *m_miniMap; }
    Animator& animator() const { return *m_animator; }
    Orders& orders() const { return *m_orders; }
    ControlPanel& panel() const { return *m_panel; }
    engine::ImageWidget& layer() { return m_layer; }

    // The picture of the map.

    /// Draws as much of it again as the view asks for, and tells the mini-map and the control panel. True when the
    /// picture has changed; it is then for the caller to present.
    bool refreshMap();
    /// Centres on a tile unless it is well inside the view, and then discards pending input. True when it was not.
    bool centreIfOffscreen(core::TilePos pos);
    /// Remembered in the settings.
    void toggleZoom();
    void toggleGrid();
    void toggleReducedView();

    /// The unit that is drawn for a tile's stack, leaving one out of the choice; null for none.
    rules::Unit* unitToShowAt(core::TilePos pos, const rules::Unit* except = nullptr) const;

    /// Shows a section of the popup script over a tile, with the substitution slots as they are now. With `wait` it
    /// returns after the message's first second.
    void showMapMessage(core::TilePos pos, std::string_view key, bool wait);

    // The player's turn.

    /// Returns when the local player has ended it.
    void humanTurn();
    void redrawControlPanel();

    /// Only asks for the map to be drawn at the next frame.
    void draw() override;
    void onMouseWheel(int delta, engine::Point at) override;
    void onMouseMove(engine::Point at) override;
    void onLeftButtonDown(engine::Point at) override;
    void onLeftButtonUp(engine::Point at) override;
    void onLeftClick(engine::Point at) override;
    void onLeftDoubleClick(engine::Point at) override;
    void onRightClick(engine::Point at) override;
    bool onCommandKey(char character, engine::KeyCode key) override;

private:
    void onGameEntered(GameOrigin origin) override;
    void onGameLeft() override;

    Context& m_context;
    engine::ImageWidget m_layer;
    std::unique_ptr<MapView> m_view;
    std::unique_ptr<TerrainArt> m_renderer;
    std::unique_ptr<MapMessages> m_messages;
    std::unique_ptr<MiniMapLayer> m_miniMap;
    std::unique_ptr<Animator> m_animator;
    std::unique_ptr<Orders> m_orders;
    std::unique_ptr<ControlPanel> m_panel;
    std::unique_ptr<rules::Stage> m_stage;
};

} // namespace interface
