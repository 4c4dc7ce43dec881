#include "interface/orders/city_site.h"

#include "rules/world/world.h"

namespace interface {
namespace {

using core::TilePos;

int sign(int value)
{
    return (value > 0) - (value < 0);
}

/// The inner ring is the city's unless another nation's city lies closer; of the outer ring it gets only what is, or
/// would then become, the player's.
bool wouldWork(const rules::World& world, TilePos site, TilePos pos, int player)
{
    const int index = world.neighbourIndex(site, pos, core::kWorkArea);
    if (index < 0)
        return false;
    if (index < core::kNeighbourhood) {
        const int claimant = world.territoryClaimant(pos);
        return claimant == player || claimant == 0;
    }
    const TilePos offset = core::tileSpiral[index];
    const int towardsSite = core::spiralIndexOf({-sign(offset.x), -sign(offset.y)}, core::kNeighbourhood);
    return world.tileAt(pos).owner() == player || world.cornerClaim(pos, towardsSite, player) == player;
}

} // namespace

SiteEdges citySiteEdges(const rules::World& world, TilePos site, int player)
{
    SiteEdges edges{};
    if (world.checkCitySite(site, player) != core::SiteCheck::Allowed)
        return edges;
    for (const auto [index, pos] : world.spiral(site, core::kWorkArea).indexed()) {
        if (!wouldWork(world, site, pos, player))
            continue;
        for (std::size_t edge = 0; edge < core::kEdgeDirections.size(); ++edge) {
            const std::optional<TilePos> beyond = world.neighbour(pos, core::kEdgeDirections[edge]);
            edges[index][edge] = beyond && !wouldWork(world, site, *beyond, player);
        }
    }
    return edges;
}

} // namespace interface
