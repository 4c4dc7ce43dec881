#pragma once

#include "rules/city/city_record.h"

namespace rules {
class City;
class Unit;
} // namespace rules

/// The map's commands that concern the local player's nation and its dealings with others.
namespace interface {

class Context;

/// Opens a negotiation with the owner of a foreign unit in sight. Unless `silent`, the player is asked first.
void contactUnitOwner(Context& context, const rules::Unit& unit, bool silent);
/// Asks against which nation, and with which agents, a mission is to be run.
void pickMissionTarget(Context& context);
/// Offers the missions of the agents that the icon stands for.
void chooseCityMission(Context& context, const rules::City& city, rules::StatusIconKind icon);
/// Does nothing while the player cannot mobilize.
void askMobilization(Context& context);

} // namespace interface
