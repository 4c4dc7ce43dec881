/*
 * Chooses a screen size from the settings and the desktop, sets it, and then gives the window its
 * icons and shows it. openDisplay runs these steps in order and stops when the size is refused.
 */
#include "app/display.h"

#include "engine/engine.h"
#include "interface/style/widget_sheets.h"

namespace app {

namespace {

constexpr base::Size kUsualScreen{1024, 768};
constexpr int kLongestSide = 8192;
constexpr int kBitsPerPixel = 16;

platform::Icon cutIcon(const engine::Canvas& sheet, const base::Rect& cell)
{
    constexpr std::uint32_t kOpaque = 0xFF000000;
    const base::RgbPalette colours = sheet.palette().colours();
    platform::Icon icon{cell.size(), {}};
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x) {
            const std::uint32_t index = sheet.getPixel({x, y});
            const auto [red, green, blue] = colours[index];
            // Pixels are packed as alpha, red, green, blue from the top byte down: 255, 128, 0
            // becomes 0xFFFF8000. The transparent index becomes 0, clear in every channel.
            icon.pixels.push_back(index == zdraw::kTransparentIndex ? 0 : kOpaque | red << 16 | green << 8 | blue);
        }
    }
    return icon;
}

void setWindowIcons(engine::Engine& engine)
{
    engine::Canvas sheet(engine);
    // The window can do without icons, so an unreadable sheet does not fail the start.
    if (sheet.loadPcx(interface::kLargeWindowIconCells.file) != base::Status::Ok)
        return;
    platform::backend().setIcons(std::array{cutIcon(sheet, interface::kLargeWindowIconCells.first),
                                            cutIcon(sheet, interface::kSmallWindowIconCells.first)});
}

} // namespace

base::Size chooseScreenSize(DisplaySettings settings, base::Size desktop)
{
    if (!settings.keepRes)
        return kUsualScreen;
    if (settings.videoMode == 0) {
        // Each side is held within its limits separately: a desktop of 1366 x 700 gives 1366 x
        // 768.
        return {std::clamp(desktop.width, kUsualScreen.width, kLongestSide),
                std::clamp(desktop.height, kUsualScreen.height, kLongestSide)};
    }
    // Widest first, so the first that fits is the largest: 1300 gives 1280 x 1024, while 1100 fits
    // none and falls through to the usual screen.
    for (const base::Size size : {base::Size{1600, 1200}, base::Size{1280, 1024}, base::Size{1152, 864}})
        if (settings.videoMode >= size.width)
            return size;
    return kUsualScreen;
}

bool openDisplay(engine::Engine& engine, DisplaySettings settings)
{
    zdraw::GraphicsInterface& graphics = engine.graphics();
    const base::Size size = chooseScreenSize(settings, platform::backend().desktopMode().size);
    // A clamped desktop size need not be among the modes on offer, so with `keepRes` only the back buffer changes.
    const base::Status status = settings.keepRes ? graphics.setSize(size, kBitsPerPixel, /*keepMode=*/true)
                                                 : graphics.setDisplayMode(size, kBitsPerPixel);
    if (status != base::Status::Ok)
        return false;
    setWindowIcons(engine);
    graphics.showNormal();
    return true;
}

} // namespace app
