/*
 * Gathers the values for a text's placeholders as pairs of slot and value, appended in call order,
 * so a slot given twice keeps both pairs. Each setter returns the object itself, so calls can be
 * chained.
 */
#include "rules/ports/slots.h"

namespace rules {

Slots::Slots(std::initializer_list<Value> values)
{
    for (const Value& value : values) {
        // The size of each list is its next slot, so {name, 5, noun} fills text 0, number 0 and
        // text 1.
        if (const auto* phrase = std::get_if<Phrase>(&value.content))
            text(static_cast<int>(m_texts.size()), *phrase);
        else
            number(static_cast<int>(m_numbers.size()), std::get<int>(value.content));
    }
}

Slots& Slots::text(int slot, Phrase phrase)
{
    m_texts.emplace_back(slot, std::move(phrase));
    return *this;
}

Slots& Slots::text(int slot, std::string_view text)
{
    return this->text(slot, Phrase{std::string(text)});
}

Slots& Slots::number(int slot, int value)
{
    m_numbers.emplace_back(slot, value);
    return *this;
}

Slots& Slots::link(int slot, std::string_view text, std::string_view pageKey)
{
    m_links.emplace_back(slot, Link{std::string(text), std::string(pageKey)});
    return *this;
}

} // namespace rules
