#pragma once

#include "rules/diplomacy/relations.h"
#include "rules/ports/slots.h"
#include "screens/negotiation/talk.h"

#include <string>
#include <string_view>
#include <vector>

namespace interface {
class Context;
}

namespace screens {

class Negotiation;
struct DealWords;

/// The file of everything said in a meeting. Each line is a section, which may hold a block of variants for each
/// nation, in each of them for three balances of power, and in each of those for three moods.
inline constexpr std::string_view kDialogueFile = "Text\\diplomacy.txt";

/// A line's section, and the names and items that fill it.
struct LineText {
    std::string_view key;
    rules::Slots slots;
};

LineText lineText(const Negotiation& meeting, const DealWords& words, const Spoken& spoken);
/// Every section that a line may come from.
std::vector<std::string_view> dialogueKeys();

/// How a section lays out its variants, from the directives at its head.
struct VariantLayout {
    bool byNation = false;
    bool byPower = false;
    bool byMood = false;
    int perBlock = 1;

    /// A directive's text after its "#"; false for one that is not about the layout.
    bool apply(std::string_view directive);
};

/// The text line of the section that fits. `powerGap` is the local player's standing less the other's: 2 or more
/// when the local player is much the stronger.
int variantIndex(const VariantLayout& layout, int race, int powerGap, rules::RelationBand band, int talkCounter);

/// Reads the lines from the file and fills them in.
class Dialogue {
public:
    explicit Dialogue(interface::Context& context) : m_context(context) {}

    /// Empty when the section or its line is missing.
    std::string text(const Negotiation& meeting, const DealWords& words, const Spoken& spoken) const;

private:
    interface::Context& m_context;
};

} // namespace screens
