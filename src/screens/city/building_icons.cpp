/*
 * Keeps one set of improvement icons, small and large, and hands out pointers into it. Each
 * request goes through load(), which cuts both sets again only when the look differs from the
 * loaded one.
 */
#include "screens/city/building_icons.h"

#include "base/math.h"
#include "interface/style/icon_sheets.h"
#include "interface/style/icon_table.h"
#include "interface/style/interface_art.h"
#include "interface/style/sheet.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace screens {

using interface::IconEntry;
using interface::IconSize;

const engine::Sprite* BuildingIcons::icon(int improvement, bool large, const rules::Leader& owner)
{
    load({owner.era, base::toInt(owner.race().cultureGroup)});
    const std::vector<engine::Sprite>& icons = large ? m_large : m_small;
    if (!base::inRange(improvement, static_cast<int>(icons.size())) || !icons[improvement])
        return nullptr;
    // Points into a vector that load() clears, so it must not be kept beyond a request for another
    // look.
    return &icons[improvement];
}

void BuildingIcons::load(Look look)
{
    // Stores the new look and compares the old one in one step. After a change of rules m_loaded
    // is empty, which equals no look, so the icons are cut again.
    if (std::exchange(m_loaded, look) == look)
        return;
    for (const auto& [icons, size] : {std::pair{&m_small, IconSize::Small}, {&m_large, IconSize::Large}}) {
        const interface::Sheet sheet(m_context.engine(), buildingIconCells(0, size).file);
        icons->clear();
        for (int improvement = 0; improvement < m_context.game().scenario.buildingCount(); ++improvement)
            icons->push_back(sheet.cut(buildingIconCells(improvement, size)[variantOf(improvement, look)]));
    }
}

int BuildingIcons::variantOf(int improvement, Look look) const
{
    switch (m_context.art().iconEntry(m_context.game().scenario, improvement).kind) {
    case IconEntry::Kind::ByEra: return look.era;
    // A negative culture group takes the first cell.
    case IconEntry::Kind::ByCultureGroup: return std::max(look.cultureGroup, 0);
    default: return 0;
    }
}

} // namespace screens
