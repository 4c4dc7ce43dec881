/*
 * Draws the canvas's fills, lines, frames and tiled pictures. Fills and solid lines go to the
 * surface, which does the drawing, while dotted lines are written pixel by pixel and therefore
 * clipped here. Bevels and dotted frames are put together from single lines, and a border box from
 * tiled pieces. The tiling methods share one grid walk, which narrows the clip for its duration
 * and lets it cut the cells at the edges.
 */
#include "engine/engine.h"

#include <algorithm>

namespace engine {
namespace {

/// A missing piece takes no room.
Size sizeOf(const Sprite* piece)
{
    return piece ? piece->size() : Size{};
}

} // namespace

// Walks a grid of cells over the area, row by row, and calls `drawCell` with each cell's top-left
// corner. With the area's left at 40, a phase of 40 and cells 16 wide, x starts at 40 - 8 = 32, a
// multiple of 16. That is how passing the corner as phase lines up tiles of neighbouring areas.
template <typename DrawCell>
void Canvas::tile(Size cell, const Rect& area, Point phase, DrawCell drawCell)
{
    const ClipScope clip(*this, area);
    // Read after the scope has narrowed the clip, so the loops end at whichever comes first, the
    // area's edge or the older clip's.
    const Rect visible = clipRect();
    // A cell without width or height would divide by zero below and never advance. A canvas
    // without pixels ends here too, as its clip is `Rect{}`.
    if (visible.empty() || cell.width <= 0 || cell.height <= 0)
        return;
    for (int y = area.top - phase.y % cell.height; y < visible.bottom; y += cell.height)
        for (int x = area.left - phase.x % cell.width; x < visible.right; x += cell.width)
            drawCell(Point{x, y});
}

void Canvas::tileCanvas(const Canvas& picture, const Rect& area, Point phase)
{
    tile(picture.size(), area, phase, [&](Point at) { picture.copyTo(*this, picture.bounds(), at); });
}

void Canvas::tileCanvasOntoColour(const Canvas& picture, std::uint8_t index, const Rect& area, Point phase)
{
    // Both surfaces can be used unchecked: `tile` makes no call when the picture has no size or
    // this canvas has no clip, as is the case without pixels.
    tile(picture.size(), area, phase,
         [&](Point at) { picture.surface()->copyBehind(*m_surface, picture.bounds(), at, index); });
}

void Canvas::tileSprite(const Sprite& picture, const Rect& area, Point phase)
{
    // The draw scale belongs to the graphics interface, not to this canvas, so it is set to its
    // default before drawing cells that are spaced by the picture's own size.
    if (m_surface)
        m_engine.graphics().setDrawScale({});
    tile(picture.size(), area, phase, [&](Point at) { picture.draw(*this, at); });
}

Status Canvas::fillRect(const Rect& area, Colour colour)
{
    if (!m_surface)
        return Status::NotInitialised;
    // The answer tells only that there is a surface, even if the clip leaves nothing to paint.
    m_surface->fillRect(area, colour);
    return Status::Ok;
}

Status Canvas::fillRectTranslucent(const Rect& area, Colour colour, int percent)
{
    return m_surface ? m_surface->fillRectTranslucent(area, colour, percent) : Status::NotInitialised;
}

Status Canvas::darkenRect(const Rect& area, const Canvas& background, int percent, LevelTable shades)
{
    if (!m_surface || !background)
        return Status::NotInitialised;
    return m_surface->darkenRect(area, *background.surface(), percent, shades);
}

Status Canvas::replaceColourInRect(const Rect& area, Colour from, Colour to)
{
    return m_surface ? m_surface->replaceColour(area, from, to) : Status::NotInitialised;
}

Status Canvas::remapRect(const Rect& area, zdraw::IndexTable table)
{
    return m_surface ? m_surface->remapRect(area, table) : Status::NotInitialised;
}

Status Canvas::drawLine(Point from, Point to, Colour colour)
{
    if (!m_surface)
        return Status::NotInitialised;
    m_surface->drawLine(from, to, colour);
    return Status::Ok;
}

void Canvas::drawClippedHorizontalLine(int x1, int x2, int y, Colour colour)
{
    drawDots({std::min(x1, x2), y}, {std::max(x1, x2), y}, {2, 0}, colour);
}

void Canvas::drawClippedVerticalLine(int x, int y1, int y2, Colour colour)
{
    drawDots({x, std::min(y1, y2)}, {x, std::max(y1, y2)}, {0, 2}, colour);
}

void Canvas::drawDots(Point first, Point last, Point step, Colour colour)
{
    // The ends are inclusive and a `Rect` stops before its right and bottom, hence the + 1. The
    // pixels are written directly, so this intersection is what keeps them inside the clip.
    const Rect span = Rect{first.x, first.y, last.x + 1, last.y + 1}.intersected(clipRect());
    const Pixel16 pixel = m_engine.currentPalette().pixelOf(colour);
    Point at = span.topLeft();
    // One side of the span is 1, so the product is the line's length. Halving rounds down: 5
    // pixels get two dots, at 0 and 2, and a single pixel gets none.
    for (int dots = span.width() * span.height() / 2; dots > 0; --dots, at = at + step) {
        if (depth() == 8)
            *pixelAddress(at) = colour.lowByte();
        else if (depth() == 16)
            *m_surface->pixelAddress16(at) = pixel;
    }
}

void Canvas::drawBevel(Point topLeft, Point bottomRight, Colour light, Colour dark)
{
    const auto [x1, y1] = topLeft;
    const auto [x2, y2] = bottomRight;
    // Each corner belongs to exactly one line. For corners (0, 0) and (9, 4) the top covers x 1 to
    // 9, the bottom x 0 to 8, the left y 0 to 3 and the right y 1 to 4.
    drawHorizontalLine(x1 + 1, x2, y1, light);
    drawHorizontalLine(x1, x2 - 1, y2, dark);
    drawVerticalLine(x1, y1, y2 - 1, light);
    drawVerticalLine(x2, y1 + 1, y2, dark);
}

Rect Canvas::drawBevelRect(const Rect& area, Colour light, Colour dark, int rings)
{
    Rect ring = area;
    // The corners passed on are inclusive, hence the - 1. Two rings in a 10 by 10 area at the
    // origin run from 0 to 9 and from 1 to 8, and leave 2, 2, 8, 8.
    for (; rings > 0; --rings, ring = ring.inflated(-1, -1))
        drawBevel(ring.topLeft(), {ring.right - 1, ring.bottom - 1}, light, dark);
    return ring;
}

void Canvas::drawDottedFrame(Point topLeft, Point bottomRight, Colour colour)
{
    const auto [x1, y1] = topLeft;
    const auto [x2, y2] = bottomRight;
    drawClippedHorizontalLine(x1 + 1, x2, y1, colour);
    drawClippedHorizontalLine(x1, x2 - 1, y2, colour);
    drawClippedVerticalLine(x1, y1, y2, colour);
    drawClippedVerticalLine(x2, y1 + 1, y2, colour);
}

void Canvas::drawDottedRect(const Rect& area, Colour colour)
{
    drawDottedFrame(area.topLeft(), {area.right - 1, area.bottom - 1}, colour);
}

void Canvas::drawBorderBox(const Rect& area, const BorderSet& set)
{
    const auto drawPiece = [&](const Sprite* piece, const Rect& place) {
        if (!piece)
            return;
        tileSprite(*piece, place);
        // The texture's phase is the place's own corner, which aligns it with the canvas. Its
        // pattern so runs on without a seam from piece to piece and into the inside.
        if (set.texture)
            tileCanvasOntoColour(*set.texture, set.textureKey, place, place.topLeft());
    };

    const auto [left, top, right, bottom] = area;
    const Size topLeft = sizeOf(set.topLeft);
    const Size topRight = sizeOf(set.topRight);
    const Size bottomLeft = sizeOf(set.bottomLeft);
    const Size bottomRight = sizeOf(set.bottomRight);
    drawPiece(set.topLeft, Rect::at({left, top}, topLeft));
    drawPiece(set.topRight, Rect::at({right - topRight.width, top}, topRight));
    drawPiece(set.bottomLeft, Rect::at({left, bottom - bottomLeft.height}, bottomLeft));
    drawPiece(set.bottomRight, Rect::at({right - bottomRight.width, bottom - bottomRight.height}, bottomRight));

    const Rect inside{left + sizeOf(set.left).width, top + sizeOf(set.top).height, right - sizeOf(set.right).width,
                      bottom - sizeOf(set.bottom).height};
    // Edges fill the gap between their two corners and are as thick as their own sprite. In an
    // area 100 wide with corners 8 wide and a top 4 high, the top edge spans x 8 to 92 and y 0 to
    // 4. Without a corner the edge reaches the end of the area.
    drawPiece(set.top, {left + topLeft.width, top, right - topRight.width, inside.top});
    drawPiece(set.bottom, {left + bottomLeft.width, inside.bottom, right - bottomRight.width, bottom});
    drawPiece(set.left, {left, top + topLeft.height, inside.left, bottom - bottomLeft.height});
    drawPiece(set.right, {inside.right, top + topRight.height, right, bottom - bottomRight.height});
    if (set.texture)
        tileCanvas(*set.texture, inside, inside.topLeft());
}

} // namespace engine
