#pragma once

#include "core/mapdraw/corners.h"
#include "core/mapdraw/map_tile_drawer.h"
#include "interface/map/terrain_sprites.h"

#include <map>

namespace rules {
class City;
class GameState;
} // namespace rules

namespace interface {

class Context;
class MapView;

/// The game's map renderer: the world as the local player knows it, with its labels and the fog of war.
/// The grid and the range outline are switched through its base; ask the view for a redraw afterwards.
class TerrainArt final : public core::MapTileDrawer {
public:
    TerrainArt(Context& context, const MapView& view);

    void loadArt() { m_sprites.load(); }
    /// A good's picture by its icon number, or with `shadow` what is drawn under it through `shadeTable`.
    const engine::Sprite& sprite(int icon, bool shadow = false) const;
    /// Both, one over the other.
    void drawGood(engine::Canvas& target, int icon, engine::Point at, PieceSize size = PieceSize::Full) const;

    /// Paints at least that part of the view.
    void draw(engine::Canvas& target, engine::Rect area);
    /// One tile with the ground around it, at full size and without fog.
    void drawLoneTile(engine::Canvas& target, core::TilePos pos, engine::Point centre);

    /// Remembered in the settings.
    void toggleGrid() override;
    /// Switches the grid on when the settings have it on; a new game calls it.
    void restoreGrid();
    /// While there is one, the fog lies on all but the tiles that this city may work.
    void setWorkAreaCity(const rules::City* city);

private:
    /// A tile or a corner, and the top-left corner of its box.
    struct Placement {
        core::TilePos pos;
        engine::Point at;
    };

    void beginPicture(engine::Canvas& target, PieceSize size);
    void placeKnownPositions(const engine::Rect& area);
    bool isWorthDrawing(core::TilePos pos) const;
    void drawFogLayer(const engine::Rect& area);
    core::Sight sightOf(core::TilePos unwrapped, const rules::City* workAreaCity) const;
    void drawDiamond(engine::Point at, engine::Colour colour);
    const engine::Palette& borderPalette(int owner, const engine::Sprite& edge);

    bool isZoomedOut() const override { return m_size == PieceSize::Half; }
    bool isReducedView() const override;
    bool showsYieldMarks() const override;
    core::TileFlags overlaysAt(core::TilePos pos, Knowledge knowledge) const override;
    int buildingEra() const override;

    void drawTiles(core::MapLayers layers) override;
    void drawPiece(core::ArtPiece piece, engine::Point at) override;
    void drawBorderEdge(int owner, core::ArtPiece piece, engine::Point at) override;
    void drawResourceIcon(int icon, core::TilePos pos, engine::Point at) override;
    void drawCity(core::TilePos pos, engine::Point at) override;
    void drawGridCell(core::TilePos pos, engine::Point at) override;
    void drawRangeOutline(core::TilePos pos, engine::Point at) override;

    Context& m_context;
    const MapView& m_view;
    TerrainSprites m_sprites;
    std::map<int, engine::Palette> m_borderPalettes; ///< By player colour.
    int m_workAreaCity = -1;

    // The picture that is being drawn.
    rules::GameState* m_state = nullptr;
    engine::Canvas* m_target = nullptr;
    PieceSize m_size = PieceSize::Full;
    int m_player = 0; ///< Whose knowledge it shows; 0 knows everything.
    std::vector<Placement> m_placements;
};

} // namespace interface
