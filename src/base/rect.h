#pragma once

#include <algorithm>

namespace base {

/// A position or an offset in pixels; y grows downward.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// A rectangle of pixels. The right and bottom edges lie outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect at(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }
    static constexpr Rect at(Point corner, Size size) { return at(corner.x, corner.y, size.width, size.height); }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point topLeft() const { return {left, top}; }
    constexpr Point centre() const { return {left + width() / 2, top + height() / 2}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }

    constexpr bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool contains(const Rect& r) const
    {
        return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
    }
    constexpr bool intersects(const Rect& other) const { return !intersected(other).empty(); }

    constexpr Rect moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    /// Grown on each side; negative amounts shrink it.
    constexpr Rect inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }

    /// The common area; all zeros when there is none.
    constexpr Rect intersected(const Rect& other) const
    {
        const Rect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
        return common.empty() ? Rect{} : common;
    }

    /// The smallest rectangle around both. An empty rectangle adds nothing.
    constexpr Rect united(const Rect& other) const
    {
        if (empty())
            return other.empty() ? Rect{} : other;
        if (other.empty())
            return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace base
