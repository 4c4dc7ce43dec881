#include "assets/kit/tints.h"
#include "assets/widgets/jobs.h"
#include "interface/style/widget_sheets.h"

namespace widgets {
namespace {

using namespace ui;

base::Rgb entryOf(Ink ink)
{
    return kit::toRgb(kit::rgb(ink.rgb));
}

/// Ten fixed colours at each end, of which the engine takes 0 for black, 7 and 248 for greys and 255 for white, and
/// between them ramps of the interface's materials. The game takes entry 55, a gold, for its scroll bars.
base::RgbPalette interfacePalette()
{
    constexpr std::array<Ink, 10> kFirst{0x000000, 0x800000, 0x008000, 0x808000, 0x000080,
                                         0x800080, 0x008080, 0xc0c0c0, 0xc0dcc0, 0xa6caf0};
    constexpr std::array<Ink, 10> kLast{0xfffbf0, 0xa0a0a4, 0x808080, 0xff0000, 0x00ff00,
                                        0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};
    constexpr std::array<Tones, 12> kRamps{
        Tones{kWhite, kBlack}, kSlate, kGold, kSilver, kBlue, kRed, kGreen, kTeal, kViolet, kAmber, kParchment, kIvory};
    constexpr int kRampLength = 20;

    base::RgbPalette palette{};
    std::transform(kFirst.begin(), kFirst.end(), palette.begin(), entryOf);
    std::transform(kLast.begin(), kLast.end(), palette.end() - kLast.size(), entryOf);
    for (std::size_t step = 0; step < palette.size() - kFirst.size() - kLast.size(); ++step) {
        const Tones& ramp = kRamps[step / kRampLength];
        palette[kFirst.size() + step] =
            entryOf(ramp.light.toward(ramp.dark, step % kRampLength / (kRampLength - 1.0F)));
    }
    return palette;
}

/// The game takes each entry that is not pure blue for a tint, and its number for the tint's opacity in 256ths.
base::RgbPalette explosionPalette()
{
    constexpr int kOpacityStep = 256 / (kit::kTintStrengths + 1);
    base::RgbPalette palette;
    palette.fill({0, 0, 255});
    for (int strength = 1; strength <= kit::kTintStrengths; ++strength) {
        for (int tint = 0; tint < kit::kTintCount; ++tint)
            palette[strength * kOpacityStep + tint] = kit::toRgb(kit::tintColour(static_cast<kit::Tint>(tint)));
    }
    return palette;
}

/// The picture is a chart of the entries.
void writePalette(const kit::Workshop& workshop, std::string_view file, const base::RgbPalette& palette)
{
    const auto entryAt = [](int x, int y) { return static_cast<std::uint8_t>(y / 4 * 16 + x / 4); };
    workshop.writePcx(file, kit::withPalette(kit::Indices::from({64, 64}, entryAt), palette));
}

} // namespace

void makePalettes(const kit::Workshop& workshop)
{
    writePalette(workshop, interface::kInterfacePaletteFile, interfacePalette());
    writePalette(workshop, interface::kExplosionPaletteFile, explosionPalette());
}

} // namespace widgets
