#pragma once

#include "engine/graphics/canvas.h"
#include "rules/city/city_record.h"

#include <vector>

namespace rules {
class City;
}

/// A city's picture, and the small icons beside its name.
namespace interface {

class Context;
struct InterfaceArt;

void drawOnMap(const InterfaceArt& art, engine::Canvas& canvas, const rules::City& city, engine::Point centre,
               engine::DrawScale scale = {});

/// Draws them one over the other, and records in the city where they can be clicked.
void drawStatusIcons(const InterfaceArt& art, engine::Canvas& canvas, rules::City& city, engine::Point at);

/// The recorded icons that lead to a mission: all, or those under a point.
std::vector<rules::StatusIconKind> missionIconsOf(const rules::City& city, std::optional<engine::Point> under = {});

/// The only one of these icons, or the one that the player picks from several. `None` when they decline.
rules::StatusIconKind chooseStatusIcon(Context& context, const rules::City& city,
                                       const std::vector<rules::StatusIconKind>& icons);

} // namespace interface
