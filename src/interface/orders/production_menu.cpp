/*
 * Offers a city's possible builds in a context menu, with units dressed in their owner's colours,
 * and sets the chosen one as the city's production. A dismissed menu leaves the city as it was.
 */
#include "interface/orders/production_menu.h"

#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/popups/choice_popups.h"
#include "interface/popups/context_menu.h"
#include "interface/style/interface_art.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"

namespace interface {

std::optional<rules::Build> chooseFromProductionMenu(Context& context, const rules::City& city, base::Point at)
{
    constexpr int kMostRows = 22;

    const std::vector<rules::Build> builds = city.productionChoices();
    // Sized once for all builds, because the menu is given pointers into it and a growing vector
    // would move its sprites.
    std::vector<engine::Sprite> unitIcons(builds.size());
    ContextMenu menu(context);
    menu.reset();
    menu.setName("production menu");
    for (int id = 0; const rules::Build build : builds) {
        const engine::Sprite* icon = pictureOfBuild(context, build, /*large=*/false);
        if (icon && build.isUnit()) {
            // The unit's picture is copied before it gets the owner's palette, so that the art it
            // came from keeps its own.
            unitIcons[id].copyFrom(context.engine(), *icon);
            unitIcons[id].setPalette(context.art().playerColours.dress(icon->palette(), city.owner().colour));
            icon = &unitIcons[id];
        }
        // The item's id is its index in `builds`, which is how the answer is turned back into a
        // build.
        menu.addItem(id++, productionEntryText(context, city, build), /*ticked=*/false, icon);
    }

    const std::optional<int> chosen = menu.choose(at, kMostRows);
    return chosen ? std::optional(builds[*chosen]) : std::nullopt;
}

void showProductionMenu(Context& context, rules::City& city, base::Point at)
{
    if (const std::optional<rules::Build> build = chooseFromProductionMenu(context, city, at)) {
        city.setProduction(*build, /*ask=*/true);
        context.mainScreen().view().requestRedraw();
    }
}

} // namespace interface
