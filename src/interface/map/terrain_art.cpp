/*
 * Draws the game's map, or one tile of it, as the local player knows it. beginPicture comes first
 * in both cases: it sets the state, target, sprite size and viewer that the other methods read,
 * and empties the list of placements. Positions are then gathered with their places on the screen,
 * and drawTiles goes through that list for the layers it is given. The remaining methods answer
 * what the viewer knows of a tile or put single pieces on the target. Fog is laid over the
 * finished tiles, reckoned at the corners between them.
 */
#include "interface/map/terrain_art.h"

#include "interface/context.h"
#include "interface/map/city_marks.h"
#include "interface/map/map_labels.h"
#include "interface/map/map_view.h"
#include "interface/settings/settings.h"
#include "interface/style/colours.h"
#include "interface/style/interface_art.h"
#include "interface/style/shade_table.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace interface {
namespace {

using core::ArtPiece;
using core::ArtSet;
using core::Sight;
using core::TilePos;
using engine::Canvas;
using engine::Colour;
using engine::Point;
using engine::Rect;

constexpr std::string_view kGridKey = "GridOn";
constexpr auto kGridColour = Colour::raw(0x318C);
constexpr auto kRangeColour = Colour::raw(0x7C00);
/// The player who stands for the true state of the world.
constexpr int kAllKnowing = 0;
// At full size; drawing that follows the zoom passes it through zoomed first.
constexpr Point kHalfTile{core::kTileBox.width / 2, core::kTileBox.height / 2};

/// Calls `visit` for each position of the range grown by one on every side, in the order of drawing.
template <typename Visit>
void forEachPosition(const TileRange& range, Visit visit)
{
    // The range includes both ends, so rows 5 to 7 are visited as 4 to 8. The extra ring brings in
    // pieces that reach into the area from outside.
    for (int y = range.minY - 1; y <= range.maxY + 1; ++y) {
        for (int x = range.minX - 1; x <= range.maxX + 1; ++x)
            visit(TilePos{x, y});
    }
}

/// The nearest of 0..side-1 with the same parity; the side is even.
constexpr int pulledIn(int coordinate, int side)
{
    // Keeping the parity of both coordinates keeps a tile from turning into a corner. With a side
    // of 80, -3 becomes 1 and 82 becomes 78.
    const int parity = coordinate & 1;
    return std::clamp(coordinate, parity, side - 2 + parity);
}

} // namespace

TerrainArt::TerrainArt(Context& context, const MapView& view)
    : m_context(context), m_view(view), m_sprites(context.engine())
{}

const engine::Sprite& TerrainArt::sprite(int icon, bool shadow) const
{
    return m_sprites.sprite({shadow ? ArtSet::ResourceShadows : ArtSet::Resources, 0, icon});
}

void TerrainArt::drawGood(Canvas& target, int icon, Point at, PieceSize size) const
{
    // The shadow goes first so that the icon lies over it.
    m_sprites.sprite({ArtSet::ResourceShadows, 0, icon}, size).drawShaded(target, at, shadeTable());
    m_sprites.sprite({ArtSet::Resources, 0, icon}, size).draw(target, at);
}

void TerrainArt::draw(Canvas& target, Rect area)
{
    beginPicture(target, m_view.isZoomedOut() ? PieceSize::Half : PieceSize::Full);
    MapLabels labels(m_context, m_view, *this);
    // Comes before the clip and the clearing, which must both use the area that the labels return.
    area = labels.coverWhole(area);

    const Canvas::ClipScope clip(target, area);
    // Cleared with the ice caps on too: beyond a pole a tall view would otherwise keep an earlier picture.
    target.fillRect(area, kBlack);
    placeKnownPositions(area);
    drawView();
    // City labels go under the fog and colony labels, drawn after it, stay clear of it.
    labels.drawCities(target);
    if (m_player != kAllKnowing)
        drawFogLayer(area);
    labels.drawColonies(target);
}

void TerrainArt::drawLoneTile(Canvas& target, TilePos pos, Point centre)
{
    beginPicture(target, PieceSize::Full);
    constexpr auto kTileAndCorners = std::to_array<TilePos>({{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}});
    for (const TilePos offset : kTileAndCorners) {
        // Takes half a box off the centre to get a top-left corner, then moves by half a box for
        // each step of the offset. Neighbours off the map are left out.
        if (const std::optional<TilePos> near = map().onMap(pos + offset))
            m_placements.push_back({*near, centre + Point{(offset.x - 1) * kHalfTile.x, (offset.y - 1) * kHalfTile.y}});
    }
    drawView();
}

