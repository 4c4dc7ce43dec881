// The spaceship screen: the ship in its parts, the starry field behind it with panels for the table, and the buttons.
#include "assets/kit/family.h"
#include "assets/kit/noise.h"
#include "assets/kit/palette.h"
#include "assets/kit/parallel.h"
#include "assets/scene/render.h"
#include "assets/ui/panels.h"
#include "assets/ui/sheet.h"
#include "base/files.h"
#include "screens/rewards/reward_sheets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <numbers>

namespace spaceship {
namespace {

using namespace scene;
using screens::kShipPictures;

constexpr base::Size kScreen = screens::kSpaceshipSize;
/// How steeply the ship climbs, in degrees.
constexpr float kClimb = -38;

/// Where a file that the game names goes on the disk: its folders are spelled as the others', beginning with "Art".
std::string onDisk(std::string_view name)
{
    std::string file(name);
    std::ranges::replace(file, '\\', '/');
    if (file.starts_with("art/"))
        file.replace(0, 3, "Art");
    if (file.starts_with("Art/spaceship/"))
        file.replace(4, 1, "S");
    // The game reads a name without an extension as a picture.
    if (base::fileNameOf(file).find('.') == std::string_view::npos)
        file += ".pcx";
    return file;
}

Camera camera()
{
    return Camera::orthographic(kScreen, {243, 312}, 92, 18, 16);
}

// Materials of the ship.

Material hullPlate()
{
    return glossy(0xd8dce0, 0.5F).with(striped({1, 0, 0}, 0.18F, glossy(0xb8bec4, 0.4F), 0.08F));
}

Material darkMetal()
{
    return metal(0x5c6470);
}

Material goldFoil()
{
    // Crinkled in broad, soft folds: a finer grain only sparkles at the screen's scale.
    return metal(0xd8a840).with(bumpy(0.09F, 0.12F));
}

Material solarCells()
{
    return glossy(0x24407c, 0.8F).with(striped({1, 0, 0}, 0.06F, glossy(0x8898b0, 0.5F), 0.08F));
}

Material portholes(std::uint32_t frame)
{
    return glossy(frame, 0.5F).with(windows({0.12F, 0.12F}, {0.45F, 0.45F}, glowing(0xffd890)));
}

Material beacon(std::uint32_t colour)
{
    return glowing(colour);
}

/// A module along the spine: a drum with bands at each end.
Model drum(float from, float to, float radius, const Material& skin)
{
    Model model;
    model.add(cylinder(radius, to - from, 28), skin, at(from, 0, 0) * pitched(90));
    for (const float x : {from, to - 0.04F})
        model.add(cylinder(radius + 0.025F, 0.04F, 28), darkMetal(), at(x, 0, 0) * pitched(90));
    return model;
}

Model nozzle(Vec3 place)
{
    Model model;
    model.add(lathe({{0.07F, 0}, {0.1F, 0.08F}, {0.16F, 0.28F}, {0.2F, 0.42F}}, 24),
              darkMetal().with(bumpy(0.05F, 0.1F)), at(place) * pitched(-90));
    model.add(cylinder(0.12F, 0.01F, 20), beacon(0x6cc8ff), at(place + Vec3{-0.41F, 0, 0}) * pitched(-90));
    return model;
}

Model fuelTank(float side, float z)
{
    Model model;
    model.add(cylinder(0.2F, 1.45F, 24), goldFoil(), at(-1.2F, side * 0.55F, z) * pitched(90));
    return model;
}

Model tankCaps(float side, float z)
{
    Model model;
    for (const float x : {-1.2F, 0.25F}) {
        const float facing = x < 0 ? -1.0F : 1.0F;
        model.add(dome(0.2F, 0.14F, 24), hullPlate(), at(x, side * 0.55F, z) * pitched(facing * 90));
    }
    model.add(rod({-1.0F, side * 0.38F, z}, {-1.0F, side * 0.15F, z}, 0.02F, 0.02F), darkMetal());
    model.add(rod({0.05F, side * 0.38F, z}, {0.05F, side * 0.15F, z}, 0.02F, 0.02F), darkMetal());
    return model;
}

/// One side of the frame that holds the modules together.
Model truss(float side, float from, float to)
{
    Model model;
    for (const float z : {-0.42F, 0.42F})
        model.add(rod({from, side * 0.3F, z}, {to, side * 0.3F, z}, 0.025F, 0.025F), darkMetal());
    for (float x = from; x <= to + 0.001F; x += 0.3F) {
        model.add(rod({x, side * 0.3F, -0.42F}, {x, side * 0.3F, 0.42F}, 0.018F, 0.018F), darkMetal());
        if (x + 0.3F <= to + 0.001F)
            model.add(rod({x, side * 0.3F, -0.42F}, {x + 0.3F, side * 0.3F, 0.42F}, 0.012F, 0.012F), darkMetal());
    }
    return model;
}

using Builder = std::function<Model()>;

/// By picture, in the order of `kShipPictures`.
std::vector<Builder> builders()
{
    return {
        // Fuel cells, behind.
        [] { return fuelTank(1, 0); },
        // Thrusters, behind.
        [] {
            Model model;
            model.add(nozzle({-2.45F, 0.22F, 0.2F}));
            model.add(nozzle({-2.45F, 0.22F, -0.2F}));
            return model;
        },
        [] { return tankCaps(1, 0); },
        // The frame, behind.
        [] { return truss(1, -2.2F, 2.4F); },
        // Engine.
        [] {
            Model model = drum(-2.35F, -1.3F, 0.42F, hullPlate());
            model.add(cone(0.38F, 0.25F, 28), darkMetal(), at(-2.35F, 0, 0) * pitched(-90));
            for (int pipe = 0; pipe < 6; ++pipe) {
                const float angle = kit::radians(60.0F * pipe);
                model.add(rod({-2.25F, 0.44F * std::cos(angle), 0.44F * std::sin(angle)},
                              {-1.4F, 0.44F * std::cos(angle), 0.44F * std::sin(angle)}, 0.02F, 0.02F),
                          goldFoil());
            }
            return model;
        },
        // Life support, with its radiators.
        [] {
            Model model = drum(0.35F, 1.0F, 0.34F, hullPlate());
            model.add(box({0.45F, -0.02F, 0.34F}, {0.9F, 0.02F, 0.95F}), solarCells());
            model.add(box({0.45F, -0.02F, -0.95F}, {0.9F, 0.02F, -0.34F}), solarCells());
            return model;
        },
        // Stasis.
        [] { return drum(1.05F, 1.6F, 0.36F, portholes(0xc8ccd4)); },
        // Docking bay.
        [] {
            Model model = drum(2.25F, 2.55F, 0.3F, hullPlate());
            model.add(torus(0.5F, 0.05F), darkMetal(), at(2.4F, 0, 0) * pitched(90));
            for (int spoke = 0; spoke < 4; ++spoke) {
                const float angle = kit::radians(45.0F + 90.0F * spoke);
                model.add(rod({2.4F, 0.3F * std::cos(angle), 0.3F * std::sin(angle)},
                              {2.4F, 0.5F * std::cos(angle), 0.5F * std::sin(angle)}, 0.02F, 0.02F),
                          darkMetal());
            }
            return model;
        },
        // Cargo hold.
        [] {
            Model model;
            for (int pod = 0; pod < 4; ++pod)
                model.add(box({-1.15F + pod * 0.36F, -0.28F, -0.3F}, {-0.85F + pod * 0.36F, 0.28F, 0.3F}),
                          glossy(pod % 2 == 0 ? 0xe4e0d8 : 0xc8a060, 0.4F)
                              .with(striped({0, 0, 1}, 0.1F, darkMetal(), 0.15F)));
            return model;
        },
        // Crew lounge.
        [] {
            Model model = drum(1.65F, 2.2F, 0.38F, hullPlate());
            model.add(cylinder(0.392F, 0.14F, 28),
                      glossy(0x30507c, 0.9F).with(windows({0.1F, 0.1F}, {0.8F, 0.9F}, glowing(0xffe0a0))),
                      at(1.85F, 0, 0) * pitched(90));
            return model;
        },
        // Cockpit.
        [] {
            Model model;
            model.add(lathe({{0.3F, 0}, {0.29F, 0.25F}, {0.22F, 0.5F}, {0.1F, 0.68F}, {0.01F, 0.75F}}, 28), hullPlate(),
                      at(2.55F, 0, 0) * pitched(90));
            model.add(ellipsoid({0.16F, 0.14F, 0.1F}, 20), glossy(0x182c48, 0.9F), at(2.85F, 0, 0.18F));
            model.add(sphere(0.025F), beacon(0xff5040), at(3.3F, 0, 0));
            return model;
        },
        // The frame, in front.
        [] { return truss(-1, -2.2F, 0.1F); },
        [] { return truss(-1, 0.1F, 2.4F); },
        // The casing that closes over the finished ship: a hoop at each joint between modules, clear of the frame and
        // the tanks, a keel along their tops and the tail fin
        [] {
            constexpr float kHoop = 0.57F;
            Model model;
            for (const float x : {-1.45F, 1.025F, 1.625F, 2.225F}) {
                // A broad band with a rolled lip at each edge, braced to the frame's four corners.
                for (const float lip : {-0.035F, 0.035F})
                    model.add(torus(kHoop, 0.03F), hullPlate(), at(x + lip, 0, 0) * pitched(90));
                model.add(
                    surface(48, 1,
                            [&](float u, float v) {
                                const float angle = 2 * std::numbers::pi_v<float> * u;
                                return Vec3{x + 0.07F * (v - 0.5F), kHoop * std::cos(angle), kHoop * std::sin(angle)};
                            }),
                    darkMetal());
                for (const float y : {-0.3F, 0.3F}) {
                    for (const float z : {-0.42F, 0.42F})
                        model.add(rod({x, y, z}, {x, y * 1.05F, z * 1.12F}, 0.02F, 0.02F), darkMetal());
                }
            }
            model.add(rod({-1.45F, 0, kHoop}, {2.225F, 0, kHoop}, 0.03F, 0.03F), hullPlate());
            model.add(prism({{-1.8F, 0}, {-1.0F, 0}, {-1.4F, 0.5F}, {-1.75F, 0.5F}}, 0.07F), hullPlate(),
                      at(0, 0.035F, 0.5F) * rolled(90));
            // and its twin under the keel, so that the tail is balanced in side view.
            model.add(prism({{-1.8F, 0}, {-1.0F, 0}, {-1.4F, 0.5F}, {-1.75F, 0.5F}}, 0.07F), hullPlate(),
                      at(0, -0.035F, -0.5F) * rolled(-90));
            model.add(sphere(0.02F), beacon(0x60ff80), at(-1.75F, 0, 1.0F));
            return model;
        },
        // Fuel cells, in front.
        [] { return fuelTank(-1, 0); },
        // Thrusters, in front.
        [] {
            Model model;
            model.add(nozzle({-2.45F, -0.22F, 0.2F}));
            model.add(nozzle({-2.45F, -0.22F, -0.2F}));
            return model;
        },
        [] { return tankCaps(-1, 0); },
    };
}

Light starlight()
{
    Light light;
    // A low, raking sun and little fill, as in space: the cylinders fall off firmly into shade and the rings and
    // the frame cast crisp shadows across the hull.
    light.sunDirection = normalize(Vec3{-0.7F, -0.55F, 0.45F});
    light.sun = Colour{1.0F, 0.96F, 0.9F} * 1.35F;
    light.sunRadius = 0.03F;
    light.sky = Colour{0.1F, 0.13F, 0.2F};
    light.bounce = Colour{0.05F, 0.07F, 0.1F};
    light.occlusionReach = 0.12F;
    return light;
}

void makeParts(const kit::Workshop& workshop)
{
    const std::vector<Builder> models = builders();
    kit::parallelFor(static_cast<int>(models.size()), [&](int picture) {
        // The ship climbs away from the planet, nose first, across the free corner of the screen.
        const Model ship = Model().add(models[picture](), pitched(kClimb));
        const Render seen = render(ship, camera(), {.light = starlight(), .hasGround = false, .samples = 3});
        // Soft edges are blended toward the dark of space behind them.
        const kit::Image shown = kit::hardened(figureOf(seen), kit::rgb(0x0a0e18));
        workshop.writePcx(onDisk(kShipPictures[picture].file), kit::quantised(shown));
    });
}

// The field and the table.

constexpr ui::Box kFlightPanel = ui::Box::at(14, 496, 452, 142);
// Each centred on the screen's heading for it.
constexpr ui::Box kQuartersPanel = ui::Box::at(488, 58, 496, 142);
constexpr ui::Box kPowerPanel = ui::Box::at(488, 236, 496, 98);
/// Round the status and launch buttons, on the same right edge as the panels above.
constexpr ui::Box kConsole = ui::Box::at(740, 350, 244, 204);

/// The home world's limb along the foot of the picture: seas, land and cloud on a ball lit from the right, its
/// night side toward the left, in a thin haze of air.
Colour planetOver(Vec2 pixel, Colour space, Colour star)
{
    // Low in the middle, so that its horizon passes under the table's panels and the ship climbs away from it.
    constexpr Vec2 kCentre{560, 1560};
    constexpr float kRadius = 880;
    constexpr float kAir = 32;
    const Vec2 offset = (pixel - kCentre) / kRadius;
    const float reach = length(offset);
    const Vec3 sun = normalize(Vec3{0.8F, -0.4F, -0.1F});
    if (reach >= 1) {
        // The air glows past the limb, brightest on the day side and fading, not ending, into the night side.
        const float glow = kit::smoothStep((kRadius + kAir) / kRadius, 1.0F, reach);
        const float day = kit::smoothStep(-0.25F, 0.5F, dot(Vec3{offset / reach, 0}, sun));
        // No star shines through the air in front of it.
        return space + star * (1 - kit::smoothStep(0.0F, 0.5F, glow)) +
               kit::rgb(0x5ca8e8) * glow * glow * (0.3F + 0.65F * day);
    }
    const Vec3 normal{offset, std::sqrt(1 - reach * reach)};
    // Tipped toward the viewer, so that the limb shows the middle latitudes rather than a pole.
    const Vec3 globe{normal.x, normal.y * 0.34F + normal.z * 0.94F, normal.z * 0.34F - normal.y * 0.94F};
    const float height = kit::layeredNoise(globe * 4.4F, 41, 6);
    Colour ground = mix(kit::rgb(0x0c2e5c), kit::rgb(0x1c5c8c), kit::smoothStep(0.28F, 0.46F, height));
    if (height > 0.45F) {
        const float dry = kit::layeredNoise(globe * 7.0F + 3.0F, 43, 4);
        Colour land = mix(kit::rgb(0x3c6a34), kit::rgb(0xa89060), kit::smoothStep(0.4F, 0.7F, dry));
        land = mix(land, kit::rgb(0x7a7464), kit::smoothStep(0.62F, 0.76F, height));
        // The coast fades in over a little height, so that the shores are not cut out with scissors.
        ground = mix(ground, land, kit::smoothStep(0.45F, 0.48F, height));
    }
    // Clouds in bands, drawn out along the lines of latitude.
    const float cloudNoise = kit::layeredNoise(Vec3{globe.x * 2.4F, globe.y * 9.0F, globe.z * 2.4F}, 47, 6);
    const float cloud = kit::smoothStep(0.5F, 0.72F, cloudNoise) * 0.85F;
    ground = mix(ground, kit::rgb(0xf2f4f8), cloud);

    const float lit = dot(normal, sun);
    const float day = kit::smoothStep(-0.12F, 0.35F, lit);
    Colour colour = ground * (0.06F + 0.94F * day * (0.55F + 0.45F * kit::clamp01(lit)));
    // Toward the limb the air thickens and the ground pales into blue haze.
    const float limb = kit::smoothStep(0.2F, 0.0F, normal.z);
    colour = mix(colour, kit::rgb(0x4c8cd0) * (0.1F + 0.9F * day), limb * 0.6F);
    // At the very edge the ground is lost in the same glow that lies beyond it, so the limb is one smooth curve.
    const float edgeDay = kit::smoothStep(-0.25F, 0.5F, dot(Vec3{offset / reach, 0}, sun));
    colour = mix(colour, space + kit::rgb(0x5ca8e8) * (0.3F + 0.65F * edgeDay), kit::smoothStep(0.12F, 0.0F, normal.z));
    // Its edge blends with space over about a pixel.
    return mix(space, colour, kit::clamp01((1 - reach) * kRadius + 0.5F));
}

kit::Image starField()
{
    return kit::paint(kScreen, 1, [](Vec2 pixel) {
        const float height = pixel.y / kScreen.height;
        Colour colour = mix(kit::rgb(0x05070e), kit::rgb(0x0e1426), height);
        Colour shine{0, 0, 0};
        const float cloud = kit::layeredNoise(pixel / 260.0F, 31, 5);
        colour += kit::rgb(0x3a2448) * kit::smoothStep(0.1F, 0.7F, cloud) * 0.35F;
        colour +=
            kit::rgb(0x1c3c5c) * kit::smoothStep(0.2F, 0.8F, kit::layeredNoise(pixel / 180.0F + 7.0F, 37, 5)) * 0.3F;
        const kit::Seed star = kit::hash(static_cast<kit::Seed>(pixel.x), static_cast<kit::Seed>(pixel.y), 5);
        const float twinkle = kit::fraction(star);
        if (twinkle > 0.9975F)
            shine = Colour{0.9F, 0.9F, 1.0F} * ((twinkle - 0.9975F) / 0.0025F);
        return kit::Pixel{planetOver(pixel, colour, shine), 1};
    });
}

/// A table's panel in the frame of the game's other screens: gilt round slate with a rule under the heading.
struct TablePanel {
    ui::Box box;
    float headingY;
};

// Where the screen writes its headings. A row that lacks its technology writes across its bar, so the bars have
// no groove of their own.
constexpr std::array kTablePanels{TablePanel{kFlightPanel, 511}, TablePanel{kQuartersPanel, 77},
                                  TablePanel{kPowerPanel, 255}};

/// The ship's plan in faint blue lines where it will stand, so that the parts built so far belong to a whole.
void drawPlan(kit::Image& field)
{
    const std::vector<Builder> models = builders();
    Model ship;
    for (int picture = 0; picture < std::ssize(models); ++picture) {
        // The casing closes over the ship only once it is whole.
        if (std::popcount(kShipPictures[picture].kinds) == 1)
            ship.add(models[picture](), pitched(kClimb));
    }
    const Render seen = render(ship, camera(), {.light = starlight(), .hasGround = false, .samples = 3});
    // The grid runs along the ship's axis as it climbs across the screen, as a draughtsman would rule it.
    constexpr float kAxis = -0.59F;
    const float along = std::cos(kAxis);
    const float across = std::sin(kAxis);
    const auto gridLine = [](float at) {
        const float fromLine = std::abs(at / 16 - std::round(at / 16)) * 16;
        return 1 - kit::smoothStep(0.2F, 1.0F, fromLine);
    };
    // A shade paler than the screen's blue writing, so that the plan leads the eye.
    const Colour ink = kit::rgb(0xb4dcff);
    for (int y = 1; y + 1 < kScreen.height; ++y) {
        for (int x = 1; x + 1 < kScreen.width; ++x) {
            const Texel& here = seen(x, y);
            float edge = 0;
            for (const glm::ivec2 step : {glm::ivec2{1, 0}, glm::ivec2{-1, 0}, glm::ivec2{0, 1}, glm::ivec2{0, -1}}) {
                const Texel& next = seen(x + step.x, y + step.y);
                edge = std::max(edge, here.coverage - next.coverage);
                if (here.coverage > 0.5F && next.coverage > 0.5F)
                    edge = std::max(edge, kit::smoothStep(0.08F, 0.24F, length(here.position - next.position)));
            }
            // Firm lines, not a haze of partial ones, but with soft edges, so that a long line does not break up.
            const float line = kit::smoothStep(0.12F, 0.4F, edge);
            const float u = static_cast<float>(x) * along + static_cast<float>(y) * across;
            const float v = static_cast<float>(y) * along - static_cast<float>(x) * across;
            const float grid = here.coverage * std::max(gridLine(u), gridLine(v));
            const float inkShare = std::max({0.85F * line, 0.22F * grid, 0.14F * here.coverage});
            kit::Pixel& pixel = field(x, y);
            pixel.colour = mix(pixel.colour, ink, inkShare);
        }
    }
}

void makeBackground(const kit::Workshop& workshop)
{
    kit::Image field = starField();
    drawPlan(field);
    ui::Drawing drawing(std::move(field));
    for (const TablePanel& panel : kTablePanels) {
        ui::slatePanel(drawing, panel.box, {.width = 4, .radius = 7, .metal = ui::kGold});
        const float middle = (panel.box.left + panel.box.right) / 2;
        const float width = panel.box.right - panel.box.left;
        // The heading's band ends in a fine gilt rule, well clear of the first row.
        drawing.fill(ui::rectangle(ui::Box::at(panel.box.left + 8, panel.headingY - 6, width - 16, 21)),
                     ui::kSlate.dark.darker(0.35F).faded(0.55F));
        drawing.fill(ui::rectangle(ui::Box::at(middle - (width - 60) / 2, panel.headingY + 15, width - 60, 1)),
                     ui::rightward({ui::kGold.light.faded(0), ui::kGold.light.faded(0.85F), ui::kGold.light.faded(0)}));
    }
    // The two controls share one console: the status button's plate holds its emblem and one line, and the launch
    // button sits in a recess below it.
    ui::slatePanel(drawing, kConsole, {.width = 4, .radius = 7, .metal = ui::kGold});
    ui::slatePanel(drawing, ui::Box::at(790, 366, 157, 40), {.width = 3, .radius = 7, .metal = ui::kGold});
    drawing.fill(ui::rounded(ui::Box::at(779, 465, 159, 75), 13), ui::kSlate.dark.darker(0.5F).faded(0.7F));
    drawing.fill(ui::rectangle(ui::Box::at(kConsole.left + 16, 443, kConsole.right - kConsole.left - 32, 1)),
                 ui::rightward({ui::kGold.light.faded(0), ui::kGold.light.faded(0.7F), ui::kGold.light.faded(0)}));
    workshop.writePcx(onDisk(screens::kSpaceshipBackgroundFile), kit::quantised(drawing.image()));
}

void makeControls(const kit::Workshop& workshop)
{
    ui::Sheet bar;
    bar.paint(base::Rect::at({}, screens::kSpaceshipBarSize), [](ui::Drawing& drawing) {
        drawing.fill(ui::rectangle(drawing.bounds()), ui::rightward({ui::kGold.dark, ui::kBrightGold.light}));
    });
    bar.write(workshop, onDisk(screens::kSpaceshipBarFile), ui::kSlate.dark);

    ui::Sheet launch;
    launch.paint(screens::kLaunchButtonCells, [](ui::Drawing& drawing, int index) {
        const bool complete = index % 2 == 0;
        // Until the ship is whole the button does nothing, and looks it whatever the pointer does: dulled slate
        // and pewter, on which the screen's blue writing still reads.
        const ui::Look look = !complete    ? ui::Look::Disabled
                              : index >= 4 ? ui::Look::Pressed
                              : index >= 2 ? ui::Look::Hovered
                                           : ui::Look::Normal;
        const ui::Box face = ui::button(
            drawing, drawing.bounds(), look,
            {.face = complete ? ui::kRed : ui::kSlate, .radius = 12, .rim = complete ? ui::kBrightGold : ui::kGold});
        // A padlock pressed into the face, left of the word, says what the dull face means.
        if (!complete)
            drawing.fill(ui::Emblem("padlock", ui::Box::around({face.left + 22, face.centre().y}, 24)),
                         ui::kParchment.light.faded(0.9F));
    });
    launch.write(workshop, onDisk(screens::kLaunchButtonCells.file), ui::kSlate.dark);

    ui::Sheet status;
    for (int cell = 0; cell < std::ssize(screens::kShipStatusCells); ++cell) {
        status.paint(screens::kShipStatusCells[cell], [cell](ui::Drawing& drawing) {
            ui::emblemButton(drawing, drawing.bounds(), cell == 1 ? ui::Look::Hovered : ui::Look::Normal, "telescope",
                             {.face = ui::kBlue, .radius = 6, .rim = ui::kGold});
        });
    }
    status.write(workshop, onDisk(screens::kShipStatusFile), ui::kSlate.dark);
}

} // namespace
} // namespace spaceship

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Makes the spaceship and its screen.",
                          {{"parts", spaceship::makeParts},
                           {"background", spaceship::makeBackground},
                           {"controls", spaceship::makeControls}});
}
