/*
 * Gives tests the sources as shipped, read from the source folder, and one set of rules compiled
 * from them.
 */
#pragma once

#include "assets/rules/compiler/compiler.h"
#include "base/files.h"

namespace rules_compiler {

inline std::string readShipped(const std::string& path)
{
    return std::string(base::asText(base::readFile(ORV_SOURCE_FOLDER "/" + path).value()));
}

inline const core::RuleSet& shippedRules()
{
    // Compiled at the first call and shared afterwards, so callers get a reference that stays
    // valid.
    static const core::RuleSet rules = compileRules(readShipped);
    return rules;
}

} // namespace rules_compiler
