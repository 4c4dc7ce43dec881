#pragma once

#include "assets/scene/model.h"

/// Things that several families put in their scenes, at the scale of the map. Each stands on the origin.
namespace models {

enum class Tree { Broadleaf, Poplar, Pine, SnowyPine, Palm, Rainforest, Bush };

/// About the height of a full-grown tree; palms and rainforest trees are a little taller.
inline constexpr float kTreeHeight = 0.25F;

/// One of a few ready-made trees of a kind, for `Model::instance`. Tint it for other greens.
const scene::SharedModel& tree(Tree kind, kit::Seed variant);

/// Adds a tree turned at random, its size and shade varied a little.
void plant(scene::Model& model, Tree kind, scene::Vec3 place, float size, kit::Random& random,
           scene::Colour tint = scene::Colour{1});

/// A leaf that arches out along x and droops, folded along its rib.
scene::Mesh frond(float length, float width, float rise);

} // namespace models
