#pragma once

#include "engine/graphics/canvas.h"
#include "engine/graphics/sprite.h"
#include "interface/style/sheet_cells.h"

#include <span>

namespace interface {

/// A picture file from which sprites are cut. One that cannot be read is named in the log and gives empty sprites.
///
///     Sheet(engine, kCloseButtonCells.file).cut(m_states, kCloseButtonCells);
class Sheet {
public:
    Sheet(engine::Engine& engine, std::string_view file);

    explicit operator bool() const { return static_cast<bool>(m_canvas); }
    const engine::Canvas& canvas() const { return m_canvas; }
    engine::Size size() const { return m_canvas.size(); }

    /// Makes the pixels of that index transparent in whatever is cut from now on.
    Sheet& withTransparent(int index);

    engine::Sprite cut(const engine::Rect& cell, engine::Trim trim = engine::Trim::No) const;
    engine::Sprite whole() const { return cut(m_canvas.bounds()); }
    /// Fills `sprites` from the first cells of a table.
    void cut(std::span<engine::Sprite> sprites, const SheetCells& cells) const;
    /// Makes `target` an 8-bit canvas of the cell.
    void copyCell(engine::Canvas& target, const engine::Rect& cell) const;

private:
    engine::Canvas m_canvas;
};

/// For a file from which nothing else is cut.
void loadCells(engine::Engine& engine, std::span<engine::Sprite> sprites, const SheetCells& cells);
engine::Sprite loadCell(engine::Engine& engine, const SheetCells& cells);

} // namespace interface
