// Painting the map with the three brushes, and the context menu that takes things off a tile.

#include "editor/dialogs/map_dialogs.h"
#include "editor/document/document.h"
#include "editor/game_text.h"
#include "editor/map/map_view.h"

#include "core/mapdraw/corners.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

namespace editor {
namespace {

using core::TilePos;

constexpr int kOverlayCount = 10;
// Tiles painted at each brush size, the squares of 1, 3, 5 and 7. paintTerrain() takes that many
// entries from the start of `core::tileSpiral`, so size 2 uses entries 0 to 24.
constexpr std::array<int, COrv3EditView::kBrushSizes> kBrushTiles = {1, 9, 25, 49};

// Overlay entries are numbered upwards from kChoiceFirstOverlay, so it must stay the highest value
// here. Railroad, overlay 6, becomes choice 10.
enum ContextChoice { kChoiceGrid = 1, kChoiceResource = 2, kChoiceClear = 3, kChoiceFirstOverlay = 4 };

QStringList namesOf(const COrv3EditDoc& document, const char* tag)
{
    NameList names;
    // The document writes the names through the pointer inside the ItemRef. The cast is there
    // because the query is made on a non-const document.
    const_cast<COrv3EditDoc&>(document).QueryItem(REQ_FILL_COMBO, ItemRef(tag, &names), kScopeNotMap);
    QStringList list;
    for (const std::string& name : names)
        list << toQString(name);
    return list;
}

} // namespace

const QStringList& COrv3EditView::OverlayNames()
{
    // The position in this list is cast straight to `core::Overlay`, so the order must follow that
    // enum and the length must match kOverlayCount.
    static const QStringList names = {
        tr("River"), tr("Goody Hut"), tr("Barbarian Camp"), tr("Fortress"),  tr("Irrigation"),
        tr("Mine"),  tr("Railroad"),  tr("Road"),           tr("Pollution"), tr("Player Starting Location")};
    return names;
}

const QStringList& COrv3EditView::SpecialTerrainNames()
{
    // Entry n names brush item kBonusGrasslandItem + n.
    static const QStringList names = {tr("Bonus Grassland"), tr("Snow-Capped Mountains"), tr("Pine Forest")};
    return names;
}

int COrv3EditView::countOf(const char* tag) const
{
    int count = 0;
    const_cast<COrv3EditDoc&>(m_document).QueryItem(REQ_GET_COUNT, ItemRef(tag, &count), kScopeNotMap);
    return count;
}

// Fits the three brushes to the rules now in force, then renews the name of the current one. Each
// slot gets its bounds before its item is set again.
void COrv3EditView::ResetBrushes()
{
    BrushSlot& terrain = slot(BrushKind::Terrain);
    terrain.lowerBound = 0;
    terrain.upperBound = kTerrainItemCount - 1;
    terrain.setItem(terrain.item);

    const int goods = countOf("GOOD");
    BrushSlot& resource = slot(BrushKind::Resource);
    resource.lowerBound = 0;
    // With no goods the upper bound is 0, not -1, so the range still holds one item although no
    // good stands behind it.
    resource.upperBound = std::max(goods - 1, 0);
    resource.setItem(resource.item);
    // A resource brush without goods could place nothing, so the terrain brush takes over with its
    // first item.
    if (m_brushKind == BrushKind::Resource && goods == 0) {
        m_brushKind = BrushKind::Terrain;
        terrain.setItem(0);
    }

    BrushSlot& overlay = slot(BrushKind::Overlay);
    overlay.lowerBound = 0;
    overlay.upperBound = kOverlayCount - 1;
    overlay.setItem(overlay.item);

    // The name of the current item, from the rules where they have one.
    BrushSlot& current = slot(m_brushKind);
    const core::RuleSet& rules = m_document.Rules();
    if (m_brushKind == BrushKind::Terrain) {
        // Items from kBonusGrasslandItem upwards have no name in the rules. An item that neither
        // list covers keeps the name it had.
        if (current.item >= kBonusGrasslandItem)
            current.name = SpecialTerrainNames()[current.item - kBonusGrasslandItem];
        else if (current.item < rules.terrainCount())
            current.name = toQString(rules.terrains[static_cast<std::size_t>(current.item)].name);
    } else if (m_brushKind == BrushKind::Resource) {
        if (current.item < rules.goodCount())
            current.name = toQString(rules.goods[static_cast<std::size_t>(current.item)].name);
    } else {
        current.name = OverlayNames()[current.item];
    }
    emit statusChanged();
}

// Makes the kind current along with its item and name; the slots of the other kinds keep theirs,
// so going back to a kind finds its last choice.
void COrv3EditView::SelectBrushItem(BrushKind kind, int item, const QString& name)
{
    m_brushKind = kind;
    slot(kind).setItem(item);
    slot(kind).name = name;
    emit statusChanged();
}

void COrv3EditView::OnMapSelectTerrain()
{
    // The position picked in the dialog becomes the brush item itself, so the special names have
    // to start at position kBonusGrasslandItem.
    const QStringList names = namesOf(m_document, "TERR") + SpecialTerrainNames();
    CSelectItemDlg dialog(tr("Select Terrain Type"), tr("Select a terrain type:"), names, slot(BrushKind::Terrain).item,
                          this);
    // An accepted dialog can still have nothing selected, which shows as a negative index.
    if (dialog.exec() == QDialog::Accepted && dialog.GetSelectedIndex() >= 0)
        SelectBrushItem(BrushKind::Terrain, dialog.GetSelectedIndex(), dialog.GetSelectedText());
}

void COrv3EditView::OnMapSelectResource()
{
    CSelectItemDlg dialog(tr("Select Good"), tr("Select a good:"), namesOf(m_document, "GOOD"),
                          slot(BrushKind::Resource).item, this);
    if (dialog.exec() == QDialog::Accepted && dialog.GetSelectedIndex() >= 0)
        SelectBrushItem(BrushKind::Resource, dialog.GetSelectedIndex(), dialog.GetSelectedText());
}

void COrv3EditView::OnMapSelectOverlay()
{
    CSelectItemDlg dialog(tr("Select Overlay"), tr("Select an overlay:"), OverlayNames(), slot(BrushKind::Overlay).item,
                          this);
    if (dialog.exec() == QDialog::Accepted && dialog.GetSelectedIndex() >= 0)
        SelectBrushItem(BrushKind::Overlay, dialog.GetSelectedIndex(), dialog.GetSelectedText());
}

// Sizes count from 0 and apply to the terrain brush alone. The clamp keeps the size a valid index
// into kBrushTiles: 7 becomes 3, the 49-tile brush.
void COrv3EditView::SetBrushSize(int size)
{
    if (m_brushKind != BrushKind::Terrain)
        return;
    slot(BrushKind::Terrain).size = std::clamp(size, 0, kBrushSizes - 1);
    emit statusChanged();
}

// The mouse

void COrv3EditView::mousePressEvent(QMouseEvent* event)
{
    m_lastMouse = event->position().toPoint();
    // A stroke starts from Idle only, so a press during another mode changes nothing but the
    // remembered mouse position.
    if (event->button() != Qt::LeftButton || !hasMap() || m_mouseMode != MouseMode::Idle)
        return;
    const TilePos tile = PointToTile(m_lastMouse);
    if (!IsOnMap(tile))
        return;
    setMouseMode(MouseMode::Painting);
    // The press counts as the first application, the only one that beeps when the tile refuses the
    // brush; a drag passes over such tiles silently.
    ApplyBrush(tile, PointToVertex(m_lastMouse), true);
}

void COrv3EditView::mouseMoveEvent(QMouseEvent* event)
{
    m_lastMouse = event->position().toPoint();
    // While a button is held, Qt goes on sending moves from outside the viewport. Those must not
    // paint tiles that are out of sight.
    if (m_mouseMode == MouseMode::Painting && hasMap() && viewport()->rect().contains(m_lastMouse)) {
        const TilePos tile = PointToTile(m_lastMouse);
        if (IsOnMap(tile))
            ApplyBrush(tile, PointToVertex(m_lastMouse), false);
    } else if (m_mouseMode == MouseMode::ContextMenu) {
        // contextMenuEvent() leaves its mode set when the menu closes; the next move, or a release
        // of the left button, brings back Idle.
        setMouseMode(MouseMode::Idle);
    }
    emit statusChanged();
}

void COrv3EditView::mouseReleaseEvent(QMouseEvent* event)
{
    m_lastMouse = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        setMouseMode(MouseMode::Idle);
}

void COrv3EditView::setMouseMode(MouseMode mode)
{
    // Every way out of Painting comes through here, be it a release or a context menu, so a stroke
    // cannot end without its closing work.
    if (m_mouseMode == MouseMode::Painting && mode != MouseMode::Painting)
        EndTerrainStroke();
    m_mouseMode = mode;
}

// Work over the whole map that is put off until the stroke ends, rather than repeated for each
// mouse move. Resource and overlay strokes change no terrain and need none of it.
void COrv3EditView::EndTerrainStroke()
{
    if (!hasMap() || m_brushKind != BrushKind::Terrain)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    map().computeContinents();
    map().ClearStrokeMarks();
    QApplication::restoreOverrideCursor();
}

void COrv3EditView::ApplyBrush(TilePos tile, TilePos vertex, bool first)
{
    switch (m_brushKind) {
    case BrushKind::Terrain: paintTerrain(tile); break;
    case BrushKind::Resource: placeResource(tile, first); break;
    case BrushKind::Overlay: placeOverlay(tile, vertex, first); break;
    }
}

void COrv3EditView::markMapModified()
{
    m_document.SetSectionModified(kMapModified, true);
}

void COrv3EditView::refused(bool first)
{
    if (first)
        QApplication::beep();
}

void COrv3EditView::paintTerrain(TilePos centre)
{
    const BrushSlot& brush = slot(BrushKind::Terrain);
    const int item = brush.item;
    // Valid items are those below the rules' terrain count and the special ones from
    // kBonusGrasslandItem to kTerrainItemCount - 1. Anything between the two has no terrain
    // record, so it paints nothing.
    if (item >= kTerrainItemCount || (item < kBonusGrasslandItem && item >= m_document.Rules().terrainCount()))
        return;
    // Random bonus grassland applies only while plain grassland is painted. The same flag goes to
    // the comparison and to the change, so both judge a tile alike.
    const bool randomize = m_randomizeBonusGrassland && item == static_cast<int>(core::TerrainType::Grassland);
    bool changed = false;
    for (int index = 0; index < kBrushTiles[static_cast<std::size_t>(brush.size)]; ++index) {
        const std::optional<TilePos> pos = map().onMap(centre + core::tileSpiral[static_cast<std::size_t>(index)]);
        // Skips spiral positions beyond the map and tiles that already hold the item, so dragging
        // over finished ground does not mark the map modified.
        if (!pos || map().TerrainItem(*pos, randomize) == item)
            continue;
        const core::TerrainType terrain = map().ApplyTerrainItem(item, *pos, randomize);
        map().setTerrainType(*pos, terrain);
        map().tileAt(*pos).setFlags(kStrokeMark);
        changed = true;
    }
    if (!changed)
        return;
    markMapModified();
    // Runs once after the whole brush area is set, not per tile, and before the redraw, so that
    // the view shows the finished terrain.
    map().finishTerrain();
    RedrawAroundTile(centre, brush.size);
}

void COrv3EditView::placeResource(TilePos pos, bool first)
{
    const int good = slot(BrushKind::Resource).item;
    if (!map().CanPlaceGood(pos, good))
        return refused(first);
    markMapModified();
    map().PlaceGood(pos, good);
    RedrawAroundTile(pos);
}

void COrv3EditView::placeOverlay(TilePos pos, TilePos vertex, bool first)
{
    const auto overlay = static_cast<core::Overlay>(slot(BrushKind::Overlay).item);
    // Both positions are passed because a river belongs to a vertex, while the other overlays
    // belong to the tile.
    if (!map().CanPlaceOverlay(pos, overlay, vertex))
        return refused(first);
    markMapModified();
    if (overlay == core::Overlay::River) {
        // The result of onMap() is used unchecked, so CanPlaceOverlay() has to turn down any river
        // vertex that lies off the map.
        map().AddRiverAtVertex(*map().onMap(vertex));
        RedrawAroundTile(*map().onMap(vertex), 1);
        return;
    }
    map().tileAt(pos).setOverlay(overlay);
    RedrawAroundTile(pos);
}

void COrv3EditView::RemoveResource(TilePos pos, bool redraw)
{
    // Returning early keeps the map from being marked modified when there is nothing to remove.
    if (!map().tileAt(pos).hasResource())
        return;
    map().RemoveGood(pos);
    markMapModified();
    if (redraw)
        RedrawAroundTile(pos);
}

void COrv3EditView::RemoveOverlay(TilePos pos, core::Overlay overlay, bool redraw)
{
    if (!map().tileAt(pos).hasOverlay(overlay))
        return;
    map().tileAt(pos).clearOverlay(overlay);
    markMapModified();
    // A river also shows on neighbouring tiles, so its removal redraws one ring more than that of
    // other overlays.
    if (redraw)
        RedrawAroundTile(pos, overlay == core::Overlay::River ? 1 : 0);
}

void COrv3EditView::ClearTile(TilePos pos)
{
    RemoveResource(pos, false);
    for (int overlay = 0; overlay < kOverlayCount; ++overlay)
        RemoveOverlay(pos, static_cast<core::Overlay>(overlay), false);
    // The removals above skip their own redraws; this single one uses size 1, wide enough for a
    // river.
    RedrawAroundTile(pos, 1);
}

void COrv3EditView::contextMenuEvent(QContextMenuEvent* event)
{
    // Leaving Painting here closes a terrain stroke still under way before the menu opens.
    setMouseMode(MouseMode::ContextMenu);
    QMenu menu(this);
    QAction* grid = menu.addAction(tr("&Grid\tCtrl+G"));
    grid->setData(kChoiceGrid);
    const TilePos pos = PointToTile(event->pos());
    // Off the map or on a corner the menu offers the grid alone, so the other choices can use the
    // position below without testing it again.
    if (IsOnMap(pos) && !core::isCorner(pos)) {
        const core::Tile& tile = map().tileAt(pos);
        bool anyAdded = false;
        // A resource number past the rules' goods has no name to show, so it gets no entry of its
        // own and does not by itself bring up Clear Tile.
        if (tile.hasResource() && tile.resource() < m_document.Rules().goodCount()) {
            menu.addSeparator();
            const std::string& name = m_document.Rules().goods[static_cast<std::size_t>(tile.resource())].name;
            menu.addAction(tr("Delete %1").arg(toQString(name)))->setData(kChoiceResource);
            anyAdded = true;
        }
        bool separated = false;
        for (int overlay = 0; overlay < kOverlayCount; ++overlay) {
            if (!tile.hasOverlay(static_cast<core::Overlay>(overlay)))
                continue;
            if (!separated)
                menu.addSeparator();
            separated = true;
            menu.addAction(tr("Delete %1").arg(OverlayNames()[overlay]))->setData(kChoiceFirstOverlay + overlay);
            anyAdded = true;
        }
        if (anyAdded) {
            menu.addSeparator();
            menu.addAction(tr("Clear Tile"))->setData(kChoiceClear);
        }
    }
    QAction* chosen = menu.exec(event->globalPos());
    if (!chosen)
        return;
    const int choice = chosen->data().toInt();
    if (choice == kChoiceGrid)
        OnViewGrid();
    else if (choice == kChoiceResource)
        RemoveResource(pos, true);
    else if (choice == kChoiceClear)
        ClearTile(pos);
    else if (choice >= kChoiceFirstOverlay)
        RemoveOverlay(pos, static_cast<core::Overlay>(choice - kChoiceFirstOverlay), true);
}

} // namespace editor
