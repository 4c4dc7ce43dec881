#pragma once

#include "engine/types.h"
#include "screens/city/city_sheets.h"

#include <functional>
#include <string_view>

namespace engine {
class Canvas;
}
namespace interface {
class Context;
}
namespace rules {
class City;
}

namespace screens {

struct CityArt;
struct CityTexts;

inline constexpr auto kWarningRed = engine::Colour::raw(0x7C00);

/// Writes a city's figures into the panels of the city screen's background, whose corner is at `origin`.
class CityPanels {
public:
    CityPanels(interface::Context& context, engine::Canvas& canvas, const CityArt& art, const CityTexts& texts,
               const rules::City& city, engine::Point origin)
        : m_context(context), m_canvas(canvas), m_art(art), m_texts(texts), m_city(city), m_origin(origin)
    {}

    void draw();

private:
    void drawTitle();
    void drawStrategicGoods();
    void drawCulture();
    void drawLuxuries();
    void drawProduction();
    void drawFoodRows();
    void drawGrowthLine();
    void drawFoodBox();
    void drawCommerce();

    // Places are from the background's corner.
    /// Answers where it ends, and leaves the small font in use.
    int drawHeading(std::string_view title, engine::Point at);
    void drawHeading(std::string_view title, engine::Point at, int amountPerTurn, int amountDrop = 0);
    void write(std::string_view text, engine::Point at);
    void drawFromLeft(CityIcon icon, int count, const engine::Rect& row);
    void drawFromRight(CityIcon icon, int count, const engine::Rect& row);
    void drawIconBox(const engine::Rect& box, int perRow, int rows, const std::function<CityIcon(int place)>& iconAt);

    interface::Context& m_context;
    engine::Canvas& m_canvas;
    const CityArt& m_art;
    const CityTexts& m_texts;
    const rules::City& m_city;
    engine::Point m_origin;
};

} // namespace screens
