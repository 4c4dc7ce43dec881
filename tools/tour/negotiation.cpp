/*
 * Pictures the negotiation screen from a first greeting to a table crowded with items. A test
 * finds a partner, then opens the talk itself or has the partner's meeting received, and both ways
 * end in waiting for the screen. Replies and items are chosen by clicking where the screen says
 * they stand, so the pictures follow the real path of input. The table is filled only after the
 * reply that starts a proposal, and one talk is left with Escape before the next begins.
 */
#include "ai/diplomacy/treaty_items.h"
#include "ai/diplomacy/war_decision.h"
#include "interface/ports/screens.h"
#include "rules/diplomacy/meeting.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/negotiation/diplomacy_screen.h"
#include "screens/negotiation/negotiation_layout.h"
#include "tour/crowded_game.h"
#include "tour/tour.h"

namespace tour {
namespace {

namespace layout = screens::negotiation_layout;
using engine::Key;
using rules::DealItem;
using rules::DealItemType;
using screens::Side;
using screens::Talk;

class NegotiationTour : public Tour {
protected:
    /// A nation that the local player knows and that will talk.
    int neighbour()
    {
        // Contact is made with each unmet nation that is tried, and stays made even if that nation
        // is then passed over. The first to pass the last test ends the search.
        for (const int slot : game().livingNations().without(player().id)) {
            if (!player().hasContact(slot)) {
                player().makeContact(slot);
                game().leader(slot).relationFlags[player().id].clear(rules::RelationFlag::GreetingPending);
            }
            if (ai::warIsWorthContinuing(game().leader(slot), player().id))
                return slot;
        }
        // Throwing ends the test here, so callers can use the returned slot unchecked.
        throw std::runtime_error("nobody to meet");
    }

    screens::DiplomacyScreen& screen()
    {
        // A cast to a reference throws if the widget found under this name is of another type, so
        // no null check is needed.
        return dynamic_cast<screens::DiplomacyScreen&>(driver.waitFor("NEGOTIATION"));
    }

    screens::DiplomacyScreen& meet(int other)
    {
        // The slot is captured by value, so the call does not lean on this function's frame while
        // the screen is waited for.
        call([this, other] { context().screens().negotiation->openDiplomacy(other, true); });
        return screen();
    }

    screens::DiplomacyScreen& receive(rules::Meeting meeting)
    {
        call([this, meeting] { context().screens().negotiation->receive(meeting); });
        return screen();
    }

    void reply(Talk line)
    {
        // A line that the screen does not offer at the moment is passed over without a click or a
        // failure.
        if (const auto place = screen().replyPlace(line))
            driver.click(*place);
    }

    /// Opens every kind of item that the side could give, and puts the first few of each on the table.
    void fillTable(Side side, int perKind)
    {
        for (int kind = 0; kind < screens::kCategoryCount; ++kind) {
            const auto type = static_cast<DealItemType>(kind);
            if (type == DealItemType::Gold || type == DealItemType::Treaty)
                continue;
            // Looked up through the screen for each kind, since the clicks of the kind before have
            // changed the table.
            const screens::DealCategory& category = screen().negotiation().table().category(type);
            if (category.countOf(side) == 0)
                continue;
            // Expansion belongs to the category and not to a side: one opened while filling our
            // side is found open for theirs, and its heading is not clicked again.
            if (!screen().negotiation().isExpanded(type)) {
                if (const auto heading = screen().panelPlace(side, DealItem{type}, true))
                    driver.click(*heading);
            }
            for (int item = 0; item < perKind; ++item) {
                // The rows are listed afresh on each round, because the last click may have
                // changed them, and the first givable one is taken. With perKind at 3 and two
                // givable rows, the third round stops, provided that an item on the table no
                // longer counts as givable.
                const std::vector<const screens::DealRow*> rows =
                    screen().negotiation().table().category(type).listedRows(side);
                const auto givable = std::find_if(rows.begin(), rows.end(),
                                                  [&](const screens::DealRow* row) { return row->canGive(side); });
                if (givable == rows.end())
                    break;
                // A row without a place in the panel cannot be clicked; the rest of this kind is
                // given up and the next kind is tried.
                if (const auto place = screen().panelPlace(side, (*givable)->item))
                    driver.click(*place);
                else
                    break;
            }
        }
    }
};

TEST_F(NegotiationTour, Greeting)
{
    startEarlyGame();
    const int other = neighbour();
    meet(other);
    shoot("negotiation_greeting");
    reply(Talk::UserProposal);
    shoot("negotiation_proposal_empty");
    driver.press(Key::Escape);
}

TEST_F(NegotiationTour, ComputerProposalWarningAndAgreements)
{
    startLateGame();
    const int other = neighbour();
    // The reference is good only while this meeting's screen is open, so it is not used after the
    // Escape below.
    screens::DiplomacyScreen& shown = meet(other);
    reply(Talk::UserProposal);
    fillTable(Side::Ours, 1);
    fillTable(Side::Theirs, 1);
    // The face turns toward its mood over a few seconds.
    driver.pass(4000);
    shoot("negotiation_proposal");
    // With no agreements to show, this picture is left out and the test goes on.
    if (shown.negotiation().hasAgreements()) {
        driver.click(layout::spot(layout::Spot::AgreementsTab).centre());
        // The advice on the proposal would stay a while; the advisor is asked for a word on the partner instead.
        driver.click(layout::spot(layout::Spot::AdviceBox).centre());
        shoot("negotiation_agreements");
        driver.click(layout::spot(layout::Spot::ProposalTab).centre());
    }
    driver.press(Key::Escape);

    // The partner offers its world map for a third of the player's gold, but at least 1: a
    // treasury of 100 gives 33, while one of 2 divides to 0 and is raised to 1.
    receive({.talkCode = rules::TalkCode::TechTrade,
             .other = other,
             .theirItems = {DealItem::map(rules::MapKind::World)},
             .ourItems = {DealItem::gold(rules::Payment::LumpSum, std::max(1, player().gold / 3))}});
    driver.pass(4000);
    shoot("negotiation_consider");
    reply(Talk::UserReject);
    driver.press(Key::Escape);

    // An ultimatum comes after soldiers were asked to leave and stayed: the partner has lost patience, and the
    // title and the face say so.
    game().leader(other).setRelationField(player().id, &rules::RelationRecord::militaryRetract, 2);
    // Both fields are set before the ultimatum is received, so that the screen opens with them in
    // place.
    game().leader(other).setRelationField(player().id, &rules::RelationRecord::passageViolation, 2);
    receive({.talkCode = rules::TalkCode::BorderUltimatum, .other = other, .clearTable = true});
    // The face turns toward its new mood over a few seconds.
    driver.pass(4000);
    shoot("negotiation_warning");
    reply(Talk::UserWillReturnHome);
    driver.press(Key::Escape);
}

TEST_F(NegotiationTour, CrowdedTable)
{
    // The crowded game is played out anew for this test, which makes it slow to start.
    startSavedGame(crowdedGame(paths));
    meet(neighbour());
    reply(Talk::UserProposal);
    // Up to three of each kind go on the table from either side, against one in the test above.
    fillTable(Side::Ours, 3);
    fillTable(Side::Theirs, 3);
    shoot("negotiation_crowded");
    driver.click(layout::spot(layout::Spot::RightPanelDown).centre());
    driver.click(layout::spot(layout::Spot::RightPanelDown).centre());
    driver.click(layout::spot(layout::Spot::TableRightDown).centre());
    shoot("negotiation_crowded_scrolled");
}

} // namespace
} // namespace tour
