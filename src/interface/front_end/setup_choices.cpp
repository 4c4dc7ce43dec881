/*
 * Keeps the decisions for a new game consistent and turns them into seats for the players.
 * Climate, temperature and age move between random and chosen together. For the player's race and
 * the opponents' slots, raceCount, one past the last race, stands for random. Seating reads the
 * slots up to the first empty one, so compactOpponents has to close gaps beforehand if the
 * opponents behind them are to play.
 */
#include "interface/front_end/setup_choices.h"

#include "core/scenario/rule_set.h"

#include <algorithm>
#include <span>

namespace interface {

namespace {

using core::Climate;
using core::Temperature;
using core::WorldAge;

constexpr int kUsualPlayers = 8;

/// Moves the entries of that value to the end, each changing places with the last entry that is of another.
/// Answers how many entries come before them.
std::size_t moveToEnd(std::span<int> entries, int value)
{
    // With value 0, {0, 3, 0, 5} becomes {5, 3, 0, 0} and the answer is 2. The inner loop drops
    // entries already in place at the end, so a swap brings in another value; the order of the
    // rest is not kept.
    std::size_t end = entries.size();
    for (std::size_t hole = 0; hole < end; ++hole) {
        while (end > hole && entries[end - 1] == value)
            --end;
        if (hole < end && entries[hole] == value)
            std::swap(entries[hole], entries[--end]);
    }
    return end;
}

void setLandscape(core::WorldCharacteristics& world, Climate climate, Temperature temperature, WorldAge age)
{
    world.climate.selected = climate;
    world.temperature.selected = temperature;
    world.age.selected = age;
}

void setMiddlingLandscape(core::WorldCharacteristics& world)
{
    setLandscape(world, Climate::Normal, Temperature::Temperate, WorldAge::FourBillionYears);
}

} // namespace

void WorldChoices::chooseLand(core::LandForm form, core::OceanCoverage ocean)
{
    world.landForm.selected = form;
    world.oceanCoverage.selected = ocean;
}

// Leaving random gives all three groups middling values first and the clicked one after that; the
// other way round the click would be overwritten. chooseTemperature and chooseAge work alike.
void WorldChoices::chooseClimate(Climate climate)
{
    if (world.climate.selected == Climate::Random)
        setMiddlingLandscape(world);
    world.climate.selected = climate;
}

void WorldChoices::chooseTemperature(Temperature temperature)
{
    if (world.temperature.selected == Temperature::Random)
        setMiddlingLandscape(world);
    world.temperature.selected = temperature;
}

void WorldChoices::chooseAge(WorldAge age)
{
    if (world.age.selected == WorldAge::Random)
        setMiddlingLandscape(world);
    world.age.selected = age;
}

void WorldChoices::chooseRandomLandscape()
{
    if (world.climate.selected != Climate::Random)
        setLandscape(world, Climate::Random, Temperature::Random, WorldAge::Random);
}

int WorldChoices::landCell() const
{
    constexpr int kForms = 3;
    const core::LandForm form = world.landForm.selected;
    // Columns run against the order of the forms: form 0 with coverage 1 gives column 2 and cell 1
    // * 3 + 2 = 5.
    const int column = form == core::LandForm::Random ? kForms : kForms - 1 - static_cast<int>(form);
    return std::min(static_cast<int>(world.oceanCoverage.selected) * kForms + column, kLandCellCount);
}

bool WorldChoices::isLandscapeRandom() const
{
    return world.climate.selected == Climate::Random && world.temperature.selected == Temperature::Random &&
           world.age.selected == WorldAge::Random;
}

void WorldChoices::resolveSize(base::Rand& rand)
{
    if (world.worldSize == kRandomSize)
        world.worldSize = rand() % kRandomSize;
}

// raceCount is initialised before race, which reads it, because it is declared first; keep that
// order.
PlayerChoices::PlayerChoices(const core::RuleSet& rules, bool customRules, int worldPlayers, int faction,
                             int difficultyChoice)
    : raceCount(rules.raceCount()), race(faction > 0 && faction < raceCount ? faction : raceCount),
      difficulty(std::clamp(difficultyChoice, 0, rules.difficultyLevelCount() - 1))
{
    // The barbarians take no seat, hence raceCount - 1, and the player takes one: for 12 players
    // there are 11 slots, of which, without custom rules, 7 are random and 4 empty.
    const int players = std::min({raceCount - 1, worldPlayers, rules::kMaxSeats});
    for (int seat = 1; seat < players; ++seat)
        opponents.push_back(customRules || seat < kUsualPlayers ? randomRace() : kNobody);
}

void PlayerChoices::chooseRace(int chosen)
{
    race = chosen;
    names = {};
    std::ranges::replace(opponents, chosen, randomRace());
}

std::vector<int> PlayerChoices::offersFor(int slot) const
{
    // The slot's own value leads and is not repeated. With 5 races, the player as 2 and opponents
    // {3, 5}, slot 0 offers {3, 0, 5, 1, 4}.
    const int current = opponents[slot];
    std::vector<int> offers{current};
    for (const int special : {kNobody, randomRace()})
        if (special != current)
            offers.push_back(special);
    for (int candidate = 1; candidate < raceCount; ++candidate)
        if (candidate != race && std::ranges::count(opponents, candidate) == 0)
            offers.push_back(candidate);
    return offers;
}

bool PlayerChoices::areAllOpponentsRandom() const
{
    return std::ranges::count(opponents, randomRace()) == std::ssize(opponents);
}

void PlayerChoices::compactOpponents()
{
    const std::size_t taken = moveToEnd(opponents, kNobody);
    moveToEnd(std::span(opponents).first(taken), randomRace());
}

rules::Seating PlayerChoices::seating(base::Rand& rand) const
{
    rules::Seating seats;
    seats.chosenRaces.assign(opponents.begin(), std::ranges::find(opponents, kNobody));
    seats.playerCount = 1 + static_cast<int>(seats.chosenRaces.size());

    int own = race;
    if (isRaceRandom()) {
        own = rand() % (raceCount - 1) + 1;
        // Steps on from a taken race, around the end and past the barbarians: with 5 races and 4
        // and 1 taken, a draw of 4 ends at 2. The constructor makes at most raceCount - 2 slots,
        // so one race is left free.
        while (own == 0 || std::ranges::count(seats.chosenRaces, own) > 0)
            own = (own + 1) % raceCount;
    }
    seats.human = {own, names};
    return seats;
}

rules::Seating quickSeating(const PlayerChoices& choices, bool customRules, int worldPlayers, base::Rand& rand)
{
    PlayerChoices quick = choices;
    quick.opponents.assign((customRules ? worldPlayers : kUsualPlayers) - 1, choices.randomRace());
    return quick.seating(rand);
}

} // namespace interface
