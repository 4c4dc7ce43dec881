/*
 * Paints the heads of citizens and specialists onto one sheet whose dyed clothes can take a
 * player's colour. makeCitizens first gathers a list of heads, each with its cell, person,
 * expression and disc, but still without clothes. The whole list is then painted twice, with a
 * pale and with a black dye, so that what differs between the two sheets is the dyed cloth.
 * inPlayerColours compares the sheets pixel by pixel: a strong difference becomes a player shade,
 * and the rest keeps a colour of the picture's own.
 */
#include "assets/kit/parallel.h"
#include "assets/kit/player_colours.h"
#include "assets/people/jobs.h"
#include "assets/portraits/cast.h"
#include "assets/portraits/expressions.h"
#include "assets/portraits/garments.h"
#include "assets/portraits/hair.h"
#include "assets/portraits/headdresses.h"
#include "assets/portraits/materials.h"
#include "assets/ui/sheet.h"
#include "interface/style/citizen_sheets.h"

namespace people {
namespace {

using namespace portraits;
using core::CultureGroup;

constexpr Ink kStraw{0xdcc080};
constexpr Ink kFelt{0x5a4634};
// Any other gender index is treated as a woman.
constexpr int kMan = 0;

/// The sheet is painted with clothes in each of these; where the two differ, the player's colour goes.
constexpr Ink kPaleDye{0xc0c0c0};
constexpr Ink kBlackDye{0x000000};

/// Large eyes and strong brows, so that the mood can be read in a few pixels.
Face smallFace(Ink skin, Ink hair, bool isWoman)
{
    return {.skin = skin,
            .hair = hair,
            .isWoman = isWoman,
            .age = 0,
            .skull = {.width = 1.04F, .length = 0.96F, .cheeks = 0.4F},
            .eyes = {.iris = 0x38220f, .size = 1.28F, .opening = 1.05F, .spacing = 1.04F, .kohl = 0.15F},
            .brows = {.weight = isWoman ? 1.6F : 1.35F},
            .nose = {.width = 0.9F, .length = 0.92F},
            .mouth = {.width = 1.2F, .paint = {0x8c242c, isWoman ? 0.6F : 0.35F}}};
}

// Specialists wear this face as it is. For citizens, individual() replaces the skull, nose, age
// and hair and shifts the skin, so the eyes, the brow weight and the mouth's width and paint are
// what reach them from smallFace.
Face faceOf(CultureGroup group, bool isWoman)
{
    // Both tables are indexed by the numeric value of CultureGroup, so a change in the order of
    // that enumeration has to be repeated here and in kHairs.
    constexpr std::array<Ink, core::kCultureGroupCount> kSkins{0xc08452, 0xf2c8a8, 0xe0b080, 0xa06c44, 0xecc69a};
    constexpr std::array<Ink, core::kCultureGroupCount> kHair{0x201c20, 0xb4803c, 0x4a2c1c, 0x201c20, 0x201c20};
    Face face = smallFace(kSkins[static_cast<int>(group)], kHair[static_cast<int>(group)], isWoman);
    // For these two the opening drops from smallFace's 1.05 to 0.88, and slant and crease are set
    // as well.
    if (group == CultureGroup::Asian || group == CultureGroup::American) {
        face.eyes.opening = 0.88F;
        face.eyes.slant = 0.4F;
        face.eyes.crease = 0.4F;
    }
    return face;
}

using ByEra = std::array<Outfit, core::kEraCount>;

// Hair, beard and headgear, one outfit for each era. The inks are fixed, so these parts come out
// alike on the pale and the black sheet and keep their own colours. The clothes follow later, in
// dressed().
ByEra menOf(CultureGroup group)
{
    switch (group) {
    case CultureGroup::American:
        return {{{looseHair(48), headband(kRuby, kLinen)},
                 {looseHair(40), roundCap(kRuby, kGilt)},
                 {looseHair(30), brimmedHat(kStraw, kRuby, 22, 56)},
                 {sideParting()}}};
    case CultureGroup::European:
        return {{{looseHair(46, 2), beard(6, 14)},
                 {looseHair(30), roundCap(kFelt, kStraw)},
                 {sideParting(), whiskers(), beret(0x585c68)},
                 {sideParting()}}};
    case CultureGroup::Mediterranean:
        return {{{curlyHair()},
                 {curlyHair(), goatee(4), beret(kRuby)},
                 {sideParting(), brimmedHat(kFelt, kSoot, 22, 50)},
                 {curlyHair(), stubble()}}};
    case CultureGroup::MidEast:
        return {{{curlyHair(), goatee(8), headband(kLinen, kBrass)},
                 {goatee(6), turban(kLinen, 0.6F)},
                 {croppedHair(), tallHat(kRuby, {0, 0}, 28, 30)},
                 {croppedHair()}}};
    // Asian has no case of its own and lands here, as would a value added to the enumeration
    // later.
    default:
        return {{{topknot(8)},
                 {topknot(8), goatee(8), headband(kLinen, kLapis)},
                 {smoothHair(), roundCap(kSoot, kLapis)},
                 {caesarCut()}}};
    }
}

ByEra womenOf(CultureGroup group)
{
    switch (group) {
    case CultureGroup::American:
        return {{{looseHair(80), headband(kTurquoise, kLinen)},
                 {braids(kRuby), earSpools(kGilt)},
                 {braids(kRuby), brimmedHat(kFelt, kRuby, 26, 48)},
                 {looseHair(74), hoops()}}};
    case CultureGroup::European:
        return {{{braids(kRuby)}, {smoothHair(), veil(kLinen, kLinen)}, {pompadour()}, {bob()}}};
    case CultureGroup::Mediterranean:
        return {{{ringlets(), circlet(kBrass, kRuby)},
                 {braidedCrown(), hoops()},
                 {topknot(10), flower(kRuby, {-30, -34}, 11)},
                 {looseHair(66, 3)}}};
    case CultureGroup::MidEast:
        return {{{bob(), circlet(kBrass, kTurquoise)},
                 {smoothHair(), veil(0xd8902c, kLinen)},
                 {turban(0xb83c5c, 0.6F), hoops()},
                 {ringlets(), hoops()}}};
    // As in menOf, the default serves Asian.
    default:
        return {{{looseHair(80)},
                 {topknot(10), flower(0xf0a0b8, {-29, -36}, 10)},
                 {pompadour(), earrings(kPearl)},
                 {bob()}}};
    }
}

/// Men and women dress apart in every age, so that the shoulders tell them apart too.
Outfit clothesOf(int era, bool isWoman, Ink dye)
{
    // The tables are built on every call because the dye is an argument. Garments given the dye
    // change from sheet to sheet and those with a fixed ink do not: in era 2 a man's jacket takes
    // the player's colour, while his shirt stays pearl.
    const ByEra men{
        {{tunic(dye, kLinen, kBrass)}, {wrappedRobe(dye, dye)}, {shirt(kPearl), jacket(dye)}, {shirt(dye)}}};
    const ByEra women{{{tunic(dye, kBrass, kLinen), drape(dye, kLinen)},
                       {gown(dye, kLinen), drape(dye, kLinen)},
                       {highCollar(dye, kPearl)},
                       {rollNeck(dye)}}};
    return (isWoman ? women : men)[era];
}

/// Performer, merchant and scholar.
ByEra specialistsOf(int type)
{
    // These outfits hold neither hair nor clothes: addSpecialists puts the hair in front of them,
    // and dressed() then puts the clothes in front of that.
    const std::array<ByEra, interface::kSpecialistTypes> hats{{
        {{{garland(kRuby, kPearl)},
          {jesterCap(kRuby, kGilt)},
          {brimmedHat(kStraw, kRuby, 20, 54), bowTie(kRuby)},
          {headphones(kRuby)}}},
        {{{roundCap(kRuby, kGilt), hoops()},
          {beret(0x7c2834), brooch(kRuby, {-22, -40})},
          {brimmedHat(kSoot, kGilt, 30, 50)},
          {necktie(kGilt), squareGlasses(kGilt)}}},
        {{{wreath(kGilt)},
          {roundCap(kSoot, kSoot), spectacles(kBrass)},
          {mortarboard(kSoot), spectacles(kGilt)},
          {squareGlasses(kSoot)}}},
    }};
    // Types count from 1, so type 1 reads row 0; a type of 0 would index outside the table.
    return hats[type - 1];
}

/// One cell of the sheet. The disc behind the head tells the mood or the trade even where the heads overlap.
struct Head {
    // Its size is also the size of the picture that pictureOf paints, and its top left corner is
    // where sheetOf places that picture.
    base::Rect cell;
    // Kept with the head because the clothes are chosen by era only when it is painted.
    int era = 0;
    Person person; ///< As yet without clothes.
    Expression expression;
    Ink disc;
    /// A specialist's badge.
    std::string_view emblem{};
};

Person dressed(const Head& head, Ink dye)
{
    // Working on a copy leaves the head bare for the second sheet, which dresses it in the other
    // dye.
    Person person = head.person;
    const Outfit clothes = clothesOf(head.era, person.face.isWoman, dye);
    // Clothes go to the front of the list, ahead of the hair and headgear that the outfit already
    // holds.
    person.outfit.insert(person.outfit.begin(), clothes.begin(), clothes.end());
    return person;
}

/// Each mood is worn by another person of the same people, so that a crowd is not one face over and over.
struct Individual {
    Face::Skull skull;
    Face::Nose nose;
    float mouthFullness;
    float browArch;
    float age;
    float skinShade; ///< Below 0 fairer, above 0 darker.
    // Counts for men only; individual() ignores it for women.
    bool isStubbled;
};
constexpr std::array<Individual, interface::kCitizenMoods> kIndividuals{{
    {{1.04F, 0.96F, 0.1F, 0.4F}, {0.9F, 0.92F, 0, 1}, 1, 0, 0, 0, false},
    {{0.95F, 1.07F, 0.6F, 0.1F}, {1.05F, 1.08F, 0.45F, 1.2F}, 0.85F, 0.3F, 0.4F, 0.3F, false},
    {{1.1F, 0.92F, -0.2F, 0.8F}, {1.15F, 0.85F, -0.3F, 0.85F}, 1.25F, -0.15F, 0.05F, -0.3F, false},
    {{0.98F, 1.02F, 0.4F, 0.15F}, {0.85F, 1.02F, 0.25F, 1.1F}, 0.9F, 0.2F, 0.55F, 0.15F, true},
}};
/// By people, then by individual; the last is going grey.
constexpr std::array<std::array<Ink, interface::kCitizenMoods>, core::kCultureGroupCount> kHairs{{
    {0x201c20, 0x2e2118, 0x3c2a1e, 0x4a4442},
    {0xb4803c, 0x4a2c1c, 0x8c4424, 0x6e6458},
    {0x4a2c1c, 0x221816, 0x6a4428, 0x5a524c},
    {0x201c20, 0x3a2418, 0x2a1e1a, 0x524a46},
    {0x201c20, 0x201c20, 0x3e3026, 0x504a48},
}};

Person individual(CultureGroup group, int gender, int era, int mood)
{
    // Men and women of one mood, and one mood in each age, are other people again, so that a row of heads that
    // differ only by sex or by age is not one face with two haircuts.
    const int who = (mood + 2 * gender + era) % interface::kCitizenMoods;
    // With four individuals, mood 1 of a woman in era 3 gives (1 + 2 + 3) % 4 = 2, the third
    // entry. Within one era and gender the four moods fall on four different entries, and a man
    // and a woman of the same mood and era are two entries apart.
    const Individual& looks = kIndividuals[who];
    Face face = faceOf(group, gender != kMan);
    face.skull = looks.skull;
    face.nose = looks.nose;
    face.mouth.fullness = looks.mouthFullness;
    face.brows.arch = looks.browArch;
    face.age = looks.age;
    // The shade is relative to the skin of the people, and the sign picks the direction: 0.3
    // becomes shade(skin, 0.3), and -0.3 becomes lit(skin, 0.3).
    face.skin = looks.skinShade >= 0 ? shade(face.skin, looks.skinShade) : lit(face.skin, -looks.skinShade);
    // The column follows the individual and not the mood, so the greying hair stays with the
    // fourth and oldest of them.
    face.hair = kHairs[static_cast<int>(group)][who];
    Outfit outfit = (gender == kMan ? menOf(group) : womenOf(group))[era];
    if (looks.isStubbled && gender == kMan)
        outfit.insert(outfit.begin(), stubble());
    return {face, outfit};
}

void addCitizens(std::vector<Head>& heads, int era, int gender)
{
    constexpr std::array<Ink, interface::kCitizenMoods> kDiscs{0xffd440, 0xc4ccb0, 0x50689c, 0xc42820};
    // A weight above 1 asks for more than the full expression. The length of this array comes from
    // its list and not from kCitizenMoods, so a new mood needs an entry here as well as in kDiscs,
    // kIndividuals and kHairs.
    const std::array moods{blend({}, kDelighted, 1.2F), kCalm, blend({}, kSad, 1.35F), blend({}, kFurious, 1.3F)};
    for (int index = 0; index < core::kCultureGroupCount; ++index) {
        const auto group = static_cast<CultureGroup>(index);
        for (int mood = 0; mood < interface::kCitizenMoods; ++mood)
            heads.push_back({interface::citizenHeadCell(era, mood, index, gender), era,
                             individual(group, gender, era, mood), moods[mood], kDiscs[mood]});
    }
}

void addSpecialists(std::vector<Head>& heads, int era, int gender)
{
    struct Trade {
        Expression expression;
        Ink disc;
        std::string_view emblem;
    };
    // In the same order as the table in specialistsOf, and read with the same offset of 1.
    constexpr std::array<Trade, interface::kSpecialistTypes> kTrades{{{kDelighted, 0xc060c0, "musical-notes"},
                                                                      {kPleased, 0xe88828, "two-coins"},
                                                                      {kCalm, 0x40b8d8, "round-bottom-flask"}}};
    for (int type = 1; type <= interface::kSpecialistTypes; ++type) {
        // Spreads the trades over the peoples: with five of them, type 3 in era 3 for gender 1
        // gives (3 + 3 + 2) % 5 = 3. Within one era and gender the three trades fall on three
        // different peoples.
        const auto group = static_cast<CultureGroup>((type + era + 2 * gender) % core::kCultureGroupCount);
        Outfit outfit = specialistsOf(type)[era];
        // specialistsOf supplies no hair, so it is added here, in front of the hat in the list.
        outfit.insert(outfit.begin(), gender == kMan ? sideParting() : looseHair(62, 2));
        const Trade& trade = kTrades[type - 1];
        heads.push_back({interface::specialistHeadCell(era, type, gender),
                         era,
                         {faceOf(group, gender != kMan), outfit},
                         trade.expression,
                         trade.disc,
                         trade.emblem});
    }
}

// The order of painting is the order of overlap: the disc lies behind the person and the badge in
// front.
kit::Image pictureOf(const Head& head, Ink dye)
{
    ui::Drawing drawing(head.cell.size());
    const Box cell = drawing.bounds();
    const Path disc = ui::ellipse(cell.inset(1));
    drawing.fill(disc, ui::outward({lit(head.disc), head.disc, shade(head.disc, 0.3F)}, 0.55F));
    drawing.stroke(disc, shade(head.disc, 1.2F), 1.5F);
    // Hats and shoulders may reach past the disc.
    drawing.within(ui::rounded(cell, 9), [&] {
        paintPerson(drawing, {{cell.centre().x, 20.5F}, 0.335F}, dressed(head, dye), head.expression);
    });
    if (!head.emblem.empty()) {
        // The badge is 16 by 16, and the inset of 2 on each side leaves 12 by 12 for the emblem.
        // Citizens have an empty emblem and get no badge.
        const Box badge = Box::at(0.5F, 22, 16, 16);
        drawing.fill(ui::ellipse(badge), shade(head.disc, 1.3F));
        drawing.fill(ui::Emblem(head.emblem, badge.inset(2)), lit(head.disc, 3.5F));
    }
    return kit::hardened(drawing.image(), kit::rgb(ui::kInk.rgb));
}

kit::Image sheetOf(const std::vector<Head>& heads, Ink dye)
{
    // The heads are painted in parallel, each into its own picture. Placing them on the shared
    // sheet waits for the plain loop below.
    const auto pictures = kit::parallelMap(heads.size(), [&](int index) { return pictureOf(heads[index], dye); });
    ui::Sheet sheet;
    for (std::size_t index = 0; index < heads.size(); ++index)
        sheet.place(pictures[index], heads[index].cell.topLeft());
    return sheet.image();
}

base::IndexedImage inPlayerColours(const kit::Image& pale, const kit::Image& black)
{
    // The first kPlayerShadeCount entries are held back for the dyed cloth, so the picture's own
    // colours begin behind them.
    constexpr kit::PaletteRange kOwnColours{kit::kPlayerShadeCount,
                                            kit::kPictureColours.count - kit::kPlayerShadeCount};
    constexpr float kContrastOfDyedPixels = 3;
    // The own colours are fitted to the black sheet alone, so the pale grey of the dye uses up
    // none of the entries.
    const kit::Palette palette({&black, 1}, kOwnColours);
    const kit::Indices own = palette.remap(black, kit::Dither::None);
    const kit::Indices indices = kit::Indices::from(own.size(), [&](int x, int y) {
        const float light = kit::luminance(pale(x, y).colour);
        // A ratio tells dye from ordinary colour: a pixel of 0.6 on the pale sheet and 0.1 on the
        // black one is dyed, since 0.6 > 0.3, but with 0.25 on the black one it is not. The
        // comparison is strict, so a pixel that is black on both sheets keeps its own colour.
        const bool isDyed = light > kContrastOfDyedPixels * kit::luminance(black(x, y).colour);
        // Brightness is measured against the plain pale dye, which gives 1; a fold half as light
        // gives 0.5.
        return isDyed ? kit::playerShadeIndex(light / kit::luminance(kit::rgb(kPaleDye.rgb))) : own(x, y);
    });
    // The player shades need real colours in the written file too, so lapis is applied once the
    // own colours are settled.
    base::RgbPalette entries = palette.entries();
    kit::applyPlayerColour(entries, kit::rgb(kLapis.rgb));
    return kit::withPalette(indices, entries);
}

} // namespace

void makeCitizens(const kit::Workshop& workshop)
{
    std::vector<Head> heads;
    for (int era = 0; era < core::kEraCount; ++era) {
        for (int gender = 0; gender < interface::kCitizenGenders; ++gender) {
            addCitizens(heads, era, gender);
            addSpecialists(heads, era, gender);
        }
    }
    // Both sheets come from the same list, so their pixels correspond one to one, as the
    // comparison requires.
    workshop.writePcx(interface::kCitizenHeadFile,
                      inPlayerColours(sheetOf(heads, kPaleDye), sheetOf(heads, kBlackDye)));
}

} // namespace people
