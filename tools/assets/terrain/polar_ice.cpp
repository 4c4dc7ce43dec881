#include "assets/terrain/painters.h"
#include "assets/terrain/soils.h"

// Two rows of cells make a cap: solid ice in the outer, and in the inner an edge that breaks up into floes.
// No ground is drawn beyond the map's first and last rows of tiles, so there the ice brings its own water.

namespace terrain {
namespace {

using core::IceRow;

/// How many pixels an ice edge stands above the water.
constexpr float kFreeboard = 4;
/// How far the shallows reach out from the ice, in pixels.
constexpr float kShelf = 12;
/// How far ice reaches from a cell's middle toward the sea, in pixels: the cell is 32 pixels high on either side.
constexpr float kReach = 31 - kShelf;

class IceField {
public:
    IceField(IceRow row, Seed seed) : m_row(row), m_seed(seed) {}

    /// `pixel` is counted from the cell's centre.
    Pixel at(Vec2 pixel) const
    {
        const Vec2 place = scene::groundUnder(pixel);
        const bool isInDiamond = depthInTile(place) > -0.03F;
        // A cell spills out of its diamond only where no other ice lies: toward the pole, or toward the open sea.
        if (!isInDiamond && (pixel.y * seaward() > 0) == isOuter())
            return {};
        if (isIce(pixel))
            return {snowColour({place, m_seed}), 1};
        // The ice cliff: lit at its lip, in shadow where it meets the water.
        for (float drop = 1; drop <= kFreeboard; ++drop)
            if (isIce(pixel - Vec2{0, drop})) {
                const float depth = drop / kFreeboard;
                const Colour cliff = mix(rgb(0xa8cce2), rgb(0x4f7f9f), depth);
                return {cliff * (1 + 0.2F * kit::noise(Vec2{pixel.x / 2, drop}, m_seed)), 1};
            }
        const Spot spot{place, m_seed};
        const bool hasOwnWater = isInDiamond && m_row == IceRow::SouthInner;
        const Colour open = waterColour(1.5F, spot);
        if (isOuter())
            return hasOwnWater ? Pixel{open, 1} : Pixel{};
        // As at every other coast: surf breaking on the ice foot, then a shelf of shallows fading into the deep.
        const float shore = distanceToIce(pixel);
        const float broken = spot.noise(7, 56, 2);
        const float surf = smoothStep(5, 3, shore - 1.5F * broken);
        const float shelf = smoothStep(kShelf + 1, 2, shore + 2 * spot.noise(5, 55, 2));
        Colour colour = mix(waterColour(1.9F - 1.7F * shelf, spot), shallowsColour(), 0.5F * kit::square(shelf));
        colour = mix(colour, rgb(0xf2faf6), 0.85F * surf);
        if (hasOwnWater)
            return {mix(open, colour, std::max(shelf, surf)), 1};
        // Only whole pixels can be laid over the water below, so the shelf thins out in a ragged scatter.
        const float cover = std::max(surf, shelf) - 0.3F * kit::fraction(kit::cellAt(pixel * 0.9F, m_seed).id);
        return cover > 0.12F ? Pixel{colour, 1} : Pixel{};
    }

private:
    bool isOuter() const { return m_row == IceRow::NorthOuter || m_row == IceRow::SouthOuter; }
    float seaward() const { return m_row == IceRow::NorthInner || m_row == IceRow::NorthOuter ? 1 : -1; }

    /// Pixels from `pixel` to the nearest ice along the rows and columns, up to the shelf's width.
    float distanceToIce(Vec2 pixel) const
    {
        for (float step = 1; step <= kShelf; ++step)
            for (const Vec2 way : {Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}})
                if (isIce(pixel + way * step))
                    return step;
        return kShelf + 1;
    }

    bool isIce(Vec2 pixel) const
    {
        if (isOuter())
            return true;
        // Every variant has the same edge at its two ends, and no floe there.
        const float inside = smoothStep(64, 50, std::abs(pixel.x));
        const kit::Cell floe = kit::cellAt(scene::groundUnder(pixel) * 6.5F, m_seed);
        const Vec2 middle = pixel - scene::pixelsOf(floe.offset / 6.5F);
        // In the south the ice pushes out to hide most of that water, whose depth may not be its neighbours'.
        const float tongue = m_row == IceRow::SouthInner ? 1 + 2 * smoothStep(50, 5, std::abs(pixel.x)) : 0;
        // Each tile's ice juts out toward its own middle, so the front steps along the lattice like a coast.
        const float cape = 6 * inside * kit::square(1 - std::abs(pixel.x) / 64);
        // A broad bay or cape, and on it a ragged, broken edge.
        const float bays = 14 * kit::layeredNoise(Vec2{pixel.x / 30, 0.5F}, m_seed ^ 0x1ce, 2);
        const float ragged = 7 * kit::layeredNoise(Vec2{pixel.x / 7, pixel.y / 5}, m_seed, 3);
        const float raw = 8 + tongue + cape + inside * (bays + ragged);
        // The front and its floes stop short of the cell's edge, leaving room for the shelf beyond them; it bends
        // softly into that range rather than being cut flat at its ends.
        constexpr float kLeast = 2;
        const float span = kReach - kLeast;
        const float front = kLeast + span * (0.5F + 0.5F * std::tanh(2.2F * ((raw - kLeast) / span - 0.5F)));
        if (pixel.y * seaward() < front)
            return true;
        const float out = middle.y * seaward();
        return std::abs(middle.x) < 56 && out < kReach && floe.edge > 0.07F + out / 70 &&
               kit::fraction(floe.id) > out / 55;
    }

    /// Drifts, hummocks and the pressure ridges where floes have pushed together.
    static float heightOf(const Spot& spot)
    {
        const float ridges = kit::square(smoothStep(0.16F, 0, std::abs(spot.noise(3, 5, 2))));
        return 0.5F * spot.noise(4, 1, 3) + 0.25F * spot.noise(11, 7, 2) + 0.9F * ridges;
    }

    static Colour snowColour(const Spot& spot)
    {
        const float light = heightOf(spot) - heightOf(spot.sunward(0.025F));
        const float crack = smoothStep(0.05F, 0, std::abs(spot.noise(2, 2, 3))) * spot.freedom();
        // Old blue ice shows through where the snow lies thin.
        const Colour snow = mix(rgb(0xe4eef6), rgb(0xc4d8ea), kit::clamp01(0.5F + 0.8F * spot.noise(2, 9, 2)));
        const Colour lit = mix(snow, rgb(0xfbfdfe), kit::clamp01(2.2F * light));
        return mix(lit, rgb(0x8eaccc), kit::clamp01(-2.4F * light + 0.7F * crack));
    }

    IceRow m_row;
    Seed m_seed;
};

} // namespace

Image paintPolarIce(core::ArtPiece piece)
{
    const IceField field(static_cast<IceRow>(piece.cell / core::kIceVariants), seedOf(piece));
    return kit::paint(core::kTileBox, 2, [&](Vec2 pixel) { return field.at(pixel - centreOf()); }).map([](Pixel pixel) {
        return Pixel{pixel.colour, std::round(pixel.alpha)};
    });
}

} // namespace terrain
