/*
 * Builds one set of fonts for each face over the same range of sizes, and picks every requested
 * font out of them. Loading has to come before the first request.
 */
#include "interface/style/fonts.h"

#include "engine/engine.h"
#include "interface/settings/settings.h"

namespace interface {

namespace {

constexpr std::string_view kMainFile = "LSANS.TTF";
constexpr std::string_view kMainFace = "Lucida Sans";
constexpr std::string_view kSecondFace = "art\\fonts\\LEGSNW__";
constexpr int kSmallest = 6;
constexpr int kLargest = 42;
constexpr int kStep = 2;
constexpr int kUsualSize = 16;
constexpr int kEngineFontSize = 12;

} // namespace

void Fonts::loadFonts(engine::Engine& engine, Settings& settings)
{
    // Both sizes are 0 until this has run, so main() and interlude() depend on it. The settings'
    // values are taken as they come, without a check against 6 to 42.
    m_mainSize = settings.iniGetIntAndShow("MainFontSize", kUsualSize);
    m_interludeSize = settings.iniGetIntAndShow("InterludeFontSize", kUsualSize);
    m_mainSet.build(engine, kMainFile, kMainFace, kSmallest, kLargest, kStep);
    m_secondSet.build(engine, {}, kSecondFace, kSmallest, kLargest, kStep);
    engine.defaultFont().install(engine, kMainFile, kMainFace, kEngineFontSize);
}

const engine::Font& Fonts::getFont(int size, engine::FontStyles styles, FontFace face) const
{
    return (face == FontFace::Second ? m_secondSet : m_mainSet).font(size, styles);
}

} // namespace interface
