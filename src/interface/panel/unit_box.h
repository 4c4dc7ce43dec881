#pragma once

#include "engine/graphics/canvas.h"

#include <vector>

namespace rules {
class Unit;
}

namespace interface {

class Context;
struct PanelArt;

/// The box at the bottom right: the selected unit with what it carries, or the prompt to end the turn, and the
/// nation's three lines.
class UnitBox {
public:
    UnitBox(Context& context, const PanelArt& art, const engine::Rect& area);

    void drawUnitBox(engine::Canvas& canvas);
    /// These two answer whether the box is to be drawn again.
    bool onUnitBoxClick(engine::Point at);
    bool hover(std::optional<engine::Point> at);

private:
    enum class EndTurnLook { Normal, Dark, Lit };

    /// The selected unit and its cargo, as they stand side by side.
    struct CargoRow {
        std::vector<const rules::Unit*> units;
        int step = 1;
    };

    engine::Point corner() const { return {m_area.left, m_area.centre().y}; }
    engine::Rect endTurnButton() const;
    const engine::Sprite& iconOf(const rules::Unit& unit) const;
    CargoRow cargoRow(const rules::Unit& carrier) const;
    bool isAwaitingEndOfTurn() const;

    void drawUnitStack(engine::Canvas& canvas, const rules::Unit& carrier) const;
    void drawUnitPicture(engine::Canvas& canvas, const rules::Unit& unit) const;
    void drawUnitLines(engine::Canvas& canvas, const rules::Unit& unit) const;
    EndTurnLook drawPrompt(engine::Canvas& canvas);
    void drawPlayerLines(engine::Canvas& canvas) const;

    Context& m_context;
    const PanelArt& m_art;
    engine::Rect m_area;
    int m_selectedUnitId = -1;
    int m_shownUnitId = -1; ///< A passenger that the player has picked from the cargo row.
    int m_blinkCount = 0;
    bool m_wasLit = false;
    bool m_endTurnHovered = false;
};

} // namespace interface
