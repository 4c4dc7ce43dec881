/*
 * Checks that ByteWriter lays out numbers and texts byte by byte as expected, and that ByteReader
 * never passes the end of its data.
 */
#include "base/bytes.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Bytes, AreWrittenLittleEndianWithPaddedTexts)
{
    ByteWriter out;
    out.write<std::int32_t>(0);
    out.write<std::int16_t>(-2);
    out.text("Ur", 4);
    out.text("Nineveh", 4);
    // Patching overwrites the four bytes already at offset 0 and adds none.
    out.patch<std::int32_t>(0, 0x01020304);
    EXPECT_EQ(out.data(), (Bytes{4, 3, 2, 1, 0xFE, 0xFF, 'U', 'r', 0, 0, 'N', 'i', 'n', 0}));
}

TEST(Bytes, AReadPastTheEndFailsTheReaderForGood)
{
    const Bytes bytes{1, 2, 3};
    ByteReader in(bytes);
    EXPECT_EQ(in.read<std::uint16_t>(), 0x0201);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.read<std::uint16_t>(), 0);
    // Going back to valid data does not clear the failure.
    in.seek(0);
    EXPECT_EQ(in.read<std::uint8_t>(), 0);
    EXPECT_FALSE(in.ok());
}

TEST(Bytes, TextsAndSubReadersStayInsideTheirField)
{
    ByteReader in(asBytes("abcdefgh"));
    EXPECT_EQ(in.text(3), "abc");
    ByteReader field = in.subReader(2);
    field.read<std::int32_t>();
    EXPECT_FALSE(field.ok());
    // The parent has moved past the two bytes of the field, whatever happened inside it.
    EXPECT_EQ(in.text(3), "fgh");
    EXPECT_FALSE(in.subReader(1).ok());
}

TEST(Bytes, ACountIsBelievedOnlyIfItsItemsCouldFollow)
{
    const Bytes bytes(12);
    const ByteReader in(bytes);
    EXPECT_TRUE(in.canHold(3, 4));
    EXPECT_FALSE(in.canHold(4, 4));
    EXPECT_FALSE(in.canHold(-1, 4));
    // 2^62 * 4 is 2^64, which wraps to 0 in 64 bits, so a plain product would seem to fit.
    EXPECT_FALSE(in.canHold(std::int64_t{1} << 62, 4));
}

} // namespace
} // namespace base
