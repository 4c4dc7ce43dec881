#pragma once

#include "core/mapdraw/sheets.h"
#include "engine/graphics/sprite.h"

#include <vector>

namespace interface {

enum class PieceSize { Full, Half };

/// Every piece of the map's art, cut from its sheets.
class TerrainSprites {
public:
    explicit TerrainSprites(engine::Engine& engine) : m_engine(engine) {}

    void load();

    /// Empty for a piece that does not exist. The halves of a sheet's pieces are made when the first is asked for.
    const engine::Sprite& sprite(core::ArtPiece piece, PieceSize size = PieceSize::Full) const;

private:
    struct Cut {
        std::vector<engine::Sprite> cells;
        mutable std::vector<engine::Sprite> halves;
    };

    engine::Engine& m_engine;
    std::vector<Cut> m_cuts; ///< One for each entry of `core::kSheetCuts`.
    engine::Sprite m_none;
};

} // namespace interface
