#pragma once

#include "core/mapdraw/sheets.h"
#include "engine/graphics/sprite.h"

#include <vector>

namespace interface {

/// Every piece of the map's art, cut from its sheets.
class TerrainSprites {
public:
    void load(engine::Engine& engine);

    /// Empty for a piece that does not exist.
    const engine::Sprite& operator[](core::ArtPiece piece) const;

private:
    /// For each entry of `core::kSheetCuts`, its cells.
    std::vector<std::vector<engine::Sprite>> m_cuts;
    engine::Sprite m_none;
};

} // namespace interface
