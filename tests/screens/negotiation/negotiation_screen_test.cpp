/*
 * Plays diplomatic meetings through the running game screen: clicks, keys and popup answers go in,
 * and the tests read back the table, the leader's line and the state of both nations. A test calls
 * meetNeighbour before any meeting, then opens one itself with openMeeting or lets the other
 * leader call with receive. From there reply, offer, typeGold and answer move the talk along, and
 * Escape or a closing reply ends it. Leaders keep separate records of each other, indexed by
 * leader id, so set-up and checks often touch the player's entry for `other` and the partner's
 * entry for the player. An unfinished proposal outlives its meeting, so the way a test leaves one
 * meeting decides how the next one starts.
 */
#include "ai/diplomacy/treaty_items.h"
#include "core/scenario/tech.h"
#include "engine/popups/popup.h"
#include "interface/animation/leader_head.h"
#include "interface/ports/audio.h"
#include "interface/style/colours.h"
#include "screens/advisors/foreign_page.h"
#include "screens/advisors/foreign_relations.h"
#include "screens/negotiation/negotiation_layout.h"
#include "tests/screens/negotiation/negotiation_rig.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace screens {
namespace {

using engine::Key;
using rules::DealItem;
using rules::IntList;
using rules::Meeting;
using rules::Payment;
using rules::TalkCode;
using rules::Treaty;

// The choices of CONFIRMWAR.
constexpr int kWar = 0;
// Picking this leaves the meeting open, so a test still has to walk out a second time to end it.
constexpr int kKeepPeace = 1;

// The rig supplies the game, the driver and the meeting helpers; this class adds ways to reach a
// state in which an item can be traded, and a complete accepted deal in one call.
class NegotiationScreenTest : public test::NegotiationRig {
protected:
    /// Gives the local player the technologies that allow every kind of treaty and trade, and an embassy.
    void allowEveryTreaty()
    {
        // A technology is granted when it carries at least one of these flags, so one that brings
        // nothing but map trading counts as well.
        constexpr base::Flags<core::TechFlag> kTreatyFlags{
            core::TechFlag::MutualProtection, core::TechFlag::RightOfPassage, core::TechFlag::MilitaryAlliances,
            core::TechFlag::TradeEmbargoes,   core::TechFlag::MapTrading,     core::TechFlag::CommunicationTrading};
        // Whatever the new knowledge brings is told in popups.
        call([&] {
            // Goes through the technologies by index and grants each match outright, without
            // asking whether the player could research it yet.
            for (int tech = 0; tech < std::ssize(game().scenario.techs); ++tech) {
                if (game().scenario.techs[tech].flags.hasAny(kTreatyFlags))
                    player().grantTech(tech);
            }
        });
        // The popups about the new knowledge have to be gone before a meeting is driven, or they
        // would still stand in front of it.
        dismissUntilPlayersTurn();
        // An embassy is recorded by each leader for itself: ours under the partner's slot, theirs
        // under our id. Setting one entry would leave the other side without.
        player().embassy[other] = true;
        partner().embassy[player().id] = true;
    }

    /// A technology that the partner knows and the local player could learn next.
    int techToLearn()
    {
        // The search changes the game: the first technology by index that the player can research
        // is granted to the partner before it is returned. What it finds depends on what the
        // player knows at the time of the call.
        for (int tech = 0; tech < std::ssize(game().scenario.techs); ++tech) {
            if (player().canResearch(tech)) {
                partner().grantTech(tech);
                return tech;
            }
        }
        // Throwing ends the test here; a returned -1 would go on to be used as the index of a
        // technology in a deal.
        throw std::runtime_error("nothing to learn");
    }

    /// The other leader proposes; the local player accepts.
    void accept(const IntList& theirs, const IntList& ours)
    {
        // `theirs` is what the partner gives and `ours` what the local player gives. Either list
        // may be empty, which makes the deal a one-sided one.
        receive({.talkCode = TalkCode::TechTrade, .theirItems = theirs, .ourItems = ours});
        // A failed ASSERT leaves this helper alone, not the test that called it, so the caller
        // carries on with its next check.
        ASSERT_EQ(meeting().mode(), TalkMode::Considering);
        // Items that cannot be traded are dropped from the table one by one, so equal sizes show
        // that the whole proposal arrived. Otherwise a deal with a part left out could be
        // concluded and fail much later, far from its cause.
        ASSERT_EQ(meeting().items(Side::Theirs).size(), theirs.size()) << "an item was not possible";
        ASSERT_EQ(meeting().items(Side::Ours).size(), ours.size()) << "an item was not possible";
        reply(Talk::UserAccept);
        // Concluding a deal can bring up notices; they are answered before the leader's closing
        // line is read.
        answerNotices();
        EXPECT_EQ(meeting().line().line, Talk::Thanks);
        // The meeting is closed so that several deals can be made in a row, each in a meeting of
        // its own.
        driver.press(Key::Escape);
        ASSERT_FALSE(isMeeting());
    }
};

// The greeting is the peaceful one because nations start at peace; a leader at war opens with
// WarGreetings instead.
TEST_F(NegotiationScreenTest, TheLocalPlayerGreetsANeighbourAndLeaves)
{
    meetNeighbour();
    openMeeting();
    EXPECT_EQ(meeting().line().line, Talk::PeaceGreetings);
    EXPECT_TRUE(isMeeting());
    EXPECT_FALSE(screen().textOf(meeting().line()).empty());
    // A reply without words would leave nothing to recognise it by, so the failure message gives
    // its number.
    for (const Spoken& reply : meeting().replies())
        EXPECT_FALSE(screen().textOf(reply).empty()) << static_cast<int>(reply.line);
    reply(Talk::UserProposal);
    EXPECT_EQ(meeting().mode(), TalkMode::Proposing);
    // The table is empty and no peace is at stake, so one Escape closes the meeting with no
    // question asked.
    driver.press(Key::Escape);
    EXPECT_FALSE(isMeeting());
    EXPECT_FALSE(driver.find("NEGOTIATION"));
}

/// The pixels of that colour in the area.
int pixelsIn(const test::Driver& driver, const base::Rect& area, engine::Colour colour)
{
    // Right and bottom are exclusive: an area from y to y + 1 is a single row of pixels. The
    // colour has to match exactly, so in-between shades at the edge of a letter are not counted.
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            count += driver.colourAt({x, y}) == colour ? 1 : 0;
    }
    return count;
}

int pixelsIn(const test::Driver& driver, negotiation_layout::Spot spot, engine::Colour colour)
{
    return pixelsIn(driver, negotiation_layout::spot(spot), colour);
}

