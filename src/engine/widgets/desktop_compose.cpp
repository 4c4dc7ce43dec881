/*
 * Works out how the visible widgets are stacked and brings them to the window in two steps.
 * Composing puts widgets into the screen canvas; presenting draws the hint and the software cursor
 * over them and shows the result. Presenting takes the cursor off the canvas again but not the
 * hint, so removing a hint needs the area composed anew, while moving the cursor needs only
 * presenting.
 */
#include "engine/engine.h"
#include "engine/widgets/image_widget.h"

#include <algorithm>

namespace engine {
namespace {

/// Whether nothing behind the widget can show in that area of the screen.
bool covers(Widget& widget, const Rect& area)
{
    // A shaped image may have see-through parts, and a canvas smaller than the client area leaves
    // some of it unpainted, so neither counts as covering.
    const ImageWidget* image = widget.asImageWidget();
    return image && !widget.has(WidgetFlag::Shaped) && widget.clientOnScreen().contains(area) &&
           widget.rectLocalToScreen(image->canvas().bounds()).contains(area);
}

} // namespace

std::vector<Desktop::Layer> Desktop::buildDrawOrder() const
{
    std::vector<Layer> layers;
    for (Widget* root : m_topLevel)
        collectDrawOrder(*root, m_engine.screen().bounds(), layers);
    return layers;
}

void Desktop::collectDrawOrder(Widget& widget, const Rect& clip, std::vector<Layer>& layers) const
{
    if (!widget.isShown())
        return;
    // Children without the Child flag are windows of their own: they go in front of the parent and
    // are clipped by the screen instead of by the parent.
    for (Widget* child : widget.children())
        if (!child->has(WidgetFlag::Child))
            collectDrawOrder(*child, m_engine.screen().bounds(), layers);

    const Rect window = widget.windowOnScreen().intersected(clip);
    const Rect client = widget.clientOnScreen().intersected(clip);
    for (Widget* child : widget.children())
        if (child->has(WidgetFlag::Child))
            collectDrawOrder(*child, child->has(WidgetFlag::InFrameArea) ? window : client, layers);
    // Comes after its children because the list runs front to back.
    layers.push_back({&widget, window});
}

void Desktop::invalidate(std::optional<Rect> area)
{
    if (m_engine.isStarted() && !(area && area->empty()))
        m_engine.graphics().invalidate(area);
}

void Desktop::composeAll(std::optional<Rect> area)
{
    const Rect dirty = area.value_or(m_engine.screen().bounds()).intersected(m_engine.screen().bounds());
    if (dirty.empty())
        return;
    std::vector<Layer> layers = buildDrawOrder();
    // The search starts at the front, so the first hit hides whatever follows it; with no hit, the
    // whole list is kept.
    const auto backmost = std::ranges::find_if(
        layers, [&](const Layer& layer) { return layer.clip.contains(dirty) && covers(*layer.widget, dirty); });
    if (backmost != layers.end())
        layers.erase(backmost + 1, layers.end());

    m_engine.graphics().setDrawScale({});
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (const Rect clip = layer->clip.intersected(dirty); !clip.empty()) {
            layer->widget->composeFrame(clip);
            layer->widget->composeToScreen(clip);
        }
    }
}

void Desktop::present(std::optional<Rect> area)
{
    Canvas& screen = m_engine.screen();
    const Rect shown = area.value_or(screen.bounds()).intersected(screen.bounds());
    if (shown.empty())
        return;
    const Canvas::ClipScope clip(screen, shown);
    if (m_hint && m_hint->area().intersects(shown))
        m_hint->draw(screen);

    const bool withCursor = m_cursor.area().intersects(shown);
    if (withCursor)
        m_cursor.drawOn(screen);
    m_engine.graphics().present(shown);
    if (withCursor)
        m_cursor.eraseFrom(screen);
}

void Desktop::repaint(const Rect& area)
{
    composeAll(area);
    present(area);
}

void Desktop::showHint(Widget& owner, std::string_view text, const Rect& screenArea, const HintLook& look)
{
    if (text.empty())
        return;
    HintBox hint(m_engine, text, screenArea, look);
    // The new box is built before this, so a text that refers into the old hint can still be read.
    hideWidgetHint();
    m_hint = std::move(hint);
    m_hintOwner = &owner;
    redrawWidgetHint();
}

void Desktop::hideWidgetHint()
{
    m_hintOwner = nullptr;
    // m_hint is emptied before the repaint, or present would draw the hint once more.
    if (const std::optional<HintBox> hint = std::exchange(m_hint, std::nullopt))
        repaint(hint->area());
}

void Desktop::redrawWidgetHint()
{
    if (m_hint)
        present(m_hint->area());
}

} // namespace engine
