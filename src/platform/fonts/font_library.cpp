/*
 * Finds a font file for a face name and style, and opens it as a Font. Installed files are
 * searched first, by lower-case name, and count only while their owners hold them. Otherwise
 * fontconfig picks the nearest system font, with substitutes for the known names, and its answer
 * is remembered. If FreeType fails to start, install() and open() return null.
 */
#include "platform/fonts/font_library.h"

#include "base/text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace platform {
namespace {

constexpr int kLargestSize = 1024;

struct Alias {
    std::string_view face;
    /// In order of preference, separated by commas.
    std::string_view families;
};

/// The faces that the game asks for, none of which is free, and what is shown for them.
constexpr std::array kAliases = std::to_array<Alias>({
    {"Lucida Sans", "Go,Liberation Sans,DejaVu Sans"},
    {"Arial", "Liberation Sans,DejaVu Sans"},
    {"Times New Roman", "Liberation Serif,DejaVu Serif"},
    {"art\\fonts\\LEGSNW__", "Liberation Sans,DejaVu Sans"},
});

constexpr std::string_view kFallbackFamilies = "Liberation Sans,sans-serif";

const Alias* findAlias(std::string_view face)
{
    // Case must not count here, because open() passes names in lower case while the table has
    // capitals.
    const auto alias = std::find_if(kAliases.begin(), kAliases.end(),
                                    [&](const Alias& each) { return base::equalsIgnoreCase(each.face, face); });
    return alias == kAliases.end() ? nullptr : &*alias;
}

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// Read once, since that takes milliseconds.
FcConfig* systemFonts()
{
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                              FcConfigDestroy);
    return config.get();
}

void addFamily(const Pattern& pattern, std::string_view family)
{
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(base::toUtf8(family).c_str()));
}

int integerOf(const Pattern& pattern, const char* property)
{
    // Stays 0 when the property is absent, which reads as the file's first face or as an upright
    // slant.
    int value = 0;
    FcPatternGetInteger(pattern.get(), property, 0, &value);
    return value;
}

Pattern describe(std::string_view face, FontStyles styles)
{
    Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    // Families are tried in the order they are added. "Arial" is replaced by its two substitutes
    // and not asked for itself; a name without an alias goes first, followed by the fallbacks.
    const Alias* alias = findAlias(face);
    if (!alias)
        addFamily(pattern, face);
    for (const std::string_view family : base::split(alias ? alias->families : kFallbackFamilies, ','))
        addFamily(pattern, family);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, styles.has(FontStyle::Bold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, styles.has(FontStyle::Italic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must come before FcFontMatch(): the first applies the system's configured
    // rules, the second fills in what is still unset.
    FcConfigSubstitute(systemFonts(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

std::optional<FontSource> findOnSystem(std::string_view face, FontStyles styles)
{
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(systemFonts(), describe(face, styles).get(), &result), FcPatternDestroy);
    // The path will point into the match, so it is copied into the result before the match is
    // destroyed.
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        return std::nullopt;
    // A match is only the nearest font, so a style is faked just where it is lacking: bold asked
    // and a regular file found gives embolden, while an oblique file already counts as slanted.
    return FontSource{
        .path = reinterpret_cast<const char*>(path),
        .faceIndex = integerOf(match, FC_INDEX),
        .embolden = styles.has(FontStyle::Bold) && integerOf(match, FC_WEIGHT) < FC_WEIGHT_DEMIBOLD,
        .slant = styles.has(FontStyle::Italic) && integerOf(match, FC_SLANT) == FC_SLANT_ROMAN,
    };
}

} // namespace

FontLibrary::FontLibrary()
{
    // Every Font shares this pointer, so the library closes only after the last of them has gone.
    if (FT_Library library = nullptr; FT_Init_FreeType(&library) == 0)
        m_freeType.reset(library, FT_Done_FreeType);
}

bool FontLibrary::hasAlias(std::string_view face)
{
    return findAlias(face) != nullptr;
}

std::shared_ptr<const InstalledFont> FontLibrary::install(const std::string& path, std::string_view face)
{
    if (!m_freeType || !isFontFile(*m_freeType, path))
        return nullptr;
    // The map does not keep fonts alive: the caller's pointer does, and dropping it uninstalls the
    // font. Entries left behind that way are cleared here.
    std::erase_if(m_installed, [](const auto& entry) { return entry.second.expired(); });
    auto installed = std::make_shared<const InstalledFont>(InstalledFont{path});
    m_installed.emplace(base::toLower(face), installed);
    return installed;
}

std::optional<FontSource> FontLibrary::find(const std::string& face, FontStyles styles)
{
    // The name must already be in lower case, as install() stores it. An installed file's own
    // style is not examined, so bold and italic are faked whenever they are asked for.
    for (auto [entry, end] = m_installed.equal_range(face); entry != end; ++entry)
        if (const auto installed = entry->second.lock())
            return FontSource{.path = installed->path,
                              .embolden = styles.has(FontStyle::Bold),
                              .slant = styles.has(FontStyle::Italic)};

    // A failed search is stored too, as an empty result, so fontconfig is asked once for each name
    // and style.
    const auto [entry, isNew] = m_systemFaces.try_emplace({face, styles.bits()});
    if (isNew)
        entry->second = findOnSystem(face, styles);
    return entry->second;
}

std::shared_ptr<Font> FontLibrary::open(std::string_view face, int size, FontStyles styles)
{
    if (!m_freeType || size < 1 || size > kLargestSize)
        return nullptr;
    // An underline is drawn, not part of a face, so bold with underline is looked up as bold and
    // shares its entry; the Font carries the flag.
    const std::optional<FontSource> source = find(base::toLower(face), styles.without(FontStyle::Underline));
    return source ? std::make_shared<Font>(m_freeType, *source, size, styles.has(FontStyle::Underline)) : nullptr;
}

} // namespace platform
