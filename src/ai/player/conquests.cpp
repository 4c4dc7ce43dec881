// What a computer player does with a city that it wins, and where any player's government goes when its seat is lost.
#include "ai/best.h"
#include "ai/player/computer_leader.h"
#include "ai/player/standing.h"
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/world/map_queries.h"

namespace ai {

using rules::City;
using rules::Leader;

namespace {

constexpr int kRazeDie = 11;

// The predicate is asked about wonders alone, and the search ends at the first match.
template <typename Predicate>
bool holdsWonder(const City& city, Predicate matches)
{
    for (const int improvement : city.improvements) {
        if (city.state.scenario.buildings[improvement].isWonder() && matches(improvement))
            return true;
    }
    return false;
}

bool holdsWonderPrizedBy(const Leader& player, const City& city)
{
    // A wonder the player built itself counts even when obsolete; one built by another must still
    // be of use to the player.
    return holdsWonder(city, [&](int wonder) {
        return !player.isObsolete(player.state.scenario.buildings[wonder]) ||
               city.buildingInfo[wonder].builtBy == player.id;
    });
}

bool offersNewGood(const Leader& player, const City& city)
{
    const rules::GameState& state = player.state;
    const City* capital = player.capital();
    // The capital's goods are the measure of what is new, so a player without a capital gains
    // nothing here.
    return capital && state.world.spiral(city.pos(), core::kWorkArea).any([&](core::TilePos near) {
        const int good = state.world.tileAt(near).resource();
        return good != core::kNone && state.scenario.goods[good].isTradeable() && !capital->hasResource(good);
    });
}

bool isLastOrOnlyFoothold(const Leader& player, const City& city)
{
    const int continent = city.continent();
    // Expects the city to be still its owner's. The two counts then include it once, so a sum of 1
    // means that neither side has another city on the continent: 1 and 0 pass, 1 and 2 do not.
    return city.owner().cityCount == 1 ||
           city.owner().continentCities[continent] + player.continentCities[continent] == 1;
}

bool isMostlyPeopleOf(const Leader& player, const City& city)
{
    // Half the city, rounded up: 2 of 4 citizens are enough, but 5 need 3.
    return city.countCitizensOf(player.raceId) >= (city.size + 1) / 2;
}

/// Whether the city seems sure to go back to its owner, whose people and culture prevail there.
bool despairsOfHolding(const Leader& player, const City& city)
{
    const Leader& owner = city.owner();
    // Overwhelming culture settles it without a draw. The 64-bit 2 keeps the doubling from
    // overflowing.
    if (owner.culture.accumulated > std::int64_t{2} * player.culture.accumulated)
        return true;
    const int first = player.state.game.random(kRazeDie, "AI Raze City Rand");
    const int second = player.state.game.random(kRazeDie, "AI Raze City Rand");
    // The owner's lead in citizens has to reach the sum of both draws. With 9 against 2 the lead
    // is 7: draws of 3 and 4 despair of the city, 3 and 5 do not.
    return city.countCitizensOf(owner.raceId) - city.countCitizensOf(player.raceId) >= first + second;
}

/// Large, loyal, well guarded and in the midst of other cities.
int meritAsCapital(const City& city, const City& lostCity)
{
    // The owner's own people weigh three times, once in the size and twice here: size 10 with 3
    // guards and 8 of them makes 10 + 3 + 16 = 29.
    int merit = city.size + city.countGarrison() + 2 * city.countCitizensOf(city.owner().raceId);
    for (const core::TilePos near : city.state.world.around(city.pos(), core::kSpiralSize)) {
        const City* neighbour = cityAt(city.state, near);
        // The lost city may still be on the map under its old owner, so it is left out by name.
        if (neighbour && neighbour != &lostCity && neighbour != &city && neighbour->ownerId == city.ownerId)
            merit += 1 + base::toInt(neighbour->sizeClass());
    }
    return merit;
}

} // namespace

bool ComputerLeader::wouldKeepCity(const City& city) const
{
    // One reason is enough. At war a city is kept whatever it is worth.
    return isAtWarWith(city.ownerId) || holdsWonderPrizedBy(*this, city) || city.countCitizensOf(raceId) > 0 ||
           wantsMoreCities(*this);
}

bool ComputerLeader::considerRazingCity(const City& city) const
{
    // The reasons to keep the city come first, as each of them outweighs everything below.
    if (isLastOrOnlyFoothold(*this, city) || offersNewGood(*this, city) || holdsWonderPrizedBy(*this, city) ||
        isMostlyPeopleOf(*this, city))
        return false;
    // A wonder still found here is obsolete for this player and was built by another, or the test
    // above would have kept the city.
    if (holdsWonder(city, [](int) { return true; }))
        return true;
    // Where the owner's culture and people both prevail, the draw alone decides, and the wish for
    // more cities is not asked.
    if (city.cultureByPlayer[city.ownerId] > city.cultureByPlayer[id] && isMostlyPeopleOf(city.owner(), city))
        return despairsOfHolding(*this, city);
    return !wantsMoreCities(*this);
}

void ComputerLeader::relocateCapital(const City& lostCity)
{
    Highest<City*> seat{nullptr, 0};
    for (City& city : cities()) {
        // The lost city may still be among the player's own, and must not be chosen again.
        if (&city != &lostCity)
            seat.offer(&city, meritAsCapital(city, lostCity));
    }
    // With no other city left the seat is null, and the player is without a capital.
    setCapital(seat.item);
    const int palace = state.scenario.firstBuildingWith(core::ImprovementFlag::CentreOfEmpire);
    // A rule set may have no such building; the capital then moves without one.
    if (seat.item && palace != core::kNone)
        seat.item->setImprovement(palace, true);
}

} // namespace ai
