#pragma once

#include "core/mapdraw/map_tile_drawer.h"
#include "editor/map/art_sheets.h"

#include <QAbstractScrollArea>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace base {
class PathResolver;
}

namespace editor {

class CEditMap;
class COrv3EditDoc;

/// The three kinds of brush.
enum class BrushKind : int { Terrain, Resource, Overlay };

/// One brush: its item within its bounds, that item's name, and for the terrain brush its size.
struct BrushSlot {
    int upperBound = 0;
    int lowerBound = 0;
    QString name;
    int size = 0; ///< 0 to 3 for 1x1 to 7x7.
    int item = 0;

    void setItem(int value) { item = std::clamp(value, lowerBound, upperBound); }
};

/// The map of the open scenario, drawn with the game's terrain art, and the brushes that paint on it.
class COrv3EditView : public QAbstractScrollArea, private core::MapTileDrawer {
    Q_OBJECT

public:
    static constexpr int kBrushSizes = 4;

    COrv3EditView(COrv3EditDoc& document, const base::PathResolver& files, QWidget* parent = nullptr);

    /// Loads the art once; reports what is missing through message boxes.
    void LoadTerrainArt();
    /// After the document replaced its map: brushes re-bounded, scrolled to the origin.
    void ResetView();
    /// The rules may have changed what the brushes offer.
    void ResetBrushes();
    /// After the map changed size or wrapping.
    void UpdateScrollSizes();

    // Map geometry, from a point of the viewport. Not clamped; callers test with `IsOnMap`.
    core::TilePos PointToTile(QPoint point) const;
    core::TilePos PointToVertex(QPoint point) const;
    bool IsOnMap(core::TilePos pos) const;
    /// Repaints the area around a tile, widened by two half tiles per `extra`.
    void RedrawAroundTile(core::TilePos pos, int extra = 0);

    // Display switches
    bool IsGridOn() const { return isGridOn(); }
    bool IsGridCoordinatesOn() const { return m_gridCoordinates; }
    bool IsFoodShieldIconsOn() const { return m_foodShieldIcons; }
    bool IsCleanMapOn() const { return m_cleanMap; }
    void OnViewGrid();
    void OnViewGridCoordinates();
    void OnViewFoodShieldIcons();
    void OnViewCleanMap();

    // Brushes
    BrushKind CurrentBrush() const { return m_brushKind; }
    const BrushSlot& Slot(BrushKind kind) const { return m_slots[static_cast<std::size_t>(kind)]; }
    void SelectBrushItem(BrushKind kind, int item, const QString& name);
    void OnMapSelectTerrain();
    void OnMapSelectResource();
    void OnMapSelectOverlay();
    void SetBrushSize(int size);
    bool RandomizesBonusGrassland() const { return m_randomizeBonusGrassland; }
    void SetRandomizeBonusGrassland(bool on) { m_randomizeBonusGrassland = on; }

    /// The brush's effect on one tile; `first` for the press that starts a stroke.
    void ApplyBrush(core::TilePos tile, core::TilePos vertex, bool first);
    void EndTerrainStroke();
    void RemoveResource(core::TilePos pos, bool redraw);
    void RemoveOverlay(core::TilePos pos, core::Overlay overlay, bool redraw);
    void ClearTile(core::TilePos pos);

    // Map commands
    void OnMapPolarIceCaps();
    void OnMapGenerate();
    void OnMapClear();

    // Texts of the status bar; a pane whose text is missing keeps what it showed
    QString BrushText() const;
    bool IsMouseOverMap() const;
    std::optional<QString> TerrainTextUnderMouse() const;
    QString PositionTextUnderMouse() const;
    std::optional<QString> SeedText() const;

    /// The map's pictures, which the rules pages show too.
    const ArtSheets& Art() const { return m_art; }

    static const QStringList& OverlayNames();
    static const QStringList& SpecialTerrainNames();

signals:
    /// The brush, the tile under the pointer or the map's seed changed.
    void statusChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class MouseMode { Idle, Painting, ContextMenu };

    /// The 128 x 64 block of the map under a point, which holds a tile's diamond and the corners of four neighbours:
    /// the block's tile, and the point's place within the block.
    struct Block {
        int x;
        int y;
        int across;
        int down;
    };
    Block blockAt(QPoint point) const;

    struct Placement {
        core::TilePos pos;
        base::Point at;
    };

    CEditMap& map();
    const CEditMap& map() const;
    bool hasMap() const;
    /// 0 when the map wraps in x, else half a tile: the left half of the first column is not shown.
    int horizontalShift() const;
    QPoint scrollPosition() const;
    BrushSlot& slot(BrushKind kind) { return m_slots[static_cast<std::size_t>(kind)]; }
    void setMouseMode(MouseMode mode);
    void paintTerrain(core::TilePos pos);
    void placeResource(core::TilePos pos, bool first);
    void placeOverlay(core::TilePos pos, core::TilePos vertex, bool first);
    void markMapModified();
    void refused(bool first);
    int countOf(const char* tag) const;
    void invalidate();
    void showRebuiltMap();

    // How the game's renderer is set
    bool isReducedView() const override { return m_cleanMap; }
    bool showsYieldMarks() const override { return m_foodShieldIcons; }
    void drawTiles(core::MapLayers layers) override;
    void drawPiece(core::ArtPiece piece, base::Point at) override;
    void drawResourceIcon(int icon, core::TilePos pos, base::Point at) override;
    void drawGridCell(core::TilePos pos, base::Point at) override;
    void afterGrid(core::TilePos pos, base::Point at) override;

    COrv3EditDoc& m_document;
    const base::PathResolver& m_files;
    ArtSheets m_art;
    bool m_artLoaded = false;

    bool m_cleanMap = false;
    bool m_gridCoordinates = false;
    bool m_foodShieldIcons = false;
    bool m_randomizeBonusGrassland = true;

    BrushKind m_brushKind = BrushKind::Terrain;
    std::array<BrushSlot, 3> m_slots;
    MouseMode m_mouseMode = MouseMode::Idle;
    QPoint m_lastMouse{-1, -1};

    // While painting
    QPainter* m_painter = nullptr;
    std::vector<Placement> m_placements;
};

} // namespace editor
