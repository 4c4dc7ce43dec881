#pragma once

#include "rules/diplomacy/deal.h"
#include "screens/negotiation/deal_table.h"

#include <array>
#include <string>
#include <vector>

namespace rules {
class GameState;
}

namespace screens {

/// The words of the negotiation screen in the labels file, in the order of its section.
enum class NegotiationLabel {
    NoLandUnit,     ///< what a leader threatens with who has no army to name
    They,           ///< "They" gave until now
    GaveUntilNow,   ///<
    We,             ///< "We" ask for, give, gave until now
    Give,           ///<
    Gives,          ///< a leader "gives"
    AskFor,         ///<
    AsksFor,        ///<
    GiveByTreaty,   ///<
    GivesByTreaty,  ///<
    ClearTable,     ///< the three buttons under the table
    ProposalTab,    ///<
    AgreementsTab,  ///<
    Alliance,       ///< before the words of an alliance
    Embargo,        ///< before the words of an embargo
    LastsWithPeace, ///< both sides give something that lasts, and peace is among it
    Lasts,          ///< both sides give something that lasts
    PartlyLasts,    ///< one side does
    AtWar,          ///< in the choice of a nation to meet
    AtPeace,        ///<
    InTreasury,     ///< gold "(120 on hand)"
    Sources,        ///< goods "(2 sources)"
    Count
};

/// The words of which the table's items are made: the sections of the dialogue file and the screen's labels.
struct DealWords {
    static constexpr int kMoodCount = 5;

    std::array<std::string, kMoodCount> moods; ///< by relation band, from the friendliest
    std::array<std::string, kCategoryCount> headings;
    std::array<std::string, 3> agreements; ///< by `Treaty`
    std::string alliance;
    std::string embargo;
    std::array<std::string, 2> maps; ///< by `MapKind`
    std::string communications;
    std::array<std::string, 2> gold; ///< by `Payment`
    std::vector<std::string> labels; ///< by `NegotiationLabel`
    std::string goldWord;
    std::string contactWord;
    std::string andWord;

    const std::string& operator[](NegotiationLabel label) const;
};

/// What the table shows for an item; the name of a city or unit that no longer exists is empty.
std::string describeItem(const rules::GameState& state, const DealWords& words, const rules::DealItem& item);
/// The row's own name, without what the item adds to it.
std::string itemName(const rules::GameState& state, const DealWords& words, const rules::DealItem& item);
/// A whole list, such as "A, B and C"; at most six items, peace left out with `skipPeace`.
std::string describeItems(const rules::GameState& state, const DealWords& words, const rules::IntList& items,
                          bool skipPeace);

} // namespace screens
