/*
 * Loads the pictures of a city's panorama and hands them out by set and index. Sheet files are
 * cached by name, and the loaders cut cells from them into optional sprites. `loadBuildings` first
 * makes default sprites for what the scene shows and then fills them, so an entry can exist
 * without a picture read from a file. A table picture's shadow usually sits at its slot plus a
 * fixed offset. `releaseCityArt` empties the table and `forgetFiles` drops the cached sheets; the
 * loaders must run again before the next city is painted.
 */
#include "screens/city_view/view_art.h"

#include "interface/style/sheet.h"

namespace screens::city_view {
namespace {

constexpr int kModernEra = 3;
constexpr int kIndustrialEra = 2;

/// The water codes for which each piece is read.
bool readsWaterPiece(WaterPiece piece, int code)
{
    // Code 2, for example, reads the river front, the bank and the right coast; code 3 reads the
    // same and the harbour.
    switch (piece) {
    case WaterPiece::RiverFront: return code >= kRiver;
    case WaterPiece::RiverBack: return code == kRiver || code == kLake;
    case WaterPiece::IslandLeft: return code >= kSea;
    // A threshold alone would let in code 8, which is higher than the shore codes but has no water
    // next to the city.
    case WaterPiece::Bank:
    case WaterPiece::CoastRight: return code >= kShore && code != kLake;
    case WaterPiece::CoastBack: return code >= kBay && code != kLake;
    case WaterPiece::Harbour:
        // These are 3, 5, 7 and 10. Code 9 is left out because it is the flood plain itself.
        return code == kShore + 1 || code == kBay + 1 || code == kSea + 1 || code == kFloodPlain + 1;
    }
    return false;
}

} // namespace

ViewArt::ViewArt(engine::Engine& engine) : m_engine(engine) {}

ViewArt::~ViewArt() = default;

const interface::Sheet& ViewArt::sheet(const std::string& file)
{
    // The sheet is stored even if it turns out unusable, so callers test it, and a failed file is
    // not tried again before `forgetFiles`. References returned here end with that call too.
    auto known = m_files.find(file);
    if (known == m_files.end())
        known = m_files.emplace(file, std::make_unique<interface::Sheet>(m_engine, file)).first;
    return *known->second;
}

void ViewArt::create(Entry& entry)
{
    // An entry that already holds a picture keeps it. A new one gets a default sprite, which
    // `find` returns as present, so a stroke for it is not reported as missing.
    if (!entry)
        entry.emplace();
}

void ViewArt::cut(Entry& entry, const std::string& file, const Rect& cell)
{
    create(entry);
    // If the sheet is unusable, the entry keeps what it held before, or the default sprite just
    // made.
    if (const interface::Sheet& source = sheet(file))
        *entry = source.cut(cell);
}

void ViewArt::cutWhole(Entry& entry, const std::string& file)
{
    create(entry);
    if (const interface::Sheet& source = sheet(file))
        *entry = source.whole();
}

void ViewArt::loadBackground(int terrainClass, int gridSize)
{
    // Runs at every draw, where the cache saves opening the file again. An unusable sheet leaves
    // the previous background in place.
    if (const interface::Sheet& source = sheet(backgroundFile(terrainClass, gridSize)))
        m_background = source.whole();
}

void ViewArt::loadWater(int terrainClass, int waterCode)
{
    if (waterCode == kNoWater)
        return;
    for (int piece = 0; piece < kWaterPieceCount; ++piece) {
        const auto which = static_cast<WaterPiece>(piece);
        if (!readsWaterPiece(which, waterCode))
            continue;
        // At codes 9 and 10 the river front takes a file ending of its own; the other pieces use
        // the table's at every code.
        const std::string_view end =
            which == WaterPiece::RiverFront && waterCode >= kFloodPlain ? kFloodPlainRiverEnd : kWaterEnds[piece];
        if (const interface::Sheet& source = sheet(waterFile(terrainClass, end)))
            m_water[terrainClass][piece] = source.whole();
    }
}

void ViewArt::loadRoads(int era, int terrainClass)
{
    const std::string file = roadFile(era);
    // Eighteen cells, two rows of nine. The era chooses the file and the terrain class the place
    // within it.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 9; ++column)
            cut(m_table[kRoadEntries[row][column]], file, roadCell(terrainClass, row, column));
    }
}

