/*
 * Gives the file names of the panorama's pictures and, for files that hold several, the rectangles
 * to cut from them. Small functions build a name from a folder, a word for the era, culture or
 * terrain, and an ending, while tables and constexpr functions give the cells. An improvement's
 * slot number is also its entry in the table of pictures, and the entries from 150 on hold houses,
 * streets and walls. The word arrays are indexed without a range check, so callers must keep eras,
 * culture groups and terrain classes within the counts given here.
 */
#pragma once

#include "base/rect.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

// The files of the panorama of a city, and how they are cut. The game's loader and the builder of the art both read
// these tables.
namespace screens::city_view {

using base::Rect;

// Each folder ends in a backslash, so a file name can be appended to it directly.
inline constexpr std::string_view kBackgroundFolder = "Art\\city view\\Backgrounds\\";
inline constexpr std::string_view kBuildingFolder = "Art\\city view\\Buildings\\";
inline constexpr std::string_view kMiscellaneousFolder = "Art\\city view\\Miscellaneous\\";
inline constexpr std::string_view kWallFolder = "Art\\city view\\City Walls\\";

inline constexpr int kEraCount = 4;
inline constexpr int kCultureGroupCount = 5;
inline constexpr int kTerrainClassCount = 4;

// The position is the culture group. The -1 with which ArtChoice leaves the culture's art out must
// not reach this array as an index.
inline constexpr std::array<std::string_view, kCultureGroupCount> kCultureWords{"AMR", "EUR", "ROM", "MEA", "FEA"};
inline constexpr std::array<std::string_view, kEraCount> kEraWords{"ANC", "REN", "IND", "MOD"};
/// Grassland, desert, tundra and plains.
inline constexpr std::array<std::string_view, kTerrainClassCount> kTerrainLetters{"G", "D", "T", "P"};
// In the order of GridSize in view_plan.h, so its value serves as the index: Medium is 1 and gives
// MED.
inline constexpr std::array<std::string_view, 3> kGridSizeWords{"SML", "MED", "LRG"};

/// The name of a file's shadow: "_Sh" before the ending.
inline std::string shadowName(std::string_view file, std::string_view mark = "_Sh")
{
    // The name must contain a dot: without one rfind returns npos, and the second substr throws
    // std::out_of_range. "Ruins.pcx" becomes "Ruins_Sh.pcx".
    const std::size_t dot = file.rfind('.');
    return std::string(file.substr(0, dot)).append(mark).append(file.substr(dot));
}

// The entries of the table of pictures.

inline constexpr int kShadowOffset = 75;
// The improvements take entries 0..74 and their shadows 75..149, so the houses follow at 150.
inline constexpr int kFirstHouse = 150;
inline constexpr int kHouseCount = 12;
// A house's shadow lies 12 entries after the house, not kShadowOffset: house 11 is entry 161 and
// its shadow 173. That is also kStreetBase, so a street mask of 0 would name a house's shadow.
inline constexpr int kFirstHouseShadow = 162;
/// A street piece is this plus the mask of its neighbours, 1..15.
inline constexpr int kStreetBase = 173;
/// The main road's pieces, for the plot codes -5, -4 and -3.
inline constexpr int kMainRoad = 189;
// The three main road entries keep the order of the plot codes, so each is its code plus 194: -4
// gives 190.
inline constexpr int kMainRoadCross = 190;
inline constexpr int kMainRoadEnd = 191;
inline constexpr int kOldBackWallShadow = 192;
inline constexpr int kTownBackWallShadow = 193;
inline constexpr int kWallTreePicture = 194;
inline constexpr int kWallTreeShadow = 195;
inline constexpr int kOpenHarbourWallShadow = 196;
inline constexpr int kHarbourWallShadow = 197;
inline constexpr int kTownBackWall = 198;
inline constexpr int kOldBackWall = 199;
inline constexpr int kFortWallPiece = 200;
inline constexpr int kOpenFortWallPiece = 201;
inline constexpr int kHarbourWallPiece = 202;
inline constexpr int kOpenHarbourWallPiece = 203;
inline constexpr int kTownFrontWall = 204;
inline constexpr int kOldFrontWall = 205;
/// The shadow of the fort's side of the walls takes the shadow entry of the walls themselves.
inline constexpr int kFortWallShadow = 7 + kShadowOffset;
// One more than the last entry, kOldFrontWall. It sizes ViewArt's table, so it must grow with any
// entry added at the end.
inline constexpr int kPictureCount = 206;

inline constexpr int kTallCount = 6;
inline constexpr int kSkyCount = 4;
inline constexpr int kRuinCount = 8;
/// The columns of the tall and sky sheets, one for each value of a city's styles.
inline constexpr int kBuildingStyleCount = 8;

// Backgrounds, water and roads

inline std::string backgroundFile(int terrainClass, int gridSize)
{
    // Terrain class 1 and grid size 2 give "D-LRG.pcx" in the background folder.
    return std::string(kBackgroundFolder)
        .append(kTerrainLetters[terrainClass])
        .append("-")
        .append(kGridSizeWords[gridSize])
        .append(".pcx");
}

// In the order of WaterPiece and kWaterPlaces in view_plan.h. The three must change together, or a
// piece is paired with the place of another.
inline constexpr std::array<std::string_view, 7> kWaterEnds{"RiverFore.pcx",  "RiverBack.pcx", "NOTtheRiver.pcx",
                                                            "CoastRight.pcx", "CoastBack.pcx", "IslandLeft.pcx",
                                                            "Harbor.pcx"};
// Stands apart from kWaterEnds, since an eighth element there would have no counterpart in
// WaterPiece.
inline constexpr std::string_view kFloodPlainRiverEnd = "RiverFore-FP.pcx";

inline std::string waterFile(int terrainClass, std::string_view end)
{
    return std::string(kBackgroundFolder).append(kTerrainLetters[terrainClass]).append("-H2O-").append(end);
}

inline std::string roadFile(int era)
{
    return std::string(kMiscellaneousFolder).append("ROADS-").append(kEraWords[era]).append(".pcx");
}

inline constexpr base::Size kRoadCell{75, 108};
/// One band of two rows for each terrain class.
inline constexpr std::array<int, kTerrainClassCount> kRoadBandTops{1, 219, 437, 655};
// The table entry of each cell, by row and column within a band. The 18 cells cover entries
// 174..191 once each: the first, 188, is kStreetBase plus mask 15, with all four neighbours, and
// the last three are the main road.
inline constexpr std::array<std::array<int, 9>, 2> kRoadEntries{{
    {188, 183, 178, 181, 177, 175, 174, 182, 185},
    {179, 176, 186, 187, 180, 184, 189, 190, 191},
}};
constexpr Rect roadCell(int terrainClass, int row, int column)
{
    // Cells are one pixel apart, so the steps are 76 and 109 and a band takes 218. Terrain class
    // 2, row 1, column 3 gives x = 1 + 228 = 229 and y = 437 + 109 = 546.
    return Rect::at(1 + 76 * column, kRoadBandTops[terrainClass] + 109 * row, kRoadCell.width, kRoadCell.height);
}

// Houses, towers and ruins

inline std::string houseFile(int cultureGroup)
{
    return std::string(kMiscellaneousFolder).append("FILLER-").append(kCultureWords[cultureGroup]).append(".pcx");
}
constexpr Rect houseCell(int house, int era)
{
    // Houses run across and eras run down: house 11 in era 3 starts at x = 1 + 836 = 837 and y = 1
    // + 327 = 328.
    return Rect::at(1 + 76 * house, 1 + 109 * era, 75, 108);
}

inline std::string tallFile(int era)
{
    return std::string(kMiscellaneousFolder).append("Filler-HIGH-").append(kEraWords[era]).append(".pcx");
}
inline std::string skyFile(int era)
{
    return std::string(kMiscellaneousFolder).append("Filler-SKY-").append(kEraWords[era]).append(".pcx");
}
constexpr Rect tallCell(int style)
{
    // Twice the height of a plot's picture, 2 * 108, where a sky cell has three times. The era
    // needs no row here because it already chose the file.
    return Rect::at(1 + 76 * style, 1, 75, 216);
}
constexpr Rect skyCell(int style)
{
    return Rect::at(1 + 76 * style, 1, 75, 324);
}
/// A tall building stands this far above its plot, a sky building twice as far.
inline constexpr int kTallLift = 109;
// The lifts keep the feet of the higher pictures near that of a plot's picture, which ends 108
// below the plot's position: -109 + 216 = 107 and -218 + 324 = 106.
inline constexpr int kSkyLift = 218;

inline constexpr std::string_view kRuinFile = "Art\\city view\\Miscellaneous\\Ruins.pcx";
// The first six cells follow Footprint from Single to DeepTriple, though Pair and Deep are 114
// wide here against 112 in kFootprintCells. kRuinPlaces refers to cells 6 and 7 by number, so the
// order must stay.
inline constexpr std::array<Rect, kRuinCount> kRuinCells{
    {Rect::at(1, 1, 75, 108), Rect::at(77, 1, 114, 108), Rect::at(192, 1, 150, 108), Rect::at(1, 110, 114, 124),
     Rect::at(116, 110, 150, 124), Rect::at(1, 235, 150, 140), Rect::at(1, 376, 124, 54), Rect::at(125, 376, 124, 54)}};

// Improvements on sheets

/// Which column of a sheet a city takes.
enum class SheetColumns { None, ByEra, ByCultureGroup };

struct SheetSlot {
    int slot;
    base::Point first; ///< The cell's corner in the first column.
};

/// A sheet of improvements, with a shadow sheet of the same cells.
struct ImprovementSheet {
    // A bare name without its folder, as is shadowFile.
    std::string_view file;
    // Spelt out because shadowName's default mark would not give the lower-case ending of
    // "WON-Cultures1_sh.pcx".
    std::string_view shadowFile;
    // Equals the kFootprintCells size for the footprint of every slot on the sheet. A slot of
    // another footprint needs another sheet, or its picture will not match the plots it covers.
    base::Size cell;
    SheetColumns columns;
    // The cell's width plus a gap of 1, 3 or 4 pixels. It is 0 on sheets without columns, which
    // makes cellOf ignore the column.
    int columnStep;
    // A view, not a copy: the arrays in sheet_slots live as long as the program, while a temporary
    // array would leave this dangling.
    std::span<const SheetSlot> slots;

