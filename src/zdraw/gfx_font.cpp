/*
 * Opens faces through the font library of the shared context and turns their measurements into the
 * metrics of the interface.
 */
#include "zdraw/gfx_font.h"

namespace zdraw {

Status GfxFont::create(std::string_view face, int size, FontStyles styles)
{
    m_font = m_library.open(face, size, styles);
    return m_font ? Status::Ok : Status::FontNotCreated;
}

Status GfxFont::installTruetype(const std::string& path, std::string_view face, int size, FontStyles styles)
{
    // Comes first, so that a failure leaves neither the former font nor its installation behind.
    release();
    m_installed = m_library.install(path, face);
    if (!m_installed && !platform::FontLibrary::hasAlias(face))
        return Status::Failed;
    return create(face, size, styles);
}

void GfxFont::release()
{
    m_font.reset();
    m_installed.reset();
}

FontMetrics GfxFont::metrics() const
{
    if (!m_font)
        return {};
    const platform::FaceMetrics face = m_font->metrics();
    // With size 16, ascent 15 and descent 4 this is 3, which leaves 12 above the baseline; a face
    // that falls short of its size gets 0 rather than a negative value.
    const int internalLeading = std::max(0, face.ascent + face.descent - m_font->size());
    return {
        .lineHeight = face.ascent + face.descent + face.lineGap,
        .ascentAboveLeading = face.ascent - internalLeading,
        .internalLeading = internalLeading,
        .ascent = face.ascent,
        .descent = face.descent,
    };
}

} // namespace zdraw
