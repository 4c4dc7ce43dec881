// The city screen's opening, closing and drawing.

#include "screens/city/city_screen.h"

#include "base/scoped_value.h"
#include "engine/engine.h"
#include "interface/animation/animator.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_messages.h"
#include "interface/map/map_view.h"
#include "interface/map/terrain_art.h"
#include "interface/panel/control_panel.h"
#include "interface/ports/screens.h"
#include "interface/style/interface_style.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "screens/city/citizens.h"
#include "screens/city/city_layout.h"
#include "screens/city/city_panels.h"
#include "screens/city/city_rows.h"
#include "screens/city/city_topics.h"
#include "screens/city/work_area.h"
#include "screens/common/controls.h"

namespace screens {
namespace {

using namespace city_layout;
using engine::PushButton;
using engine::WidgetFlag;
using interface::Centring;

constexpr engine::Milliseconds kHintDelay = 500;
/// How often the screen looks whether a map message has come or gone.
constexpr engine::Milliseconds kMessageWatchInterval = 100;
/// The tails of a message's letters hang below its box.
constexpr int kMessageTails = 2;
/// The height of a panel's title, above its contents.
constexpr int kTitleHeight = 16;

/// Clears the map of its controls and brings it close, for as long as it lives.
class MapBackdrop {
public:
    explicit MapBackdrop(interface::MainScreen& map)
        : m_map(map), m_noMarker(map.animator().markerHidden, true), m_hadControls(map.panel().areControlsShown()),
          m_wasZoomedOut(map.view().isZoomedOut())
    {
        // The old settings were already recorded in the initialiser list, so the destructor can
        // put back what the player had.
        map.panel().setControlsShown(false);
        map.view().setZoomedOut(false);
    }
    // A copy would restore the map a second time, when it goes.
    MapBackdrop(const MapBackdrop&) = delete;
    MapBackdrop& operator=(const MapBackdrop&) = delete;

