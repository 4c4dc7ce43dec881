#pragma once

#include <string>
#include <vector>

namespace rules {
class Leader;
class Unit;
} // namespace rules

/// What the unit box says and offers.
namespace interface {

class Context;

/// Its own name or its type's, after its people's if they are not its owner's.
std::string unitTitle(const rules::Unit& unit);
/// The city or the terrain; empty off the map.
std::string placeOf(const rules::Unit& unit);

/// "Roman Despotism (5.5.0)", with the rates of tax, science and luxury.
std::string nationLine(const rules::Leader& player);
/// "4000 BC   10 gold (+2 per turn)"
std::string treasuryLine(const Context& context, const rules::Leader& player);
/// "Golden Age -- Writing (12 turns)"
std::string researchLine(const Context& context, const rules::Leader& player);
/// The three lines above, or only the date when no human plays the game.
std::vector<std::string> playerLines(const Context& context, const rules::Leader& player);

/// The screens that have a button beside the unit box, from the top.
enum class PanelScreen { Diplomacy, Missions, Palace, Histograph, Spaceship };

/// Whether the game has come far enough for the screen to have a use.
bool isOpenedUp(PanelScreen screen, const rules::Leader& player);

} // namespace interface
