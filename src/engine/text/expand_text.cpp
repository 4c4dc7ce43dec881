/*
 * Turns a text with "$" placeholders into the text to show, taking the values from the slots of a
 * Substitutions object. A single forward pass copies the plain stretches and asks a handler for
 * each placeholder's replacement; the handlers share the unread rest of the source and consume it
 * as they match. Replacements go straight to the output and are not scanned again. Links and
 * drop-downs come out as markup for a later reader. A French text gets a second pass that
 * contracts short words, provided the expansion was complete.
 */
#include "base/text.h"
#include "engine/text/numbers.h"
#include "engine/text/substitutions.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr int kMasculine = 0;
constexpr int kNeuter = 2;

struct Grammar {
    int gender = kMasculine;
    bool plural = false;
};

// The index of the word to use, by how many the form offers: two go by number, three by gender,
// four by masculine or not and then number, six by gender and then number. A feminine plural among
// four gives 1 + 2 = 3, the last word. Other counts take the last word whatever the grammar.
std::size_t alternativeFor(Grammar grammar, std::size_t count)
{
    // A text slot may hold a gender above 2, which would index past the words.
    const int gender = std::clamp(grammar.gender, kMasculine, kNeuter);
    switch (count) {
    case 2: return grammar.plural ? 1 : 0;
    case 3: return gender;
    case 4: return (gender != kMasculine ? 1 : 0) + (grammar.plural ? 2 : 0);
    case 6: return gender + (grammar.plural ? 3 : 0);
    default: return count - 1;
    }
}

/// One pass over a text, from placeholder to placeholder.
class Expander {
public:
    Expander(const Substitutions& slots, std::string_view source) : m_slots(slots), m_rest(source) {}

    /// False when a placeholder lacks its digit.
    bool expandInto(std::string& out)
    {
        for (std::size_t dollar = m_rest.find('$'); dollar != npos; dollar = m_rest.find('$')) {
            // Held back until the placeholder succeeds, so that a failure leaves the output ending
            // with the previous replacement.
            const std::string_view plain = m_rest.substr(0, dollar);
            m_rest.remove_prefix(dollar + 1);
            const Replacement replacement = placeholder();
            if (!replacement)
                return false;
            out.append(plain).append(*replacement);
        }
        out += m_rest;
        return true;
    }

private:
    using Replacement = std::optional<std::string>;

    // The order of the tests matters. "NUM" tried before "NUMBER" would leave "BER" where the
    // digit is expected, and whatever matches no keyword is taken for the name of a text slot.
    Replacement placeholder()
    {
        if (take("$"))
            return "$";
        if (take("NUMBER") || take("NUM") || take("HEX"))
            return number();
        // A link that is already written out as markup passes through instead of failing for want
        // of a digit.
        if (take("LINK<"))
            return "$LINK<";
        if (take("LINK"))
            return link();
        for (const std::string_view keyword : {"DROPDOWN", "DROPLINK"})
            if (take(keyword))
                return dropDown(keyword);
        return m_rest.starts_with('<') ? alternativeForm() : text();
    }

    Replacement number()
    {
        const std::optional<int> slot = takeDigit();
        return slot ? Replacement(std::to_string(m_slots.numberSlot(*slot))) : std::nullopt;
    }

    Replacement link()
    {
        const std::optional<int> slot = takeDigit();
        if (!slot)
            return std::nullopt;
        const Substitutions::LinkSlot& link = m_slots.linkSlot(*slot);
        // A slot with the text "Mine" and the value 12 gives "$LINK<Mine=12>".
        return "$LINK<" + link.text + '=' + std::to_string(link.value) + '>';
    }

    Replacement dropDown(std::string_view keyword)
    {
        const std::optional<int> slot = takeDigit();
        if (!slot)
            return std::nullopt;
        // With "Coal" chosen in slot 3 the result is "[$DROPDOWN3Coal^]", where "^" ends the
        // selector's text. A slot without a list gives the same markup with no text in it.
        std::string markup = "[$";
        markup.append(keyword).append(std::to_string(*slot));
        if (const DropDownList* list = m_slots.dropDownSlot(*slot).list)
            markup += list->currentText();
        return markup + "^]";
    }

