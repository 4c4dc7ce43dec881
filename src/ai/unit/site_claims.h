#pragma once

#include "ai/unit/common.h"

namespace ai {

/// The city sites that the other settlers of a unit's owner are bound for, on foot or by ship.
class SiteClaims {
public:
    explicit SiteClaims(const Unit& unit);

    /// Whether a city there would keep its distance from all of them.
    bool isSiteUnclaimed(TilePos pos) const;
    /// Whether it is unclaimed, and fit for a city of the owner.
    bool isFreeSite(TilePos pos) const;
    /// What a city there would be worth to the owner; 0 when the site is claimed.
    int valueOf(TilePos pos) const;

private:
    const Unit& m_unit;
    Tiles m_claims;
};

} // namespace ai
