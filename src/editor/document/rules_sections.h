#pragma once

#include "core/io/tag.h"
#include "core/scenario/bic_file.h"
#include "editor/document/item_ref.h"

#include <string>

/// The sixteen sections of the rules as the editor lists them: their tags, the names of their records, and the
/// answers to data requests about them.

namespace editor {

struct RulesSection {
    core::Tag tag;
    core::Section section;
    /// The longest name that the section's records hold, in bytes; 0 for a section whose record has no name.
    std::size_t nameLength;
    int (*count)(const core::RuleSet&);
    /// Record `index` must exist.
    std::string& (*name)(core::RuleSet&, int index);
    void* (*record)(core::RuleSet&, int index);
};

/// Nothing for a tag that is not one of the rules.
const RulesSection* rulesSectionOf(core::Tag tag);

/// The rules' answer to a request: 1 when a section of theirs answered, else 0. A bad index gets no record.
/// Deletions renumber every reference to the section; the caller has removed the record already.
int answerRulesRequest(core::RuleSet& rules, int code, const ItemRef& ref);

/// Appends a record named so to a section whose records the editor adds: governments and culture levels.
void addRecord(core::RuleSet& rules, core::Tag tag, const std::string& name);
/// Removes a record of such a section; every reference to it becomes none and those to later ones move down.
void deleteRecord(core::RuleSet& rules, core::Tag tag, int index);
/// Brings what depends on a section's records up to date after record `index` was edited.
void afterChange(core::RuleSet& rules, core::Tag tag, int index);

/// Removes a government and renumbers every reference to the later ones.
void deleteGovernment(core::RuleSet& rules, int index);
/// Appends a government with the given name, which relates to every other.
void addGovernment(core::RuleSet& rules, const std::string& name);

} // namespace editor
