/*
 * Checks that one serialize method can write, measure and read an object, and that damaged input
 * is refused. Sample lists its fields once, and kStored holds the bytes they must produce. Further
 * tests change single bytes of kStored to reach the error paths, and the last one does the same
 * for BitSet.
 */
#include "core/io/bit_set.h"
#include "core/io/data_io.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using base::Bytes;
using testing::ElementsAre;

struct Sample : DataIO {
    int number = 7;
    int narrow = 7;
    bool flag = false;
    std::string name = "old";
    std::vector<std::int16_t> appended;

    void serialize(Archive& archive) override
    {
        archive.chunk("ab", [&] {
            archive(number);
            // An int in memory, but two bytes in the file.
            archive.as<std::int16_t>(narrow);
            archive(flag);
            // Fills the body up to 4 + 2 + 1 + 1 + 4 = 12 bytes, the length stored in the chunk's
            // header.
            archive.pad(1);
            archive.text(name, 4);
        });
        archive.table(appended);
    }
};

// Tag and length take 8 bytes, the body 12, the table's count 4 and its one item 2, 26 in all. The
// tag is stored in capitals and padded with spaces.
const Bytes kStored = {'A',  'B', ' ', ' ', 12,  0,   0, 0, 4, 3, 2, 1, 0xFE,
                       0xFF, 1,   0,   'l', 'o', 'n', 0, 1, 0, 0, 0, 9, 0};

TEST(DataIO, OneFieldListWritesMeasuresAndReads)
{
    Sample written;
    written.number = 0x01020304;
    written.narrow = -2;
    written.flag = true;
    written.name = "long";
    written.appended = {9};
    // The byte already there shows that writing appends, and that the size returned counts only
    // what was added.
    Bytes bytes = {0x55};
    EXPECT_EQ(written.writeData(bytes), 26);
    EXPECT_EQ(written.dataSize(), 26);
    EXPECT_EQ(Bytes(bytes.begin() + 1, bytes.end()), kStored);

    Sample read;
    EXPECT_EQ(read.readData(kStored), 26);
    EXPECT_EQ(std::tie(read.number, read.narrow, read.flag, read.name, read.appended),
              std::tuple(0x01020304, -2, true, "lon", written.appended));
}

TEST(DataIO, AnotherTagIsOutOfSyncAndChangesNothing)
{
    Bytes bytes = kStored;
    bytes[1] = 'b';
    Sample sample;
    Archive archive = Archive::reader(bytes);
    sample.serialize(archive);
    EXPECT_TRUE(archive.isOutOfSync());
    EXPECT_EQ(archive.error(), "DataIO operation Out of sync: AB  ");
    EXPECT_EQ(sample.number, 7);
    EXPECT_EQ(sample.readData(bytes), 0);
}

TEST(DataIO, AChunkIsConsumedByItsStatedLength)
{
    // The odd byte is too little for the next field, and is not taken for the one after that.
    Sample shorter;
    // The 17 bytes are 8 of header, 5 of body and 4 for an empty table. Fields that the body does
    // not reach keep their old values.
    EXPECT_EQ(shorter.readData(Bytes{'A', 'B', ' ', ' ', 5, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}), 17);
    EXPECT_EQ(std::tie(shorter.number, shorter.narrow, shorter.flag, shorter.name), std::tuple(1, 7, false, "old"));

    Bytes bytes = kStored;
    bytes[4] += 3;
    // Position 20 is the end of the body, 8 + 12. The three extra bytes are skipped, and the table
    // after them is still found.
    bytes.insert(bytes.begin() + 20, 3, 0xEE);
    Sample longer;
    EXPECT_EQ(longer.readData(bytes), 29);
    EXPECT_THAT(longer.appended, ElementsAre(9));
}

TEST(DataIO, NothingIsReadOrAllocatedBeyondTheBuffer)
{
    for (std::size_t size = 0; size < kStored.size(); ++size)
        EXPECT_EQ(Sample().readData(base::ByteSpan(kStored).first(size)), 0) << size;

    // These are the highest bytes of the two four-byte numbers, so 0x7F makes them huge and 0xFF
    // negative when they are signed.
    constexpr std::size_t kTopOfLength = 7;
    constexpr std::size_t kTopOfCount = 23;
    for (const std::size_t position : {kTopOfLength, kTopOfCount}) {
        for (const std::uint8_t top : {0x7F, 0xFF}) {
            Bytes bytes = kStored;
            bytes[position] = top;
            Sample sample;
            EXPECT_EQ(sample.readData(bytes), 0);
            EXPECT_EQ(sample.appended.capacity(), 0U);
        }
    }
}

TEST(BitSet, IsSavedAsItsStoreAndItsTwoCounts)
{
    BitSet bits(74);
    for (const int bit : {0, 9, 10, 73})
        bits.set(bit);
    bits.set(10, false);

    // Bit 9 is value 2 in byte 1, and bit 73 is value 2 in byte 9. The store is 32 bytes long, and
    // the two counts bring the body to 40.
    Bytes expected = {'B', 'I', 'T', 'M', 40, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 2};
    expected.resize(40);
    expected.insert(expected.end(), {74, 0, 0, 0, 10, 0, 0, 0});
    Bytes bytes;
    bits.writeData(bytes);
    EXPECT_EQ(bytes, expected);

    BitSet read;
    ASSERT_EQ(read.readData(bytes), 48);
    std::vector<int> members;
    for (const int bit : read)
        members.push_back(bit);
    EXPECT_THAT(members, ElementsAre(0, 9, 73));

    // With a size of 73 the last valid bit is 72, but 73 is still set in the store.
    bytes[40] = 73;
    EXPECT_EQ(read.readData(bytes), 0) << "a bit beyond the size";
}

} // namespace
} // namespace core
