/*
 * Keeps one table of small symbols, shared through the engine, and draws rows of them. The table
 * is filled from two sheets in turn, and a CityIcon is used directly as the index into it.
 */
#include "screens/city/city_icons.h"

#include "engine/engine.h"
#include "interface/context.h"
#include "interface/style/sheet.h"

#include <vector>

namespace screens {
namespace {

class CityIconTable {
public:
    explicit CityIconTable(engine::Engine& engine)
    {
        const interface::Sheet icons(engine, city_sheets::kIcons.file);
        // The order of the two appends must match the numbering of CityIcon: the lit icons come
        // after the cells of the first sheet.
        append(icons, city_sheets::iconCells(icons.size()));
        append(interface::Sheet(engine, city_sheets::kLitIcons.file), city_sheets::kLitIcons);
    }

    const engine::Sprite& operator[](CityIcon icon) const { return m_cityIcons[static_cast<std::size_t>(icon)]; }

private:
    void append(const interface::Sheet& sheet, const interface::SheetCells& cells)
    {
        for (int index = 0; index < cells.count; ++index)
            m_cityIcons.push_back(sheet.cut(cells[index], engine::Trim::Yes));
    }

    std::vector<engine::Sprite> m_cityIcons;
};

} // namespace

const engine::Sprite& cityIcon(const interface::Context& context, CityIcon icon)
{
    return context.engine().shared<CityIconTable>()[icon];
}

void drawIconRow(engine::Canvas& canvas, const engine::Sprite& icon, int count, engine::Point first, int step)
{
    // A count of zero or less draws nothing, so callers may pass a negative surplus.
    for (int index = 0; index < count; ++index)
        icon.draw(canvas, first + engine::Point{index * step, 0});
}

} // namespace screens