void ViewArt::loadBuildings(const CityScene& scene, const ArtChoice& choice)
{
    // Everything the scene may ask for is created before any file is read, so an unreadable file
    // leaves a default sprite and not an empty entry.
    for (int tower = 0; tower < scene.tallCount(); ++tower) {
        create(m_tall[tower]);
        create(m_tallShadows[tower]);
    }
    for (int tower = 0; tower < scene.skyCount(); ++tower) {
        create(m_sky[tower]);
        create(m_skyShadows[tower]);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (scene.shows(slot)) {
            create(m_table[slot]);
            create(m_table[slot + kShadowOffset]);
        }
    }
    // The `+ 1` makes the range include `kStreetBase` itself.
    for (int entry = kFirstHouse; entry < kStreetBase + 1; ++entry)
        create(m_table[entry]);
    for (int entry = kOldBackWallShadow; entry < kPictureCount; ++entry)
        create(m_table[entry]);

    // Without a culture group the house entries keep the default sprites made above.
    if (choice.cultureGroup >= 0) {
        const std::string houses = houseFile(choice.cultureGroup);
        const std::string shadows = shadowName(houses, "_sh");
        for (int house = 0; house < kHouseCount; ++house) {
            // The shadow sheet is laid out like the house sheet, so one cell serves both.
            cut(m_table[kFirstHouse + house], houses, houseCell(house, choice.era));
            cut(m_table[kFirstHouseShadow + house], shadows, houseCell(house, choice.era));
        }
    }
    // The loop variable is a sheet, not an era. A sheet whose columns do not go by era is read at
    // column 0.
    for (const ImprovementSheet& era : kEraSheets)
        loadSheet(scene, era, era.columns == SheetColumns::ByEra ? choice.era : 0);

    // Ruins are loaded for every city, whatever the scene shows.
    const std::string ruinShadows = shadowName(kRuinFile, "_sh");
    for (int piece = 0; piece < kRuinCount; ++piece) {
        cut(m_ruins[piece], std::string(kRuinFile), kRuinCells[piece]);
        cut(m_ruinShadows[piece], ruinShadows, kRuinCells[piece]);
    }

    loadFillers(scene, choice);
    loadWallShadows(scene);
    loadFixed(scene, choice);
    if (choice.cultureGroup >= 0)
        loadCultureArt(scene, choice);
}

void ViewArt::loadSheet(const CityScene& scene, const ImprovementSheet& improvements, int column)
{
    // Returns before either file is opened when none of the sheet's improvements is shown.
    if (std::none_of(improvements.slots.begin(), improvements.slots.end(),
                     [&](const SheetSlot& slot) { return scene.shows(slot.slot); }))
        return;
    const std::string file = std::string(kBuildingFolder).append(improvements.file);
    const std::string shadows = std::string(kBuildingFolder).append(improvements.shadowFile);
    for (const SheetSlot& slot : improvements.slots) {
        if (!scene.shows(slot.slot))
            continue;
        cut(m_table[slot.slot], file, improvements.cellOf(slot, column));
        cut(m_table[slot.slot + kShadowOffset], shadows, improvements.cellOf(slot, column));
    }
}

void ViewArt::loadFillers(const CityScene& scene, const ArtChoice& choice)
{
    if (scene.shows(kHarbourSlot)) {
        cutWhole(m_table[kHarbourSlot], harbourFile(choice.era));
        cutWhole(m_table[kHarbourSlot + kShadowOffset], shadowName(harbourFile(choice.era)));
    }
    // Tall towers have pictures from era 2 on and sky towers in era 3 only. In era 1, for
    // instance, both keep the default sprites from `loadBuildings`.
    if (choice.era >= kIndustrialEra) {
        const std::string file = tallFile(choice.era);
        for (int tower = 0; tower < scene.tallCount(); ++tower) {
            cut(m_tall[tower], file, tallCell(choice.tallStyles[tower]));
            cut(m_tallShadows[tower], shadowName(file), tallCell(choice.tallStyles[tower]));
        }
    }
    if (choice.era == kModernEra) {
        const std::string file = skyFile(choice.era);
        for (int tower = 0; tower < scene.skyCount(); ++tower) {
            cut(m_sky[tower], file, skyCell(choice.skyStyles[tower]));
            cut(m_skyShadows[tower], shadowName(file), skyCell(choice.skyStyles[tower]));
        }
    }
}

void ViewArt::loadWallShadows(const CityScene& scene)
{
    for (const LonePicture& lone : kLonePictures) {
        if (!scene.shows(lone.slot))
            continue;
        const std::string file = std::string(kBuildingFolder).append(lone.name);
        cutWhole(m_table[lone.slot], file);
        cutWhole(m_table[lone.slot + kShadowOffset], shadowName(file));
    }
    // The wall shadows are read without asking whether the city shows walls; only the fort's
    // depends on the scene, with one file for a fort and another for the gap without it.
    cutWhole(m_table[kOldBackWallShadow], std::string(kOldBackWallShadowFile));
    cutWhole(m_table[kTownBackWallShadow], std::string(kTownBackWallShadowFile));
    cutWhole(m_table[kOpenHarbourWallShadow], std::string(kOpenHarbourWallShadowFile));
    cutWhole(m_table[kFortWallShadow],
             std::string(scene.shows(kFortSlot) ? kFortWallShadowFile : kOpenFortWallShadowFile));
}

