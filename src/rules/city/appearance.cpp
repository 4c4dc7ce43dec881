// How a city appears on the map: its picture, the icons beside it and the animation over it.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

bool housesSpies(const City& city)
{
    for (const int i : city.improvements) {
        if (city.state.scenario.buildings[i].has(core::SmallWonderFlag::AllowsSpyMissions))
            return true;
    }
    return false;
}

} // namespace

CityLook City::look() const
{
    // A capital looks a step grander than its size: at town size it already shows as a city, and
    // above that as a metropolis whatever its class.
    if (isCapital())
        return isLargerThanTown() ? CityLook::Metropolis : CityLook::City;
    if (!isLargerThanTown())
        return hasDefensiveStructure() ? CityLook::WalledTown : CityLook::Town;
    return sizeClass() == SizeClass::City ? CityLook::City : CityLook::Metropolis;
}

std::vector<StatusIconKind> City::statusIcons() const
{
    const Leader* viewer = state.localLeader();
    const bool own = isLocal();
    std::vector<StatusIconKind> icons;
    // Comes before the test for a capital, because spies can be housed in any city of one's own.
    if (own && housesSpies(*this) && viewer->spies.isAvailable())
        icons.push_back(StatusIconKind::Espionage);
    if (!isCapital())
        return icons;

    icons.push_back(StatusIconKind::Capital);
    if (!viewer)
        return icons;
    // One's own capital needs an available diplomat; a foreign one needs an embassy there and no
    // war with its owner.
    if (own ? viewer->diplomats.isAvailable() : viewer->embassy[ownerId] && !viewer->isAtWarWith(ownerId))
        icons.push_back(StatusIconKind::Diplomacy);
    if (!own && viewer->mole[ownerId])
        icons.push_back(StatusIconKind::Espionage);
    return icons;
}

bool City::hasIntelligenceIcon() const
{
    const std::vector<StatusIconKind> icons = statusIcons();
    // The capital's star alone does not count, as it offers neither diplomacy nor espionage.
    return std::any_of(icons.begin(), icons.end(), [](StatusIconKind kind) { return kind != StatusIconKind::Capital; });
}

void City::startAnimation(CityAnimation kind)
{
    // Set before the stage is told, since the stage is handed the city itself.
    animationKind = kind;
    state.stage.cityAnimationChanged(*this);
}

void City::stopAnimation()
{
    // Spares the stage a notice when nothing is playing.
    if (animationKind != CityAnimation::None)
        startAnimation(CityAnimation::None);
}

} // namespace rules
