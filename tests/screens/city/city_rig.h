#pragma once

#include "interface/orders/orders.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "tests/app/support/program_rig.h"

namespace test {

/// Plays the first move of an early game, as a player would.
inline rules::City& foundCapital(ProgramRig& rig)
{
    while (!interface::selectedUnit(rig.context())->hasStrategy(core::Strategy::Settle))
        rig.driver.type("w");
    rig.driver.type("b");
    rig.answer("NEWCITY");
    rig.driver.pass(3000);
    if (rig.driver.find("city screen"))
        rig.driver.press(engine::Key::Escape);
    rig.dismissUntilPlayersTurn();
    return *rig.player().capital();
}

} // namespace test
