// How a computer player comes to a human with a proposal. The local player sees it on the negotiation screen.
#pragma once

namespace rules {
class Leader;
}

namespace ai {

/// May propose peace, demand tribute, or offer a trade or a treaty.
void approachHuman(rules::Leader& player, int human);
/// Offers a trade, if the player can think of one and, unless `greeting`, feels like it. True when it did.
bool offerHumanDeal(rules::Leader& player, int human, bool greeting);

} // namespace ai
