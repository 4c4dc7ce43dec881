// The city screen's buttons, keys, clicks and hints.

#include "engine/engine.h"
#include "interface/map/main_screen.h"
#include "interface/ports/screens.h"
#include "interface/style/fonts.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/unit/tile_units.h"
#include "rules/unit/unit.h"
#include "screens/city/citizens.h"
#include "screens/city/city_layout.h"
#include "screens/city/city_menus.h"
#include "screens/city/city_rows.h"
#include "screens/city/city_screen.h"
#include "screens/city/city_topics.h"
#include "screens/city/work_area.h"
#include "screens/common/controls.h"

namespace screens {

using namespace city_layout;
using engine::Key;
using engine::KeyCode;
using rules::Citizen;
using rules::Sound;

// The test for null comes first, as this is also asked when no city is open.
bool CityScreen::takesOrders() const
{
    return m_city && m_city->isLocal();
}

// Only ends the modal loop. The city is released in open(), after runModal returns, so m_city is
// still set when this comes back.
void CityScreen::close(Sound sound)
{
    removeHint();
    m_context.playSound(sound);
    endModal();
}

void CityScreen::onCommand(int id)
{
    // Guards every command in one place, including those sent from the keyboard. Past it, m_city
    // can still be another player's city, but only for the exit and the view.
    if (!takesOrders() && id != kExit && id != kView)
        return;
    switch (id) {
    case kExit: close(Sound::Cancel); break;
    case kView:
        m_context.playSound(Sound::CityView);
        m_context.screens().cityView->open(*m_city);
        centreMap();
        break;
    case kProduction: toggleListPanel(); break;
    case kNext:
        m_context.playSound(Sound::SliderUp);
        stepToCity(CityStep::Next);
        break;
    case kPrevious:
        m_context.playSound(Sound::SliderDown);
        stepToCity(CityStep::Previous);
        break;
    case kHurry:
        m_city->hurryProduction();
        refresh();
        break;
    case kDraft:
        // Asked again here, because the button's visibility dates from the last drawing.
        if (m_city->canDraft())
            m_city->draft();
        refresh();
        break;
    default: break;
    }
}

void CityScreen::toggleListPanel()
{
    m_context.playSound(m_listPanel.isOpen() ? Sound::WindowDown : Sound::WindowUp);
    if (m_listPanel.isOpen())
        m_listPanel.close();
    else
        m_listPanel.open(*m_city);
}

// Keys.

bool CityScreen::dispatchKey(KeyCode key, bool down)
{
    if (takesOrders()) {
        // A press with shift turns queue adding on, and the release of any key turns it off. A
        // press without shift leaves it as it was.
        if (!down || key.shift())
            m_listPanel.setQueueAdding(down);
        if (m_context.game().history.tutorial.active)
            m_context.screens().tutorial->closePopup();
    }
    return ImageWidget::dispatchKey(key, down);
}

bool CityScreen::onCommandKey(char /*character*/, KeyCode key)
{
    removeHint();
    if (key.key == Key::Enter)
        close(Sound::Ok);
    else if (key.key == Key::Escape)
        close(Sound::Cancel);
    else if (takesOrders())
        onOwnersKey(key);
    // Also true for keys that did nothing here.
    return true;
}

void CityScreen::onOwnersKey(KeyCode key)
{
    switch (key.key) {
    case Key::Left:
    case Key::Numpad4: stepToCity(CityStep::Previous); break;
    case Key::Right:
    case Key::Numpad6: stepToCity(CityStep::Next); break;
    case Key::Delete:
    case Key::Q: m_listPanel.onQueueKey(key); break;
    case Key::G:
        if (key.control())
            m_context.mainScreen().toggleGrid();
        else {
            // The governor's orders may change the build, so the lists would be out of date behind it.
            m_listPanel.close();
            m_context.screens().city->openGovernor(*m_city);
        }
        refresh();
        break;
    // Goes through onCommand, so that key and button do the same.
    case Key::H: onCommand(kHurry); break;
    default:
        if (key.key >= Key::F1 && key.key <= Key::F6) {
            // open() passes the key on once the map is restored. Setting it must come before the
            // loop ends.
            m_closingKey = key.key;
            endModal();
        }
    }
}

// Clicks.

void CityScreen::onLeftClick(Point at)
{
    if (!takesOrders())
        return;
    m_listPanel.close();
    // Needed before clickCitizen too: showHintFor ignores a subject whose hint is already up, so a
    // new specialist type would keep the old text.
    removeHint();

    // The order decides: a work tile also lies within the map area, where a click on anything else
    // closes the screen.
    if (const std::optional<int> workIndex = workIndexAt(m_context, *m_city, at)) {
        m_context.playSound(Sound::Resources);
        m_city->clickWorkTile(*workIndex);
        // The click may have taken the worker off the tile, so the highlight waits for the next
        // pointer move.
        m_highlight = {};
        refresh();
    } else if (citizenRowRect().contains(at)) {
        if (Citizen* citizen = citizenIconAt(*m_city, at, citizenRowRect()))
            clickCitizen(*citizen, at);
    } else if (placed(kMapArea).contains(at)) {
        close(Sound::Cancel);
    }
}

void CityScreen::clickCitizen(Citizen& citizen, Point at)
{
    if (m_city->cycleSpecialistType(citizen))
        refresh();
    if (citizen.mood == rules::Mood::Unhappy)
        showUnhappinessReasons(m_context, *m_city);
    showCitizenHint(citizen, at);
}

void CityScreen::onRightClick(Point at)
{
    if (!takesOrders())
        return;
    removeHint();
    interface::Encyclopedia& encyclopedia = *m_context.screens().encyclopedia;
    // Topics are laid out from the picture's corner, while the citizen row and the garrison below
    // are already placed on the screen.
    if (const std::optional<CityTopic> topic = topicAt(*m_city, at - m_origin)) {
        encyclopedia.openPageByKey(topic->pageKey);
    } else if (citizenRowRect().contains(at)) {
        encyclopedia.openPageByKey("GCON_Moods");
    } else if (rules::Unit* unit = garrisonUnitAt(at)) {
        showUnitMenu(m_context, m_texts, *unit, localToScreen(at));
        // Activating a unit may have moved the map.
        centreMap();
    }
}

// The garrison.

rules::Unit* CityScreen::garrisonUnitAt(Point at) const
{
    const Rect row = placed(kGarrison);
    // Undoes the layout of drawGarrison: 70 pixels into the row is slot 2, and with the first unit
    // at 3 that is unit 5. Just left of the row the division also gives 0, so contains() has to
    // rule that out. A last slot narrower than a full step is refused, as no icon is drawn there.
    const int slot = (at.x - row.left) / kGarrisonStep;
    if (!row.contains(at) || slot >= row.width() / kGarrisonStep)
        return nullptr;
    const std::vector<rules::Unit*> units = rules::unitsAt(m_city->state, m_city->pos()).snapshot();
    return m_garrisonFirst + slot < std::ssize(units) ? units[m_garrisonFirst + slot] : nullptr;
}

void CityScreen::onMouseWheel(int delta, Point at)
{
    if (pointInRect(placed(kGarrison), at))
        onScrollTrack(m_garrisonScrollBar.id(), m_garrisonFirst + (delta > 0 ? -1 : 1));
}

void CityScreen::onScrollTrack(int /*barId*/, int position)
{
    if (!takesOrders())
        return;
    // The limit is the count from the last drawing, so the wheel may ask for one step too far at
    // either end. It is 0 when all units fit.
    m_garrisonFirst = std::clamp(position, 0, m_garrisonCount);
    redraw();
}

// The pointer.

void CityScreen::onMouseMove(Point at)
{
    if (!takesOrders())
        return;
    const std::optional<CityTopic> topic = topicAt(*m_city, at - m_origin);
    showLinkCursor(m_context, *this, topic.has_value());
    const rules::Unit* unit = garrisonUnitAt(at);
    if (!topic && !unit) {
        hoverMap(at);
        return;
    }

    setHighlight({});
    // A unit wins over a topic at the same point.
    if (unit) {
        const std::string& name = unit->unitType().name;
        showHintFor(unit, name, Rect::at(at.x - 20, at.y - 20, m_context.fonts().small().textWidth(name), 12));
    } else if (topic->hint) {
        showHintFor(*topic->hint, m_context.label(*topic->hint), Rect::at(at.x, at.y - 8, 30, 12));
    } else {
        removeHint();
    }
}

/// A citizen and the tile that it works point to each other.
void CityScreen::hoverMap(Point at)
{
    if (Citizen* citizen = citizenIconAt(*m_city, at, citizenRowRect())) {
        // An index of 0 or less means no tile to point at.
        setHighlight(citizen->workIndex > 0 ? Highlight{citizen->workIndex} : Highlight{});
        showCitizenHint(*citizen, at);
        return;
    }
    removeHint();
    const std::optional<int> workIndex = workIndexAt(m_context, *m_city, at);
    // An empty optional compares as less than 0, so the index is read only when there is one.
    const bool isWorked = workIndex > 0 && m_city->citizenOnTile(*workIndex);
    setHighlight(isWorked ? Highlight{workIndex, /*framesWorker=*/true} : Highlight{});
}

void CityScreen::showCitizenHint(Citizen& citizen, Point at)
{
    showHintFor(&citizen, describeCitizen(m_context, citizen), Rect::at(at.x, citizenRowRect().top, 49, 25));
}

void CityScreen::showHintFor(HintSubject subject, std::string_view text, const Rect& area)
{
    // While the pointer stays on one subject the hint is neither moved nor rewritten.
    if (std::exchange(m_hintSubject, subject) != subject)
        showHint(text, rectLocalToScreen(area));
}

void CityScreen::removeHint()
{
    // Forgetting the subject lets the same hint come up again later.
    m_hintSubject = {};
    desktop().hideWidgetHint();
}

void CityScreen::setHighlight(const Highlight& highlight)
{
    // Pointer moves arrive constantly, so the whole screen is redrawn only when the highlight
    // really changes.
    if (std::exchange(m_highlight, highlight) != highlight)
        redraw();
}

} // namespace screens
