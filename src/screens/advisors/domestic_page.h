#pragma once

#include "interface/style/interface_art.h"
#include "screens/advisors/advisor_page.h"
#include "screens/advisors/city_order.h"
#include "screens/advisors/domestic_labels.h"
#include "screens/advisors/page_layouts.h"
#include "screens/advisors/rates.h"

namespace rules {
class Citizen;
}

namespace screens {

/// The nation's accounts, its rates and government, and the table of its cities.
class DomesticAdvisorScreen final : public AdvisorPage {
public:
    explicit DomesticAdvisorScreen(AdvisorScreen& screen);

    /// In the order of the table.
    const std::vector<int>& cityIds() const { return m_cityIds; }

    void loadArt() override;
    void forgetGame() override;
    void prepare() override;

    void draw() override;
    void onLeftClick(engine::Point at) override;
    void onLeftButtonDown(engine::Point at) override;
    void onLeftButtonUp(engine::Point) override { m_dragged.reset(); }
    void onRightClick(engine::Point at) override;
    void onMouseMove(engine::Point at) override;
    void onMouseWheel(int delta, engine::Point) override { m_list.turnWheel(delta); }
    bool onCommandKey(char character, engine::KeyCode key) override;

private:
    using Layout = DomesticLayout;
    enum class Box { Government, Mobilization };

    int adviceSubject() const override { return m_hoveredCity; }

    /// Null for a row without one, and for -1.
    rules::City* cityInRow(int row) const;
    rules::Citizen* citizenAt(engine::Point at) const;
    std::optional<Box> boxAt(engine::Point at) const;
    engine::Rect markerOf(Rate rate) const;
    static const engine::Rect& trackOf(Rate rate);

    void changeRateBy(Rate rate, int delta);
    /// To where the pointer is on the track, at so many pixels to the tenth. False when it is not on it.
    bool slideRate(Rate rate, engine::Point at, int step);
    void pressBox(Box box);
    void onHeaderClick(engine::Point at);
    bool showHintFor(engine::Point at);
    void hoverCity(engine::Point at);

    void drawHeadings();
    void drawCityRow(const rules::City& city, int row);
    void drawCityFigures(const rules::City& city, int y);
    void drawBuild(const rules::City& city, int top);
    void drawRates();
    void drawSummary();
    void drawBalance();
    void drawBoxes();

    DomesticLabels m_labels;
    interface::ButtonStates m_boxSprites;
    interface::ButtonStates m_plusSprites;
    interface::ButtonStates m_minusSprites;
    std::array<engine::PushButton, 4> m_rateButtons = engine::arrayOf<engine::PushButton, 4>(engine());
    ScrolledList m_list{engine(), Layout::kRows.count};

    CityOrder m_order;
    std::vector<int> m_cityIds;
    int m_hoveredCity = -1;
    std::optional<Box> m_hoveredBox;
    std::optional<Rate> m_dragged;
};

} // namespace screens
