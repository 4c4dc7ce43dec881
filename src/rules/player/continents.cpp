// Where players live, relative to each other.
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

// Any number outside the list, such as the -1 of a missing capital, gives false.
bool Leader::hasCityOn(int continent) const
{
    return base::inRange(continent, std::ssize(continentCities)) && continentCities[continent] > 0;
}

bool Leader::sharesContinentWith(int other) const
{
    for (int continent = 0; continent < state.world.continentCount(); ++continent) {
        if (hasCityOn(continent) && state.leader(other).hasCityOn(continent))
            return true;
    }
    return false;
}

bool Leader::capitalsShareContinent(int other) const
{
    const int continent = capitalContinent();
    // Two players without capitals would both give -1 and seem to be neighbours, hence the first
    // test.
    return continent != -1 && continent == state.leader(other).capitalContinent();
}

int Leader::capitalContinent() const
{
    const City* city = capital();
    return city ? city->continent() : -1;
}

// Counts each living nation but this one once, however many cities it has there.
int Leader::countRivalsOnContinent(int continent) const
{
    int count = 0;
    for (const int rival : state.livingNations().without(id))
        count += state.leader(rival).hasCityOn(continent) ? 1 : 0;
    return count;
}

} // namespace rules
