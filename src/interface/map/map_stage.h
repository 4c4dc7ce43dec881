#pragma once

#include "rules/ports/stage.h"

namespace interface {

class Context;
class MainScreen;

/// The part of the Stage that moves the view and has the map, the mini-map and the screens above it drawn again.
class MapStage : public rules::Stage {
public:
    explicit MapStage(MainScreen& screen) : m_screen(screen) {}

    void centreOn(core::TilePos pos) override;
    bool centreIfOffscreen(core::TilePos pos) override;
    void redrawMap() override;
    void redrawMiniMap() override;
    void redrawControlPanel() override;

    // A class that animates the units passes these on.
    void unitRemoved(rules::Unit& unit) override;
    void selectUnit(rules::Unit* unit) override;

    void tileRevealed(core::TilePos pos) override;
    void tileExplored(core::TilePos pos) override;
    void queueTileRefresh(core::TilePos pos) override;

    void redrawIfShown(core::TilePos pos, int radius) override;
    void recolourMiniMap(core::TilePos pos, int radius) override;
    void redrawCityScreen() override;
    void redrawCityView(const rules::City& city) override;

protected:
    MainScreen& screen() const { return m_screen; }
    Context& context() const;

private:
    MainScreen& m_screen;
};

} // namespace interface
