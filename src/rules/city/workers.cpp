// Which citizens work which tiles, and which are specialists.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/unit/unit.h"

#include <algorithm>

namespace rules {

namespace {

/// The answer to "CANCELGOVCITIZENS" that leaves the governor in charge.
constexpr int kKeepGovernor = 1;

bool isOccupiedByEnemy(const City& city, core::TilePos pos)
{
    // All three conditions must hold for the same unit, so a hidden enemy or an unarmed one does
    // not block the tile.
    return unitsAt(city.state, pos).any([&](const Unit& unit) {
        return city.owner().isAtWarWithUnit(unit) && unit.isCombatant() && unit.isVisibleTo(-1);
    });
}

int outputOf(const core::CitizenType& type, Commerce output)
{
    switch (output) {
    case Commerce::Luxury: return type.luxuries;
    case Commerce::Science: return type.research;
    case Commerce::Tax: return type.taxes;
    }
    return 0;
}

bool isKnownSpecialistType(const City& city, int type)
{
    const core::RuleSet& rules = city.state.scenario;
    // The default type is the ordinary citizen, so it never counts as a specialist, whatever the
    // owner knows.
    return type != rules.defaultCitizen && city.owner().hasTech(rules.citizenTypes[type].requiredTech);
}

} // namespace

bool City::canWorkTile(int workIndex, bool checkEnemies) const
{
    // Index 0 is the city's own tile, which is allowed before ownership or enemies are looked at.
    // For other tiles this does not ask whether another city already works them; `clickWorkTile`
    // checks that itself.
    if (workIndex == 0)
        return true;
    if (workIndex < 0 || workIndex >= core::kWorkArea)
        return false;
    const std::optional<core::TilePos> at = state.world.neighbour(pos(), workIndex);
    if (!at || state.world.tileAt(*at).owner() != ownerId)
        return false;
    return !checkEnemies || !isOccupiedByEnemy(*this, *at);
}

bool City::isTileWorkedByCity(int workIndex) const
{
    const std::optional<core::TilePos> at = state.world.neighbour(pos(), workIndex);
    return at && state.world.tileAt(*at).workedBy == id;
}

// Adjusts the running totals by one tile and refreshes only the food. Shields and commerce stay
// out of date until the caller runs `recomputeYields`. Nothing checks the tile's present state, so
// marking it worked twice would count it twice.
void City::setTileWorked(int workIndex, bool worked)
{
    const std::optional<core::TilePos> at = state.world.neighbour(pos(), workIndex);
    if (workIndex == 0 || !at)
        return;
    state.world.tileAt(*at).workedBy = static_cast<std::int16_t>(worked ? id : -1);
    addWorkedTileYields(*at, worked);
    recomputeFood();
}

void City::putToWork(Citizen& citizen, int workIndex)
{
    citizen.workIndex = static_cast<std::uint8_t>(workIndex);
    setTileWorked(workIndex, true);
}

void City::takeOffWork(Citizen& citizen)
{
    // The tile has to be released before the index is cleared. For a citizen without a tile the
    // index is 0, and `setTileWorked` then does nothing.
    setTileWorked(citizen.workIndex, false);
    citizen.workIndex = 0;
}

Citizen* City::firstIdleCitizen() const
{
    return findCitizen([](const Citizen& citizen) { return citizen.isIdle(); });
}

Citizen* City::citizenOnTile(int workIndex) const
{
    // Citizens without a tile all carry index 0, so a search for it would find one of them.
    // Callers can thus pass on a 0 from `leastValuableWorkedTile` and get null.
    if (workIndex == 0)
        return nullptr;
    return findCitizen([&](const Citizen& citizen) { return citizen.workIndex == workIndex; });
}

bool City::workTile(int workIndex)
{
    // Only an idle citizen is sent, and whether the tile may be worked is left to the caller.
    Citizen* citizen = firstIdleCitizen();
    if (!citizen)
        return false;
    putToWork(*citizen, workIndex);
    recomputeYields();
    return true;
}

bool City::stopWorkingTile(int workIndex)
{
    if (workIndex == 0)
        return true;
    Citizen* citizen = citizenOnTile(workIndex);
    if (!citizen)
        return false;
    takeOffWork(*citizen);
    recomputeYields();
    return true;
}

bool City::canSpareWorker(bool any) const
{
    if (!findCitizen([](const Citizen& citizen) { return citizen.isOrdinary(); }))
        return false;
    if (any || firstIdleCitizen())
        return true;
    const int poorest = leastValuableWorkedTile();
    // The city must be able to do without the tile's food: with a surplus of 1, a tile that gives
    // 2 cannot be spared. In a shortage the limit is 0, so only a tile without food passes.
    return poorest != 0 && tileYield(Yield::Food, *state.world.neighbour(pos(), poorest)) <= std::max(0, foodSurplus);
}

void City::clickWorkTile(int workIndex)
{
    const std::optional<core::TilePos> at = state.world.neighbour(pos(), workIndex);
    if (!at)
        return;
    if (has(core::GovernorFlag::ManageCitizens)) {
        if (state.prompter.ask("CANCELGOVCITIZENS") == kKeepGovernor)
            return;
        governorFlags.clear(core::GovernorFlag::ManageCitizens);
    }

    if (workIndex == 0) {
        arrangeWorkers(true);
    } else if (Citizen* worker = citizenOnTile(workIndex)) {
        makeSpecialist(*worker, -1);
    } else if (state.world.tileAt(*at).workedBy == -1 && canWorkTile(workIndex, true)) {
        // `workTile` needs an idle citizen, so one is freed first: a specialist if there is one,
        // otherwise the worker on the poorest tile.
        if (specialists > 0)
            releaseSpecialists(1);
        else if (const int poorest = leastValuableWorkedTile(); poorest != 0)
            stopWorkingTile(poorest);
        else
            return;
        workTile(workIndex);
    }
}

int City::bestSpecialistType(Commerce output) const
{
    const core::RuleSet& rules = state.scenario;
    // The search starts from the ordinary citizen and asks for strictly more, so the lowest number
    // wins a tie. With outputs 0, 1, 3, 3 and type 0 as the default, type 2 is chosen. If nothing
    // beats the default it is returned, and `specialise` refuses it.
    int best = rules.defaultCitizen;
    for (int type = 0; type < rules.citizenTypeCount(); ++type) {
        if (isKnownSpecialistType(*this, type) &&
            outputOf(rules.citizenTypes[type], output) > outputOf(rules.citizenTypes[best], output))
            best = type;
    }
    return best;
}

// Changes the citizen and the count but leaves the full recomputation to the caller, so that
// `makeSpecialists` can convert several and recompute once.
bool City::specialise(Citizen& citizen, int type)
{
    if (type == -1)
        type = bestSpecialistType(Commerce::Luxury);
    if (!citizen.isOrdinary() || type == state.scenario.defaultCitizen)
        return false;
    takeOffWork(citizen);
    citizen.type = type;
    citizen.mood = Mood::Specialist;
    ++specialists;
    return true;
}

bool City::makeSpecialist(Citizen& citizen, int type)
{
    if (!specialise(citizen, type))
        return false;
    recomputeYields();
    return true;
}

int City::makeSpecialists(int count, bool idleOnly, int type)
{
    int made = 0;
    for (; made < count; ++made) {
        // Looked up afresh each time, because every conversion changes who is idle and which tile
        // is poorest. The first failure ends the loop, so fewer than `count` may be made.
        Citizen* citizen = firstIdleCitizen();
        if (!citizen && !idleOnly)
            citizen = citizenOnTile(leastValuableWorkedTile());
        if (!citizen || !specialise(*citizen, type))
            break;
    }
    if (made > 0)
        recomputeYields();
    return made;
}

bool City::despecialise(Citizen* citizen)
{
    if (!citizen || !citizen->isSpecialist())
        return false;
    // `specialise` has already cleared the work index, so the citizen returns without a tile and
    // can be sent to one.
    citizen->type = state.scenario.defaultCitizen;
    citizen->mood = Mood::Content;
    --specialists;
    return true;
}

int City::releaseSpecialists(int count, int firstIndex)
{
    // The citizen at `firstIndex` has priority, and the rest are taken from the end of the list.
    // Should the loop meet that citizen again, it is no longer a specialist and is not counted
    // twice.
    int released = count > 0 && despecialise(citizens.objectAt(firstIndex)) ? 1 : 0;
    for (int index = citizens.lastIndex(); index >= 0 && released < count; --index)
        released += despecialise(citizens.objectAt(index));
    recomputeYields();
    return released;
}

std::vector<int> City::specialistChoices(const Citizen& citizen) const
{
    std::vector<int> types;
    for (int type = 0; type < state.scenario.citizenTypeCount(); ++type) {
        if (type != citizen.type && isKnownSpecialistType(*this, type))
            types.push_back(type);
    }
    return types;
}

bool City::cycleSpecialistType(Citizen& citizen)
{
    const std::vector<int> types = specialistChoices(citizen);
    if (!citizen.isSpecialist() || types.empty())
        return false;
    // The choices are in ascending order, as `upper_bound` requires, and leave out the present
    // type. A citizen of type 3 with choices 1 and 2 finds nothing higher and wraps round to 1.
    const auto next = std::upper_bound(types.begin(), types.end(), citizen.type);
    return changeCitizenType(citizen, next == types.end() ? types.front() : *next);
}

bool City::changeCitizenType(Citizen& citizen, int type)
{
    if (citizen.resisting || !isKnownSpecialistType(*this, type))
        return false;

    if (citizen.isSpecialist()) {
        citizen.type = type;
    } else {
        // Both the poorest worker and the citizen's tile are noted before `specialise` frees that
        // tile and clears the index. If the citizen worked tile 5 and the poorest worker tile 9,
        // the latter moves to 5 and it is 9 that falls vacant.
        Citizen* poorest = citizenOnTile(leastValuableWorkedTile());
        const int vacated = citizen.workIndex;
        specialise(citizen, type);
        // An idle citizen frees no tile, and the poorest worker keeps its own rather than standing idle.
        if (poorest && poorest != &citizen && vacated != 0) {
            takeOffWork(*poorest);
            putToWork(*poorest, vacated);
        }
    }
    recomputeYields();
    return true;
}

} // namespace rules
