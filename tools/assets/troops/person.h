#pragma once

#include "assets/troops/figure.h"
#include "assets/troops/weapons.h"

namespace troops {

/// The pace at which a runner's feet keep to the ground, and the time of two steps.
inline constexpr int kRunSpeed = 160;
inline constexpr int kRunMilliseconds = 520;

/// A figure with its weapon, and the movements that are the same on foot and in the saddle.
class Person {
public:
    Person(Outfit outfit, Weapon weapon) : m_figure(std::move(outfit)), m_weapon(std::move(weapon)) {}

    const Weapon& weapon() const { return m_weapon; }
    const Drill& drill() const { return m_weapon.drill; }

    /// Capes and flags flutter once as `time` runs to 1.
    Frame posed(const Pose& pose, float time = 0, float wind = 0) const;
    /// At that time in an attack, with whatever the weapon sends on its way.
    Frame attacking(const Pose& pose, float time) const;

    Pose atRest() const { return {{}, drill().rest}; }
    Pose breathing(float time) const;
    Pose running(float time) const;
    Pose lookingAbout(float time) const;
    Pose cheering(float time) const;
    /// Ends flat on the ground.
    Pose falling(float time) const;

private:
    Frame held(const Figure::Posed& figure, const Pose& pose, float time, bool isLoaded) const;

    Figure m_figure;
    Weapon m_weapon;
};

using SharedPerson = std::shared_ptr<const Person>;

/// Standing, running, dying, digging in, fidgeting and cheering.
Design onFoot(const SharedPerson& person);
/// The same, and the weapon's attacks.
Design footSoldier(Outfit outfit, Weapon weapon);

} // namespace troops
