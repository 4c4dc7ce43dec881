#pragma once

#include "engine/engine.h"
#include "engine/widgets/desktop.h"
#include "interface/ports/screens.h"
#include "rules/city/city.h"
#include "rules/diplomacy/meeting.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"
#include "screens/negotiation/diplomacy_screen.h"
#include "tests/app/support/program_rig.h"

#include <gtest/gtest.h>

namespace test {

/// The real program in an early game, where the local player has met one other nation.
class NegotiationRig : public testing::Test, public ProgramRig {
protected:
    void meetNeighbour(std::uint32_t seed = 1)
    {
        startEarlyGame(seed);
        for (const int slot : game().livingNations().without(player().id)) {
            if (other == -1)
                other = slot;
            else if (third == -1)
                third = slot;
        }
        player().makeContact(other);
        partner().relationFlags[player().id].clear(rules::RelationFlag::GreetingPending);
    }

    rules::Leader& partner() { return game().leader(other); }

    /// On free land, as far from the others as the order of the tiles allows.
    rules::City& foundCity(rules::Leader& founder)
    {
        for (const rules::GameTile& tile : game().world.tiles()) {
            if (!tile.isWater() && tile.owner() == 0 && !tile.hasUnits() &&
                rules::nearestCity(game(), tile.pos()).stepDistance > 4) {
                if (rules::City* city = founder.createCity(tile.pos()))
                    return *city;
            }
        }
        throw std::runtime_error("no room for a city");
    }

    /// Opens a meeting as a computer player would, and waits for the screen.
    screens::DiplomacyScreen& receive(rules::Meeting meeting)
    {
        meeting.other = meeting.other == -1 ? other : meeting.other;
        call([this, meeting] { context().screens().negotiation->receive(meeting); });
        return screen();
    }
    /// As the local player does from the map.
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
    bool isMeeting() { return context().screens().negotiation->isOpen(); }

    /// Clicks the reply, which must be offered.
    void reply(screens::Talk line)
    {
        const std::optional<base::Point> place = screen().replyPlace(line);
        if (!place)
            throw std::runtime_error("reply " + std::to_string(static_cast<int>(line)) + " is not offered");
        driver.click(*place);
    }
    bool offers(screens::Talk line) { return screen().replyPlace(line).has_value(); }

    /// Opens the kind of item in the panel of that side, unless it is open, and clicks the item.
    void offer(screens::Side side, const rules::DealItem& item)
    {
        screens::DiplomacyScreen& shown = screen();
        if (!shown.negotiation().isExpanded(item.type)) {
            const std::optional<base::Point> heading = shown.panelPlace(side, item, /*heading=*/true);
            if (!heading)
                throw std::runtime_error("no heading for the item");
            driver.click(*heading);
        }
        const std::optional<base::Point> row = shown.panelPlace(side, item);
        if (!row)
            throw std::runtime_error("the item is not in the panel");
        driver.click(*row);
    }

    /// Confirms the notices that a deal's effects bring, such as a war on a common enemy.
    void answerNotices()
    {
        for (int notice = 0; notice < 8; ++notice) {
            const engine::Widget* modal = engine().desktop().modalWidget();
            if (!modal || modal->name() == "NEGOTIATION")
                return;
            driver.press(engine::Key::Enter);
        }
    }

    /// Types the sum into the gold popup, which must be open.
    void typeGold(int amount)
    {
        waitForPopup("ASKGOLD");
        for (int erase = 0; erase < 8; ++erase)
            driver.press(engine::Key::Backspace);
        driver.type(std::to_string(amount));
        driver.press(engine::Key::Enter);
    }

    int other = -1;
    int third = -1;
};

} // namespace test