void TerrainArt::toggleGrid()
{
    MapTileDrawer::toggleGrid();
    m_context.settings().iniSetInt(kGridKey, isGridOn() ? 1 : 0);
}

void TerrainArt::restoreGrid()
{
    // Calls the base method directly, so that reading the setting does not write it back. A grid
    // that is already on stays on.
    if (!isGridOn() && m_context.settings().iniGetInt(kGridKey) != 0)
        MapTileDrawer::toggleGrid();
}

void TerrainArt::setWorkAreaCity(const rules::City* city)
{
    // Keeps the id and not the pointer; the city is looked up again whenever fog is drawn.
    m_workAreaCity = city ? city->id : -1;
}

// What is drawn where.

void TerrainArt::beginPicture(Canvas& target, PieceSize size)
{
    m_state = &m_context.game();
    m_target = &target;
    m_size = size;
    const bool revealsAll = m_state->game.gameFlags.has(rules::GameFlag::RevealMap);
    // Without a local player the map is drawn as for a revealed one: nothing is held back and no
    // fog is laid.
    m_player = revealsAll ? kAllKnowing : m_state->localPlayer.value_or(kAllKnowing);
    m_placements.clear();
    attachMap(m_state->world, m_state->scenario);
}

void TerrainArt::placeKnownPositions(const Rect& area)
{
    // The wrapped position serves to look up the tile and the unwrapped one to place it, so a tile
    // can appear more than once in a world narrower than the view. Rows beyond a pole are not
    // clamped but dropped by onMap.
    forEachPosition(m_view.screenRectToTileRange(area, false), [&](TilePos unwrapped) {
        const std::optional<TilePos> pos = map().onMap(unwrapped);
        if (pos && isWorthDrawing(*pos))
            m_placements.push_back({*pos, m_view.positionToScreen(unwrapped)});
    });
}

bool TerrainArt::isWorthDrawing(TilePos pos) const
{
    const auto isExplored = [&](TilePos near) {
        const std::optional<TilePos> tile = map().onMap(near);
        return tile && m_state->world.tileAt(*tile).isExploredBy(m_player);
    };
    if (m_player == kAllKnowing)
        return true;
    // A tile counts by itself, whereas a corner is shared and is drawn as soon as one tile around
    // it is explored.
    if (!core::isCorner(pos))
        return isExplored(pos);
    // The corners at the poles also draw the ice beside them.
    return pos.y <= 1 || pos.y >= map().height - 2 ||
           std::any_of(core::kTilesAroundCorner.begin(), core::kTilesAroundCorner.end(),
                       [&](TilePos offset) { return isExplored(pos + offset); });
}

void TerrainArt::drawTiles(core::MapLayers layers)
{
    // A call covers the whole list, so layers from a later call lie over those of an earlier one
    // at neighbouring positions too.
    for (const Placement& placement : m_placements)
        drawTileLayers(placement.pos, placement.at, layers);
}

// The fog of war.

void TerrainArt::drawFogLayer(const Rect& area)
{
    const rules::City* workAreaCity = m_state->cities.objectAt(m_workAreaCity);
    forEachPosition(m_view.screenRectToTileRange(area, false), [&](TilePos corner) {
        // Fog pieces sit on corners, each joining the sights of the four tiles around it; the
        // tiles themselves are passed over.
        if (!core::isCorner(corner))
            return;
        std::array<Sight, core::kTilesAroundCorner.size()> sights{};
        // The order of kTilesAroundCorner decides which sight goes in which place, and fogCell
        // relies on it.
        for (std::size_t side = 0; side < sights.size(); ++side)
            sights[side] = sightOf(corner + core::kTilesAroundCorner[side], workAreaCity);
        if (const int cell = core::fogCell(sights); cell != core::kClearFogCell) {
            m_sprites.sprite({ArtSet::Fog, 0, cell}, m_size)
                .drawDarknessMap(*m_target, m_view.positionToScreen(corner), m_context.art().explosionColours);
        }
    });
}

Sight TerrainArt::sightOf(TilePos unwrapped, const rules::City* workAreaCity) const
{
    const rules::World& world = m_state->world;
    // The ice and the labels beyond an edge of the map are as well known as the tiles before it.
    const std::optional<TilePos> pos =
        world.onMap({world.wrapsX() ? unwrapped.x : pulledIn(unwrapped.x, world.width),
                     world.wrapsY() ? unwrapped.y : pulledIn(unwrapped.y, world.height)});
    if (!pos)
        return Sight::Unseen;

    const rules::GameTile& tile = world.tileAt(*pos);
    // With a work area city set, the tiles it can work are lit instead of those the player sees
    // now. Other explored tiles count as Seen.
    const bool isLit =
        workAreaCity
            ? workAreaCity->canWorkTile(world.neighbourIndex(workAreaCity->pos(), *pos, core::kWorkArea), false)
            : tile.isSeenBy(m_player);
    if (isLit)
        return Sight::Visible;
    return tile.isExploredBy(m_player) ? Sight::Seen : Sight::Unseen;
}

