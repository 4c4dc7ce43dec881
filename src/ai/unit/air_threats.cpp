/*
 * Sorts the foreign aircraft that a unit's owner can see into bombers and interceptors, once, in
 * the constructor. A later query only adds up the weights of those whose reach covers the tile.
 * The lists are a snapshot, so aircraft that move or change orders afterwards are not noticed.
 */
#include "ai/unit/air_threats.h"

namespace ai {
namespace {

constexpr int kEnemyBomberWeight = 16;

} // namespace

AirThreats::AirThreats(const Unit& unit) : m_unit(unit)
{
    const Leader& owner = unit.leader();
    for (const Unit& other : unit.state().units) {
        if (!other.isAir() || other.owner == unit.owner || !other.isVisibleTo(unit.owner))
            continue;
        const core::UnitType& type = other.unitType();
        if (type.bombardStrength > 0 && owner.treatsUnitAsEnemy(other))
            m_bombers.push_back(
                {other.pos, type.operationalRange, owner.isAtWarWithUnit(other) ? kEnemyBomberWeight : 1});
        if (other.order == UnitOrder::AirSuperiority && unit.mayAttackUnit(other, false))
            m_interceptors.push_back({other.pos, other.interceptionReach(), 1});
    }
}

int AirThreats::countAirThreats(TilePos pos) const
{
    const City* city = cityAt(m_unit.state(), pos);
    // The city adds 1 however strong its air defences are: with two interceptors in reach as well,
    // the count is 3.
    const bool shootsBack = city && m_unit.mayAttackPlayer(city->ownerId, false) && city->airPower() > 0;
    return (shootsBack ? 1 : 0) + weightOver(m_interceptors, pos);
}

int AirThreats::weightOver(const std::vector<Aircraft>& aircraft, TilePos pos) const
{
    int weight = 0;
    for (const Aircraft& one : aircraft)
        weight += m_unit.state().world.stepDistance(one.base, pos) <= one.reach ? one.weight : 0;
    return weight;
}

} // namespace ai
