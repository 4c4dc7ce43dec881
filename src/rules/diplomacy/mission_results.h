#pragma once

namespace rules {

class City;
class MissionSet;

/// Draws the result of the mission that the agents have prepared against the city, and brings it about.
void decideMission(const MissionSet& agents, City& target);

} // namespace rules
