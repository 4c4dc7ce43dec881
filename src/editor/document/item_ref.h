#pragma once

#include "core/io/tag.h"

#include <cstdint>
#include <string>
#include <vector>

/// How the parts of the editor ask each other for records: a request code and a reference to a section's item.

namespace editor {

enum RequestCode : int {
    REQ_ITEM_ADDED = 32773,         ///< Heard by all: an item was appended to the section.
    REQ_FILL_COMBO = 32774,         ///< data: a `NameList` to which the section's names are added.
    REQ_FILL_PART_COMBO = 32775,    ///< "RULE"; data: a `NameList` that gets "Part 1", "Part 2"...
    REQ_PART_COUNT_CHANGED = 32776, ///< Heard by all; data: the new number of spaceship parts.
    REQ_ITEM_DELETED = 32777,       ///< Heard by all; index: the removed item.
    REQ_GET_PICTURE = 32778,
    REQ_FILL_LIST = 32779,
    REQ_FILL_PART_LIST = 32780,
    REQ_GET_COUNT = 32781,     ///< data: an `int` that receives the count.
    REQ_GET_ITEM = 32782,      ///< data: a `void*` that receives the record's address.
    REQ_RULES_CHANGED = 32783, ///< data not null: redraw.
};

/// Who is asked besides the rules: 0 leaves the rules out, 1 the map, 4 the version header; 5 asks everybody.
enum RequestScope : int { kScopeNotRules = 0, kScopeNotMap = 1, kScopeNotHeader = 4, kScopeAll = 5 };

/// What REQ_FILL_COMBO and the other filling requests append to.
using NameList = std::vector<std::string>;

/// A section by its tag, an item of it by index (-1 for none), and what the request code says `data` is.
class ItemRef {
public:
    ItemRef() = default;
    ItemRef(core::Tag tag, void* data, int index = -1) { Set(tag, data, index); }

    void Set(core::Tag tag, void* data, int index = -1)
    {
        m_tag = tag;
        m_data = data;
        m_index = index;
    }
    /// For requests whose data is a number or a flag.
    void SetValue(core::Tag tag, std::intptr_t value, int index = -1)
    {
        Set(tag, reinterpret_cast<void*>(value), index);
    }

    core::Tag GetTag() const { return m_tag; }
    void* GetData() const { return m_data; }
    std::intptr_t GetValue() const { return reinterpret_cast<std::intptr_t>(m_data); }
    int GetIndex() const { return m_index; }

    template <class Answer>
    Answer* answerSlot() const
    {
        return static_cast<Answer*>(m_data);
    }

private:
    core::Tag m_tag = "NULL";
    int m_index = -1;
    void* m_data = nullptr;
};

} // namespace editor
