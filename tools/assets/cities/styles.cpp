/*
 * Describes how a city looks for each culture group and era. `styleOf` picks one function per
 * group, which returns the houses, towers, landmarks, walls, tree and ground colour of the era as
 * one `Style`, with its models built anew on each call. The city painter picks houses and towers
 * at random, takes landmarks from the front of their list, and uses the walls only for a walled
 * town. Towers appear only in the last branch of each function, so earlier cities consist of
 * houses around their landmarks.
 */
#include "assets/cities/styles.h"

namespace cities {
namespace {

using namespace models;
using enum Facade;
using enum Rampart;
using enum Roof;

// Ground radii of landmarks, on the scale where a building lot is 0.15 wide. The city painter adds
// 0.035 and puts no building whose centre falls inside that circle, so at scale 1 a `kBroad`
// landmark clears 0.235 around it and a `kSlender` one 0.095. Too small a radius lets houses run
// into the model.
constexpr float kBroad = 0.2F;
constexpr float kMiddling = 0.14F;
constexpr float kSlender = 0.06F;

// Ground colours that several styles share; a style may also give one of its own.
constexpr std::uint32_t kEarth = 0xa48454;
constexpr std::uint32_t kSand = 0xc8b080;
constexpr std::uint32_t kCobbles = 0xa09884;
constexpr std::uint32_t kSooty = 0x948c80;
constexpr std::uint32_t kAsphalt = 0x7c7e80;

// Scales model and radius together, so that the space kept clear still matches what stands there:
// `kBroad` at 0.6 gives 0.12. The plan's own scale for the first landmark comes on top of this.
Landmark lesser(const scene::Model& model, float radius, float scale)
{
    return {scene::Model().add(model, scene::scaled(scale)), radius * scale};
}

/// Thatch and painted stucco around pyramids; later clapboard, a capitol, and skyscrapers of stone.
Style american(int era)
{
    // Serves both the tower list and the first landmark, so that the skyscraper matches office
    // blocks around it.
    constexpr Glazing kLimestone{0xe0d0b0, 0x485468, {0.5F, 1}};
    switch (era) {
    case core::kAncientEra:
        // The order of the landmarks counts. The first stands in each city and takes the plan's
        // scale, the second needs a plan with at least two, and the third appears only in the
        // largest. So the larger pyramid comes first and the smaller one last.
        return {{{0xf0e4c8, 0xd8b868, Thatch, Plain}, {0xd06840, 0xc09850, Thatch, Plain}},
                {},
                {{lesser(stepPyramid(0xc8c8b4, 0x58a090), kBroad, 0.88F),
                  {totemPole(), kSlender},
                  lesser(stepPyramid(0xb8a078, 0xa05838), kBroad, 0.6F)}},
                {Palisade, {0xb48c54, 0xd8b868, Thatch, Plain}},
                Tree::Rainforest,
                kEarth};
    case core::kMiddleEra:
        // The factor can also enlarge: 1.1 gives the main pyramid a radius of 0.22, and the
        // largest plan's 1.2 makes that 0.264.
        return {
            {{0xf0e8d4, 0xc04830, Flat, Plain}, {0xd06040, 0xe8d8b8, Flat, Plain}, {0xf0e8d4, 0x38a098, Flat, Plain}},
            {},
            {{lesser(stepPyramid(0xece4cc, 0xc83c28), kBroad, 1.1F),
              lesser(stepPyramid(0xd8c8a4, 0x2c9c94), kBroad, 0.68F),
              lesser(stepPyramid(0xc86848, 0xece4cc), kBroad, 0.62F)}},
            {Battlements, {0xd8ccac, 0xc04830, Flat}},
            Tree::Rainforest,
            kSand};
    case core::kIndustrialEra:
        // A house that names no `Facade` keeps the default of its type.
        return {{{0xf0ece0, 0x58785c, Gabled},
                 {0xa8c0cc, 0x6c645c, Gabled},
                 {0xe8d494, 0x8c5040, Gabled},
                 {0x9c5c44, 0x6c6864, Flat}},
                {},
                {{{domedHall(0xf4f2ea, 0xb8bcb8, 0xf8f8f4), kBroad},
                  {waterTower(), kSlender},
                  {factory(0x8c5440), kMiddling}}},
                {Bastions, {0xb09068}},
                Tree::Broadleaf,
                kCobbles};
    // Takes any era without a case of its own, so an unexpected number gives this style rather
    // than an error.
    default:
        // Once towers are listed, a building whose prominence passes the plan's threshold becomes
        // an office block, and the houses here fill the lower lots.
        return {{{0xf0ece0, 0x6c7478, Hipped}, {0xb87058, 0x807c78, Flat}},
                {kLimestone, {0xa86850, 0x3c4450, {0.5F, 0.5F}}, {0x40444c, 0x8c7450, {0.8F, 0.8F}}},
                {{{steppedSkyscraper(kLimestone), kMiddling},
                  lesser(steppedSkyscraper({0xc8ccd4, 0x38485c, {0.5F, 1}}), kMiddling, 0.78F),
                  {stadium(), kMiddling}}},
                {Bunkers, {0xc0b8a4}},
                Tree::Broadleaf,
                kAsphalt};
    }
}

/// Longhouses, then steep gables and spires, brick and slate, and blue glass.
Style european(int era)
{
    constexpr Glazing kBlueGlass{0xc8d4dc, 0x3874b0, {0.82F, 0.75F}};
    switch (era) {
    case core::kAncientEra:
        // The mead hall serves twice, at full size as the first landmark and at 0.7, with a radius
        // of 0.14, as the third.
        return {{{0xe0d0a8, 0xc8a860, Steep, Timbered},
                 {0xb88c58, 0x8c6440, Steep, Timbered},
                 {0xd8c8a0, 0xb89858, Thatch, Plain}},
                {},
                {{{meadHall(), kBroad}, {stoneCircle(), kMiddling}, lesser(meadHall(), kBroad, 0.7F)}},
                {Palisade, {0xa07848, 0xc8a860, Steep, Plain}},
                Tree::Pine,
                0xa89468};
    case core::kMiddleEra:
        // These houses differ in colour alone; roof and facade are the same for all three.
        return {{{0xf0e4c8, 0x9c4430, Steep, Timbered},
                 {0xe8d8b0, 0x74503c, Steep, Timbered},
                 {0xf0e4c8, 0x606c84, Steep, Timbered}},
                {},
                {{{cathedral(), kBroad}, {castleKeep(), kMiddling}, {bellTower(0xaaa69c, 0x566680), kSlender}}},
                {Battlements, {0xb0aca4, 0x566680, Steep}, true},
                Tree::Broadleaf,
                kCobbles};
    case core::kIndustrialEra:
        // The clock tower brings its own radius, between `kMiddling` and `kBroad`. In the largest
        // plan it clears 0.17 * 1.2 + 0.035 = 0.239.
        return {{{0xc86848, 0x6c7a90, Gabled}, {0xb05840, 0x5c6674, Gabled}, {0xdcc8a0, 0x6c7a90, Steep}},
                {},
                {{{clockTower(), 0.17F}, {factory(0xa04c38), kMiddling}, {factory(0x844838), kMiddling}}},
                {Bastions, {0xa86850}},
                Tree::Broadleaf,
                kSooty};
    default:
        // The office block among the landmarks is 0.47 high. In the plan with two landmarks an
        // ordinary tower reaches at most 0.08 + 1.15 * 0.3 = 0.425, so this one stands above them.
        return {{{0xe8e4dc, 0x566274, Steep}, {0xd8c8b0, 0xa04c38, Steep}},
                {kBlueGlass, {0xe4e4e0, 0x40546c, {1, 0.45F}}, {0x687888, 0x5890c0, {0.82F, 0.8F}}},
                {{{broadcastTower(1, 0xd0d8e0), 0.08F},
                  {officeBlock({0.15F, 0.12F, 0.47F}, kBlueGlass), 0.1F},
                  lesser(cathedral(), kBroad, 0.75F)}},
                {Bunkers, {0xb0b4b4}},
                Tree::Broadleaf,
                kAsphalt};
    }
}

/// Pale walls under terracotta in every age, among cypresses.
Style mediterranean(int era)
{
    constexpr Glazing kBalconies{0xf6f2e8, 0x4c7c9c, {1, 0.45F}};
    switch (era) {
    case core::kAncientEra:
        // Two temples of one design, with radii of 0.2 and 0.116. The smaller comes second, so a
        // plan with a single landmark shows the large one.
        return {{{0xf4eee0, 0xd06838, Hipped, Plain}, {0xece0c8, 0xc05830, Gabled, Plain}},
                {},
                {{{columnedTemple(), kBroad}, lesser(columnedTemple(), kBroad, 0.58F), {arena(), kMiddling}}},
                {Battlements, {0xe0d4b8, 0xd06838, Hipped}},
                Tree::Poplar,
                kSand};
    case core::kMiddleEra:
        // The domed hall returns in the last branch with the same three colours, at 0.75 of its
        // size; recolouring it here alone would make them two different buildings.
        return {{{0xecd4a0, 0xb85030, Hipped}, {0xe4b880, 0xa84c30, Gabled}, {0xf4ead4, 0xc86038, Hipped}},
                {},
                {{{domedHall(0xf0e8d8, 0xb85030, 0xd05c30), kBroad},
                  {bellTower(0xc07050, 0x58a088), kSlender},
                  {arena(), kMiddling}}},
                {Battlements, {0xd8c8a8, 0xb85030, Hipped}, true},
                Tree::Poplar,
                0xb8a480};
    case core::kIndustrialEra:
        return {{{0xf0d090, 0xb05434, Hipped}, {0xe8b0a0, 0xa04c34, Hipped}, {0xf0e8d8, 0xb86040, Hipped}},
                {},
                {{{domedHall(0xe8dcc0, 0x6ca890, 0x58b098), kBroad},
                  {factory(0xc88860), kMiddling},
                  {triumphalArch(), 0.1F}}},
                {Bastions, {0xd8c8a4}},
                Tree::Poplar,
                kCobbles};
    default:
        return {{{0xf6f2e8, 0xd06838, Hipped}, {0xf0d8a8, 0xc05830, Hipped}},
                {kBalconies, {0xe89868, 0x445c74, {1, 0.42F}}, {0xf0dcb0, 0x4c7c9c, {0.6F, 0.5F}}},
                {{{roundSkyscraper(kBalconies), 0.1F},
                  {stadium(), kMiddling},
                  lesser(domedHall(0xf0e8d8, 0xb85030, 0xd05c30), kBroad, 0.75F)}},
                {Bunkers, {0xd8d4c8}},
                Tree::Poplar,
                0x98948c};
    }
}

/// Flat roofs, domes and palms.
Style midEastern(int era)
{
    constexpr Glazing kSeaGlass{0xe8ecec, 0x38a8b8, {1, 0.7F}};
    switch (era) {
    case core::kAncientEra:
        return {{{0xecd4a4, 0xb88050, Flat, Plain}, {0xd0a068, 0xf0e0b8, Flat, Plain}},
                {},
                {{{ziggurat(), kBroad}, {obelisk(), kSlender}, lesser(ziggurat(), kBroad, 0.6F)}},
                {Battlements, {0xcca068, 0x2c68c0, Flat}},
                Tree::Palm,
                0x9c8058};
    case core::kMiddleEra:
        // The smaller mosque repeats the minaret's colours, not those of the main mosque.
        return {{{0xf4ecd8, 0xd8c49c, Flat, Plain}, {0xe4c898, 0xf8f4e8, Domed, Plain}, {0xf4ecd8, 0x38b0b8, Domed}},
                {},
                {{{mosque(0xf0e4c8, 0x28b0c0), kBroad},
                  {minaret(0xe4c898, 0x2c68c0), kSlender},
                  lesser(mosque(0xe4c898, 0x2c68c0), kBroad, 0.62F)}},
                {Battlements, {0xe0c898, 0xf4ecd8, Domed}, true},
                Tree::Palm,
                0x9c8058};
    case core::kIndustrialEra:
        // With its radius of 0.11 the oil well clears 0.145, a little less than the width of one
        // lot.
        return {{{0xdcc090, 0xa89070, Flat}, {0xece0c4, 0x8894a0, Domed}, {0xc8a070, 0xd8c8a8, Flat}},
                {},
                {{{mosque(0xe8dcc4, 0xe8b830), kBroad}, {oilWell(), 0.11F}, {factory(0xc8a068), kMiddling}}},
                {Bastions, {0xd4b078}},
                Tree::Palm,
                0xa09070};
    default:
        // The needle appears twice. The third landmark is a smaller copy in other glass, with a
        // radius of 0.12 * 0.72 = 0.086.
        return {{{0xf4ecd8, 0xc8b898, Flat}, {0xe8d4a8, 0x38b0b8, Domed}},
                {kSeaGlass, {0xe8d4a8, 0x34687c, {0.5F, 1}}, {0xf4f0e4, 0xc8a040, {0.8F, 0.7F}}},
                {{{needleSkyscraper(kSeaGlass), 0.12F},
                  lesser(mosque(0xf8f6f0, 0xf8f6f0), kBroad, 0.72F),
                  lesser(needleSkyscraper({0xf4f0e4, 0xc8a040, {1, 0.7F}}), 0.12F, 0.72F)}},
                {Bunkers, {0xd4c098}},
                Tree::Palm,
                0x948c7c};
    }
}

/// Swept roofs on red posts, and pagodas of wood and of glass.
Style asian(int era)
{
    // Shared by the tower list and the flared skyscraper; a change of glass here reaches both.
    constexpr Glazing kJadeGlass{0xd0e0d8, 0x389884, {0.85F, 0.75F}};
    switch (era) {
    case core::kAncientEra:
        // At a radius of 0.08 the pagoda clears 0.115, so houses stand closer to it than to the
        // palace hall, which clears at least 0.219 even at the smallest plan's scale of 0.92.
        return {{{0xf0e0b8, 0xc8a060, Swept, Timbered}, {0xe8d4a8, 0x8c5c40, Swept, Pillared}},
                {},
                {{{palaceHall(0x6c8c84), kBroad},
                  {pagoda(3, 0x6c8c84), 0.08F},
                  lesser(palaceHall(0xb05838), kBroad, 0.65F)}},
                {Battlements, {0xd8bc88, 0x8c5c40, Swept}},
                Tree::Pine,
                kEarth};
    case core::kMiddleEra:
        return {{{0xf0e8d8, 0x4c6080, Swept, Pillared}, {0xf0e8d8, 0x586470, Swept, Timbered}},
                {},
                {{{palaceHall(0xe8b030), kBroad}, {pagoda(5, 0x3c8c68), 0.08F}, {pagoda(4, 0xc04828), 0.08F}}},
                {Battlements, {0xa8a49c, 0xe8b030, Swept}},
                Tree::Pine,
                0xb0a488};
    case core::kIndustrialEra:
        // The castle and the factory come before the pagoda, so only the largest plan shows all
        // three.
        return {{{0xd8d0c0, 0x687480, Swept}, {0xc87858, 0x8c8478, Flat}, {0xf0e8d4, 0x5c6070, Swept}},
                {},
                {{{tieredCastle(), 0.17F}, {factory(0x8c8884), kMiddling}, {pagoda(5, 0xb04028), 0.08F}}},
                {Bastions, {0xb0b0a8}},
                Tree::Pine,
                kSooty};
    default:
        return {{{0xe8e8e4, 0x3c6c9c, Swept}, {0xe8e0d0, 0xb84430, Swept}},
                {kJadeGlass, {0xe8e4e4, 0x485870, {0.6F, 0.5F}}, {0xc84840, 0x586880, {0.85F, 0.7F}}},
                {{{flaredSkyscraper(kJadeGlass), 0.11F},
                  lesser(broadcastTower(2, 0xe05888), 0.08F, 0.88F),
                  {pagoda(5, 0xc04828), 0.08F}}},
                {Bunkers, {0xa4aca8}},
                Tree::Pine,
                kAsphalt};
    }
}

} // namespace

Style styleOf(core::CultureGroup group, int era)
{
    // The group's number is the index, so the order has to follow `core::CultureGroup`, and a new
    // group needs its function at the matching place.
    constexpr std::array kStyles{american, european, mediterranean, midEastern, asian};
    // `at` throws `std::out_of_range` for a group beyond the table, where a plain index would read
    // past its end.
    return kStyles.at(static_cast<std::size_t>(group))(era);
}

} // namespace cities