TEST_F(NegotiationScreenTest, TheButtonsUnderTheTableAreNamedOnlyWhenTheyHaveSomethingToDo)
{
    using negotiation_layout::Spot;
    constexpr engine::Colour kGrey = engine::Colour::raw(0x4210);
    constexpr engine::Colour kBlue = engine::Colour::raw(0x001f);
    meetNeighbour();
    // Enough to cover the 10 gold offered further down.
    player().setGold(30);
    // The peace that nations start with is a deal in force and would give the agreements tab
    // something to show, so both sides' lists are emptied before the meeting opens.
    player().agreements[other].clear();
    partner().agreements[player().id].clear();
    openMeeting();
    reply(Talk::UserProposal);
    driver.settle();
    // The plate's own picture may hold black pixels, so the count is taken while the button is
    // idle and the name is recognised later by the increase.
    const int blackBefore = pixelsIn(driver, Spot::ClearTable, interface::kBlack);
    // An idle button is the table's picture as it stands: nothing is drawn over its plate.
    engine::Canvas table(engine());
    // The bare table is painted off-screen at full screen size from the origin, so the same point
    // can be read from this canvas and from the display and compared directly.
    ASSERT_EQ(table.create(negotiation_layout::kScreen), base::Status::Ok);
    context().art().picture(negotiation_layout::kCounterFile).drawSolid(table, {});
    for (const Spot spot : {Spot::ClearTable, Spot::ProposalTab, Spot::AgreementsTab}) {
        EXPECT_EQ(pixelsIn(driver, spot, kGrey), 0) << static_cast<int>(spot);
        EXPECT_EQ(pixelsIn(driver, spot, kBlue), 0) << static_cast<int>(spot);
        const base::Rect place = negotiation_layout::spot(spot);
        // Counts every pixel that differs from the bare picture, which also catches drawing in
        // colours that the two counts above do not look for.
        int changed = 0;
        for (int y = place.top; y < place.bottom; ++y) {
            for (int x = place.left; x < place.right; ++x)
                changed += driver.colourAt({x, y}) == engine::Colour::raw(table.getPixel({x, y})) ? 0 : 1;
        }
        EXPECT_EQ(changed, 0) << static_cast<int>(spot);
    }
    // The 0 is a placeholder: offering it brings up the question for the amount, and typeGold
    // supplies the 10.
    offer(Side::Ours, DealItem::gold(Payment::LumpSum, 0));
    typeGold(10);
    driver.settle();
    ASSERT_FALSE(meeting().items(Side::Ours).empty());
    // With something on the table the button has work to do, and its name adds black to the plate.
    EXPECT_GT(pixelsIn(driver, Spot::ClearTable, interface::kBlack), blackBefore);
    EXPECT_EQ(pixelsIn(driver, Spot::ProposalTab, kBlue), 0) << "no agreement is in force";
    driver.press(Key::Escape);
}

TEST_F(NegotiationScreenTest, TheOpenTabTheLitReplyAndTheListsAreMarkedByTheirWritingAlone)
{
    using negotiation_layout::Spot;
    meetNeighbour();
    player().embassy[other] = true;
    // The one deal is the starting peace. It gives the agreements tab something to show, so there
    // are two live tabs and the open one has to be told apart.
    ASSERT_EQ(player().countDealsWith(other), 1);
    openMeeting();
    reply(Talk::UserProposal);
    driver.settle();
    ASSERT_EQ(meeting().view(), TableView::Proposal);
    engine::Canvas table(engine());
    ASSERT_EQ(table.create(negotiation_layout::kScreen), base::Status::Ok);
    context().art().picture(negotiation_layout::kCounterFile).drawSolid(table, {});
    // Counts the pixels of an area that differ from the bare table picture; 0 means that nothing
    // was drawn there.
    const auto changedIn = [&](const base::Rect& area) {
        int changed = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                changed += driver.colourAt({x, y}) == engine::Colour::raw(table.getPixel({x, y})) ? 0 : 1;
        }
        return changed;
    };
    // Beside the open tab's name, left of the replies, and along the right list's edges: the picture as it is.
    const base::Rect tab = negotiation_layout::buttonFace(negotiation_layout::spot(Spot::ProposalTab));
    const base::Rect panel = negotiation_layout::kRightPanel;
    // The strips lie where a frame, a fill or a pointer mark could show: the first 8 columns of
    // the tab's face, the 4 columns from x = 300 to 303 beside the replies, 10 columns before the
    // right panel and 2 after it.
    for (const base::Rect& area :
         {base::Rect{tab.left, tab.top, tab.left + 8, tab.bottom}, base::Rect{300, 350, 304, 720},
          base::Rect{panel.left - 10, panel.top, panel.left, panel.bottom},
          base::Rect{panel.right, panel.top, panel.right + 2, panel.bottom}})
        EXPECT_EQ(changedIn(area), 0) << area.left << "," << area.top;
    driver.press(Key::Escape);
}

TEST_F(NegotiationScreenTest, AButtonsNameStandsInTheMiddleOfItsPlate)
{
    using negotiation_layout::Spot;
    meetNeighbour();
    player().setGold(30);
    openMeeting();
    reply(Talk::UserProposal);
    driver.settle();
    const base::Rect face = negotiation_layout::buttonFace(negotiation_layout::spot(Spot::ClearTable));
    // Reaches 4 rows above and below the plate, so that ink running over its edge is found and
    // fails the bounds checks instead of going unseen.
    const base::Rect reach = face.inflated(0, 4);
    std::vector<int> before;
    // One count for each row, stored from reach.top on, so row y is found again at index y -
    // reach.top.
    for (int y = reach.top; y < reach.bottom; ++y)
        before.push_back(pixelsIn(driver, {face.left, y, face.right, y + 1}, interface::kBlack));
    offer(Side::Ours, DealItem::gold(Payment::LumpSum, 0));
    typeGold(10);
    driver.settle();
    ASSERT_FALSE(meeting().items(Side::Ours).empty());
    // The rows that the name inks.
    int top = reach.bottom;
    // The two limits start crossed over, top at the lower end and bottom at the upper. The first
    // inked row sets both, and if no row is inked, top stays greater than bottom and the ASSERT_LT
    // below reports it.
    int bottom = reach.top;
    for (int y = reach.top; y < reach.bottom; ++y) {
        if (pixelsIn(driver, {face.left, y, face.right, y + 1}, interface::kBlack) > before[y - reach.top]) {
            top = std::min(top, y);
            // One past the inked row, so that bottom is exclusive like the rectangle's own and the
            // gaps above and below are measured alike.
            bottom = std::max(bottom, y + 1);
        }
    }
    ASSERT_LT(top, bottom) << "the clear-table button is named";
    EXPECT_GE(top, face.top);
    EXPECT_LE(bottom, face.bottom);
    // Compares the gap above the name with the gap below it. On a plate from 100 to 120, ink from
    // 105 to 113 leaves gaps of 5 and 7, a difference of 2, which passes; ink from 104 to 112
    // leaves 4 and 8 and fails.
    EXPECT_LE(std::abs((top - face.top) - (face.bottom - bottom)), 3) << top << ".." << bottom;
    driver.press(Key::Escape);
}

