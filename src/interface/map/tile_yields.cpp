/*
 * Turns a tile's yields into a row of icons and paints it around a point. iconsOfTile() lists one
 * pointer for each unit of food, shields and commerce, in that order, and drawTileYields()
 * measures that row, then sets it edge to edge or with a fixed, narrower step.
 */
#include "interface/map/tile_yields.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"

namespace interface {
namespace {

using engine::Sprite;

constexpr int kWidestStep = 16;

/// How much room a row has at one zoom.
struct RowLimits {
    // A row wider than this is squeezed; squeezedWidth is the room that it then gets.
    int tileWidth;
    int squeezedWidth;
};
constexpr RowLimits kNearLimits{128, 118};
constexpr RowLimits kFarLimits{64, 54};

std::vector<const Sprite*> iconsOfTile(const rules::GameState& state, core::TilePos pos, int player,
                                       const YieldIcons& icons)
{
    const rules::World& world = state.world;
    const core::TerrainType terrain = world.tileAt(pos).terrain();
    const rules::City* city = state.cities.objectAt(world.tileAt(pos).workedBy);

    std::vector<const Sprite*> row;
    // The amounts serve as repeat counts, so they must not be negative.
    row.insert(row.end(), world.tileFood(pos, terrain, player, false, city), &icons.food);
    row.insert(row.end(), world.tileShields(pos, terrain, player, false, city), &icons.shield);
    row.insert(row.end(), world.tileCommerce(pos, terrain, player, false, city), &icons.commerce);
    // A tile without any yield gets one icon of its own, so the row is never empty.
    if (row.empty())
        row.push_back(&icons.nothing);
    return row;
}

int squeezedStep(int count, const RowLimits& limits)
{
    // The test for fewer than two icons also keeps the division below from dividing by zero.
    if (count < 2 || kWidestStep * count < limits.squeezedWidth)
        return kWidestStep;
    // Ten icons at the near zoom: (118 - 16) / 9 = 11, so the last starts at 99 and, if 16 wide,
    // ends at 115. The lower bound of 1 keeps very long rows moving to the right.
    return std::clamp((limits.squeezedWidth - kWidestStep) / (count - 1), 1, kWidestStep);
}

} // namespace

void drawTileYields(engine::Canvas& canvas, const rules::GameState& state, core::TilePos pos, engine::Point centre,
                    int player, const YieldIcons& icons, bool zoomedOut)
{
    const RowLimits& limits = zoomedOut ? kFarLimits : kNearLimits;
    const std::vector<const Sprite*> row = iconsOfTile(state, pos, player, icons);
    int width = 0;
    for (const Sprite* icon : row)
        width += icon->storedSize().width;
    // Both halves are rounded down, so at the near zoom a width of 129 still passes as 128 and
    // squeezing starts at 130.
    const bool squeezed = width / 2 > limits.tileWidth / 2;

    // Icons are set edge to edge: the empty margins of their cells do not count.
    engine::Point at = centre - engine::Point{std::min(width, limits.squeezedWidth) / 2, icons.food.height() / 2};
    for (const Sprite* icon : row) {
        icon->draw(canvas, at - engine::Point{icon->offset().x, 0});
        at.x += squeezed ? squeezedStep(static_cast<int>(row.size()), limits) : icon->storedSize().width;
    }
}

} // namespace interface
