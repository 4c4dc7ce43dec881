#pragma once

#include "screens/common/owner_draw_list.h"

namespace interface {
class Context;
}
namespace rules {
class City;
}

namespace screens {

/// The improvements in force in a city, each with its upkeep, its culture and the people it contents.
class ImprovementList final : public OwnerDrawList {
public:
    explicit ImprovementList(interface::Context& context);

    /// Keeps its place and selection while it is given the same city with the same improvements. The city must
    /// outlast its showing.
    void showCity(rules::City& city, Widget& screen, const engine::Rect& area);
    void clear();

    void onLeftClick(engine::Point /*at*/) override {}
    void onRightButtonUp(engine::Point at) override;

private:
    void drawImprovementRow(int improvement, const engine::Rect& row, std::string_view name);

    interface::Context& m_context;
    rules::City* m_city = nullptr;
    std::vector<int> m_improvements;
};

} // namespace screens
