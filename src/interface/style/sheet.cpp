/*
 * Loads a picture file into a canvas and cuts sprites from it by rectangle or by cell table.
 * loadCells() and loadCell() do both in one step and drop the canvas afterwards.
 */
#include "interface/style/sheet.h"

namespace interface {

Sheet::Sheet(engine::Engine& engine, std::string_view file) : m_canvas(engine)
{
    m_canvas.loadPcx(file);
}

Sheet& Sheet::withTransparent(int index)
{
    m_canvas.replaceColour(engine::Colour::index(index), engine::Colour::index(zdraw::kTransparentIndex));
    return *this;
}

engine::Sprite Sheet::cut(const engine::Rect& cell, engine::Trim trim) const
{
    engine::Sprite sprite;
    sprite.cutFromCanvas(m_canvas, cell, trim);
    return sprite;
}

void Sheet::cut(std::span<engine::Sprite> sprites, const SheetCells& cells) const
{
    // The span's length decides how many cells are cut, so it must not exceed the table's.
    for (int index = 0; engine::Sprite & sprite : sprites)
        sprite = cut(cells[index++]);
}

void Sheet::copyCell(engine::Canvas& target, const engine::Rect& cell) const
{
    // Released first, so that an unreadable sheet leaves the target empty and not with its old
    // picture.
    target.release();
    if (!m_canvas)
        return;
    target.create(cell.size(), m_canvas.depth());
    target.setPalette(m_canvas.palette());
    m_canvas.copyTo(target, cell, {});
}

void loadCells(engine::Engine& engine, std::span<engine::Sprite> sprites, const SheetCells& cells)
{
    // Reads the file at every call; for several cuts keep one Sheet.
    Sheet(engine, cells.file).cut(sprites, cells);
}

engine::Sprite loadCell(engine::Engine& engine, const SheetCells& cells)
{
    return Sheet(engine, cells.file).cut(cells.first);
}

} // namespace interface
