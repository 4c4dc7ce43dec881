#pragma once

#include "core/map/tile_pos.h"
#include "interface/map/banner.h"
#include "rules/city/build.h"

#include <optional>
#include <vector>

namespace rules {
class City;
class Colony;
} // namespace rules

namespace interface {

class Context;
class MapView;
class TerrainArt;

/// The turns until the city gains a citizen; none if it will not.
std::optional<int> growthTurns(const rules::City& city);
/// Until `build` is done, `rules::kNeverCompleted` for never. A unit that would use up the city waits, while the city
/// has food to spare, until it has grown past the unit's cost: the shields alone do not finish it. With
/// `subtractStored` cleared the shields already in the box count for nothing, as for a build queued behind another.
int turnsToBuild(const rules::City& city, rules::Build build, bool subtractStored = true);
/// The same for the city's current build.
int turnsToBuild(const rules::City& city);

/// What the label under a city says. The local player's own cities tell more than others.
struct CityLabelText {
    std::string firstLine;
    std::string secondLine;
    engine::Colour sizeColour;
    bool outlinesSize = false;  ///< The city is in disorder.
    bool outlinesBuild = false; ///< Its build has been given shields from outside.
};
CityLabelText cityLabelText(const rules::City& city);

/// The labels of the cities and colonies in view, laid out for one picture. The reduced view has none.
class MapLabels {
public:
    MapLabels(Context& context, const MapView& view, const TerrainArt& renderer);

    /// The area grown to hold every label that it touches, so that none is left half old and half new.
    engine::Rect coverWhole(engine::Rect area) const;
    void drawCities(engine::Canvas& canvas) const;
    /// Colonies are known to all, so these go over the fog as well.
    void drawColonies(engine::Canvas& canvas) const;

private:
    struct CityLabel {
        rules::City* city;
        CityLabelText text;
        Banner banner;
        int shift; ///< Across, to one of the world's repeats.
    };

    struct ColonyLabel {
        std::optional<int> goodIcon;
        Banner banner;
    };

    /// `shift` moves the label across to one of the world's repeats.
    void addCity(rules::City& city, int shift);
    void addColony(const rules::Colony& colony, int shift);
    Banner bannerUnder(core::TilePos pos, int shift, int owner, std::string firstLine, std::string secondLine) const;
    int widestLine(const Banner& banner) const;

    void drawCityLabel(engine::Canvas& canvas, const CityLabel& label) const;
    void drawTradeMarkers(engine::Canvas& canvas, const rules::City& city, int shift) const;

    Context& m_context;
    const MapView& m_view;
    const TerrainArt& m_renderer;
    std::vector<CityLabel> m_cities;
    std::vector<ColonyLabel> m_colonies;
};

} // namespace interface
