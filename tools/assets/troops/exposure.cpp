/*
 * Traces a frame from several sides while spending samples only on pixels that the unit or its
 * shadow can reach. `expose` shrinks the frame to tiles and builds one scene for all facings. For
 * each facing `exposeFrom` then projects the meshes to find the picture's area, stamps sample
 * counts into a grid, renders with those counts and paints the puffs on top. Positions in pixels
 * are measured from the pixel on which the unit stands until the final camera moves the origin to
 * the picture's corner.
 */
#include "assets/troops/exposure.h"

#include "assets/troops/puff_painter.h"

namespace troops {
namespace {

constexpr int kShadowSamples = 2;
/// How far a shadow's soft edge spreads, in pixels.
constexpr float kPenumbra = 1.2F;

using Triangle = std::array<Vec2, 3>;

/// Turning the camera and the sun about a model, rather than the model, lets one scene serve every facing.
struct Viewpoint {
    // In degrees; 0 leaves the unit facing along x, which is south-east on the map.
    float heading;

    Camera camera(base::Rect area) const
    {
        constexpr float kMapTurn = 45;
        constexpr float kMapElevation = 30;
        return Camera::orthographic(area.size(), -Vec2(area.left, area.top), kMapPixelsPerUnit, kMapTurn - heading,
                                    kMapElevation);
    }

    Light light() const
    {
        Light light = unitLight();
        // The sun has to turn with the camera, or shadows would fall in another direction on the
        // screen for each facing.
        light.sunDirection = turned(-heading)(light.sunDirection);
        return light;
    }
};

/// The pixels that some triangles, or anything within `margin` of them, can touch.
class Footprint {
public:
    explicit Footprint(float margin) : m_margin(margin) {}

    // `pixels` must hold one entry for each point of the mesh, in the same order, since the
    // triangles index into it.
    void add(const Mesh& mesh, const std::vector<Vec2>& pixels)
    {
        for (const auto& [a, b, c] : mesh.triangles)
            m_triangles.push_back({pixels[a], pixels[b], pixels[c]});
        for (const Vec2 pixel : pixels) {
            m_low = min(m_low, pixel);
            m_high = max(m_high, pixel);
        }
    }

    // Without triangles the bounds may still be at their inverted starting values, which would
    // make a nonsensical box.
    base::Rect area() const { return m_triangles.empty() ? base::Rect{} : pixelsAround(m_low, m_high); }

    /// Writes `value` into a grid whose corner lies at `corner`.
    void stamp(kit::Grid<int>& grid, base::Point corner, int value) const
    {
        // The grid must cover `area()`, because cells are addressed without a check here.
        for (const Triangle& triangle : m_triangles) {
            const auto& [a, b, c] = triangle;
            const base::Rect box = pixelsAround(min(a, min(b, c)), max(a, max(b, c)));
            for (int y = box.top; y < box.bottom; ++y) {
                for (int x = box.left; x < box.right; ++x) {
                    int& cell = grid(x - corner.x, y - corner.y);
                    if (cell != value && touches(triangle, Vec2(x, y) + 0.5F))
                        cell = value;
                }
            }
        }
    }

private:
    base::Rect pixelsAround(Vec2 low, Vec2 high) const
    {
        // The right and bottom edges are exclusive: from 2.3 to 4.6 with a margin of 1.2 gives
        // pixels 1 to 5, and so an edge at 6.
        const glm::ivec2 first = floor(low - m_margin);
        const glm::ivec2 last = floor(high + m_margin);
        return {first.x, first.y, last.x + 1, last.y + 1};
    }

    bool touches(const Triangle& triangle, Vec2 centre) const
    {
        // Tests a square around the pixel against each edge. The slack is the square's half width
        // projected on the edge's normal: for a normal of (3, 4) and no margin it is 3.5.
        // Triangles may wind either way on the screen, so being on one side of all edges is
        // enough, whichever side that is. One seen edge-on counts as a line.
        bool mayBeLeftOfAll = true;
        bool mayBeRightOfAll = true;
        for (int edge = 0; edge < 3; ++edge) {
            const Vec2 normal = kit::perpendicular(triangle[(edge + 1) % 3] - triangle[edge]);
            const float side = dot(normal, centre - triangle[edge]);
            const float slack = (0.5F + m_margin) * (std::abs(normal.x) + std::abs(normal.y));
            mayBeLeftOfAll &= side >= -slack;
            mayBeRightOfAll &= side <= slack;
        }
        return mayBeLeftOfAll || mayBeRightOfAll;
    }

    float m_margin;
    std::vector<Triangle> m_triangles;
    Vec2 m_low{1e9F};
    Vec2 m_high{-1e9F};
};

Exposure exposeFrom(Viewpoint viewpoint, const Frame& frame, const Scene& scene, int samples)
{
    const Light light = viewpoint.light();
    const Camera centred = viewpoint.camera({0, 0, 1, 1});
    // The way on the screen from a point at height 1 to its shadow on the ground. At heading 0
    // that is about 0.2 along x, 0.7 along y and 1 down. The sun must stand above the horizon.
    const Vec2 shadowPerHeight = centred.project(-light.sunDirection / light.sunDirection.z);

    Footprint body(0);
    Footprint shadow(kPenumbra);
    for (const Model::Piece& piece : frame.model.pieces()) {
        std::vector<Vec2> bodyPixels;
        std::vector<Vec2> shadowPixels;
        for (const Vec3& local : piece.mesh->points) {
            const Vec3 point = piece.transform(local);
            bodyPixels.push_back(centred.project(point));
            // A point below the ground would otherwise throw its shadow backwards.
            shadowPixels.push_back(bodyPixels.back() + shadowPerHeight * std::max(point.z, 0.0F));
        }
        body.add(*piece.mesh, bodyPixels);
        if (piece.material->finish.opacity >= 1)
            shadow.add(*piece.mesh, shadowPixels);
    }

    // Starts with the unit's own pixel, so that even an empty frame gives a picture. Puffs widen
    // the area but stamp no counts, being painted and not traced.
    base::Rect area = base::Rect{0, 0, 1, 1}.united(body.area()).united(shadow.area());
    for (const Puff& puff : frame.puffs)
        area = area.united(areaOf(puff, centred));
    kit::Grid<int> counts(area.size());
    shadow.stamp(counts, area.topLeft(), kShadowSamples);
    // Comes after the shadow, so that pixels in both get the finer count of the body.
    body.stamp(counts, area.topLeft(), samples);

    const Camera camera = viewpoint.camera(area);
    Exposure exposure{area.topLeft(), render(scene, camera, {.light = light}, counts)};
    exposure.veils = paintPuffs(exposure.render, frame.puffs, camera);
    return exposure;
}

} // namespace

Light unitLight()
{
    Light light;
    light.sunDirection = normalize(Vec3{-0.18F, -0.64F, 0.92F});
    light.sun *= 1.08F;
    light.sunRadius = 0.04F;
    light.sky *= 1.15F;
    light.bounce *= 1.6F;
    light.occlusionReach = 0.04F;
    return light;
}

std::vector<Exposure> expose(const Frame& frame, std::span<const int> facings, int samples)
{
    // A tile becomes 1 unit long; `Frame::add` scales the puffs along with the model.
    const Frame onMap = Frame().add(frame, scaled(1 / kTileSide));
    const Scene scene(onMap.model);
    std::vector<Exposure> exposures;
    // Keeps the order of `facings`, by which the caller finds each exposure again.
    for (const int facing : facings)
        exposures.push_back(exposeFrom({360.0F * (facing - kSouthEast) / kFacingCount}, onMap, scene, samples));
    return exposures;
}

} // namespace troops
