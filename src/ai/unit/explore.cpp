// Exploration: the order, and the role of the units that are made for nothing else.
#include "ai/unit/actions.h"
#include "ai/unit/attacks.h"
#include "ai/unit/escorts.h"
#include "ai/unit/roles.h"
#include "ai/unit/standing_orders.h"

namespace ai {
namespace {

using core::TerrainType;

constexpr int kTurnsToOpenCity = 12;
constexpr int kTurnsToOpenColony = 6;
constexpr int kTurnsToCamp = 4;
constexpr int kRaidRange = 4;
constexpr int kLookoutRange = 3;

// What draws an explorer to a tile, besides 1 for each unknown neighbour.
constexpr int kHutScore = 256;
constexpr int kBesideHutScore = 32;
constexpr int kScoreDraw = 4;
constexpr int kHillsScore = 1;
constexpr int kMountainsScore = 2;
constexpr int kShoreScore = 4;
constexpr std::array<int, kLookoutRange + 1> kScoreByRing = {0, 16, 8, 0};

/// For each entry of the sight area, the one that leads back from it to the centre.
constexpr std::array<int, core::kSightArea> kLookingBack = [] {
    std::array<int, core::kSightArea> back{};
    for (int index = 0; index < core::kSightArea; ++index) {
        for (int other = 0; other < core::kSightArea; ++other) {
            if (core::tileSpiral[index] + core::tileSpiral[other] == TilePos{})
                back[index] = other;
        }
    }
    return back;
}();

bool isSoldier(const Unit& unit)
{
    return unit.hasStrategy(Strategy::Offence) || unit.hasStrategy(Strategy::Defence);
}

bool endOrder(Unit& unit)
{
    unit.setOrder(UnitOrder::None);
    return true;
}

/// One step of an explorer.
class Expedition {
public:
    explicit Expedition(Unit& unit)
        : m_unit(unit), m_state(unit.state()), m_world(m_state.world), m_isComputers(!m_state.isHuman(unit.owner)),
          m_continent(unit.isSea() && unit.isInCity() ? unit.continent() : continentUnder(unit)),
          m_flags(unit.isLand() ? PathFlag::NoTrespass : PathFlags{}),
          m_fearsSea(risksSinking(unit.leader(), unit.unitType(), TerrainType::Sea)),
          m_fearsOcean(risksSinking(unit.leader(), unit.unitType(), TerrainType::Ocean))
    {}

    void proceed()
    {
        if (breakOff() || pursueOrder(m_unit, m_unit.popPathStep()) || takeDetour() ||
            makeFor(bestLookoutNearby(), m_flags) || makeFor(nearestLookout(), m_flags))
            return;
        recordAsExplored();
        endOrder(m_unit);
    }

private:
    bool makeFor(std::optional<TilePos> goal, PathFlags flags) const
    {
        return pursueOrder(m_unit, planRoute(m_unit, goal, flags));
    }

    /// For a war, for an enemy beside it, or for its wounds.
    bool breakOff() const
    {
        base::Flags<rules::Foreigners> enemies;
        enemies.set(rules::Foreigners::AtWarOnly, !m_unit.hasAbility(Ability::HiddenNationality));
        if ((m_isComputers && isSoldier(m_unit) && isFightingOn(m_unit.leader(), m_continent)) ||
            m_unit.leader().isForeignNear(m_unit.pos, enemies, core::kNeighbourhood))
            return endOrder(m_unit);
        if (m_unit.damage == 0)
            return false;
        if (!m_unit.canHealAt(m_unit.pos))
            return m_isComputers && endOrder(m_unit);
        m_unit.skipTurn();
        return true;
    }

    /// What a computer player's armed explorer finds more pressing.
    bool takeDetour() const
    {
        if (!m_isComputers || !m_unit.isLand() || m_unit.getAttackStrength() == 0)
            return false;
        if (m_unit.getDefenceStrength() > 0 && m_unit.isInCity() && countGuardsLike(m_unit, m_unit.pos) == 1)
            return endOrder(m_unit);
        return pursueOrder(m_unit, stepTowardUnguardedCity(m_unit, Unguarded::Foreign, kTurnsToOpenCity)) ||
               pursueOrder(m_unit, stepTowardUnguardedColony(m_unit, Unguarded::Foreign, kTurnsToOpenColony)) ||
               (isSoldier(m_unit) && escortNearest(m_unit, Strategy::Settle)) ||
               makeFor(findCertainKill(m_unit, attackablePlayers(m_unit, false), kRaidRange), PathFlag::Attack) ||
               raidCamp();
    }

    bool raidCamp() const
    {
        constexpr PathFlags kRaidPath = {PathFlag::Attack, PathFlag::NoTrespass};
        MostValued<TilePos> best;
        for (const TilePos pos : tilesAround(m_state, m_unit.pos, kRaidRange, m_continent)) {
            if (!m_world.tileAt(pos).hasBarbarianCamp())
                continue;
            const int odds = m_state.combat.estimateOdds(m_unit, pos);
            if (odds >= attackThreshold(m_unit.leader()) && odds > best.value &&
                pathTo(m_unit, pos, kRaidPath, costWithin(m_unit, kTurnsToCamp)))
                best.offer(pos, odds);
        }
        return makeFor(best.item, kRaidPath);
    }

    bool isKnown(TilePos pos) const { return m_world.tileAt(pos).isExploredBy(m_unit.owner); }

