#pragma once

#include "assets/troops/beast.h"
#include "assets/troops/person.h"

namespace troops {

/// Whatever carries a person: an animal, a chariot, a car.
struct Mount {
    enum Posture { Astride, Standing };

    std::function<Carrying(const Gait&)> carrying;
    Posture posture = Astride;
    float size = 0.92F;      ///< Of the whole.
    float riderSize = 0.95F; ///< Within that.
    std::string_view runSound = "Hooves";
    std::string_view deathSound = "HorseFall";
    CloseUp closeUp{{22, 0, 150}, 205};
};

/// Standing, running, dying, digging in, fidgeting and cheering.
Design mountedOn(const Mount& mount, const SharedPerson& person);
/// The same, and the first of the weapon's attacks.
Design cavalry(const Mount& mount, Outfit outfit, Weapon weapon);

} // namespace troops
