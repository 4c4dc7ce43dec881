#pragma once

#include "screens/advisors/page_layouts.h"
#include "screens/common/controls.h"
#include "screens/common/label_section.h"

namespace rules {
class Leader;
}

namespace screens {

/// A great wonder that stands in a city, or is being built there.
struct WonderEntry {
    int wonder = -1;
    int cityId = -1;
    bool isFinished = false;

    friend bool operator==(const WonderEntry&, const WonderEntry&) = default;
};

/// All that are finished, and those that the viewer or a nation it knows is building: by wonder, then by player.
std::vector<WonderEntry> knownWonders(const rules::Leader& viewer);

/// The window that lists them, as they are when it is made.
class WondersAdvisorScreen final : public engine::ImageWidget {
public:
    explicit WondersAdvisorScreen(interface::Context& context);

    /// Returns when it has been closed.
    void open();

    void draw() override;
    void onLeftClick(engine::Point at) override;
    void onMouseMove(engine::Point at) override;
    /// Six boxes fill the page, so the wheel does not move them up into an empty row.
    void onMouseWheel(int delta, engine::Point) override { m_rows.turnWheel(delta); }
    bool onCommandKey(char character, engine::KeyCode key) override;

private:
    using Layout = WondersLayout;
    enum class Label { Title, HeldBy, Completed, City, BuiltBy, Count };

    /// Null for an empty box.
    const WonderEntry* entryIn(int box) const;
    const WonderEntry* entryAt(engine::Point at) const;
    void drawBox(const WonderEntry& entry, engine::Point corner);
    void drawPicture(int wonder, const rules::Leader& owner, engine::Point corner);
    void drawParticulars(const WonderEntry& entry, engine::Point corner);

    interface::Context& m_context;
    LabelSection<Label> m_labels;
    ExitButton m_exitButton{engine()};
    ScrolledList m_rows{engine(), Layout::kRows};
    std::vector<WonderEntry> m_entries;
    std::optional<engine::KeyCode> m_closingKey;
};

} // namespace screens
