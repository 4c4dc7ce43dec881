/*
 * Builds the text shown for trade items from the scenario's names and the loaded words.
 * describeItems joins a list by calling describeItem for each item it shows, which adds amounts
 * and nations and falls back on itemName for the other kinds. Table indexes out of range and
 * cities or units that no longer exist end in empty text rather than an error.
 */
#include "screens/negotiation/deal_words.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

#include <algorithm>

namespace screens {
namespace {

using rules::DealItem;
using rules::DealItemType;

constexpr int kMostDescribed = 6;

// Returns a reference, so the fallback has to be a static string that outlives the call. An index
// of -1 or one just past the end gives that empty string.
const std::string& pick(std::span<const std::string> texts, int index)
{
    static const std::string kNothing;
    return index >= 0 && index < std::ssize(texts) ? texts[static_cast<std::size_t>(index)] : kNothing;
}

std::string nounOf(const rules::GameState& state, int player)
{
    return player >= 0 && player < core::kPlayerSlots ? state.leader(player).nationNoun().text : std::string();
}

} // namespace

const std::string& DealWords::operator[](NegotiationLabel label) const
{
    return pick(labels, static_cast<int>(label));
}

std::string itemName(const rules::GameState& state, const DealWords& words, const DealItem& item)
{
    const core::Scenario& rules = state.scenario;
    switch (item.type) {
    case DealItemType::Treaty: return pick(words.agreements, item.value);
    case DealItemType::Alliance: return words.alliance;
    case DealItemType::Embargo: return words.embargo;
    case DealItemType::Map: return pick(words.maps, item.value);
    case DealItemType::Communications: return words.communications;
    case DealItemType::StrategicGood:
    case DealItemType::LuxuryGood:
        return item.value >= 0 && item.value < std::ssize(rules.goods) ? rules.goods[item.value].name : "";
    case DealItemType::Gold: return pick(words.gold, item.value);
    case DealItemType::Technology:
        return item.value >= 0 && item.value < std::ssize(rules.techs) ? rules.techs[item.value].name : "";
    case DealItemType::City: {
        const rules::City* city = state.cities.objectAt(item.value);
        return city ? city->name : "";
    }
    case DealItemType::Unit: {
        const rules::Unit* unit = state.units.objectAt(item.value);
        // The name follows the unit's nationality, not its owner, so a unit whose two differ is
        // still named after its nationality.
        if (!unit || unit->nationality < 0 || unit->nationality >= std::ssize(rules.races))
            return "";
        return rules.races[unit->nationality].adjective + " " + unit->unitType().name;
    }
    }
    return "";
}

std::string describeItem(const rules::GameState& state, const DealWords& words, const DealItem& item)
{
    switch (item.type) {
    case DealItemType::Alliance:
        return words[NegotiationLabel::Alliance] + " " + words.alliance + " " + nounOf(state, item.value);
    case DealItemType::Embargo:
        return words[NegotiationLabel::Embargo] + " " + words.embargo + " " + nounOf(state, item.value);
    case DealItemType::Communications:
        return words.contactWord + " " + words.communications + " " + nounOf(state, item.value);
    case DealItemType::Gold: {
        // The amount is in extra and the payment kind in value: 20 gold per turn reads as 20, the
        // gold word, then the first gold text in brackets.
        std::string text = std::to_string(item.extra) + " " + words.goldWord;
        if (item.is(rules::Payment::PerTurn))
            text += " (" + words.gold[0] + ")";
        return text;
    }
    default: return itemName(state, words, item);
    }
}

std::string describeItems(const rules::GameState& state, const DealWords& words, const rules::IntList& items,
                          bool skipPeace)
{
    const DealItem peace = DealItem::treaty(rules::Treaty::Peace);
    // Peace is filtered out before the cap of six is applied, so skipping it makes room for
    // another item. The pointers refer into items and are used only within this call.
    std::vector<const DealItem*> described;
    for (const DealItem& item : items) {
        if (!(skipPeace && item.matches(peace)))
            described.push_back(&item);
    }
    const int count = std::min<int>(kMostDescribed, static_cast<int>(described.size()));
    std::string text;
    for (int index = 0; index < count; ++index) {
        // Two items give "A and B"; three give "A, B, and C", because the pass before has already
        // added the comma after B. Of eight items the first six are shown, with the joining word
        // before the sixth.
        if (index > 0 && index == count - 1)
            text += (count == 2 ? " " : "") + words.andWord + " ";
        text += describeItem(state, words, *described[static_cast<std::size_t>(index)]);
        if (index < count - 1 && count > 2)
            text += ", ";
    }
    return text;
}

} // namespace screens
