#pragma once

namespace rules {
class Leader;
}

// What the science advisor does to a player's research, without a screen: the path of technologies that the player
// lays out, and the technology that a spy carries home.
namespace screens {

/// Puts the technology at the end of the research path, after whichever of its prerequisites the player lacks and
/// the path does not hold yet, deepest first. Without `append` the path is emptied first. A known technology, or one
/// on the path already, adds nothing; a full path takes no more.
void setResearchGoal(rules::Leader& player, int tech, bool append);

/// Whether the player may leave the science advisor: it has a path, knows everything, or its cities make no science.
bool mayLeaveResearch(const rules::Leader& player);

/// On leaving: drops what has become known from the path, and makes the head of the path the research, which then
/// starts from nothing.
void settleResearchPath(rules::Leader& player);

/// The thief can research it, and the victim knows it.
bool canSteal(const rules::Leader& thief, const rules::Leader& victim, int tech);
bool canStealAny(const rules::Leader& thief, const rules::Leader& victim);
/// Grants it, and notes where it came from when it was what the thief was researching.
void stealTech(rules::Leader& thief, const rules::Leader& victim, int tech);

} // namespace screens
