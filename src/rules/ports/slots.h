#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rules {

/// A name with the grammar by which a text chooses its word forms.
struct Phrase {
    std::string text;
    int gender = 0; ///< 0 masculine, 1 feminine, 2 neuter.
    int plural = 0; ///< 0 singular.
};

/// The values that fill the placeholders of a text: ten text slots, ten number slots and ten link slots.
///
/// In a braced list, texts take the text slots from 0 up and numbers the number slots from 0 up:
/// `{city.name(), leader.noun(), gold}`. Where slots are skipped, name them: `Slots().text(2, name).number(1, gold)`.
class Slots {
public:
    /// A text that opens an encyclopedia page when clicked.
    struct Link {
        std::string text;
        std::string pageKey;
    };

    struct Value {
        Value(int number) : content(number) {}
        Value(Phrase phrase) : content(std::move(phrase)) {}
        Value(std::string text) : content(Phrase{std::move(text)}) {}
        Value(std::string_view text) : Value(std::string(text)) {}
        Value(const char* text) : Value(std::string(text)) {}

        std::variant<int, Phrase> content;
    };

    template <typename T>
    using Filled = std::vector<std::pair<int, T>>;

    Slots() = default;
    Slots(std::initializer_list<Value> values);

    Slots& text(int slot, Phrase phrase);
    Slots& text(int slot, std::string_view text);
    Slots& number(int slot, int value);
    Slots& link(int slot, std::string_view text, std::string_view pageKey);

    // Slot and value, in the order in which they were given.
    const Filled<Phrase>& texts() const { return m_texts; }
    const Filled<int>& numbers() const { return m_numbers; }
    const Filled<Link>& links() const { return m_links; }

private:
    Filled<Phrase> m_texts;
    Filled<int> m_numbers;
    Filled<Link> m_links;
};

} // namespace rules
