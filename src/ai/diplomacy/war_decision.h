// Whether, and against whom, a computer player goes to war.
#pragma once

namespace rules {
class Leader;
}

namespace ai {

/// The turn's throws of the dice, on which the player may come to mark a war target.
void considerWar(rules::Leader& player);
/// Marks the most tempting nation as a war target; the war begins when a unit attacks. Gives its slot, or -1.
int chooseWarTarget(rules::Leader& player);
/// Whether the player holds back this time. Draws, unless the two have made peace lately.
bool isReluctantWarTarget(const rules::Leader& player, int other);
int warTargetValue(const rules::Leader& player, int other);

/// Whether the player will talk to the other: not while it has a war goal that it has yet to reach.
bool warIsWorthContinuing(const rules::Leader& player, int other);

/// The lure of a war on the other: that it lies near the player's capital, and that the player dislikes it.
int appetiteForWar(const rules::Leader& player, int other);
/// What is left of the `value` of a war on the other, given the distance, the treaties and the old scores between them.
int discountForRisks(const rules::Leader& player, int other, int value);

} // namespace ai
