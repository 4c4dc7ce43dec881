/*
 * Checks the foreign advisor on two levels. The first tests call the free functions that work out
 * relation lines, junctions and crossed pairs, on a small game with no screen. The later ones
 * start the program, open the page with F4 and judge it by its slots, child widgets and canvas
 * pixels. Contacts are made before the page opens, and a leader's slot is looked up through the
 * page. A spy takes the place of the diplomacy screen, so a meeting can be observed and can change
 * the game while it runs.
 */
#include "screens/advisors/foreign_page.h"

#include "core/mapdraw/player_palettes.h"
#include "core/scenario/fixed_orders.h"
#include "interface/context.h"
#include "interface/style/interface_art.h"
#include "rules/game/game_state.h"
#include "rules/history/screen_records.h"
#include "rules/player/leader.h"
#include "screens/advisors/advisor_screen.h"
#include "tests/app/support/program_rig.h"
#include "tests/rules/support/tiny_game.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace screens {
namespace {

using engine::Key;
using foreign::Agreement;
using foreign::Page;
using foreign::RelationLine;
using testing::ElementsAre;
using testing::FieldsAre;

// Builds a chain of acquaintance: the human has contact with the rival, and the rival with the
// third nation. Human and third are not introduced here, so relations between the other two test
// what the viewer may know.
class ForeignRelations : public rules::TinyGame {
protected:
    ForeignRelations()
    {
        // The index is the portrait slot and the value the player in it, with -1 for an empty
        // slot. Relation lines are expressed in slots, not players.
        record.portraitPlayer = {kHuman, kRival, kThird, -1, -1, -1, -1, -1};
        // Just the viewer's own portrait starts selected while the switches are on, so a test can
        // close one gate at a time.
        record.portraitSelected = {1, 0, 0, 0, 0, 0, 0, 0};
        record.showAgreement = {1, 1, 1, 1, 1};
        record.showTrade = {1, 1, 1};
        player(kHuman).makeContact(kRival);
        player(kRival).makeContact(kThird);
    }

    std::vector<RelationLine> lines(Page page = Page::Agreements)
    {
        return foreign::relationLines(state, record, kHuman, page);
    }

