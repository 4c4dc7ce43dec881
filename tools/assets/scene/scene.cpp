/*
 * Turns a model into two Embree scenes, one of opaque pieces and one of translucent ones, and
 * answers ray queries against them. Each layer joins the model's own pieces into one triangle
 * geometry and builds one small scene per distinct instanced model, which its placements share. A
 * hit comes back as bare Embree numbers; the instance number leads to a placement, and its batch
 * supplies material and normals. The layers are built and committed in the constructor, and
 * queries afterwards only read them.
 */
#include "assets/scene/scene.h"

#include <embree3/rtcore.h>
#include <glm/matrix.hpp>

#include <map>
#include <stdexcept>

namespace scene {
namespace {

RTCDevice device()
{
    // Never released: scenes in static variables may outlive any owner that it could be given.
    static RTCDevice const theDevice = rtcNewDevice(nullptr);
    // A failed start leaves null in the static, so later calls throw again without another
    // attempt.
    if (theDevice == nullptr)
        throw std::runtime_error("the ray tracer cannot start");
    return theDevice;
}

using SceneHandle = std::unique_ptr<RTCSceneTy, decltype(&rtcReleaseScene)>;

SceneHandle newScene()
{
    SceneHandle handle(rtcNewScene(device()), rtcReleaseScene);
    // Robust traversal keeps rays from slipping through the edge that two neighbouring triangles
    // share.
    rtcSetSceneFlags(handle.get(), RTC_SCENE_FLAG_ROBUST);
    return handle;
}

void attach(RTCScene target, RTCGeometry geometry, std::size_t id)
{
    rtcCommitGeometry(geometry);
    rtcAttachGeometryByID(target, geometry, static_cast<unsigned>(id));
    // The scene holds a reference of its own by now, so this drops the one from rtcNewGeometry.
    rtcReleaseGeometry(geometry);
}

template <typename Item>
Item* newBuffer(RTCGeometry geometry, RTCBufferType type, RTCFormat format, std::size_t count)
{
    return static_cast<Item*>(rtcSetNewGeometryBuffer(geometry, type, 0, format, sizeof(Item), count));
}

RTCRay toEmbree(const Ray& ray, float reach)
{
    const auto& [from, along] = ray;
    // In Embree's order: origin, near limit, direction, time, far limit, mask, id, flags.
    // Distances count in lengths of `along`, which is not normalized here.
    return {from.x, from.y, from.z, 0, along.x, along.y, along.z, 0, reach, ~0U, 0, 0};
}

// Normals need the inverse transpose to stay perpendicular under uneven scaling. With x doubled,
// the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the tangent (1, -1, 0), now
// (2, -1, 0). The axes must be invertible.
glm::mat3 normalAxesOf(const Transform& transform)
{
    return transpose(inverse(transform.axes));
}

/// A model's own solid pieces, or its translucent ones, as one list of triangles.
class Batch {
public:
    Batch(const Model& model, bool solid)
    {
        for (const Model::Piece& piece : model.pieces()) {
            if ((piece.material->finish.opacity >= 1) != solid)
                continue;
            // The size is read before this piece's triangles are added, so it is the number of its
            // first one. Pieces of 12 and 20 triangles start at 0 and 12, and primitive 15 is
            // triangle 3 of the second.
            m_entries.push_back({piece, normalAxesOf(piece.transform), m_entryOfTriangle.size()});
            m_entryOfTriangle.insert(m_entryOfTriangle.end(), piece.mesh->triangles.size(), m_entries.size() - 1);
            m_pointCount += piece.mesh->points.size();
        }
    }

    bool isEmpty() const { return m_entryOfTriangle.empty(); }

