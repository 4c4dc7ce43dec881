#pragma once

#include "base/rect.h"

#include <cstddef>
#include <type_traits>
#include <vector>

namespace kit {

/// A rectangle of values, row after row.
template <typename T>
class Grid {
public:
    Grid() = default;
    explicit Grid(base::Size size, const T& fill = {})
        : m_size(size), m_cells(static_cast<std::size_t>(size.width) * size.height, fill)
    {}

    /// A grid whose cell (x, y) is `valueAt(x, y)`.
    template <typename Function>
    static Grid from(base::Size size, const Function& valueAt)
    {
        Grid grid(size);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x)
                grid(x, y) = valueAt(x, y);
        }
        return grid;
    }

    base::Size size() const { return m_size; }
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    base::Rect bounds() const { return base::Rect::at({}, m_size); }

    T& operator()(int x, int y) { return m_cells[static_cast<std::size_t>(y) * m_size.width + x]; }
    const T& operator()(int x, int y) const { return m_cells[static_cast<std::size_t>(y) * m_size.width + x]; }

    const std::vector<T>& cells() const { return m_cells; }
    auto begin() { return m_cells.begin(); }
    auto end() { return m_cells.end(); }
    auto begin() const { return m_cells.begin(); }
    auto end() const { return m_cells.end(); }

    /// A grid of `convert(cell)` for each cell.
    template <typename Function>
    auto map(const Function& convert) const
    {
        using Result = std::invoke_result_t<Function, const T&>;
        return Grid<Result>::from(m_size, [&](int x, int y) { return convert((*this)(x, y)); });
    }

    /// Lays `source` on this grid with its corner at `at`; where they overlap a cell becomes `combine(source's, own)`.
    template <typename Source, typename Function>
    void merge(const Grid<Source>& source, base::Point at, const Function& combine)
    {
        const base::Rect common = bounds().intersected(source.bounds().moved(at));
        for (int y = common.top; y < common.bottom; ++y) {
            for (int x = common.left; x < common.right; ++x)
                (*this)(x, y) = combine(source(x - at.x, y - at.y), (*this)(x, y));
        }
    }

    /// Replaces the cells under `source`, whose corner goes to `at`.
    void paste(const Grid& source, base::Point at)
    {
        merge(source, at, [](const T& pasted, const T&) { return pasted; });
    }

    /// A copy of an area; what lies outside this grid is `fill`.
    Grid cropped(base::Rect area, const T& fill = {}) const
    {
        Grid part(area.size(), fill);
        part.paste(*this, -area.topLeft());
        return part;
    }

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    base::Size m_size;
    std::vector<T> m_cells;
};

} // namespace kit
