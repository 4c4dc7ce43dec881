/*
 * Reads shipped data files for tests and keeps one parsed scenario, built at the first call and
 * shared as const with later callers.
 */
#pragma once

#include "base/path_resolver.h"
#include "core/scenario/scenario.h"

namespace test {

inline base::Bytes shippedBytes(std::string_view name)
{
    const std::string folder = base::PathResolver::defaultDataFolder();
    return base::PathResolver(folder, folder).read(name).value();
}

inline constexpr std::string_view kShippedScenario = "Scenarios/The Inner Sea.bic";

/// The default rules, with the map of the shipped scenario.
inline const core::BicFile& shippedFile()
{
    static const core::BicFile file = [] {
        core::BicFile both;
        both.read(shippedBytes(core::kDefaultRulesFile));
        // Read after the rules and into the same object.
        both.read(shippedBytes(kShippedScenario));
        return both;
    }();
    return file;
}

} // namespace test
