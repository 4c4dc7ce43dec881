/*
 * Lists a city's improvements in force, each row with its picture, its name and rows of small
 * symbols for upkeep, culture and content faces. `showCity` collects the improvements and builds
 * rows whose ids are improvement numbers; the row callback uses that id to read the figures from
 * the city as it draws. The city is held by pointer, so it must stay alive until `clear` or
 * another city replaces it.
 */
#include "screens/city/improvement_list.h"

#include "interface/context.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_style.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "screens/city/city_facts.h"
#include "screens/city/city_icons.h"
#include "screens/city/city_menus.h"
#include "screens/city/city_rows.h"
#include "screens/common/drawing.h"

namespace screens {
namespace {

using engine::Point;
using engine::Rect;

constexpr int kIconSize = 32;

} // namespace

ImprovementList::ImprovementList(interface::Context& context) : OwnerDrawList(context.engine()), m_context(context)
{
    setName("improvements");
}

void ImprovementList::showCity(rules::City& city, Widget& screen, const Rect& area)
{
    std::vector<int> improvements;
    for (const int improvement : city.improvementsInForce())
        improvements.push_back(improvement);
    // When the city and its improvements are the same, the rows can stay: a repaint alone brings
    // their figures up to date.
    if (m_city == &city && m_improvements == improvements) {
        redraw();
        return;
    }

    m_city = &city;
    m_improvements = std::move(improvements);
    interface::useSmallScrollBarArt(m_context);
    prepare(area, kIconSize, m_context.fonts().getFont(10));
    onRowDraw = [this](ListWidget&, int improvement, int, const Rect& row, std::string_view name) {
        drawImprovementRow(improvement, row, name);
        return true;
    };
    for (const int improvement : m_improvements)
        addRow(city.nameOf(rules::Build::improvement(improvement)), improvement);
    showIn(screen);
}

void ImprovementList::clear()
{
    reset();
    // `m_improvements` is left as it was, so it is the null pointer that makes the next `showCity`
    // build the rows again, even for the same city.
    m_city = nullptr;
}

void ImprovementList::onRightButtonUp(Point at)
{
    // The null test must come first, as the next one uses the city. Without a selected row there
    // is no id to open a menu for.
    if (!m_city || !m_city->isLocal() || !hasItem(selectedIndex()))
        return;
    showImprovementMenu(m_context, *m_city, selectedId(), localToScreen(at));
    parent()->redraw();
}

void ImprovementList::drawImprovementRow(int improvement, const Rect& row, std::string_view name)
{
    const int left = row.left + kIconSize;
    const int middle = row.centre().y;
    drawBuildIcon(m_context, canvas(), *m_city, rules::Build::improvement(improvement), row.topLeft());
    canvas().drawTextLeftInRect(fitText(canvas().font(), name, row.right - left - 2),
                                {left + 2, row.top, row.right, middle});

    // The space right of the picture, less 10 pixels, is shared by three groups. A row 200 wide
    // gives (200 - 32 - 10) / 3 = 52, and the groups start at `left` - 2, + 51 and + 104.
    const int third = (row.right - left - 10) / 3;
    const auto drawGroup = [&](CityIcon kind, int count, int x) {
        const engine::Sprite& icon = cityIcon(m_context, kind);
        drawIconRow(canvas(), icon, count, Point{x, middle} - icon.offset(),
                    iconStep(count, third, icon.storedSize().width));
    };
    drawGroup(CityIcon::Upkeep, m_city->improvementUpkeep(improvement), left - 2);
    drawGroup(CityIcon::Culture, m_city->owner().culture.buildingCulture(improvement, *m_city), left - 1 + third);
    drawGroup(CityIcon::ContentFace, happyFacesOfImprovement(*m_city, improvement), left + 2 * third);
}

} // namespace screens
