#pragma once

#include "engine/widgets/image_widget.h"
#include "engine/widgets/push_button.h"
#include "screens/city_view/view_art.h"

#include <memory>

namespace interface {
class CityViews;
class Context;
} // namespace interface

namespace rules {
class City;
}

namespace screens {

/// The panorama of one city: its land and water, streets, houses, improvements, wonders and walls. The pointer names
/// the improvement under it, and a click opens its page of the encyclopedia. It is painted anew from the city each
/// time it is drawn.
class CityView final : public engine::ImageWidget {
public:
    explicit CityView(interface::Context& context);
    ~CityView() override;

    /// Returns when the player has closed it.
    void show(rules::City& city);
    /// The city shown, or null.
    const rules::City* city() const { return m_city; }

    void draw() override;
    void onMouseMove(engine::Point at) override;
    void onLeftClick(engine::Point at) override { onClick(at); }
    void onRightClick(engine::Point at) override { onClick(at); }
    bool onCommandKey(char character, engine::KeyCode key) override;
    void onCommand(int id) override;

private:
    static constexpr int kCloseCommand = 2;

    city_view::CityScene sceneOf(const rules::City& city) const;
    city_view::ArtChoice choiceFor(const rules::City& city, const city_view::CityScene& scene) const;
    void paint(const std::vector<city_view::Stroke>& strokes);
    /// The improvement under a point, or -1.
    int improvementAt(engine::Point at) const;
    void onClick(engine::Point at);
    void hideHint();
    void close();

    interface::Context& m_context;
    city_view::ViewArt m_art;
    engine::PushButton m_closeButton;
    engine::Canvas m_hitCanvas;
    rules::City* m_city = nullptr;
    city_view::Surroundings m_surroundings;
    int m_waterCode = city_view::kNoWater;
    /// 4 before the first city, so that it loads its background.
    int m_terrainClass = city_view::kTerrainClassCount;
    int m_hintedImprovement = -1;
};

/// The group of screens behind the port.
std::unique_ptr<interface::CityViews> makeCityViews(interface::Context& context);

} // namespace screens