void ViewArt::loadFixed(const CityScene& scene, const ArtChoice& choice)
{
    for (const TerrainPicture& picture : kTerrainPictures) {
        if (!scene.shows(picture.slot))
            continue;
        // The airport goes by the viewer's era and the other pictures by the owner's. With an
        // owner in era 2 and a viewer in era 3, the airport takes its modern stem, if it has one,
        // and the rest keep the ordinary one.
        const int deciding = picture.slot == kAirportSlot ? choice.viewerEra : choice.era;
        const std::string_view stem =
            !picture.modernStem.empty() && deciding == kModernEra ? picture.modernStem : picture.stem;
        cutWhole(m_table[picture.slot], terrainPictureFile(stem, choice.terrainClass));
        // The picture varies with the terrain but its shadow does not, so the shadow's name is
        // built from the stem alone.
        if (picture.hasShadow)
            cutWhole(m_table[picture.slot + kShadowOffset], terrainShadowFile(stem));
    }
    cutWhole(m_table[kWallTreeShadow], wallTreeFile(choice.terrainClass, /*shadow=*/true));
    cutWhole(m_table[kWallTreePicture], wallTreeFile(choice.terrainClass, /*shadow=*/false));
}

void ViewArt::loadCultureArt(const CityScene& scene, const ArtChoice& choice)
{
    // Here the group is the column within the sheet, so it must not be negative; `loadBuildings`
    // checks that before calling.
    for (const ImprovementSheet& culture : kCultureSheets)
        loadSheet(scene, culture, choice.cultureGroup);

    if (scene.shows(kPalace)) {
        const int stage = std::clamp(choice.palaceStage, 0, kPalaceStageCount - 1);
        // Stage 0 is a single file shared by all culture groups; from stage 1 on each group has
        // its own.
        const std::string file = stage == 0 ? std::string(kCavePalaceFile) : palaceFile(choice.cultureGroup);
        // The two kinds of file spell the shadow suffix differently, which matters where file
        // names are case-sensitive.
        const std::string shadows = shadowName(file, stage == 0 ? "_Sh" : "_sh");
        cut(m_table[kPalace], file, palaceHallCell(stage));
        // The wing has an entry of its own but comes from the same sheet and stage as the hall,
        // and is loaded whenever the palace is shown.
        cut(m_table[kPalaceWing], file, palaceWingCell(stage));
        cut(m_table[kPalace + kShadowOffset], shadows, palaceHallCell(stage));
        cut(m_table[kPalaceWing + kShadowOffset], shadows, palaceWingCell(stage));
    }
    for (const CultureWall& wall : kCultureWalls)
        cutWhole(m_table[wall.entry], cultureWallFile(choice.cultureGroup, wall.end));
}

const engine::Sprite* ViewArt::find(PictureSet set, int index) const
{
    const auto in = [index](const auto& entries) -> const engine::Sprite* {
        // An index out of range and an entry never made both give null, which the painter skips. A
        // pointer returned from here is good only until its entry is reset.
        if (index < 0 || index >= static_cast<int>(entries.size()) || !entries[index])
            return nullptr;
        return &*entries[index];
    };
    switch (set) {
    // The background ignores the index and is never null.
    case PictureSet::Background: return &m_background;
    case PictureSet::Table: return in(m_table);
    case PictureSet::Tall: return in(m_tall);
    case PictureSet::TallShadow: return in(m_tallShadows);
    case PictureSet::Sky: return in(m_sky);
    case PictureSet::SkyShadow: return in(m_skyShadows);
    case PictureSet::Ruin: return in(m_ruins);
    case PictureSet::RuinShadow: return in(m_ruinShadows);
    case PictureSet::Water: return nullptr;
    }
    return nullptr;
}

void ViewArt::releaseCityArt()
{
    const auto clear = [](auto first, auto last) { std::for_each(first, last, [](Entry& entry) { entry.reset(); }); };
    // The roads, the improvements with their shadows, the houses with theirs, and the walls with the tree.
    clear(m_table.begin(), m_table.end());
}

void ViewArt::forgetFiles()
{
    // The next loader to run opens its files anew, including those that failed before.
    m_files.clear();
}

} // namespace screens::city_view
