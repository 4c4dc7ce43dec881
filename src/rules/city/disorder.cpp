// Civil disorder and celebrations.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

namespace {

/// Rioters look for something to wreck once for each citizen and this many times more.
constexpr int kExtraWreckingTries = 21;

bool disorderEscalates(const City& city)
{
    Game& game = city.state.game;
    const int chance = city.state.scenario.rules.riotChance;
    if (game.random(100, "City Civil Disorder Escalation Rand") >= chance || city.isCapital())
        return false;
    return city.isLargerThanTown() || game.random(100, "City Civil Disorder Escalation #2 Rand") < 2 * chance;
}

/// False when the rioters found nothing.
bool wreckImprovement(City& city)
{
    GameState& state = city.state;
    for (int tries = city.size + kExtraWreckingTries; tries > 0; --tries) {
        const int i =
            state.game.random(state.scenario.buildingCount(), "City Civil Disorder Building Destruction Rand");
        if (!city.isImprovementRemovable(i))
            continue;
        city.setImprovement(i, false);
        if (city.isLocal()) {
            state.notifier.playCityEventSound(CityEventSound::Destruction);
            state.notifier.mapMessage(city.pos(), "CIVIL_DISORDER_INTENSIFIES",
                                      {city.name, state.scenario.buildings[i].name});
        }
        return true;
    }
    return false;
}

void reportDisorder(const City& city)
{
    if (!city.isLocal())
        return;
    constexpr std::array kRiots = {CityEventSound::Riot1, CityEventSound::Riot2, CityEventSound::Riot3};
    city.state.notifier.playCityEventSound(kRiots[city.state.rand() % kRiots.size()]);
    city.state.notifier.mapMessage(city.pos(), "CIVIL_DISORDER", {city.name});
}

bool mayCelebrate(const City& city)
{
    return city.size >= city.state.scenario.rules.celebrationMinSize && city.foodSurplus >= 0 &&
           city.countCitizensWithMood(Mood::Unhappy) == 0 && city.countResisters() == 0 &&
           city.countCitizensWithMood(Mood::Happy) > city.countCitizensWithMood(Mood::Content);
}

} // namespace

bool City::isRestless() const
{
    return countCitizensWithMood(Mood::Unhappy) > countCitizensWithMood(Mood::Happy);
}

void City::checkCivilDisorder()
{
    const bool restless = isRestless();
    if (restless && state.history.tutorial.active)
        state.notifier.noteCivilDisorder(*this);

    if (restless == has(CityFlag::Disorder)) {
        if (restless && !(disorderEscalates(*this) && wreckImprovement(*this)))
            reportDisorder(*this);
        return;
    }

    flags.set(CityFlag::Disorder, restless);
    if (restless) {
        startAnimation(CityAnimation::Disorder);
        reportDisorder(*this);
    } else {
        stopAnimation();
        report("CIVIL_DISORDER_OVER");
    }
    state.stage.redrawIfShown(pos());
}

void City::checkCelebration()
{
    const bool celebrates = mayCelebrate(*this);
    if (celebrates == has(CityFlag::Celebrating))
        return;

    flags.set(CityFlag::Celebrating, celebrates);
    if (celebrates)
        startAnimation(CityAnimation::Celebration);
    else
        stopAnimation();

    if (!isLocal())
        return;
    state.notifier.mapMessage(pos(), celebrates ? "CELEBRATION" : "CELEBRATIONOVER", {owner().leaderTitle()});
    if (celebrates)
        state.notifier.playSound(Sound::Celebration);
}

} // namespace rules
