#include "interface/orders/production_menu.h"

#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/popups/choice_popups.h"
#include "interface/popups/context_menu.h"
#include "rules/city/city.h"

namespace interface {

std::optional<rules::Build> chooseFromProductionMenu(Context& context, const rules::City& city, base::Point at)
{
    constexpr int kMostRows = 22;

    const std::vector<rules::Build> builds = city.productionChoices();
    ContextMenu menu(context);
    menu.reset();
    menu.setName("production menu");
    for (int id = 0; const rules::Build build : builds)
        menu.addItem(id++, productionEntryText(context, city, build), false, pictureOfBuild(context, build, false));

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