// What the viewer knows and wants.

bool TerrainArt::isReducedView() const
{
    return m_state->game.gameFlags.has(rules::GameFlag::ReducedView);
}

bool TerrainArt::showsYieldMarks() const
{
    return m_state->game.prefers(rules::Preference::ShowYieldMarks);
}

core::TileFlags TerrainArt::overlaysAt(TilePos pos, Knowledge knowledge) const
{
    const int player = knowledge == Knowledge::True ? kAllKnowing : m_player;
    const rules::GameTile& tile = m_state->world.tileAt(pos);
    core::TileFlags overlays = tile.overlays(player);
    // Both road flags are overwritten with what this player knows, whatever overlays() gave for
    // them.
    overlays.set(core::TileFlag::Road, tile.hasRoad(player));
    overlays.set(core::TileFlag::Railroad, tile.hasRailroad(player));
    return overlays;
}

int TerrainArt::buildingEra() const
{
    // The era is the viewer's own, not that of the tile's owner.
    return m_state->leader(m_player).era;
}

// The pieces.

void TerrainArt::drawPiece(ArtPiece piece, Point at)
{
    m_sprites.sprite(piece, m_size).draw(*m_target, at);
}

void TerrainArt::drawBorderEdge(int owner, ArtPiece piece, Point at)
{
    const engine::Sprite& edge = m_sprites.sprite(piece, m_size);
    edge.drawShadowed(*m_target, *m_target, at, m_context.art().explosionColours, borderPalette(owner, edge));
}

const engine::Palette& TerrainArt::borderPalette(int owner, const engine::Sprite& edge)
{
    const int colour = m_state->leader(owner).colour;
    // Kept by colour, so owners of the same colour share a palette. It is built from the first
    // edge drawn in that colour, so the edge sprites have to agree in their other entries.
    const auto [place, isNew] = m_borderPalettes.try_emplace(colour);
    if (isNew) {
        base::RgbPalette colours = edge.palette().colours();
        const base::RgbPalette ownersColours = m_context.art().playerColours.palette(colour).colours();
        for (const int entry : {core::kBorderColourIndex, core::kBorderShadeIndex})
            colours[entry] = ownersColours[entry];
        place->second.setFromColourTable(m_context.engine(), colours);
    }
    return place->second;
}

void TerrainArt::drawResourceIcon(int icon, TilePos pos, Point at)
{
    // -1 means that the viewer cannot see a resource there; the all-knowing viewer skips the
    // question.
    if (m_player == kAllKnowing || m_state->world.tileAt(pos).getVisibleResource(m_player) != -1)
        drawGood(*m_target, icon, at, m_size);
}

void TerrainArt::drawCity(TilePos pos, Point at)
{
    if (const rules::City* city = m_state->cities.objectAt(map().tileAt(pos).cityId()))
        drawOnMap(m_context.art(), *m_target, *city, at + zoomed(kHalfTile), {1, 1, isZoomedOut() ? 2 : 1});
}

void TerrainArt::drawGridCell(TilePos, Point at)
{
    // An active tutorial shows the grid even when it is switched off.
    if (isGridOn() || m_state->history.tutorial.active)
        drawDiamond(at, kGridColour);
}

void TerrainArt::drawRangeOutline(TilePos, Point at)
{
    drawDiamond(at, kRangeColour);
}

void TerrainArt::drawDiamond(Point at, Colour colour)
{
    // For a half of {64, 32} at (0, 0) the points are west (0, 32), north (64, 0), east (128, 32)
    // and south (64, 64).
    const Point half = zoomed(kHalfTile);
    const Point west = at + Point{0, half.y};
    const Point north = at + Point{half.x, 0};
    const Point east = west + Point{2 * half.x, 0};
    const Point south = north + Point{0, 2 * half.y};
    // All four lines run from left to right, so the edge shared by two tiles has the same ends in
    // the same order from either side and falls on the same pixels.
    m_target->drawLine(west, north, colour);
    m_target->drawLine(north, east, colour);
    m_target->drawLine(south, east, colour);
    m_target->drawLine(west, south, colour);
}

} // namespace interface
