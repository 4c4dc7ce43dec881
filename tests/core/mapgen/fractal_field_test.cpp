#include "core/mapgen/fractal_field.h"

#include "base/random.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(FractalField, AtFullRoughnessEveryCellIsADraw)
{
    const auto field = FractalField::build(128, 64, 6, {}, 77);
    std::uint32_t seed = 77;
    base::RandomGenerator::nextFraction(seed);
    for (int row = 0; row <= FractalField::kRows; ++row) {
        for (int column = 0; column <= FractalField::kColumns; ++column)
            ASSERT_EQ(field.cell(row, column), base::RandomGenerator::nextBelow(seed, 256));
    }
}

TEST(FractalField, SamplesBetweenCells)
{
    const auto field = FractalField::build(256, 128, 6, {}, 5);
    EXPECT_EQ(field.sample({6, 8}), field.cell(3, 4));
    EXPECT_EQ(field.sample({7, 9}), (field.cell(3, 4) + field.cell(4, 4) + field.cell(3, 5) + field.cell(4, 5)) / 4);
    EXPECT_EQ(FractalField::build(256, 128, 6, FractalFlag::Percent, 5).sample({6, 8}), field.cell(3, 4) * 100 / 256);
}

TEST(FractalField, KeepsItsEdgeRules)
{
    const auto torus = FractalField::build(100, 100, 2, {FractalFlag::PeriodicX, FractalFlag::PeriodicY}, 9);
    const auto globe = FractalField::build(100, 100, 2, FractalFlag::LowPoles, 9);
    for (int i = 0; i <= FractalField::kColumns; ++i) {
        EXPECT_EQ(torus.cell(FractalField::kRows, i), torus.cell(0, i));
        EXPECT_EQ(torus.cell(i, FractalField::kColumns), torus.cell(i, 0));
        EXPECT_EQ(globe.cell(i, 0) + globe.cell(i, FractalField::kColumns), 0);
    }
}

TEST(FractalField, LevelsCutOffTheirShare)
{
    const auto noise = FractalField::build(100, 100, 6, {}, 3);
    EXPECT_EQ(noise.levelForPercent(0), 0);
    EXPECT_NEAR(noise.levelForPercent(25), 64, 4);
    EXPECT_EQ(noise.levelForPercent(100), 255);
}

} // namespace
} // namespace core
