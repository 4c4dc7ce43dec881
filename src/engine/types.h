#pragma once

#include "base/flags.h"
#include "zdraw/api/types.h"

#include <array>
#include <utility>

namespace engine {

using base::Point;
using base::Rect;
using base::Size;
using base::Status;
using zdraw::Colour;
using zdraw::DrawScale;
using zdraw::LevelTable;
using zdraw::Pixel16;

using Milliseconds = int;

class Engine;

/// The size at which something is drawn under a scale.
constexpr Size scaled(Size size, DrawScale scale)
{
    const int denominator = scale.denominator == 0 ? 1 : scale.denominator;
    return {size.width * scale.xNumerator / denominator, size.height * scale.yNumerator / denominator};
}

/// An array of objects that need the engine and cannot be moved, such as widgets and canvases:
///
///     std::array<PushButton, 4> m_tabs = arrayOf<PushButton, 4>(engine());
template <typename T, std::size_t Count>
std::array<T, Count> arrayOf(Engine& engine)
{
    return [&]<std::size_t... Index>(std::index_sequence<Index...>)
    {
        return std::array<T, Count>{(static_cast<void>(Index), T(engine))...};
    }
    (std::make_index_sequence<Count>{});
}

} // namespace engine
