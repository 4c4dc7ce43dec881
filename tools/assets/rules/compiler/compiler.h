#pragma once

#include "core/scenario/bic_file.h"

#include <functional>
#include <stdexcept>
#include <string>

/// Turns the TOML sources of data/rules and data/scenarios into what scenario files hold.
namespace rules_compiler {

/// A mistake in a source. The message reads "file:line: reason".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Gives the text of a source by its path from the repository's root.
using SourceReader = std::function<std::string(const std::string& path)>;

/// Throws SourceError at the first mistake, be it in one value or in how the records fit together.
core::RuleSet compileRules(const SourceReader& read);

/// A scenario whose source draws its map, under those rules. Throws SourceError.
core::BicFile compileScenario(const SourceReader& read, const std::string& path, const core::RuleSet& rules);

} // namespace rules_compiler
