// The review of the deals in force, once they have run their term.
#include "ai/diplomacy/treaty_items.h"
#include "ai/player/computer_leader.h"
#include "rules/diplomacy/meeting.h"
#include "rules/game/game_state.h"

#include <algorithm>
#include <optional>

namespace ai {

using rules::Deal;
using rules::DealItem;
using rules::DealItemType;
using rules::DealSides;
using rules::Leader;
using rules::TalkCode;

namespace {

bool keepsThePeace(const Deal& theirs, const Deal& ours)
{
    return holdsItem(theirs.items, kPeace) || holdsItem(ours.items, kPeace);
}

/// Whether the deal ends without a word.
bool lapses(const Leader& player, const Leader& partner, const Deal& theirs, const Deal& ours)
{
    const int turn = player.state.game.turn;
    if (player.isHuman() || partner.isHuman())
        return ours.reviewTurn == turn && (ours.items.empty() || theirs.items.empty());
    return ours.reviewTurn < turn && player.shouldEndDeal(theirs, ours, partner.id);
}

/// Whether a computer player wants a deal with a human on the table again.
bool wantsNewTerms(const Leader& player, const Leader& partner, const Deal& theirs, const Deal& ours)
{
    if (player.isHuman() || !partner.isHuman() || ours.reviewTurn >= player.state.game.turn)
        return false;
    if (keepsThePeace(theirs, ours))
        return theirs.items.size() > 1 || ours.items.size() > 1;
    return !player.evaluateDeal(theirs.items, ours.items, partner.id, {.byRelation = true, .inForce = true}).accepted();
}

/// Ends all of the deal but the peace, which stays until the meeting about it is over.
rules::Meeting withdrawFrom(Leader& player, int other, DealSides deal)
{
    rules::Meeting meeting{.talkCode = TalkCode::Renegotiate,
                           .other = player.id,
                           .theirItems = deal.ours.items,
                           .ourItems = deal.theirs.items};
    if (keepsThePeace(deal.theirs, deal.ours)) {
        meeting.talkCode = TalkCode::RenegotiatePeace;
        meeting.peaceAtStake = true;
        meeting.theirItems = meeting.ourItems = {kPeace};
        std::erase(deal.theirs.items, kPeace);
        std::erase(deal.ours.items, kPeace);
    }
    player.endDeal(other, deal);
    return meeting;
}

/// At most one deal a turn is brought back to the table.
void reviewDealsWith(Leader& player, const Leader& partner)
{
    const int other = partner.id;
    std::optional<rules::Meeting> renegotiation;
    // Ending one deal can end others, so they are counted anew each time.
    for (int index = 0; index < player.countDealsWith(other);) {
        const Deal& ours = player.agreements[other][index];
        const Deal& theirs = partner.agreements[player.id][index];
        if (lapses(player, partner, theirs, ours))
            player.endDeal(other, player.unlinkDeal(other, index));
        else if (!renegotiation && wantsNewTerms(player, partner, theirs, ours))
            renegotiation = withdrawFrom(player, other, player.unlinkDeal(other, index));
        else
            ++index;
    }
    if (renegotiation && partner.isLocal())
        player.state.prompter.openDiplomacy(*renegotiation);
}

/// A protector is a burden when it has wars of its own, and of no use to a player without any.
bool regretsProtection(const Leader& player, const Leader& protector)
{
    for (const int enemy : protector.enemies().without(player.id)) {
        if (!player.isAtWarWith(enemy))
            return true;
    }
    return player.countEnemies(true) == 0;
}

} // namespace

void ComputerLeader::reviewAgreements()
{
    for (const int other : state.livingNations().without(id))
        reviewDealsWith(*this, state.leader(other));
}

bool ComputerLeader::shouldEndDeal(const Deal& theirs, const Deal& ours, int other) const
{
    const auto isUnwanted = [&](const DealItem& received) {
        return received.type == DealItemType::Alliance ||
               (received.type == DealItemType::Embargo && !isAtWarWith(received.value)) ||
               (received.is(rules::Treaty::MutualProtection) && regretsProtection(*this, state.leader(other)));
    };
    const auto isMissed = [this](const DealItem& given) { return given.isGood() && !hasGood(given.value); };
    return std::ranges::any_of(theirs.items, isUnwanted) || std::ranges::any_of(ours.items, isMissed);
}

} // namespace ai
