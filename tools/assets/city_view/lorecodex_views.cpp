#include "assets/city_view/lorecodex_views.h"

#include "assets/city_view/improvements.h"
#include "assets/city_view/stage.h"
#include "assets/kit/contact_sheet.h"
#include "assets/kit/default_rules.h"
#include "assets/kit/family.h"
#include "assets/kit/parallel.h"
#include "assets/scene/shapes.h"
#include "core/scenario/rule_set.h"

#include <cmath>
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
/// Works that run across the view, the aqueduct, are shown by a square stretch of this breadth.
constexpr std::array kLongWorks{8};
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

/// The great wall's picture is a model of its own: in the view it is a thin line along the far hills, and a short
/// cut of that line reads as a garden wall, not as a wonder.
constexpr int kGreatWallSlot = 36;
/// The land under it reaches this far each way from the middle, and rises to ridges that the wall follows.
constexpr float kWallLandReach = 0.3F;
constexpr float kWallRidge = 0.27F;
constexpr float kWallHeight = 0.042F;
constexpr float kWallBreadth = 0.026F;
constexpr float kWallStep = 0.012F;
constexpr int kWallTowers = 5;
/// The wall is seen closer than the other works: its plot runs out past the picture's sides, so that the wall's
/// middle, and not a flat square of turf, fills the frame.
constexpr float kWallCloser = 1.6F;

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
    if (slot == kGreatWallSlot)
        return {{200, 200}, {100, 100}};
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
    const float zoom = std::min(room / extent.x, room / extent.y) * (slot == kGreatWallSlot ? kWallCloser : 1.0F);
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

/// The wall runs from the left of the picture to its right, along the plot's diagonal, this far each way.
constexpr float kWallReach = kWallLandReach * 1.41421356F * 0.86F;

/// A place on the ground's plan, from how far it lies along the wall's diagonal and across it.
Vec2 fromDiagonal(Vec2 alongAcross)
{
    constexpr float kHalfRoot = 0.70710678F;
    return Vec2{alongAcross.x - alongAcross.y, alongAcross.x + alongAcross.y} * kHalfRoot;
}

Vec2 toDiagonal(Vec2 place)
{
    constexpr float kHalfRoot = 0.70710678F;
    return Vec2{place.x + place.y, place.y - place.x} * kHalfRoot;
}

/// How far across the diagonal the wall stands at `along`.
float wallSwing(float along)
{
    return 0.07F * std::sin(along * 11) + 0.025F * std::sin(along * 29 + 1);
}

/// Where along its course the wall stands, from 0 at one end to 1 at the other, on the ground's plan.
Vec2 wallCourse(float t)
{
    const float along = (t * 2 - 1) * kWallReach;
    return fromDiagonal({along, wallSwing(along)});
}

/// How far a place lies from the wall's course, across it.
float offCourse(Vec2 place)
{
    const Vec2 diagonal = toDiagonal(place);
    return diagonal.y - wallSwing(diagonal.x);
}

/// Rolling hills that fall to level turf at the plot's edge, highest along the wall's course.
float wallLandHeight(Vec2 place)
{
    const auto falloff = [](float v) {
        const float share = std::clamp(std::abs(v) / kWallLandReach, 0.0F, 1.0F);
        return 0.5F + 0.5F * std::cos(kit::kPi * share);
    };
    const float along = toDiagonal(place).x;
    const float nearCourse = std::exp(-std::pow(offCourse(place) / 0.13F, 2.0F));
    const float swell = 0.45F + 0.55F * std::sin(along * 24 + 0.4F);
    const float knolls = 0.3F * (1 + std::sin(place.x * 17 + place.y * 23)) * (1 - nearCourse);
    return kWallRidge * std::sqrt(falloff(place.x) * falloff(place.y)) * (nearCourse * swell + knolls);
}

