/*
 * Pins the height field that worlds are grown from: its random draws, sampling, edges, levels and
 * channels. `build` makes a finished field from a size, a roughness, flags and a seed, and the
 * cases compare its cells with draws or arithmetic repeated here. The first index of `cell` runs
 * along x and the second along y. Any change in the number or order of random draws makes these
 * cases fail, as it would change every world of a given seed.
 */
#include "core/mapgen/fractal_field.h"

#include "base/random.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(FractalField, AtFullRoughnessEveryCellIsADraw)
{
    const auto field = FractalField::build(128, 64, 6, {}, 77);
    std::uint32_t seed = 77;
    // One fraction is drawn and dropped before the cells, and each call advances `seed`; without
    // this line every comparison would be off by one draw.
    base::RandomGenerator::nextFraction(seed);
    for (int row = 0; row <= FractalField::kRows; ++row) {
        for (int column = 0; column <= FractalField::kColumns; ++column)
            ASSERT_EQ(field.cell(row, column), base::RandomGenerator::nextBelow(seed, 256));
    }
}

TEST(FractalField, SamplesBetweenCells)
{
    const auto field = FractalField::build(256, 128, 6, {}, 5);
    // At this size a cell spans two units each way, so {6, 8} falls exactly on cell (3, 4).
    EXPECT_EQ(field.sample({6, 8}), field.cell(3, 4));
    // Halfway between cells, all four count equally, and the division drops the remainder.
    EXPECT_EQ(field.sample({7, 9}), (field.cell(3, 4) + field.cell(4, 4) + field.cell(3, 5) + field.cell(4, 5)) / 4);
    // The scale is 256, not 255, so even the highest height stays below 100: 255 * 100 / 256 = 99.
    EXPECT_EQ(FractalField::build(256, 128, 6, FractalFlag::Percent, 5).sample({6, 8}), field.cell(3, 4) * 100 / 256);
}

TEST(FractalField, KeepsItsEdgeRules)
{
    const auto torus = FractalField::build(100, 100, 2, {FractalFlag::PeriodicX, FractalFlag::PeriodicY}, 9);
    const auto globe = FractalField::build(100, 100, 2, FractalFlag::LowPoles, 9);
    for (int i = 0; i <= FractalField::kColumns; ++i) {
        // There is one row and one column more than the period, and these repeat the first, so a
        // sample near the seam has a neighbour to blend with.
        EXPECT_EQ(torus.cell(FractalField::kRows, i), torus.cell(0, i));
        EXPECT_EQ(torus.cell(i, FractalField::kColumns), torus.cell(i, 0));
        // Heights are not negative, so a sum of 0 means that both edges are 0.
        EXPECT_EQ(globe.cell(i, 0) + globe.cell(i, FractalField::kColumns), 0);
    }
}

TEST(FractalField, LevelsCutOffTheirShare)
{
    const auto noise = FractalField::build(100, 100, 6, {}, 3);
    EXPECT_EQ(noise.levelForPercent(0), 0);
    // At full roughness the heights are spread evenly over 0 to 255, so a quarter lies below about
    // 64; the tolerance covers the chance of the draw.
    EXPECT_NEAR(noise.levelForPercent(25), 64, 4);
    EXPECT_EQ(noise.levelForPercent(100), 255);
}

/// Where the channels cross, each row takes the cuts of both in turn, as their offsets from the centres come.
TEST(FractalField, CrossingChannelsCutInTheOrderOfTheirOffsets)
{
    struct Cut {
        int offset;
        int floor;
    };
    // Lists the cuts that one channel makes in a row, nearest the centre first. Adding 128 before
    // the remainder keeps centres below zero valid, so a channel may run over the seam. At offset
    // 0 both sides hit the same row and the cut is listed twice, which changes nothing, as it sets
    // the floor outright.
    const auto cutsOf = [](int centre, int row, int floor) {
        std::vector<Cut> cuts;
        for (int offset = 0; offset < 16; ++offset) {
            for (const int cut : {centre + offset, centre - offset}) {
                if ((cut + 128) % 128 == row)
                    cuts.push_back({offset, floor});
            }
        }
        return cuts;
    };
    // Blends towards the floor, fully at offset 0 and by a sixteenth at 15. Each step drops its
    // remainder, so order matters: from 100, offset 4 to floor 1 and then offset 8 to floor 0
    // gives 25, then 12; the other way round it gives 50, then 13.
    const auto apply = [](int height, const std::vector<Cut>& cuts) {
        for (const Cut cut : cuts)
            height = (height * cut.offset + cut.floor * (16 - cut.offset)) / 16;
        return height;
    };

    int crossings = 0;
    for (std::uint32_t seed = 1; seed < 200 && crossings < 20; ++seed) {
        const auto mask = FractalField::build(100, 100, 6, {}, seed);
        // The same seed with and without the mask: `plain` supplies the heights before the cuts
        // that `carved` already contains.
        const auto plain = FractalField::build(100, 100, 6, FractalFlag::SecondChannel, seed + 1000);
        const auto carved = FractalField::build(100, 100, 6, FractalFlag::SecondChannel, seed + 1000, &mask);
        for (int column = 0; column <= FractalField::kColumns; ++column) {
            // Heights of 0 to 255 put this centre between -16 and 15, and the next between 32 and
            // 95, so the two channels can overlap only in some columns.
            const int first = (mask.cell(96, column) - 128) / 8;
            const int second = (mask.cell(32, column) - 128) / 4 + 64;
            for (int row = 0; row < FractalField::kRows; ++row) {
                std::vector<Cut> cuts = cutsOf(first, row, 0);
                const std::vector<Cut> secondCuts = cutsOf(second, row, 1);
                if (cuts.empty() || secondCuts.empty())
                    continue;
                std::vector<Cut> inTurn = cuts;
                inTurn.insert(inTurn.end(), secondCuts.begin(), secondCuts.end());
                // Stable, so at equal offsets the first channel still cuts before the second.
                std::ranges::stable_sort(inTurn, {}, &Cut::offset);
                cuts.insert(cuts.end(), secondCuts.begin(), secondCuts.end());
                const int height = plain.cell(row, column);
                ASSERT_EQ(carved.cell(row, column), apply(height, inTurn)) << "seed " << seed;
                // Counts only cells where cutting one whole channel after the other would give a
                // different height. The check below needs at least one, or the case would pass
                // without telling the two orders apart.
                crossings += apply(height, inTurn) != apply(height, cuts) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(crossings, 0);
}

} // namespace
} // namespace core
