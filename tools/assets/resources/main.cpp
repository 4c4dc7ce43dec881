#include "assets/kit/default_rules.h"
#include "assets/kit/family.h"
#include "assets/kit/palette.h"
#include "assets/models/goods.h"
#include "assets/scene/sprites.h"
#include "core/mapdraw/sheets.h"

namespace {

/// Where a token's foot lies in its cell: low, so that the token is centred on the tile.
constexpr kit::Vec2 kFoot{24, 33};

/// From further in front than the map's, so that the side that shows is the lit one.
scene::Settings tokenLight()
{
    scene::Settings settings{.samples = 5};
    settings.light.sunDirection = normalize(kit::Vec3{-0.12F, -0.7F, 0.85F});
    settings.light.bounce *= 1.4F;
    settings.light.occlusionReach = 0.08F;
    return settings;
}

void makeResources(const kit::Workshop& workshop)
{
    const core::SheetCut& iconCut = core::firstCutOf(core::ArtSet::Resources);
    const core::SheetCut& shadowCut = core::firstCutOf(core::ArtSet::ResourceShadows);
    kit::Image icons(core::sheetSizeOf(iconCut.file));
    kit::Indices shadows(core::sheetSizeOf(shadowCut.file), kit::kClearIndex);

    for (const core::Good& good : kit::defaultRules(workshop).goods) {
        const scene::Render render =
            scene::render(models::goodNamed(good.name), scene::Camera::map(iconCut.cell, kFoot), tokenLight());
        // The dark edge sets a token off from any terrain, and from the screens' panels.
        icons.paste(kit::hardened(scene::figureOf(render), kit::rgb(0x241c14), 0.25F),
                    iconCut.cellRect(good.icon).topLeft());
        shadows.paste(scene::shadowOf(render, scene::ShadowMode::Shaded), shadowCut.cellRect(good.icon).topLeft());
    }
    workshop.writePcx(iconCut.file, kit::quantised(icons, kit::Dither::None));
    workshop.writePcx(shadowCut.file, kit::withPalette(shadows, {}));
}

/// The encyclopedia's large picture of a good: its token seen closer, filling most of the page's 128-pixel niche.
constexpr base::Size kLorecodexPicture{128, 128};
constexpr float kLorecodexZoom = 2.8F;

std::string lorecodexPictureFile(const core::Good& good)
{
    return "Art\\lorecodex\\Icons\\goods\\" + good.lorecodexKey + " large.pcx";
}

/// The map's grassland sheet, and its first cell: the soil alone, which the token stands on in its picture.
constexpr int kGrasslandSheet = 5;
constexpr int kBareSoil = 0;

/// A tile of the map's own ground, its diamond centred on `foot`, clear outside it.
kit::Image groundUnder(const kit::Workshop& workshop, kit::Vec2 foot)
{
    const core::SheetCut& cut = (&core::firstCutOf(core::ArtSet::BaseTerrain))[kGrasslandSheet];
    const base::IndexedImage sheet = workshop.readPcx(cut.file);
    const base::Rect area = cut.cellRect(kBareSoil);
    const int left = static_cast<int>(foot.x) - area.width() / 2;
    const int top = static_cast<int>(foot.y) - area.height() / 2;
    return kit::Image::from(kLorecodexPicture, [&](int x, int y) {
        const int u = x - left;
        const int v = y - top;
        if (u < 0 || v < 0 || u >= area.width() || v >= area.height())
            return kit::Pixel{};
        const std::uint8_t index =
            sheet.pixels[static_cast<std::size_t>((area.top + v) * sheet.size.width + area.left + u)];
        if (index == kit::kClearIndex)
            return kit::Pixel{};
        return kit::Pixel{kit::toLinear(sheet.palette[index]), 1};
    });
}

void makeLorecodexGoods(const kit::Workshop& workshop)
{
    const core::SheetCut& iconCut = core::firstCutOf(core::ArtSet::Resources);
    const kit::Vec2 cell(iconCut.cell.width, iconCut.cell.height);
    const kit::Vec2 picture(kLorecodexPicture.width, kLorecodexPicture.height);
    const kit::Vec2 foot = kFoot * kLorecodexZoom + (picture - cell * kLorecodexZoom) / 2.0F;
    const kit::Image ground = groundUnder(workshop, foot);
    for (const core::Good& good : kit::defaultRules(workshop).goods) {
        const scene::Render render = scene::render(
            models::goodNamed(good.name), scene::Camera::map(kLorecodexPicture, foot, kLorecodexZoom), tokenLight());
        // The token stands on a tile of the map's ground, its shadow cast on it.
        workshop.writePcx(lorecodexPictureFile(good),
                          kit::quantised(kit::hardened(scene::baked(render, ground), kit::rgb(0x141e29), 0.25F)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Makes the icons of the goods, and their shadows.",
                          {{"resources", makeResources}, {"encyclopedia goods", makeLorecodexGoods}});
}
