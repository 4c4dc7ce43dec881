#pragma once

#include "base/flags.h"
#include "core/map/tile_pos.h"

#include <array>
#include <cstdint>

namespace core {

class MapRandom;

enum class FractalFlag : std::uint32_t {
    PeriodicX = 0x1,
    PeriodicY = 0x2,
    Percent = 0x4,       ///< `sample` gives 0..99.
    LowPoles = 0x8,      ///< The top and bottom edges lie at 0.
    SecondChannel = 0x10 ///< `applyMask` carves another channel, half a map away.
};
using FractalFlags = base::Flags<FractalFlag>;

/// A smooth random field of heights 0..255, made by midpoint displacement on a fixed grid and stretched over a map.
class FractalField {
public:
    /// Rows run along x and columns along y; each has one cell more than this.
    static constexpr int kRows = 128;
    static constexpr int kColumns = 64;

    /// `roughness` goes from 0, one broad swell, to 6, plain noise. A `mask` is applied at the end. A seed of 0 is a
    /// seed like any other, so that every world comes back from its seed.
    static FractalField build(int width, int height, int roughness, FractalFlags flags, std::uint32_t seed,
                              const FractalField* mask = nullptr);

    /// Carves a north-south channel along the map's seam, which meanders as the heights of `mask` do.
    void applyMask(const FractalField& mask);
    /// Makes every cell the mean of both fields.
    void blendWith(const FractalField& other);

    /// The height at a position on the map.
    int sample(TilePos pos) const;
    /// The highest level that has at most `percent` of the field below it.
    int levelForPercent(int percent) const;
    int cell(int row, int column) const { return m_cells[row][column]; }

private:
    FractalField(int width, int height, FractalFlags flags);

    void applyEdgeRules();
    void fillLevel(int level, int coarsestLevel, MapRandom& random);
    int meanAround(int row, int column, int step) const;
    void carveChannel(int centreRow, int offset, int column, int floor);
    int countBelow(int level) const;

    FractalFlags m_flags;
    double m_xScale;
    double m_yScale;
    std::array<std::array<std::uint8_t, kColumns + 1>, kRows + 1> m_cells{};
};

} // namespace core
