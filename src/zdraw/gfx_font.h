/*
 * Holds an opened font and, after an installation from a file, a share in that too; as both are
 * shared pointers, letting go here ends neither for another holder.
 */
#pragma once

#include "zdraw/api/font_interface.h"
#include "zdraw/context.h"

namespace zdraw {

class GfxFont final : public FontInterface, public RegisteredObject {
public:
    explicit GfxFont(Context& context) : RegisteredObject(context.registry), m_library(context.fonts) {}

    Status create(std::string_view face, int size, FontStyles styles) override;
    Status installTruetype(const std::string& path, std::string_view face, int size, FontStyles styles) override;
    void release() override;
    FontMetrics metrics() const override;
    int textWidth(std::string_view text) const override { return m_font ? m_font->textWidth(text) : 0; }

    /// Null before creation. A surface that has selected the font keeps it alive.
    const std::shared_ptr<platform::Font>& glyphs() const { return m_font; }

private:
    // Belongs to the context, which must therefore outlive this object.
    platform::FontLibrary& m_library;
    std::shared_ptr<platform::Font> m_font;
    // Set only by `installTruetype`; a later plain `create` leaves it in place.
    std::shared_ptr<const platform::InstalledFont> m_installed;
};

} // namespace zdraw
