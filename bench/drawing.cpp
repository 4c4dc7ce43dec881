/*
 * Times three kinds of drawing on a 16-bit screen: an opaque tile and a translucent one against
 * SDL's blit, and a copy of the whole screen against memcpy. Both sides of the tile rows take
 * their 8-bit pixels from tilePixels() and draw at the same corner. Surfaces and palettes are made
 * before the timed loop, so a pass holds the drawing call and little else.
 */
#include "base/random.h"
#include "bench/frame_copy.h"
#include "platform/headless/headless_backend.h"
#include "zdraw/system/graphics_system.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace {

using zdraw::Point;
using zdraw::Size;

constexpr Size kScreen{1024, 768};
constexpr Size kTile{128, 64};
// The tile ends at x = 429 and y = 264, well inside the screen, so nothing is clipped.
constexpr Point kTileCorner{301, 200};
constexpr float kAlpha = 0.75F;

/// A diamond of noise with transparent corners, like a terrain tile.
base::Bytes tilePixels()
{
    base::Rand rand;
    base::Bytes pixels;
    for (int y = 0; y < kTile.height; ++y) {
        for (int x = 0; x < kTile.width; ++x) {
            // Doubling the coordinates measures from pixel centres and keeps the diamond
            // symmetrical. In the top row x = 63 gives 1 + 126 = 127 and is painted, while x = 62
            // gives 129 and is not.
            const int distance = std::abs(2 * x + 1 - kTile.width) + 2 * std::abs(2 * y + 1 - kTile.height);
            // The remainder keeps the noise clear of kShadowIndex itself.
            pixels.push_back(distance < kTile.width ? rand() % zdraw::kShadowIndex : zdraw::kTransparentIndex);
        }
    }
    return pixels;
}

struct OurScene {
    OurScene()
    {
        palette->reset();
        screen->create(kScreen, 16);
        tile->create(tilePixels(), kTile, 8, palette.get());
    }

    // The order of these members matters: the palette and the surfaces come from `graphics`, so it
    // has to be built before them and destroyed after them.
    platform::HeadlessBackend backend;
    zdraw::GraphicsSystem graphics;
    zdraw::Handle<zdraw::PaletteInterface> palette = graphics.newPalette();
    zdraw::Handle<zdraw::DrawSurface> screen = graphics.newSurface(nullptr);
    zdraw::Handle<zdraw::SpriteSurface> tile = graphics.newSprite();
};

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void blitWithSdl(benchmark::State& state, float alpha)
{
    // SDL does not copy these pixels, so they are declared before the tile surface and outlive it.
    base::Bytes pixels = tilePixels();
    const SdlSurface screen(
        SDL_CreateRGBSurfaceWithFormat(0, kScreen.width, kScreen.height, 16, SDL_PIXELFORMAT_RGB555), SDL_FreeSurface);
    const SdlSurface tile(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kTile.width, kTile.height, 8, kTile.width,
                                                             SDL_PIXELFORMAT_INDEX8),
                          SDL_FreeSurface);
    for (int index = 0; index < zdraw::kPaletteSize; ++index) {
        const auto grey = static_cast<Uint8>(index);
        const SDL_Color colour{grey, grey, grey, SDL_ALPHA_OPAQUE};
        SDL_SetPaletteColors(tile->format->palette, &colour, index, 1);
    }
    SDL_SetColorKey(tile.get(), SDL_TRUE, zdraw::kTransparentIndex);
    // An opaque tile skips blending altogether. For 0.75 the alpha becomes 191, cut down from
    // 191.25.
    if (alpha < 1) {
        SDL_SetSurfaceBlendMode(tile.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(tile.get(), static_cast<Uint8>(alpha * SDL_ALPHA_OPAQUE));
    }
    for (auto _ : state) {
        // SDL writes the clipped rectangle back into `to`, so each pass starts from a new one.
        SDL_Rect to{kTileCorner.x, kTileCorner.y, 0, 0};
        if (SDL_BlitSurface(tile.get(), nullptr, screen.get(), &to) != 0)
            state.SkipWithError(SDL_GetError());
    }
}

void drawTile(benchmark::State& state)
{
    OurScene scene;
    for (auto _ : state)
        scene.tile->draw(*scene.screen, kTileCorner, nullptr);
}

void drawTranslucentTile(benchmark::State& state)
{
    OurScene scene;
    for (auto _ : state)
        scene.tile->drawTranslucent(*scene.screen, kTileCorner, kAlpha, nullptr, false);
}

void copyScreen(benchmark::State& state)
{
    OurScene scene;
    const zdraw::Handle<zdraw::DrawSurface> picture = scene.graphics.newSurface(nullptr);
    picture->create(kScreen, 16);
    // Both rectangles are the same, so nothing is scaled and the work compares with a plain copy.
    for (auto _ : state)
        picture->stretchBlt(*scene.screen, picture->bounds(), picture->bounds());
}

const bench::AddRow kTileDraw({"tile_draw", drawTile, [](benchmark::State& state) { blitWithSdl(state, 1); },
                               bench::atLeastTimesAsFast(2)});
const bench::AddRow kTranslucentDraw({"translucent_draw", drawTranslucentTile,
                                      [](benchmark::State& state) { blitWithSdl(state, kAlpha); },
                                      bench::atLeastTimesAsFast(2)});
const bench::AddRow kScreenCopy({"screen_copy", copyScreen, bench::copyFrame, bench::withinTimes(1.25)});

} // namespace