TEST_F(NegotiationScreenTest, TheReplyUnderTheStillPointerIsLitWhenTheNextMeetingOpens)
{
    constexpr engine::Colour kBlue = engine::Colour::raw(0x001f);
    meetNeighbour();
    openMeeting();
    // Taken from the screen while the meeting is open, and used after it has closed to check that
    // the next meeting puts the reply in the same spot.
    const std::optional<base::Point> place = screen().replyPlace(Talk::UserProposal);
    ASSERT_TRUE(place);
    ASSERT_NE(meeting().replies().back().line, Talk::UserProposal) << "the last reply is lit anyway";
    // A strip 8 pixels high around the reply's centre: for a reply at y = 400 it covers rows 396
    // to 403, narrow enough to leave the neighbouring replies out of the count.
    const base::Rect line =
        base::Rect::at(negotiation_layout::kSpeech.x, place->y - 4, negotiation_layout::kSpeechWidth, 8);
    EXPECT_EQ(pixelsIn(driver, line, kBlue), 0);
    driver.moveTo(*place);
    driver.settle();
    EXPECT_GT(pixelsIn(driver, line, kBlue), 0);
    driver.press(Key::Escape);
    ASSERT_FALSE(isMeeting());

    // The pointer is not moved again from here on. The new meeting has to light the reply from
    // where the pointer already rests, with no movement to tell it.
    openMeeting();
    driver.settle();
    // If the reply had shifted, the strip measured in the first meeting would be looking at the
    // wrong row.
    ASSERT_EQ(screen().replyPlace(Talk::UserProposal), place);
    EXPECT_GT(pixelsIn(driver, line, kBlue), 0);
    driver.press(Key::Escape);
}

// One long chain of deals in which the order counts: the war ends before the pacts are made, and
// contact with `third` is gained before the alliance and the embargo that name it. A deal that
// fails can therefore make later checks fail too.
TEST_F(NegotiationScreenTest, EveryKindOfItemChangesHandsWhenADealIsConcluded)
{
    meetNeighbour();
    allowEveryTreaty();
    rules::Leader& us = player();
    rules::Leader& them = partner();
    const int we = us.id;
    rules::City& ourCapital = foundCity(us);
    const rules::City& theirCapital = foundCity(them);
    // The second city is the one to be given away; the capital stays with the partner and is where
    // its worker is created later.
    rules::City& theirTown = foundCity(them);
    ASSERT_TRUE(theirCapital.isCapital());

    // Peace: from war.
    us.atWar[other] = them.atWar[we] = true;
    // A treaty binds both nations, so it stands in both lists. Goods, gold, cities and the like
    // stand only in the list of the side that gives them.
    accept({ai::kPeace}, {ai::kPeace});
    EXPECT_FALSE(us.isAtWarWith(other));
    // Two pacts in one deal, each checked from a different leader's record, so that a pact entered
    // for one side alone would have a chance to show.
    accept({ai::kProtection, ai::kPassage}, {ai::kProtection, ai::kPassage});
    EXPECT_TRUE(us.hasPact(other, rules::Pact::MutualProtection));
    EXPECT_TRUE(them.hasPact(we, rules::Pact::RightOfPassage));

    // Contact with a third nation, then an alliance and an embargo against it.
    them.makeContact(third);
    accept({DealItem::communications(third)}, {});
    EXPECT_TRUE(us.hasContact(third));
    // The partner is put at war with `third` while the local player is not, so the war checked
    // after the deal was brought about by the alliance.
    them.atWar[third] = game().leader(third).atWar[other] = true;
    accept({DealItem::alliance(third)}, {DealItem::alliance(third)});
    EXPECT_TRUE(us.allies[third].has(other));
    EXPECT_TRUE(us.isAtWarWith(third));
    accept({DealItem::embargo(third)}, {DealItem::embargo(third)});
    EXPECT_TRUE(us.embargoPartners[third].has(other));

    const int explored = us.tilesExplored;
    accept({DealItem::map(rules::MapKind::World)}, {});
    EXPECT_GT(us.tilesExplored, explored);

    // Chosen this late because the technologies granted at the start change which ones the player
    // can learn next.
    const int tech = techToLearn();
    accept({DealItem::technology(tech)}, {});
    EXPECT_TRUE(us.hasTech(tech));

    them.setGold(100);
    us.setGold(0);
    // The lump sum moves at once: 0 + 60 for us and 100 - 60 = 40 for them. The payment by the
    // turn is only noted down; had the first 3 been due now, our gold would be 57.
    accept({DealItem::gold(Payment::LumpSum, 60)}, {DealItem::gold(Payment::PerTurn, 3)});
    EXPECT_EQ(us.gold, 60);
    EXPECT_EQ(them.gold, 40);
    EXPECT_EQ(us.paymentPerTurn[other], 3);

    accept({DealItem::city(theirTown.id)}, {});
    // The same city object is read after the deal: a city changes its owner and keeps its
    // identity, unlike the unit below.
    EXPECT_EQ(theirTown.ownerId, we);

    rules::Unit* worker = them.createUnit(game().scenario.rules.capturedUnit, theirCapital.pos());
    ASSERT_TRUE(worker);
    // The id is noted beforehand because the unit does not survive the trade. The lookup by id
    // finds nothing afterwards, and the receiver has a unit of the same type in its capital
    // instead.
    const int workerId = worker->id;
    accept({DealItem::unit(workerId)}, {});
    EXPECT_EQ(game().units.objectAt(workerId), nullptr);
    // The new unit's id is not known here, so it is recognised by its type and by standing on the
    // capital's tile.
    const auto workerAtHome = [&] {
        for (const rules::Unit& unit : us.units())
            if (unit.type == game().scenario.rules.capturedUnit && unit.pos == ourCapital.pos())
                return true;
        return false;
    };
    EXPECT_TRUE(workerAtHome());
}

TEST_F(NegotiationScreenTest, GoodsWithoutATradeRouteAreExplainedInsteadOfTraded)
{
    meetNeighbour();
    rules::Leader& them = partner();
    foundCity(player());
    foundCity(them);
    // -1 means that none was found yet; the loop stops at the first luxury, and the ASSERT below
    // keeps a -1 from being used as an index.
    int luxury = -1;
    for (int good = 0; good < std::ssize(game().scenario.goods) && luxury == -1; ++good) {
        if (game().scenario.goods[good].isLuxury())
            luxury = good;
    }
    ASSERT_NE(luxury, -1);
    // With the required technology known, the lack of a trade route is what remains to keep the
    // good off the table.
    player().grantTech(game().scenario.goods[luxury].requiredTech);
    // This is the partner's entry for its own slot: the good is marked as one the partner itself
    // has to give.
    them.goodAccess[luxury][other].active = true;

    openMeeting();
    reply(Talk::UserProposal);
    const DealItem item = DealItem::luxuryGood(luxury);
    // The offer is turned down without a popup: the table stays empty, and the advice text names
    // the partner's nation.
    offer(Side::Theirs, item);
    EXPECT_TRUE(meeting().items(Side::Theirs).empty());
    EXPECT_THAT(screen().adviceText(), testing::HasSubstr(them.nationNoun().text));
}

