/*
 * Collects, once at construction, the sites that the owner's other settlers and settler-carrying
 * ships head for, and measures each queried tile against that list, so an object is good only for
 * the decision it was made for.
 */
#include "ai/unit/site_claims.h"

#include "ai/player/city_site.h"
#include "ai/unit/surroundings.h"

namespace ai {
namespace {

// A claim blocks tiles at distance 4 or less; one at distance 5 is free.
constexpr int kLeastSiteDistance = 5;

bool bringsSettlers(const Unit& unit)
{
    return unit.hasStrategy(Strategy::Settle) ||
           (unit.hasStrategy(Strategy::NavalTransport) && countAboard(unit, Strategy::Settle) > 0);
}

} // namespace

SiteClaims::SiteClaims(const Unit& unit) : m_unit(unit)
{
    for (const Unit& other : unit.leader().units()) {
        // The unit's own target is left out, or it would block itself.
        if (&other != &unit && unit.state().world.inBounds(other.settlePos) && bringsSettlers(other))
            m_claims.push_back(other.settlePos);
    }
}

bool SiteClaims::isSiteUnclaimed(TilePos pos) const
{
    return std::ranges::none_of(
        m_claims, [&](TilePos claim) { return m_unit.state().world.distance(claim, pos) < kLeastSiteDistance; });
}

bool SiteClaims::isFreeSite(TilePos pos) const
{
    return isCitySite(m_unit.state(), pos, m_unit.owner) && isSiteUnclaimed(pos);
}

int SiteClaims::valueOf(TilePos pos) const
{
    return isSiteUnclaimed(pos) ? citySiteValue(m_unit.state(), pos, m_unit.owner) : 0;
}

} // namespace ai
