#include "assets/city_view/lorecodex_views.h"

#include "assets/city_view/improvements.h"
#include "assets/city_view/stage.h"
#include "assets/kit/contact_sheet.h"
#include "assets/kit/default_rules.h"
#include "assets/kit/family.h"
#include "assets/kit/parallel.h"
#include "assets/scene/shapes.h"
#include "core/scenario/rule_set.h"

#include <limits>
#include <stdexcept>

namespace city_view {
namespace {

namespace plan = screens::city_view;
using scene::at;

constexpr base::Size kPicture{128, 128};
/// The room left clear about the plot in the picture.
constexpr float kPictureMargin = 7;
/// The plot reaches this share of the building's own breadth beyond it on every side, at least `kLeastBorder`.
constexpr float kBorderShare = 0.12F;
constexpr float kLeastBorder = 0.025F;
/// The plot is at most this many times as long as it is broad, and no shorter than `kLeastStretch` for that.
constexpr float kLongestShare = 3;
constexpr float kLeastStretch = 0.16F;
/// Works that run across the view, the aqueduct and the great wall, are shown by a square stretch of this breadth.
constexpr std::array kLongWorks{8, 36};
constexpr float kSparseStretch = 0.22F;
/// A pixel that the model covers this much counts toward its bounds.
constexpr float kSeen = 0.05F;
/// Slack for the plot's own sides.
constexpr float kEdge = 0.002F;
constexpr float kPlotDepth = 0.035F;
/// Below what the models lay on the ground themselves.
constexpr float kPlotTop = -0.001F;
/// The encyclopedia's dark picture frame, behind the soft edges.
const Colour kFrameGround = kit::rgb(0x141e29);
const Colour kTurf = kit::rgb(0x5f8a3a);
const Colour kDarkTurf = kit::rgb(0x46692c);
constexpr float kTurfBlotch = 0.006F;

/// A first look at the model in the view's own scale, to learn where it stands and how far it reaches.
struct Probe {
    base::Size size;
    Vec2 origin;
};

/// Whether the view draws the improvement at a place of its own rather than on its plots.
bool isPlaced(int slot)
{
    const auto named = [&](const auto& pictures) {
        return std::ranges::any_of(pictures, [&](const auto& picture) { return picture.slot == slot; });
    };
    return plan::footprintOf(slot) == plan::Footprint::Placed || slot == plan::kHarbourSlot ||
           named(plan::kLonePictures) || named(plan::kTerrainPictures);
}

Probe probeFor(int slot)
{
    if (isPlaced(slot)) {
        const Rect area = placedArea(slot).inflated(40, 40);
        const Vec2 corner = pixelOf({0, 0, 0});
        return {area.size(), corner - Vec2(area.left, area.top)};
    }
    const base::Size cell = plan::kFootprintCells[static_cast<std::size_t>(plan::footprintOf(slot))];
    const Rect area = Rect::at({-60, -90}, {cell.width + 120, cell.height + 150});
    return {area.size(), Vec2(plan::kPlotGround.x - area.left, plan::kPlotGround.y - area.top)};
}

/// The point of the model on the ground nearest to `place`.
Vec2 nearestCovered(const scene::Render& seen, Vec2 place)
{
    Vec2 best = place;
    float bestDistance = std::numeric_limits<float>::max();
    for (const scene::Texel& texel : seen) {
        const float distance = glm::distance(Vec2(texel.position), place);
        if (texel.coverage >= kSeen && distance < bestDistance) {
            bestDistance = distance;
            best = Vec2(texel.position);
        }
    }
    return best;
}

/// The model stood on a plot of turf that reaches a little beyond it, traced to fill the picture.
kit::Image portrait(const scene::Model& model, int slot)
{
    const Probe probe = probeFor(slot);
    const scene::Camera probeCamera = cameraFor(probe.size, probe.origin);
    const scene::Render seen = scene::render(model, probeCamera, settings(1));

    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 lowGround(kFar), highGround(-kFar);
    for (const scene::Texel& texel : seen)
        if (texel.coverage >= kSeen) {
            lowGround = glm::min(lowGround, Vec2(texel.position));
            highGround = glm::max(highGround, Vec2(texel.position));
        }
    if (lowGround.x > highGround.x)
        throw std::runtime_error("improvement " + std::to_string(slot) + " shows nothing");

    // A long work is shown by a stretch of it cut off at the plot's ends.
    Vec2 breadth = highGround - lowGround;
    Vec2 centre = (lowGround + highGround) * 0.5F;
    const float longest = std::max(kLeastStretch, kLongestShare * std::min(breadth.x, breadth.y));
    breadth = glm::min(breadth, Vec2(longest));
    if (std::ranges::find(kLongWorks, slot) != kLongWorks.end()) {
        centre = nearestCovered(seen, centre);
        breadth = glm::min(breadth, Vec2(kSparseStretch));
    }
    const float border = std::max(kLeastBorder, kBorderShare * std::max(breadth.x, breadth.y));
    const Vec2 reach = breadth * 0.5F + Vec2(border);
    const Vec3 plotLow(centre - reach, kPlotTop - kPlotDepth);
    const Vec3 plotHigh(centre + reach, kPlotTop);
    const auto onPlot = [&](const scene::Texel& texel) {
        return texel.position.x >= plotLow.x - kEdge && texel.position.x <= plotHigh.x + kEdge &&
               texel.position.y >= plotLow.y - kEdge && texel.position.y <= plotHigh.y + kEdge;
    };

    Vec2 lowPixel(kFar), highPixel(-kFar);
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (seen(x, y).coverage >= kSeen && onPlot(seen(x, y))) {
                lowPixel = glm::min(lowPixel, Vec2(x, y));
                highPixel = glm::max(highPixel, Vec2(x + 1, y + 1));
            }
    for (const float px : {plotLow.x, plotHigh.x})
        for (const float py : {plotLow.y, plotHigh.y})
            for (const float pz : {plotLow.z, plotHigh.z}) {
                const Vec2 pixel = probeCamera.project({px, py, pz});
                lowPixel = glm::min(lowPixel, pixel);
                highPixel = glm::max(highPixel, pixel);
            }

    // The view is orthographic, so a closer camera only scales the probe's pixels about the world's origin.
    const Vec2 extent = highPixel - lowPixel;
    const float room = static_cast<float>(kPicture.width) - 2 * kPictureMargin;
    const float zoom = std::min(room / extent.x, room / extent.y);
    const Vec2 middle = (lowPixel + highPixel) * 0.5F;
    const Vec2 origin = Vec2(kPicture.width, kPicture.height) * 0.5F - zoom * (middle - probe.origin);

    scene::Model staged = model;
    // Turf as the map's grassland shows it: mottled, with patches of a darker grass, not a painted slab.
    staged.add(scene::box(plotLow, plotHigh), scene::matte(kTurf)
                                                  .with(scene::mottled(kTurfBlotch, 0.22F))
                                                  .with(scene::patched(kDarkTurf, kTurfBlotch * 2, 0.3F)));
    scene::Settings light = settings();
    light.hasGround = false;
    scene::Render final = scene::render(staged, cameraFor(kPicture, origin, zoom), light);
    for (scene::Texel& texel : final)
        if (!onPlot(texel))
            texel = {};
    return kit::hardened(scene::figureOf(final), kFrameGround);
}

int eraOf(const core::RuleSet& rules, const core::Building& building)
{
    if (building.requiredTech < 0)
        return kAncient;
    return std::clamp(rules.techs[building.requiredTech].era, kAncient, kModern);
}

scene::Model modelOf(int slot, int era, int culture)
{
    if (slot == plan::kPalace) {
        constexpr int kGrandest = plan::kPalaceStageCount - 1;
        return palace(kGrandest, Look{std::min(kGrandest, kModern), culture}, false);
    }
    if (isPlaced(slot)) {
        // Before industry the airport is a small one.
        return placedImprovement(slot, slot == plan::kAirportSlot ? std::max(era, kIndustrial) : era);
    }
    return plotImprovement(slot, Look{era, culture});
}

std::string pictureFile(const core::Building& building, int culture)
{
    std::string file = "Art\\lorecodex\\Icons\\Buildings\\" + building.lorecodexKey;
    if (culture >= 0)
        file.append("-").append(plan::kCultureWords[static_cast<std::size_t>(culture)]);
    return file + ".pcx";
}

} // namespace

void makeLorecodexPictures(const kit::Workshop& workshop)
{
    const core::RuleSet rules = kit::defaultRules(workshop);
    struct Job {
        int slot;
        int culture; ///< -1 for one picture in every culture group.
    };
    std::vector<Job> jobs;
    for (const int slot : kTracedImprovements) {
        if (slot >= rules.buildingCount())
            continue;
        if (looksByCulture(slot)) {
            for (int culture = 0; culture < plan::kCultureGroupCount; ++culture)
                jobs.push_back({slot, culture});
        } else {
            jobs.push_back({slot, -1});
        }
    }
    const std::vector<kit::Image> pictures = kit::parallelMap(static_cast<int>(jobs.size()), [&](int index) {
        const Job& job = jobs[static_cast<std::size_t>(index)];
        const core::Building& building = rules.buildings[static_cast<std::size_t>(job.slot)];
        const int era = eraOf(rules, building);
        const kit::Image picture = portrait(modelOf(job.slot, era, job.culture), job.slot);
        writePicture(workshop, pictureFile(building, job.culture), picture);
        return picture;
    });
    workshop.writeContactSheet("encyclopedia buildings", kit::contactSheet(pictures, 10, kFrameGround));
}

} // namespace city_view
