// Which kinds of unit the owner lacks, as one city sees it.
#include "ai/city/survey.h"
#include "ai/player/queries.h"
#include "rules/game/game_state.h"
#include "rules/player/barbarians.h"

#include <algorithm>

namespace ai {

using enum core::Strategy;
using core::kLargeContinentSize;

namespace {

/// A continent of no more tiles than this never sends out settlers.
constexpr int kIsletSize = 10;

// Amounts of free land around a city, in tiles.
constexpr int kSomeFreeLand = 7;
// From this much on, a city waits for a second defender before it asks for transports, as there is
// still room to grow on land.
constexpr int kAmpleFreeLand = 14;
constexpr int kVastFreeLand = 28;

/// The reckoning of the needs, with short names for what it reads.
struct NeedAssessor {
    // Keeps references into the survey, so an assessor must not outlive it.
    explicit NeedAssessor(const Survey& survey)
        : s(survey), city(survey.city), owner(survey.owner), here(survey.forces.here), land(survey.forces.land),
          sea(survey.forces.sea), all(survey.forces.all)
    {}

    // The order matters: `letTransportsStandIn` reads the warship need that `assessFleet` sets,
    // and `putSoldiersFirst` caps the finished figures, so it comes last. A need below zero is a
    // surplus.
    PerStrategy assess()
    {
        need[Offence] = offence();
        need[Defence] = defence();
        need[NavalTransport] = navalTransport();
        need[Terraform] = workers();
        need[Settle] = settlers();
        // With fewer than two defenders the needs of these four groups keep their initial values,
        // so the five above decide alone.
        if (s.defendersHere() > 1) {
            assessSupport();
            assessAirForce();
            assessFleet();
            assessNuclearForce();
        }
        if (!s.canBuildWarships)
            letTransportsStandIn();
        putSoldiersFirst();
        return need;
    }

    /// 0 to 2: whether the continent is invaded, and whether an attack is planned on it.
    int campaigns() const
    {
        const base::Flags<rules::ContinentPlan> plan = owner.continentPlan[s.continent];
        return plan.has(rules::ContinentPlan::Invaded) + plan.has(rules::ContinentPlan::Attack);
    }

    bool continentAwaitsExplorer() const
    {
        return owner.continentValue[s.continent] == 0 && s.continentSize >= kLargeContinentSize &&
               countUnitsWithOrder(owner, rules::UnitOrder::Explore, s.continent) == 0;
    }

    bool facesBarbarians() const
    {
        // The test for a local city comes first and spares the others the search. Comparing
        // addresses lets just one city of the continent answer the call.
        return city.isLocal() && nearestCityToBarbarianCamp(city.state, s.continent).city == &city;
    }

    bool transportInPort() const { return here[NavalTransport] > 0; }
    bool onLargeWater() const { return s.waterSize >= kLargeContinentSize; }
    bool siteRemains() const { return owner.status.has(rules::PlayerStatus::CitySiteRemains); }
    int unescorted(core::Strategy strategy, int where) const
    {
        return countUnescortedWithStrategyOn(owner, strategy, where);
    }

    // What the continent should have, less what it has. With rivals there, 6 cities, one campaign
    // and 8 offensive units, and nothing else to add, the need is 6 + 6 - 8 = 4. Without rivals
    // the first 6 would be 3.
    int offence() const
    {
        const int cities = s.citiesOnContinent;
        const int standing = s.rivalsOnContinent ? cities : cities / 2;
        // A city with no defensive type to build has to guard with attackers, so it asks for one
        // per city and per settler, and one more.
        const int inPlaceOfDefenders = s.bestDefender == -1 ? cities + land[Settle] + 1 : 0;
        return standing + inPlaceOfDefenders + campaigns() * cities + s.forces.armyRoom + s.veteranGround +
               facesBarbarians() + s.enemyNear + transportInPort() - land[Offence];
    }

    int defence() const
    {
        // Everything that wants a guard in the field. An unescorted settler counts here on top of
        // its place in `land[Settle]`, so it weighs more than an escorted one.
        const int wards = owner.colonyCount + land[Army] + land[Settle] + s.forces.armies + s.forces.fieldArtillery +
                          unescorted(Settle, s.continent);
        const bool scout = s.cities > 1 && continentAwaitsExplorer();
        const int inTheField = wards + campaigns() * (s.citiesOnContinent / 2) + s.defendersShort + s.veteranGround +
                               scout + s.enemyNear + transportInPort() - s.forces.fieldDefenders;
        // The larger of the two lacks wins, so spare defenders in the field cannot hide a hole in
        // this garrison: 2 desired, 1 present and a field figure of -3 still give 1.
        return std::max(city.desiredDefenders() - here[Defence], inTheField);
    }

