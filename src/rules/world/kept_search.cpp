// Searches kept for the next units of a stack that would make them again.
//
// The units of a stack that march on one city each search from their tile for it, and late in the game such a search
// goes over the whole of their owner's railroads first. What a search finds follows from its query, what it reads of
// its unit and of the unit's owner, and what it reads of the tiles that it closes and of their neighbours, which it
// steps to or is refused. So a search kept with a note of all that answers for another unit with the same terms from
// the same tile while the tiles that it read show that unit's owner what they showed it then.

#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"
#include "rules/world/path_search.h"
#include "rules/world/trade_network.h"
#include "rules/world/unit_counts.h"

#include <algorithm>
#include <utility>

namespace rules {
namespace {

using core::TilePos;

constexpr PathFlags kKeptFlags = {PathFlag::Attack, PathFlag::Cached};
/// A search that has closed fewer tiles costs less than noting what it read.
constexpr int kLeastKept = 256;

} // namespace

TradeNetwork::SearchTerms TradeNetwork::termsFor(const Unit& unit) const
{
    const Leader& owner = unit.leader();
    SearchTerms terms{.player = unit.owner,
                      .isLand = unit.isLand(),
                      .flies = unit.isAir(),
                      .isWheeled = unit.hasAbility(core::Ability::Wheeled),
                      .hasRoadsEverywhere = unit.hasAbility(core::Ability::AllTerrainAsRoads),
                      .movesLeft = unit.movesLeft(),
                      .maxMoves = unit.getMaxMoves(),
                      .sinksInSea = risksSinking(owner, unit.unitType(), core::TerrainType::Sea),
                      .sinksInOcean = risksSinking(owner, unit.unitType(), core::TerrainType::Ocean),
                      .hasBridges = owner.knowsTechWithFlags(core::TechFlag::Bridges),
                      .defends = unit.getDefenceStrength() > 0};
    const bool attacks = unit.getAttackStrength() > 0;
    for (int other = 0; other < core::kPlayerSlots; ++other) {
        if (other > 0) {
            terms.enemies.set(other, owner.isAtWarWith(other));
            terms.closedBorders.set(other, other != unit.owner && !owner.hasPact(other, Pact::RightOfPassage));
        }
        terms.attackable.set(other, attacks && (owner.isAtWarWith(other) || unit.mayAttackPlayer(other, true)));
    }
    return terms;
}

std::uint64_t TradeNetwork::tileView(int index, const SearchTerms& terms) const
{
    const GameTile& tile = m_state.world.tileAtIndex(index);
    std::uint64_t view = static_cast<std::uint64_t>(tile.terrain()) | std::uint64_t{tile.riverFlags()} << 8 |
                         static_cast<std::uint64_t>(tile.owner()) << 16 | std::uint64_t{tile.hasRoad()} << 24 |
                         std::uint64_t{tile.hasRailroad()} << 25;
    if (tile.hasCity())
        view |= static_cast<std::uint64_t>(tile.cityOwner() + 1) << 32;
    if (tile.looksEmptyTo(terms.player))
        return view;
    const int occupant = occupantAt(m_state, tile, terms.player, false);
    if (occupant == -1 || occupant == terms.player)
        return view;
    view |= static_cast<std::uint64_t>(occupant + 1) << 40;
    // An attacker may go on from a tile of a foe that nothing defends.
    if (terms.attackable.has(occupant) &&
        countUnitsOnTile(m_state, tile.pos(), {.visibleTo = terms.player, .role = UnitRole::Defender}) == 0)
        view |= std::uint64_t{1} << 48;
    return view;
}

void TradeNetwork::setKeptAside()
{
    if (m_cachedKept >= 0)
        std::swap(m_cachedSearch, m_keptSearches[std::exchange(m_cachedKept, -1)].aside);
}

void TradeNetwork::keepSearch(const Unit& unit)
{
    const PathSearch::Query query{unit.pos, unit.id, unit.owner, kKeptFlags};
    if (m_cachedSearch->query() != query || m_cachedSearch->closedCount() < kLeastKept || m_state.isHuman(unit.owner) ||
        !unit.isLand() || unit.getDefenceStrength() == 0)
        return;
    // Taken up as it was, it has read nothing since what it read was noted.
    if (m_cachedKept >= 0 && m_keptSearches[m_cachedKept].closed == m_cachedSearch->closedCount())
        return;
    // Only for another attacker that may ask the same.
    const auto isLike = [&](const Unit& other) {
        return &other != &unit && other.owner == unit.owner && other.movesLeft() == unit.movesLeft() &&
               other.hasStrategy(core::Strategy::Offence);
    };
    if (!unitsAt(m_state, unit.pos).any(isLike))
        return;

    // The cached search takes the place of the kept one from the same tile, or else of the one used longest ago.
    int slot = m_cachedKept;
    if (slot < 0) {
        const auto replaced = std::ranges::min_element(m_keptSearches, {}, [&](const KeptSearch& kept) {
            return std::pair(kept.start != unit.pos, kept.lastUse);
        });
        slot = static_cast<int>(replaced - m_keptSearches.begin());
        m_cachedKept = slot;
    }
    KeptSearch& kept = m_keptSearches[slot];
    kept.start = unit.pos;
    kept.terms = termsFor(unit);
    kept.closed = m_cachedSearch->closedCount();
    kept.lastUse = ++m_keptUses;
    kept.tiles.clear();
    kept.views.clear();

    const World& world = m_state.world;
    m_keptMarks.assign((world.tileCount() + 63) / 64, 0);
    const auto note = [&](int index) {
        std::uint64_t& word = m_keptMarks[index / 64];
        const std::uint64_t bit = std::uint64_t{1} << (index % 64);
        if ((word & bit) == 0) {
            word |= bit;
            kept.tiles.push_back(index);
        }
    };
    m_cachedSearch->forEachClosed([&](int index, const NeighbourTable::Neighbours& neighbours) {
        note(index);
        for (const int near : neighbours) {
            if (near != NeighbourTable::kOffMap)
                note(near);
        }
    });
    for (const int index : kept.tiles)
        kept.views.push_back(tileView(index, kept.terms));
}

void TradeNetwork::takeUpKept(TilePos from, const Unit* unit, int player, PathFlags flags)
{
    const PathSearch::Query query{from, unit ? unit->id : -1, player, flags.without(PathFlag::StoreInUnit)};
    if (!unit || unit->isRemoved() || query.flags != kKeptFlags || m_cachedSearch->query() == query)
        return;
    const auto holds = [&](int slot) {
        const KeptSearch& kept = m_keptSearches[slot];
        if (kept.start != from || kept.terms.player != player || keptSearch(slot).closedCount() != kept.closed ||
            termsFor(*unit) != kept.terms)
            return false;
        for (std::size_t i = 0; i < kept.tiles.size(); ++i) {
            if (tileView(kept.tiles[i], kept.terms) != kept.views[i])
                return false;
        }
        return true;
    };
    for (int slot = 0; slot < kKeptSearches; ++slot) {
        if (!holds(slot))
            continue;
        if (slot != m_cachedKept) {
            setKeptAside();
            std::swap(m_cachedSearch, m_keptSearches[slot].aside);
            m_cachedKept = slot;
        }
        m_keptSearches[slot].lastUse = ++m_keptUses;
        m_cachedSearch->resume(query);
        return;
    }
}

} // namespace rules