    rules::ForeignAdvisorRecord record;
};

TEST_F(ForeignRelations, OnlyLinesTouchingASelectedPortraitAndOfWhichTheViewerKnowsAreDrawn)
{
    // In the expected lines the first field is the kind, the next two are slots, and the last is a
    // third slot or -1 when the relation joins two nations.
    player(kHuman).pacts[kRival].set(rules::Pact::MutualProtection);
    player(kHuman).pacts[kRival].set(rules::Pact::RightOfPassage);
    // This war runs between slots 1 and 2. Slot 0 is the one selected at first, so the war must be
    // missing from the first expectation.
    player(kRival).declareWar(kThird);
    const auto contact = static_cast<int>(Agreement::Contact);
    EXPECT_THAT(lines(),
                ElementsAre(FieldsAre(contact, 0, 1, -1), FieldsAre(static_cast<int>(Agreement::Pact), 0, 1, -1),
                            FieldsAre(static_cast<int>(Agreement::Passage), 0, 1, -1)));

    // Selecting the rival makes its contact and war with the third nation candidates too, yet the
    // count stays at three until the embassy exists.
    record.portraitSelected = {0, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_THAT(lines(), testing::SizeIs(3)) << "the war of two others is news only with an embassy";
    player(kHuman).embassy[kRival] = true;
    EXPECT_THAT(lines(), testing::Contains(FieldsAre(static_cast<int>(Agreement::War), 1, 2, -1)));

    // The two gates are closed in turn: first no agreement kind is switched on while a portrait is
    // selected, then the kinds are back on with no portrait selected. Either alone must empty the
    // result.
    record.showAgreement = {};
    EXPECT_THAT(lines(), testing::IsEmpty());
    record.portraitSelected = {};
    record.showAgreement = {1, 1, 1, 1, 1};
    EXPECT_THAT(lines(), testing::IsEmpty()) << "nothing is selected";
}

TEST_F(ForeignRelations, AnAllianceMeetsAwayFromThePortraitsAndMakesTheLinesItCrossesStandAside)
{
    // The entry is indexed by the third nation and the bit names the partner. The line therefore
    // joins slots 0 and 1 and carries slot 2 in its last field, which is -1 for the two-sided
    // relations.
    player(kHuman).allies[kThird].set(kRival, true);
    const auto alliance = static_cast<int>(Agreement::Alliance);
    EXPECT_THAT(lines(), testing::Contains(FieldsAre(alliance, 0, 1, 2)));

    // The middle of the three centres, (415, 371), lies in none of their portraits.
    EXPECT_EQ(foreign::junction(1, 2, 7), (base::Point{415, 371}));
    // That of the top three, (415, 205), lies in the top one, and moves half-way toward (363, 350).
    EXPECT_EQ(foreign::junction(0, 1, 2), (base::Point{389, 277}));
    EXPECT_THAT(foreign::crossedPairs(6, 0, 1), ElementsAre(std::pair{0, 7}, std::pair{1, 4}));
    EXPECT_THAT(foreign::crossedPairs(0, 1, 2), testing::IsEmpty());
}

// Replaces the diplomacy screen: it notes whom the meeting was with and whether the advisors could
// still be found at that moment, then runs the test's own meeting. The starting values make a spy
// that was not called fail the expectations.
struct NegotiationSpy final : interface::Negotiations {
    explicit NegotiationSpy(test::ProgramRig& rig) : rig(rig) {}

    void openDiplomacy(int other, bool /*confirmed*/) override
    {
        with = other;
        advisorsWereShown = rig.driver.find("ADVISORS") != nullptr;
        // Calling an empty std::function throws, and a test that merely watches leaves this one
        // empty.
        if (meeting)
            meeting();
    }

    std::function<void()> meeting;

    test::ProgramRig& rig;
    // Neither a player's number nor the -1 used for an empty slot, so it cannot be mistaken for a
    // real call.
    int with = -2;
    bool advisorsWereShown = true;
};

class ForeignPageTest : public testing::Test, public test::ProgramRig {};

TEST_F(ForeignPageTest, ADoubleClickOnALeaderAsksForAMeetingAndTheAdvisorComesBack)
{
    startEarlyGame();
    // The assignment yields the owning pointer itself, so dereferencing it and casting back gives
    // access to the spy while the screens keep ownership. The reference holds until that pointer
    // is replaced.
    auto& spy =
        dynamic_cast<NegotiationSpy&>(*(context().screens().negotiation = std::make_unique<NegotiationSpy>(*this)));
    const int other = 2;
    player().makeContact(other);
    driver.press(Key::F4);
    auto& page = dynamic_cast<ForeignAdvisorScreen&>(driver.waitFor("FOREIGN_ADVISOR"));
    // Slot 0 is skipped, as the player's own. The search has no upper bound and relies on the
    // contact made above to give this leader a slot.
    int slot = 1;
    while (page.playerIn(slot) != other)
        ++slot;
    const base::Point portrait = foreign::portraitRect(slot).centre();

    // A single click moves the selection: slot 0 goes off and the clicked slot comes on. The
    // comparisons become 0 or 1, so this expectation needs the leader to sit in slot 1 or 2.
    driver.click(portrait);
    EXPECT_THAT(game().history.foreignAdvisor.portraitSelected, ElementsAre(0, slot == 1, slot == 2, 0, 0, 0, 0, 0));
    driver.doubleClick(portrait);
    EXPECT_EQ(spy.with, other);
    // During the meeting the advisors had to be gone, yet the page is back afterwards without
    // another key press.
    EXPECT_FALSE(spy.advisorsWereShown);
    EXPECT_TRUE(driver.waitFor("FOREIGN_ADVISOR").isShown());
}

TEST_F(ForeignPageTest, APactSignedInAMeetingFromThePageAddsItsRowToTheLegend)
{
    startEarlyGame();
    auto& spy =
        dynamic_cast<NegotiationSpy&>(*(context().screens().negotiation = std::make_unique<NegotiationSpy>(*this)));
    const int other = 2;
    player().makeContact(other);
    driver.press(Key::F4);
    auto& page = dynamic_cast<ForeignAdvisorScreen&>(driver.waitFor("FOREIGN_ADVISOR"));
    // The legend's check boxes stand one below the other, the pact's third.
    const auto pactBoxShown = [&] {
        // The third row has index 2, so its box is at y 329 + 66 = 395. A child at that place that
        // exists but is hidden counts as not shown.
        return std::ranges::any_of(page.children(), [](const engine::Widget* child) {
            return child->position() == base::Point{745, 329 + 2 * 33} && child->isShown();
        });
    };
    // Without this check, a box that was visible from the start would let the final expectation
    // pass whatever the meeting did.
    ASSERT_FALSE(pactBoxShown());

    // Runs inside openDiplomacy, so the pact is signed while the page is away and has to be
    // noticed on its return.
    spy.meeting = [&] { player().pacts[other].set(rules::Pact::MutualProtection); };
    int slot = 1;
    while (page.playerIn(slot) != other)
        ++slot;
    driver.doubleClick(foreign::portraitRect(slot).centre());
    ASSERT_EQ(spy.with, other);
    driver.waitFor("FOREIGN_ADVISOR");
    driver.pass(100);
    EXPECT_TRUE(pactBoxShown());
}

/// The contrast of two 5-5-5 colours, from 1 (none) to 21 (black on white).
double contrast(std::uint16_t first, std::uint16_t second)
{
    // Relative luminance of a 5-5-5 pixel: the channels are scaled to 0..1, made linear with the
    // sRGB curve, then weighted. The weights add up to 1, so white gives 1 and black 0.
    const auto luminance = [](std::uint16_t pixel) {
        const auto channel = [](int value) {
            const double level = value / 31.0;
            return level <= 0.04045 ? level / 12.92 : std::pow((level + 0.055) / 1.055, 2.4);
        };
        // Shifts bind tighter than the bitwise and, so red comes from bits 10 to 14, green from 5
        // to 9 and blue from 0 to 4.
        return 0.2126 * channel(pixel >> 10 & 31) + 0.7152 * channel(pixel >> 5 & 31) + 0.0722 * channel(pixel & 31);
    };
    const double one = luminance(first);
    const double other = luminance(second);
    const double darker = std::min(one, other);
    const double lighter = std::max(one, other);
    // The offset keeps a black pixel from causing a division by zero and sets the ends of the
    // scale: 1.05 / 0.05 = 21 for black and white, and 1 for equal colours.
    return (lighter + 0.05) / (darker + 0.05);
}

TEST_F(ForeignPageTest, EveryLeadersNameStandsOutFromWhatIsBehindIt)
{
    startEarlyGame();
    const interface::PlayerColours& colours = context().art().playerColours;
    // Finds the player colour with the least contrast to white, 0x7fff, which is the hardest one
    // to read on a light ground.
    const auto palest = [&] {
        int best = 0;
        for (int colour = 1; colour < core::kColourCount; ++colour) {
            if (contrast(colours.entry(colour, core::kLineColourEntry).lowWord(), 0x7fff) <
                contrast(colours.entry(best, core::kLineColourEntry).lowWord(), 0x7fff))
                best = colour;
        }
        return best;
    }();
    bool first = true;
    for (const int other : game().livingNations()) {
        if (other == player().id)
            continue;
        player().makeContact(other);
        // std::exchange returns the old value, so the first foreign nation alone receives the
        // palest colour; the rest keep theirs.
        if (std::exchange(first, false))
            game().leader(other).colour = palest;
    }
    driver.press(Key::F4);
    auto& page = dynamic_cast<ForeignAdvisorScreen&>(driver.waitFor("FOREIGN_ADVISOR"));

    for (int slot = 1; slot < foreign::kSlots; ++slot) {
        const int other = page.playerIn(slot);
        if (other < 0)
            continue;
        // The commonest pixel of the first line of the caption is what the name is written on.
        const base::Point corner = foreign::kPortraitCorners[slot];
        // The last slot has its caption above the portrait, the others below it.
        const int top = slot == foreign::kSlots - 1 ? corner.y - 45 : corner.y + 129;
        std::map<std::uint16_t, int> counts;
        for (int y = top; y < top + 12; ++y) {
            for (int x = corner.x; x < corner.x + foreign::kPortraitSide; ++x)
                ++counts[static_cast<std::uint16_t>(page.canvas().getPixel({x, y}))];
        }
        // The projection compares the counts, and first is then the pixel value. This gives the
        // ground as long as the letters cover fewer pixels of one colour than what lies behind
        // them.
        const auto ground = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
        const std::uint16_t ink = colours.lineColour(game().leader(other)).lowWord();
        EXPECT_GE(contrast(ink, ground), 3.0) << std::hex << ink << " on " << ground << std::dec << ", slot " << slot
                                              << ", colour " << game().leader(other).colour;
    }
}

TEST_F(ForeignPageTest, AMetLeadersNameSitsWhollyOnAPlateAndAStrangerHasNone)
{
    startEarlyGame();
    int met = -1;
    for (const int other : game().livingNations()) {
        if (other != player().id && met < 0)
            met = other;
    }
    ASSERT_GE(met, 0);
    player().makeContact(met);
    // Long enough to wrap onto more lines than the plate's least height, short enough for the caption's rectangle.
    game().leader(met).customNames.leaderName = "Keeper of the Seven Rivers";
    driver.press(Key::F4);
    auto& page = dynamic_cast<ForeignAdvisorScreen&>(driver.waitFor("FOREIGN_ADVISOR"));
    const engine::Canvas& canvas = page.canvas();

    const auto captionTop = [](int slot) {
        const base::Point corner = foreign::kPortraitCorners[slot];
        return slot == foreign::kSlots - 1 ? corner.y - 45 : corner.y + 129;
    };
    // A point just outside the portrait's right edge and a little above the caption, where the
    // plate's rim is expected.
    const auto rimCorner = [&](int slot) {
        return base::Point{foreign::kPortraitCorners[slot].x + foreign::kPortraitSide + 6, captionTop(slot) - 3};
    };
    int metSlot = -1;
    for (int slot = 1; slot < foreign::kSlots; ++slot) {
        if (page.playerIn(slot) == met)
            metSlot = slot;
    }
    ASSERT_GT(metSlot, 0);
    // The rim's colour is read from the page, so the test does not depend on a particular value.
    const std::uint32_t rim = canvas.getPixel(rimCorner(metSlot));
    const base::Point corner = foreign::kPortraitCorners[metSlot];

    // The rim runs down the plate's right side; below it no pixel of the name's ink is left.
    int bottom = rimCorner(metSlot).y;
    // Follows the rim down pixel by pixel; the first different pixel ends the plate, which gives
    // its real height for this name.
    while (canvas.getPixel({rimCorner(metSlot).x, bottom + 1}) == rim)
        ++bottom;
    EXPECT_GT(bottom - captionTop(metSlot), 2 * 14) << "a long name makes the plate grow";
    const std::uint32_t ink = context().art().playerColours.lineColour(game().leader(met)).lowWord();
    for (int y = bottom + 1; y < captionTop(metSlot) + 80; ++y) {
        for (int x = corner.x; x < corner.x + foreign::kPortraitSide; ++x) {
            ASSERT_NE(static_cast<std::uint16_t>(canvas.getPixel({x, y})), ink)
                << x << ", " << y << " below " << bottom;
        }
    }

    // A nation without contact can still occupy a slot, so the same corner is probed there and
    // must not show the rim's colour.
    for (int slot = 1; slot < foreign::kSlots; ++slot) {
        if (page.playerIn(slot) >= 0 && page.playerIn(slot) != met) {
            EXPECT_NE(canvas.getPixel(rimCorner(slot)), rim) << "slot " << slot;
        }
    }
}

} // namespace
} // namespace screens
