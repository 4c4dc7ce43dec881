#pragma once

#include <cstdint>

namespace core {
class Archive;
}

namespace rules {

enum class BuildKind : std::int32_t { None, Improvement, Unit };

/// Something that a city builds or has queued: an improvement, a unit type or nothing.
struct Build {
    BuildKind kind = BuildKind::None;
    int item = 0; ///< An index of the rules' buildings or unit types; meaningless for `BuildKind::None`.

    static constexpr Build improvement(int index) { return {BuildKind::Improvement, index}; }
    static constexpr Build unit(int type) { return {BuildKind::Unit, type}; }
    static constexpr Build nothing() { return {BuildKind::None, -1}; }

    constexpr bool isImprovement() const { return kind == BuildKind::Improvement; }
    constexpr bool isUnit() const { return kind == BuildKind::Unit; }
    constexpr bool isNothing() const { return kind == BuildKind::None; }

    /// The item, then the kind.
    void serialize(core::Archive& archive);
    friend constexpr bool operator==(Build, Build) = default;
};

/// The most orders that can wait behind a city's current build.
inline constexpr int kBuildQueueLength = 9;

} // namespace rules
