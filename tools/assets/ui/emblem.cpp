/*
 * Makes a shape of a named icon. The constructor looks up the icon's SVG markup and takes the
 * middle square of the box; `cover` wraps that markup in a document of its own, which librsvg
 * renders into the square. The collection is read for the first emblem and then kept, since
 * emblems hold only views of its strings.
 */
#include "assets/ui/cairo_handles.h"
#include "assets/ui/shape.h"
#include "base/files.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace ui {
namespace {

/// The side of the square in which every emblem is drawn.
constexpr int kEmblemSide = 512;

nlohmann::json readCollection()
{
    const std::optional<base::Bytes> file = base::readFile(ORV_EMBLEMS_FILE);
    if (!file)
        throw std::runtime_error("cannot read " ORV_EMBLEMS_FILE);
    return std::move(nlohmann::json::parse(*file).at("icons"));
}

std::string_view markupOf(std::string_view name)
{
    // Kept until the program ends and never changed, so the views handed out stay valid. If
    // reading throws, the next call tries again.
    static const nlohmann::json collection = readCollection();
    const auto emblem = collection.find(std::string(name));
    if (emblem == collection.end())
        throw std::runtime_error(fmt::format("there is no emblem \"{}\"", name));
    return emblem->at("body").get_ref<const std::string&>();
}

} // namespace

Emblem::Emblem(std::string_view name, const Box& box) : m_markup(markupOf(name)), m_square(box.square()) {}

void Emblem::cover(cairo_t* target, float lineWidth) const
{
    // A line width in pixels becomes one in the units of the view box: 2 pixels on a square 64
    // wide are 2 * 512 / 64 = 16 units. With a line the fill turns clear; without one the stroke
    // has no width.
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}" overflow="visible" fill-opacity="{1}" )"
        R"(stroke="black" stroke-linejoin="round" stroke-width="{2}">{3}</svg>)",
        kEmblemSide, lineWidth > 0 ? 0 : 1, lineWidth * kEmblemSide / m_square.width(), m_markup);
    const Owned<RsvgHandle, g_object_unref> picture(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), nullptr));
    const RsvgRectangle viewport{m_square.left, m_square.top, m_square.width(), m_square.height()};
    if (!picture || !rsvg_handle_render_document(picture.get(), target, &viewport, nullptr))
        throw std::runtime_error("an emblem cannot be drawn");
}

} // namespace ui
