#pragma once

#include "base/text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

/// The four characters that open a chunk or a section, read as one little-endian word.
class Tag {
public:
    static constexpr int kLength = 4;

    /// The first four characters of the name, upper-cased, and padded with blanks when it is shorter.
    constexpr Tag(std::string_view name)
    {
        for (std::size_t i = 0; i < kLength; ++i) {
            const char letter = i < name.size() ? name[i] : ' ';
            m_word |= std::uint32_t{static_cast<std::uint8_t>(base::toUpper(letter))} << (8 * i);
        }
    }
    constexpr Tag(const char* name) : Tag(std::string_view(name)) {}

    /// A tag as a file holds it, whatever its case.
    static constexpr Tag fromWord(std::uint32_t word)
    {
        Tag tag("");
        tag.m_word = word;
        return tag;
    }

    constexpr std::uint32_t word() const { return m_word; }

    std::string text() const
    {
        std::string letters;
        for (int i = 0; i < kLength; ++i)
            letters += static_cast<char>(m_word >> (8 * i));
        return letters;
    }

    constexpr bool operator==(const Tag&) const = default;

private:
    std::uint32_t m_word = 0;
};

} // namespace core
