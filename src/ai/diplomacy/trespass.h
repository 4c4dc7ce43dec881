// Foreign units in a player's territory. Only between a human and another player is anything made of them.
#pragma once

namespace rules {
class Leader;
}

namespace ai {

/// Adds this turn's trespassers to the player's tallies and flags; a turn without any halves a tally.
void tallyTrespass(rules::Leader& player);
/// Whether a complaint is pending and the tally high enough for it.
bool isComplaintDue(const rules::Leader& player, int other);

// These two settle the pending complaint, and call on the other player when it is the local one.
void complainAboutTrespass(rules::Leader& player, int other);
void orderOutOfTerritory(rules::Leader& player, int other);

/// Whether the other player has troops enough in the player's territory to be a threat: one for every three cities.
bool hasForeignTroopPresence(const rules::Leader& player, int other);

} // namespace ai
