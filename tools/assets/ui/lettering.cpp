/*
 * Turns a line of text into plain outlines, once, in the constructor. A context of one pixel
 * serves merely to hold the font; Cairo lays the glyphs out there, and their flattened outlines
 * are copied into a `Path`. That path is then moved to the wanted baseline, and from there on the
 * lettering is covered and measured like any other path.
 */
#include "assets/ui/cairo_handles.h"
#include "assets/ui/shape.h"

#include <span>

namespace ui {
namespace {

constexpr const char* kFace = "Linux Libertine O";

Context contextFor(const Type& type)
{
    Context context = contextOfSize(1, 1);
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Hinting would follow the settings of the machine that builds the game.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(context.get(), options.get());
    cairo_select_font_face(context.get(), kFace, type.isItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           type.isBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context.get(), type.size);
    return context;
}

void traceLetters(cairo_t* context, const std::string& text, float tracking)
{
    cairo_glyph_t* made = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(context), 0, 0, text.c_str(), -1, &made, &count, nullptr,
                                     nullptr, nullptr);
    const Owned<cairo_glyph_t, cairo_glyph_free> glyphs(made);
    // The first glyph stays and the third moves by twice the tracking, so no extra space trails
    // behind the last.
    for (int index = 0; index < count; ++index)
        made[index].x += index * tracking;
    cairo_glyph_path(context, made, count);
}

Path tracedPath(cairo_t* context)
{
    // The flat copy has straight pieces in place of curves, so the loop need not handle any.
    const Owned<cairo_path_t, cairo_path_destroy> traced(cairo_copy_path_flat(context));
    const std::span<const cairo_path_data_t> data(traced->data, traced->num_data);
    Path path;
    // A header's length counts itself and the points behind it: 2 for a move or a line, 1 for a
    // close. So `index + 1` is the point, and after a move `index + 2` is the next header.
    for (std::size_t index = 0; index < data.size(); index += data[index].header.length) {
        if (data[index].header.type == CAIRO_PATH_LINE_TO)
            path.lineTo({data[index + 1].point.x, data[index + 1].point.y});
        else if (data[index].header.type == CAIRO_PATH_CLOSE_PATH)
            path.close();
        // Cairo follows every closed figure with a move that begins none.
        else if (index + 2 < data.size() && data[index + 2].header.type == CAIRO_PATH_LINE_TO)
            path.moveTo({data[index + 1].point.x, data[index + 1].point.y});
    }
    return path;
}

} // namespace

Lettering::Lettering(const std::string& text, Vec2 baseline, const Type& type)
{
    const Context context = contextFor(type);
    traceLetters(context.get(), text, type.tracking);
    const Path outlines = tracedPath(context.get());
    // The anchor is measured on the outlines themselves, not on the glyphs' advances. Outlines
    // from x = 1 to 41 with an anchor of 0.5 give 21; for a baseline point at x = 100 they move by
    // 79 and span 80 to 120. Only x is corrected, as the glyphs were laid out with their baseline
    // at y = 0.
    m_outlines = outlines.moved(baseline - Vec2{outlines.bounds().point(type.anchor, 0).x, 0});
}

} // namespace ui