    RTCGeometry newGeometry() const
    {
        RTCGeometry geometry = rtcNewGeometry(device(), RTC_GEOMETRY_TYPE_TRIANGLE);
        auto* points = newBuffer<Vec3>(geometry, RTC_BUFFER_TYPE_VERTEX, RTC_FORMAT_FLOAT3, m_pointCount);
        auto* triangles =
            newBuffer<glm::uvec3>(geometry, RTC_BUFFER_TYPE_INDEX, RTC_FORMAT_UINT3, m_entryOfTriangle.size());
        std::uint32_t pointCount = 0;
        for (const Entry& entry : m_entries) {
            // Indices go first, while pointCount still is the offset of this piece's points; the
            // next loop moves it on.
            for (const auto& [a, b, c] : entry.piece.mesh->triangles)
                *triangles++ = glm::uvec3{a, b, c} + pointCount;
            for (const Vec3& point : entry.piece.mesh->points)
                points[pointCount++] = entry.piece.transform(point);
        }
        return geometry;
    }

    /// Fills in what the mesh knows about a hit, with the normal in the model's coordinates.
    const Material& describe(const RTCHit& hit, Surface& surface) const
    {
        const Entry& entry = m_entries[m_entryOfTriangle[hit.primID]];
        const Mesh& mesh = *entry.piece.mesh;
        const auto& corners = mesh.triangles[hit.primID - entry.firstTriangle];
        // Embree's u and v weigh the second and third corners; the first gets the rest.
        const auto blend = [&](const std::vector<Vec3>& values) {
            return values[corners[0]] * (1 - hit.u - hit.v) + values[corners[1]] * hit.u + values[corners[2]] * hit.v;
        };
        static_cast<Finish&>(surface) = entry.piece.material->finish;
        surface.local = blend(mesh.points);
        surface.localNormal = blend(mesh.normals);
        surface.normal = entry.normalAxes * surface.localNormal;
        return *entry.piece.material;
    }

private:
    struct Entry {
        Model::Piece piece;
        glm::mat3 normalAxes;
        std::size_t firstTriangle;
    };

    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_entryOfTriangle;
    std::size_t m_pointCount = 0;
};

} // namespace

/// The solid or the translucent part of a model with its instances.
class Scene::Layer {
public:
    Layer(const Model& model, bool solid) : m_own(model, solid)
    {
        std::map<const Model*, const Prototype*> known;
        for (const Model::Instance& instance : model.instances()) {
            const Prototype*& prototype = known[instance.model.get()];
            if (prototype == nullptr)
                prototype = &addPrototype(*instance.model, solid);
            if (!prototype->batch.isEmpty())
                place(*prototype, instance);
        }
        // The own triangles take the number after the last instance, so that instance numbers
        // equal indices in m_placements.
        if (!m_own.isEmpty())
            attach(m_handle.get(), m_own.newGeometry(), m_placements.size());
        // Needed for an empty layer as well: isBlocked and bounds query the scene without testing
        // isEmpty.
        rtcCommitScene(m_handle.get());
    }

    bool isEmpty() const { return m_own.isEmpty() && m_placements.empty(); }

    std::optional<Hit> trace(const Ray& ray, float reach) const
    {
        if (isEmpty())
            return std::nullopt;
        RTCIntersectContext context;
        rtcInitIntersectContext(&context);
        RTCRayHit query{toEmbree(ray, reach), {}};
        // Embree writes these only on a hit, so they must start out invalid for a miss to show.
        query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
        query.hit.instID[0] = RTC_INVALID_GEOMETRY_ID;
        rtcIntersect1(m_handle.get(), &context, &query);
        if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID)
            return std::nullopt;
        return describe(ray, query.ray.tfar, query.hit);
    }

    bool isBlocked(const Ray& ray, float reach) const
    {
        RTCIntersectContext context;
        rtcInitIntersectContext(&context);
        RTCRay query = toEmbree(ray, reach);
        rtcOccluded1(m_handle.get(), &context, &query);
        return query.tfar < 0;
    }

    Bounds bounds() const
    {
        RTCBounds box;
        rtcGetSceneBounds(m_handle.get(), &box);
        return {{box.lower_x, box.lower_y, box.lower_z}, {box.upper_x, box.upper_y, box.upper_z}};
    }

private:
    struct Prototype {
        Batch batch;
        SceneHandle handle;
    };

    struct Placement {
        const Batch* batch;
        glm::mat3 normalAxes;
        Colour tint;
    };

