#pragma once

#include "assets/scene/material.h"
#include "assets/scene/shapes.h"

#include <memory>

namespace scene {

/// Shapes with their materials. Copies share their meshes, so a model is cheap to pass about and to add to another.
class Model {
public:
    struct Piece {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        Transform transform;
    };

    struct Instance {
        std::shared_ptr<const Model> model;
        Transform transform;
        Colour tint{1};
    };

    Model& add(Mesh mesh, Material material, const Transform& transform = {});
    Model& add(const Model& other, const Transform& transform = {});

    /// As `add`, but a scene holds the triangles only once however often they appear: trees, crowds, houses.
    /// The colours are multiplied by `tint`.
    Model& instance(const std::shared_ptr<const Model>& other, const Transform& transform, Colour tint = Colour{1});

    const std::vector<Piece>& pieces() const { return m_pieces; }
    /// Every instance at whatever depth; each stands for its model's own pieces only.
    const std::vector<Instance>& instances() const { return m_instances; }

private:
    void adoptInstances(const Model& other, const Transform& transform, Colour tint);

    std::vector<Piece> m_pieces;
    std::vector<Instance> m_instances;
};

using SharedModel = std::shared_ptr<const Model>;

inline SharedModel shared(Model model)
{
    return std::make_shared<const Model>(std::move(model));
}

} // namespace scene
