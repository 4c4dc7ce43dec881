// From the worked tiles to food, shields and the three kinds of commerce.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>
#include <optional>

namespace rules {

namespace {

using core::ImprovementFlag;

/// What the improvements add to production, in quarters. Of those that replace each other only the best counts.
int productionBonus(const City& city)
{
    // Ordinary bonuses add up, while a replacing improvement counts only if the building it
    // requires is there. An ordinary 2 beside replacing ones of 2 and 4 gives 6 quarters.
    int sum = 0;
    std::optional<int> bestReplacement;
    for (const int i : city.improvementsInForce()) {
        const core::Building& building = city.state.scenario.buildings[i];
        if (!building.has(ImprovementFlag::ReplacesAll))
            sum += building.production;
        else if (city.hasImprovement(building.requiredBuilding, true))
            bestReplacement = std::max(bestReplacement.value_or(building.production), building.production);
    }
    return sum + bestReplacement.value_or(0);
}

/// In halves.
struct CommerceMultipliers {
    // Two halves leave the amount as it is, and each further half adds 50 percent of it.
    int luxury = 2;
    int science = 2;
    int tax = 2;
};

CommerceMultipliers commerceMultipliers(const City& city)
{
    CommerceMultipliers halves;
    for (const int i : city.improvementsInForce()) {
        const core::Building& building = city.state.scenario.buildings[i];
        // Each flag adds 0 or 1, so bonuses are summed and not compounded. One research
        // improvement and one doubling wonder make 2 + 1 + 2 = 5 halves, which turns 10 science
        // into 25.
        halves.luxury += building.has(ImprovementFlag::LuxuryBonus);
        halves.science += building.has(ImprovementFlag::ResearchBonus);
        halves.tax += building.has(ImprovementFlag::TaxBonus);
    }
    halves.science += 2 * city.owner().countWondersWithEffect(core::WonderFlag::DoublesResearch);
    return halves;
}

} // namespace

int City::tileYield(Yield kind, core::TilePos at) const
{
    const World& world = state.world;
    const core::TerrainType terrain = world.tileAt(at).terrain();
    switch (kind) {
    case Yield::Food: return world.tileFood(at, terrain, ownerId, false, this);
    case Yield::Shields: return world.tileShields(at, terrain, ownerId, false, this);
    case Yield::Trade: return world.tileCommerce(at, terrain, ownerId, false, this);
    }
    return 0;
}

void City::addWorkedTileYields(core::TilePos at, bool add)
{
    // Removal subtracts what the tile yields now, not what was once added. If a worked tile's
    // yield changes in between, the totals are right again only after `collectTileYields`.
    const int sign = add ? 1 : -1;
    tileFood += sign * tileYield(Yield::Food, at);
    tileShields += sign * tileYield(Yield::Shields, at);
    tileTrade += sign * tileYield(Yield::Trade, at);
}

void City::collectTileYields()
{
    tileFood = tileShields = tileTrade = 0;
    // The city's own tile is counted without asking who works it, since `setTileWorked` never
    // marks it.
    addWorkedTileYields(pos(), true);
    for (const core::TilePos near : state.world.around(pos(), core::kWorkArea)) {
        if (state.world.tileAt(near).workedBy == id)
            addWorkedTileYields(near, true);
    }
    recomputeYields();
}

void City::recomputeYields()
{
    recomputeFood();
    // Nothing that waste or corruption reads changes between the two.
    std::optional<CorruptionBasis> basis;
    // Shields must come before commerce, because `capitalizationGold` reads `shieldsPerTurn`. Both
    // share `basis`.
    recomputeShields(basis);
    recomputeCommerce(basis);
    recomputeMoods();
}

void City::recomputeFood()
{
    // Resisters eat nothing: at 2 food each, a city of 5 with one resister eats 8.
    foodEaten = state.scenario.rules.foodPerCitizen * (size - countResisters());
    foodSurplus = tileFood - foodEaten;
}

void City::recomputeShields(std::optional<CorruptionBasis>& basis)
{
    shieldWaste = corruptionOf(tileShields, true, basis);
    // Multiplying before dividing keeps the fraction until the end: 5 shields with a bonus of 2
    // quarters give 6 * 5 / 4 = 7.
    shieldsPerTurn = (4 + productionBonus(*this)) * (tileShields - shieldWaste) / 4;
}

void City::recomputeCommerce(std::optional<CorruptionBasis>& basis)
{
    corruption = corruptionOf(tileTrade, false, basis);
    const int net = tileTrade - corruption;
    const int toScience = shareOf(net, owner().scienceRate);
    // Science is served first, luxury gets at most what is left, and tax takes the remainder, so
    // the three always add up to `net`. From a net of 10, shares of 6 and 5 become 6, 4 and 0.
    const int toLuxury = std::min(shareOf(net, owner().luxuryRate), net - toScience);
    const int toTax = net - toScience - toLuxury;

    const CommerceMultipliers halves = commerceMultipliers(*this);
    luxury = std::max(0, halves.luxury * toLuxury / 2);
    science = std::max(0, halves.science * toScience / 2);
    // Gold from capitalization is added after the multiplier, so tax improvements do not raise it.
    tax = std::max(0, halves.tax * toTax / 2 + capitalizationGold());
    commerce = luxury + science + tax;

    // What citizens produce by their type is kept apart: neither corruption nor the multipliers
    // touch it, and `commerce` leaves it out.
    specialistLuxury = specialistScience = specialistTax = 0;
    for (const Citizen& citizen : citizens) {
        if (citizen.resisting)
            continue;
        const core::CitizenType& type = state.scenario.citizenTypes[citizen.type];
        specialistLuxury += type.luxuries;
        specialistScience += type.research;
        specialistTax += type.taxes;
    }
}

int City::capitalizationGold() const
{
    if (!isCapitalizing() || shieldsPerTurn <= 0)
        return 0;
    int shieldsPerGold = state.scenario.rules.shieldCostPerGold;
    if (owner().knowsTechWithFlags(core::TechFlag::DoublesWealth))
        shieldsPerGold /= 2;
    // At 8 shields per gold, 17 shields give 2 gold, and 4 once the rate is halved. The inner
    // limit prevents a division by zero when a rate of 1 is halved, and the outer one grants at
    // least 1 gold.
    return std::max(1, shieldsPerTurn / std::max(1, shieldsPerGold));
}

int City::commerceWithSpecialists(Commerce kind) const
{
    switch (kind) {
    case Commerce::Luxury: return luxury + specialistLuxury;
    case Commerce::Science: return science + specialistScience;
    case Commerce::Tax: return tax + specialistTax;
    }
    return 0;
}

} // namespace rules
