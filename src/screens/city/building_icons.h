#pragma once

#include "engine/graphics/sprite.h"
#include "interface/context.h"

#include <optional>
#include <vector>

namespace screens {

/// The icons of the improvements, as a player of some era and culture group sees them. They are cut anew when a
/// player who sees others asks, and when the rules have changed.
class BuildingIcons : private interface::GameListener {
public:
    explicit BuildingIcons(interface::Context& context) : GameListener(context), m_context(context) {}

    /// Null when there is none.
    const engine::Sprite* icon(int improvement, bool large, const rules::Leader& owner);

private:
    struct Look {
        int era = 0;
        int cultureGroup = 0;

        bool operator==(const Look&) const = default;
    };

    void onRulesChanged() override { m_loaded.reset(); }
    void load(Look look);
    int variantOf(int improvement, Look look) const;

    interface::Context& m_context;
    std::optional<Look> m_loaded;
    std::vector<engine::Sprite> m_small;
    std::vector<engine::Sprite> m_large;
};

} // namespace screens
