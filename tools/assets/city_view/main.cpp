/*
 * Makes the picture files of the city panorama, one job for each family of files. A job builds a
 * model or paints a surface for a piece and its era, culture or land, and a traced model becomes a
 * Cut, which holds a picture and its shadow. Cuts either go into the cells of a SheetPair, written
 * out once its loops are done, or become files of their own. File names and most cell positions
 * come from the plan headers under screens, so the layout is changed there and not here. The jobs
 * share no changing state in this code, and their parallel tasks are split so that each writes its
 * own files.
 */
#include "assets/city_view/ground.h"
#include "assets/city_view/houses.h"
#include "assets/city_view/improvements.h"
#include "assets/city_view/lorecodex_views.h"
#include "assets/city_view/walls.h"
#include "assets/kit/family.h"
#include "assets/kit/parallel.h"
#include "screens/city_view/view_sheets.h"

namespace city_view {
namespace {

namespace plan = screens::city_view;
using plan::ImprovementSheet;
using plan::SheetColumns;

/// The colour behind the soft edges of pictures that stand in town.
const Colour kTownGround = kit::rgb(0xa08c68);

// The sheet tables and lone pictures hold bare file names, which need this folder in front. Names
// built by functions such as plan::houseFile are used as they come and must not pass through here.
std::string building(std::string_view name)
{
    return std::string(plan::kBuildingFolder).append(name);
}

// Halfway between the land's low and high colours, for the soft edges of pictures that stand on
// open land instead of among houses.
Colour landGround(int land)
{
    return mix(lookOf(static_cast<Land>(land)).low, lookOf(static_cast<Land>(land)).high, 0.5F);
}

/// The woods of a land, traced once for its three backgrounds.
kit::Image woodsOf(Land land)
{
    // Indexed by the number of the land, so the order must follow the Land enum. A list that is
    // too short still compiles, and the lands left over would silently get the first kind of tree.
    static constexpr std::array<models::Tree, kLandCount> kKinds{models::Tree::Broadleaf, models::Tree::Palm,
                                                                 models::Tree::SnowyPine, models::Tree::Broadleaf};
    scene::Model woods;
    // The seed depends on the land alone, so every run grows the same woods: land 2 always starts
    // from 302. Choosing the kind and planting draw from this one sequence, so an added or removed
    // draw changes the trees after it.
    kit::Random random(static_cast<kit::Seed>(land) + 300);
    for (const TreeSpot& spot : treeSpots(land)) {
        // The land is tested before the chance is drawn, so only Plains and Grass spend a random
        // number here. About 40 in 100 trees on Plains become poplars and 25 in 100 on Grass
        // become pines; the rest take the land's usual kind.
        const models::Tree kind = land == Land::Plains && random.chance(0.4F)   ? models::Tree::Poplar
                                  : land == Land::Grass && random.chance(0.25F) ? models::Tree::Pine
                                                                                : kKinds[static_cast<int>(land)];
        models::plant(woods, kind, spot.place, spot.size, random);
    }
    // Rendered over the whole view from its corner, so the woods can be drawn onto a background
    // without an offset.
    return scene::pictureOf(renderArea(woods, Rect::at({}, plan::kViewSize)));
}

void makeBackgrounds(const kit::Workshop& workshop)
{
    // Lands run one after another and only the grid sizes run in parallel. The tasks of a land all
    // read the same woods picture, so it must be finished before they start and stay unchanged
    // while they run.
    for (int land = 0; land < kLandCount; ++land) {
        const kit::Image woods = woodsOf(static_cast<Land>(land));
        kit::parallelFor(plan::kGridSizeCount, [&](int size) {
            kit::Image background = paintBackground(static_cast<Land>(land), size);
            kit::draw(background, woods);
            writePicture(workshop, plan::backgroundFile(land, size), background, kit::Dither::Ordered);
        });
    }
}

void makeWater(const kit::Workshop& workshop)
{
    // One flat index covers every land and piece, with one extra piece per land for the flood
    // plain. With four ordinary pieces, for example, there would be five per land, and index 7
    // would be piece 2 of land 1.
    kit::parallelFor(kLandCount * (plan::kWaterPieceCount + 1), [&](int index) {
        const int land = index / (plan::kWaterPieceCount + 1);
        const int piece = index % (plan::kWaterPieceCount + 1);
        // The last is the river of the flood plain.
        const bool floodPlain = piece == plan::kWaterPieceCount;
        // The flood plain's river has no piece of its own: it borrows piece 0 and is told apart by
        // the flag. Its number is one past the ordinary pieces, so it must not be used to look up
        // kWaterEnds either.
        const auto which = static_cast<plan::WaterPiece>(floodPlain ? 0 : piece);
        const std::string_view end = floodPlain ? plan::kFloodPlainRiverEnd : plan::kWaterEnds[piece];
        writePicture(workshop, plan::waterFile(land, end), paintWater(static_cast<Land>(land), which, floodPlain),
                     kit::Dither::Ordered);
    });
}

void makeRoads(const kit::Workshop& workshop)
{
    kit::parallelFor(plan::kEraCount,
                     [&](int era) { writePicture(workshop, plan::roadFile(era), paintRoadSheet(era)); });
}

void makeHouses(const kit::Workshop& workshop)
{
    kit::parallelFor(plan::kCultureGroupCount, [&](int culture) {
        // Cells are 75 by 108, with one pixel before the first and one after each. Three houses in
        // a row would need 1 + 3 * 76 = 229 pixels. Each culture's task owns its sheet, so the
        // loops inside can place cells without locking.
        SheetPair sheet({1 + 76 * plan::kHouseCount, 1 + 109 * plan::kEraCount});
        for (int era = 0; era < plan::kEraCount; ++era) {
            for (int house = 0; house < plan::kHouseCount; ++house) {
                const Cut cut = traceCell(fillerHouse(house, {era, culture}), {75, 108}, kTownGround);
                sheet.place(cut, plan::houseCell(house, era).topLeft());
            }
        }
        const std::string file = plan::houseFile(culture);
        sheet.writeTo(workshop, file, plan::shadowName(file, "_sh"));
    });
}

void makeTowers(const kit::Workshop& workshop)
{
    // Only the width is shared by the sheets below. Each sets its own height, one pixel more than
    // its cells.
    const base::Size sheetSize{1 + 76 * plan::kBuildingStyleCount, 0};
    for (const int era : {kIndustrial, kModern}) {
        SheetPair sheet({sheetSize.width, 1 + 216});
        for (int style = 0; style < plan::kBuildingStyleCount; ++style) {
            // The plot's corner is given outright because kPlotGround alone is its place in a cell
            // of ordinary height. The lift moves it vertically to suit the taller cell, and must
            // change together with the 216.
            const Cut cut = traceCellAt(tallBuilding(style, era), {75, 216},
                                        plan::kPlotGround + Point{0, plan::kTallLift}, kTownGround);
            sheet.place(cut, plan::tallCell(style).topLeft());
        }
        const std::string file = plan::tallFile(era);
        sheet.writeTo(workshop, file, plan::shadowName(file));
    }
    // Unlike the tall buildings, these have no era to choose, so there is a single sheet, filed
    // under the modern era.
    SheetPair sheet({sheetSize.width, 1 + 324});
    for (int style = 0; style < plan::kBuildingStyleCount; ++style) {
        const Cut cut =
            traceCellAt(skyBuilding(style), {75, 324}, plan::kPlotGround + Point{0, plan::kSkyLift}, kTownGround);
        sheet.place(cut, plan::skyCell(style).topLeft());
    }
    const std::string file = plan::skyFile(kModern);
    sheet.writeTo(workshop, file, plan::shadowName(file));
}

void makeRuins(const kit::Workshop& workshop)
{
    // The size is fixed, so every cell in kRuinCells has to fit within 343 by 431.
    SheetPair sheet({343, 431});
    for (int piece = 0; piece < plan::kRuinCount; ++piece) {
        const Rect cell = plan::kRuinCells[static_cast<std::size_t>(piece)];
        // The small pieces have room above them only for rubble.
        const Point origin = piece < 6 ? plan::kPlotGround : Point{40, 30};
        sheet.place(traceCellAt(ruins(piece), cell.size(), origin, kTownGround), cell.topLeft());
    }
    sheet.writeTo(workshop, std::string(plan::kRuinFile), plan::shadowName(plan::kRuinFile, "_sh"));
}

// Finds the smallest sheet that holds every cell, with a pixel to spare at the right and bottom. A
// furthest cell with right 151 and bottom 109 gives 152 by 110. Only the last column is measured,
// which relies on columns running from left to right.
base::Size sizeOf(const ImprovementSheet& sheet)
{
    const int columns = sheet.columns == SheetColumns::ByEra            ? plan::kEraCount
                        : sheet.columns == SheetColumns::ByCultureGroup ? plan::kCultureGroupCount
                                                                        : 1;
    base::Size size;
    for (const plan::SheetSlot& slot : sheet.slots) {
        const Rect cell = sheet.cellOf(slot, columns - 1);
        size.width = std::max(size.width, cell.right + 1);
        size.height = std::max(size.height, cell.bottom + 1);
    }
    return size;
}

void makeSheet(const kit::Workshop& workshop, const ImprovementSheet& sheet)
{
    // This must give the same count as in sizeOf, or cells would be placed beyond the sheet that
    // it measured.
    const int columns = sheet.columns == SheetColumns::ByEra            ? plan::kEraCount
                        : sheet.columns == SheetColumns::ByCultureGroup ? plan::kCultureGroupCount
                                                                        : 1;
    SheetPair pair(sizeOf(sheet));
    for (int column = 0; column < columns; ++column) {
        // The column number serves as the culture or as the era, depending on the sheet. Column 2
        // of a sheet by era gives era 2 with culture -1, meaning no particular culture, while
        // sheets that do not vary by era are all built in the Renaissance style.
        const Look look = sheet.columns == SheetColumns::ByCultureGroup ? Look{kRenaissance, column}
                          : sheet.columns == SheetColumns::ByEra        ? Look{column, -1}
                                                                        : Look{kRenaissance, -1};
        for (const plan::SheetSlot& slot : sheet.slots) {
            const Rect cell = sheet.cellOf(slot, column);
            pair.place(traceCell(plotImprovement(slot.slot, look), cell.size(), kTownGround), cell.topLeft());
        }
    }
    pair.writeTo(workshop, building(sheet.file), building(sheet.shadowFile));
}

void makeEraSheets(const kit::Workshop& workshop)
{
    kit::parallelFor(static_cast<int>(plan::kEraSheets.size()),
                     [&](int index) { makeSheet(workshop, plan::kEraSheets[static_cast<std::size_t>(index)]); });
}

void makeCultureSheets(const kit::Workshop& workshop)
{
    kit::parallelFor(static_cast<int>(plan::kCultureSheets.size()),
                     [&](int index) { makeSheet(workshop, plan::kCultureSheets[static_cast<std::size_t>(index)]); });
}

void makePalaces(const kit::Workshop& workshop)
{
    // The index after the last culture stands for the cave, the palace's stage 0. It has one file
    // for all cultures, so the culture files begin at stage 1.
    kit::parallelFor(plan::kCultureGroupCount + 1, [&](int index) {
        const bool isCave = index == plan::kCultureGroupCount;
        const int stages = isCave ? 1 : plan::kPalaceStageCount - 1;
        // The height holds two rows of 108 with a pixel above, between and below: 1 + 108 + 1 +
        // 108 + 1 = 219. The 3 is the number of columns written out, so it has to follow
        // kPalaceStageCount - 1.
        SheetPair pair(isCave ? base::Size{152, 219} : base::Size{1 + 154 * 3, 219});
        for (int column = 0; column < stages; ++column) {
            const int stage = isCave ? 0 : column + 1;
            // The stage doubles as the era of the style, held at kModern if there are more stages
            // than eras.
            const Look look{std::min(stage, kModern), isCave ? 0 : index};
            pair.place(traceCell(palace(stage, look, false), {150, 108}, kTownGround),
                       plan::palaceHallCell(stage).topLeft());
            pair.place(traceCell(palace(stage, look, true), {75, 108}, kTownGround),
                       plan::palaceWingCell(stage).topLeft());
        }
        const std::string file = isCave ? std::string(plan::kCavePalaceFile) : plan::palaceFile(index);
        pair.writeTo(workshop, file, plan::shadowName(file, isCave ? "_Sh" : "_sh"));
    });
}

/// A picture that stands at a place of its own, with its shadow.
void writePlaced(const kit::Workshop& workshop, int slot, int era, const std::string& file,
                 const std::string& shadowFile, Colour ground)
{
    const Cut cut = traceArea(placedImprovement(slot, era), placedArea(slot), ground);
    writePicture(workshop, file, cut.picture);
    // An empty name means that the picture has no shadow file.
    if (!shadowFile.empty())
        writeShadow(workshop, shadowFile, cut.shadow);
}

void makeHarbours(const kit::Workshop& workshop)
{
    kit::parallelFor(plan::kEraCount, [&](int era) {
        const std::string file = plan::harbourFile(era);
        writePlaced(workshop, plan::kHarbourSlot, era, file, plan::shadowName(file), kTownGround);
    });
    // Each of these has one file for every land, so its soft edges are blended with the colour of
    // land 0.
    for (const plan::LonePicture& lone : plan::kLonePictures) {
        const std::string file = building(lone.name);
        writePlaced(workshop, lone.slot, kModern, file, plan::shadowName(file), landGround(0));
    }
}

void makeTerrainPictures(const kit::Workshop& workshop)
{
    // Points into the plan's table instead of copying from it. The loop that fills the list must
    // therefore go over the table by reference, as a pointer to a loop copy would dangle.
    struct Variant {
        const plan::TerrainPicture* picture;
        std::string_view stem;
        int era;
    };
    // Listed before the parallel work because a picture yields one or two variants, depending on
    // whether it has a modern stem, so its tasks cannot be numbered from the table directly.
    std::vector<Variant> variants;
    for (const plan::TerrainPicture& picture : plan::kTerrainPictures) {
        variants.push_back({&picture, picture.stem, kAncient});
        if (!picture.modernStem.empty())
            variants.push_back({&picture, picture.modernStem, kModern});
    }
    kit::parallelFor(static_cast<int>(variants.size()), [&](int index) {
        const Variant& variant = variants[static_cast<std::size_t>(index)];
        const int slot = variant.picture->slot;
        // Before industry the airport is a small one.
        const int era = slot == plan::kAirportSlot && variant.era == kAncient ? kIndustrial : variant.era;
        // Tracing does not depend on the land, so it is done once, and only the blending of the
        // edges is repeated for each land.
        const scene::Render seen = renderArea(placedImprovement(slot, era), placedArea(slot));
        for (int land = 0; land < kLandCount; ++land) {
            const Cut cut = cutOf(seen, landGround(land));
            writePicture(workshop, plan::terrainPictureFile(variant.stem, land), cut.picture);
            // The shadow's file name has no land in it, so the first land writes it for all of
            // them.
            if (land == 0 && variant.picture->hasShadow)
                writeShadow(workshop, plan::terrainShadowFile(variant.stem), cut.shadow);
        }
    });
}

void makeWalls(const kit::Workshop& workshop)
{
    const auto cultureFile = [](int culture, std::string_view end) { return plan::cultureWallFile(culture, end); };
    // The shared shadows, from the common shape.
    const Look common{kRenaissance, static_cast<int>(Culture::Roman)};
    // These shadows serve every culture, so they are traced from one common look and over
    // wallShadowArea, which is separate from the area used for the pictures.
    const auto shadowOf = [&](WallPart part, const WallChoice& choice) {
        return traceArea(wallPart(part, choice, common), wallShadowArea(part), kTownGround).shadow;
    };
    writeShadow(workshop, std::string(plan::kOldBackWallShadowFile), shadowOf(WallPart::Back, {.old = true}));
    writeShadow(workshop, std::string(plan::kTownBackWallShadowFile), shadowOf(WallPart::Back, {}));
    writeShadow(workshop, std::string(plan::kOpenHarbourWallShadowFile),
                shadowOf(WallPart::HarbourSide, {.old = true}));
    writeShadow(workshop, std::string(plan::kOpenFortWallShadowFile), shadowOf(WallPart::FortCorner, {.old = true}));
    writeShadow(workshop, std::string(plan::kFortWallShadowFile),
                shadowOf(WallPart::FortCorner, {.old = true, .withFort = true}));

    kit::parallelFor(plan::kCultureGroupCount, [&](int culture) {
        const Look look{kRenaissance, culture};
        // Keeps only the picture, since the shadows of these parts are the shared ones above. The
        // walled harbour is the exception and gets its own below.
        const auto write = [&](std::string_view end, WallPart part, const WallChoice& choice) {
            const Cut cut = traceArea(wallPart(part, choice, look), wallArea(part), kTownGround);
            writePicture(workshop, cultureFile(culture, end), cut.picture);
        };
        write("1-SML.pcx", WallPart::Back, {});
        write("1-SMLold.pcx", WallPart::Back, {.old = true});
        write("2-Fort.pcx", WallPart::FortCorner, {.old = true, .withFort = true});
        write("2-NOFort.pcx", WallPart::FortCorner, {.old = true});
        write("3-Harb.pcx", WallPart::HarbourSide, {.old = true, .withHarbour = true});
        write("3-NOHarb.pcx", WallPart::HarbourSide, {.old = true});
        write("4-SML.pcx", WallPart::Front, {});
        write("4-SMLold.pcx", WallPart::Front, {.old = true});
        // The choice and the area are the same as for 3-Harb.pcx, so this shadow matches that
        // picture in size and place. A change to one has to be made to the other.
        writeShadow(workshop, cultureFile(culture, "0-Harb_Sh.pcx"),
                    traceArea(wallPart(WallPart::HarbourSide, {.old = true, .withHarbour = true}, look),
                              wallArea(WallPart::HarbourSide), kTownGround)
                        .shadow);
    });
    kit::parallelFor(kLandCount, [&](int land) {
        // One trace supplies both files, and the last argument of wallTreeFile picks the name of
        // the picture or of its shadow.
        const Cut cut = traceArea(wallTree(land), wallTreeArea(), landGround(land));
        writePicture(workshop, plan::wallTreeFile(land, false), cut.picture);
        writeShadow(workshop, plan::wallTreeFile(land, true), cut.shadow);
    });
}

// Each entry pairs a name with a function that takes only the workshop. A new family of pictures
// has to be added here to be made at all.
std::vector<kit::Job> jobs()
{
    return {{"backgrounds", makeBackgrounds},
            {"water", makeWater},
            {"roads", makeRoads},
            {"houses", makeHouses},
            {"towers", makeTowers},
            {"ruins", makeRuins},
            {"era sheets", makeEraSheets},
            {"culture sheets", makeCultureSheets},
            {"palaces", makePalaces},
            {"harbours", makeHarbours},
            {"terrain pictures", makeTerrainPictures},
            {"walls", makeWalls},
            {"encyclopedia pictures", makeLorecodexPictures}};
}

} // namespace
} // namespace city_view

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Makes the panorama of a city.", city_view::jobs());
}
