#include "assets/models/trees.h"
#include "assets/terrain/painters.h"
#include "assets/terrain/soils.h"

namespace terrain {
namespace {

using core::ArtSet;
using models::Tree;

struct Species {
    Tree kind;
    float size;
    Colour tint{1};
};

/// What grows in a wood; a species that is listed twice is twice as common.
struct Stand {
    Soil floor;
    float spacing;
    std::vector<Species> species;
};

Stand jungle(Soil floor)
{
    constexpr Colour kBright{1.1F, 1.3F, 0.9F};
    return {floor,
            0.098F,
            {{Tree::Rainforest, 1},
             {Tree::Rainforest, 0.75F},
             {Tree::Palm, 1.08F},
             {Tree::Palm, 0.85F, {0.7F, 0.95F, 1}},
             {Tree::Bush, 1.4F, kBright},
             {Tree::Bush, 1.5F, {0.45F, 0.8F, 1.1F}}}};
}

Stand standOf(core::ArtPiece piece)
{
    constexpr std::array kFloors{Soil::Grassland, Soil::Plains, Soil::Tundra};
    const Soil floor = kFloors[piece.kind];
    if (piece.set == ArtSet::Jungle || piece.set == ArtSet::JoinedJungle)
        return jungle(floor);

    const Colour climate = floor == Soil::Plains ? Colour{1.35F, 1.05F, 0.85F} : Colour{1};
    if (piece.set == ArtSet::PineForest) {
        const Tree pine = floor == Soil::Tundra ? Tree::SnowyPine : Tree::Pine;
        return {floor, 0.098F, {{pine, 1.05F, climate}, {pine, 0.8F, climate}, {Tree::Pine, 0.95F, climate}}};
    }
    if (floor == Soil::Tundra) {
        constexpr Colour kAutumn{2.2F, 1.05F, 0.8F};
        return {floor,
                0.108F,
                {{Tree::Pine, 0.9F},
                 {Tree::SnowyPine, 0.9F},
                 {Tree::Poplar, 0.8F, kAutumn},
                 {Tree::Broadleaf, 0.8F, {1, 0.85F, 1.4F}}}};
    }
    return {floor,
            0.112F,
            {{Tree::Broadleaf, 1.05F, climate},
             {Tree::Broadleaf, 0.9F, climate},
             {Tree::Broadleaf, 0.95F, climate * Colour{0.7F, 0.8F, 0.9F}},
             {Tree::Broadleaf, 0.78F, climate * Colour{1.4F, 1.2F, 0.9F}},
             {Tree::Poplar, 0.95F, climate}}};
}

/// Places at least `spacing` apart that fill the tile to its edges, with a ragged outline, so that woods on
/// neighbouring tiles run on into each other.
std::vector<Vec2> scatter(float reach, float spacing, Random& random)
{
    const Seed outline = random.seed();
    std::vector<Vec2> places;
    for (int attempt = 0; attempt < 700; ++attempt) {
        const Vec2 place{random.spread(0.5F), random.spread(0.5F)};
        const float out = mix(0.5F - depthInTile(place), length(place), 0.12F);
        const auto isNear = [&](Vec2 other) { return distance(place, other) < spacing; };
        if (out < reach + 0.07F * kit::noise(place * 3.5F, outline) &&
            std::none_of(places.begin(), places.end(), isNear))
            places.push_back(place);
    }
    return places;
}

/// How large a tree may be without being cut off by the cell's top and sides, or hiding much of the roads and towns
/// behind its tile. Trees along the back edges stay low but are still there, so the wood has no bare seam.
float headroomAt(Vec2 place)
{
    constexpr float kOverhang = 0.3F;
    constexpr float kTreePixels = 1.1F * models::kTreeHeight * scene::kMapPixelsPerHeight;
    const float hiddenGround = scene::groundUnder({0, -kTreePixels}).y;
    const float behind = 0.5F + kOverhang - std::max(-place.x, place.y);
    const float above = (centreOf(core::kWoodsRise).y + scene::pixelsOf(place).y - 1) / kTreePixels;
    return std::min({behind / hiddenGround, above, (centreOf().x - std::abs(scene::pixelsOf(place).x)) / 12});
}

} // namespace

Image paintWoods(core::ArtPiece piece)
{
    const Seed seed = seedOf(piece);
    Random random(seed);
    const Stand stand = standOf(piece);
    const bool keepsBack = piece.set == ArtSet::JoinedForest || piece.set == ArtSet::JoinedJungle;
    const float reach = keepsBack ? 0.44F : 0.53F;

    scene::Model wood;
    for (const Vec2 place : scatter(reach, stand.spacing, random)) {
        const Species& species = random.pick(stand.species);
        const float size = std::min(species.size, headroomAt(place));
        if (size > 0.45F)
            models::plant(wood, species.kind, {place, 0}, size, random, species.tint);
    }

    const Vec2 centre = centreOf(core::kWoodsRise);
    return grounded(
        scene::render(wood, scene::Camera::map(core::kTallBox, centre)), core::kWoodsRise, [&](Vec2 place) -> Pixel {
            return {landColour(stand.floor, Spot::unbound(place, seed)), smoothStep(-0.1F, -0.02F, depthInTile(place))};
        });
}

} // namespace terrain
