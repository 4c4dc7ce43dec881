#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rules_compiler {

struct Range {
    int low;
    int high;
};

/// A value in a source file. It knows where it stands, so that asking it for what it is not throws a SourceError that
/// points there.
class Value {
public:
    /// The top table of a TOML file.
    static Value parse(const std::string& path, std::string_view text);

    int number(Range range) const;
    bool boolean() const;
    /// In Windows-1252, and short enough for a field of that size.
    std::string text(std::size_t fieldSize = SIZE_MAX) const;
    std::span<const Value> list(Range count = {0, INT32_MAX}) const;
    /// The position of the text among the words.
    int choice(std::span<const std::string_view> words) const;

    /// A table's value for a key; null when it has none.
    const Value* find(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    /// As `list`, and empty when the table lacks the key.
    std::span<const Value> listAt(std::string_view key, int maxCount = INT32_MAX) const;
    /// Fails on any key, however deep, that nobody has asked for: it is probably misspelt.
    void checkAllRead() const;

    [[noreturn]] void fail(std::string_view reason) const;

private:
    struct List {};
    struct Table {};
    friend struct Converter;

    template <class Kind>
    const Kind& expect(std::string_view description) const;

    std::string m_place;
    std::string m_key;
    std::variant<std::monostate, std::int64_t, bool, std::string, List, Table> m_content;
    std::vector<Value> m_children;
    mutable bool m_wasRead = false;
};

} // namespace rules_compiler
