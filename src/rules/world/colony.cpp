/*
 * Puts a colony on the map, takes it off again and saves or loads its record. Placing and removing
 * both change the tile first and have the goods shared out afterwards, because that sharing reads
 * the tile's colony and road network as they then stand.
 */
#include "rules/world/colony.h"

#include "base/math.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

using core::TileFlag;

void Colony::place(int newId, core::TilePos newPos, int newOwner)
{
    id = newId;
    pos = newPos;
    owner = newOwner;
    m_state.world.tileAt(pos).setFlags({TileFlag::Road, TileFlag::Railroad});
    m_state.network.updateResources();
    for (const core::TilePos near : m_state.world.spiral(pos, core::kNeighbourhood))
        m_state.leader(owner).setColonySight(near);
}

void Colony::remove()
{
    Leader& leader = m_state.leader(owner);
    GameTile& tile = m_state.world.tileAt(pos);
    // Unlinked before the flags go: `clearFlags` tells the network of a lost road only if
    // `hasRoad` held before, and under a colony whose owner lacks the technology it does not.
    tile.setColonyId(-1);
    --leader.colonyCount;
    --m_state.game.colonyCount;
    m_state.colonies.remove(id);

    // Only what the owner could have built stays behind.
    if (!leader.hasTech(m_state.scenario.workerJob(core::Job::Road).requiredTech))
        tile.clearFlags(TileFlag::Road);
    if (!leader.hasTech(m_state.scenario.workerJob(core::Job::Railroad).requiredTech))
        tile.clearFlags(TileFlag::Railroad);
    m_state.network.updateResources();
    for (const core::TilePos near : m_state.world.spiral(pos, core::kNeighbourhood))
        leader.clearColonySight(near);
}

void Colony::serialize(core::Archive& archive)
{
    archive.chunk("Clny", [&] { archive(id, pos.x, pos.y, owner); });
    // Writing ends here; the checks are for loaded values.
    if (!archive.reading())
        return;
    archive.require(m_state.world.isTile(pos), "a colony is off the map");
    archive.require(base::inRange(id, m_state.world.tileCount()), "a colony has an impossible id");
    archive.require(base::inRange(owner, core::kPlayerSlots), "a colony belongs to no player");
}

} // namespace rules
