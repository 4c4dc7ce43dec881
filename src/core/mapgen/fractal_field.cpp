/*
 * Grows a height field on a fixed lattice from coarse to fine and reads it back at map positions
 * by blending the four cells around each. `build` fills a level, mends the edges and goes on to
 * the next, which averages what the last one left; the mask is carved only when all levels are
 * done. `levelForPercent` turns a share of the field into a height by counting cells, and that
 * height can be compared with `sample` as long as the `Percent` flag is off.
 */
#include "core/mapgen/fractal_field.h"

#include "core/mapgen/map_random.h"

#include <algorithm>

namespace core {
namespace {

constexpr int kMaxLevel = 6;
constexpr int kHeights = 256;
constexpr int kMaxHeight = kHeights - 1;
constexpr int kMidHeight = kHeights / 2;
constexpr int kChannelHalfWidth = 16;

} // namespace

// Positions from 0 to width - 1 fall on rows below 128, so the next row that `sample` reads is at
// most the extra one. The same holds for columns.
FractalField::FractalField(int width, int height, FractalFlags flags)
    : m_flags(flags), m_xScale(double{kRows} / width), m_yScale(double{kColumns} / height)
{}

FractalField FractalField::build(int width, int height, int roughness, FractalFlags flags, std::uint32_t seed,
                                 const FractalField* mask)
{
    FractalField field(width, height, flags);
    MapRandom random(seed, 1);
    // Roughness 2 starts at level 4, with noise on every 16th row and column; roughness 6 starts
    // at level 0, where every cell is noise.
    const int coarsestLevel = std::clamp(kMaxLevel - roughness, 0, kMaxLevel);
    for (int level = coarsestLevel; level >= 0; --level) {
        field.fillLevel(level, coarsestLevel, random);
        // Needed after each level, because the next one averages the edge points too.
        field.applyEdgeRules();
    }
    if (mask)
        field.applyMask(*mask);
    return field;
}

void FractalField::applyEdgeRules()
{
    for (auto& row : m_cells) {
        if (m_flags.has(FractalFlag::LowPoles))
            row.front() = row.back() = 0;
        else if (m_flags.has(FractalFlag::PeriodicY))
            row.back() = row.front();
    }
    // Comes after the loop over the rows, so that the copied row has its corners settled.
    if (m_flags.has(FractalFlag::PeriodicX))
        m_cells.back() = m_cells.front();
}

/// The coarsest lattice is pure noise. Each finer one fills the points in between, with half as much noise.
void FractalField::fillLevel(int level, int coarsestLevel, MapRandom& random)
{
    const int step = 1 << level;
    // From a coarsest level of 4, level 3 adds -64 to 63 and level 2 adds -32 to 31.
    const int amplitude = kHeights >> (coarsestLevel - level);
    const int lastRow = m_flags.has(FractalFlag::PeriodicX) ? kRows - 1 : kRows;
    const int lastColumn = m_flags.has(FractalFlag::PeriodicY) ? kColumns - 1 : kColumns;
    for (int row = 0; row <= lastRow; row += step) {
        for (int column = 0; column <= lastColumn; column += step) {
            int height = cell(row, column);
            if (level == coarsestLevel)
                height = random.below(kHeights);
            else if (((row | column) & step) != 0)
                height = meanAround(row, column, step) + random.below(amplitude) - amplitude / 2;
            m_cells[row][column] = static_cast<std::uint8_t>(std::clamp(height, 0, kMaxHeight));
        }
    }
}

/// The mean of the two or four points of the coarser lattice that a new point lies between.
int FractalField::meanAround(int row, int column, int step) const
{
    // An offset is `step` where the coordinate falls between coarser points, otherwise 0. With
    // only one offset set, both neighbours are counted twice, so dividing by 4 still gives their
    // mean.
    const int rowStep = row & step;
    const int columnStep = column & step;
    return (cell(row - rowStep, column - columnStep) + cell(row - rowStep, column + columnStep) +
            cell(row + rowStep, column - columnStep) + cell(row + rowStep, column + columnStep)) /
           4;
}

void FractalField::applyMask(const FractalField& mask)
{
    // Where the two channels cross, a row takes the cuts of both in the order of its distance from their centres.
    const bool hasSecondChannel = m_flags.has(FractalFlag::SecondChannel);
    for (int column = 0; column <= kColumns; ++column) {
        // This centre strays from -16 to 15 around the seam, the second one from 32 to 95;
        // `carveChannel` wraps the negative rows.
        const int centreRow = (mask.cell(kRows * 3 / 4, column) - kMidHeight) / 8;
        const int secondCentreRow = (mask.cell(kRows / 4, column) - kMidHeight) / 4 + kRows / 2;
        for (int offset = 0; offset < kChannelHalfWidth; ++offset) {
            carveChannel(centreRow, offset, column, 0);
            if (hasSecondChannel)
                carveChannel(secondCentreRow, offset, column, 1);
        }
    }
    // Carving writes rows 0 to 127 only, so the extra row must be copied again.
    m_cells.back() = m_cells.front();
}

/// Lowers the two rows `offset` away from a channel's centre, towards `floor`: the nearer, the deeper.
void FractalField::carveChannel(int centreRow, int offset, int column, int floor)
{
    for (const int row : {centreRow + offset, centreRow - offset}) {
        std::uint8_t& height = m_cells[(row + kRows) % kRows][column];
        // At offset 0 the height becomes `floor`; at offset 4, a height of 200 with a floor of 0
        // becomes 50.
        height =
            static_cast<std::uint8_t>((height * offset + floor * (kChannelHalfWidth - offset)) / kChannelHalfWidth);
    }
}

void FractalField::blendWith(const FractalField& other)
{
    for (int row = 0; row <= kRows; ++row) {
        for (int column = 0; column <= kColumns; ++column)
            m_cells[row][column] = static_cast<std::uint8_t>((cell(row, column) + other.cell(row, column)) / 2);
    }
}

int FractalField::sample(TilePos pos) const
{
    const double x = pos.x * m_xScale;
    const double y = pos.y * m_yScale;
    const int row = static_cast<int>(x);
    const int column = static_cast<int>(y);
    const double dx = x - row;
    const double dy = y - column;
    const double exact = (1 - dy) * (1 - dx) * cell(row, column) + dx * (1 - dy) * cell(row + 1, column) +
                         dy * (1 - dx) * cell(row, column + 1) + dx * dy * cell(row + 1, column + 1);
    const int height = std::clamp(static_cast<int>(exact), 0, kMaxHeight);
    return m_flags.has(FractalFlag::Percent) ? height * 100 / kHeights : height;
}

int FractalField::countBelow(int level) const
{
    int count = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column)
            count += cell(row, column) < level ? 1 : 0;
    }
    return count;
}

int FractalField::levelForPercent(int percent) const
{
    percent = std::min<int>(static_cast<std::uint8_t>(percent), 100);
    int low = 0;
    int high = kMaxHeight;
    int level = percent * kMaxHeight / 100;
    // Bisects, starting from the level that would fit evenly spread heights: 70 percent starts at
    // 178. `low` fits at every step, and `high` is either too high or the untested top. The loop
    // ends when no level is left between them.
    while (level != low) {
        if (countBelow(level) * 100 / (kRows * kColumns) > percent)
            high = level;
        else
            low = level;
        level = (low + high) / 2;
    }
    return level;
}

} // namespace core
