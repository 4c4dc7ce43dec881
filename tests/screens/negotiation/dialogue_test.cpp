/*
 * Checks how the negotiation screen picks and fills its lines of dialogue. The first tests work on
 * a bare VariantLayout, which says how a section's lines are divided into blocks, and on
 * variantIndex, which picks a line from them. The next ones need a running game from the rig, and
 * check how items are listed and that the screen has words for its lines. The last test reads the
 * dialogue file itself and holds the number of lines in a section against the layout its
 * directives give.
 */
#include "engine/text/section_text_file.h"
#include "screens/negotiation/deal_words.h"
#include "screens/negotiation/dialogue.h"
#include "tests/screens/negotiation/negotiation_rig.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using rules::DealItem;
using rules::Payment;
using rules::RelationBand;

TEST(VariantIndex, RotatesWithinABlockAndSkipsWholeBlocksOfNationPowerAndMood)
{
    const VariantLayout rotating{.perBlock = 3};
    // With no layer on, race and mood have no effect and the index is the counter modulo 3.
    for (const auto& [counter, index] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 0}})
        EXPECT_EQ(variantIndex(rotating, 5, 0, RelationBand::Furious, counter), index);

    const VariantLayout layered{.byNation = true, .byPower = true, .byMood = true, .perBlock = 2};
    struct Case {
        int race;
        int powerGap;
        RelationBand band;
        int counter;
        int index;
    };
    // Blocks nest as nation, power, mood. A gap of 2 or more takes the first power block, -1 to 1
    // the middle one and -2 the last. Gracious comes first, Furious last, and the bands tried
    // between them share the middle. For race 3, gap 0, Annoyed, counter 3: 2 x 18 + 1 x 6 + 1 x 2
    // + 3 % 2 = 45.
    for (const Case& test : {
             // The second nation's block starts after 3 powers x 3 moods x 2 lines.
             Case{2, 2, RelationBand::Furious, 0, 18 + 0 + 4},
             Case{2, 5, RelationBand::Furious, 1, 18 + 0 + 4 + 1},
             Case{1, 1, RelationBand::Gracious, 0, 6},
             Case{1, -1, RelationBand::Neutral, 0, 6 + 2},
             Case{1, -2, RelationBand::Polite, 0, 12 + 2},
             Case{3, 0, RelationBand::Annoyed, 3, 36 + 6 + 2 + 1},
         })
        EXPECT_EQ(variantIndex(layered, test.race, test.powerGap, test.band, test.counter), test.index)
            << "race " << test.race << " gap " << test.powerGap;
}

TEST(VariantLayout, ReadsItsDirectivesInAnyCaseAndIgnoresOthers)
{
    VariantLayout layout;
    EXPECT_TRUE(layout.apply("POWER 1"));
    EXPECT_TRUE(layout.apply("mood 1"));
    EXPECT_TRUE(layout.apply("random 0"));
    EXPECT_FALSE(layout.apply("advisor Foreign"));
    EXPECT_TRUE(layout.byPower);
    EXPECT_TRUE(layout.byMood);
    // A block holds at least one line, so "random 0" gives 1.
    EXPECT_EQ(layout.perBlock, 1);
    EXPECT_TRUE(layout.apply("orv 2"));
    EXPECT_FALSE(layout.byNation) << "only 1 turns a layer on";
}

class DialogueTest : public test::NegotiationRig {};

