/*
 * Asks the player for a city name, for a new city or an existing one, and repeats the question
 * until the name is free or the player cancels. Both callers share one loop; only a rename passes
 * the city itself, so that it doesn't clash with its own name.
 */
#include "interface/orders/city_names.h"

#include "base/text.h"
#include "engine/engine.h"
#include "interface/map/main_screen.h"
#include "interface/popups/game_popup.h"
#include "interface/popups/popups.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace interface {
namespace {

using engine::PopupFlag;
using rules::City;

std::optional<std::string> askCityName(Context& context, std::string_view key, const std::string& offered,
                                       const City* renamed)
{
    for (;;) {
        context.popups().fill({offered});
        GamePopup& popup = context.popups().sharedPopup();
        popup.load(key, {.initialItem = City::kMaxNameLength,
                         .editText = offered,
                         .flags = {PopupFlag::EditFields, PopupFlag::Cancel}});
        if (popup.run() != 0)
            return std::nullopt;

        const std::string_view typed = context.engine().substitutions().textSlot(0).text;
        // Trimming comes before cutting, so leading blanks use up none of the length. A name of
        // blanks alone becomes empty and is refused.
        std::string name(base::trim(typed).substr(0, City::kMaxNameLength));
        if (isCityNameFree(context.game(), name, renamed))
            return name;
        context.popups().ask("BADCITYNAME");
    }
}

} // namespace

bool isCityNameFree(const rules::GameState& state, std::string_view name, const City* except)
{
    for (const City& city : state.cities) {
        // The exception goes by address, not by name, so a renamed city may keep its name but not
        // take another's.
        if (&city != except && city.name == name)
            return false;
    }
    return !name.empty();
}

std::optional<std::string> askNewCityName(Context& context)
{
    return askCityName(context, "NEWCITY", context.viewer().newCityName(), nullptr);
}

void renameCity(Context& context, City& city)
{
    if (std::optional<std::string> name = askCityName(context, "RENAME_CITY", city.name, &city)) {
        city.name = std::move(*name);
        context.mainScreen().redraw();
    }
}

} // namespace interface
