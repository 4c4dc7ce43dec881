/*
 * Holds the portraits of sixteen nations' leaders as plain data, each built by its own function
 * and reached by nation name through `leaderOf`. A role is one face, one further hex value and
 * four looks; a look is a list of articles: hair, beard, headdress, clothes and jewels. The face
 * is written once and serves all four looks, whereas hair and beard are articles and can change
 * from look to look. Nothing is drawn or cached here: the builders take no arguments, share only
 * the constant inks, and run when their nation is asked for.
 */
#include "assets/portraits/cast.h"
#include "assets/portraits/garments.h"
#include "assets/portraits/hair.h"
#include "assets/portraits/headdresses.h"

#include <map>
#include <stdexcept>

namespace portraits {
namespace {

// The only ink here whose second value is written out; the others leave it to its default. It goes
// to `tallHat` in place of a band colour, for hats that should show no bands, so it must not be
// swapped for a one-value black, which would take that default instead.
constexpr Ink kNoBands{0, 0};
// A bare integer also converts to an `Ink`, as in `turban(0x2c3c8c, 0.9F)`. Shades wanted in a
// single role are therefore often written in place, and those below are shared: a change to one
// recolours each role that names it.
constexpr Ink kCrimson{0x9c2028};
constexpr Ink kPurple{0x5e2a78};
constexpr Ink kNavy{0x22345c};
constexpr Ink kCharcoal{0x3a3d46};
constexpr Ink kSaffron{0xe39a26};
constexpr Ink kForest{0x23603f};
constexpr Ink kSable{0x5a3d28};
// Serves here solely as a hair colour, for seven of the roles. Altering it changes the hair of all
// seven and no garment.
constexpr Ink kJet{0x1e1a20};

// The other builders follow this shape: the face, a single hex value, then the looks. The looks
// are told apart by position alone, so swapping two lists still compiles but changes which outfit
// comes first. Articles take their arguments by position too: `crown(kGilt, kJade, 7, 18)` has
// seven points and rises 18 above the brow band.
Role trajan()
{
    // The named fields must stay in the order in which their structs declare them, or the
    // initialiser does not compile. A field that is left out, such as the iris here, takes its
    // struct's default. The scales differ: widths in these roles run from 0.76 to 1.28, around 1,
    // while values such as the jaw run from -0.5 to 1 and take either sign. The hair articles are
    // given no hair colour, so `.hair` is the one place in the role that sets it.
    return {
        {.skin = 0xdca67e,
         .hair = 0x8a847e,
         .age = 0.8F,
         .skull = {.width = 1.04F, .jaw = 0.75F, .cheeks = -0.4F, .chin = 0.7F, .cheekbones = 0.3F},
         .eyes = {.size = 0.92F, .opening = 0.8F, .slant = -0.5F, .spacing = 0.93F, .crease = 0.6F, .roundness = -0.4F},
         .brows = {.weight = 1.1F, .arch = -0.8F, .gap = -0.3F, .slope = -0.3F},
         .nose = {.length = 1.1F, .hook = 1.1F, .bridge = 1.3F, .tip = 0.9F},
         .mouth = {.width = 1.08F, .fullness = 0.55F, .bow = -0.4F},
         // A soldier's set mouth, the chin carried high.
         .bearing = {.smile = -0.3F, .gape = -0.66F, .innerBrows = -0.25F, .lids = -0.12F, .nod = -0.3F}},
        0x74202c,
        {{{caesarCut(), wreath(kGilt), scaleArmour(kBrass), drape(kCrimson, kGilt)},
          {caesarCut(), crown(kGilt, kJade, 7, 18), pendants(kRuby), tunic(kLinen, kGilt, kRuby), cloak(kPurple)},
          {caesarCut(), bicorne(kSoot, kRuby), uniform(kPearl, kCrimson), sash(kCrimson)},
          {sideParting(), shirt(kPearl), necktie(kCrimson), jacket(kCharcoal), lapelPin(kRuby)}}}};
}

// The moustache is rebuilt for each look, and its numbers fall from (8, 5, 1.25) in the first two
// to (6, 4.5, 1.15) and then (6, 4, 1.1). The raised brow of the bearing belongs to the face and
// so shows in all four looks.
Role pericles()
{
    // One beard for the first three looks, named once so that they cannot drift apart. The last
    // look builds its own, `curledBeard(2, 15)`, and is not touched by a change here. The `.chin`
    // inside the skull is an unrelated number that happens to share the name.
    const Article chin = curledBeard(7, 17);
    return {
        {.skin = 0xdfae82,
         .hair = 0x5a3a22,
         .age = 0.45F,
         .skull = {.width = 0.94F, .length = 1.09F, .jaw = -0.2F, .chin = -0.3F},
         .eyes = {.iris = 0x5c6a3a, .size = 1.06F, .spacing = 1.05F, .crease = 1.3F, .roundness = 0.5F},
         .brows = {.weight = 0.9F, .arch = 0.9F, .gap = 0.3F, .slope = 0.3F},
         .nose = {.width = 0.86F, .length = 1.1F, .hook = -0.1F, .bridge = 1.35F, .tip = 0.8F},
         .mouth = {.width = 0.92F, .bow = 0.5F},
         // A thinker who weighs what he hears: one brow up, the mouth closed on a small smile.
         .bearing = {.smile = -0.1F, .gape = -0.66F, .quizzical = 0.55F, .gaze = {0.25F, 0}, .tilt = -2}},
        0x3a6ea0,
        {{{curlyHair(), chin, moustache(8, 5, 1.25F), crestedHelmet(kBrass, kCrimson), tunic(0x5c88b8, kLinen, kLapis),
           drape(kLinen, kLapis)},
          {curlyHair(), chin, moustache(8, 5, 1.25F), roundCap(kLapis, kGilt), wrappedRobe(kLapis, kGilt),
           medallion(kPearl)},
          {curlyHair(), chin, moustache(6, 4.5F, 1.15F), beret(kCrimson), shirt(kPearl), cravat(kPearl), jacket(kNavy)},
          {curlyHair(), curledBeard(2, 15), moustache(6, 4, 1.1F), spectacles(kBrass), rollNeck(kLinen),
           jacket(0x456a94)}}}};
}

// In the third look the hat is 24 high with a brim of 68, and the plume is rooted at {18, -37}.
// `plume` is told only its ink and that point, nothing about the hat, so a change to the hat's
// height or brim means moving the root by hand.
Role dido()
{
    // The lip paint is a colour followed by a second number, 0.6 here; the painted mouths in the
    // other roles use between 0.4 and 0.85. The first necklace stops at two arguments and relies
    // on a default for the third, which the last look sets to 1.6.
    return {
        {.skin = 0xcf9868,
         .hair = 0x35201a,
         .isWoman = true,
         .age = 0.15F,
         .skull = {.width = 0.92F, .length = 1.04F, .jaw = -0.2F, .cheeks = -0.2F, .chin = -0.6F, .cheekbones = 0.7F},
         .eyes = {.iris = 0x7a5a22, .size = 1.14F, .opening = 1.05F, .slant = 0.3F, .kohl = 0.35F, .roundness = -0.7F},
         .brows = {.weight = 1.35F, .arch = 0.7F, .gap = 0.2F, .slope = 0.6F},
         .nose = {.width = 0.82F, .length = 1.04F, .hook = 0.8F, .tip = 0.8F},
         .mouth = {.fullness = 1.2F, .bow = 0.8F, .paint = {0x8e2440, 0.6F}},
         // A merchant queen's knowing half smile.
         .bearing = {.smile = 0.05F, .gape = -0.66F, .quizzical = 0.35F, .lids = -0.15F, .tilt = 3}},
        0x6a3c84,
        {{{ringlets(), circlet(kGilt, kPurple), crescent(), hoops(), gown(kPurple, kGilt), necklace(kGilt, 84)},
          {ringlets(), veil(kPurple, kGilt), circlet(kGilt, kPearl), tunic(kLinen, kGilt, kPurple),
           medallion(kTurquoise)},
          {ringlets(), brimmedHat(kPurple, kGilt, 24, 68), plume(kPearl, {18, -37}), earrings(kPearl), shirt(kLinen),
           cravat(kLinen), jacket(kPurple)},
          {ringlets(), hoops(), gown(kSoot, kSoot), necklace(kGilt, 86, 1.6F), jacket(0x8a4aa4)}}}};
}

// The first two looks list no hair at all, because the royal cloth or the tall hat covers the
// head; the last two add `bob()`. Whoever takes the headdress out of one of the first two has to
// put a hair article in its place.
Role hatshepsut()
{
    // The kohl of 1 is the strongest in the cast; the next is 0.4. In the second look the hat is
    // 46 high and its last argument is a half-width, so 48 makes it 96 across at the top.
    return {{.skin = 0xb4784a,
             .hair = kJet,
             .isWoman = true,
             .age = 0.25F,
             .skull = {.width = 0.98F, .length = 0.95F, .jaw = -0.3F, .cheeks = 0.3F, .chin = 0.2F, .cheekbones = 0.4F},
             .eyes = {.size = 1.12F, .opening = 0.92F, .slant = 0.5F, .spacing = 1.08F, .kohl = 1, .roundness = -0.8F},
             .brows = {.weight = 1.1F, .arch = 1, .gap = 0.4F, .slope = 0.8F},
             .nose = {.width = 0.94F, .length = 0.96F, .hook = -0.2F, .tip = 1.1F},
             .mouth = {.width = 0.94F, .fullness = 1.25F, .bow = 0.3F, .paint = {0x9c3024, 0.5F}},
             // Serene as a statue: lids lowered, the head held level and high.
             .bearing = {.smile = -0.2F, .gape = -0.66F, .lids = -0.28F, .nod = -0.25F}},
            0x2c8088,
            {{{nemes(kGilt, kLapis), gown(kLinen, kLinen), broadCollar(kTurquoise, kRuby)},
              {tallHat(kLapis, kGilt, 46, 48), brooch(kRuby, {0, -36}), earrings(kTurquoise), gown(kSaffron, kGilt),
               broadCollar(kLapis, kTurquoise)},
              {bob(), circlet(kGilt, kTurquoise), plume(kPearl, {22, -31}), gown(0x1f6a70, kGilt), sash(kSaffron),
               necklace(kPearl, 84)},
              {bob(), gown(kLapis, kLapis), necklace(kTurquoise, 84, 2.8F), jacket(kLinen), lapelPin(kLapis)}}}};
}

// The face sets no mouth, so every mouth value is the default; a beard and a moustache are worn in
// all four looks. The beard's first number falls from 30 through 24 and 16 to 6. The turban look
// has no hair article, as the turban takes its place.
Role cyrus()
{
    // In the third look `kNoBands` leaves the hat, 44 high and 62 across at the top, without
    // bands. The brooch at {0, -44} is placed on its own and does not follow if the hat is
    // resized.
    return {{.skin = 0xbc9064,
             .hair = 0x77706a,
             .age = 0.7F,
             .skull = {.width = 0.9F, .length = 1.12F, .cheeks = -0.9F, .chin = -0.4F, .cheekbones = 0.5F},
             .eyes = {.iris = 0x6a4a1c,
                      .size = 1.08F,
                      .opening = 0.9F,
                      .slant = -0.6F,
                      .spacing = 0.98F,
                      .crease = 1.5F,
                      .roundness = 0.2F},
             .brows = {.weight = 1.25F, .arch = 1.3F, .slope = 0.1F},
             .nose = {.width = 0.95F, .length = 1.12F, .hook = 0.7F, .tip = 1.2F},
             // A kindly elder: soft brows, the eyes creased, the mouth quiet under the beard.
             .bearing = {.gape = -0.66F, .innerBrows = 0.3F, .squint = 0.2F, .gaze = {-0.2F, 0.1F}, .nod = 0.15F}},
            0x28706a,
            {{{looseHair(46, 2), beard(30, 9), moustache(2, 4, 1.3F), flutedCrown(30), wrappedRobe(0x7a2450, kGilt)},
              {beard(24, 10), moustache(2, 4, 1.3F), turban(kPearl, 1.15F), plume(kTurquoise, {0, -42}),
               wrappedRobe(0x1c6a66, kGilt), necklace(kPearl, 98)},
              {sideParting(), beard(16, 10), moustache(2, 4, 1.2F), tallHat(kSoot, kNoBands, 44, 31),
               brooch(kJade, {0, -44}), uniform(0x1c4a4a, kCrimson), sash(kTurquoise)},
              {sideParting(), beard(6, 12), moustache(2, 3.5F, 1.1F), highCollar(kPearl, kPearl), jacket(0x2c4a50),
               lapelPin(kTurquoise)}}}};
}

// The beard's first number drops by ten with each look: 36, 26, 16, 6. The helmet look has no hair
// article, the other three do.
Role ashurbanipal()
{
    // The first hat narrows upward to a half-width of 19, 38 across, at a height of 56; the plain
    // one in the third look is 36 high and 54 across at the top. That look's uniform gets the same
    // ink for both arguments, so no second colour sets off its parts.
    return {
        {.skin = 0xc28a5c,
         .hair = kJet,
         .age = 0.35F,
         .skull = {.width = 1.08F, .length = 0.96F, .jaw = 0.6F, .cheeks = 0.3F, .chin = 0.3F},
         .eyes = {.size = 1.18F, .opening = 1.05F, .spacing = 0.92F, .crease = 0.8F, .kohl = 0.4F, .roundness = 0.3F},
         .brows = {.weight = 1.7F, .arch = 0.2F, .gap = -0.8F, .slope = 0.2F},
         .nose = {.width = 1.2F, .length = 1.03F, .hook = 1.2F, .bridge = 1.3F, .tip = 1.15F},
         .mouth = {.fullness = 1.15F, .bow = 0.2F},
         // Haughty, the brows low and the head thrown back.
         .bearing = {.smile = -0.25F, .gape = -0.66F, .innerBrows = -0.4F, .outerBrows = 0.15F, .nod = -0.4F}},
        0x6c5a3c,
        {{{ringlets(), curledBeard(36, 25), moustache(1, 5.5F, 1.1F), tallHat(kLinen, kCrimson, 56, 19), hoops(),
           tunic(kLapis, kGilt, kCrimson), drape(kCrimson, kGilt)},
          {curledBeard(26, 24), moustache(1, 5.5F, 1.1F), pointedHelmet(kSteel, kGilt), scaleArmour(kSteel),
           cloak(0x7a3c1c)},
          {curlyHair(), curledBeard(16, 23), moustache(1, 5.5F, 1.1F), tallHat(kCrimson, kNoBands, 36, 27),
           uniform(kSoot, kSoot), medals()},
          {croppedHair(), curledBeard(6, 21), moustache(1, 5, 1.1F), peakedCap(0x7a6c48, kCrimson), shirt(0xcfc29a),
           necktie(kSable), jacket(0x7a6c48), medals()}}}};
}

// One of only two faces whose gape is not -0.66, the value the closed mouths share; -0.2 lets the
// smile open. Copying the usual value in would shut it.
Role musa()
{
    // The two turban looks carry no hair article. In the second, the crown is worn together with
    // the turban and is 34 high, against 28 in the first look, where it sits on cropped hair. That
    // turban leaves its bulk at the default of 1, and the next one sets 0.9.
    return {{.skin = 0x7a4c30,
             .hair = kJet,
             .age = 0.4F,
             .skull = {.width = 1.05F, .length = 0.98F, .jaw = 0.1F, .cheeks = 0.6F, .chin = 0.5F},
             .eyes = {.iris = 0x3a2012, .size = 1.02F, .opening = 0.92F, .spacing = 1.1F, .roundness = 0.5F},
             .brows = {.weight = 0.9F, .arch = 0.6F, .gap = 0.5F, .slope = -0.2F},
             .nose = {.width = 1.28F, .length = 0.96F, .hook = -0.2F, .bridge = 0.8F, .tip = 1.25F},
             .mouth = {.width = 1.1F, .fullness = 1.35F, .bow = 0.4F},
             // A generous host: a broad warm smile that reaches the eyes.
             .bearing = {.smile = 0.1F, .gape = -0.2F, .outerBrows = 0.1F, .squint = 0.15F}},
            0xd09a30,
            {{{croppedHair(), goatee(4), moustache(2, 3, 0.6F), crown(kGilt, kJade, 5, 28), hoops(),
               tunic(kLinen, kGilt, kForest), drape(kForest, kGilt)},
              {beard(7, 15), moustache(2, 3, 0.6F), turban(kLinen), crown(kGilt, kRuby, 5, 34),
               wrappedRobe(kSaffron, kLinen), medallion(kJade)},
              {beard(5, 15), moustache(2, 3, 0.6F), turban(0x2c3c8c, 0.9F), brooch(kPearl, {0, -38}),
               tunic(kPearl, kGilt, kNavy), cloak(0x2c3c8c)},
              {croppedHair(), goatee(1), moustache(2, 3, 0.6F), tallHat(kPearl, kGilt, 27, 35),
               tunic(0x4a8ec4, kGilt, kPearl), wovenYoke(kNavy, kGilt)}}}};
}

// The first look lists the hairpins ahead of the topknot, whereas crowns, wreaths and hats in
// these roles come after the hair. Keep that order when editing the list.
Role wuZetian()
{
    // The three flowers of the third look form a row: a large one of radius 11 near the middle and
    // two of the default radius 7 at x = -34 and x = 34. The pair must be moved together to stay
    // symmetrical. The hat is 112 across at the top, 56 to each side, so both centres lie within
    // that width.
    return {
        {.skin = 0xeec49c,
         .hair = kJet,
         .isWoman = true,
         .age = 0.35F,
         .skull = {.width = 1.02F, .length = 0.98F, .jaw = -0.2F, .cheeks = 0.65F},
         .eyes = {.iris = 0x34200f,
                  .size = 1.06F,
                  .opening = 0.88F,
                  .slant = 0.35F,
                  .spacing = 1.04F,
                  .crease = 0.35F,
                  .kohl = 0.3F,
                  .roundness = -0.6F},
         .brows = {.weight = 0.9F, .arch = 0.6F, .gap = 0.5F, .slope = 0.7F},
         .nose = {.width = 0.88F, .length = 0.96F, .bridge = 0.55F, .tip = 0.85F},
         .mouth = {.width = 0.78F, .fullness = 1.2F, .bow = 0.9F, .paint = {0xc4202c, 0.85F}},
         // Cool and imperious: a small closed smile, the gaze level under heavy lids.
         .bearing = {.smile = -0.1F, .gape = -0.66F, .outerBrows = 0.25F, .lids = -0.2F, .nod = -0.15F}},
        0x9c2c2c,
        {{{hairpins(kJade), topknot(22), earrings(kJade), wrappedRobe(0xe6b430, kCrimson)},
          {smoothHair(), beadedBoard(kJade), earrings(kPearl), wrappedRobe(kSoot, kGilt), medallion(kJade)},
          {smoothHair(), tallHat(kSoot, kNoBands, 34, 56), flower(0xf08aa4, {0, -46}, 11), flower(kPearl, {-34, -48}),
           flower(kTurquoise, {34, -48}), pendants(kRuby), highCollar(0xe6b430, kLapis), necklace(kPearl, 104)},
          {topknot(13), earrings(kJade), highCollar(kForest, kGilt), lapelPin(kRuby)}}}};
}

// The two flowers of the third look are lopsided on purpose of their points: both have a negative
// x, and the smaller one, of radius 5.5, sits 9 further out and 13 lower than the one of radius 8.
// Lower means a larger y, as places up on the head have negative values.
Role hojoMasako()
{
    return {
        {.skin = 0xe8be94,
         .hair = 0x3e3a42,
         .isWoman = true,
         .age = 0.6F,
         .skull = {.width = 0.9F, .length = 1.08F, .jaw = -0.1F, .cheeks = -0.4F, .chin = -0.2F, .cheekbones = 0.5F},
         .eyes = {.iris = 0x2c1c12,
                  .size = 0.98F,
                  .opening = 0.8F,
                  .slant = -0.1F,
                  .spacing = 0.98F,
                  .crease = 0.5F,
                  .roundness = -0.3F},
         .brows = {.weight = 1.05F, .arch = -0.5F, .gap = 0.2F, .slope = 0.2F},
         .nose = {.width = 0.84F, .length = 1.08F, .hook = 0.3F, .bridge = 0.85F, .tip = 0.8F},
         .mouth = {.width = 0.86F, .fullness = 0.8F, .bow = -0.2F, .paint = {0xb03c44, 0.45F}},
         // Reserved and watchful: the mouth set, the eyes narrowed a little.
         .bearing = {.smile = -0.3F, .gape = -0.66F, .innerBrows = -0.12F, .squint = 0.2F, .gaze = {0.2F, 0}}},
        0x4c5a94,
        {{{looseHair(118), sunDisc(9), wrappedRobe(kPearl, kRuby), necklace(kJade, 98, 2.6F)},
          {smoothHair(), veil(kPearl, kPearl), wrappedRobe(0x4a3470, 0xd88aa0), necklace(kSable, 104)},
          {pompadour(), flower(0xf4b0c4, {-32, -42}, 8), flower(kPearl, {-41, -29}, 5.5F),
           wrappedRobe(kNavy, 0xe8a0b4)},
          {looseHair(44), squareGlasses(0x7a2c3c), rollNeck(kPearl), necklace(kPearl, 92, 1.8F), jacket(0xb8607c)}}}};
}

// The lids, at -0.35, are the lowest of the cast, and they hold for every look. The third look has
// no hair article under its turban.
Role ashoka()
{
    // In the second look a hat and a crown are worn together. Both heights start from the brow
    // band, so the hat of 56 stands 36 clear of the crown of 20; a hat shorter than the crown
    // would be lost inside it. The first and third looks each list two necklaces with different
    // numbers, 84 and 102, then 92 and 104, which keeps the strings apart.
    return {
        {.skin = 0xa46c42,
         .hair = kJet,
         .age = 0.3F,
         .skull = {.length = 0.98F, .jaw = -0.2F, .cheeks = 0.6F, .chin = 0.1F},
         .eyes = {.size = 1.16F, .opening = 0.9F, .spacing = 1.04F, .crease = 1.6F, .kohl = 0.15F, .roundness = 0.1F},
         .brows = {.weight = 0.9F, .arch = 1.2F, .gap = 0.4F},
         .nose = {.width = 1.02F, .length = 1.04F, .hook = 0.3F, .tip = 1.1F},
         .mouth = {.width = 0.9F, .fullness = 1.15F, .bow = 0.6F},
         // At peace: the lids half lowered, a faint smile, the head inclined.
         .bearing = {.smile = -0.05F, .gape = -0.66F, .innerBrows = 0.15F, .lids = -0.35F, .tilt = -3}},
        0x5c8a3c,
        {{{looseHair(52, 2), moustache(-3, 2.4F, 0.9F), turban(kSaffron, 0.85F), brooch(kRuby, {0, -38}), hoops(),
           drape(kLinen, kSaffron), necklace(kGilt, 84, 2.8F), necklace(kPearl, 102)},
          {looseHair(52, 2), moustache(-3, 2.4F, 0.9F), tallHat(kGilt, kRuby, 56, 13), crown(kGilt, kJade, 7, 20),
           earSpools(kGilt), gown(kCrimson, kGilt), broadCollar(kRuby, kPearl)},
          {moustache(-4, 2.6F, 0.95F), turban(0xc43a5c), plume(kPearl, {0, -42}), highCollar(kLinen, kGilt),
           necklace(kPearl, 92), necklace(kJade, 104)},
          {sideParting(), moustache(-2, 2.2F, 0.85F), spectacles(kSteel), highCollar(kLinen, kBrass),
           drape(kSaffron, kForest)}}}};
}

// The helmet look and the fur hat after it have no hair article; the last look uses `baldCrown()`
// beneath its brimmed hat. The helmet's plume is rooted at {0, -62}, far above the turban plumes
// at -42, and has to be moved by hand if the helmet changes.
Role kublai()
{
    // Shared by the first three looks, which also repeat one moustache. The last look has a
    // smaller goatee of 6 instead of 18 and a slightly reduced moustache to go with it.
    const Article chin = goatee(18);
    return {
        {.skin = 0xd8a474,
         .hair = 0x35302e,
         .age = 0.65F,
         .skull = {.width = 1.1F, .length = 0.94F, .jaw = 0.5F, .cheeks = 0.8F, .chin = 0.3F, .cheekbones = 0.6F},
         .eyes = {.iris = 0x34200f,
                  .size = 0.92F,
                  .opening = 0.74F,
                  .slant = 0.25F,
                  .spacing = 1.1F,
                  .crease = 0.25F,
                  .roundness = -0.6F},
         .brows = {.weight = 0.9F, .arch = 0.8F, .gap = 0.3F, .slope = 0.5F},
         .nose = {.width = 1.05F, .length = 0.94F, .hook = -0.3F, .bridge = 0.5F},
         .mouth = {.width = 0.9F, .fullness = 0.9F},
         // Shrewd: the eyes narrowed, one brow up, a closed and knowing mouth.
         .bearing = {.smile = 0.05F, .gape = -0.66F, .quizzical = 0.5F, .squint = 0.3F, .turn = 0.15F}},
        0x5488b8,
        {{{braids(kRuby), chin, moustache(14, 4.2F, 1.5F), furHat(kCrimson, 0x8a6238), wrappedRobe(kLinen, kLapis)},
          {chin, moustache(14, 4.2F, 1.5F), pointedHelmet(kGilt, kSoot), plume(kRuby, {0, -62}), scaleArmour(kGilt),
           furMantle(kLapis, kPearl)},
          {chin, moustache(14, 4.2F, 1.5F), furHat(kSaffron, 0x33282a), highCollar(kLapis, kGilt), medallion(kRuby)},
          {baldCrown(), goatee(6), moustache(13, 3.8F, 1.45F), brimmedHat(0x8a6a48, kSoot, 26, 55),
           highCollar(0x35588c, kGilt), medals()}}}};
}

// The red 0x7c2438 is written out four times: in the drape, the hat band, the cravat and the
// necktie. It is not `kCrimson`, which the second look uses, so a new shade means editing all four
// places. Facial hair goes from beard to whiskers to stubble.
Role alfred()
{
    return {
        {.skin = 0xefc2a2,
         .hair = 0x8e4a26,
         .age = 0.5F,
         .skull = {.width = 0.9F, .length = 1.1F, .jaw = -0.3F, .cheeks = -0.9F, .chin = -0.5F},
         .eyes = {.iris = 0x5a7c8c, .size = 1.04F, .slant = -0.7F, .spacing = 0.94F, .crease = 1.3F, .roundness = 0.4F},
         .brows = {.weight = 0.85F, .arch = 0.4F, .gap = 0.1F, .slope = -0.5F},
         .nose = {.width = 0.86F, .length = 1.12F, .hook = 0.2F, .tip = 0.85F},
         .mouth = {.width = 0.92F, .fullness = 0.7F, .bow = -0.2F},
         // Earnest, with a scholar's worried brow.
         .bearing = {.smile = -0.1F, .gape = -0.66F, .innerBrows = 0.4F, .outerBrows = -0.2F, .gaze = {0, 0.15F}}},
        0x3c6648,
        {{{looseHair(40, 1), beard(8, 9), moustache(5, 3.8F), circlet(kGilt, kLapis), tunic(0x6a7c4a, kCrimson, kGilt),
           drape(0x7c2438, kGilt)},
          {looseHair(40, 1), beard(12, 8), moustache(5, 3.8F), crown(kGilt, kRuby, 5, 27),
           tunic(kLapis, kGilt, kCrimson), furMantle(kCrimson, kPearl)},
          {sideParting(), whiskers(), moustache(3, 3.8F, 0.9F), brimmedHat(kSoot, 0x7c2438, 52, 50), shirt(kPearl),
           cravat(0x7c2438), jacket(kSoot)},
          {sideParting(), stubble(), squareGlasses(kSable), shirt(0xcfe0f0), necktie(0x7c2438), jacket(kNavy),
           lapelPin(kRuby)}}}};
}

// The gape of 0.1 is the only positive one in the cast and opens the mouth for the laugh. The jaw
// of 1 is likewise the highest used. Both stay the same under all four beards.
Role haraldFairhair()
{
    return {{.skin = 0xeab494,
             .hair = 0xd6a850,
             .age = 0.35F,
             .skull = {.width = 1.09F, .length = 1.03F, .jaw = 1, .chin = 0.8F, .cheekbones = 0.2F},
             .eyes = {.iris = 0x4a8cc4,
                      .size = 0.9F,
                      .opening = 0.86F,
                      .slant = 0.2F,
                      .spacing = 1.02F,
                      .crease = 0.7F,
                      .roundness = -0.2F},
             .brows = {.weight = 1.35F, .arch = -0.6F, .gap = -0.5F, .slope = -0.2F},
             .nose = {.width = 1.1F, .length = 0.94F, .hook = -0.6F, .bridge = 0.9F, .tip = 1.3F},
             .mouth = {.width = 1.05F, .fullness = 0.85F},
             // A bold laugher, the head thrown back.
             .bearing = {.smile = 0.1F, .gape = 0.1F, .outerBrows = 0.2F, .nod = -0.3F, .tilt = 2}},
            0x34607c,
            {{{looseHair(92, 2.5F), beard(24, 16), moustache(11, 6.5F, 1.2F), headband(kCrimson, kGilt),
               scaleArmour(kSteel), furMantle(0x3a4a5c, 0x77706a)},
              {braids(kSteel), beard(28, 13), moustache(11, 6.5F, 1.2F), crown(kSteel, kLapis, 7, 22),
               tunic(kCrimson, kGilt, kNavy), furMantle(kNavy, kSable)},
              {looseHair(50, 2), beard(14, 20), moustache(10, 6.5F, 1.15F), peakedCap(kPearl, kNavy),
               uniform(kNavy, kNavy)},
              {topknot(10), beard(9, 20), moustache(9, 6, 1.1F), rollNeck(0x2c4468), wovenYoke(kCrimson, kNavy)}}}};
}

// The age of 0 is the lowest in the cast, where the highest is 0.8. It is written out because
// leaving the field away would mean whatever default the struct holds, which need not be 0.
Role jadwiga()
{
    // The red 0xb82c48 ties the gown of the third look to the jacket of the last and is written in
    // both, so the two need changing together.
    return {
        {.skin = 0xf3c8a8,
         .hair = 0xa8703a,
         .isWoman = true,
         .age = 0,
         .skull = {.width = 0.96F, .length = 0.93F, .jaw = -0.5F, .cheeks = 0.4F, .chin = -0.4F},
         .eyes =
             {.iris = 0x56906c, .size = 1.12F, .opening = 1.12F, .slant = -0.2F, .spacing = 1.06F, .roundness = 0.8F},
         .brows = {.weight = 0.8F, .arch = 0.4F, .gap = 0.6F, .slope = -0.3F},
         .nose = {.width = 0.76F, .length = 0.9F, .hook = -0.7F, .bridge = 0.8F, .tip = 0.8F},
         .mouth = {.width = 0.84F, .bow = 0.5F, .paint = {0xd8586c, 0.4F}},
         // Young and gentle, a little shy: brows soft, the head tipped, the lips closed.
         .bearing = {.gape = -0.66F, .innerBrows = 0.3F, .gaze = {0.3F, 0.15F}, .tilt = 4}},
        0x94406c,
        {{{braids(kRuby), garland(kRuby, kPearl), tunic(kPearl, kRuby, kPearl), necklace(0xe09a28, 100, 2.8F)},
          {looseHair(104, 2.5F), crown(kGilt, kLapis, 5, 30), gown(kLapis, kGilt), furMantle(kCrimson, kPearl),
           necklace(kPearl, 82)},
          {pompadour(), circlet(kSteel, kRuby), earrings(kPearl), gown(0xb82c48, kPearl), sash(kPearl),
           necklace(kPearl, 80)},
          {braidedCrown(), earrings(kRuby), shirt(kPearl), jacket(0xb82c48), lapelPin(kPearl)}}}};
}

// The two feathered looks list the fan ahead of the hair, in keeping with its place behind the
// head. The first has three feathers spread over 50 degrees, the second seven over 130, all 60
// long.
Role pachacuti()
{
    // The headband takes its ground before its figure: the first look has gilt on crimson, the
    // second crimson on gilt. Both arguments are inks, so a mistaken swap compiles without
    // complaint.
    return {{.skin = 0xb4744a,
             .hair = kJet,
             .age = 0.6F,
             .skull = {.width = 1.03F, .length = 1.05F, .jaw = 0.5F, .cheeks = -0.6F, .chin = 0.4F, .cheekbones = 0.9F},
             .eyes = {.iris = 0x34200f,
                      .size = 0.94F,
                      .opening = 0.76F,
                      .slant = 0.2F,
                      .spacing = 0.97F,
                      .crease = 0.55F,
                      .roundness = -0.4F},
             .brows = {.weight = 1.1F, .arch = -0.3F, .gap = -0.5F, .slope = 0.4F},
             .nose = {.width = 1.14F, .length = 1.1F, .hook = 1.3F, .bridge = 1.35F, .tip = 1.2F},
             .mouth = {.width = 1.16F, .fullness = 0.9F, .bow = -0.3F},
             // A conqueror's stern pride: brows down, mouth set, chin up.
             .bearing = {.smile = -0.3F, .gape = -0.66F, .innerBrows = -0.45F, .squint = 0.15F, .nod = -0.25F}},
            0x7c6aa0,
            {{{featherFan(kPearl, kSoot, 3, 50, 60), looseHair(40), headband(kCrimson, kGilt), tassels(kRuby),
               earSpools(kGilt), tunic(kCrimson, kGilt, kSoot), wovenYoke(kSoot, kSaffron)},
              {featherFan(kRuby, kSaffron, 7, 130, 60), looseHair(40), headband(kGilt, kCrimson), sunDisc(15),
               earSpools(kGilt), tunic(kLinen, kCrimson, kGilt), cloak(kSaffron), medallion(kTurquoise)},
              {looseHair(56), brimmedHat(kSoot, kCrimson, 30, 58), earSpools(kGilt), shirt(kPearl), cravat(kPearl),
               jacket(0x5a2c24), medallion(kRuby)},
              {sideParting(), highCollar(kPearl, kCrimson), jacket(kSoot), sash(kCrimson), lapelPin(kGilt)}}}};
}

// The first fan spreads eleven feathers over 200 degrees, more than a half circle; the second has
// seven over 150. As in the other feathered role, the fan leads its list.
Role sixSky()
{
    // The only woman of the six whose mouth sets no paint, so the default applies. The lids, at
    // 0.1, are the only ones above zero, which gives the wide eyes. The hat in the second look is
    // 32 high and 84 across at the top.
    return {{.skin = 0xbe8254,
             .hair = kJet,
             .isWoman = true,
             .age = 0.3F,
             .skull = {.width = 1.02F, .length = 0.98F, .jaw = 0.2F, .cheeks = 0.3F, .chin = -0.3F, .cheekbones = 0.7F},
             .eyes = {.iris = 0x34200f,
                      .size = 1.08F,
                      .opening = 0.94F,
                      .slant = 0.7F,
                      .spacing = 1.02F,
                      .crease = 0.6F,
                      .roundness = -0.7F},
             .brows = {.weight = 1.15F, .arch = 0.5F, .slope = 0.6F},
             .nose = {.width = 1.02F, .length = 1.08F, .hook = 1.1F, .bridge = 1.25F},
             .mouth = {.width = 1.0F, .fullness = 1.25F, .bow = 0.4F},
             // Fierce and alert: wide eyes, a level, unsmiling mouth.
             .bearing =
                 {.smile = -0.15F, .gape = -0.66F, .innerBrows = -0.2F, .outerBrows = 0.3F, .lids = 0.1F, .tilt = -3}},
            0x2c7458,
            {{{featherFan(0x1f9460, kLapis, 11, 200, 66), looseHair(84), headband(kJade, kLinen),
               brooch(kJade, {0, -37}), earSpools(kJade), gown(kLinen, kRuby), broadCollar(kJade, kJade)},
              {featherFan(kTurquoise, kRuby, 7, 150, 68), smoothHair(), tallHat(kCrimson, kJade, 32, 42), sunDisc(11),
               earSpools(kJade), tunic(kForest, kRuby, kGilt), necklace(kJade, 102, 3.4F)},
              {braids(kTurquoise), turban(0xc42c3c, 0.8F), headband(kJade, kGilt), earrings(kJade),
               tunic(kPearl, kPurple, kSaffron), wovenYoke(kRuby, kJade)},
              {braidedCrown(), flower(0xe8486c, {-31, -37}, 9), earrings(kJade), tunic(kPearl, kRuby, kSaffron),
               jacket(0x1f8468)}}}};
}

} // namespace

// Builds a new role on each call and hands it over by value, so a caller may change the result
// without affecting later calls. The name must match a key exactly, including case and spaces:
// "Inca Empire" is found, while "Inca", "rome" and an empty name throw.
Role leaderOf(std::string_view nation)
{
    // Built once, on the first call, and only read afterwards. The keys are views of string
    // literals, which live as long as the program; a view of a temporary string would dangle. The
    // values are function pointers, so filling the table builds no portraits. A new leader needs
    // both a builder above and an entry here. If a key were listed twice, the map would keep one
    // entry and drop the other without an error.
    static const std::map<std::string_view, Role (*)()> kLeaders{
        {"Rome", trajan},
        {"Greece", pericles},
        {"Carthage", dido},
        {"Egypt", hatshepsut},
        {"Persia", cyrus},
        {"Assyria", ashurbanipal},
        {"Mali", musa},
        {"China", wuZetian},
        {"Japan", hojoMasako},
        {"India", ashoka},
        {"Mongolia", kublai},
        {"England", alfred},
        {"Norway", haraldFairhair},
        {"Poland", jadwiga},
        {"Inca Empire", pachacuti},
        {"Maya Kingdoms", sixSky},
    };
    // The map sorts its keys, so the order of the entries above does not matter, and the search
    // compares views without creating a string.
    const auto found = kLeaders.find(nation);
    // This check has to come before the call below, since `end()` must not be dereferenced. A
    // missing nation is an error rather than a blank portrait, and the message carries the name
    // that was asked for. The view is turned into a string because a literal cannot be joined to a
    // view with `+`.
    if (found == kLeaders.end())
        throw std::runtime_error("no leader is drawn for " + std::string(nation));
    // Only the chosen builder runs, and anything it throws passes on to the caller.
    return found->second();
}

} // namespace portraits
