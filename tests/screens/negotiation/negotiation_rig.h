#pragma once

#include "interface/ports/screens.h"
#include "rules/diplomacy/meeting.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/negotiation/diplomacy_screen.h"
#include "tests/app/support/program_rig.h"

#include <gtest/gtest.h>

namespace test {

/// The real program in an early game, where the local player has met one other nation.
class NegotiationRig : public testing::Test, public ProgramRig {
protected:
    void meetNeighbour()
    {
        startEarlyGame();
        for (const int slot : game().livingNations().without(player().m_iId)) {
            other = slot;
            break;
        }
        player().makeContact(other);
        partner().m_auRelationFlags[player().m_iId].clear(rules::RelationFlag::GreetingPending);
    }

    rules::Leader& partner() { return game().leader(other); }

    /// Opens a meeting as the computer player would, and waits for the screen.
    screens::DiplomacyScreen& receive(rules::Meeting meeting)
    {
        meeting.other = meeting.other == -1 ? other : meeting.other;
        call([this, meeting] { context().screens().negotiation->receive(meeting); });
        return screen();
    }
    screens::DiplomacyScreen& openMeeting()
    {
        call([this] { context().screens().negotiation->openDiplomacy(other, true); });
        return screen();
    }
    screens::DiplomacyScreen& screen()
    {
        return dynamic_cast<screens::DiplomacyScreen&>(driver.waitFor("NEGOTIATION"));
    }
    screens::Negotiation& meeting() { return screen().negotiation(); }

    /// Clicks the reply, which must be offered.
    void reply(screens::Talk line)
    {
        const std::optional<base::Point> place = screen().replyPlace(line);
        ASSERT_TRUE(place) << "reply " << static_cast<int>(line) << " is not offered";
        driver.click(*place);
    }
    bool offers(screens::Talk line) { return screen().replyPlace(line).has_value(); }

    int other = -1;
};

} // namespace test
