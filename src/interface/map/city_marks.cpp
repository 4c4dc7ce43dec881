/*
 * Draws a city's picture and its status icons, and finds the mission that a click on those icons
 * leads to. drawStatusIcons records in the city what it drew, missionIconsOf reads that record,
 * and chooseStatusIcon reduces a list of icons to one kind, so icons must have been drawn before
 * they can be found.
 */
#include "interface/map/city_marks.h"

#include "base/math.h"
#include "interface/popups/popups.h"
#include "interface/style/interface_art.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace interface {
namespace {

using rules::Label;
using rules::StatusIconKind;

constexpr engine::Size kIconSpot{25, 25};

Label labelOf(StatusIconKind icon, bool ownCity)
{
    // Any kind but Espionage gets a diplomacy label, so only the two mission kinds belong here.
    if (icon == StatusIconKind::Espionage)
        return ownCity ? Label::OwnEspionageIcon : Label::ForeignEspionageIcon;
    return ownCity ? Label::OwnDiplomacyIcon : Label::ForeignDiplomacyIcon;
}

} // namespace

void drawOnMap(const InterfaceArt& art, engine::Canvas& canvas, const rules::City& city, engine::Point centre,
               engine::DrawScale scale)
{
    const rules::Leader& owner = city.owner();
    const engine::Sprite& picture =
        art.cityMapPicture(base::toInt(city.look()), owner.era, base::toInt(owner.race().cultureGroup));
    // Puts the middle of the scaled picture on centre. Multiplying comes before dividing because
    // these are integers: a half width of 50 at 3/4 gives 37, while 3 / 4 taken first would give
    // 0.
    const engine::Point hotSpot{picture.width() / 2 * scale.xNumerator / scale.denominator,
                                picture.height() / 2 * scale.yNumerator / scale.denominator};
    picture.drawScaled(canvas, centre - hotSpot, scale);
}

void drawStatusIcons(const InterfaceArt& art, engine::Canvas& canvas, rules::City& city, engine::Point at)
{
    const std::vector<StatusIconKind> icons = city.statusIcons();
    // Clears the former record, so that icons the city has lost can no longer be clicked.
    city.drawnStatusIcons.fill({});
    // A flag, not a count: it is 1 for any number of icons, as they all lie at the same point.
    city.statusIconsShown = icons.empty() ? 0 : 1;
    for (std::size_t index = 0; index < icons.size(); ++index) {
        art.cityStatusIcons[base::toInt(icons[index])].draw(canvas, at);
        city.drawnStatusIcons[index] = {icons[index], at.x, at.y};
    }
}

std::vector<StatusIconKind> missionIconsOf(const rules::City& city, std::optional<engine::Point> under)
{
    std::vector<StatusIconKind> icons;
    for (const rules::StatusIcon& icon : city.drawnStatusIcons) {
        const bool leadsToMission = icon.kind == StatusIconKind::Espionage || icon.kind == StatusIconKind::Diplomacy;
        // As the icons share one point, a click there can yield both mission kinds.
        if (leadsToMission && (!under || engine::Rect::at({icon.x, icon.y}, kIconSpot).contains(*under)))
            icons.push_back(icon.kind);
    }
    return icons;
}

StatusIconKind chooseStatusIcon(Context& context, const rules::City& city, const std::vector<StatusIconKind>& icons)
{
    if (icons.size() < 2)
        return icons.empty() ? StatusIconKind::None : icons.front();

    std::vector<rules::Choice> choices;
    for (const StatusIconKind icon : icons)
        choices.push_back({context.label(labelOf(icon, city.isLocal())), base::toInt(icon)});
    const int answer = context.popups().choose("WHICHICON", {}, choices);
    return answer < 0 ? StatusIconKind::None : static_cast<StatusIconKind>(answer);
}

} // namespace interface
