/*
 * Pins down the edge cases of the small value types: random numbers, roots, flags, rectangles and
 * text conversion. Most tests run a table of inputs against results worked out beforehand.
 */
#include "base/flags.h"
#include "base/math.h"
#include "base/random.h"
#include "base/rect.h"
#include "base/text.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(RandomGenerator, DrawsFromTheNewSeed)
{
    std::uint32_t seed = 0;
    // Seed 0 first steps to 12345, whose bits from 16 upwards are all zero, hence the fraction 0.
    EXPECT_EQ(RandomGenerator::nextFraction(seed), 0.0);
    EXPECT_EQ(seed, 12345U);
    EXPECT_EQ(RandomGenerator::nextFraction(seed), 21468 / 32768.0);
}

TEST(RandomGenerator, TakesItsRangeAs16Bits)
{
    // The range is cut to 16 bits: 70000 becomes 4464, and 21468 * 4464 / 32768 rounds down to
    // 2924. In the same way -1 becomes 65535.
    const std::pair<int, int> cases[] = {{100, 65}, {1, 0}, {0, 0}, {65536, 0}, {70000, 2924}, {-1, 42935}};
    for (const auto& [range, expected] : cases) {
        std::uint32_t seed = 12345;
        EXPECT_EQ(RandomGenerator::nextBelow(seed, range), expected) << range;
        // A draw is used up even when the range allows only 0.
        EXPECT_NE(seed, 12345U);
    }
}

TEST(Math, IntSqrtRoundsDown)
{
    // Numbers below zero come back unchanged. 46341 squared would no longer fit in an int.
    const std::pair<int, int> cases[] = {{-5, -5}, {0, 0}, {2, 1}, {3, 1}, {4, 2}, {99, 9}, {2147483647, 46340}};
    for (const auto& [n, root] : cases)
        EXPECT_EQ(intSqrt(n), root) << n;
}

TEST(Flags, KeepBitsThatHaveNoName)
{
    enum class Colour : std::uint8_t { Red = 1, Green = 2 };
    auto flags = Flags<Colour>::fromBits(0x81);
    EXPECT_TRUE(flags.hasAny({Colour::Red, Colour::Green}));
    EXPECT_FALSE(flags.hasAll({Colour::Red, Colour::Green}));
    flags.set(Colour::Green);
    flags.set(Colour::Red, false);
    // Bit 0x80 has no name and stays, while Red gives way to Green: 0x80 + 0x02.
    EXPECT_EQ(flags.bits(), 0x82);
}

TEST(Rect, ExcludesItsRightAndBottomEdges)
{
    const Rect rect = Rect::at(10, 20, 5, 5);
    EXPECT_TRUE(rect.contains(Point{14, 24}));
    EXPECT_FALSE(rect.contains(Point{15, 24}));
    EXPECT_FALSE(rect.intersects(rect.moved({0, 5})));
    EXPECT_EQ(rect.intersected(rect.moved({2, -2})), (Rect{12, 20, 15, 23}));
    // An empty rectangle adds nothing, so it does not stretch the union to the origin.
    EXPECT_EQ(rect.united({}), rect);
}

TEST(Text, EveryCharacterSurvivesTheWayThroughUtf8)
{
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    // This includes the byte values to which Windows-1252 assigns no character.
    EXPECT_EQ(fromUtf8Exactly(toUtf8(all)), all);
    EXPECT_EQ(toUtf8("\x80 \xE9"), "€ é");
}

TEST(Text, WhatWindows1252LacksBecomesAQuestionMark)
{
    EXPECT_EQ(fromUtf8("a日b"), "a?b");
    EXPECT_EQ(fromUtf8("cut \xE2\x82"), "cut ?");
    EXPECT_EQ(fromUtf8("\xC0\xAF"), "?") << "an overlong slash must not become one";
    EXPECT_EQ(fromUtf8Exactly("a日b"), std::nullopt);
}

TEST(Text, LeadingIntReadsAsFarAsItCan)
{
    const std::pair<const char*, int> cases[] = {{" 42nd", 42}, {"-7", -7}, {"+3", 3},
                                                 {"x1", 0},     {"", 0},    {"99999999999", 2147483647}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(leadingInt(text), value) << text;
}

} // namespace
} // namespace base
