// Buying the current build with gold or lives, and conscription.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

#include <algorithm>

namespace rules {

namespace {

/// The answer to "HURRY_PEOPLE" and "HURRY_GOLD" that accepts the price.
constexpr int kPayThePrice = 0;

void refuse(const City& city, std::string_view key, const Slots& slots = {})
{
    if (city.isLocal())
        city.state.notifier.popup(key, slots);
}

bool acceptsPrice(const City& city, std::string_view key, int price)
{
    return !city.isLocal() || city.state.prompter.ask(key, {city.nameOf(city.getProduction()), price}) == kPayThePrice;
}

/// A build that has not been started costs double.
int withSurcharge(const City& city, int price)
{
    return city.shieldsStored == 0 ? 2 * price : price;
}

bool hurryWithCitizens(City& city, int shields)
{
    const core::GeneralRules& rules = city.state.scenario.rules;
    const int victims = withSurcharge(city, std::max(1, shields / std::max(1, rules.citizenValueInShields)));
    if (victims >= city.size) {
        refuse(city, "HURRY_NOT_ENOUGH_PEOPLE", {victims});
        return false;
    }
    if (!acceptsPrice(city, "HURRY_PEOPLE", victims))
        return false;
    city.addOutsideShields(shields);
    city.hurryUnhappiness += victims * rules.hurryTurnPenalty;
    city.removeCitizens(victims, -1, true);
    return true;
}

bool hurryWithGold(City& city, int shields)
{
    const int gold = withSurcharge(city, city.state.scenario.rules.shieldValueInGold * shields);
    if (city.owner().gold < gold) {
        refuse(city, "HURRY_NOT_ENOUGH_GOLD", {gold});
        return false;
    }
    if (!acceptsPrice(city, "HURRY_GOLD", gold))
        return false;
    city.addOutsideShields(shields);
    city.owner().addGold(-gold);
    return true;
}

} // namespace

void City::hurryProduction()
{
    if (has(CityFlag::Disorder))
        return refuse(*this, "HURRY_CIVIL_DISORDER");
    if (countResisters() > 0)
        return refuse(*this, "HURRY_RESISTANCE");
    if (!acceptsShields())
        return refuse(*this, "HURRY_CANNOT", {nameOf(getProduction())});
    const core::Hurrying method = owner().government().hurrying;
    if (method == core::Hurrying::None)
        return refuse(*this, "HURRY_UNAVAILABLE");
    const int missing = productionCost() - shieldsStored;
    if (missing <= 0)
        return refuse(*this, "HURRY_NOT_NECESSARY");

    const bool hurried =
        method == core::Hurrying::ForcedLabour ? hurryWithCitizens(*this, missing) : hurryWithGold(*this, missing);
    if (hurried && isLocal())
        state.stage.redrawMap();
}

bool City::canDraft(const Citizen* citizen) const
{
    const Leader& player = owner();
    if (has(CityFlag::Disorder) || countResisters() > 0 || !isLargerThanTown())
        return false;
    if (draftedThisTurn >= player.government().draftLimit || !player.knowsTechWithFlags(core::TechFlag::Conscription))
        return false;
    if (countCitizensOf(player.raceId) == 0 || (citizen && citizen->nationality != player.raceId))
        return false;
    // Only rules whose towns have no citizens at all let a city of one get this far.
    return size > 1 && bestDefensiveUnitType(true, false) != -1;
}

bool City::draft()
{
    Unit* unit = owner().createUnit(bestDefensiveUnitType(true, false), pos());
    if (!unit)
        return false;
    unit->experience = core::Experience::Conscript;
    draftUnhappiness += state.scenario.rules.draftTurnPenalty;
    ++draftedThisTurn;
    removeCitizens(1, owner().raceId, false);
    return true;
}

} // namespace rules
