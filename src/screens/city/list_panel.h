#pragma once

#include "rules/city/build.h"
#include "screens/common/owner_draw_list.h"

namespace interface {
class Context;
}
namespace rules {
class City;
}

namespace screens {

struct CityArt;
struct CityTexts;

/// The city screen's window with the build queue and, below that, all that the city could build.
class ListPanel final : public engine::ImageWidget {
public:
    ListPanel(interface::Context& context, const CityArt& art, const CityTexts& texts);

    /// The city must outlast the panel's being open.
    void open(rules::City& city);
    void close();
    bool isOpen() const { return m_city != nullptr; }

    // These do nothing while it is closed.
    /// Fills both lists anew.
    void refresh();
    /// While Shift is held, builds show the turns that they would take from nothing, and none is dimmed.
    void setQueueAdding(bool adding);
    /// Delete, and Q for the template.
    void onQueueKey(engine::KeyCode key);

    void draw() override;

private:
    int queueBottom() const;
    void buildQueueList();
    void buildProductionList();
    std::string productionRowText(rules::Build build) const;
    void drawProductionRowText(const engine::Rect& row, std::string_view text);
    void onProductionChosen(rules::Build build);

    interface::Context& m_context;
    const CityArt& m_art;
    const CityTexts& m_texts;
    rules::City* m_city = nullptr;
    bool m_queueAdding = false;
    OwnerDrawList m_queueList;
    OwnerDrawList m_productionList;
    /// By row of the production list.
    std::vector<rules::Build> m_builds;
};

} // namespace screens
