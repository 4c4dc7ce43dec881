#pragma once

#include "core/io/calendar.h"
#include "core/io/id_table.h"
#include "core/scenario/scenario.h"
#include "rules/combat/combat.h"
#include "rules/game/game.h"
#include "rules/game/strategist.h"
#include "rules/history/history.h"
#include "rules/ports/ports.h"
#include "rules/world/trade_network.h"
#include "rules/world/world.h"

#include <memory>
#include <optional>

namespace rules {

class City;
class Colony;
class Leader;
class Unit;

/// One game: its rules, its world and everything in it. Players, cities and units reach the rest through it.
/// Objects refer to it, so it never moves; a new or loaded game is a new `GameState`.
class GameState {
public:
    GameState(core::Scenario rules, std::unique_ptr<Strategist> strategist, Ports ports);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;
    ~GameState();

    // Players.

    Leader& leader(int slot) { return *m_leaders[slot]; }
    const Leader& leader(int slot) const { return *m_leaders[slot]; }
    bool isLiving(int slot) const { return game.livingPlayers.has(slot); }
    bool isHuman(int slot) const { return game.humanPlayers.has(slot); }
    /// The living players but for the barbarians.
    core::PlayerSet livingNations() const { return game.livingPlayers.without(core::kBarbarians); }

    bool isLocal(int slot) const { return localPlayer == slot; }
    /// Null in a game that nobody at this computer plays.
    Leader* localLeader() { return localPlayer ? &leader(*localPlayer) : nullptr; }
    const Leader* localLeader() const { return localPlayer ? &leader(*localPlayer) : nullptr; }

    /// The rules' record for the size of this world.
    const core::WorldSize& worldSize() const { return scenario.worldSizes[world.characteristics.worldSize]; }

    Strategist& strategist() const { return *m_strategist; }

    /// Deletes the objects that were removed since the last call. Nothing may still refer to them.
    void flushRemovedObjects();

    Prompter& prompter;
    Notifier& notifier;
    Stage& stage;
    Host& host;

    core::Scenario scenario;
    Game game;
    World world;
    TradeNetwork network;
    Combat combat;
    core::ObjectPool pool; ///< What has left the tables this turn.
    core::IdTable<Unit> units{pool};
    core::IdTable<City> cities{pool};
    core::IdTable<Colony> colonies{pool};
    History history;

    /// The slot that the human at this computer leads.
    std::optional<int> localPlayer;
    /// The generator of the model's choices that are not part of the saved sequence: nations at set-up, titles, names.
    base::Rand rand;

    /// Searched first for art and texts; empty when there is none.
    std::string scenarioFolder;
    int startYear = core::kDefaultStartYear;
    int endYear = core::kDefaultEndYear;
    /// Declarations of war since this game was set up or loaded; for the tools' statistics.
    int warsDeclared = 0;

private:
    std::unique_ptr<Strategist> m_strategist;
    std::array<std::unique_ptr<Leader>, core::kPlayerSlots> m_leaders;
};

} // namespace rules
