#pragma once

#include "assets/troops/parts.h"
#include "assets/troops/pose.h"

#include <optional>

namespace troops {

Material fairSkin();
Material tannedSkin();
Material brownSkin();
Material darkSkin();

/// What a figure wears. Whatever is not given is bare.
struct Outfit {
    Material skin = tannedSkin();
    /// About the middle of the head.
    Model headgear;
    std::optional<Material> chest;
    std::optional<Material> sleeves;
    std::optional<Material> forearms;
    std::optional<Material> thighs;
    std::optional<Material> shins;
    Material shoes = leather();
    Material belt = leather();
    std::optional<Material> skirt;
    float skirtLength = 29;
    std::optional<Material> cape;
    /// On the trunk, about the hips: packs, straps, shoulder plates.
    Model gear;
};

/// A jointed person.
class Figure {
public:
    explicit Figure(Outfit outfit);

    struct Posed {
        Model body;
        /// These place whatever is held, which is modelled along z about its grip, with its edge or face toward x.
        Transform rightHand;
        Transform leftHand;
    };

    /// A second hand takes hold `foregrip` above the first. The `wind`, 0..1, lifts a cape, which flutters once as
    /// `time` runs to 1.
    Posed posed(const Pose& pose, float foregrip, float wind, float time) const;

private:
    Vec3 addLeg(Model& body, const Stance& stance, float side) const;
    Transform addArm(Model& body, const Transform& trunk, float side, Vec3 place, const Hand& hand) const;

    Outfit m_outfit;
    Model m_trunk;
    Model m_head;
    Model m_upperArm;
    Model m_forearm;
    Model m_thigh;
    Model m_shin;
    Model m_foot;
};

} // namespace troops