TEST_F(NegotiationScreenTest, AGoodChangesHandsAlongARoadBetweenTheCapitals)
{
    meetNeighbour();
    rules::Leader& us = player();
    rules::Leader& them = partner();
    // Two capitals on one stretch of free land, five tiles apart, joined by a road that both have seen.
    constexpr int kSteps = 5;
    // onMap may answer with a different position from the one asked for; insisting on the same one
    // keeps the stretch from running over the edge of the map. Such a position is rejected before
    // tileAt is called with it.
    const auto freeLand = [&](core::TilePos pos) {
        const std::optional<core::TilePos> on = game().world.onMap(pos);
        if (!on || *on != pos)
            return false;
        const rules::GameTile& tile = game().world.tileAt(pos);
        // Free means dry, unowned and empty, with the nearest city more than 8 steps away (kSteps
        // + 3), which leaves room for the new capitals.
        return !tile.isWater() && tile.owner() == 0 && !tile.hasUnits() &&
               rules::nearestCity(game(), pos).stepDistance > kSteps + 3;
    };
    std::optional<core::TilePos> west;
    for (const rules::GameTile& tile : game().world.tiles()) {
        bool clear = true;
        // Neighbours along a row are 2 apart in x, so a stretch starting at x = 10 covers 10, 12,
        // 14, 16, 18 and 20: six tiles for five steps, both ends included.
        for (int step = 0; step <= kSteps && clear; ++step)
            clear = freeLand(tile.pos() + core::TilePos{2 * step, 0});
        if (clear) {
            west = tile.pos();
            break;
        }
    }
    ASSERT_TRUE(west) << "no stretch of free land";
    const core::TilePos east = *west + core::TilePos{2 * kSteps, 0};
    rules::City* ourCapital = us.createCity(*west);
    rules::City* theirCapital = them.createCity(east);
    ASSERT_TRUE(ourCapital && theirCapital);
    // Each is its nation's first city here and so becomes the capital; the trade route is to run
    // between capitals.
    ASSERT_TRUE(ourCapital->isCapital() && theirCapital->isCapital());
    for (int step = 0; step <= kSteps; ++step) {
        // The road covers the two city tiles as well, and both nations are marked as having
        // explored each tile of it.
        rules::GameTile& tile = game().world.tileAt(*west + core::TilePos{2 * step, 0});
        tile.setFlags(core::TileFlag::Road);
        tile.explored.add(us.id);
        tile.explored.add(other);
    }
    // The road flags were set straight on the tiles, so the network has to be worked out again
    // before canTradeWith can see the connection.
    game().network.rebuildAll(false);
    ASSERT_TRUE(us.canTradeWith(other, true)) << "the road joins no trade route";

    int luxury = -1;
    for (int good = 0; good < std::ssize(game().scenario.goods) && luxury == -1; ++good) {
        if (game().scenario.goods[good].isLuxury())
            luxury = good;
    }
    ASSERT_NE(luxury, -1);
    us.grantTech(game().scenario.goods[luxury].requiredTech);
    them.goodAccess[luxury][other].active = true;
    // The player must lack the good beforehand, or having it at the end would prove nothing about
    // the deal.
    ASSERT_FALSE(us.hasGood(luxury));

    // Now it may be put on the table from the other's panel.
    openMeeting();
    reply(Talk::UserProposal);
    const DealItem item = DealItem::luxuryGood(luxury);
    offer(Side::Theirs, item);
    EXPECT_EQ(meeting().items(Side::Theirs), IntList{item});
    // Takes the proposal off the table. Simply leaving would keep it for the next meeting, and the
    // partner's own offer below is meant to start clean.
    reply(Talk::UserNeverMind);
    driver.press(Key::Escape);
    ASSERT_FALSE(isMeeting());

    // The other proposes it for gold; once agreed, it flows to the local player.
    us.setGold(100);
    accept({item}, {DealItem::gold(Payment::LumpSum, 40)});
    // The deal is entered twice: the partner notes the good as going to us, and we note it as
    // coming from the partner. The 40 gold leaves us with 100 - 40 = 60.
    EXPECT_TRUE(them.goodAccess[luxury][us.id].active);
    EXPECT_TRUE(us.goodAccess[luxury][other].active);
    EXPECT_TRUE(us.hasGood(luxury));
    EXPECT_EQ(us.gold, 60);
}

TEST_F(NegotiationScreenTest, AGiftIsAcceptedAndRemembered)
{
    meetNeighbour();
    player().setGold(200);
    openMeeting();
    reply(Talk::UserProposal);
    offer(Side::Ours, DealItem::gold(Payment::LumpSum, 0));
    typeGold(80);
    ASSERT_EQ(meeting().items(Side::Ours), IntList{DealItem::gold(Payment::LumpSum, 80)});
    // The partner's memory of its dealings with us, read before the gift, because the check is
    // that it grows and not by how much.
    const int remembered = partner().relations[player().id].recentDealValue;
    reply(Talk::UserGift);
    EXPECT_EQ(meeting().line().line, Talk::ReceiveGift);
    // 200 - 80 = 120: a gift is handed over at once, and the table is cleared so that the same sum
    // is not still lying there to be given again.
    EXPECT_EQ(player().gold, 120);
    EXPECT_GT(partner().relations[player().id].recentDealValue, remembered);
    EXPECT_TRUE(meeting().items(Side::Ours).empty());
}

