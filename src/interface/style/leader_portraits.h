#pragma once

#include "core/scenario/fixed_orders.h"
#include "engine/graphics/sprite.h"
#include "interface/style/leader_sheets.h"

#include <optional>

namespace interface {

/// The leaders' still portraits. A nation's are read at their first use.
class LeaderPortraits {
public:
    explicit LeaderPortraits(engine::Engine& engine) : m_engine(engine) {}

    /// Empty for arguments out of range.
    const engine::Sprite& portrait(int race, int era, int expression = 0) const;

private:
    using Faces = std::array<std::array<engine::Sprite, kLeaderExpressions>, core::kEraCount>;

    Faces load(std::string_view file) const;

    engine::Engine& m_engine;
    mutable std::array<std::optional<Faces>, kLeaderPortraitFiles.size()> m_faces;
    engine::Sprite m_none;
};

} // namespace interface
