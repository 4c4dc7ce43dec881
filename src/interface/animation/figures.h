#pragma once

#include "interface/animation/animation_manager.h"
#include "interface/map/unit_stacks.h"

#include <unordered_map>

namespace rules {
class City;
class Leader;
} // namespace rules

namespace interface {

/// What the map keeps beside a unit in order to show it.
struct Figure {
    explicit Figure(base::Rand& rand) : animation(rand) {}

    AnimationInstance animation;
    /// It takes part in what is being shown, and so stands on top of its stack.
    bool inSpotlight = false;
    /// It has founded a city or been shot down, and is not drawn while the rules finish with it.
    bool gone = false;
    /// For an army in a fight: the member that is shown in place of its front member.
    const rules::Unit* champion = nullptr;
};

/// The figures of the present game's units and the effects over its cities. Each is made when it is first needed, in
/// the pose that the state of its unit calls for, so that what the player never sees costs nothing.
class Figures {
public:
    Figures(AnimationManager& manager, base::Rand& rand) : m_manager(manager), m_rand(rand) {}

    /// Stays in place until the unit is forgotten.
    Figure& of(const rules::Unit& unit);
    /// Null when it has none yet.
    Figure* find(const rules::Unit& unit);
    void forget(const rules::Unit& unit);
    void clear();

    /// The member that is drawn with an army; null for an empty army and for any other unit.
    const rules::Unit* shownMember(const rules::Unit& unit);
    Prominence prominenceOf(const rules::Unit& unit);

    /// At once and silently: dug in, at work or standing easy, as its order has it.
    void takeRestingPose(const rules::Unit& unit);
    /// Gives it the art of its owner's era, if that is other than it has.
    void updateUnitArt(const rules::Unit& unit);

    /// The disorder or the celebration in a city, under way already if it has not been begun; null for neither.
    AnimationInstance* effectOf(const rules::City& city);
    /// Begins the effect that the city has now.
    void restartEffect(const rules::City& city);

private:
    AnimationManager& m_manager;
    base::Rand& m_rand;
    std::unordered_map<const rules::Unit*, Figure> m_figures;
    std::map<int, AnimationInstance> m_cityEffects; ///< By the city's id.
};

/// The colours in which the local player sees the unit.
Livery liveryOf(const rules::Unit& unit);

} // namespace interface
