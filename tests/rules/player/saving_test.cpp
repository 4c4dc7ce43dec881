/*
 * Pins down the saved form of a Leader and the state of a nation at the start of a game. writeData
 * yields a chunk: a header, a block of fixed size, then lists and arrays whose lengths depend on
 * the deals and the rules. The tests compare single words of that chunk with known values, read it
 * back into a second game, and damage one word at a time. readData returns the number of bytes it
 * consumed, or 0 when it refuses the data.
 */
#include "core/io/archive.h"
#include "tests/rules/support/tiny_game.h"

#include <cstring>

namespace rules {
namespace {

// Offsets in these tests count from the end of this header, whose first four bytes are the tag
// LEAD.
constexpr std::size_t kChunkHeader = 8;
// The deal lists begin right after this block, so their offsets are written relative to it.
constexpr std::size_t kBlockSize = 4468;

class PlayerRecord : public TinyGame {
protected:
    base::Bytes bytesOf(const Leader& leader)
    {
        base::Bytes bytes;
        leader.writeData(bytes);
        return bytes;
    }

    static int intAt(const base::Bytes& bytes, std::size_t offset)
    {
        int value = 0;
        // Copied with memcpy because a word in the byte buffer need not be aligned for an int.
        std::memcpy(&value, &bytes.at(kChunkHeader + offset), sizeof value);
        return value;
    }

    static void patch(base::Bytes& bytes, std::size_t offset, int value)
    {
        std::memcpy(&bytes.at(kChunkHeader + offset), &value, sizeof value);
    }
};

TEST_F(PlayerRecord, ANewNationIsAtWarOnlyWithTheBarbariansAndAtPeaceByTreaty)
{
    EXPECT_TRUE(player(kHuman).isAtWarWith(0));
    EXPECT_TRUE(player(0).isAtWarWith(kHuman));
    EXPECT_FALSE(player(0).isAtWarWith(0));
    EXPECT_FALSE(player(kHuman).isAtWarWith(kRival));
    ASSERT_EQ(player(kHuman).countDealsWith(kRival), 1);
    // Peace is a deal with a single treaty item, not just the absence of war.
    EXPECT_EQ(player(kHuman).agreements[kRival][0].items, IntList{DealItem::treaty(Treaty::Peace)});
    EXPECT_EQ(player(kHuman).unitCount, 2);
    EXPECT_FALSE(player(9).ruleArrays);
}

TEST_F(PlayerRecord, SettingUpAgainForgetsTheLastGameAndGivesTheNationsOwnStart)
{
    state.game.ruleOptions = RuleOption::RaceAbilities;
    state.game.difficulty = 5;
    state.scenario.rules.defaultDifficulty = 1;
    // A negative treasury in the rules must end up as 0 gold, not as a debt.
    state.scenario.rules.startingTreasury = -5;
    state.scenario.techs[1].era = 0;
    // Technology 2 belongs to the second era, so it is withheld at the start although the nation
    // lists it among its free ones.
    state.scenario.techs[2].era = 1;
    state.scenario.races[4].freeTechs = {1, 2, -1, -1};
    state.scenario.races[4].traitFlags = core::Trait::Expansionist;
    Leader& rival = player(kRival);
    addCity(kRival, kCentre);
    rival.destroyedBy = kHuman;

    rival.setUpForNewGame(4);

    EXPECT_TRUE(rival.isAlive());
    EXPECT_EQ(state.cities.count(), 0);
    EXPECT_EQ(rival.unitCount, 3) << "with a scout";
    // The level comes from the rules' default of 1 and not from the game's difficulty of 5.
    EXPECT_EQ(rival.level, 1);
    EXPECT_EQ(rival.gold, 0);
    EXPECT_EQ(rival.destroyedBy, -1);
    EXPECT_TRUE(rival.hasTech(1));
    EXPECT_FALSE(rival.hasTech(2));
}

TEST_F(PlayerRecord, FieldsLieAtTheirPlacesInTheFile)
{
    Leader& leader = player(kRival);
    leader.setGold(1234);
    leader.anarchyTurns = 3;
    leader.futureTechs = 4;
    leader.taxRate = 2;
    leader.relations[3].razedCity = 5;
    leader.warWearinessAgainst[1] = 6;
    leader.paymentPerTurn[2] = 7;
    leader.embargoPartners[1].add(3);
    leader.storedQueue[1] = Build::unit(9);
    leader.colour = 10;
    const base::Bytes bytes = bytesOf(leader);

    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "LEAD");
    // The treasury is spread over two words, and just their sum is the amount.
    EXPECT_EQ(intAt(bytes, 40) + intAt(bytes, 44), 1234);
    // Each pair is an offset and the word expected there. The relations start at 348 and take 76
    // bytes per player, so word 16 of player 3 lies at 348 + 228 + 64 = 640. The embargo partner 3
    // appears as bit 3, which is 8, and the stored unit 9 as its index followed by 2 for its kind.
    const std::pair<std::size_t, int> fields[] = {
        {0, kRival},   {128, 3},      {232, 4},      {312, 2},  {344, 2},  {348 + 3 * 76 + 16 * 4, 5},
        {3164 + 4, 6}, {3548 + 8, 7}, {4060 + 4, 8}, {4196, 9}, {4200, 2}, {4260, 10},
        {4444, 1}};
    for (const auto& [offset, value] : fields)
        EXPECT_EQ(intAt(bytes, offset), value) << "at " << offset;

