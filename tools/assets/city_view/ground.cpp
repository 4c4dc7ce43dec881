#include "assets/city_view/ground.h"

#include "assets/kit/noise.h"
#include "screens/city_view/view_sheets.h"

namespace city_view {
namespace {

namespace plan = screens::city_view;
using kit::rgb;
using kit::smoothStep;
using plan::WaterPiece;

constexpr kit::Seed kGroundSeed = 0x51c3;

/// A pixel's ground in plot units: rows and columns.
Vec2 plotsAt(Vec2 pixel)
{
    return groundAt(pixel) / kPlot;
}

// Where the water lies, as distances in plots from its edge: below 0 is water.

float riverLine(float column)
{
    // It bends toward the front where the great dam may stand.
    const float bend = 1.5F * std::exp(-kit::square((column - 2.0F) / 2.4F));
    return 18.1F + bend + 0.35F * std::sin(0.45F * column) + 0.3F * kit::noise(Vec2{column * 0.2F, 3}, kGroundSeed);
}

float halfWidth(float column)
{
    return 0.72F + 0.1F * kit::noise(Vec2{column * 0.4F, 7}, kGroundSeed);
}

float frontRiver(Vec2 at)
{
    return std::abs(at.x - riverLine(at.y)) - halfWidth(at.y);
}

/// How much of the river's width is left where it narrows toward the town, in a city that only has the sea: 1 in
/// full flow, down to a stream that runs on in its own bed to the edge of the view.
float riverFlow(Vec2 at)
{
    return 0.3F + 0.7F * smoothStep(3.6F, 6.1F, at.y + 0.25F * std::sin(at.x * 1.3F));
}

/// The river as far as the bank leaves it: it narrows to a stream that wanders on through its broad bed.
float riverPastBank(Vec2 at)
{
    // As it dwindles the stream wanders within its bed.
    const float flow = riverFlow(at);
    const float wander = (1 - flow) * 0.3F * std::sin(at.y * 2.6F);
    return std::abs(at.x - riverLine(at.y) - wander) - halfWidth(at.y) * std::sqrt(flow);
}

/// The gravel the narrowed river leaves bare on either side of it, 0 where there is none and up to 1 in its middle.
float dryBed(Vec2 at)
{
    const float across = std::abs(at.x - riverLine(at.y)) / halfWidth(at.y);
    const float edge = 0.15F * kit::noise(at * 3.0F, kGroundSeed + 65);
    return smoothStep(1.1F + edge, 0.5F + edge, across) * (1 - 0.9F * riverFlow(at)) * smoothStep(-0.5F, 3.0F, at.y);
}

/// From a spring in the fields at the top right toward the right edge. It rises well inside its own picture as a
/// thin stream and widens as it goes, so that no edge of the picture ever cuts it off.
float backRiver(Vec2 at)
{
    const Vec2 from = plotsAt({878, 128});
    const Vec2 to = plotsAt({1060, 360});
    const Vec2 along = normalize(to - from);
    const Vec2 side{-along.y, along.x};
    const auto course = [](float t) { return 0.35F * std::sin(t * 0.9F); };
    const float rises = dot(plotsAt({936, 203}) - from, along);
    const Vec2 spring = from + along * rises + side * course(rises);
    const float t = dot(at - from, along);
    const float off = dot(at - from, side) - course(t);
    const auto width = [rises](float t) { return 0.05F + 0.37F * smoothStep(rises - 0.5F, rises + 4.0F, t); };
    return t < rises ? length(at - spring) - width(rises) : std::abs(off) - width(t);
}

float rightSea(Vec2 at, Vec2 pixel)
{
    const float shore = 18.9F + 0.7F * kit::layeredNoise(Vec2{at.x * 0.3F, 11}, kGroundSeed, 3);
    const float bend = 40 * kit::layeredNoise(Vec2{pixel.y * 0.01F, 5}, kGroundSeed + 3, 3);
    return std::max(shore - at.y, (760 + bend - pixel.x - 0.25F * pixel.y) / 39);
}

float backSea(Vec2 at, Vec2 pixel)
{
    const float shore = -1.7F + 0.6F * kit::layeredNoise(Vec2{at.y * 0.3F, 13}, kGroundSeed, 3);
    const float bend = 30 * kit::layeredNoise(Vec2{pixel.x * 0.01F, 9}, kGroundSeed + 7, 3);
    return std::max(at.x - shore, (pixel.y - (190 + bend - 0.42F * pixel.x)) / 39);
}

Vec2 lakeCentre()
{
    return plotsAt({205, 688});
}

float leftLake(Vec2 at)
{
    // Wide across the view and shallow from back to front, in front of the town's corner and clear of the screen's
    // edges, with bays and points along its shore.
    const Vec2 off = at - lakeCentre();
    const Vec2 across{(off.x + off.y) / 2.9F, (off.x - off.y) / 2.7F};
    const float wobble = 0.5F * kit::layeredNoise(off * 0.7F, kGroundSeed + 5, 3);
    const float lake = (length(across) - 1.41F) * 2.1F + wobble;
    // A headland runs out into it from the east shore, high and dry under the lone temple's place.
    const Vec2 point = plotsAt({292, 690});
    const Vec2 along = plotsAt({420, 700}) - point;
    const float t = std::clamp(dot(at - point, along) / dot(along, along), 0.0F, 1.0F);
    const float headland = 1.55F - length(at - point - along * t);
    return std::max(lake, headland);
}

// The harbour: a rounded pool off the river where the ships lie at the quays, opening to the river in a broad mouth.
constexpr Vec2 kPoolCentre{14.3F, 11.0F};
constexpr Vec2 kPoolRadii{2.2F, 1.2F};

float harbourPool(Vec2 at)
{
    const Vec2 off = (at - kPoolCentre) / kPoolRadii;
    return (length(off) - 1) * kPoolRadii.y;
}

float harbourBasin(Vec2 at)
{
    // The mouth flares toward the river and bends a little downstream.
    const float toRiver = smoothStep(kPoolCentre.x, 18.5F, at.x);
    const float middle = kPoolCentre.y - 0.5F * toRiver;
    const float mouth =
        std::max({std::abs(at.y - middle) - (0.95F + 0.7F * toRiver), kPoolCentre.x - at.x, at.x - riverLine(at.y)});
    return std::min(harbourPool(at), mouth);
}

/// Nearer than this to any water, a pixel may belong to a piece of water.
constexpr float kShoreReach = 0.5F;
constexpr float kMeadowReach = 1.8F;

bool nearAnyWater(Vec2 at, Vec2 pixel)
{
    const float reach = kMeadowReach + 0.4F;
    return frontRiver(at) < reach || backRiver(at) < reach || rightSea(at, pixel) < reach ||
           backSea(at, pixel) < reach || leftLake(at) < reach || harbourBasin(at) < reach;
}

// The land

int townGrid(int gridSize, int row, int column)
{
    if (row < 0 || row >= plan::kRows || column < 0 || column >= plan::kColumns)
        return plan::kOutside;
    return plan::kGrids[gridSize][row][column];
}

/// 0 in open land, 1 in town.
float townness(int gridSize, Vec2 at)
{
    const float wander = 0.18F * kit::noise(at * 1.7F, kGroundSeed + 21);
    float inside = 0;
    for (const Vec2 offset : {Vec2{-0.3F, -0.3F}, Vec2{0.3F, -0.3F}, Vec2{-0.3F, 0.3F}, Vec2{0.3F, 0.3F}}) {
        const Vec2 probe = at + offset + wander;
        const int code =
            townGrid(gridSize, static_cast<int>(std::floor(probe.x)), static_cast<int>(std::floor(probe.y)));
        inside += code == plan::kOutside ? 0 : 0.25F;
    }
    return smoothStep(0.1F, 0.9F, inside);
}

/// 1 within about a plot of the town's edge, falling to 0 two plots out: the trodden ground about a town where snow
/// does not lie.
float besideTown(int gridSize, Vec2 at)
{
    float near = 0;
    for (const Vec2 offset : {Vec2{-1.4F, 0}, Vec2{1.4F, 0}, Vec2{0, -1.4F}, Vec2{0, 1.4F}, Vec2{-1, -1}, Vec2{1, -1},
                              Vec2{-1, 1}, Vec2{1, 1}}) {
        const Vec2 probe = at + offset;
        const int code =
            townGrid(gridSize, static_cast<int>(std::floor(probe.x)), static_cast<int>(std::floor(probe.y)));
        near += code == plan::kOutside ? 0 : 0.125F;
    }
    return smoothStep(0, 0.4F, near);
}

/// The land rolls gently under its fields: how much light a slope there catches from the sun, high on the left of
/// the view, as a factor about 1.
float relief(Vec2 at, kit::Seed seed)
{
    constexpr float kStep = 0.12F;
    constexpr float kScale = 0.4F;
    const auto height = [&](Vec2 point) { return kit::layeredNoise(point * kScale, seed + 40, 3); };
    const Vec2 slope{(height(at + Vec2{kStep, 0}) - height(at - Vec2{kStep, 0})) / (2 * kStep),
                     (height(at + Vec2{0, kStep}) - height(at - Vec2{0, kStep})) / (2 * kStep)};
    // Toward the left of the view is toward fewer rows and columns; a little up it is toward more columns.
    const Vec2 towardSun = glm::normalize(Vec2{-1.0F, -0.4F});
    // A slope that rises away from the sun faces it.
    return std::clamp(1 - 0.7F * glm::dot(slope, towardSun), 0.86F, 1.12F);
}

Colour countryside(Land land, Vec2 at, Vec2 pixel, float clearing)
{
    const LandLook& look = lookOf(land);
    const kit::Seed seed = kGroundSeed + static_cast<kit::Seed>(land) * 101;
    const float broad = kit::layeredNoise(at * 0.35F, seed, 4);
    const float fine = kit::noise(at * 6.0F, seed + 1);
    // Grass and crops are never one flat tone: a fine grain of tufts runs through all of it.
    const float grain = kit::noise(at * 15.0F, seed + 2);
    Colour colour = mix(look.low, look.high, 0.5F + 0.45F * broad) * (1 + 0.06F * fine + 0.05F * grain);

    // Fields in patches of uneven size, each worked in its own way: ploughed in furrows, sown, mown in strips or
    // left to grass, with hedgerows of bushes between them.
    if (land != Land::Desert) {
        const Vec2 warp{0.35F * kit::noise(at * 0.9F, seed + 6), 0.35F * kit::noise(at * 0.9F, seed + 7)};
        const Vec2 across{(at.x + warp.x) / 1.9F + 0.3F * broad, (at.y + warp.y) / 1.6F - 0.3F * broad};
        const Vec2 patch = floor(across);
        const Vec2 within = across - patch;
        kit::Random random(kit::hash(static_cast<kit::Seed>(static_cast<int>(patch.x)),
                                     static_cast<kit::Seed>(static_cast<int>(patch.y)), seed));
        if (random.chance(land == Land::Tundra ? 0.3F : 0.65F)) {
            const bool alongRows = random.chance(0.5F);
            const float line = (alongRows ? at.x : at.y) * 30.0F + 1.5F * kit::noise(at * 0.7F, seed + 8);
            const float furrow = std::sin(line);
            const float use = random.between(0, 1);
            Colour crop = mix(look.field, look.high, random.between(0, 0.6F));
            float depth = 0.1F;
            if (use < 0.25F) {
                crop = mix(look.earth * 0.85F, look.field, random.between(0, 0.3F)); // ploughed
                depth = 0.16F;
            } else if (use < 0.45F) {
                crop = mix(look.low, look.high, random.between(0.2F, 0.9F)); // mown in broad strips
                depth = 0.0F;
                crop *= 1 + 0.06F * (std::sin(line * 0.2F) > 0 ? 1.0F : -1.0F);
            }
            crop *= 1 + depth * furrow + 0.04F * fine;
            colour = mix(colour, crop, 0.8F);
        }
        if (land != Land::Tundra) {
            // A hedge grows thicker and thinner along its length, in bushes.
            const float edge = std::min({within.x, 1 - within.x, within.y, 1 - within.y}) * 2.2F;
            const float bushes = kit::noise(at * 9.0F, seed + 9);
            const float width = 0.06F + 0.04F * bushes;
            const float hedge = smoothStep(width, width * 0.4F, edge);
            const Colour leaves = mix(look.low * 0.7F, look.low, 0.5F + 0.5F * kit::noise(at * 16.0F, seed + 10));
            colour = mix(colour, leaves, 0.7F * hedge);
            // The hedge shades a narrow strip of the field beside it.
            colour *= 1 - 0.1F * smoothStep(width * 2.2F, width, edge) * (1 - hedge);
        }
    }
    if (look.snow != Colour{0}) {
        // Drifts lie where the ground's noise is high. Toward their edges the cover breaks up into flecks, with the
        // grass showing through, and the deeper snow takes a cool shade in its hollows.
        const float lie = kit::layeredNoise(at * 0.5F, seed + 4, 4) + 0.12F * kit::noise(at * 7.0F, seed + 11);
        const float depth = smoothStep(-0.1F, 0.45F, lie + 0.08F * kit::layeredNoise(at * 0.15F, seed + 12, 2));
        const float flecks = depth + 0.3F * kit::noise(at * 18.0F, seed + 14) + 0.15F * grain;
        // The edge of a drift is soft, and the snow is trodden off the ground about the town.
        const float cover = smoothStep(0.4F, 0.78F, flecks) * (1 - clearing);
        const Colour shade = mix(rgb(0xc4d0dc), look.snow, smoothStep(0.4F, 0.9F, depth));
        const Colour drift = mix(shade * 0.95F, shade, 0.5F + 0.5F * kit::noise(at * 3.0F, seed + 13));
        // Snow shows the lie of the land more than grass does: its lit slopes glare and its shaded ones go blue.
        const float light = relief(at, seed);
        const Colour lit = light < 1 ? mix(drift, rgb(0xa8b8cc), (1 - light) * 3) : drift * (1 + (light - 1) * 0.5F);
        colour = mix(colour, lit * (1 + 0.03F * fine), cover);
    }
    if (land == Land::Desert)
        colour *= 1 + 0.08F * std::sin(at.x * 1.3F + at.y * 0.7F + 2 * broad);
    colour *= relief(at, seed);
    // The far land is paler.
    return mix(colour, rgb(0xc4ccc8), 0.18F * smoothStep(420, 0, pixel.y));
}

Colour townEarth(Land land, Vec2 at)
{
    const float fine = kit::noise(at * 5.0F, kGroundSeed + 31);
    return lookOf(land).earth * (1 + 0.07F * fine + 0.05F * kit::noise(at * 1.3F, kGroundSeed + 33));
}

/// Kitchen gardens in some of the plots that a town may leave without a house or a building: rows of greens in darker
/// soil, inset from the plot's edges where the lanes run, so that an empty plot reads as tended ground. A house that
/// stands there covers its garden with its yard.
Colour withGardens(Land land, int gridSize, Vec2 at, Colour earth)
{
    const int row = static_cast<int>(std::floor(at.x));
    const int column = static_cast<int>(std::floor(at.y));
    const int code = townGrid(gridSize, row, column);
    // The plots kept for buildings the town has not raised are tended too, though less often.
    const float chance = code == plan::kFiller ? 0.6F : code == plan::kCovered || code >= 0 ? 0.45F : 0;
    if (chance == 0)
        return earth;
    kit::Random random(
        kit::hash(static_cast<kit::Seed>(row + 1), static_cast<kit::Seed>(column + 1), kGroundSeed + 50));
    const Vec2 within = at - Vec2{static_cast<float>(row), static_cast<float>(column)};
    const float inset = std::min({within.x, 1 - within.x, within.y, 1 - within.y});
    const float inside = smoothStep(0.11F, 0.16F, inset);
    if (!random.chance(chance)) {
        // Most of the other plots are kept as grazed grass inside a hedge, so that a small town's ring holds lanes
        // between greens and gardens rather than bare earth. Grazing wears the grass to earth in patches.
        kit::Random paddock(
            kit::hash(static_cast<kit::Seed>(row + 1), static_cast<kit::Seed>(column + 1), kGroundSeed + 52));
        if (!paddock.chance(0.65F))
            return earth;
        const float edge = inset + 0.025F * kit::noise(at * 7.0F, kGroundSeed + 56);
        const float grazed = smoothStep(0.12F, 0.17F, edge);
        const float hedge = smoothStep(0.03F, 0.005F, std::abs(edge - 0.115F));
        if (grazed <= 0 && hedge <= 0)
            return earth;
        const LandLook& look = lookOf(land);
        const float tufts = kit::noise(at * 16.0F, kGroundSeed + 53) + 0.6F * kit::noise(at * 5.0F, kGroundSeed + 54);
        const Colour grass = mix(look.low, look.high, paddock.between(0.2F, 0.6F)) * (0.92F + 0.1F * tufts);
        const float worn = smoothStep(0.0F, 0.6F, kit::layeredNoise(at * 2.5F, kGroundSeed + 55, 2));
        const Colour turf = mix(grass, mix(earth, grass, 0.3F), 0.25F + 0.6F * worn);
        const Colour hedgerow = look.low * 0.7F * (1 + 0.15F * tufts);
        return mix(mix(earth, turf, grazed), hedgerow, 0.8F * hedge);
    }
    if (inside <= 0)
        return earth;
    const bool alongRows = random.chance(0.5F);
    const float furrows = std::sin((alongRows ? within.x : within.y) * 44 + random.between(0, 3));
    const Colour leaves =
        (land == Land::Desert ? rgb(0x8c9848) : rgb(0x5c8a38)) * (1 + 0.12F * kit::noise(at * 14.0F, kGroundSeed + 51));
    const Colour soil = earth * 0.78F;
    return mix(earth, mix(soil, leaves, smoothStep(-0.1F, 0.5F, furrows)), inside);
}

/// A small tree painted on the ground: a crown with its shadow.
struct Tree {
    Vec2 centre;
    float radius = 0;
    float shade = 1;
};

constexpr float kTreeSpacing = 11;
constexpr int kTreeColumns = 96;
constexpr int kTreeRows = 72;

/// Trees stand on a lattice of pixels with a jitter, where the woods' noise allows and there is neither water nor town.
kit::Grid<Tree> plantTrees(Land land)
{
    // Each land has woods of its own, so that cities on different lands do not share one backdrop.
    const kit::Seed landSeed = kGroundSeed + 97 * static_cast<kit::Seed>(land);
    return kit::Grid<Tree>::from({kTreeColumns, kTreeRows}, [&](int column, int row) {
        kit::Random random(kit::hash(static_cast<kit::Seed>(column), static_cast<kit::Seed>(row), landSeed));
        const Vec2 centre =
            (Vec2(column, row) + Vec2{random.between(0.2F, 0.8F), random.between(0.2F, 0.8F)}) * kTreeSpacing;
        const Vec2 ground = plotsAt(centre);
        const float woods = kit::layeredNoise(ground * 0.25F, landSeed + 41, 3);
        const float threshold = land == Land::Desert ? 0.5F : land == Land::Plains ? 0.3F : 0.15F;
        if (woods < threshold || !random.chance(0.8F) || nearAnyWater(ground, centre) ||
            townness(plan::kGridSizeCount - 1, ground) > 0)
            return Tree{};
        return Tree{centre, random.between(4.0F, 7.0F), random.between(0.85F, 1.1F)};
    });
}

const kit::Grid<Tree>& treesOf(Land land)
{
    static const std::array<kit::Grid<Tree>, kLandCount> kTrees{plantTrees(Land::Grass), plantTrees(Land::Desert),
                                                                plantTrees(Land::Tundra), plantTrees(Land::Plains)};
    return kTrees[static_cast<int>(land)];
}

// Water

enum class Waters { Sea, Lake, River };

struct WaterLook {
    Colour shallow;
    Colour deep;
    Colour shore;
};

WaterLook waterLookOf(Waters kind, Land land)
{
    if (kind == Waters::Sea)
        return {rgb(0x7cc9c0), rgb(0x2c7aa0), land == Land::Tundra ? rgb(0xb8b4a4) : rgb(0xe6d6a2)};
    // Still fresh water: its shallows fall away slowly over a sandy shore in beds of reeds.
    if (kind == Waters::Lake)
        return {rgb(0x80bcae), rgb(0x2e6c88), land == Land::Tundra ? rgb(0xb8b4a4) : rgb(0xdcca98)};
    return {rgb(0x6ab4ac), rgb(0x3a8a9c), rgb(0x8c7c5c)};
}

/// The colour at `distance` plots from the water's edge, over ground of `ground`; alpha 0 where the ground shows.
kit::Pixel shoreColour(float distance, Waters kind, Land land, Colour ground, Vec2 at, bool meadow)
{
    const WaterLook look = waterLookOf(kind, land);
    if (distance < 0) {
        const float depth = -distance;
        Colour water = mix(look.shallow, look.deep,
                           smoothStep(0.0F,
                                      kind == Waters::Sea    ? 2.2F
                                      : kind == Waters::Lake ? 2.0F
                                                             : 0.6F,
                                      depth));
        const float ripple = kit::noise(Vec2{at.x * 3.0F, at.y * 9.0F}, kGroundSeed + 51);
        water *= 1 + 0.07F * ripple + 0.18F * smoothStep(0.78F, 0.92F, ripple);
        // The edge of the water is a little lighter, where it laps on the shore.
        water = mix(water, rgb(0xd8ece4), 0.35F * smoothStep(0.12F, 0.0F, depth));
        return {water, 1};
    }
    const float reach = meadow ? kMeadowReach : kShoreReach;
    if (distance >= reach)
        return {};
    Colour land_ = ground;
    if (meadow) {
        // The flood leaves good soil: strips of crops across the plain, each of its own tone and furrowed along its
        // length, ending in a ragged edge where the water no longer reaches.
        const float strip = at.y * 2.2F + 0.4F * kit::noise(at * 0.8F, kGroundSeed + 69);
        const auto row = static_cast<int>(std::floor(strip));
        kit::Random random(kit::hash(static_cast<kit::Seed>(row + 1000), kGroundSeed));
        // Each strip is cut across into fields of their own length, so that the plain reads as a patchwork of
        // holdings rather than a lattice of two greens.
        const float run = at.x * (0.45F + 0.3F * random.between(0.0F, 1.0F)) + random.between(0.0F, 1.0F);
        const auto field = static_cast<int>(std::floor(run));
        kit::Random holding(kit::hash(static_cast<kit::Seed>(field * 7919 + row + 5000), kGroundSeed + 1));
        static constexpr std::array<std::uint32_t, 8> kCrops{0x5a8c34, 0x66953a, 0x74993e, 0x5f8432,
                                                             0x86a046, 0x9c9c4c, 0xa89a58, 0x7c6c4a};
        Colour crop = rgb(kCrops[static_cast<std::size_t>(holding.below(8))]);
        crop =
            mix(crop, rgb(0x7c9a44), 0.35F * smoothStep(0.1F, 0.6F, kit::layeredNoise(at * 1.6F, kGroundSeed + 75, 3)));
        crop *= 1 + 0.07F * std::sin(at.x * 30.0F + 4 * holding.between(0.0F, 1.0F)) +
                0.1F * kit::noise(at * 4.0F, kGroundSeed + 55) + 0.07F * kit::noise(at * 12.0F, kGroundSeed + 77);
        const float within = strip - std::floor(strip);
        const float across = run - std::floor(run);
        // Ditches between strips, and low green hedges where one field meets the next.
        crop *= 1 - 0.1F * smoothStep(0.06F, 0.0F, std::min(within, 1 - within));
        crop = mix(crop, rgb(0x48702c), 0.6F * smoothStep(0.05F, 0.0F, std::min(across, 1 - across)));
        // The fields give out where the flood no longer reaches, along a wandering edge that blends into the land
        // beyond as the land's own kinds blend, each strip a little longer or shorter, behind a low bank of earth.
        const float edge =
            1.05F + 0.4F * kit::layeredNoise(at * 0.35F, kGroundSeed + 71, 3) + 0.08F * holding.between(-1.0F, 1.0F);
        // Past the last furrows the green thins out over the dry ground in tufts of scrub before the sand takes over.
        const float ragged = distance + 0.07F * kit::layeredNoise(at * 8.0F, kGroundSeed + 73, 3);
        const float beyond = smoothStep(edge - 0.06F, edge + 0.06F, ragged);
        const float bank = 0.45F * smoothStep(0.07F, 0.0F, std::abs(ragged - edge + 0.06F));
        const float tufts = kit::noise(at * 16.0F, kGroundSeed + 79) + 0.5F * kit::noise(at * 5.0F, kGroundSeed + 81);
        const float scrub = smoothStep(edge + 0.35F, edge, ragged) * smoothStep(-0.2F, 0.3F, tufts);
        const Colour dry = mix(ground, rgb(0x8a9450), 0.75F * scrub);
        land_ = mix(mix(crop, lookOf(land).earth * 0.85F, bank), dry, beyond);
    }
    const Colour wet = look.shore * 0.8F;
    Colour shore = mix(wet, look.shore, smoothStep(0.0F, 0.1F, distance));
    shore = mix(shore, land_, smoothStep(0.12F, std::min(0.42F, reach - 0.05F), distance));
    // Reeds: in fine tufts along a river, in beds along a lake.
    // Along a lake they stand in clumps that thin out at their edges, not in single specks.
    const float reeds = kind == Waters::Lake ? kit::layeredNoise(at * 3.0F, kGroundSeed + 59, 2)
                                             : kit::noise(at * 14.0F, kGroundSeed + 57);
    if (kind == Waters::Lake && distance < 0.3F) {
        const float stand = smoothStep(0.25F, 0.5F, reeds) * smoothStep(0.3F, 0.15F, distance);
        const Colour stems = mix(rgb(0x56703a), rgb(0x7a8a48), 0.5F + 0.5F * kit::noise(at * 22.0F, kGroundSeed + 57));
        shore = mix(shore, stems, 0.75F * stand);
    } else if (kind == Waters::River && distance < 0.3F && reeds > 0.35F) {
        shore = mix(shore, rgb(0x56703a), 0.7F); // reeds
    }
    return {shore, 1};
}

struct PieceLayout {
    Point at;
    base::Size size;
};

} // namespace

const LandLook& lookOf(Land land)
{
    static const std::array<LandLook, kLandCount> kLooks{{
        {rgb(0x5f8f35), rgb(0x86a845), rgb(0xc8b860), rgb(0x9c8660), rgb(0xe6d6a2), Colour{0}},
        {rgb(0xcfb27a), rgb(0xe6d09a), rgb(0x9aa050), rgb(0xbca070), rgb(0xece0b0), Colour{0}},
        {rgb(0x7d8a6a), rgb(0xa0a888), rgb(0x98a070), rgb(0x8c8474), rgb(0xc8c0a8), rgb(0xe8eef0)},
        {rgb(0x9c8c48), rgb(0xc0ac5c), rgb(0xd4bc64), rgb(0xa68e62), rgb(0xe6d6a2), Colour{0}},
    }};
    return kLooks[static_cast<int>(land)];
}

Colour groundColour(Land land, int gridSize, Vec2 pixel)
{
    const Vec2 at = plotsAt(pixel);
    const float town = townness(gridSize, at);
    const Colour open = town < 1 ? countryside(land, at, pixel, besideTown(gridSize, at)) : Colour{0};
    const Colour earth = town > 0 ? withGardens(land, gridSize, at, townEarth(land, at)) : Colour{0};
    return mix(open, earth, town);
}

kit::Image paintBackground(Land land, int gridSize)
{
    return kit::paint(plan::kViewSize, 1, [&](Vec2 pixel) {
        return kit::Pixel{groundColour(land, gridSize, pixel), 1};
    });
}

std::vector<TreeSpot> treeSpots(Land land)
{
    std::vector<TreeSpot> spots;
    for (const Tree& tree : treesOf(land)) {
        if (tree.radius > 0)
            spots.push_back({Vec3{groundAt(tree.centre), 0}, tree.radius / 7 * 0.34F * tree.shade});
    }
    return spots;
}

base::Size waterPieceSize(WaterPiece piece)
{
    static constexpr std::array<base::Size, plan::kWaterPieceCount> kSizes{
        {{817, 312}, {161, 300}, {620, 194}, {421, 420}, {760, 330}, {400, 264}, {378, 311}}};
    return kSizes[static_cast<int>(piece)];
}

kit::Image paintWater(Land land, WaterPiece piece, bool floodPlain)
{
    const Point origin = plan::kWaterPlaces[static_cast<int>(piece)];
    // The ground beside water is the same whatever the size of the town.
    constexpr int kShoreGrid = 0;
    return kit::paint(waterPieceSize(piece), 1, [&](Vec2 local) {
        const Vec2 pixel = local + Vec2(origin.x, origin.y);
        const Vec2 at = plotsAt(pixel);
        const auto ground = [&] { return groundColour(land, kShoreGrid, pixel); };
        switch (piece) {
        case WaterPiece::RiverFront: return shoreColour(frontRiver(at), Waters::River, land, ground(), at, floodPlain);
        case WaterPiece::RiverBack: return shoreColour(backRiver(at), Waters::River, land, ground(), at, false);
        case WaterPiece::Bank: {
            // Land where the river would run, down to a beach where the remaining water begins.
            const float water = std::min(riverPastBank(at), rightSea(at, pixel));
            // Where water remains, the river's own picture shows.
            if (frontRiver(at) >= kShoreReach || water < 0)
                return kit::Pixel{};
            // Beside the narrowed stream its old bed lies bare, gravel and darker earth.
            const float stones = kit::noise(at * 11.0F, kGroundSeed + 63);
            const float pebbles = smoothStep(0.4F, 0.7F, kit::noise(at * 26.0F, kGroundSeed + 67));
            const Colour bed = lookOf(land).earth * (0.78F + 0.1F * stones) * (1 + 0.18F * pebbles);
            const Colour land_ = mix(ground(), bed, 0.85F * dryBed(at));
            const kit::Pixel shore = shoreColour(water, Waters::River, land, land_, at, false);
            return shore.alpha > 0 ? shore : kit::Pixel{land_, 1};
        }
        case WaterPiece::CoastRight:
            return shoreColour(std::min(rightSea(at, pixel), riverPastBank(at) + 0.3F), Waters::Sea, land, ground(), at,
                               false);
        case WaterPiece::CoastBack: {
            if (backSea(at, pixel) >= kShoreReach)
                return kit::Pixel{};
            return shoreColour(std::min(backSea(at, pixel), rightSea(at, pixel)), Waters::Sea, land, ground(), at,
                               false);
        }
        case WaterPiece::IslandLeft: {
            // The shore closes before the piece's right and top edges, so that no cut edge shows.
            const float closed =
                std::max({(pixel.x - static_cast<float>(origin.x + waterPieceSize(piece).width - 15)) / 20.0F,
                          (origin.y + 20 - pixel.y) / 20.0F, (pixel.y - plan::kViewSize.height + 12) / 20.0F,
                          (8 - pixel.x) / 20.0F});
            return shoreColour(std::max(leftLake(at), closed), Waters::Lake, land, ground(), at, false);
        }
        case WaterPiece::Harbour: {
            const float basin = harbourBasin(at);
            if (basin >= 0.25F)
                return kit::Pixel{};
            const float water = std::min(basin, frontRiver(at));
            if (water < 0)
                return shoreColour(water, Waters::River, land, ground(), at, false);
            // Stone quays follow the pool's curve; the mouth has banks of its own.
            if (harbourPool(at) > 0.3F || at.x > kPoolCentre.x + 1.2F) {
                const kit::Pixel bank = shoreColour(basin, Waters::River, land, ground(), at, false);
                return bank.alpha > 0 ? bank : kit::Pixel{};
            }
            const float along = std::atan2(at.y - kPoolCentre.y, at.x - kPoolCentre.x);
            const float course = std::sin(along * 40.0F) * std::sin(basin * 60.0F);
            return kit::Pixel{rgb(0xa49c88) * (1 + 0.08F * course) * (basin > 0.2F ? 0.75F : 1.0F), 1};
        }
        }
        return kit::Pixel{};
    });
}

// Streets

namespace {

using plan::kRoadCell;

/// Local plot coordinates of a cell's pixel, from the corner that it is drawn for.
Vec2 cellPlots(Vec2 pixel, Vec2 corner)
{
    const Vec2 off = pixel - corner;
    const Vec2 row(plan::kRowStep.x, plan::kRowStep.y);
    const Vec2 column(plan::kColumnStep.x, plan::kColumnStep.y);
    const float det = row.x * column.y - column.x * row.y;
    return {(off.x * column.y - off.y * column.x) / det, (row.x * off.y - row.y * off.x) / det};
}

float segmentDistance(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 along = to - from;
    const float t = std::clamp(dot(point - from, along) / dot(along, along), 0.0F, 1.0F);
    return length(point - from - along * t);
}

struct StreetLook {
    Colour surface;
    Colour edge;
    float halfWidth;
    float kerb; ///< The width of the pavement beside it, 0 for none.
    Colour pavement;
    float cobbles; ///< The strength of the stones' pattern.
};

StreetLook streetLookOf(int era, Land land)
{
    switch (era) {
    // Trodden earth, darker than the open ground of the town so that the lanes still read.
    case 0: return {lookOf(land).earth * 0.8F, lookOf(land).earth * 0.66F, 0.13F, 0, {}, 0};
    case 1: return {rgb(0x9c927c), rgb(0x6c6454), 0.13F, 0, {}, 0.5F};
    case 2: return {rgb(0x8a8478), rgb(0x5c5850), 0.12F, 0.05F, rgb(0xb8ae98), 0.3F};
    default: return {rgb(0x5c5e62), rgb(0x3c3e42), 0.12F, 0.05F, rgb(0xc4c0b8), 0};
    }
}

/// The street's colour at a distance from its middle, in plots; alpha 0 beyond it.
kit::Pixel streetAt(const StreetLook& look, float distance, Vec2 local)
{
    if (distance > look.halfWidth + look.kerb)
        return {};
    if (distance > look.halfWidth)
        return {look.pavement, 1};
    Colour colour = look.surface;
    if (look.cobbles > 0) {
        const Vec2 stone = local * 26.0F;
        const float joint = std::min(std::abs(std::sin(stone.x * kit::kPi)), std::abs(std::sin(stone.y * kit::kPi)));
        colour *= 1 - look.cobbles * 0.35F * smoothStep(0.35F, 0.0F, joint);
    }
    colour = mix(colour, look.edge, smoothStep(look.halfWidth * 0.7F, look.halfWidth, distance));
    return {colour, 1};
}

kit::Image streetPiece(int era, Land land, int mask)
{
    const StreetLook look = streetLookOf(era, land);
    const Vec2 corner(plan::kPlotGround.x, plan::kPlotGround.y + plan::kStreetLift);
    return kit::paint(kRoadCell, 3, [&](Vec2 pixel) {
        const Vec2 local = cellPlots(pixel, corner);
        float distance = 1e9F;
        const std::array<Vec2, 4> ends{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
        for (int bit = 0; bit < 4; ++bit) {
            if ((mask >> bit & 1) != 0)
                distance = std::min(distance, segmentDistance(local, {0, 0}, ends[bit]));
        }
        return streetAt(look, distance, local);
    });
}

/// The main road through a plot, along its rows; `kind` is the plot's code.
kit::Image mainRoadPiece(int era, Land land, int kind)
{
    StreetLook look = streetLookOf(era, land);
    look.halfWidth = 0.3F;
    look.kerb = era == 0 ? 0 : 0.08F;
    if (look.kerb > 0 && era == 1)
        look.pavement = rgb(0xb0a488);
    const Vec2 corner(plan::kPlotGround.x, plan::kPlotGround.y);
    return kit::paint(kRoadCell, 3, [&](Vec2 pixel) {
        const Vec2 local = cellPlots(pixel, corner);
        if (local.x < -0.02F || local.x > 1.02F || local.y < -0.02F || local.y > 1.02F)
            return kit::Pixel{};
        if (kind == plan::kRoadCross) {
            // A paved square with a ring of stones in the middle.
            const float ring = std::abs(length(local - Vec2{0.5F, 0.5F}) - 0.24F);
            const Colour stone = era == 0                     ? lookOf(land).earth
                                 : look.pavement == Colour{0} ? look.surface
                                                              : look.pavement;
            Colour colour = mix(stone, look.edge, smoothStep(0.03F, 0.0F, ring) * 0.6F);
            const Vec2 slab = local * 10.0F;
            const float joint = std::min(std::abs(std::sin(slab.x * kit::kPi)), std::abs(std::sin(slab.y * kit::kPi)));
            colour *= 1 - 0.12F * smoothStep(0.2F, 0.0F, joint);
            return kit::Pixel{colour, 1};
        }
        const float distance = std::abs(local.y - 0.5F);
        kit::Pixel road = streetAt(look, distance, local);
        if (kind == plan::kRoadEnd) {
            // The road leaves town: its edges fray toward the front.
            const float fray = 0.3F + 0.2F * (1 - local.x) + 0.04F * kit::noise(local * 20.0F, kGroundSeed + 61);
            if (distance > fray)
                return kit::Pixel{};
            road = streetAt(look, std::min(distance, look.halfWidth), local);
        }
        // Markings down the middle of a modern road.
        if (era == 3 && distance < 0.012F && std::fmod(local.x * 4, 1.0F) < 0.5F)
            road.colour = rgb(0xe8e4d8);
        return road;
    });
}

} // namespace

kit::Image paintRoadSheet(int era)
{
    kit::Image sheet({1 + 76 * 9, plan::kRoadBandTops[3] + 2 * 109});
    for (int band = 0; band < kLandCount; ++band) {
        const auto land = static_cast<Land>(band);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 9; ++column) {
                const int entry = plan::kRoadEntries[row][column];
                const kit::Image piece = entry >= plan::kMainRoad
                                             ? mainRoadPiece(era, land, plan::kRoad + (entry - plan::kMainRoad))
                                             : streetPiece(era, land, entry - plan::kStreetBase);
                kit::draw(sheet, kit::hardened(piece, lookOf(land).earth), plan::roadCell(band, row, column).topLeft());
            }
        }
    }
    return sheet;
}

float riverRow(float column)
{
    return riverLine(column);
}

float riverHalfWidth(float column)
{
    return halfWidth(column);
}

} // namespace city_view