    bool mayVisit(const GameTile& tile) const
    {
        return tile.isExploredBy(m_unit.owner) && (tile.owner() == 0 || tile.owner() == m_unit.owner) &&
               !(m_fearsSea && tile.terrain() == TerrainType::Sea) &&
               !(m_fearsOcean && tile.terrain() == TerrainType::Ocean) &&
               occupantAt(m_state, tile.pos(), m_unit.owner, true) == -1;
    }

    int promiseOf(const GameTile& tile) const
    {
        int score = m_unit.isLand() && tile.hasGoodyHut() ? kHutScore : 0;
        for (const TilePos near : m_world.neighbours(tile.pos()))
            score +=
                (m_unit.isLand() && m_world.tileAt(near).hasGoodyHut() ? kBesideHutScore : 0) + (isKnown(near) ? 0 : 1);
        return score;
    }

    int outlookFrom(const GameTile& tile) const
    {
        const int height = tile.terrain() == TerrainType::Mountains ? kMountainsScore
                           : tile.terrain() == TerrainType::Hills   ? kHillsScore
                                                                    : 0;
        return height + (m_world.findAdjacentWater(tile.pos(), m_unit.owner).direction != 0 ? kShoreScore : 0);
    }

    std::optional<TilePos> bestLookoutNearby() const
    {
        MostValued<TilePos> best;
        for (const auto [index, pos] : m_world.around(m_unit.pos, spiralWithin(kLookoutRange)).indexed()) {
            const GameTile& tile = m_world.tileAt(pos);
            const int promise = tile.continentId() == m_continent && mayVisit(tile) ? promiseOf(tile) : 0;
            if (promise == 0)
                continue;
            const int score = promise + m_state.game.random(kScoreDraw, "Unit AI Explore Rand") + outlookFrom(tile) +
                              kScoreByRing[core::spiralRingOf(index)];
            if (score > best.value && isReachableThisTurn(m_unit, pos, m_flags))
                best.offer(pos, score);
        }
        return best.item;
    }

    /// Whether a tile in its line of sight is unknown.
    bool overlooksUnknown(const GameTile& tile) const
    {
        return m_world.around(tile.pos(), core::kSightArea).indexed().any([&](core::SpiralEntry entry) {
            return tile.isInLineOfSight(entry.index) && !isKnown(entry.pos);
        });
    }

    /// `overlooksUnknown` for every tile of the continent at once, by index, worked out from the unknown tiles: for
    /// each, the tiles around it that see it.
    std::vector<std::uint8_t> tilesOverlooking(const Tiles& unknown) const
    {
        std::vector<std::uint8_t> overlooks(m_world.tileCount());
        for (const TilePos pos : unknown) {
            for (const auto [index, from] : m_world.around(pos, core::kSightArea).indexed()) {
                const GameTile& tile = m_world.tileAt(from);
                if (tile.continentId() == m_continent && tile.isInLineOfSight(kLookingBack[index]))
                    overlooks[m_world.indexOf(from)] = 1;
            }
        }
        return overlooks;
    }

    /// Late in the game the unknown tiles are far fewer than those of a sea, and so the lookouts are found from them.
    std::optional<TilePos> nearestLookout() const
    {
        // Each tile that the owner has not explored is among those that it may not know as they are, which late in the
        // game are few, so only those are read.
        Tiles unknown;
        m_state.world.forEachStaleTile(m_unit.owner, [&](int index) {
            const GameTile& tile = m_world.tileAtIndex(index);
            if (!tile.isExploredBy(m_unit.owner))
                unknown.push_back(tile.pos());
        });
        Tiles lookouts;
        if (unknown.size() < m_world.continentTiles(m_continent).size()) {
            const std::vector<std::uint8_t> overlooks = tilesOverlooking(unknown);
            lookouts = tilesOn(m_state, m_continent, [&](const GameTile& tile) {
                return overlooks[m_world.indexOfTile(tile)] != 0 && mayVisit(tile);
            });
        } else {
            lookouts = tilesOn(m_state, m_continent,
                               [&](const GameTile& tile) { return mayVisit(tile) && overlooksUnknown(tile); });
        }
        return nearest(m_unit, lookouts, m_flags);
    }

    void recordAsExplored() const
    {
        if (m_continent == -1)
            return;
        base::Flags<Explored> explored = Explored::Shores;
        explored.set(Explored::Seas, !m_unit.isLand() && !m_fearsSea);
        explored.set(Explored::Oceans, !m_unit.isLand() && !m_fearsOcean);
        m_unit.leader().continentValue[m_continent] |= static_cast<int>(explored.bits());
    }

    Unit& m_unit;
    GameState& m_state;
    const rules::World& m_world;
    bool m_isComputers;
    int m_continent;
    PathFlags m_flags;
    bool m_fearsSea;
    bool m_fearsOcean;
};

} // namespace

void aiExplore(Unit& unit)
{
    Expedition(unit).proceed();
}

void aiExploreRole(Unit& unit)
{
    const auto isUnexplored = [&] { return explorationOf(unit.leader(), continentUnder(unit)).none(); };
    if (isUnexplored() && startOrder(unit, UnitOrder::Explore))
        return;
    // Once its land is explored, even by the order just ended, it is disbanded, which needs no moves; all else does.
    if (!isUnexplored() && unit.isInCity())
        unit.disbandInCity();
    else if (!(unit.movesLeft() == 0 && hold(unit)) && !healIfDamaged(unit))
        garrisonOrHold(unit);
}

} // namespace ai