    int navalTransport() const
    {
        // A city that can wait needs two defenders before it asks for a transport, one that cannot
        // needs one.
        const bool canWait = s.atWar || sea[NavalTransport] > 0 || s.freeLand >= kAmpleFreeLand;
        if (!onLargeWater() || s.defendersHere() <= (canWait ? 1 : 0))
            return 0;
        // Off the main ocean one transport is enough, and just for a city that makes veteran
        // ships.
        if (!s.onMainOcean)
            return s.veteranSea - sea[NavalTransport];
        // Without any transport on this water the need jumps by the number of cities. With 8
        // cities, sites left below the settling limit and no veterans it is 8 + 2 + 0 + 1 - 0 =
        // 11; once one transport exists it falls to 0 + 2 + 0 + 1 - 1 = 2.
        const int first = sea[NavalTransport] == 0 ? s.cities : 0;
        const int forSettlers = s.cities < s.settleLimit && siteRemains() ? 2 : 0;
        return first + forSettlers + (s.veteranSea ? s.cities / 4 : 0) + 1 - sea[NavalTransport];
    }

    int workers() const
    {
        // In peace an offensive unit will do as a guard.
        const bool guarded = s.defendersHere() > 0 || (!s.atWar && here[Offence] > 0);
        if (!guarded || s.enemyNear || here[Terraform] > 0 || (s.cities <= 1 && all[Terraform] > 0) ||
            owner.buildsWithStrategy(Terraform) > s.cities / 8)
            return 0;
        // The answer 0 stands for no tile worth improving; any other is the index of a neighbour
        // and is looked up as such below.
        const int tile = city.bestTileToImprove(!owner.isHuman() || city.has(core::GovernorFlag::ManageProduction));
        if (tile == 0)
            return 0;

        const rules::World& world = city.state.world;
        const bool tileIsWorked = world.tileAt(*world.neighbour(city.pos(), tile)).workedBy != -1;
        const bool needsRoad = s.citiesOnContinent > 1 && !city.isConnectedToCapital();
        // With 4 cities, a worked tile, a road in place and 3 workers on the continent the need is
        // 4 + 1 + 0 - 3 = 2; with no workers it is 4 + 1 + 0 + 2 = 7.
        return s.citiesOnContinent + tileIsWorked + needsRoad + (land[Terraform] == 0 ? 2 : -land[Terraform]);
    }

    bool empireWantsSettlers() const
    {
        // Settlers on hand count as cities to come, so the limit is not overshot. With 10 cities
        // up to 5 may be in production at once; a lone city at war builds one at a time.
        return siteRemains() && all[Settle] + s.cities < s.settleLimit && s.continentSize > kIsletSize &&
               land[Settle] <= s.citiesOnContinent &&
               owner.buildsWithStrategy(Settle) < std::max(s.atWar ? 1 : 3, s.cities / 2);
    }

    bool canProtectSettlers() const
    {
        // Each city and each settler needs a soldier, and peace forgives one missing. For 4 cities
        // and 1 settler that is 5 in war and 4 in peace.
        if (land[Offence] + land[Defence] < s.citiesOnContinent + land[Settle] - (s.atWar ? 0 : 1))
            return false;
        if (s.atWar && unescorted(Settle, s.continent) > 1)
            return false;
        return !s.enemyNear || (here[Defence] >= city.desiredDefenders() && land[Offence] >= s.citiesOnContinent);
    }

    int settlers() const
    {
        if (!empireWantsSettlers() || !canProtectSettlers())
            return 0;
        // The search for a site may be costly, so it runs after the cheaper refusals above.
        const bool landRush = !s.atWar && s.siteOnContinent();
        if (here[Defence] + (landRush ? here[Offence] : 0) == 0 || here[Settle] > (landRush ? 1 : 0))
            return 0;
        const int urge = landRush ? 6 : s.siteOnContinent() ? 3 : 1;
        // In a land rush with 30 free tiles and 2 settlers on the continent: 6 + 1 + 1 + 0 - 2 =
        // 6.
        return urge + (s.freeLand >= kSomeFreeLand) + (s.freeLand >= kVastFreeLand) + transportInPort() - land[Settle];
    }

