#include "assets/city_screen/jobs.h"
#include "assets/kit/default_rules.h"
#include "assets/models/goods.h"
#include "assets/scene/sprites.h"
#include "assets/ui/sheet.h"
#include "screens/city/city_sheets.h"

namespace city_screen {

/// The map's tokens, in small.
void makeLuxuryIcons(const kit::Workshop& workshop)
{
    const interface::SheetCells& cells = screens::city_sheets::kLuxuryIcons;
    scene::Settings settings{.samples = 6};
    settings.light.sunDirection = normalize(kit::Vec3{-0.12F, -0.7F, 0.85F});
    settings.light.bounce *= 1.4F;
    // The count stands to the left of each token and ends over its first pixels, so the token keeps clear of them.
    const scene::Camera camera = scene::Camera::map(cells.size(), {13.5F, 16.5F}, 0.52F);

    ui::Sheet sheet;
    sheet.include(cells[cells.count - 1]);
    const core::RuleSet rules = kit::defaultRules(workshop);
    for (int index = 0; const core::Good& good : rules.goods) {
        if (good.isLuxury() && index < cells.count) {
            const scene::Render render = scene::render(models::goodNamed(good.name), camera, settings);
            sheet.place(scene::figureOf(render), cells[index++].topLeft());
        }
    }
    sheet.write(workshop, cells.file, ui::kInk);
}

} // namespace city_screen
