// The treasury, the rates, and what units and improvements cost each turn.
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace rules {

namespace {

// With 3 such improvements, 200 gold earns 3 * 200 / 20 = 30; 400 gold would earn 60 and is held
// to 50.
constexpr int kInterestDivisor = 20;
constexpr int kMaxInterest = 50;
// The three rates are tenths that together make up the whole.
constexpr int kRateTotal = 10;

/// From this difficulty on a computer player keeps extra units for free, twice as many with each level.
constexpr int kFirstSubsidisedLevel = 3;
constexpr int kSubsidisedUnits = 4;

// Adds up one field, chosen by the caller, over the player's cities.
int sumOverCities(const Leader& player, int CityRecord::*field)
{
    int total = 0;
    for (const City& city : player.cities())
        total += city.*field;
    return total;
}

int freeUnitsFor(const core::Government& government, SizeClass size)
{
    switch (size) {
    case SizeClass::Town: return government.freeUnitsPerTown;
    case SizeClass::City: return government.freeUnitsPerCity;
    case SizeClass::Metropolis: return government.freeUnitsPerMetropolis;
    }
    return 0;
}

} // namespace

// The treasury never goes below zero, so a payment that exceeds it leaves no debt.
void Leader::setGold(int amount)
{
    gold = std::max(0, amount);
}

void Leader::addGold(std::int64_t amount)
{
    // The sum is formed in 64 bits and then limited to the range of an int, so a huge amount
    // cannot wrap round.
    setGold(base::saturate(gold + amount));
}

int Leader::interest() const
{
    const std::int64_t banks = countImprovementsWithEffect(core::SmallWonderFlag::TreasuryInterest);
    return std::min(kMaxInterest, base::saturate(banks * gold / kInterestDivisor));
}

// Corruption is in both halves and cancels out: commerce of 40 with corruption of 5 counts as 45
// earned and 5 spent.
int Leader::goldPerTurn() const
{
    return base::saturate(std::int64_t{grossIncome()} - grossSpending());
}

int Leader::grossIncome() const
{
    return base::saturate(std::int64_t{paymentsReceived()} + totalCityTrade() + totalSpecialistGold() + interest());
}

int Leader::grossSpending() const
{
    return base::saturate(std::int64_t{totalExpenses()} + totalScience() + totalLuxury() + totalCorruption());
}

int Leader::totalExpenses() const
{
    return base::saturate(std::int64_t{paymentsMade()} + unitSupportGold(governmentId) +
                          buildingMaintenance(governmentId));
}

int Leader::paymentsMade() const
{
    std::int64_t total = 0;
    for (const int other : state.livingNations())
        total += paymentPerTurn[other];
    return base::saturate(total);
}

int Leader::paymentsReceived() const
{
    std::int64_t total = 0;
    for (const int other : state.livingNations())
        total += state.leader(other).paymentPerTurn[id];
    return base::saturate(total);
}

// Uses the upkeep that recomputeMaintenance last stored, so it is only as fresh as that. Passing
// another government shows what maintenance would cost under it.
int Leader::buildingMaintenance(int government) const
{
    return state.scenario.governments[government].requiresMaintenance ? sumOverCities(*this, &City::upkeep) : 0;
}

void Leader::recomputeMaintenance()
{
    for (City& city : m_cities) {
        city.upkeep = 0;
        for (const int improvement : city.improvements)
            city.upkeep += city.improvementUpkeep(improvement);
    }
}

bool Leader::sellImprovementForMaintenance()
{
    const int ids = state.cities.lastIndex() + 1;
    // The numbers cover the whole city list, so gaps and other players' cities turn up and are
    // skipped. At most one improvement is sold per call.
    for (const int cityId : state.game.randomRotation(ids, "City for destroying improvement Rand")) {
        City* city = state.cities.objectAt(cityId);
        if (city && city->ownerId == id && city->sellForMaintenance(id))
            return true;
    }
    return false;
}

SupportAllowance unitSupportAllowance(const Leader& player, int government)
{
    const core::Government& record = player.state.scenario.governments[government];
    if (record.freeUnits == core::Government::kAllUnitsFree)
        return {};
    int freeUnits = record.freeUnits;
    for (const City& city : player.cities())
        freeUnits += freeUnitsFor(record, city.sizeClass());
    return {record.costPerUnit, std::max(0, freeUnits)};
}

int Leader::freeUnitAllowance(int government) const
{
    const int allowance = unitSupportAllowance(*this, government).freeUnits;
    // Limits the level before it is used as a shift below.
    const int difficulty = std::min(state.game.difficulty, core::kDifficultyCount - 1);
    if (isHuman() || difficulty < kFirstSubsidisedLevel)
        return allowance;
    // With 6 cities a computer player gets 10 extra units at level 3, 20 at level 4 and 40 at
    // level 5.
    return allowance + ((kSubsidisedUnits + cityCount) << (difficulty - kFirstSubsidisedLevel));
}

int Leader::countForeignUnits() const
{
    return m_units.count([this](const Unit& unit) { return unit.nationality != raceId; });
}

int Leader::unitSupportGold(int government) const
{
    if (cityCount == 0)
        return 0;
    // With 30 units, 4 of them foreign, and 20 free, 6 are paid for; at 2 gold each that is 12. A
    // surplus of free units makes this negative, and the result is then 0.
    const std::int64_t paidUnits = unitCount - countForeignUnits() - freeUnitAllowance(government);
    return std::max(0, base::saturate(paidUnits * unitSupportAllowance(*this, government).costPerUnit));
}

int Leader::freeSupportLeft(int government) const
{
    return std::max(0, freeUnitAllowance(government) + countForeignUnits() - unitCount);
}

// The bill is fixed before a unit goes, so disbanding does not lower it this turn. What the
// treasury cannot cover is dropped, as gold stops at zero.
void Leader::payUnitSupport()
{
    const int due = unitSupportGold(governmentId);
    // One unit goes each turn, whatever the shortfall; on the easiest level none does.
    if (due > gold && level > 0) {
        if (Unit* unit = chooseUnitToDisband()) {
            if (isLocal())
                state.notifier.popup("NOSUPPORT", Slots().text(1, unit->unitType().name));
            unit->remove();
        }
    }
    addGold(-due);
}

// Cuts first, then hands out the freed points to taxes, science and luxury in that order. With a
// cap of 6, a tax rate of 10 falls to 6 and science rises from 0 to 4. If the caps together allow
// less than 10, the total stays short.
void Leader::fitRatesToCap()
{
    const int cap = government().rateCap;
    for (int* rate : {&luxuryRate, &scienceRate, &taxRate}) {
        if (*rate > cap) {
            *rate = cap;
            recomputeCities();
        }
    }
    for (int* rate : {&taxRate, &scienceRate, &luxuryRate}) {
        while (*rate < cap && luxuryRate + scienceRate + taxRate < kRateTotal) {
            ++*rate;
            recomputeCities();
        }
    }
}

int Leader::totalCityTrade() const
{
    // Adds back what corruption took, giving trade before losses.
    return sumOverCities(*this, &City::commerce) + totalCorruption();
}

int Leader::totalCorruption() const
{
    return sumOverCities(*this, &City::corruption);
}

int Leader::totalScience() const
{
    return sumOverCities(*this, &City::science);
}

int Leader::totalResearch() const
{
    // Specialists' science adds to research but is left out of grossSpending, since it is not paid
    // from trade.
    return totalScience() + sumOverCities(*this, &City::specialistScience);
}

int Leader::totalLuxury() const
{
    return sumOverCities(*this, &City::luxury);
}

int Leader::totalSpecialistGold() const
{
    return sumOverCities(*this, &City::specialistTax);
}

// Resisters weigh as much as the unhappy: 5 happy, 2 unhappy and 1 resisting give 2. Citizens in
// other moods do not count.
int Leader::moodBalance() const
{
    int balance = 0;
    for (const City& city : m_cities) {
        balance += city.countCitizensWithMood(Mood::Happy) - city.countCitizensWithMood(Mood::Unhappy) -
                   city.countCitizensWithMood(Mood::Resisting);
    }
    return balance;
}

} // namespace rules