    const Prototype& addPrototype(const Model& model, bool solid)
    {
        const Prototype& prototype =
            *m_prototypes.emplace_back(std::make_unique<Prototype>(Prototype{Batch(model, solid), newScene()}));
        if (!prototype.batch.isEmpty()) {
            attach(prototype.handle.get(), prototype.batch.newGeometry(), 0);
            // Must be committed before the layer's scene, whose hierarchy is built over this one.
            rtcCommitScene(prototype.handle.get());
        }
        return prototype;
    }

    void place(const Prototype& prototype, const Model::Instance& instance)
    {
        const auto& [axes, origin] = instance.transform;
        const std::array columns{axes[0], axes[1], axes[2], origin};
        RTCGeometry geometry = rtcNewGeometry(device(), RTC_GEOMETRY_TYPE_INSTANCE);
        rtcSetGeometryInstancedScene(geometry, prototype.handle.get());
        rtcSetGeometryTransform(geometry, 0, RTC_FORMAT_FLOAT3X4_COLUMN_MAJOR, columns.data());
        // The number is taken before the push, which makes it the index of this placement.
        attach(m_handle.get(), geometry, m_placements.size());
        m_placements.push_back({&prototype.batch, normalAxesOf(instance.transform), instance.tint});
    }

    Hit describe(const Ray& ray, float distance, const RTCHit& found) const
    {
        const Placement own{&m_own, glm::mat3{1}, Colour{1}};
        // No instance number means a hit on the layer's own triangles, which need neither turning
        // nor tinting.
        const Placement& placement = found.instID[0] == RTC_INVALID_GEOMETRY_ID ? own : m_placements[found.instID[0]];

        // Embree gives Ng in the instance's coordinates and not at unit length.
        Hit hit{distance, {}, normalize(placement.normalAxes * Vec3{found.Ng_x, found.Ng_y, found.Ng_z})};
        if (dot(hit.faceNormal, ray.direction) > 0)
            hit.faceNormal = -hit.faceNormal;

        Surface& surface = hit.surface;
        const Material& material = placement.batch->describe(found, surface);
        surface.world = ray.origin + ray.direction * distance;
        const Vec3 normal = placement.normalAxes * surface.normal;
        const float side = dot(normal, hit.faceNormal);
        // The smooth normal is turned to the side of the flat one, which already faces the ray.
        // Where the two are almost at right angles the sign means little, so the flat normal
        // stands in.
        surface.normal = std::abs(side) > 1e-9F ? normalize(normal * glm::sign(side)) : hit.faceNormal;
        // The pattern runs once position and normals are final, and the tint multiplies whatever
        // colour it leaves.
        if (material.pattern)
            material.pattern(surface);
        surface.colour *= placement.tint;
        return hit;
    }

    Batch m_own;
    // Held by pointer, since placements keep the addresses of the batches while this vector grows.
    std::vector<std::unique_ptr<Prototype>> m_prototypes;
    std::vector<Placement> m_placements;
    SceneHandle m_handle = newScene();
};

Scene::Scene(const Model& model)
    : m_solids(std::make_unique<Layer>(model, true)), m_veils(std::make_unique<Layer>(model, false))
{}

Scene::~Scene() = default;

std::optional<Hit> Scene::trace(const Ray& ray, float reach) const
{
    const std::optional<Hit> solid = m_solids->trace(ray, reach);
    // The solid hit shortens the second ray, so a veil that is found is the nearer of the two.
    // With a solid at 5, a veil at 3 is returned and one at 8 is not found.
    const std::optional<Hit> veil = m_veils->trace(ray, solid ? solid->distance : reach);
    return veil ? veil : solid;
}

bool Scene::isBlocked(const Ray& ray, float reach) const
{
    // Translucent pieces cast no shadow.
    return m_solids->isBlocked(ray, reach);
}

std::optional<Bounds> Scene::bounds() const
{
    if (m_solids->isEmpty() && m_veils->isEmpty())
        return std::nullopt;
    // An empty layer's box is inside out, and so adds nothing.
    const Bounds solids = m_solids->bounds();
    const Bounds veils = m_veils->bounds();
    return Bounds{min(solids.low, veils.low), max(solids.high, veils.high)};
}

} // namespace scene
