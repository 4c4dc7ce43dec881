#pragma once

#include "editor/pages/fields.h"

#include <vector>

namespace editor {

/// What the page of one section of the rules shows.
struct PageTable {
    core::Tag tag;
    QString title;     ///< Also its entry in the page chooser.
    QString itemLabel; ///< Before the list of records; empty for the section of one record.
    QString noun;      ///< For the captions of Add and Rename, "Building".
    bool addsAndDeletes = false;
    std::vector<Field> fields;
};

/// In the order in which the sheet builds its pages.
const std::vector<PageTable>& pageTables();
/// The page of a chooser entry (the page list's order) in `pageTables`.
int tableOfPage(int page);

} // namespace editor
