#pragma once

#include "base/random.h"
#include "tests/app/support/program_rig.h"

#include <map>

namespace test {

/// Plays a nation with nothing but keys and clicks: settles, improves, garrisons, explores and picks fights. It reads
/// the game to decide, as a player reads the screen, but changes it only through the program.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(ProgramRig& rig) : m_rig(rig), m_driver(rig.driver) {}

    /// Answers whatever comes up. False when the game is over and the title is back; throws when it is stuck.
    bool awaitTurn();
    /// Gives every unit its orders, and ends the turn.
    void playTurn();

    /// How often each popup, menu and screen has come up, by name.
    const std::map<std::string, int>& answered() const { return m_answered; }

private:
    void answer(engine::Widget& modal);
    void command(const rules::Unit& unit);
    void settle(const rules::Unit& settler);
    void patrol(const rules::Unit& soldier);
    void fire(const rules::Unit& artillery);
    void step(int direction);
    void reviewCity();
    base::Point pointAt(core::TilePos pos) const;

    ProgramRig& m_rig;
    Driver& m_driver;
    base::Rand m_rand{1};
    std::map<std::string, int> m_answered;
};

} // namespace test