    Replacement text()
    {
        const std::size_t digit = findFirstDigit(m_rest);
        if (digit == npos)
            return std::nullopt;
        m_rest.remove_prefix(digit);
        return m_slots.textSlot(*takeDigit()).text;
    }

    // Without a ">" nothing is consumed, so the "<" and what follows are copied as plain text. If
    // the grammar cannot be read, the word is empty but the form is still skipped through its ">".
    std::string alternativeForm()
    {
        if (m_rest.find('>') == npos)
            return {};
        take("<");
        skipBlanks();
        std::string word;
        if (takeGrammar()) {
            skipBlanks();
            take(":");
            const std::vector<std::string_view> words = base::split(alternatives(), ':');
            word = words[alternativeFor(m_grammar, words.size())];
        }
        m_rest.remove_prefix(m_rest.find('>') + 1);
        return word;
    }

    /// A form with a single alternative names the text slot that holds them.
    std::string_view alternatives() const
    {
        const std::string_view written = m_rest.substr(0, m_rest.find('>'));
        const std::size_t digit = findFirstDigit(m_rest);
        if (written.find(':') != npos || digit == npos)
            return written;
        return m_slots.textSlot(m_rest[digit] - '0').text;
    }

    bool takeGrammar()
    {
        // The caller has found a ">" ahead, so the rest is not empty. In "F2" the letter has index
        // 1, feminine, and 2 differs from 1, hence plural; a letter without a digit is singular.
        if (const std::size_t gender = std::string_view("mfn").find(base::toLower(m_rest.front())); gender != npos) {
            m_rest.remove_prefix(1);
            m_grammar = {static_cast<int>(gender), takeDigit().value_or(1) != 1};
            return true;
        }
        const bool byNumber = take("#");
        const std::optional<int> slot = takeDigit();
        if (!slot)
            return false;
        // A number slot sets only the plural, so the gender from an earlier form in the same text
        // stays in force. Zero counts as plural.
        if (byNumber)
            m_grammar.plural = m_slots.numberSlot(*slot) != 1;
        else
            m_grammar = {m_slots.textSlot(*slot).gender, m_slots.textSlot(*slot).plural != 0};
        return true;
    }

    bool take(std::string_view prefix)
    {
        if (!m_rest.starts_with(prefix))
            return false;
        m_rest.remove_prefix(prefix.size());
        return true;
    }

    // Takes one digit at most, which keeps the slot within the arrays' 0 to 9: "$NUM12" is slot 1
    // followed by a plain "2".
    std::optional<int> takeDigit()
    {
        if (m_rest.empty() || !isDigit(m_rest.front()))
            return std::nullopt;
        const int digit = m_rest.front() - '0';
        m_rest.remove_prefix(1);
        return digit;
    }

    void skipBlanks()
    {
        while (take(" ")) {
        }
    }

    const Substitutions& m_slots;
    std::string_view m_rest;
    Grammar m_grammar;
};

/// French contracts "de", "le" and "la" before a vowel or an "h": "vue de Orange" becomes "vue d'Orange".
void elide(std::string& text)
{
    constexpr std::string_view kVowels = "aeiouyh";
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The lower-case words include the space before them, so that the end of a longer word, as
        // in "monde est", does not match.
        for (const std::string_view word : {" de ", " le ", " la ", "De ", "Le ", "La "}) {
            const std::size_t next = at + word.size();
            if (next < text.size() && text.compare(at, word.size(), word) == 0 &&
                kVowels.find(base::toLower(text[next])) != npos) {
                // Swaps the word's last letter and the space after it for one apostrophe.
                text.replace(next - 2, 2, 1, '\'');
                break;
            }
        }
    }
}

} // namespace

std::string Substitutions::expandText(std::string_view source, Status* status) const
{
    std::string text;
    const bool complete = Expander(*this, source).expandInto(text);
    if (complete && m_language == Language::French)
        elide(text);
    if (status)
        *status = complete ? Status::Ok : Status::MissingSlotDigit;
    return text;
}

} // namespace engine