    // No deal with the barbarians; with player 1 a header of one item, then the peace treaty.
    const int lists[] = {0, 2, -1, 1, 0, 0, 0, 0};
    for (std::size_t i = 0; i < std::size(lists); ++i)
        EXPECT_EQ(intAt(bytes, kBlockSize + 4 * i), lists[i]) << "word " << i;

    const core::RuleSet& rules = state.scenario;
    const int arrays = 11 * rules.buildingCount() + 6 * rules.unitTypeCount() + 2 * rules.rules.spaceshipPartKinds() +
                       97 * rules.goodCount() + 16 * state.world.continentCount();
    // The 4476 bytes are header and block. Each of 32 players has a list length of 4 bytes, and 30
    // of them a peace deal of two 12-byte entries; the barbarians and the rival itself have none.
    EXPECT_EQ(leader.dataSize(), 4476 + 32 * 4 + 30 * 24 + arrays + 24 + 40 + 40 + 4);
}

TEST_F(PlayerRecord, ReadsBackWhatItWrote)
{
    Leader& human = player(kHuman);
    human.customNames.nationNoun = "X";
    human.registerDeal(kRival, {}, {DealItem::gold(Payment::PerTurn, 3), DealItem::treaty(Treaty::RightOfPassage)});
    // Fills the queue to its capacity, the largest length that has to survive the round trip.
    for (int i = 0; i < ResearchQueue::kCapacity; ++i)
        human.research.append(i % 50);

    const std::unique_ptr<GameState> other = freshState();
    for (const int slot : {kHuman, 20}) {
        const base::Bytes bytes = bytesOf(player(slot));
        ASSERT_EQ(other->leader(slot).readData(bytes), std::ssize(bytes));
        // Comparing the bytes written again also covers fields that no other check here looks at.
        EXPECT_EQ(bytesOf(other->leader(slot)), bytes);
    }
    EXPECT_EQ(other->leader(kHuman).nationNoun().text, "X");
    EXPECT_EQ(other->leader(kHuman).nationName().text, human.race().name);
    // The treaty of peace from the start of the game, and the deal registered above.
    EXPECT_EQ(other->leader(kHuman).agreements[kRival].size(), 2U);
}

TEST_F(PlayerRecord, RefusesWhatDoesNotFitTheRules)
{
    const base::Bytes sound = bytesOf(player(kRival));
    const struct {
        const char* what;
        std::size_t offset;
        // Each row overwrites one word of a chunk that is otherwise in order. The counts of 1 <<
        // 30 matter because multiplying them by an entry's size exceeds a 32-bit int, so they must
        // be refused before any size is derived from them. The last row changes the final word,
        // the length of an empty queue, to promise an entry that does not follow.
        int value;
    } faults[] = {
        {"another slot", 0, kThird},
        {"nation", 4, 99},
        {"level", 20, -1},
        {"government", 132, 99},
        {"era", 216, 4},
        {"research", 224, 9999},
        {"continents", 328, 1 << 30},
        {"negative continents", 328, -1},
        {"length of a deal list", kBlockSize, 1 << 30},
        {"item without a header", kBlockSize + 8, 0},
        {"header of too many items", kBlockSize + 12, 2},
        {"item that does not last", kBlockSize + 20, 9},
        {"queue length", sound.size() - kChunkHeader - 4, 1},
    };
    for (const auto& fault : faults) {
        base::Bytes bytes = sound;
        patch(bytes, fault.offset, fault.value);
        // A new game for each row keeps one refused read from influencing the next.
        EXPECT_EQ(freshState()->leader(kRival).readData(bytes), 0) << fault.what;
    }
}

} // namespace
} // namespace rules