    constexpr Rect cellOf(const SheetSlot& slot, int column) const
    {
        // On IMP-Ages2-UP.pcx slot 4 starts at (1, 110), so column 2 gives x = 1 + 115 * 2 = 231
        // with y still 110.
        return Rect::at(slot.first.x + columnStep * column, slot.first.y, cell.width, cell.height);
    }
};

namespace sheet_slots {
// Ordered by place on the sheet, top to bottom in steps of 109, not by slot: slot 22 is
// thirteenth, at 1 + 12 * 109 = 1309.
inline constexpr std::array<SheetSlot, 13> kAges1{{{15, {1, 1}},
                                                   {13, {1, 110}},
                                                   {2, {1, 219}},
                                                   {6, {1, 328}},
                                                   {5, {1, 437}},
                                                   {9, {1, 546}},
                                                   {19, {1, 655}},
                                                   {28, {1, 764}},
                                                   {16, {1, 873}},
                                                   {14, {1, 982}},
                                                   {21, {1, 1091}},
                                                   {20, {1, 1200}},
                                                   {22, {1, 1309}}}};
inline constexpr std::array<SheetSlot, 2> kAges2Up{{{1, {1, 1}}, {4, {1, 110}}}};
// The second cell starts at 126 rather than 110 because this sheet's cells are 124 high, not 108.
inline constexpr std::array<SheetSlot, 2> kSmallWondersAges2Down{{{55, {1, 1}}, {59, {1, 126}}}};
inline constexpr std::array<SheetSlot, 2> kSmallWondersAges2Up{{{62, {1, 1}}, {57, {1, 110}}}};
inline constexpr std::array<SheetSlot, 2> kAges4{{{12, {1, 1}}, {11, {1, 126}}}};
inline constexpr std::array<SheetSlot, 2> kWondersAges4{{{44, {1, 1}}, {42, {1, 126}}}};
inline constexpr std::array<SheetSlot, 3> kSmallMonuments{{{54, {1, 1}}, {50, {77, 1}}, {63, {153, 1}}}};
// Here x separates the improvements, 76 apart, and not the eras or cultures as on the sheets with
// columns.
inline constexpr std::array<SheetSlot, 5> kMonuments{
    {{37, {1, 1}}, {52, {77, 1}}, {48, {153, 1}}, {46, {229, 1}}, {51, {305, 1}}}};
inline constexpr std::array<SheetSlot, 1> kWondersAges3{{{34, {1, 1}}}};
inline constexpr std::array<SheetSlot, 2> kCultures1{{{3, {1, 1}}, {10, {1, 110}}}};
inline constexpr std::array<SheetSlot, 1> kWondersCultures1{{{39, {1, 1}}}};
inline constexpr std::array<SheetSlot, 1> kWondersCultures2Up{{{38, {1, 1}}}};
inline constexpr std::array<SheetSlot, 1> kWondersCultures2Down{{{49, {1, 1}}}};
inline constexpr std::array<SheetSlot, 1> kSmallWondersCultures4{{{56, {1, 1}}}};
inline constexpr std::array<SheetSlot, 2> kWondersCultures4{{{43, {1, 1}}, {41, {1, 126}}}};
} // namespace sheet_slots

/// By era, then without columns.
inline constexpr std::array<ImprovementSheet, 9> kEraSheets{{
    {"IMP-Ages1.pcx", "IMP-Ages1_Sh.pcx", {75, 108}, SheetColumns::ByEra, 76, sheet_slots::kAges1},
    {"IMP-Ages2-UP.pcx", "IMP-Ages2-UP_Sh.pcx", {112, 108}, SheetColumns::ByEra, 115, sheet_slots::kAges2Up},
    {"SWON-Ages2-DOWN.pcx",
     "SWON-Ages2-DOWN_Sh.pcx",
     {112, 124},
     SheetColumns::ByEra,
     115,
     sheet_slots::kSmallWondersAges2Down},
    {"SWON-Ages2-UP.pcx",
     "SWON-Ages2-UP_Sh.pcx",
     {112, 108},
     SheetColumns::ByEra,
     115,
     sheet_slots::kSmallWondersAges2Up},
    {"IMP-Ages4.pcx", "IMP-Ages4_Sh.pcx", {150, 124}, SheetColumns::ByEra, 154, sheet_slots::kAges4},
    {"WON-Ages4.pcx", "WON-Ages4_Sh.pcx", {150, 124}, SheetColumns::ByEra, 154, sheet_slots::kWondersAges4},
    {"SWON-Monuments1.pcx", "SWON-Monuments1_Sh.pcx", {75, 108}, SheetColumns::None, 0, sheet_slots::kSmallMonuments},
    {"WON-Monuments1.pcx", "WON-Monuments1_Sh.pcx", {75, 108}, SheetColumns::None, 0, sheet_slots::kMonuments},
    {"WON-Ages3.pcx", "WON-Ages3_Sh.pcx", {150, 140}, SheetColumns::None, 0, sheet_slots::kWondersAges3},
}};

// The column is the culture group. A group of -1 has to be skipped before cellOf, which would
// otherwise return a cell at x = 1 - 76 = -75, outside the picture.
inline constexpr std::array<ImprovementSheet, 6> kCultureSheets{{
    {"IMP-Cultures1.pcx", "IMP-Cultures1_Sh.pcx", {75, 108}, SheetColumns::ByCultureGroup, 76, sheet_slots::kCultures1},
    {"WON-Cultures1.pcx",
     "WON-Cultures1_sh.pcx",
     {75, 108},
     SheetColumns::ByCultureGroup,
     76,
     sheet_slots::kWondersCultures1},
    {"WON-Cultures2-UP.pcx",
     "WON-Cultures2-UP_Sh.pcx",
     {112, 108},
     SheetColumns::ByCultureGroup,
     115,
     sheet_slots::kWondersCultures2Up},
    {"WON-Cultures2-DOWN.pcx",
     "WON-Cultures2-DOWN_Sh.pcx",
     {112, 124},
     SheetColumns::ByCultureGroup,
     115,
     sheet_slots::kWondersCultures2Down},
    {"SWON-Cultures4.pcx",
     "SWON-Cultures4_Sh.pcx",
     {150, 124},
     SheetColumns::ByCultureGroup,
     154,
     sheet_slots::kSmallWondersCultures4},
    {"WON-Cultures4.pcx",
     "WON-Cultures4_Sh.pcx",
     {150, 124},
     SheetColumns::ByCultureGroup,
     154,
     sheet_slots::kWondersCultures4},
}};

// Improvements in pictures of their own

inline std::string harbourFile(int era)
{
    return std::string(kBuildingFolder).append("IMP-Harbor-").append(kEraWords[era]).append(".pcx");
}

/// Pictures that are the same in every city: the offshore platform, the lighthouse and the missile defence.
struct LonePicture {
    int slot;
    std::string_view name;
};
// These names lack the folder too. Neither era, culture nor terrain enters them.
inline constexpr std::array<LonePicture, 3> kLonePictures{
    {{26, "IMP-Offshore.pcx"}, {33, "WON-LHAlex.pcx"}, {61, "SWON-SDI.pcx"}}};

/// Pictures that follow the terrain: the name is `stem` + terrain letter + ".pcx", the shadow `stem` without its last
/// "-" + "_Sh.pcx". Some have two stems, for modern times and before.
struct TerrainPicture {
    int slot;
    std::string_view stem;
    std::string_view modernStem; ///< Empty when the same in every era.
    // When false, terrainShadowFile must not be used to look for a shadow; this holds for slots 53
    // and 36.
    bool hasShadow = true;
};
// This slot and the airport's are the two with a modern stem. Their eras can differ: ArtChoice
// keeps the local player's era for the airport, apart from the owner's.
inline constexpr int kAqueductSlot = 8;
inline constexpr int kAirportSlot = 27;
// With the lone pictures and the harbour, these are exactly the slots of kFixedPlaces. A slot
// added here needs a place there as well, or fixedPlaceOf falls back to a default point.
inline constexpr std::array<TerrainPicture, 16> kTerrainPictures{{
    {53, "WON-SETI-", {}, false},
    {8, "IMP-Aqueduct-ANC-", "IMP-Aqueduct-MOD-"},
    {24, "IMP-PlantSolar-", {}},
    {17, "IMP-PlantHydro-", {}},
    {18, "IMP-PlantNuke-", {}},
    {27, "IMP-Airport-IND-", "IMP-Airport-MOD-"},
    {58, "SWON-Pentagon-", {}},
    {60, "WON-Apollo-", {}},
    {47, "WON-Dam-", {}},
    {35, "WON-Oracle-", {}},
    {30, "WON-Pyramid-", {}},
    {31, "WON-Gardens-", {}},
    {32, "WON-Colossus-", {}},
    {45, "WON-TradingCo-", {}},
    {40, "WON-SolarSys-", {}},
    {36, "WON-GreatWall-", {}, false},
}};

inline std::string terrainPictureFile(std::string_view stem, int terrainClass)
{
    return std::string(kBuildingFolder).append(stem).append(kTerrainLetters[terrainClass]).append(".pcx");
}
inline std::string terrainShadowFile(std::string_view stem)
{
    // One shadow serves all terrains: "IMP-PlantSolar-" gives "IMP-PlantSolar_Sh.pcx". The stem
    // must not be empty, so check modernStem before passing it; cutting the last character of an
    // empty stem leaves just "_Sh.pcx".
    return std::string(kBuildingFolder).append(stem.substr(0, stem.size() - 1)).append("_Sh.pcx");
}

// The palace

inline constexpr std::string_view kCavePalaceFile = "Art\\city view\\Buildings\\Imp-Palace-CAVE.pcx";
inline std::string palaceFile(int cultureGroup)
{
    return std::string(kBuildingFolder).append("Imp-Palace-").append(kCultureWords[cultureGroup]).append(".pcx");
}
/// The main building and the wing, by the palace's stage: 0 is the first, and 1..3 take the columns of a culture's
/// sheet.
constexpr Rect palaceHallCell(int stage)
{
    // Stages 0 and 1 give the same cell, so only the choice of file tells them apart. Stage 3
    // starts at x = 1 + 154 * 2 = 309.
    return Rect::at(stage == 0 ? 1 : 1 + 154 * (stage - 1), 1, 150, 108);
}
constexpr Rect palaceWingCell(int stage)
{
    // The wing lies in a second row under the hall, with narrower columns: stage 3 starts at x = 1
    // + 76 * 2 = 153, not under the hall of the same stage.
    return Rect::at(stage == 0 ? 1 : 1 + 76 * (stage - 1), 110, 75, 108);
}
inline constexpr int kPalaceStageCount = 4;

// Walls

inline constexpr std::string_view kOldBackWallShadowFile = "Art\\city view\\City Walls\\Wall0SMLold_Sh.pcx";
inline constexpr std::string_view kTownBackWallShadowFile = "Art\\city view\\City Walls\\Wall0SML_Sh.pcx";
inline constexpr std::string_view kOpenHarbourWallShadowFile = "Art\\city view\\City Walls\\Wall0-NOHarb_Sh.pcx";
// This shadow and the next have a single entry between them in the table, kFortWallShadow, so it
// can hold only one of the two at a time.
inline constexpr std::string_view kOpenFortWallShadowFile = "Art\\city view\\City Walls\\Wall0-NOFort_Sh.pcx";
inline constexpr std::string_view kFortWallShadowFile = "Art\\city view\\City Walls\\Wall0-Fort_Sh.pcx";

inline std::string wallTreeFile(int terrainClass, bool shadow)
{
    // Unlike terrainShadowFile, the shadow keeps the terrain letter: class 0 gives
    // "Wall5SML-GTree_Sh.pcx".
    return std::string(kWallFolder)
        .append("Wall5SML-")
        .append(kTerrainLetters[terrainClass])
        .append(shadow ? "Tree_Sh.pcx" : "Tree.pcx");
}

struct CultureWall {
    std::string_view end;
    int entry;
};
// Fills entries 197..205 in order, one file each. The harbour wall's shadow is the one shadow that
// varies with the culture; the other wall shadows have fixed names above.
inline constexpr std::array<CultureWall, 9> kCultureWalls{{{"0-Harb_Sh.pcx", kHarbourWallShadow},
                                                           {"1-SML.pcx", kTownBackWall},
                                                           {"1-SMLold.pcx", kOldBackWall},
                                                           {"2-Fort.pcx", kFortWallPiece},
                                                           {"2-NOFort.pcx", kOpenFortWallPiece},
                                                           {"3-Harb.pcx", kHarbourWallPiece},
                                                           {"3-NOHarb.pcx", kOpenHarbourWallPiece},
                                                           {"4-SML.pcx", kTownFrontWall},
                                                           {"4-SMLold.pcx", kOldFrontWall}}};

inline std::string cultureWallFile(int cultureGroup, std::string_view end)
{
    // The ending carries the piece's number, so group 1 with "1-SML.pcx" gives "WallEUR1-SML.pcx".
    return std::string(kWallFolder).append("Wall").append(kCultureWords[cultureGroup]).append(end);
}

} // namespace screens::city_view
