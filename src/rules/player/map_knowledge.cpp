// What a player sees and remembers of the map.
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"

#include <algorithm>
#include <optional>
#include <span>

namespace rules {

namespace {

/// The music moves on as the local player's known world reaches these sizes.
constexpr std::array kExplorationMilestones = {35, 55, 75};

using Sight = core::PlayerSet GameTile::*;

void gainSight(Leader& player, core::TilePos pos, Sight sight)
{
    (player.state.world.tileAt(pos).*sight).add(player.id);
    player.updateVisibility(pos);
}

void loseSight(const Leader& player, core::TilePos pos, Sight sight)
{
    if (player.isLocal())
        player.state.stage.queueTileRefresh(pos);
    GameTile& tile = player.state.world.tileAt(pos);
    (tile.*sight).remove(player.id);
    tile.rememberOverlays(player.id);
}

/// Which foreigner the player believes to be on the tile, or -1. A computer player always knows.
int presenceOn(const Leader& player, const GameTile& tile, bool militaryOnly)
{
    const int viewer = player.id;
    if (!player.isHuman() || (tile.isExploredBy(viewer) && tile.isSeenBy(viewer))) {
        // The first unit of the stack that counts tells, whoever stands above it: a worker of the player's own does
        // not hide a foreign soldier beneath.
        if (!tile.hasUnits())
            return -1;
        return militaryOnly ? combatUnitOwnerAt(player.state, tile.pos(), viewer, true)
                            : unitOwnerAt(player.state, tile.pos(), viewer, true);
    }
    if (!tile.isExploredBy(viewer))
        return -1;
    if (tile.hasCity())
        return tile.cityOwner();
    if (tile.hasColony())
        return tile.colonyOwner();
    return tile.hasBarbarianCamp(viewer) ? core::kBarbarians : -1;
}

bool isLoneCamp(const GameState& state, const GameTile& tile)
{
    return tile.hasBarbarianCamp() && unitsAt(state, tile).count([](const Unit&) { return true; }) <= 1;
}

/// Whether the player looks for units that it takes to be the owner's, as far as their relations decide it.
bool looksFor(const Leader& player, int owner, base::Flags<Foreigners> who)
{
    if (who.has(player.isAtWarWith(owner) ? Foreigners::AtPeaceOnly : Foreigners::AtWarOnly))
        return false;
    return owner != core::kBarbarians || who.has(Foreigners::IncludeBarbarians);
}

bool holdsForeigners(const Leader& player, const GameTile& tile, base::Flags<Foreigners> who)
{
    const int owner = presenceOn(player, tile, who.has(Foreigners::MilitaryOnly));
    if (owner == -1 || owner == player.id || !looksFor(player, owner, who))
        return false;
    return owner != core::kBarbarians || !(who.has(Foreigners::IgnoreLoneCamps) && isLoneCamp(player.state, tile));
}

/// Whether some unit within `World::kCrowdReach` of the tile may be one that the player looks for, as the owners of
/// units around the tile tell. False means that a search of that neighbourhood would find none. It is
/// `Leader::foreignersLookedFor` asked of the owners around the tile alone.
bool mayFindForeignersNear(const Leader& player, core::TilePos pos, base::Flags<Foreigners> who)
{
    const core::PlayerSet strangers = player.state.world.ownersNear(pos).without(player.id);
    bool disguised = false;
    for (const int owner : strangers) {
        if (looksFor(player, owner, who))
            return true;
        disguised = disguised || player.state.leader(owner).hasDisguisedUnits();
    }
    // A unit of hidden nationality may be one of those around, taken for a barbarian.
    return disguised && looksFor(player, core::kBarbarians, who);
}

} // namespace

bool Leader::hasExplored(core::TilePos pos) const
{
    return state.world.tileAt(pos).isExploredBy(id);
}

bool Leader::seesTile(core::TilePos pos) const
{
    return state.world.tileAt(pos).isSeenBy(id);
}

void Leader::markTileSeen(core::TilePos pos)
{
    gainSight(*this, pos, &GameTile::unitSight);
}

void Leader::clearUnitSight(core::TilePos pos)
{
    loseSight(*this, pos, &GameTile::unitSight);
}

void Leader::setColonySight(core::TilePos pos)
{
    gainSight(*this, pos, &GameTile::colonySight);
}

void Leader::clearColonySight(core::TilePos pos)
{
    loseSight(*this, pos, &GameTile::colonySight);
}

void Leader::setTerritorySight(core::TilePos pos)
{
    gainSight(*this, pos, &GameTile::territorySight);
}

void Leader::clearTerritorySight(core::TilePos pos)
{
    loseSight(*this, pos, &GameTile::territorySight);
}

void Leader::updateVisibility(core::TilePos pos)
{
    GameTile& tile = state.world.tileAt(pos);
    const bool isNew = !tile.isExploredBy(id);
    tile.explored.add(id);
    tile.rememberOverlays(id);
    if (isNew) {
        ++tilesExplored;
        state.network.tileChanged(pos);
    }
    if (!isLocal())
        return;

    state.stage.tileRevealed(pos);
    if (isNew) {
        state.stage.tileExplored(pos);
        if (std::count(kExplorationMilestones.begin(), kExplorationMilestones.end(), tilesExplored) > 0)
            state.notifier.updateMusic();
    }
}

void Leader::shareMap(int receiver, bool territoryOnly)
{
    Leader& reader = state.leader(receiver);
    const World& world = state.world;
    // A tile that the reader knows as it is, and so is not in its set of stale tiles, would change nothing but the
    // screen of a local reader.
    const bool showsEveryTile = reader.isLocal();
    const auto share = [&](int index) {
        if (!showsEveryTile && !world.mayBeStale(receiver, index))
            return;
        if (const GameTile& tile = world.tileAtIndex(index); tile.isExploredBy(id))
            reader.updateVisibility(tile.pos());
    };
    if (territoryOnly) {
        for (const int index : world.territoryTiles(id))
            share(index);
    } else {
        for (int index = 0; index < world.tileCount(); ++index)
            share(index);
    }
    state.stage.redrawMiniMap();
}

void Leader::refreshUnitVision()
{
    for (const Unit& unit : m_units)
        unit.updateVision();
    if (isLocal() && isAlive())
        state.stage.redrawControlPanel();
}

core::PlayerSet Leader::foreignersLookedFor(base::Flags<Foreigners> who) const
{
    const bool takesForBarbarians = looksFor(*this, core::kBarbarians, who);
    core::PlayerSet owners;
    for (int owner = 0; owner < core::kPlayerSlots; ++owner) {
        owners.set(owner, owner != id && (looksFor(*this, owner, who) ||
                                          (takesForBarbarians && state.leader(owner).hasDisguisedUnits())));
    }
    return owners;
}

int Leader::findForeignNear(core::TilePos pos, base::Flags<Foreigners> who, int spiralCount) const
{
    const bool remembersSites = isHuman();
    if (!remembersSites && spiralCount <= World::kCrowdReach && !mayFindForeignersNear(*this, pos, who))
        return 0;
    const World& world = state.world;
    const int continent = world.tileAt(pos).continentId();
    const auto holds = [&](const GameTile& tile) {
        return (tile.hasUnits() || remembersSites) && tile.continentId() == continent &&
               holdsForeigners(*this, tile, who);
    };
    if (const std::optional<std::span<const int>> steps = world.spiralSteps(pos, spiralCount)) {
        const int centre = world.indexOf(pos);
        for (int index = 1; index < std::ssize(*steps); ++index) {
            if (holds(world.tileAtIndex(centre + (*steps)[index])))
                return index;
        }
        return 0;
    }
    for (const auto [index, near] : world.around(pos, spiralCount).indexed()) {
        if (holds(world.tileAt(near)))
            return index;
    }
    return 0;
}

} // namespace rules