TEST_F(NegotiationScreenTest, GoldIsAskedForWithinTheTreasuryAndByTheTurnWithinBounds)
{
    meetNeighbour();
    player().setGold(50);
    openMeeting();
    reply(Talk::UserProposal);
    const DealItem lumpSum = DealItem::gold(Payment::LumpSum, 0);
    offer(Side::Ours, lumpSum);
    {
        // The amount is asked in the middle of the meeting's own 1024 x 768.
        const engine::Popup& asking = waitForPopup("ASKGOLD");
        const base::Size size = asking.geometry().size;
        // A popup of 400 x 200, for example, would stand at (312, 284).
        EXPECT_EQ(asking.position(), base::Point((1024 - size.width) / 2, (768 - size.height) / 2));
    }
    // One more than the treasury holds. The sum is refused with a notice and does not reach the
    // table; the full 50 is accepted below, so the limit itself is still allowed.
    typeGold(51);
    answer("NOTENOUGHGOLD");
    EXPECT_TRUE(meeting().items(Side::Ours).empty());
    // Nothing typed for a new sum puts nothing on the table.
    offer(Side::Ours, lumpSum);
    typeGold(0);
    EXPECT_TRUE(meeting().items(Side::Ours).empty());
    offer(Side::Ours, lumpSum);
    typeGold(50);
    EXPECT_EQ(meeting().items(Side::Ours), IntList{DealItem::gold(Payment::LumpSum, 50)});

    // A sum by the turn so large that its value would overflow is held to what a deal may name.
    offer(Side::Ours, DealItem::gold(Payment::PerTurn, 0));
    // The 50 gold in the treasury does not limit a sum by the turn; the typed amount is cut down
    // to 99,999 instead of being refused.
    typeGold(120'000'000);
    // An ASSERT, because the next line reads the second item and must not do so in a shorter list.
    ASSERT_EQ(meeting().items(Side::Ours).size(), 2U);
    EXPECT_EQ(meeting().items(Side::Ours)[1], DealItem::gold(Payment::PerTurn, 99'999));

    // A right click changes a sum; nothing takes it off.
    driver.click(*screen().tablePlace(Side::Ours, 0), platform::MouseButton::Right);
    // Place 0 is the lump sum of 50, the first item offered. Typing 0 for it removes it, and the
    // sum by the turn is left alone.
    typeGold(0);
    EXPECT_EQ(meeting().items(Side::Ours), IntList{DealItem::gold(Payment::PerTurn, 99'999)});
}

// A leader's relations entry for another holds what that other one did. Our entry for `other`
// therefore counts its refusals and payments, and its entry for us counts our demands.
TEST_F(NegotiationScreenTest, AThreatNeedsCreditAndATributeDemandIsPaidOrRefused)
{
    meetNeighbour();
    rules::Leader& us = player();
    rules::Leader& them = partner();
    const int tech = techToLearn();

    openMeeting();
    reply(Talk::UserProposal);
    offer(Side::Theirs, DealItem::technology(tech));
    // With no credit to draw on, the threat is refused. The technology stays on the table, which
    // is why the same threat can simply be repeated afterwards.
    them.credit[us.id] = 0;
    reply(Talk::UserThreat);
    EXPECT_EQ(meeting().line().line, Talk::RejectThreat);
    EXPECT_EQ(us.relations[other].refusedTribute, 1);
    EXPECT_FALSE(us.hasTech(tech));

    // Covered by credit, the same threat succeeds.
    them.credit[us.id] = 1'000'000;
    reply(Talk::UserThreat);
    EXPECT_EQ(meeting().line().line, Talk::GiveTribute);
    EXPECT_TRUE(us.hasTech(tech));
    EXPECT_EQ(us.relations[other].gaveTribute, 1);
    // Two, because the threat that was refused counts as a demand just like the one that
    // succeeded.
    EXPECT_EQ(them.relations[us.id].demandedTribute, 2);
    driver.press(Key::Escape);

    us.setGold(100);
    receive({.talkCode = TalkCode::DemandTribute, .ourItems = {DealItem::gold(Payment::LumpSum, 30)}});
    EXPECT_EQ(us.relations[other].demandedTribute, 1);
    EXPECT_TRUE(offers(Talk::UserWillNotGiveTribute));
    reply(Talk::UserWillGiveTribute);
    // 100 - 30 = 70. The second demand below is refused and leaves this sum untouched.
    EXPECT_EQ(us.gold, 70);
    EXPECT_EQ(them.relations[us.id].gaveTribute, 1);
    driver.press(Key::Escape);

    receive({.talkCode = TalkCode::DemandTribute, .ourItems = {DealItem::gold(Payment::LumpSum, 30)}});
    reply(Talk::UserWillNotGiveTribute);
    EXPECT_EQ(them.relations[us.id].refusedTribute, 1);
    EXPECT_EQ(us.gold, 70);
    // A leader whose demand is refused may back down or go to war, and the set-up does not settle
    // which. Backing down keeps the meeting open and clears the table; war ends the meeting.
    // Either outcome passes.
    if (isMeeting()) {
        EXPECT_EQ(meeting().line().line, Talk::BluffIsCalled);
        EXPECT_TRUE(meeting().items(Side::Ours).empty());
    } else {
        EXPECT_TRUE(them.isAtWarWith(us.id));
    }
}

TEST_F(NegotiationScreenTest, TheComputerCountersAProposalAndTheLocalPlayerAcceptsIt)
{
    meetNeighbour();
    rules::Leader& us = player();
    // Gives the partner something to ask for in return; the counter-offer has to put at least one
    // item on our side.
    us.setGold(500);
    const int tech = techToLearn();
    openMeeting();
    reply(Talk::UserProposal);
    offer(Side::Theirs, DealItem::technology(tech));
    ASSERT_TRUE(offers(Talk::UserAskForCounter));
    reply(Talk::UserAskForCounter);
    ASSERT_EQ(meeting().line().line, Talk::Counter);
    // The terms are now the computer's own, so it stands by them already and the local player's
    // acceptance is enough to conclude the deal.
    EXPECT_TRUE(meeting().computerAgrees());
    EXPECT_FALSE(meeting().items(Side::Ours).empty());
    reply(Talk::UserAccept);
    EXPECT_TRUE(us.hasTech(tech));
    // The agreement belonged to those terms and lapses once they have been carried out.
    EXPECT_FALSE(meeting().computerAgrees());
}

TEST_F(NegotiationScreenTest, APeaceAtStakeHoldsOnlyThroughADealThatKeepsIt)
{
    meetNeighbour();
    rules::Leader& us = player();
    // Used for two meetings: the first is accepted, the second walked out of, so the same offer is
    // seen to end in peace and in war.
    const Meeting renewal{.talkCode = TalkCode::RenegotiatePeace,
                          .peaceAtStake = true,
                          .theirItems = {ai::kPeace},
                          .ourItems = {ai::kPeace}};
    receive(renewal);
    EXPECT_EQ(meeting().demand(), Demand::TakeItOrLeaveIt);
    reply(Talk::UserAccept);
    EXPECT_FALSE(us.isAtWarWith(other));
    // Once the renewed deal is made nothing is at stake any more, and the Escape that follows
    // closes the meeting without a CONFIRMWAR.
    EXPECT_FALSE(meeting().peaceAtStake());
    driver.press(Key::Escape);

    receive(renewal);
    // This time the peace is still open, so leaving has to be confirmed before the meeting ends.
    driver.press(Key::Escape);
    answer("CONFIRMWAR", kKeepPeace);
    EXPECT_TRUE(isMeeting()) << "the local player stayed";
    driver.press(Key::Escape);
    answer("CONFIRMWAR", kWar);
    EXPECT_FALSE(isMeeting());
    EXPECT_TRUE(us.isAtWarWith(other));
    // The war is checked from both sides, since each leader keeps its own record of it.
    EXPECT_TRUE(partner().isAtWarWith(us.id));
}

TEST_F(NegotiationScreenTest, ADealInForceIsReopenedFromTheAgreementsView)
{
    meetNeighbour();
    rules::Leader& us = player();
    us.embassy[other] = true;
    // Every nation starts at peace with every other, by a deal that may be reviewed at once.
    ASSERT_EQ(us.countDealsWith(other), 1);
    openMeeting();
    reply(Talk::UserProposal);
    driver.click(negotiation_layout::spot(negotiation_layout::Spot::AgreementsTab).centre());
    ASSERT_EQ(meeting().view(), TableView::Agreements);
    // A point just inside the table's upper left corner, which falls on the first deal listed.
    driver.click(negotiation_layout::kTable.topLeft() + base::Point{20, 4});
    answer("CONFIRMRENEGOTIATEPEACE", 0);
    EXPECT_EQ(meeting().view(), TableView::Proposal);
    EXPECT_TRUE(meeting().peaceAtStake());
    // The old deal is gone as soon as it is reopened, before new terms exist. The nations are
    // nevertheless still at peace; that is settled only by how this meeting ends.
    EXPECT_EQ(us.countDealsWith(other), 0);
    EXPECT_TRUE(rules::holdsItem(meeting().items(Side::Theirs), ai::kPeace));
    EXPECT_FALSE(us.isAtWarWith(other));

    // Walking out of the reopened peace is war.
    reply(Talk::UserNeverMind);
    answer("CONFIRMWAR", kWar);
    EXPECT_TRUE(us.isAtWarWith(other));
}

TEST_F(NegotiationScreenTest, ADealStillInForceIsListedInTheInactiveGreyAndCannotBeReopened)
{
    constexpr engine::Colour kGrey = engine::Colour::raw(0x4210);
    meetNeighbour();
    rules::Leader& us = player();
    ASSERT_EQ(us.countDealsWith(other), 1);
    // Five turns ahead of the current one, which makes the deal too young to be reopened.
    const int reviewTurn = game().game.turn + 5;
    us.agreements[other][0].reviewTurn = reviewTurn;
    // Each leader holds its own copy of the deal, so the later review turn is set in both.
    partner().agreements[us.id][0].reviewTurn = reviewTurn;
    openMeeting();
    reply(Talk::UserProposal);
    driver.click(negotiation_layout::spot(negotiation_layout::Spot::AgreementsTab).centre());
    ASSERT_EQ(meeting().view(), TableView::Agreements);
    driver.settle();
    EXPECT_GT(pixelsIn(driver, negotiation_layout::kTable, kGrey), 0);
    // An entry that could be opened would be written in black. No black at all on the table means
    // that none is offered as such.
    EXPECT_EQ(pixelsIn(driver, negotiation_layout::kTable, interface::kBlack), 0);

    // The same point that reopens the peace in the test before. Here the click brings no question,
    // and view and deal stay as they were.
    driver.click(negotiation_layout::kTable.topLeft() + base::Point{20, 4});
    EXPECT_EQ(meeting().view(), TableView::Agreements);
    EXPECT_EQ(us.countDealsWith(other), 1);
    driver.press(Key::Escape);
}

TEST_F(NegotiationScreenTest, ALeaderBentOnItsWarWillNotTalkUntilItsGoalIsMet)
{
    meetNeighbour();
    rules::Leader& us = player();
    rules::Leader& them = partner();
    us.atWar[other] = them.atWar[us.id] = true;
    // A goal far out of reach, so the leader refuses to talk; set back to 0 below, it lets the
    // talk begin although the war goes on.
    them.warGoal[us.id] = 1'000'000;
    // Called on the screens directly because a notice is expected in place of a meeting.
    call([this] { context().screens().negotiation->openDiplomacy(other, true); });
    answer("NODIPLOMACY");
    EXPECT_FALSE(isMeeting());

    // Without a goal it talks; the local player picks it from the nations met.
    them.warGoal[us.id] = 0;
    // A slot of -1 names no partner, so the player is asked to pick one first.
    call([this] { context().screens().negotiation->openDiplomacy(-1, true); });
    answer("PICKWHOM", other);
    EXPECT_EQ(meeting().partnerSlot(), other);
    EXPECT_EQ(meeting().line().line, Talk::WarGreetings);
    driver.press(Key::Escape);
    EXPECT_FALSE(isMeeting());
}

TEST_F(NegotiationScreenTest, IgnoringABorderUltimatumIsWarAndObeyingItSendsTheTroopsHome)
{
    meetNeighbour();
    rules::Leader& us = player();
    receive({.talkCode = TalkCode::BorderUltimatum, .clearTable = true});
    EXPECT_EQ(meeting().mode(), TalkMode::Warning);
    EXPECT_TRUE(offers(Talk::UserWillReturnHome));
    // Set while the ultimatum is already on the screen, so the 0 read afterwards is the work of
    // the reply.
    partner().trespass[us.id] = 5;
    reply(Talk::UserWillReturnHome);
    EXPECT_EQ(meeting().line().line, Talk::Overlook);
    EXPECT_EQ(partner().trespass[us.id], 0);
    driver.press(Key::Escape);
    EXPECT_FALSE(us.isAtWarWith(other));

    receive({.talkCode = TalkCode::BorderUltimatum, .clearTable = true});
    // Leaving without an answer counts as ignoring the ultimatum, and so the question about war
    // comes up.
    driver.press(Key::Escape);
    answer("CONFIRMWAR", kWar);
    EXPECT_FALSE(isMeeting());
    EXPECT_TRUE(us.isAtWarWith(other));
}

TEST_F(NegotiationScreenTest, LeavingKeepsAnUnfinishedProposalButNotTheComputers)
{
    meetNeighbour();
    player().setGold(100);
    openMeeting();
    reply(Talk::UserProposal);
    offer(Side::Ours, DealItem::gold(Payment::LumpSum, 0));
    typeGold(10);
    driver.press(Key::Escape);
    openMeeting();
    // The meeting goes straight back to proposing, with the 10 gold still on our side, instead of
    // starting with a greeting.
    EXPECT_EQ(meeting().mode(), TalkMode::Proposing);
    EXPECT_EQ(meeting().items(Side::Ours).size(), 1U);
    driver.press(Key::Escape);

    receive({.talkCode = TalkCode::TechTrade, .theirItems = {DealItem::gold(Payment::LumpSum, 1)}});
    // The partner's own proposal replaces what was kept from the meeting before; the 10 gold does
    // not mix with it.
    EXPECT_TRUE(meeting().items(Side::Ours).empty());
    reply(Talk::UserExit);
    openMeeting();
    EXPECT_EQ(meeting().mode(), TalkMode::Talk);
    EXPECT_TRUE(meeting().items(Side::Theirs).empty());
}

TEST_F(NegotiationScreenTest, AnEnvoyMayBeTurnedAwayAndAnOpenMeetingIsNotOpenedTwice)
{
    meetNeighbour();
    call([this] {
        // An unconfirmed visit asks the player first. Choice 1 sends the envoy away, and no
        // meeting is opened at all.
        context().screens().negotiation->receive({.talkCode = TalkCode::TechTrade,
                                                  .other = other,
                                                  .confirmed = false,
                                                  .theirItems = {DealItem::map(rules::MapKind::World)}});
    });
    answer("CONFIRMDIPLOMACY", 1);
    EXPECT_FALSE(isMeeting());
    EXPECT_FALSE(driver.find("NEGOTIATION"));

    openMeeting();
    // The serial tells one meeting from another: if it is unchanged, the second call left the open
    // meeting in place.
    const int serial = meeting().serial();
    call([this] { context().screens().negotiation->openDiplomacy(other, true); });
    EXPECT_EQ(meeting().serial(), serial);
}

TEST_F(NegotiationScreenTest, AMapTradeIsAskedForOnceAMeeting)
{
    meetNeighbour();
    allowEveryTreaty();
    openMeeting();
    // Whether the partner's map shows anything new depends on the generated world, so the test is
    // skipped rather than failed when the request is not offered.
    if (!offers(Talk::UserMapTrade))
        GTEST_SKIP() << "the neighbour's map holds nothing new";
    reply(Talk::UserMapTrade);
    // The partner may answer with a proposal of its own. It is turned down, which shows that the
    // request is used up even when no maps change hands.
    if (meeting().mode() == TalkMode::Considering)
        reply(Talk::UserReject);
    EXPECT_FALSE(meeting().mayRequest(Request::MapExchange));
    EXPECT_FALSE(offers(Talk::UserMapTrade));
}

TEST_F(NegotiationScreenTest, TheFaceTurnsFriendlierAndAngrierWithTheTalk)
{
    meetNeighbour();
    DiplomacyScreen& shown = openMeeting();
    // The pose that the face is heading for, not the one it shows at the moment. Lower numbers are
    // friendlier, so friendlier means a smaller target and angrier a larger one.
    const int before = shown.headMotion().target();
    reply(Talk::UserProposal);
    const int friendlier = shown.headMotion().target();
    EXPECT_LT(friendlier, before) << "the friendliest pose comes first";
    driver.pass(3000);
    // A proposal that asks everything and gives nothing.
    partner().setGold(1000);
    // The whole treasury of the partner is asked for, with nothing on our side.
    offer(Side::Theirs, DealItem::gold(Payment::LumpSum, 0));
    typeGold(1000);
    driver.pass(3000);
    reply(Talk::UserThreat);
    EXPECT_GT(shown.headMotion().target(), friendlier);
}

TEST_F(NegotiationScreenTest, AComputerPlayerCallsInItsOwnTurn)
{
    meetNeighbour();
    const int tech = techToLearn();
    for (int learnt = 0; learnt < std::ssize(game().scenario.techs); ++learnt) {
        // Looks for a technology that the partner could still learn and we do not know, other than
        // the one it already has to give. Granting it to us leaves both sides with something the
        // other lacks.
        if (partner().canResearch(learnt) && player().hasTech(learnt) == false && learnt != tech) {
            player().grantTech(learnt);
            break;
        }
    }
    // A greeting still waiting to be delivered; the partner's own turn has to act on it and clear
    // the flag.
    partner().relationFlags[player().id].set(rules::RelationFlag::GreetingPending);
    // The part of the partner's turn in which it deals with other nations.
    call([this] { partner().aiUpkeep(); });
    DiplomacyScreen& shown = screen();
    EXPECT_EQ(shown.negotiation().partnerSlot(), other);
    // Which of the two it is depends on whether the partner brings a proposal or only comes to
    // talk, so both are accepted.
    EXPECT_TRUE(shown.negotiation().mode() == TalkMode::Considering || shown.negotiation().mode() == TalkMode::Talk);
    EXPECT_FALSE(partner().relationFlags[player().id].has(rules::RelationFlag::GreetingPending));
    driver.press(Key::Escape);
}

} // namespace
} // namespace screens

namespace screens {
namespace {

/// On the foreign advisor's page, the local player asks to meet another nation.
struct AdvisorWhoCalls final : interface::AdvisorScreens {
    explicit AdvisorWhoCalls(test::NegotiationRig& rig, int nation) : rig(rig), nation(nation) {}

    void open(interface::Advisor page) override
    {
        // Noted before any meeting is opened, so the page asked for is on record whichever way the
        // call goes on.
        opened = page;
        // With -1 the page closes again without calling anyone.
        if (nation != -1)
            rig.context().screens().negotiation->openDiplomacy(nation, true);
    }

    test::NegotiationRig& rig;
    int nation;
    std::optional<interface::Advisor> opened;
};

TEST_F(NegotiationScreenTest, TheMeetingComesBackAfterTheAdvisorUnlessAnotherTookItsPlace)
{
    meetNeighbour();
    player().makeContact(third);
    game().leader(third).relationFlags[player().id].clear(rules::RelationFlag::GreetingPending);
    auto quiet = std::make_unique<AdvisorWhoCalls>(*this, -1);
    // Taken before the move below. The screens own the object from then on, and this reference
    // lets the test change its nation later.
    AdvisorWhoCalls& advisor = *quiet;
    context().screens().advisors = std::move(quiet);
    openMeeting();
    const int serial = meeting().serial();
    driver.click(negotiation_layout::spot(negotiation_layout::Spot::AdvisorPortrait).centre());
    EXPECT_EQ(advisor.opened, interface::Advisor::Foreign);
    // The same serial shows that the old meeting came back, not a new one with the same partner.
    EXPECT_EQ(screen().negotiation().serial(), serial);
    EXPECT_TRUE(driver.find("NEGOTIATION"));

    // From now on the advisor opens a meeting with `third` while the first one is waiting behind
    // it. The new meeting takes its place, so closing it must not bring the first one back.
    advisor.nation = third;
    driver.click(negotiation_layout::spot(negotiation_layout::Spot::AdvisorPortrait).centre());
    EXPECT_EQ(meeting().partnerSlot(), third);
    driver.press(Key::Escape);
    EXPECT_FALSE(isMeeting());
    EXPECT_FALSE(driver.find("NEGOTIATION")) << "the meeting that the advisor ended stays closed";
}

TEST_F(NegotiationScreenTest, AnItemWithoutARowCannotBeGiven)
{
    meetNeighbour();
    const int tech = techToLearn();
    // No city, unit or leader exists under these numbers. Impossible items are dropped one at a
    // time, so the technology beside them still reaches the table.
    receive({.talkCode = TalkCode::TechTrade,
             .theirItems = {DealItem::city(5000), DealItem::unit(90'000), DealItem::technology(tech)},
             .ourItems = {DealItem::alliance(40)}});
    EXPECT_EQ(meeting().items(Side::Theirs), IntList{DealItem::technology(tech)});
    EXPECT_TRUE(meeting().items(Side::Ours).empty());
}

class NegotiationWithoutWordsTest : public test::NegotiationRig {};

TEST_F(NegotiationWithoutWordsTest, AMissingSectionOfTheDialogueLeavesTheTableWorking)
{
    const std::filesystem::path text = std::filesystem::path(userFolder.path()) / "Text";
    std::filesystem::create_directories(text);
    // A dialogue file with a single section, so the leader's lines and the replies find no text.
    // It is written before the meeting that would read it.
    std::ofstream(text / "diplomacy.txt") << "#ANGER_AT_LEVELS\r\nA\r\nB\r\nC\r\nD\r\nE\r\n";
    meetNeighbour();
    player().setGold(20);
    openMeeting();
    EXPECT_TRUE(screen().textOf(meeting().line()).empty());
    EXPECT_TRUE(meeting().replies().empty() == false);
    // Chosen on the meeting itself by its code, without going through the words that the screen
    // has none of.
    meeting().chooseReply({Talk::UserProposal});
    driver.settle();
    EXPECT_EQ(meeting().mode(), TalkMode::Proposing);
    // The 20 gold makes gold available on our side, so the table works from the game's state and
    // not from the dialogue text.
    EXPECT_TRUE(meeting().table().category(rules::DealItemType::Gold).isAvailable(Side::Ours));
    driver.press(Key::Escape);
    EXPECT_FALSE(isMeeting());
}

} // namespace
} // namespace screens

namespace screens {
namespace {

// Uses the real advisor page, where the test with AdvisorWhoCalls puts its own in its place.
TEST_F(NegotiationScreenTest, TheAdvisorsPortraitShowsTheForeignAdvisorAndTheMeetingGoesOn)
{
    meetNeighbour();
    openMeeting();
    const int serial = meeting().serial();
    driver.click(negotiation_layout::spot(negotiation_layout::Spot::AdvisorPortrait).centre());
    driver.waitFor("FOREIGN_ADVISOR");
    // The meeting is only covered, not ended, while the advisor's page is shown.
    EXPECT_TRUE(isMeeting());
    driver.press(Key::Escape);
    // The negotiation screen need not be back the moment the page closes, so its return is waited
    // for.
    EXPECT_TRUE(driver.waitUntil([&] { return driver.find("NEGOTIATION") != nullptr; }));
    EXPECT_EQ(meeting().serial(), serial);
    driver.press(Key::Escape);
    EXPECT_FALSE(isMeeting());
    EXPECT_FALSE(driver.find("NEGOTIATION"));
}

/// Writes down what the music does.
struct MusicLog final : interface::Audio {
    explicit MusicLog(std::vector<std::string>& log) : heard(log) {}
    void lowerEraMusic(int milliseconds) override { heard.push_back("lower " + std::to_string(milliseconds)); }
    void raiseEraMusic(int milliseconds) override { heard.push_back("raise " + std::to_string(milliseconds)); }
    void playDiplomacyMusic(int partner) override { heard.push_back("meeting " + std::to_string(partner)); }
    void fadeOutDiplomacyMusic(int milliseconds) override { heard.push_back("fade " + std::to_string(milliseconds)); }
    // The vector belongs to the test, so the log must be taken out of the context before the
    // test's own variable goes.
    std::vector<std::string>& heard;
};

TEST_F(NegotiationScreenTest, TheGamesMusicPlaysWhileTheAdvisorSpeaksAndTheMeetingsComesBackAfter)
{
    meetNeighbour();
    std::vector<std::string> heard;
    // In place before the meeting opens, so that the change of music at the start is heard too.
    call([&] { context().setAudio(std::make_unique<MusicLog>(heard)); });
    openMeeting();
    const std::string meetingMusic = "meeting " + std::to_string(other);
    EXPECT_THAT(heard, testing::ElementsAre("lower 3000", meetingMusic));
    // Emptied after each step, because ElementsAre compares the whole list and would otherwise
    // count the earlier entries.
    heard.clear();
    driver.click(negotiation_layout::spot(negotiation_layout::Spot::AdvisorPortrait).centre());
    driver.waitFor("FOREIGN_ADVISOR");
    EXPECT_THAT(heard, testing::ElementsAre("raise 2000", "fade 2000"));
    heard.clear();
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return driver.find("NEGOTIATION") != nullptr; }));
    EXPECT_THAT(heard, testing::ElementsAre("lower 3000", meetingMusic));
    heard.clear();
    driver.press(Key::Escape);
    EXPECT_FALSE(isMeeting());
    // Leaving brings the game's music back once.
    EXPECT_THAT(heard, testing::ElementsAre("raise 2000", "fade 2000"));
    // The context would otherwise keep a log that refers to `heard` after the vector is destroyed
    // at the end of this test.
    call([&] { context().setAudio(std::make_unique<interface::Audio>()); });
}

} // namespace
} // namespace screens

namespace screens {
namespace {

TEST_F(NegotiationScreenTest, TheForeignAdvisorOpensAMeetingAndComesBackAfterIt)
{
    meetNeighbour();
    driver.press(Key::F4);
    // A cast to a reference throws if the screen is of another type, so the test stops here
    // instead of going on with a null page.
    auto& page = dynamic_cast<ForeignAdvisorScreen&>(driver.waitFor("FOREIGN_ADVISOR"));
    int slot = 1;
    // A portrait's slot is not the leader's id, so the slot that shows `other` is searched for,
    // starting at 1.
    while (page.playerIn(slot) != other)
        ++slot;
    driver.doubleClick(foreign::portraitRect(slot).centre());
    EXPECT_EQ(meeting().partnerSlot(), other);
    // The page gives way to the meeting while it lasts and is shown again once the meeting is
    // closed, without F4 being pressed a second time.
    EXPECT_FALSE(driver.find("FOREIGN_ADVISOR"));
    driver.press(Key::Escape);
    EXPECT_FALSE(isMeeting());
    EXPECT_TRUE(driver.waitFor("FOREIGN_ADVISOR").isShown());
}

} // namespace
} // namespace screens

namespace screens {
namespace {

TEST_F(NegotiationScreenTest, ALeaderAsksToRenegotiateADealAndTheLocalPlayerLetsItLapse)
{
    meetNeighbour();
    partner().setGold(100);
    const IntList theirs{DealItem::gold(Payment::LumpSum, 10)};
    const IntList ours{DealItem::gold(Payment::PerTurn, 2)};
    receive({.talkCode = TalkCode::Renegotiate, .theirItems = theirs, .ourItems = ours});
    EXPECT_EQ(meeting().demand(), Demand::Renegotiation);
    EXPECT_FALSE(meeting().computerAgrees()) << "the old terms are only on the table to be looked at";
    EXPECT_TRUE(offers(Talk::UserProposal));
    // Letting the deal lapse empties the table and leads back to plain talk, so nothing of the old
    // terms is carried into the next meeting.
    reply(Talk::UserUnderstand);
    EXPECT_EQ(meeting().line().line, Talk::UnderstandResponse);
    EXPECT_TRUE(meeting().items(Side::Theirs).empty());
    EXPECT_EQ(meeting().mode(), TalkMode::Talk);
    driver.press(Key::Escape);

    // The same call again, answered the other way: a proposal takes over the old terms where the
    // reply above cleared them.
    receive({.talkCode = TalkCode::Renegotiate, .theirItems = theirs, .ourItems = ours});
    reply(Talk::UserProposal);
    EXPECT_EQ(meeting().mode(), TalkMode::Proposing);
    EXPECT_EQ(meeting().items(Side::Ours), ours) << "the old terms are the start of the new";
}

} // namespace
} // namespace screens
