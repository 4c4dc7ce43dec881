#pragma once

#include "engine/graphics/sprite.h"
#include "screens/city_view/city_scene.h"
#include "screens/city_view/view_sheets.h"

#include <map>
#include <memory>
#include <optional>

namespace interface {
class Sheet;
}

namespace screens::city_view {

/// What a city's picture is cut for.
struct ArtChoice {
    int era = 0;          ///< The owner's.
    int viewerEra = 0;    ///< The local player's, for the airport.
    int cultureGroup = 0; ///< -1 leaves the culture's art out.
    int terrainClass = 0;
    int gridSize = 0;
    int palaceStage = 0;
    std::array<int, kTallCount> tallStyles{};
    std::array<int, kSkyCount> skyStyles{};
};

/// The pictures of the panorama, cut from their files. An entry that has never been needed does not exist; one whose
/// file is missing exists and draws nothing. Files are read once each while the view is open.
class ViewArt {
public:
    explicit ViewArt(engine::Engine& engine);
    ~ViewArt();

    void loadBackground(int terrainClass, int gridSize);
    void loadWater(int terrainClass, int waterCode);
    void loadRoads(int era, int terrainClass);
    /// The improvements that the scene shows, the houses, the towers, the ruins and the walls.
    void loadBuildings(const CityScene& scene, const ArtChoice& choice);

    /// Null for an entry that does not exist.
    const engine::Sprite* find(PictureSet set, int index) const;
    const engine::Sprite* water(int terrainClass, int piece) const { return &m_water[terrainClass][piece]; }

    /// What belongs to one city: the roads, the improvements, the houses and the walls.
    void releaseCityArt();
    void forgetFiles();

private:
    using Entry = std::optional<engine::Sprite>;

    const interface::Sheet& sheet(const std::string& file);
    /// Keeps what the entry held when the file cannot be read.
    void cut(Entry& entry, const std::string& file, const Rect& cell);
    void cutWhole(Entry& entry, const std::string& file);
    void create(Entry& entry);
    void loadSheet(const CityScene& scene, const ImprovementSheet& sheet, int column);
    void loadFillers(const CityScene& scene, const ArtChoice& choice);
    void loadWallShadows(const CityScene& scene);
    void loadFixed(const CityScene& scene, const ArtChoice& choice);
    void loadCultureArt(const CityScene& scene, const ArtChoice& choice);

    engine::Engine& m_engine;
    std::map<std::string, std::unique_ptr<interface::Sheet>, std::less<>> m_files;
    engine::Sprite m_background;
    std::array<std::array<engine::Sprite, kWaterPieceCount>, kTerrainClassCount> m_water;
    std::array<Entry, kPictureCount> m_table;
    std::array<Entry, kTallCount> m_tall;
    std::array<Entry, kTallCount> m_tallShadows;
    std::array<Entry, kSkyCount> m_sky;
    std::array<Entry, kSkyCount> m_skyShadows;
    std::array<Entry, kRuinCount> m_ruins;
    std::array<Entry, kRuinCount> m_ruinShadows;
};

} // namespace screens::city_view
