#include "interface/map/terrain_sprites.h"

#include "interface/style/sheet.h"

namespace interface {

void TerrainSprites::load(engine::Engine& engine)
{
    m_cuts.clear();
    std::optional<Sheet> sheet;
    std::string_view openFile;
    for (const core::SheetCut& cut : core::kSheetCuts) {
        if (cut.file != openFile)
            sheet.emplace(engine, cut.file);
        openFile = cut.file;
        if (cut.set == core::ArtSet::Territory)
            sheet->withTransparent(0).withTransparent(1);

        std::vector<engine::Sprite>& cells = m_cuts.emplace_back();
        for (int cell = 0; cell < cut.count; ++cell)
            cells.push_back(sheet->cut(cut.cellRect(cell)));
    }
}

const engine::Sprite& TerrainSprites::operator[](core::ArtPiece piece) const
{
    const std::optional<int> cut = core::cutIndexOf(piece);
    return cut && !m_cuts.empty() ? m_cuts[*cut][piece.cell] : m_none;
}

} // namespace interface
