// Citizens come, go, resist and submit.
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

Citizen* drawCitizen(const City& city, int nationality)
{
    const int places = city.m_Citizens.lastIndex() + 1;
    for (const int index : city.state.game.randomRotation(places, "City Decrease Population Rand")) {
        Citizen* citizen = city.m_Citizens.objectAt(index);
        if (citizen && (nationality == -1 || citizen->m_iNationality == nationality))
            return citizen;
    }
    return nullptr;
}

} // namespace

void City::addCitizens(int count, int nationality)
{
    for (; count > 0; --count) {
        const int index = m_Citizens.add(std::make_unique<Citizen>(*this));
        m_Citizens.objectAt(index)->init(index, nationality == -1 ? owner().m_iRace : nationality);
        m_iSize = base::saturate(std::int64_t{m_iSize} + 1);
        collectTileYields();
        arrangeWorkers(false);
    }
}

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
        const int nation = findPlayerByRace(state, citizen.m_iNationality);
        if (nation >= 0 && nation != m_cOwner)
            ++state.leader(nation).m_aRelations[m_cOwner].killedForeignCitizenSlave;
    }
    takeOffWork(citizen);
    m_Citizens.remove(citizen.m_iListIndex);
    m_iSize = std::max(0, m_iSize - 1);
    if (citizen.isSpecialist())
        --m_iSpecialists;
    if (citizen.m_bResisting && countResisters() == 0)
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
        return citizen.m_bResisting && (nationality == -1 || citizen.m_iNationality == nationality);
    });
}

int City::countCitizensOf(int nationality) const
{
    return countCitizens([&](const Citizen& citizen) { return citizen.m_iNationality == nationality; });
}

int City::countSpecialistsOfType(int type) const
{
    return countCitizens([&](const Citizen& citizen) { return citizen.m_iType == type && citizen.isSpecialist(); });
}

void City::checkResistance()
{
    const int resisters = countResisters();
    if (resisters == 0)
        return;
    int quelled = 0;
    for (int soldiers = countGarrison(); soldiers > 0 && quelled < resisters; --soldiers) {
        Citizen* first = findCitizen([](const Citizen& citizen) { return citizen.m_bResisting; });
        quelled += !first->drawResistance(false);
    }
    if (quelled > 0 && quelled < resisters && isLocal())
        state.notifier.mapMessage(pos(), "RESISTANCEQUELLED", {quelled});
}

int City::reviewCitizensAfterCapture(int newOwner, int formerOwner, bool withResistance, bool noDraw)
{
    const int formerRace = state.leader(formerOwner).m_iRace;
    int resisters = 0;
    for (Citizen& citizen : m_Citizens) {
        citizen.noteRuler(newOwner);
        if (withResistance && !noDraw)
            resisters += citizen.drawResistance(true);
        else if (!withResistance && citizen.m_iNationality == formerRace)
            citizen.assimilate();
    }
    if (resisters > 0 && isLocal())
        state.notifier.popup("RESISTERS", {owner().nationName(), m_szName, resisters});
    return resisters;
}

} // namespace rules
