/*
 * Loads the panel's pictures in one go when the art is constructed, and keeps the cut sprites
 * while the sheets are dropped. Every index used here is a key for the drawing code: actions go by
 * cell and look, end-turn pictures by look, menu buttons by position.
 */
#include "interface/panel/panel_art.h"

#include "interface/style/sheet.h"

namespace interface {
namespace {

MaskedSprite loadMasked(engine::Engine& engine, const MaskedFiles& files)
{
    return {Sheet(engine, files.colour).whole(), Sheet(engine, files.mask).whole()};
}

/// A cell of a file that is divided evenly, whatever its size.
engine::Sprite cutShare(const Sheet& sheet, engine::Size grid, int index)
{
    // A file of 128 by 64 in a grid of 4 by 2 has cells of 32 by 32, and index 5 starts at (32,
    // 32). Pixels left over by the division are not used.
    const engine::Size cell{sheet.size().width / grid.width, sheet.size().height / grid.height};
    return sheet.cut(engine::Rect::at({index % grid.width * cell.width, index / grid.width * cell.height}, cell));
}

} // namespace

PanelArt::PanelArt(engine::Engine& engine)
    : unitBox(loadMasked(engine, kUnitBoxFiles)), cargoBox(loadMasked(engine, kCargoBoxFiles)),
      miniMapBox(loadMasked(engine, kMiniMapBoxFiles)),
      actionMask(cutShare(Sheet(engine, kActionMaskCells.file), kActionGrid, 0))
{
    loadCells(engine, globalWarming, kGlobalWarmingCells);
    loadCells(engine, consoleButton, kConsoleButtonCells);

    constexpr engine::Size kEndTurnGrid{kEndTurnCells.count, 1};
    const Sheet endTurnColours(engine, kEndTurnCells.file);
    const Sheet endTurnMasks(engine, kEndTurnMaskCells.file);
    // Colours and masks are divided by the same grid, so each look gets the mask that fits it.
    for (int look = 0; look < kEndTurnCells.count; ++look)
        endTurn[look] = {cutShare(endTurnColours, kEndTurnGrid, look), cutShare(endTurnMasks, kEndTurnGrid, look)};

    const Sheet menuColours(engine, kMenuButtonsFile);
    const Sheet menuMasks(engine, kMenuButtonMasksFile);
    for (std::size_t button = 0; button < menuButtons.size(); ++button) {
        menuColours.cut(menuButtons[button], kMenuButtonCells[button]);
        // The mask is cut from the first cell alone and serves all states of the button.
        menuButtonMasks[button] = menuMasks.cut(kMenuButtonCells[button].first);
    }

    for (int look = 0; look < kButtonCellCount; ++look) {
        // Each look has a file of its own with all the actions in it, so the sheet is opened once
        // per look.
        const Sheet sheet(engine, kActionCells[look].file);
        for (int action = 0; action < kActionButtonCount; ++action)
            actions[action][look] = cutShare(sheet, kActionGrid, action);
    }
}

} // namespace interface