TEST_F(DialogueTest, ListsOfItemsReadAsASentenceOfAtMostSix)
{
    meetNeighbour();
    DealWords plain;
    plain.agreements = {"Peace", "Pact", "Passage"};
    plain.maps = {"World map", "Territory map"};
    // Only the payment per turn is spelt out in a list; a lump sum reads simply as "5 gold".
    plain.gold = {"per turn", "lump sum"};
    plain.goldWord = "gold";
    plain.andWord = "and";
    const rules::IntList items{DealItem::map(rules::MapKind::World),    DealItem::gold(Payment::LumpSum, 5),
                               DealItem::gold(Payment::PerTurn, 2),     DealItem::map(rules::MapKind::Territory),
                               DealItem::map(rules::MapKind::World),    DealItem::map(rules::MapKind::World),
                               DealItem::map(rules::MapKind::Territory)};
    const auto first = [&](int count) { return rules::IntList(items.begin(), items.begin() + count); };
    EXPECT_EQ(describeItems(game(), plain, first(1), false), "World map");
    EXPECT_EQ(describeItems(game(), plain, first(2), false), "World map and 5 gold");
    EXPECT_EQ(describeItems(game(), plain, first(3), false), "World map, 5 gold, and 2 gold (per turn)");
    // Seven items go in: the seventh is dropped without a mark, and "and" moves before the sixth.
    EXPECT_EQ(describeItems(game(), plain, items, false),
              "World map, 5 gold, 2 gold (per turn), Territory map, World map, and World map");
    const rules::IntList withPeace{DealItem::treaty(rules::Treaty::Peace), DealItem::map(rules::MapKind::World)};
    // The last argument leaves the peace treaty out, and the one item that remains needs no "and".
    EXPECT_EQ(describeItems(game(), plain, withPeace, true), "World map");
    EXPECT_EQ(describeItem(game(), plain, DealItem::city(4095)), "") << "a city that does not exist has no name";
}

TEST_F(DialogueTest, EveryLineHasWordsWithEveryNameFilledIn)
{
    meetNeighbour();
    // Covers the 40 gold that the partner puts on the table below.
    partner().setGold(100);
    receive({.talkCode = rules::TalkCode::TechTrade,
             .theirItems = {DealItem::gold(Payment::LumpSum, 40)},
             .ourItems = {DealItem::map(rules::MapKind::World)}});
    DiplomacyScreen& shown = screen();
    // A "$" left in the text is a name that was not filled in.
    const auto isWorded = testing::AllOf(testing::SizeIs(testing::Gt(1U)), testing::Not(testing::HasSubstr("$")));
    for (int code = 0; code <= kLastReply; ++code) {
        // Each line is tried with the neighbour as its subject and with -1, which names no nation.
        for (const int argument : {other, -1}) {
            const Spoken spoken{static_cast<Talk>(code), argument};
            EXPECT_THAT(shown.textOf(spoken), isWorded) << "line " << code << " about " << argument;
        }
    }
}

} // namespace
} // namespace screens

namespace screens {
namespace {

TEST_F(DialogueTest, EachOfTheEightyFiveSectionsHoldsAllItsVariants)
{
    startAtTitle();
    const std::vector<std::string_view> keys = dialogueKeys();
    EXPECT_EQ(keys.size(), 85U);
    for (const std::string_view key : keys) {
        engine::SectionTextFile file(engine());
        ASSERT_TRUE(file.openSection(kDialogueFile, key)) << key;
        VariantLayout layout;
        int lines = 0;
        for (std::optional<std::string_view> text = file.nextLine(); text; text = file.nextLine()) {
            // Directives count only ahead of the first line of text. Testing lines before apply()
            // keeps a later "#" line from changing the layout.
            if (text->starts_with('#') && lines == 0 && layout.apply(text->substr(1)))
                continue;
            // Any other "#" line ends the section, whether it follows text or is no directive of
            // the layout.
            if (text->starts_with('#'))
                break;
            // Blank lines are not variants.
            lines += text->empty() ? 0 : 1;
        }
        // Power and mood each triple the blocks: with both on and 2 lines per block, 3 x 3 x 2 =
        // 18.
        const int wanted = (layout.byPower ? 3 : 1) * (layout.byMood ? 3 : 1) * layout.perBlock;
        EXPECT_EQ(lines, wanted) << key;
        EXPECT_GT(wanted, 1) << key << " has a single way of saying it";
    }
}

} // namespace
} // namespace screens
