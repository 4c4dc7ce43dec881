#pragma once

#include "interface/style/interface_art.h"
#include "interface/style/panel_sheets.h"

namespace interface {

/// A picture with soft edges.
struct MaskedSprite {
    engine::Sprite colour;
    engine::Sprite mask;

    /// Its edges are blended with what `underlay` shows at the same place.
    void draw(engine::Canvas& target, engine::Point at, const engine::Canvas& underlay) const
    {
        colour.drawWithMask(mask, underlay, target, at);
    }
};

/// The pictures of the control panel.
struct PanelArt {
    explicit PanelArt(engine::Engine& engine);

    MaskedSprite unitBox;
    MaskedSprite cargoBox;
    MaskedSprite miniMapBox;
    std::array<MaskedSprite, kEndTurnCells.count> endTurn;
    Sprites<kGlobalWarmingCells.count> globalWarming;

    std::array<ButtonStates, kMenuButtonCells.size()> menuButtons;
    Sprites<kMenuButtonCells.size()> menuButtonMasks;
    ButtonStates consoleButton;
    std::array<ButtonStates, kActionButtonCount> actions;
    engine::Sprite actionMask;
};

} // namespace interface
