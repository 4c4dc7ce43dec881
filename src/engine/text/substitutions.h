#pragma once

#include "engine/types.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {

class Font;
class Substitutions;
class Widget;

/// The language of the game's texts, numbered as in the settings file. Other numbers behave as `Default`.
enum class Language { Default = 0, French = 1, German = 2 };

/// A selector that can stand inside a text, where "$DROPDOWN" or "$DROPLINK" names its slot.
class DropDownList {
public:
    /// The text of the current choice; empty when there is none.
    virtual std::string_view currentText() const = 0;
    /// Shows the selector's field as a child of `parent` and answers the size that it took.
    virtual Size showInText(Widget& parent, Point at, int width, int listHeight, const Font& font) = 0;

protected:
    explicit DropDownList(Substitutions& substitutions) : m_substitutions(substitutions) {}
    /// Leaves every slot that it is in.
    ~DropDownList();

private:
    Substitutions& m_substitutions;
};

/// The slots that the game fills with names and numbers just before it shows a text, and the grammar that puts them in.
///
///     $CITY0                   text slot 0 (anything may stand between the "$" and the digit)
///     $NUM1, $NUMBER1, $HEX1   number slot 1, in decimal
///     $LINK2                   link slot 2, as a hypertext link
///     $DROPDOWN3, $DROPLINK3   the selector in drop-down slot 3
///     $<0:he:she:it>           a word chosen by the gender and plural of text slot 0,
///     $<#1:turn:turns>         by number slot 1, or by a stated gender (M, F or N; with 2 plural): $<F2:a:b:c:d>
///     $<0:4>                   the same, with the choices taken from text slot 4
///     $$                       "$"
class Substitutions {
public:
    static constexpr int kSlotCount = 10;
    /// For a gender or a plural value: whatever `setDefaultGrammar` last said.
    static constexpr int kDefaultGrammar = -1;

    struct TextSlot {
        std::string text;
        int gender = 0; ///< 0 masculine, 1 feminine, 2 neuter.
        int plural = 0; ///< 0 singular, anything else plural.
    };

    struct LinkSlot {
        std::string text;
        int value = 0;
    };

    struct DropDownSlot {
        DropDownList* list = nullptr;
        int value = 0;
    };

    // A slot outside 0..9 gives `BadArgument`. Texts are cut at 255 characters, those of links at 259.
    Status setSubstitutionText(int slot, std::string_view text, int gender = kDefaultGrammar,
                               int plural = kDefaultGrammar);
    Status setSubstitutionNumber(int slot, int value);
    Status setSubstitutionLink(int slot, std::string_view text, int value);
    Status setSubstitutionDropDown(int slot, DropDownList& list, int value = 0);
    void setDefaultGrammar(int gender, int plural);
    /// Empties all but the drop-down slots.
    void resetSubstitutions();

    const TextSlot& textSlot(int slot) const { return m_texts.at(slot); }
    int numberSlot(int slot) const { return m_numbers.at(slot); }
    const LinkSlot& linkSlot(int slot) const { return m_links.at(slot); }
    const DropDownSlot& dropDownSlot(int slot) const { return m_dropDowns.at(slot); }

    void setLanguage(Language language) { m_language = language; }
    Language language() const { return m_language; }

    /// The text with every placeholder replaced. One that lacks its digit ends the result after the placeholder before
    /// it, and sets `status` to `MissingSlotDigit`.
    std::string expandText(std::string_view source, Status* status = nullptr) const;

private:
    friend class DropDownList;

    std::array<TextSlot, kSlotCount> m_texts;
    std::array<int, kSlotCount> m_numbers{};
    std::array<LinkSlot, kSlotCount> m_links;
    std::array<DropDownSlot, kSlotCount> m_dropDowns;
    int m_defaultGender = 0;
    int m_defaultPlural = 0;
    Language m_language = Language::Default;
};

} // namespace engine
