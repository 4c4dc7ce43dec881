#include "rules/history/palace_record.h"
#include "rules/history/replay_log.h"

#include <gmock/gmock.h>

namespace rules {
namespace {

using base::Bytes;

void appendWord(Bytes& bytes, std::uint32_t value, int size = 4)
{
    for (int shift = 0; shift < 8 * size; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendTag(Bytes& bytes, std::string_view tag)
{
    bytes.insert(bytes.end(), tag.begin(), tag.end());
}

TEST(RecordChunks, TheReplayLogIsTaggedTurnsOfTaggedEventsWithTheirTexts)
{
    ReplayLog log;
    log.addEvent(2, ReplayEventKind::CityFounded, 3, {5, 258}, "Ur");
    log.addEvent(2, ReplayEventKind::TerritoryChanged, 0, {-1, 7});

    Bytes expected;
    appendTag(expected, "RPLS");
    appendWord(expected, 3);
    for (int turn = 0; turn < 2; ++turn) {
        appendTag(expected, "RPLT");
        appendWord(expected, 5);
        appendWord(expected, turn);
        expected.push_back(1);
        appendWord(expected, 0);
    }
    appendTag(expected, "RPLT");
    appendWord(expected, 5);
    appendWord(expected, 2);
    expected.push_back(0);
    appendWord(expected, 2);
    appendTag(expected, "RPLE");
    appendWord(expected, 6);
    expected.insert(expected.end(), {0, 3, 5, 0, 2, 1, 'U', 'r', 0});
    appendTag(expected, "RPLE");
    appendWord(expected, 6);
    expected.insert(expected.end(), {5, 0, 0xFF, 0xFF, 7, 0, 0});

    Bytes written;
    EXPECT_EQ(log.writeData(written), std::ssize(expected));
    EXPECT_EQ(written, expected);
    EXPECT_EQ(log.dataSize(), std::ssize(expected));

    ReplayLog read;
    EXPECT_EQ(read.readData(expected), std::ssize(expected));
    ASSERT_EQ(read.turns().size(), 3U);
    ASSERT_EQ(read.turns()[2].events.size(), 2U);
    EXPECT_EQ(read.turns()[2].events[0].text, "Ur");
    EXPECT_EQ(read.turns()[2].events[1].text, "");
    EXPECT_EQ(read.turns()[2].events[1].pos, (core::TilePos{-1, 7}));

    expected[0] = 'X';
    EXPECT_EQ(ReplayLog().readData(expected), 0);
}

TEST(RecordChunks, APalaceIsOneHundredFiftyTwoBytesWithoutItsPendingAdditions)
{
    PalaceRecord palace;
    palace.award(Achievement::GreatTrade);
    palace.award(Achievement::ProtectionPact);
    palace.award(Achievement::Culture5000);
    palace.build(3, 2);
    palace.markAnnounced();

    Bytes expected;
    appendTag(expected, "PALV"); // the tag is upper-cased
    appendWord(expected, 144);
    appendWord(expected, 0x82000010);
    for (int part = 0; part < PalaceRecord::kParts; ++part)
        appendWord(expected, part == 3 ? 2 : 0xFFFFFFFF);
    appendWord(expected, 3);
    appendWord(expected, 1);
    appendWord(expected, 1U << 3);

    Bytes written;
    EXPECT_EQ(palace.writeData(written), 152);
    EXPECT_EQ(written, expected);
    PalaceRecord read;
    EXPECT_EQ(read.readData(expected), 152);
    EXPECT_EQ(read.stage(), 2) << "part 3 is one of the grand ones";
    expected[3] = 'X';
    EXPECT_EQ(PalaceRecord().readData(expected), 0);
}

} // namespace
} // namespace rules
