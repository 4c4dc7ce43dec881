#pragma once

#include "assets/scene/camera.h"
#include "assets/scene/model.h"

#include <optional>

namespace scene {

struct Bounds {
    Vec3 low{0};
    Vec3 high{0};
};

struct Hit {
    float distance = 0;
    Surface surface; ///< With its pattern applied.
    Vec3 faceNormal; ///< Of the flat triangle, on the side that the ray came from.
};

/// A model made ready for rays, which many threads may send at once. Keep one to show a model from several cameras.
class Scene {
public:
    explicit Scene(const Model& model);
    ~Scene();

    /// The first surface along a ray.
    std::optional<Hit> trace(const Ray& ray, float reach) const;
    /// Whether something that casts shadows lies along a ray.
    bool isBlocked(const Ray& ray, float reach) const;

    /// Nothing for an empty model.
    std::optional<Bounds> bounds() const;

private:
    class Layer;
    std::unique_ptr<Layer> m_solids;
    std::unique_ptr<Layer> m_veils;
};

} // namespace scene
