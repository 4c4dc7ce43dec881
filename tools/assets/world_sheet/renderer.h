#pragma once

#include "assets/kit/family.h"
#include "core/map/map.h"
#include "core/mapdraw/city_sheets.h"
#include "core/mapdraw/corners.h"
#include "core/mapdraw/map_tile_drawer.h"

#include <map>

/// Contact sheets of a whole world, drawn from the finished files as the game draws them.
namespace world_sheet {

/// A world, and what the game would know about it beyond its tiles.
struct Showcase {
    struct City {
        core::CityLook look;
        int era;
        int cultureGroup;
    };

    core::Map map;
    std::vector<City> cities;        ///< By the tiles' city ids.
    std::vector<core::Sight> sights; ///< By tile index; empty for no fog.
};

struct View {
    core::TilePos centre;
    base::Size size;
    bool isZoomedOut = false;
};

class Renderer : private core::MapTileDrawer {
public:
    Renderer(const kit::Workshop& workshop, const Showcase& showcase, const core::RuleSet& rules);

    kit::Image draw(const View& view);

private:
    bool isZoomedOut() const override { return m_view.isZoomedOut; }
    void drawTiles(core::MapLayers layers) override;
    void drawPiece(core::ArtPiece piece, base::Point at) override;
    void drawBorderEdge(int owner, core::ArtPiece piece, base::Point at) override;
    void drawResourceIcon(int icon, core::TilePos pos, base::Point at) override;
    void drawCity(core::TilePos pos, base::Point at) override;
    void drawFog(core::TilePos corner, base::Point at);

    using Rule = std::function<base::Rgb(std::uint8_t index, base::Rgb beneath)>;
    void blit(const base::IndexedImage& sheet, base::Rect cell, base::Point at, const Rule& rule);
    void blit(core::ArtPiece piece, base::Point at, const Rule& rule);
    void forEachPosition(const std::function<void(core::TilePos, base::Point)>& visit) const;
    const base::IndexedImage& sheet(std::string_view file);
    int shrink() const { return m_view.isZoomedOut ? 2 : 1; }

    const kit::Workshop& m_workshop;
    const Showcase& m_showcase;
    std::map<std::string, base::IndexedImage, std::less<>> m_sheets;
    View m_view;
    kit::Grid<base::Rgb> m_screen;
};

} // namespace world_sheet