    ~MapBackdrop()
    {
        // The renderer must drop the city here, since showCity gave it a pointer that would
        // otherwise stay in use on the plain map.
        m_map.renderer().setWorkAreaCity(nullptr);
        m_map.view().setZoomedOut(m_wasZoomedOut);
        m_map.panel().setControlsShown(m_hadControls);
    }

private:
    interface::MainScreen& m_map;
    base::ScopedValue<bool> m_noMarker;
    bool m_hadControls;
    bool m_wasZoomedOut;
};

void setLooks(PushButton& button, const interface::ButtonStates& pictures, bool responds)
{
    // A button that does not respond shows its first picture in all three states, so it seems dead
    // under the pointer. That is only its look: onCommand is what turns the command away.
    const engine::Sprite* still = pictures.data();
    button.setIcons(responds ? engine::statePictures(pictures) : engine::StatePictures{still, still, still});
}

} // namespace

CityScreen::CityScreen(interface::Context& context)
    : ImageWidget(context.engine()), m_context(context), m_art(context.engine()),
      m_texts(CityTexts::load(context.engine())), m_productionButton(context), m_improvementList(context),
      m_listPanel(context, m_art, m_texts)
{
    const engine::Rect whole = engine().screen().bounds();
    // Centres the picture: one 1024 wide on a screen 1280 wide starts at x = 128. This has to come
    // before createControls and the spots, because placed() adds this origin to every area.
    m_origin = {(whole.width() - kSize.width) / 2, (whole.height() - kSize.height) / 2};
    setName("city screen");
    setupInRect(whole, {WidgetFlag::Child, WidgetFlag::Shaped, WidgetFlag::HitAnywhere}, &context.mainScreen());
    createControls();

    for (int spot = 0; spot < CityTexts::kSpotCount; ++spot)
        spots().addSpot(spot, 0, placed(areaOf(CitySpot{spot})), m_texts.spotHints[spot]);
    spots().setHintDelay(kHintDelay);
}

void CityScreen::createControls()
{
    const auto place = [this](PushButton& button, Command id, const Rect& area, const interface::ButtonStates& looks) {
        button.setup({}, id, placed(area), *this);
        setLooks(button, looks, /*responds=*/true);
    };
    place(m_productionButton, kProduction, kProductionButton, m_art.productionPictures);
    place(m_viewButton, kView, kViewButton, m_art.viewPictures);
    place(m_exitButton, kExit, kExitButton, m_art.exitPictures);
    place(m_nextButton, kNext, kNextButton, m_art.nextPictures);
    place(m_previousButton, kPrevious, kPreviousButton, m_art.previousPictures);
    place(m_hurryButton, kHurry, kHurryButton, m_art.hurryPictures);
    place(m_draftButton, kDraft, kDraftButton, m_art.draftPictures);
    m_hurryButton.setText(m_texts.hurryHint);
    m_draftButton.setText(m_texts.draftHint.empty() ? m_context.label(rules::Label::Draft) : m_texts.draftHint);
    // The button reports the point from its own corner, while onRightClick expects it from the
    // screen's, so the button's position is added.
    m_hurryButton.callbacks().mouse[engine::MouseEvent::RightClick] = [this](Point at) {
        onRightClick(m_hurryButton.position() + at);
    };

    interface::useSmallScrollBarArt(m_context);
    m_garrisonScrollBar.setup(placed(kGarrisonScrollBar), *this, 0);
    m_listPanel.setupInRect(placed(kListPanel), {WidgetFlag::Child, WidgetFlag::Shaped}, this);
}

void CityScreen::open(rules::City& city)
{
    // The call can come while runModal is still running below. The city already up stays, and the
    // argument is not used.
    if (m_city) {
        redraw();
        return;
    }
    interface::MainScreen& map = m_context.mainScreen();
    m_context.screens().advisors->closeCurrent();
    removeHint();

    core::TilePos lastShown;
    {
        // The block ends the backdrop's life before the map is centred below, so the centring
        // happens at the player's own zoom.
        const MapBackdrop backdrop(map);
        showCity(city);
        show();
        // Messages lie on the map's layer and show only through holes cut in this canvas. When the
        // boxes differ from those cut last, a redraw cuts them anew.
        m_messageWatch.startRepeating(kMessageWatchInterval, [this] {
            if (m_city && mapMessageBoxes() != m_clearedMessages)
                redraw();
        });
        if (m_context.game().history.tutorial.active)
            m_context.screens().tutorial->introduceCityScreen();
        runModal();
        // The player may have stepped to another city meanwhile, so the position comes from m_city
        // and not from the argument. It must be read before releaseCity sets m_city to null.
        lastShown = m_city->pos();
        releaseCity();
    }
    map.view().centreOn(lastShown, Centring::Force);
    map.animator().step();

    // The key goes on only once the map has its controls and zoom back. The exchange empties the
    // member, so the next closing does not send it again.
    if (const std::optional<engine::KeyCode> key = std::exchange(m_closingKey, std::nullopt))
        passKeyOn(engine(), *key);
}

// Serves both the opening and the step to a neighbour, so whatever belongs to the previous city is
// reset here: the open list, the highlighted tile and the garrison's scroll position. The city
// must be set before centreMap, which reads its position and draws the screen.
void CityScreen::showCity(rules::City& city)
{
    m_listPanel.close();
    m_city = &city;
    m_highlight = {};
    m_garrisonFirst = 0;
    m_productionButton.setCity(&city);
    setLooks(m_productionButton, m_art.productionPictures, city.isLocal());
    setLooks(m_nextButton, m_art.nextPictures, city.isLocal());
    setLooks(m_previousButton, m_art.previousPictures, city.isLocal());
    // The view and exit buttons keep their looks, as they work for any city. The draft button is
    // shown or hidden at each drawing instead.
    setLooks(m_hurryButton, m_art.hurryPictures, city.isLocal());

    m_context.mainScreen().renderer().setWorkAreaCity(&city);
    centreMap();
}

// Takes the city away from the timer, the lists and the production button before m_city becomes
// null. From then on draw() returns at once and takesOrders() is false.
void CityScreen::releaseCity()
{
    m_messageWatch.stop();
    hide();
    m_listPanel.close();
    m_improvementList.clear();
    m_productionButton.setCity(nullptr);
    m_city = nullptr;
}

void CityScreen::centreMap()
{
    // That puts the work area into the gap between the panels.
    m_context.mainScreen().view().centreOn(m_city->pos() + core::TilePos{0, 2}, Centring::Force);
    refresh();
}

void CityScreen::stepToCity(CityStep step)
{
    if (rules::City* other = neighbouringCity(*m_city, step))
        showCity(*other);
}

/// After a change to the city, which also shows on its label on the map.
void CityScreen::refresh()
{
    // The map is refreshed before this screen is redrawn, because draw() copies pixels from the
    // main screen's canvas, round the picture and behind the citizens.
    interface::MainScreen& map = m_context.mainScreen();
    map.view().requestRedraw();
    map.refreshMap();
    redraw();
    m_listPanel.refresh();
    map.animator().renderFrame();
}

Rect CityScreen::citizenRowRect() const
{
    return placed(citizenRow(m_city->size));
}

void CityScreen::draw()
{
    if (!m_city)
        return;
    // The layers go from back to front. The colour key leaves the canvas see-through, so the map
    // shows wherever nothing is drawn later. Yields and outline come next, then the holes for
    // messages, which must erase the yields but not the panels. The background follows, and on it
    // the citizens, figures, garrison and controls.
    canvas().clear(canvas().colourKey());
    copySurround();
    drawWorkedTiles(m_context, canvas(), *m_city, m_highlight.workIndex);
    drawWorkAreaOutline(m_context, canvas(), *m_city);
    clearMapMessages();
    m_art.background.draw(canvas(), m_origin);
    drawCitizenRow();
    CityPanels(m_context, canvas(), m_art, m_texts, *m_city, m_origin).draw();
    drawGarrisonRow();
    redrawControls();
}

/// On a screen larger than the picture the map round it shows as the main screen has it.
void CityScreen::copySurround()
{
    const Rect picture = placed(Rect::at({}, kSize));
    const Rect whole = canvas().bounds();
    // The top and bottom strips take the full width and the side strips only the picture's height,
    // so no two overlap. With a picture of 1024 by 768 on 1280 by 1024, the top is 1280 by 128 and
    // each side 128 by 768. A screen of the picture's size leaves all four empty.
    for (const Rect& strip : {Rect{whole.left, whole.top, whole.right, picture.top},
                              Rect{whole.left, picture.bottom, whole.right, whole.bottom},
                              Rect{whole.left, picture.top, picture.left, picture.bottom},
                              Rect{picture.right, picture.top, whole.right, picture.bottom}}) {
        if (!strip.empty())
            m_context.mainScreen().canvas().copyAreaTo(canvas(), strip);
    }
}

std::vector<Rect> CityScreen::mapMessageBoxes() const
{
    const interface::MapMessages& messages = m_context.mainScreen().messages();
    std::vector<Rect> boxes;
    for (const interface::MapMessage& message : messages.shown()) {
        const Rect box = messages.layout(message);
        // An empty box is skipped before it is inflated, or it would grow into a small hole. The
        // clipping keeps the holes out of the panels round the map.
        if (!box.empty())
            boxes.push_back(box.inflated(kMessageTails, kMessageTails).intersected(placed(kMapArea)));
    }
    return boxes;
}

/// The messages stand on the map's layer below this screen: the yields must leave them clear to be read.
void CityScreen::clearMapMessages()
{
    // Kept for the timer in open(), which compares it with the boxes of the moment.
    m_clearedMessages = mapMessageBoxes();
    for (const Rect& box : m_clearedMessages)
        canvas().fillRect(box, canvas().colourKey());
}

void CityScreen::drawCitizenRow()
{
    // The map's pixels are copied in first, so that the fade blends with the terrain and not with
    // the colour key.
    for (const auto& [band, fade] : {std::pair{kLowerFade, &m_art.lowerFade}, {kUpperFade, &m_art.upperFade}}) {
        m_context.mainScreen().canvas().copyAreaTo(canvas(), placed(band));
        fade->colour.drawWithAlpha(fade->alpha, canvas(), placed(band).topLeft());
    }

    const Rect row = citizenRowRect();
    drawCitizens(m_context, canvas(), *m_city, row, /*plain=*/false);
    // Only hoverMap sets framesWorker, and always with a work index, so the index has a value
    // here. If nobody works the tile any more, no frame is drawn.
    if (const rules::Citizen* worker =
            m_highlight.framesWorker ? m_city->citizenOnTile(*m_highlight.workIndex) : nullptr) {
        const int x = citizenSlot(*m_city, *worker) * citizenSpacing(m_city->size, row.width());
        m_art.citizenHighlight.draw(canvas(), row.topLeft() + Point{x, 0});
    }
}

void CityScreen::drawGarrisonRow()
{
    const Rect row = placed(kGarrison).moved({0, kTitleHeight});
    // Units before the first and after the last shown both count, so the total holds steady while
    // scrolling. With 10 units and 6 slots it is 4 at the start, and still 4 when scrolled to the
    // end. That makes it the highest useful first unit, and so the bar's range.
    m_garrisonCount = drawGarrison(m_context, canvas(), *m_city, row, m_garrisonFirst, GarrisonMode::Detailed).leftOut;
    if (m_garrisonCount == 0) {
        m_garrisonScrollBar.hide();
        return;
    }
    if (m_garrisonScrollBar.maximum() != m_garrisonCount)
        m_garrisonScrollBar.setRange(0, m_garrisonCount);
    m_garrisonScrollBar.setPosition(m_garrisonFirst);
    m_garrisonScrollBar.show();
}

void CityScreen::redrawControls()
{
    Rect list = placed(kImprovements);
    list.top += kTitleHeight;
    // Lowered whole, the list would run past the picture's bottom edge and hide its last rows from the scroll bar.
    list.bottom = std::min(list.bottom, m_origin.y + kSize.height - 4);
    m_improvementList.showCity(*m_city, *this, list);

    m_productionButton.redraw();
    // Decided at every drawing, since a draft or a step to another city can change the answer.
    if (m_city->isLocal() && m_city->canDraft())
        m_draftButton.show();
    else
        m_draftButton.hide();
}

} // namespace screens
