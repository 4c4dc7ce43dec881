// The missions that a player's diplomats and spies run against other players.
#pragma once

#include "core/scenario/fixed_orders.h"
#include "core/scenario/small_records.h"

#include <cstdint>
#include <optional>

namespace rules {

class City;
class GameState;
class Leader;

/// What a mission costs and how likely it is to succeed, before the agents' experience counts.
struct MissionTerms {
    int cost = 0;
    int chance = 0; ///< percent
};

/// One player's diplomats or spies. A mission is prepared, paid for and decided in one go.
class MissionSet {
public:
    MissionSet(GameState& state, core::Agent agents) : type(agents), m_state(state) {}

    /// Whether these agents can be sent out at all just now.
    bool isAvailable() const;
    /// Embassies and moles are started at one of the player's own cities, all else at a foreign one.
    bool isMissionAvailable(core::Mission which, bool atOwnCity) const;
    /// In gold, at the lowest safety level; 0 when the id names no city.
    int missionCost(core::Mission which, int cityId) const;

    /// Lets the local player choose and run missions at the city until it has had enough.
    void chooseMission(int cityId);
    /// Finds the mission's target, asking the local player where it has a choice, and runs it. `target` is the
    /// owner itself to let the local player pick a nation. True when it was carried out, whatever came of it.
    bool startMission(core::Mission which, int target);

    /// The terms at the safety level that the owner chooses; none when it backs out.
    std::optional<MissionTerms> chooseSafety(core::Mission which, int cityId) const;
    void prepare(core::Mission which, const City& city, MissionTerms terms);
    /// Pays for the prepared mission and draws its result. False when the city is gone or the gold is short.
    bool execute();

    void serialize(core::Archive& archive);

    int owner = -1;
    std::uint8_t chance = 0;
    core::Mission mission = core::Mission::BuildEmbassy;
    core::Agent type;
    int targetCity = 0;
    int targetOwner = 0;
    int value = 0;
    int cost = 0;

private:
    bool diplomaticMissionsAvailable() const;
    bool spyMissionsAvailable() const;
    Leader& player() const;

    GameState& m_state;
};

} // namespace rules