scene::Model wallOverHills()
{
    scene::Model model;
    model.add(scene::heightField(kWallLandReach, 72, wallLandHeight),
              scene::matte(kTurf)
                  .with(scene::mottled(kTurfBlotch, 0.22F))
                  .with(scene::patched(kDarkTurf, kTurfBlotch * 2, 0.3F)));
    const scene::Material stone = stoneOf(0xb4a88e);
    const scene::Material roofing = scene::matte(0x5a4a3c);
    const int steps = static_cast<int>(2 * kWallReach / kWallStep * 1.4F);
    for (int step = 0; step < steps; ++step) {
        const float t0 = static_cast<float>(step) / static_cast<float>(steps);
        const float t1 = static_cast<float>(step + 1) / static_cast<float>(steps);
        const Vec2 a = wallCourse(t0);
        const Vec2 b = wallCourse(t1);
        const Vec2 middle = (a + b) * 0.5F;
        const float length = glm::length(b - a) + 0.004F;
        const float turn = std::atan2(b.y - a.y, b.x - a.x) * 180 / kit::kPi;
        // Each short stretch goes down into the hill, so the wall climbs the slopes without gaps.
        const float ground = std::min(wallLandHeight(a), wallLandHeight(b));
        const float top = wallLandHeight(middle) + kWallHeight;
        const scene::Transform stretch = at(middle.x, middle.y, 0) * scene::turned(turn);
        model.add(scene::box({-length / 2, -kWallBreadth / 2, ground - 0.02F}, {length / 2, kWallBreadth / 2, top}),
                  stone, stretch);
        if (step % 2 == 0)
            for (const float side : {-1.0F, 1.0F})
                model.add(scene::box({-length / 4, side * kWallBreadth / 2 - 0.0025F, top},
                                     {length / 4, side * kWallBreadth / 2 + 0.0025F, top + 0.007F}),
                          stone, stretch);
    }
    // Watchtowers in sight of one another, each with a tiled lookout.
    for (int index = 0; index < kWallTowers; ++index) {
        const float t = (static_cast<float>(index) + 0.5F) / kWallTowers;
        const Vec2 foot = wallCourse(t);
        const Vec2 ahead = wallCourse(t + 0.01F);
        const float turn = std::atan2(ahead.y - foot.y, ahead.x - foot.x) * 180 / kit::kPi;
        const float ground = wallLandHeight(foot);
        const scene::Transform tower = at(foot.x, foot.y, ground - 0.02F) * scene::turned(turn);
        model.add(scene::block({0.054F, 0.052F, 0.02F + kWallHeight + 0.034F}), stone, tower);
        for (int corner = 0; corner < 4; ++corner) {
            const float cx = (corner % 2 == 0 ? -1.0F : 1.0F) * 0.023F;
            const float cy = (corner < 2 ? -1.0F : 1.0F) * 0.022F;
            model.add(scene::block({0.008F, 0.008F, 0.008F}), stone, tower * at(cx, cy, 0.02F + kWallHeight + 0.034F));
        }
        model.add(scene::roof({0.04F, 0.038F, 0.02F}, 0.009F), roofing, tower * at(0, 0, 0.02F + kWallHeight + 0.034F));
    }
    // Pines on the lower slopes, clear of the wall.
    kit::Random random(kGreatWallSlot);
    for (int tree = 0; tree < 22; ++tree) {
        const Vec2 place{random.spread(kWallLandReach * 0.85F), random.spread(kWallLandReach * 0.85F)};
        if (std::abs(offCourse(place)) < 0.05F)
            continue;
        models::plant(model, models::Tree::Pine, {place.x, place.y, wallLandHeight(place) - 0.002F},
                      random.between(0.16F, 0.24F), random);
    }
    return model;
}

int eraOf(const core::RuleSet& rules, const core::Building& building)
{
    if (building.requiredTech < 0)
        return kAncient;
    return std::clamp(rules.techs[building.requiredTech].era, kAncient, kModern);
}

scene::Model modelOf(int slot, int era, int culture)
{
    if (slot == kGreatWallSlot)
        return wallOverHills();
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
