#pragma once

#include "engine/widgets/check_list_view.h"
#include "screens/city/governor_orders.h"

#include <memory>
#include <vector>

namespace interface {
class Context;
}

namespace screens {

/// The window in which the player instructs a city's governor, and perhaps those of other cities. Made for one run.
class GovernorScreen final : public engine::ImageWidget {
public:
    /// The city must outlast it.
    GovernorScreen(interface::Context& context, rules::City& city);
    ~GovernorScreen() override;

    void run();

    void draw() override;
    void onMouseMove(engine::Point at) override;
    void onLeftClick(engine::Point at) override;
    bool onCommandKey(char character, engine::KeyCode key) override;

private:
    class GovernorSelector;
    enum class Target { None, CitizensTab, ProductionTab, Ok, Cancel };

    std::span<GovernorOrders::Order> shownOrders();
    void showPage(Target tab);
    void addSelector(engine::Point at, int& setting, int firstLabel, int choiceCount, std::string_view name);
    void closeOpenSelector();
    void finish(bool applies);

    const std::string& tabTitle(Target tab) const;
    engine::Rect tabRect(Target tab) const;
    Target targetAt(engine::Point at) const;
    void drawHeader();
    /// The paper behind a tab's words, down to the rule under the header.
    engine::Rect tabPlate(Target tab) const;
    void drawRowLabels();

    interface::Context& m_context;
    rules::City& m_city;
    std::vector<std::string> m_labels;
    GovernorOrders m_orders;
    Target m_page = Target::CitizensTab;
    Target m_hovered = Target::None;
    /// Those of the page that is shown.
    std::vector<std::unique_ptr<GovernorSelector>> m_selectors;
    engine::CheckListView m_defaultCheckBox;
};

} // namespace screens
