#pragma once

#include "assets/ui/paint.h"

#include <cairo.h>

#include <memory>

// Owners of Cairo's objects, for sources that call it themselves.

namespace ui {

template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};

template <typename T, auto destroy>
using Owned = std::unique_ptr<T, Destroyer<destroy>>;

using Context = Owned<cairo_t, cairo_destroy>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

/// A context that keeps a clear picture of its own alive.
inline Context contextOfSize(int width, int height)
{
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    return Context(cairo_create(surface.get()));
}

/// The paint, stretched over a box.
Pattern patternOf(const Paint& paint, const Box& box);

} // namespace ui
