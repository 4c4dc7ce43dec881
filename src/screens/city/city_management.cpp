/*
 * Puts the city screens behind the interface::CityScreens port, so that callers need not know the
 * classes that do the work. The city screen is built once and then reused for later cities, while
 * a governor screen lives for a single call. Improvement icons come from a separate store, and can
 * be had before a city has been opened.
 */
#include "screens/city/city_management.h"

#include "interface/ports/screens.h"
#include "rules/city/city.h"
#include "screens/city/building_icons.h"
#include "screens/city/city_screen.h"
#include "screens/city/governor_screen.h"

namespace screens {
namespace {

class CityManagement final : public interface::CityScreens {
public:
    explicit CityManagement(interface::Context& context) : m_context(context), m_buildingIcons(context) {}

    void openCity(rules::City& city) override
    {
        if (!m_screen)
            m_screen.emplace(m_context);
        m_screen->open(city);
    }

    // Once made, the screen outlasts the closing of a city, so its existence alone does not mean
    // that one is open.
    bool isCityOpen() const override { return m_screen && m_screen->city(); }

    void redrawCity() override
    {
        if (isCityOpen())
            m_screen->redraw();
    }

    void openGovernor(rules::City& city) override { GovernorScreen(m_context, city).run(); }

    const engine::Sprite* improvementIcon(int improvement, bool large) override
    {
        if (!m_context.hasLocalPlayer())
            return nullptr;
        // With a city open, its owner decides the icon, who may be someone other than the viewer.
        return m_buildingIcons.icon(improvement, large, isCityOpen() ? m_screen->city()->owner() : m_context.viewer());
    }

private:
    interface::Context& m_context;
    BuildingIcons m_buildingIcons;
    /// Made, with its pictures and texts, when the first city is opened.
    std::optional<CityScreen> m_screen;
};

} // namespace

std::unique_ptr<interface::CityScreens> makeCityScreens(interface::Context& context)
{
    return std::make_unique<CityManagement>(context);
}

} // namespace screens
