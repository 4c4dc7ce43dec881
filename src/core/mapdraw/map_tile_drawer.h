#pragma once

#include "base/flags.h"
#include "core/map/tile.h"
#include "core/mapdraw/sheets.h"

#include <cstdint>

namespace core {

class Map;
struct RuleSet;

/// The first four are drawn at corners, the others on tiles.
enum class MapLayer : std::uint32_t {
    Ground = 0x0001,
    LateRivers = 0x0002,
    EarlyRivers = 0x0004, ///< Those beside cities and mountains, which then cover them.
    Floodplains = 0x0008,
    Mountains = 0x0010,
    Woods = 0x0020,
    FlatDetail = 0x0040,
    SiteFeatures = 0x0080,
    Grid = 0x0100,
    Borders = 0x0200,
    Roads = 0x0400,
    Irrigation = 0x0800,
    Resources = 0x1000,
    Cities = 0x2000,
    Hills = 0x4000,
    Pollution = 0x8000,
};
using MapLayers = base::Flags<MapLayer>;

/// Decides which piece of art goes where on a map, and in which order. It holds no pictures and knows no players: the
/// game and the editor each derive a renderer, which keeps its target and its viewer and does the drawing.
///
/// Variants are pseudo-random, but depend only on the map's seed and the tile, so a tile always looks the same.
/// Throughout, `pos` is a wrapped position on the map and `at` the top-left corner of a box on the target.
class MapTileDrawer {
public:
    virtual ~MapTileDrawer() = default;

    /// Both must outlive the drawer, or the next call.
    void attachMap(const Map& map, const RuleSet& rules);

    /// Runs `drawTiles` for each of the five passes; nothing for a map without tiles.
    void drawView();
    /// Draws the given layers of one tile or corner.
    void drawTileLayers(TilePos pos, base::Point at, MapLayers layers);

    bool isGridOn() const { return m_isGridOn; }
    virtual void toggleGrid() { m_isGridOn = !m_isGridOn; }

    /// Outlines the tiles within `radius` steps of `centre`, until `hideRange`.
    void showRange(int radius, TilePos centre) { m_range = Range{radius, centre}; }
    void hideRange() { m_range.reset(); }

protected:
    enum class Knowledge { Viewers, True };

    const Map& map() const { return *m_map; }
    /// An offset at the present zoom.
    base::Point zoomed(base::Point offset) const;

    // How the renderer is set

    /// Tile boxes are then half as large, and the renderer halves every piece.
    virtual bool isZoomedOut() const { return false; }
    /// Leaves out everything that people have made.
    virtual bool isReducedView() const { return false; }
    virtual bool showsYieldMarks() const { return false; }
    /// What is built on a tile or lies there. Without players everybody knows the truth.
    virtual TileFlags overlaysAt(TilePos pos, Knowledge knowledge) const;
    /// The era in which fortresses and colonies are drawn.
    virtual int buildingEra() const { return 0; }

    // What the renderer draws

    /// Calls `drawTileLayers` for every position in view, row by row from the top and from left to right.
    virtual void drawTiles(MapLayers layers) = 0;
    /// The piece may not exist; see `cutIndexOf`.
    virtual void drawPiece(ArtPiece piece, base::Point at) = 0;
    /// A piece of `ArtSet::Territory`, to be shown in the owner's colours.
    virtual void drawBorderEdge(int /*owner*/, ArtPiece piece, base::Point at) { drawPiece(piece, at); }
    /// `at` is already the corner of the icon's own box. Whether the viewer knows the good is left to the renderer.
    virtual void drawResourceIcon(int icon, TilePos pos, base::Point at);
    /// Called for tiles that hold a city.
    virtual void drawCity(TilePos /*pos*/, base::Point /*at*/) {}
    /// Called for every tile, whether or not the grid is on.
    virtual void drawGridCell(TilePos /*pos*/, base::Point /*at*/) {}
    /// Called for the tiles within the range that is shown.
    virtual void drawRangeOutline(TilePos /*pos*/, base::Point /*at*/) {}
    /// The last call for a tile, unless the view is reduced.
    virtual void afterGrid(TilePos /*pos*/, base::Point /*at*/) {}

private:
    struct Range {
        int radius;
        TilePos centre;
    };

    void drawCornerLayers(TilePos pos, base::Point at, MapLayers layers);
    void drawCornerTerrain(TilePos pos, base::Point at);
    void drawPolarIce(TilePos pos, base::Point at);
    void drawRivers(TilePos pos, base::Point at, MapLayers layers);
    void drawRelief(TilePos pos, base::Point at, MapLayers layers);
    void drawBorders(TilePos pos, base::Point at);
    void drawFlatDetail(TilePos pos, base::Point at);
    void drawIrrigation(TilePos pos, base::Point at);
    void drawWoods(TilePos pos, base::Point at);
    void drawRoads(TilePos pos, base::Point at);
    void drawRailroads(TilePos pos, base::Point at);
    void drawSiteFeatures(TilePos pos, base::Point at);
    void drawPollution(TilePos pos, base::Point at);
    void drawResource(TilePos pos, base::Point at);
    void drawMarks(TilePos pos, base::Point at);

    bool isKnown(TilePos pos, TileFlag overlay) const { return overlaysAt(pos, Knowledge::Viewers).has(overlay); }

    const Map* m_map = nullptr;
    const RuleSet* m_rules = nullptr;
    bool m_isGridOn = false;
    std::optional<Range> m_range;
};

} // namespace core
