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
    int luxury = 2;
    int science = 2;
    int tax = 2;
};

CommerceMultipliers commerceMultipliers(const City& city)
{
    CommerceMultipliers halves;
    for (const int i : city.improvementsInForce()) {
        const core::Building& building = city.state.scenario.buildings[i];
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
    case Yield::Food: return world.tileFood(at, terrain, m_cOwner, false, this);
    case Yield::Shields: return world.tileShields(at, terrain, m_cOwner, false, this);
    case Yield::Trade: return world.tileCommerce(at, terrain, m_cOwner, false, this);
    }
    return 0;
}

void City::addWorkedTileYields(core::TilePos at, bool add)
{
    const int sign = add ? 1 : -1;
    m_iTileFood += sign * tileYield(Yield::Food, at);
    m_iTileShields += sign * tileYield(Yield::Shields, at);
    m_iTileTrade += sign * tileYield(Yield::Trade, at);
}

void City::collectTileYields()
{
    m_iTileFood = m_iTileShields = m_iTileTrade = 0;
    addWorkedTileYields(pos(), true);
    for (const core::TilePos near : state.world.around(pos(), core::kWorkArea)) {
        if (state.world.tileAt(near).workedBy == m_iId)
            addWorkedTileYields(near, true);
    }
    recomputeYields();
}

void City::recomputeYields()
{
    recomputeFood();
    // Nothing that waste or corruption reads changes between the two.
    std::optional<CorruptionBasis> basis;
    recomputeShields(basis);
    recomputeCommerce(basis);
    recomputeMoods();
}

void City::recomputeFood()
{
    m_iFoodEaten = state.scenario.rules.foodPerCitizen * (m_iSize - countResisters());
    m_iFoodSurplus = m_iTileFood - m_iFoodEaten;
}

void City::recomputeShields(std::optional<CorruptionBasis>& basis)
{
    m_iShieldWaste = corruptionOf(m_iTileShields, true, basis);
    m_iShieldsPerTurn = (4 + productionBonus(*this)) * (m_iTileShields - m_iShieldWaste) / 4;
}

void City::recomputeCommerce(std::optional<CorruptionBasis>& basis)
{
    m_iCorruption = corruptionOf(m_iTileTrade, false, basis);
    const int commerce = m_iTileTrade - m_iCorruption;
    const int science = shareOf(commerce, owner().m_iScienceRate);
    const int luxury = std::min(shareOf(commerce, owner().m_iLuxuryRate), commerce - science);
    const int tax = commerce - science - luxury;

    const CommerceMultipliers halves = commerceMultipliers(*this);
    m_iLuxury = std::max(0, halves.luxury * luxury / 2);
    m_iScience = std::max(0, halves.science * science / 2);
    m_iTax = std::max(0, halves.tax * tax / 2 + capitalizationGold());
    m_iCommerce = m_iLuxury + m_iScience + m_iTax;

    m_iSpecialistLuxury = m_iSpecialistScience = m_iSpecialistTax = 0;
    for (const Citizen& citizen : m_Citizens) {
        if (citizen.m_bResisting)
            continue;
        const core::CitizenType& type = state.scenario.citizenTypes[citizen.m_iType];
        m_iSpecialistLuxury += type.luxuries;
        m_iSpecialistScience += type.research;
        m_iSpecialistTax += type.taxes;
    }
}

int City::capitalizationGold() const
{
    if (!isCapitalizing() || m_iShieldsPerTurn <= 0)
        return 0;
    int shieldsPerGold = state.scenario.rules.shieldCostPerGold;
    if (owner().knowsTechWithFlags(core::TechFlag::DoublesWealth))
        shieldsPerGold /= 2;
    return std::max(1, m_iShieldsPerTurn / std::max(1, shieldsPerGold));
}

int City::commerceWithSpecialists(Commerce kind) const
{
    switch (kind) {
    case Commerce::Luxury: return m_iLuxury + m_iSpecialistLuxury;
    case Commerce::Science: return m_iScience + m_iSpecialistScience;
    case Commerce::Tax: return m_iTax + m_iSpecialistTax;
    }
    return 0;
}

} // namespace rules
