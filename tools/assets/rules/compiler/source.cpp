/*
 * Turns TOML text into a tree of Value nodes that are checked on access. Converter builds the tree
 * once and notes file and line in each node; the accessors then test kind, range or length and end
 * in fail, which throws a SourceError with that place. find marks each key it hands out, and
 * operator[] and listAt go through it. checkAllRead relies on these marks, so it makes sense only
 * after the readers are done.
 */
#include "assets/rules/compiler/source.h"

#include "assets/rules/compiler/compiler.h"
#include "base/text.h"

#include <algorithm>
#include <fmt/format.h>
#include <toml++/toml.h>

namespace rules_compiler {

/// Copies the parser's tree, so that nothing else needs its headers.
struct Converter {
    const std::string& path;

    Value convert(const toml::node& node, std::string_view key) const
    {
        Value value;
        value.m_place = fmt::format("{}:{}", path, node.source().begin.line);
        value.m_key = key;
        if (const toml::table* table = node.as_table()) {
            value.m_content = Value::Table{};
            for (const auto& [name, child] : *table)
                value.m_children.push_back(convert(child, name.str()));
        } else if (const toml::array* array = node.as_array()) {
            value.m_content = Value::List{};
            // Entries of a list have no key of their own and carry the list's, so a message about
            // an entry names the list.
            for (const toml::node& child : *array)
                value.m_children.push_back(convert(child, key));
        } else if (node.is_integer()) {
            value.m_content = node.as_integer()->get();
        } else if (node.is_boolean()) {
            value.m_content = node.as_boolean()->get();
        } else if (node.is_string()) {
            value.m_content = node.as_string()->get();
        }
        // A node of another kind, such as a float or a date, keeps its empty content, so every
        // expect on it fails with its place.
        return value;
    }
};

Value Value::parse(const std::string& path, std::string_view text)
{
    try {
        return Converter{path}.convert(toml::parse(text), "");
    } catch (const toml::parse_error& error) {
        throw SourceError(fmt::format("{}:{}: {}", path, error.source().begin.line, error.description()));
    }
}

template <class Kind>
const Kind& Value::expect(std::string_view description) const
{
    const Kind* content = std::get_if<Kind>(&m_content);
    if (!content)
        fail(fmt::format("`{}` must be {}", m_key, description));
    return *content;
}

int Value::number(Range range) const
{
    const std::int64_t number = expect<std::int64_t>("a whole number");
    // Compared at 64 bits, before the cast: 4294967297 would turn into 1 if narrowed first and
    // slip through a range of 1 to 100.
    if (number < range.low || number > range.high)
        fail(fmt::format("`{}` must be from {} to {}", m_key, range.low, range.high));
    return static_cast<int>(number);
}

bool Value::boolean() const
{
    return expect<bool>("true or false");
}

std::string Value::text(std::size_t fieldSize) const
{
    const std::string& utf8 = expect<std::string>("a text");
    const std::optional<std::string> text = base::fromUtf8Exactly(utf8);
    if (!text)
        fail(fmt::format("\"{}\" has a character that the game cannot show", utf8));
    // Measured after the conversion, so a letter that takes two bytes in UTF-8 counts once. A
    // field size of 32 admits 31 characters at most.
    if (text->size() >= fieldSize)
        fail(fmt::format("\"{}\" is longer than {} characters", utf8, fieldSize - 1));
    return *text;
}

std::span<const Value> Value::list(Range count) const
{
    expect<List>("a list");
    const int size = static_cast<int>(m_children.size());
    if (size < count.low || size > count.high) {
        // With a range of 2 to 16, one entry gives "at least 2" and 17 give "at most 16"; with 2
        // to 2, either gives "exactly 2".
        const std::string_view bound = count.low == count.high ? "exactly" : size < count.low ? "at least" : "at most";
        fail(fmt::format("`{}` must have {} {} entries", m_key, bound, size < count.low ? count.low : count.high));
    }
    // The span only views m_children, so it must not outlive this Value.
    return m_children;
}

int Value::choice(std::span<const std::string_view> words) const
{
    const auto word = std::ranges::find(words, text());
    if (word == words.end())
        fail(fmt::format("\"{}\" is not one of: {}", text(), fmt::join(words, ", ")));
    return static_cast<int>(word - words.begin());
}

const Value* Value::find(std::string_view key) const
{
    expect<Table>("a table");
    const auto child = std::ranges::find(m_children, key, &Value::m_key);
    if (child == m_children.end())
        return nullptr;
    // Marks this child alone: the keys inside a nested table each need a lookup of their own.
    child->m_wasRead = true;
    return &*child;
}

const Value& Value::operator[](std::string_view key) const
{
    const Value* child = find(key);
    if (!child)
        fail(fmt::format("`{}` is missing", key));
    return *child;
}

std::span<const Value> Value::listAt(std::string_view key, int maxCount) const
{
    const Value* child = find(key);
    return child ? child->list({0, maxCount}) : std::span<const Value>();
}

void Value::checkAllRead() const
{
    for (const Value& child : m_children) {
        // Entries of a list are not looked up by key and so carry no mark; only a table's children
        // are tested, while the recursion goes into both.
        if (std::holds_alternative<Table>(m_content) && !child.m_wasRead)
            child.fail(fmt::format("`{}` means nothing here", child.m_key));
        child.checkAllRead();
    }
}

void Value::fail(std::string_view reason) const
{
    throw SourceError(fmt::format("{}: {}", m_place, reason));
}

} // namespace rules_compiler
