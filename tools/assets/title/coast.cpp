/*
 * Builds the landscape of the title picture and the camera that looks at it. heightAt is the one
 * description of the ground: the town, the land, the sea and the woods all receive it, so a change
 * there moves everything that stands on it. coast() fills the town age by age, from the near shore
 * to the distance, and only then lays the woods, because the trees ask the town which places are
 * still free.
 */
#include "assets/title/coast.h"

#include "assets/models/landmarks.h"
#include "assets/models/ramparts.h"
#include "assets/scenery/town.h"

namespace title {
namespace {

using namespace scene;
using kit::smoothStep;
using models::Facade;
using models::HouseStyle;
using models::Roof;
using models::Tree;
using scenery::Town;

/// A rise of the sea bed with a level top.
struct Mound {
    Vec2 centre;
    Vec2 radii;
    // The level of the top itself, not the rise above the sea bed, from which heightAt blends up
    // to it.
    float height;
    /// The share of its radius that is level.
    float top = 0;
};

constexpr float kSeaBed = -0.2F;

// Where mounds overlap the higher one counts and they do not add up, so their order is free.
constexpr std::array kMounds{
    Mound{site::kAcropolis, {0.9F, 1.0F}, 0.5F, 0.46F},
    Mound{{-1.4F, 4.1F}, {2.2F, 1.9F}, 0.27F, 0.1F},
    Mound{{-1.2F, 2.7F}, {1.3F, 0.9F}, 0.2F, 0.2F},
    Mound{site::kLighthouse, {0.4F, 0.48F}, 0.1F, 0.45F},
    Mound{{-0.25F, 4.75F}, {0.6F, 0.42F}, 0.045F, 0.4F},
    Mound{{-3.4F, 7.4F}, {3.0F, 3.6F}, 0.3F, 0.1F},
    Mound{site::kCastle, {0.95F, 1.2F}, 0.42F, 0.36F},
    Mound{{2.7F, 8.8F}, {3.3F, 2.7F}, 0.17F, 0.4F},
    Mound{site::kPyramids, {3.4F, 4.6F}, 0.12F, 0.65F},
    Mound{{-7, 14}, {6, 9}, 0.2F, 0.5F},
    Mound{site::kMills, {1.9F, 4.6F}, 0.08F, 0.6F},
    Mound{{7, 14}, {5, 5}, 0.5F, 0.1F},
    Mound{{0, 30}, {22, 13}, 0.1F, 0.62F},
};

void buildAntiquity(Town& town)
{
    town.add(temple(), site::kAcropolis, 1.22F, 48, 0.58F);
    town.add(amphitheatre(), site::kHarbourTown + Vec2{0.2F, -0.36F}, 1, 0, 0.23F);
    town.add(models::domedHall(0xf4ead4, 0xc05a30, 0x58b0a0), site::kHarbourTown + Vec2{0.36F, 0.3F}, 0.85F, 28, 0.14F);
    town.add(lighthouse(), site::kLighthouse, 1.05F, 30, 0.32F);
    town.addTrees(site::kHarbourTown, {1.1F, 1.1F}, 190, Tree::Poplar);
    town.addHouses(site::kHarbourTown, {1.0F, 1.1F}, 3500,
                   {{0xf6ecd8, 0xc05a30, Roof::Hipped},
                    {0xf0dcb4, 0xb04c2c, Roof::Gabled},
                    {0xfaf4e8, 0xcc6c3c, Roof::Hipped},
                    {0xe8c890, 0xb8542c, Roof::Gabled}});

    // x and y are the offset from the site. z is passed twice, as the third and the last argument,
    // so that both grow together.
    for (const Vec3 pyramid : {Vec3{0.95F, -0.5F, 1.05F}, Vec3{-0.05F, 0.7F, 1.55F}, Vec3{0.45F, -1.6F, 0.55F}}) {
        const Model shape =
            Model().add(frustum({1, 1}, {0, 0}, 0.66F), matte(0xf0cc88).with(masonry({0.08F, 0.03F}, 0.14F)));
        town.add(shape, site::kPyramids + Vec2(pyramid), pyramid.z, 36, pyramid.z);
    }
}

void buildMiddleAges(Town& town)
{
    const HouseStyle towers{0xd8d0c0, 0x4c608c, Roof::Steep};
    town.add(models::castleKeep(), site::kCastle, 2.1F, 30, 0.5F);
    town.add(models::rampart(0.33F, 6, {models::Rampart::Battlements, towers, true}), site::kCastle, 1.3F, 10, 0.5F);
    town.add(models::cathedral(), site::kCastle + Vec2{-0.72F, -0.6F}, 1.4F, 25, 0.3F);
    town.addHouses(site::kCastle + Vec2{0.1F, -0.7F}, {1.5F, 1.1F}, 1800,
                   {{0xf0e4c8, 0x9c4430, Roof::Steep, Facade::Timbered}, {0xe0d4bc, 0x56607c, Roof::Steep}});
}

void buildLaterAges(Town& town)
{
    for (const Vec2 offset : {Vec2{0, -1.6F}, Vec2{-0.6F, -2.3F}, Vec2{-0.1F, -0.4F}})
        town.add(models::factory(0xa85438), site::kMills + offset, 1.9F, 25, 0.35F);
    town.add(models::clockTower(), site::kMills + Vec2{-0.75F, -1.2F}, 1.8F, 30, 0.15F);
    town.addHouses(site::kMills + Vec2{-0.3F, -1.6F}, {0.9F, 1.6F}, 300, {{0xb06448, 0x505460, Roof::Gabled}});

    const std::array<models::Glazing, 3> glazings{
        {{0xe8ecf0, 0x4c88b8, {0.7F, 1}}, {0xd8ccb8, 0x40587c, {0.5F, 0.6F}}, {0xb8c8d8, 0x70b0d8, {1, 0.7F}}}};
    town.add(models::steppedSkyscraper(glazings[1]), site::kMetropolis + Vec2{-0.7F, -0.6F}, 3.1F, 30, 0.3F);
    town.add(models::needleSkyscraper(glazings[0]), site::kMetropolis + Vec2{0.15F, 0}, 3.9F, 30, 0.3F);
    town.add(models::roundSkyscraper(glazings[2]), site::kMetropolis + Vec2{0.9F, -0.8F}, 2.9F, 30, 0.3F);
    town.add(models::broadcastTower(1, 0xf0f0f0), site::kMetropolis + Vec2{-1.6F, 0}, 2.8F, 30, 0.2F);
    town.scatter(site::kMetropolis, {2.9F, 3.2F}, 260, 0.2F, [&](kit::Random& random, float out) {
        // Blocks get lower as `out` grows: at 0 they are 0.215 to 0.6 high before scaling, at 1
        // just 0.05, which gives the city a peaked skyline.
        const Vec3 size{0.12F, 0.1F, 0.05F + 0.55F * (1 - out) * random.between(0.3F, 1)};
        return Model().add(models::officeBlock(size, random.pick(glazings)), scaled(2.4F));
    });
}

Model fleet()
{
    // Ships are placed directly and not through the town, so they neither follow heightAt nor
    // claim ground from houses and trees.
    Model ships;
    ships.add(galley(0xc0281c), at(0.58F, 3.95F) * turned(-152) * scaled(1.2F));
    ships.add(galley(0x24589c), at(1.42F, 4.1F) * turned(-148) * scaled(0.85F));
    ships.add(carrack(), at(-0.52F, 7.6F) * turned(-140) * scaled(0.9F));
    ships.add(carrack(), at(1.22F, 5.55F) * turned(-150) * scaled(0.7F));
    return ships;
}

} // namespace

Camera camera()
{
    // heightAt counts on this view from the origin along y, as it takes y for the distance. The
    // title's glow and launch are projected through the same camera and follow a change here.
    return Camera::perspective(kPictureSize, {0, 0, 1.25F}, {0, 10, 0.72F}, 36);
}

float heightAt(Vec2 place)
{
    // Bends the outlines more with distance: by a factor of 0.2 at y = 4, and of 0.8 from y = 16
    // on. Near shores thus keep close to the plan.
    const float reach = std::min(0.05F * place.y, 0.8F);
    const Vec2 ragged = place + reach * Vec2{kit::layeredNoise(place * 1.3F, 1, 4, 0.55F),
                                             kit::layeredNoise(place * 1.3F, 2, 4, 0.55F)};
    float height = kSeaBed;
    for (const Mound& mound : kMounds) {
        // 0 at the centre and 1 on the rim. The acropolis is level up to 0.46; at 0.73, halfway
        // from there to the rim, the blend is 0.5 and the height 0.15, midway between -0.2 and
        // 0.5.
        const float out = length((ragged - mound.centre) / mound.radii);
        height = std::max(height, kit::mix(kSeaBed, mound.height, smoothStep(1, mound.top, out)));
    }
    // Cliffs are broken, where meadows are smooth.
    const float cliff = smoothStep(0.26F, 0.32F, height) * smoothStep(0.5F, 0.44F, height);
    // Only heights between 0.26 and 0.5 are roughened, fully from 0.32 to 0.44. The acropolis,
    // level at 0.5, therefore keeps a smooth top for its temple.
    height += 0.07F * cliff * (kit::ridgedNoise(place * 5.0F, 3, 3) - 0.5F);
    if (const float range = smoothStep(30, 46, place.y + 0.5F * std::abs(place.x - 3)); range > 0) {
        // Lowers the mountains to 0.3 of their height within 2 of x = 4, which leaves a gap in the
        // range; they are back to full height 17 away.
        const float gap = 0.3F + 0.7F * smoothStep(2, 17, std::abs(place.x - 4));
        height += range * gap * 7 * kit::ridgedNoise(place * 0.085F, 11, 6);
    }
    return height;
}

Model coast()
{
    Town town(heightAt, 1);
    buildAntiquity(town);
    buildMiddleAges(town);
    buildLaterAges(town);

    // The distances keep wide rounds about the pyramids and the mills bare, even where the town
    // has built nothing.
    const auto isFree = [&](Vec2 place) {
        return town.isFree(place, 0.12F) && distance(place, site::kPyramids) > 3.2F &&
               distance(place, site::kMills) > 3.5F;
    };
    Model model = scenery::land({2.2F, 62, 0.56F}, 520, heightAt,
                                {.rock = 0xa8967c, .treeLine = 1.5F, .snowLine = 1.9F, .farmed = 0.7F});
    model.add(scenery::sea(heightAt)).add(town.model()).add(fleet());
    model.add(scenery::woods({2.6F, 20, 0.52F}, heightAt,
                             {{Tree::Broadleaf, Tree::Broadleaf, Tree::Poplar}, 14000, 0.48F}, isFree));
    return model;
}

} // namespace title
