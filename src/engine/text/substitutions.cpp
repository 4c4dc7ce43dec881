/*
 * Fills the slots from which expandText takes its values. The setters refuse a slot out of range
 * and otherwise overwrite what it held; texts are copied, while drop-down lists are held by
 * pointer.
 */
#include "engine/text/substitutions.h"

#include "base/math.h"

namespace engine {
namespace {

constexpr std::size_t kLongestText = 255;
constexpr std::size_t kLongestLinkText = 259;

bool isSlot(int slot)
{
    return base::inRange(slot, Substitutions::kSlotCount);
}

} // namespace

DropDownList::~DropDownList()
{
    // One list may be in several slots, so the search does not stop at the first. A slot left
    // filled would point to a destroyed list, and the Substitutions object must outlive its lists.
    for (Substitutions::DropDownSlot& slot : m_substitutions.m_dropDowns)
        if (slot.list == this)
            slot = {};
}

Status Substitutions::setSubstitutionText(int slot, std::string_view text, int gender, int plural)
{
    if (!isSlot(slot))
        return Status::BadArgument;
    // Defaults are resolved now, so a later setDefaultGrammar does not change slots already
    // filled.
    m_texts[slot] = {std::string(text.substr(0, kLongestText)), gender < 0 ? m_defaultGender : gender,
                     plural < 0 ? m_defaultPlural : plural};
    return Status::Ok;
}

Status Substitutions::setSubstitutionNumber(int slot, int value)
{
    if (!isSlot(slot))
        return Status::BadArgument;
    m_numbers[slot] = value;
    return Status::Ok;
}

Status Substitutions::setSubstitutionLink(int slot, std::string_view text, int value)
{
    if (!isSlot(slot))
        return Status::BadArgument;
    m_links[slot] = {std::string(text.substr(0, kLongestLinkText)), value};
    return Status::Ok;
}

Status Substitutions::setSubstitutionDropDown(int slot, DropDownList& list, int value)
{
    if (!isSlot(slot))
        return Status::BadArgument;
    m_dropDowns[slot] = {&list, value};
    return Status::Ok;
}

void Substitutions::setDefaultGrammar(int gender, int plural)
{
    m_defaultGender = gender;
    m_defaultPlural = plural;
}

void Substitutions::resetSubstitutions()
{
    m_texts.fill({});
    m_numbers.fill(0);
    m_links.fill({});
    // Back to masculine singular; the language stays as it was set.
    setDefaultGrammar(0, 0);
}

} // namespace engine
