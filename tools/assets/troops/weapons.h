#pragma once

#include "assets/troops/drills.h"

namespace troops {

/// What happens at the strike, beyond the blow itself.
enum class Discharge {
    None,
    Arrow,  ///< From the bow in the left hand.
    Bolt,   ///< From the muzzle.
    Throw,  ///< The `missile` leaves the right hand.
    Powder, ///< One shot, with much smoke.
    Shot,   ///< One, with little.
    Burst,
    Flame,
    Rocket, ///< The `missile` leaves under its own power.
};

struct Pennant {
    float top; ///< Above the grip.
    float height;
    float length;
    float taper;
    Material cloth;
};

/// What a figure has in its hands, and how it uses it.
struct Weapon {
    Drill drill;
    std::string_view sound;
    Model right;
    Model left;
    Discharge discharge = Discharge::None;
    /// How far the muzzle is from the grip, or the tips of a bow.
    float reach = 0;
    Model missile;
    std::vector<Pennant> pennants;

    Weapon with(Model inLeftHand) const;
};

Weapon club();
Weapon sword(float length);
Weapon sabre();
Weapon katana();
Weapon longAxe();
Weapon spear(float length, const Material& head);
/// Held near its butt, so that it reaches past a mount's head.
Weapon horseSpear(float length, const Material& head);
Weapon lance();
Weapon pike();
Weapon fireLance();
Weapon bow(float height, float recurve);
Weapon crossbow();
Weapon sling();
Weapon spearThrower();
Weapon grenade();
Weapon warRocket();
Weapon musket();
Weapon carbine();
/// With a bayonet.
Weapon rifle();
Weapon boltActionRifle();
Weapon submachineGun();
Weapon assaultRifle();
/// A pole of that height with something on its top, which is modelled about the origin.
Weapon staff(float height, const Model& finial = {});

/// Along z with its nock at the origin.
Model arrow(float length);

Model roundShield(float radius, const Material& rim);
Model ovalShield(const Material& face);
Model kiteShield();
/// Curved about its bearer.
Model towerShield(float height, const Material& face, const Material& trim);

// Tools, held near the end of the handle.

Model pickaxe();
Model shovel();
Model hoe();
Model woodAxe();
Model machete();
Model mallet();
Model rammer();

} // namespace troops
