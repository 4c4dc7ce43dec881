/*
 * Wraps a surface of the graphics library together with its palette, text look and links. create()
 * and release() control the surface's life, and the drawing calls return an error status while
 * there is none.
 */
#include "engine/graphics/canvas.h"

#include "engine/engine.h"
#include "engine/widgets/widget.h"

#include <cstring>

namespace engine {

Canvas::ClipScope::ClipScope(Canvas& canvas, const Rect& area) : m_canvas(canvas), m_before(canvas.clipRect())
{
    // Intersecting with the earlier clip means that a nested scope can narrow the area but not
    // widen it.
    canvas.setClipRect(area.intersected(m_before));
}

Canvas::Canvas(Engine& engine, Widget* owner)
    : m_engine(engine), m_owner(owner), m_linkSpots(engine), m_dropDownSpots(engine)
{}

Status Canvas::create(Size size, int depth)
{
    release();
    if (!m_engine.isStarted())
        return Status::NotInitialised;
    m_surface = m_engine.graphics().newSurface(this);
    const Status status = m_surface->create(size, depth);
    // A failed surface is dropped, so the canvas ends up empty rather than half made.
    if (status != Status::Ok)
        release();
    return status;
}

Status Canvas::rebuild(Size size, int depth)
{
    // Copied first, because create() releases m_palette. An empty copy is refused by setPalette(),
    // and the result of the rebuild is still returned.
    const Palette kept = m_palette;
    const Status status = create(size, depth);
    setPalette(kept);
    return status;
}

Status Canvas::resize(Size size, int depth)
{
    // A canvas with an owner leaves the change to its widget, which is given the size of its
    // client area.
    return m_owner ? m_owner->resize(size, SizeOf::Client, depth) : rebuild(size, depth);
}

void Canvas::release()
{
    m_surface.reset();
    m_palette.release();
    setTextLook({});
    m_textOptions = {};
    clearLinks();
}

Status Canvas::setPalette(const Palette& palette)
{
    if (!m_surface)
        return Status::NotInitialised;
    if (!palette)
        return Status::BadArgument;
    m_palette = palette;
    m_surface->setPalette(palette.libraryPalette());
    return Status::Ok;
}

Colour Canvas::colourKey() const
{
    // At 8 bits or less the key is a fixed palette index; deeper surfaces carry their own.
    return depth() > 8 ? m_surface->colourKey() : Colour::index(zdraw::kTransparentIndex);
}

Status Canvas::setClipRect(const Rect& area)
{
    return m_surface ? m_surface->setClip(area) : Status::NotImplemented;
}

std::uint32_t Canvas::getPixel(Point at) const
{
    std::uint32_t pixel = 0;
    // Copies as many bytes as a pixel has, 2 at 16 bits, and leaves the rest zero. Without an
    // address the result is 0.
    if (const std::uint8_t* address = pixelAddress(at))
        std::memcpy(&pixel, address, depth() / 8);
    return pixel;
}

bool Canvas::isTransparentAt(Point at) const
{
    return getPixel(at) == colourKey().lowWord();
}

Status Canvas::copyTo(Canvas& target, const Rect& source, Point to) const
{
    // The destination has the source's size, so this stretch keeps the scale at one to one.
    return stretchRectTo(target, source, Rect::at(to, source.size()));
}

Status Canvas::stretchRectTo(Canvas& target, const Rect& source, const Rect& destination) const
{
    return m_surface && target ? m_surface->stretchBlt(*target.surface(), source, destination) : Status::NotInitialised;
}

Status Canvas::drawAsSprite(Canvas& target, Point at) const
{
    // The target needs a surface as well, since it is dereferenced here.
    return m_surface && target ? m_surface->drawAsSprite(*target.surface(), at) : Status::NotInitialised;
}

} // namespace engine
