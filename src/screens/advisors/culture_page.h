#pragma once

#include "interface/style/interface_art.h"
#include "screens/advisors/advisor_page.h"
#include "screens/advisors/page_layouts.h"
#include "screens/common/label_section.h"

namespace screens {

/// The lines of the culture advisor's labels.
enum class CultureLabel {
    Culture = 0,
    PerTurn,
    Equals,
    Buildings,
    Plus,
    Wonders,
    Level = 7,
    Of = 11,
    BuiltIn,
    City = 21,
    Total = 23,
    Title = 26,
    SoFar,
    Year,
    Count = 31,
};

/// How much of its meter a city's culture fills, in pixels: the meter is full at the next power of ten.
int cultureBarWidth(int culture);

/// The culture of the nation, of each of its cities, and of each building in one of them.
class CultureAdvisorScreen final : public AdvisorPage {
public:
    explicit CultureAdvisorScreen(AdvisorScreen& screen);

    /// Also scrolls to it.
    void selectCity(const rules::City& city);
    /// Null for a player without cities.
    rules::City* selectedCity() const { return cityAt(m_selected); }

    void loadArt() override;
    void forgetGame() override;
    void prepare() override;

    void draw() override;
    void onLeftClick(engine::Point at) override;
    void onLeftDoubleClick(engine::Point at) override;
    void onRightClick(engine::Point at) override;
    void onMouseMove(engine::Point at) override;
    void onMouseWheel(int delta, engine::Point at) override;

private:
    using Layout = CultureLayout;

    void buildLists();
    rules::City* cityAt(int index) const;
    /// The place in the list of the city under the pointer; -1 for none.
    int cityIndexAt(engine::Point at) const;
    std::optional<int> buildingAt(engine::Point at) const;
    void openCityView();

    void drawHeadings();
    void drawCityRow(int row);
    void drawBuildings(const rules::City& city);
    void drawBuilding(const rules::City& city, int improvement, engine::Point corner);

    LabelSection<CultureLabel> m_labels;
    engine::Sprite m_meter;
    interface::ButtonStates m_cityViewSprites;
    engine::PushButton m_cityViewButton{engine()};
    ScrolledList m_cityList{engine(), Layout::kCities.count};
    ScrolledList m_buildingList{engine(), Layout::kBuildings.count};

    std::vector<int> m_cityIds;
    /// Those of the selected city that give culture.
    std::vector<int> m_buildings;
    // Places in the list of cities.
    int m_selected = 0;
    int m_hovered = -1;
};

} // namespace screens