    void assessSupport()
    {
        need[Artillery] =
            std::max(city.isLargerThanTown() - here[Artillery], s.citiesOnContinent / 4 - s.forces.fieldArtillery);
        if (!owner.isHuman() && continentAwaitsExplorer())
            need[Explore] = (s.citiesOnContinent > 2) - land[Explore];
        // An army is worth having once attackers and defenders each outnumber the cities of the
        // continent.
        if (s.rivalsOnContinent && s.citiesOnContinent < std::min(land[Offence], land[Defence]))
            need[Army] = 2;
        if (city.sizeClass() == rules::SizeClass::Metropolis)
            need[CruiseMissile] = 1 + city.isCapital() + s.rivalsOnWater - here[CruiseMissile];
        need[Leader] = 1;
    }

    void assessAirForce()
    {
        need[AirBombard] = s.veteranAir + s.cities / 2 - all[AirBombard];
        // Either this city lacks its own battery or the empire lacks mobile ones; the greater lack
        // counts.
        need[AirDefence] = std::max(city.isLargerThanTown() - here[AirDefence],
                                    s.veteranAir + s.enemyBombers - s.forces.fieldAirDefence);
        need[AirTransport] = s.veteranAir + s.cities / 16 - all[AirTransport];
    }

    void assessFleet()
    {
        if (!s.veteranSea)
            return;
        need[NavalMissileTransport] = sea[TacticalNuke] - sea[NavalMissileTransport];
        if (!s.rivalsOnWater)
            return;

        // On large water one warship per city in war and per two in peace; on small water per 8
        // and per 16. For 12 cities at peace on large water that makes 12 / 2 + 1 = 7 before
        // deducting those afloat.
        const int citiesPerWarship = (onLargeWater() ? 1 : 8) * (s.atWar ? 1 : 2);
        need[NavalPower] = s.cities / citiesPerWarship + 1 - sea[NavalPower];
        if (s.canBuildWarships) {
            // Each carrier and transport asks for a warship, and an unescorted one for another.
            for (const core::Strategy ward : {NavalCarrier, NavalTransport})
                need[NavalPower] += sea[ward] + unescorted(ward, s.water);
        }
        if (onLargeWater() && all[AirDefence] + all[AirBombard] > 4 * all[NavalCarrier])
            need[NavalCarrier] = (s.onMainOcean ? s.cities / 8 + 1 : s.cities / 16) - sea[NavalCarrier];
    }

    void assessNuclearForce()
    {
        // Matches the strongest rival, but with a floor of one per eight cities plus one and a
        // ceiling of one per city. For 20 cities a rival force of 5 gives 5, of 1 gives 3 and of
        // 30 gives 20.
        const auto deterrent = [&](int rivalForce) {
            return std::min(s.cities, std::max(rivalForce, s.cities / 8 + 1));
        };
        if (onLargeWater() && s.rivalsOnWater && here[TacticalNuke] == 0) {
            const int wanted = s.onMainOcean ? deterrent(s.rivalTacticalNukes) : s.rivalTacticalNukes > 1;
            need[TacticalNuke] = wanted - sea[TacticalNuke];
        }
        // Spreads the missiles out: a city holding more than twice the average asks for no more.
        // With 10 cities and 20 missiles, one that has 4 may still ask and one that has 5 may not.
        if (2 * all[Icbm] >= here[Icbm] * s.cities)
            need[Icbm] = deterrent(s.rivalIcbms) - all[Icbm];
    }

    /// Where no warship can be built the other ships answer part of that need, and their surpluses are pooled.
    void letTransportsStandIn()
    {
        constexpr std::array kShips = {NavalTransport, NavalCarrier, NavalMissileTransport};
        // A warship need of 9 gives 2. With ship needs of 3, -1 and 0 the shift becomes 2 - 1 = 1,
        // and the needs end as 4, 0 and 1. The sum is complete before any need is changed.
        int shift = need[NavalPower] / 4;
        for (const core::Strategy ship : kShips)
            shift += std::min(need[ship], 0);
        for (const core::Strategy ship : kShips)
            need[ship] += shift;
    }

    void putSoldiersFirst()
    {
        // No other need may exceed the greater military one: with offence 3 and defence 2, a
        // transport need of 11 drops to 3. When soldiers are hardly wanted, the others stand
        // uncapped.
        const int ceiling = std::max(need[Offence], need[Defence]);
        if (ceiling <= 1)
            return;
        for (const core::Strategy strategy : core::kStrategies)
            need[strategy] = std::min(need[strategy], ceiling);
    }

    const Survey& s;
    const rules::City& city;
    const rules::Leader& owner;
    // These four counts include units still in production, not just those on the map.
    const PerStrategy& here;
    const PerStrategy& land;
    const PerStrategy& sea;
    const PerStrategy& all;
    PerStrategy need;
};

} // namespace

PerStrategy assessNeeds(const Survey& survey)
{
    return NeedAssessor(survey).assess();
}

} // namespace ai
