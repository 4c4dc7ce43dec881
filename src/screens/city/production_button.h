#pragma once

#include "engine/widgets/push_button.h"

namespace interface {
class Context;
}
namespace rules {
class City;
}

namespace screens {

/// The button that shows what a city is building.
class ProductionButton final : public engine::PushButton {
public:
    explicit ProductionButton(interface::Context& context);

    /// Null for none. The city must outlast its showing.
    void setCity(const rules::City* city) { m_city = city; }

    void draw() override;

private:
    void drawImprovement(int improvement);
    void drawUnitPreview(int unitType);

    interface::Context& m_context;
    const rules::City* m_city = nullptr;
};

} // namespace screens
