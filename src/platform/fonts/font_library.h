#pragma once

#include "platform/fonts/font.h"
#include "platform/fonts/font_style.h"

#include <map>
#include <string_view>
#include <utility>

namespace platform {

/// A font file that serves as a face for as long as somebody holds this.
struct InstalledFont {
    std::string path;
};

/// Finds fonts by face name: an installed file first, then the free face that stands in for a well-known name, then
/// the system's face of that name or its nearest. Names ignore case.
class FontLibrary {
public:
    FontLibrary();

    /// Null when the size is not a sensible number of pixels, or the system has no font at all.
    std::shared_ptr<Font> open(std::string_view face, int size, FontStyles styles);
    /// Null when the file holds no font.
    std::shared_ptr<const InstalledFont> install(const std::string& path, std::string_view face);

    /// Whether the name is one of those for which a free face stands in.
    static bool hasAlias(std::string_view face);

private:
    std::optional<FontSource> find(const std::string& face, FontStyles styles);

    std::shared_ptr<FT_LibraryRec_> m_freeType;
    std::multimap<std::string, std::weak_ptr<const InstalledFont>> m_installed;
    std::map<std::pair<std::string, FontStyles::Bits>, std::optional<FontSource>> m_systemFaces;
};

} // namespace platform
