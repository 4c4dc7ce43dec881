// Settlers choose a site, walk or sail there and found a city; a nation that has cities enough takes them back in.
#include "ai/player/standing.h"
#include "ai/unit/actions.h"
#include "ai/unit/boarding.h"
#include "ai/unit/escorts.h"
#include "ai/unit/roles.h"
#include "ai/unit/site_claims.h"

namespace ai {
namespace {

using rules::Foreigners;

// Shared by the searches that judge a site and the step that heads for it, so a site counted as
// reachable is also walked to under the same flags.
constexpr PathFlags kSettlersPath = {PathFlag::IgnoreDanger, PathFlag::HeedWarnings};

// How far a settler looks for a site, in tiles and in turns alike.
constexpr int kSearchAtHome = 4;
constexpr int kSearchAbroad = 3;

// Troops at range 4 only make the settler hold, while at range 3 one without a bound unit first
// tries to guard.
constexpr int kCautionRange = 4;
constexpr int kAlarmRange = 3;

/// Passes on whether the settler did something else than head for its site, which it then no longer claims.
bool forsakingSite(Unit& settler, bool acted)
{
    if (acted)
        settler.settlePos = core::kNoTile;
    return acted;
}

// The claim is dropped before founding, and nothing touches the settler once `foundCity` has
// succeeded: `hold` runs only when no city came of it.
bool foundCityHere(Unit& settler)
{
    settler.settlePos = core::kNoTile;
    // The game may hold no more cities.
    return settler.foundCity() != nullptr || hold(settler);
}

// Storing the site in `settlePos` before the step is what makes it a claim, since `SiteClaims` of
// the owner's other settlers reads that field.
bool headFor(Unit& settler, std::optional<TilePos> site)
{
    if (!site)
        return false;
    if (settler.isAt(*site))
        return foundCityHere(settler);
    settler.settlePos = *site;
    return stepToward(settler, site, kSettlersPath);
}

std::optional<TilePos> bestSiteNearby(Unit& settler, const SiteClaims& claims)
{
    const int range = settler.tile().owner() == settler.owner ? kSearchAtHome : kSearchAbroad;
    MostValued<TilePos> best;
    // The settler's own tile is offered first and the others must be worth strictly more, so on a
    // tie it does not walk.
    best.offer(settler.pos, claims.valueOf(settler.pos));
    for (const TilePos pos : tilesAround(settler.state(), settler.pos, range, continentUnder(settler))) {
        const int value = claims.valueOf(pos);
        // The value is compared first, which spares a path search for tiles that could not win.
        // With 3 movement points a turn and 2 left, a range of 4 turns allows paths of up to 3 * 3
        // + 2 = 11.
        if (value > best.value && pathTo(settler, pos, kSettlersPath, costWithin(settler, range)))
            best.offer(pos, value);
    }
    return best.item;
}

/// The best of the nearest.
std::optional<TilePos> nearestSite(Unit& settler, const SiteClaims& claims)
{
    const Tiles sites = tilesOn(settler.state(), continentUnder(settler),
                                [&](const GameTile& tile) { return claims.isFreeSite(tile.pos()); });
    const std::optional<TilePos> first = nearest(settler, sites, kSettlersPath);
    if (!first)
        return std::nullopt;

    // The cheapest cost becomes the ceiling, so only sites that tie with the first compete on
    // value. With paths of 6, 6 and 7, the third drops out even if it is worth the most.
    const int leastCost = pathTo(settler, *first, kSettlersPath).cost;
    MostValued<TilePos> best;
    for (const TilePos site : sites) {
        if (pathTo(settler, site, kSettlersPath, leastCost))
            best.offer(site, claims.valueOf(site));
    }
    return best.item;
}

bool seesTroops(const Unit& settler, int range)
{
    return settler.leader().isForeignNear(
        settler.pos, {Foreigners::MilitaryOnly, Foreigners::IncludeBarbarians, Foreigners::IgnoreLoneCamps},
        spiralWithin(range));
}

// True means that the settler spends its turn on its safety. A ready escort makes it ignore troops
// altogether; if the guard order is not taken, it still holds.
bool shunDanger(Unit& settler)
{
    if (isEscortReady(settler) || !seesTroops(settler, kCautionRange))
        return false;
    const bool isExposed = !settler.isWithBoundUnit() && seesTroops(settler, kAlarmRange);
    return (isExposed && takeOrder(settler, UnitOrder::Guard)) || hold(settler);
}

bool emigrate(Unit& settler)
{
    return board(settler, findTransportAt(settler, settler.pos)) ||
           stepTowardNearest(settler, portsWithTransport(settler), PathFlag::NoTrespass);
}

bool seekSite(Unit& settler)
{
    const SiteClaims claims(settler);
    const std::optional<TilePos> nearby = bestSiteNearby(settler, claims);
    // With a ready escort, troops nearby only delay this: `shunDanger` declines, and `headFor`
    // founds the city on the same tile unless a step in between acts.
    if (nearby == settler.pos &&
        !settler.leader().isForeignNear(settler.pos, Foreigners::MilitaryOnly, spiralWithin(kCautionRange)))
        return foundCityHere(settler);

    // The first step that acts ends the chain, so order is priority. A queued path goes before the
    // nearby site just found, and the search of the whole continent comes last, when the settler
    // could not leave by ship either.
    return forsakingSite(settler, shunDanger(settler)) || followQueuedPath(settler) || waitForDamagedEscort(settler) ||
           headFor(settler, nearby) || forsakingSite(settler, emigrate(settler)) ||
           headFor(settler, nearestSite(settler, claims));
}

void retire(Unit& settler)
{
    settler.settlePos = core::kNoTile;
    City* city = settler.city();
    // Only a city that can grow takes the settler in. In a full one it is disbanded, and outside a
    // city that happens only if the garrison order cannot be started.
    if (city && Unit::cityCanGrow(*city))
        settler.joinCity(*city);
    else if (city || !startOrder(settler, UnitOrder::Garrison))
        settler.disbandInCity();
}

} // namespace

void aiSettle(Unit& unit)
{
    const Leader& owner = unit.leader();
    // A nation without a city founds one on the spot where the tile allows it, without comparing
    // sites or looking out for troops.
    if (owner.cityCount == 0 && unit.state().world.checkCitySite(unit.pos, unit.owner) == core::SiteCheck::Allowed)
        foundCityHere(unit);
    else if (!wantsMoreCities(owner) || !owner.status.has(rules::PlayerStatus::CitySiteRemains))
        retire(unit);
    else if (!seekSite(unit))
        forsakingSite(unit, garrisonOrHold(unit));
}

} // namespace ai
