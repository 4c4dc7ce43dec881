/*
 * Holds the parts of Fields that need no template: they look up a key in one entry and convert
 * what they find.
 */
#include "assets/rules/compiler/fields.h"

#include <algorithm>

namespace rules_compiler {

void Fields::number(std::string_view key, int& field, Range range) const
{
    if (const Value* value = m_entry.find(key))
        field = value->number(range);
}

void Fields::numbers(std::string_view key, std::initializer_list<int*> fields, Range range) const
{
    const Value* list = m_entry.find(key);
    if (!list)
        return;
    // The list must have exactly as many values as there are fields, which keeps the iterator
    // below from running past the end.
    const int count = static_cast<int>(fields.size());
    auto field = fields.begin();
    for (const Value& value : list->list({count, count}))
        **field++ = value.number(range);
}

bool Fields::isSet(std::string_view key) const
{
    const Value* value = m_entry.find(key);
    return value && value->boolean();
}

std::vector<std::string> Fields::texts(std::string_view key, std::size_t fieldSize) const
{
    std::vector<std::string> texts;
    for (const Value& value : m_entry.listAt(key))
        texts.push_back(value.text(fieldSize));
    return texts;
}

std::string Fields::keyFor(std::string_view prefix) const
{
    std::string key = std::string(prefix) + '_';
    // The name gets only the room that the prefix and its underscore leave within kKeySize.
    key += m_entry["name"].text(core::kKeySize - key.size());
    std::ranges::replace(key, ' ', '_');
    return key;
}

} // namespace rules_compiler
