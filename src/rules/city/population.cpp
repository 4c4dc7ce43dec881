// Citizens come, go, resist and submit.
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

// Tries the places of the list in a random rotation and takes the first citizen that fits. Places
// can be empty, hence the null test, and a nationality of -1 fits anyone. Returns null when nobody
// fits.
Citizen* drawCitizen(const City& city, int nationality)
{
    const int places = city.citizens.lastIndex() + 1;
    for (const int index : city.state.game.randomRotation(places, "City Decrease Population Rand")) {
        Citizen* citizen = city.citizens.objectAt(index);
        if (citizen && (nationality == -1 || citizen->nationality == nationality))
            return citizen;
    }
    return nullptr;
}

} // namespace

void City::addCitizens(int count, int nationality)
{
    // Each newcomer is settled completely, with yields collected and workers arranged, before the
    // next is made, so every step works from the current size. A count of zero or less adds
    // nobody.
    for (; count > 0; --count) {
        const int index = citizens.add(std::make_unique<Citizen>(*this));
        citizens.objectAt(index)->init(index, nationality == -1 ? owner().raceId : nationality);
        // The sum is formed in 64 bits so that it cannot overflow before it is narrowed.
        size = base::saturate(std::int64_t{size} + 1);
        collectTileYields();
        arrangeWorkers(false);
    }
}

// Returns how many really left, which is below count when citizens of the wanted nationality run
// out.
int City::removeCitizens(int count, int nationality, bool killed)
{
    int removed = 0;
    for (; count > 0; --count) {
        if (Citizen* citizen = drawCitizen(*this, nationality)) {
            removeCitizen(*citizen, killed);
            ++removed;
        }
    }
    return removed;
}

void City::removeCitizen(Citizen& citizen, bool killed)
{
    if (killed) {
        const int nation = findPlayerByRace(state, citizen.nationality);
        // The loss is recorded in the relations of the citizen's nation towards this city's owner.
        // An owner's own people, or a race that no player has, leave no record.
        if (nation >= 0 && nation != ownerId)
            ++state.leader(nation).relations[ownerId].killedForeignCitizenSlave;
    }
    takeOffWork(citizen);
    citizens.remove(citizen.listIndex);
    size = std::max(0, size - 1);
    if (citizen.isSpecialist())
        --specialists;
    if (citizen.resisting && countResisters() == 0)
        report("RESISTANCEENDS");
    collectTileYields();
    arrangeWorkers(true);
}

int City::countIdleCitizens() const
{
    return countCitizens([](const Citizen& citizen) { return citizen.isIdle(); });
}

int City::countResisters(int nationality) const
{
    return countCitizens([&](const Citizen& citizen) {
        return citizen.resisting && (nationality == -1 || citizen.nationality == nationality);
    });
}

int City::countCitizensOf(int nationality) const
{
    return countCitizens([&](const Citizen& citizen) { return citizen.nationality == nationality; });
}

int City::countSpecialistsOfType(int type) const
{
    return countCitizens([&](const Citizen& citizen) { return citizen.type == type && citizen.isSpecialist(); });
}

void City::checkResistance()
{
    const int resisters = countResisters();
    if (resisters == 0)
        return;
    int quelled = 0;
    // Each soldier gives one draw, made on the first citizen still resisting, so one who holds out
    // is drawn again by the next soldier. With 3 resisters and 5 soldiers there are at most 5
    // draws, fewer once all 3 have given in.
    for (int soldiers = countGarrison(); soldiers > 0 && quelled < resisters; --soldiers) {
        // The result is used without a null test. That relies on drawResistance clearing the
        // resisting mark whenever it returns false, so that a resister remains while quelled is
        // below resisters.
        Citizen* first = findCitizen([](const Citizen& citizen) { return citizen.resisting; });
        quelled += !first->drawResistance(false);
    }
    if (quelled > 0 && quelled < resisters && isLocal())
        state.notifier.mapMessage(pos(), "RESISTANCEQUELLED", {quelled});
}

int City::reviewCitizensAfterCapture(int newOwner, int formerOwner, bool withResistance, bool noDraw)
{
    const int formerRace = state.leader(formerOwner).raceId;
    int resisters = 0;
    for (Citizen& citizen : citizens) {
        citizen.noteRuler(newOwner);
        // With both withResistance and noDraw set, neither branch runs: citizens note the new
        // ruler but neither draw nor assimilate. Without resistance, only those of the former
        // owner's race assimilate.
        if (withResistance && !noDraw)
            resisters += citizen.drawResistance(true);
        else if (!withResistance && citizen.nationality == formerRace)
            citizen.assimilate();
    }
    if (resisters > 0 && isLocal())
        state.notifier.popup("RESISTERS", {owner().nationName(), name, resisters});
    return resisters;
}

} // namespace rules
