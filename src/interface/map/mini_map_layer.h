#pragma once

#include "core/map/map_grid.h"
#include "engine/graphics/canvas.h"

#include <optional>
#include <vector>

namespace interface {

class Context;

enum class MiniMapOption {
    NoViewFrame = 0x1,
    /// Also the tiles that the local player has not seen.
    WholeWorld = 0x10,
};

/// A small picture of the world: its terrain, or the nations' territories and cities. Until `build` nothing is drawn.
/// Points count from the picture's top-left corner.
class MiniMapLayer {
public:
    explicit MiniMapLayer(Context& context);

    /// Makes the pictures of the present world; an odd width is rounded up. Without territory they show bare land.
    void build(engine::Size size, bool withTerritory);
    /// Paints them again, with territory.
    void rebuild();
    void release();
    engine::Size size() const { return m_visible.size(); }

    /// None off the map.
    std::optional<core::TilePos> pixelToTile(engine::Point pixel) const;
    std::optional<engine::Point> tileToPixel(core::TilePos pos) const;

    void draw(engine::Canvas& target, engine::Point at, base::Flags<MiniMapOption> options = {});
    /// Centres the main map on the tile there.
    void onClick(engine::Point pixel);
    /// Between territory and terrain.
    void togglePicture();
    bool showsTerritory() const { return m_showsTerritory; }

    // Following the game.

    /// The local player may have explored more: the next `draw` looks.
    void markChanged() { m_pending = true; }
    /// Uncovers the tiles that have been explored since the last time; with `all` it copies the others again too.
    void repaintTiles(bool all);
    /// Gives the tiles within so many steps their owners' colours.
    void recolourAround(core::TilePos centre, int radius);
    void tintAllOwned();

    // For the replay, which paints the territories itself. Water is never tinted.

    void tintTile(core::TilePos pos, engine::Colour colour);
    void clearTileTint(core::TilePos pos);
    /// A city's white square, and the same square rubbed out.
    void markTile(core::TilePos pos);
    void markTileGrey(core::TilePos pos);

private:
    struct TileRecord {
        std::vector<engine::Point> pixels;
        bool uncovered = false;
    };

    bool isBuilt() const { return !m_tiles.empty(); }
    const engine::Canvas& displayPicture() const { return m_showsTerritory ? m_territory : m_terrain; }
    const std::vector<engine::Point>& pixelsOf(core::TilePos pos) const { return m_tiles[m_grid.indexOf(pos)].pixels; }

    bool isLand(core::TilePos pos) const;

    void paint();
    void tintByOwner(core::TilePos pos);
    void shadeTile(core::TilePos pos);
    void showTile(core::TilePos pos);
    engine::Rect markArea(core::TilePos pos) const;
    void showMark(const engine::Rect& area);
    void markUncoveredCities();
    void drawViewFrame(engine::Canvas& target, engine::Point at) const;

    Context& m_context;
    core::MapGrid m_grid;
    std::vector<TileRecord> m_tiles; ///< By tile index.
    engine::Canvas m_terrain;
    engine::Canvas m_territory;
    /// The picture on display, black where it is not uncovered.
    engine::Canvas m_visible;
    bool m_showsTerritory = true;
    bool m_pending = false;
};

} // namespace interface
