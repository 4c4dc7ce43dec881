#pragma once

#include "core/scenario/rule_set.h"

#include <functional>
#include <stdexcept>
#include <string>

/// Turns the TOML sources of data/rules into the records of the default rules.
namespace rules_compiler {

/// A mistake in a source. The message reads "file:line: reason".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Gives the text of a source by its path from the repository's root.
using SourceReader = std::function<std::string(const std::string& path)>;

/// Throws SourceError at the first mistake, be it in one value or in how the records fit together.
core::RuleSet compileRules(const SourceReader& read);

} // namespace rules_compiler
