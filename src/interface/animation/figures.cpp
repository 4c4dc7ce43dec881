/*
 * Holds the animation state of units and of city effects, made when first asked for. Units are
 * keyed by address and cities by id. of() creates a figure that is missing, binding its art,
 * placing it and giving it a pose, while find() just looks, so the queries built on it leave no
 * figures behind. Because an address may be used again, forget() has to be called when a unit
 * goes, or a later unit could inherit its figure.
 */
#include "interface/animation/figures.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/unit.h"
#include "rules/unit/unit_art.h"

#include <limits>

namespace interface {
namespace {

using rules::CityAnimation;
using rules::Unit;

// Beyond the length of any animation, so it comes out as the last picture: Clip::picture limits a
// frame to frameCount() - 1.
constexpr int kLastFrame = std::numeric_limits<int>::max();

std::string artPathOf(const Unit& unit)
{
    return rules::unitArtPath(unit.unitType().name, unit.leader().era);
}

} // namespace

Figure& Figures::of(const Unit& unit)
{
    const auto [place, isNew] = m_figures.try_emplace(&unit, m_rand);
    if (isNew) {
        AnimationInstance& animation = place->second.animation;
        m_manager.acquire(artPathOf(unit), animation);
        animation.flies = unit.isAir();
        animation.setPosition(mapPixelOf(unit.pos));
        // This calls of() again, which is harmless as the entry now exists and is simply found.
        takeRestingPose(unit);
    }
    return place->second;
}

Figure* Figures::find(const Unit& unit)
{
    const auto found = m_figures.find(&unit);
    return found == m_figures.end() ? nullptr : &found->second;
}

void Figures::forget(const Unit& unit)
{
    m_figures.erase(&unit);
}

void Figures::clear()
{
    m_figures.clear();
    m_cityEffects.clear();
}

const Unit* Figures::shownMember(const Unit& unit)
{
    if (!unit.isArmy())
        return nullptr;
    const Figure* figure = find(unit);
    const Unit* member = figure && figure->champion ? figure->champion : unit.state().units.objectAt(unit.armyFront);
    // A champion that has been removed or has left the army gives null; the front member is not
    // tried in its place.
    return member && !member->isRemoved() && member->getArmy() == &unit ? member : nullptr;
}

Prominence Figures::prominenceOf(const Unit& unit)
{
    const Figure* figure = find(unit);
    // Being gone outweighs everything below, even a spotlight or a running attack.
    if (figure && figure->gone)
        return Prominence::None;
    const Action action = figure ? figure->animation.action() : Action::Default;
    if (unit.animating || (figure && figure->inSpotlight) || action == Action::Attack1 || action == Action::Attack2 ||
        action == Action::Death)
        return Prominence::Always;
    if (action == Action::Attack3 || action == Action::Victory || (unit.selected && unit.state().isLocal(unit.owner)))
        return Prominence::IfVisible;
    return Prominence::None;
}

void Figures::takeRestingPose(const Unit& unit)
{
    AnimationInstance& animation = of(unit).animation;
    // A unit that is already dug in goes straight to the finished pose instead of digging again.
    // Members of an army are left out.
    if (unit.order == rules::UnitOrder::Fortified && !unit.getArmy() && animation.hasAction(Action::Fortify))
        return animation.show(Action::Fortify, kLastFrame);

    // From any frame, or a crowd would breathe and dig in step.
    const Action action = unit.hasStrategy(core::Strategy::Terraform) ? actionForJob(unit.job) : Action::Default;
    // With 15 frames, a draw of 47 starts at frame 2. An instance without a set has no frame count
    // to divide by and starts at 0.
    animation.show(action, animation.set() ? m_rand() % animation.set()->frameCount(action) : 0);
}

void Figures::updateUnitArt(const Unit& unit)
{
    Figure* figure = find(unit);
    if (!figure)
        return;
    const std::string path = artPathOf(unit);
    // Art depends on the leader's era, so the path can change during a game. With the same path
    // the instance is left alone, and an unbound one is tried again.
    if (!figure->animation.set() || figure->animation.set()->path() != path)
        m_manager.acquire(path, figure->animation);
}

AnimationInstance* Figures::effectOf(const rules::City& city)
{
    if (city.animationKind == CityAnimation::None)
        return nullptr;
    // An effect already kept is returned even if the city has since changed from one kind to
    // another; restartEffect is what exchanges it. Only a new one gets a random frame, so that
    // cities do not move in step.
    if (!m_cityEffects.contains(city.id)) {
        restartEffect(city);
        AnimationInstance& effect = m_cityEffects.at(city.id);
        effect.show(Action::Attack1, m_rand() % effect.frameCount());
    }
    return &m_cityEffects.at(city.id);
}

void Figures::restartEffect(const rules::City& city)
{
    m_cityEffects.erase(city.id);
    if (city.animationKind == CityAnimation::None)
        return;
    AnimationInstance& effect = m_cityEffects.try_emplace(city.id, m_rand).first->second;
    m_manager.acquire(city.animationKind == CityAnimation::Disorder ? kDisorderAnimation : kFireworksAnimation, effect);
    effect.setPosition(mapPixelOf(city.pos()));
    effect.face(core::kSouthWest);
    effect.show(Action::Attack1);
}

Livery liveryOf(const Unit& unit)
{
    const rules::GameState& state = unit.state();
    // Without a local player, or when that player sees everything, the true owner's colour is
    // shown; otherwise the owner that the player is allowed to see. The order of the tests keeps
    // localPlayer from being read when it is not set.
    const bool seesThrough = !state.localPlayer || rules::localSeesEverything(state);
    Livery livery{.colour = state.leader(seesThrough ? unit.owner : unit.visibleOwner(*state.localPlayer)).colour};
    if (unit.isArmy())
        livery.armyMembers = unit.armyMembers;
    return livery;
}

} // namespace interface
