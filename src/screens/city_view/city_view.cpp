/*
 * Shows one city's panorama as a modal window and answers the pointer over it. `show` surveys the
 * land, derives the water code, loads the art and then blocks until `close` ends the modal loop.
 * Each `draw` builds a fresh scene from the city and plays its strokes in order; silhouettes go
 * into a hidden hit canvas, whose pixel values are improvement numbers. The mouse handlers read
 * that canvas back, so hints and clicks follow the painted shapes. The class at the end keeps one
 * view behind the port.
 */
#include "screens/city_view/city_view.h"

#include "base/math.h"
#include "engine/engine.h"
#include "interface/context.h"
#include "interface/map/main_screen.h"
#include "interface/popups/choice_popups.h"
#include "interface/ports/screens.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/city_view/view_facts.h"
#include "screens/common/controls.h"

namespace screens {
namespace {

using namespace city_view;
using engine::Key;
using engine::Point;
using engine::Rect;

constexpr Rect kCloseButton = Rect::at(972, 15, 36, 38);
constexpr int kHintFontSize = 12;
// Marks a hit canvas pixel that no silhouette has covered. It shares the 8-bit range with the
// improvement numbers, so those have to stay below it.
constexpr std::uint8_t kNothingHit = 255;
constexpr int kPlaneDepth = 8;

} // namespace

CityView::CityView(interface::Context& context)
    : ImageWidget(context.engine()), m_context(context), m_art(context.engine()), m_closeButton(context.engine()),
      m_hitCanvas(context.engine())
{
    setName("city view");
}

CityView::~CityView() = default;

CityScene CityView::sceneOf(const rules::City& city) const
{
    // The water code and surroundings are the ones `show` stored, so it must have set them first;
    // only the city's own facts are taken afresh.
    return CityScene(city_view::factsOf(city), m_waterCode, m_surroundings.riverInWorkArea,
                     isFloodPlainCoast(m_surroundings));
}

ArtChoice CityView::choiceFor(const rules::City& city, const CityScene& scene) const
{
    const rules::Leader& owner = city.owner();
    // The viewer's era falls back to the owner's when there is no local player. A culture group of
    // -1 survives the clamp, and `loadBuildings` then leaves out the houses, the palace and the
    // culture walls.
    ArtChoice choice{.era = owner.era,
                     .viewerEra = m_context.hasLocalPlayer() ? m_context.viewer().era : owner.era,
                     .cultureGroup = std::clamp(base::toInt(owner.race().cultureGroup), -1, kCultureGroupCount - 1),
                     .terrainClass = m_terrainClass,
                     .gridSize = static_cast<int>(scene.gridSize()),
                     .palaceStage = m_context.game().history.palaceRecords[owner.id].stage()};
    std::copy_n(city.viewVariants.begin(), kTallCount, choice.tallStyles.begin());
    std::copy_n(city.viewVariantsFirst.begin(), kSkyCount, choice.skyStyles.begin());
    // Styles pick cells of a sheet, so a stored value outside the range is moved to the nearest
    // style, -3 to 0 for instance.
    for (int& style : choice.tallStyles)
        style = std::clamp(style, 0, kBuildingStyleCount - 1);
    for (int& style : choice.skyStyles)
        style = std::clamp(style, 0, kBuildingStyleCount - 1);
    return choice;
}

void CityView::show(rules::City& city)
{
    m_city = &city;
    // The water comes first, since it decides which improvements are shown and so the size of the grid.
    m_surroundings = surveySurroundings(m_context.game().world, city.pos());
    m_waterCode = waterCodeOf(m_surroundings, city.hasWaterTrade());
    const CityScene scene = sceneOf(city);
    // Compares with the class of the last city shown. A change of grid size alone is met by
    // `draw`, which asks for the background of the current size each time.
    if (m_surroundings.terrainClass != m_terrainClass) {
        m_terrainClass = m_surroundings.terrainClass;
        m_art.loadBackground(m_terrainClass, static_cast<int>(scene.gridSize()));
    }
    const ArtChoice choice = choiceFor(city, scene);
    m_art.loadRoads(choice.era, m_terrainClass);
    m_art.loadBuildings(scene, choice);
    m_art.loadWater(m_terrainClass, m_waterCode);

    // Eight bits a pixel let each pixel hold an improvement number directly.
    m_hitCanvas.create(kViewSize, kPlaneDepth);
    m_hitCanvas.clear(engine::Colour::index(kNothingHit));
    m_hintedImprovement = -1;

    // Centres the view: on a screen 200 pixels wider than the view, its left edge lies at 100.
    const Rect screen = engine().screen().bounds();
    setup({.rect =
               Rect::at({(screen.width() - kViewSize.width) / 2, (screen.height() - kViewSize.height) / 2}, kViewSize),
           .parent = &m_context.mainScreen()});
    m_closeButton.setup({}, kCloseCommand, kCloseButton, *this);
    m_closeButton.setIcons(engine::statePictures(m_context.art().closeButtonStates));
    m_closeButton.show();
    ImageWidget::show();
    // Blocks until `close` ends the modal loop; what follows is the teardown.
    runModal();

    hideHint();
    reset();
    m_hitCanvas.release();
    m_art.releaseCityArt();
    m_art.forgetFiles();
    // Cleared last. From here `draw` returns at once and the port accepts another city.
    m_city = nullptr;
}

void CityView::draw()
{
    if (!m_city || !isVisible())
        return;
    CityScene scene = sceneOf(*m_city);
    m_art.loadBackground(m_terrainClass, static_cast<int>(scene.gridSize()));
    paint(scene.paint());
}

void CityView::paint(const std::vector<Stroke>& strokes)
{
    const std::vector<engine::Pixel16>& darkness = m_context.art().explosionColours;
    for (const Stroke& stroke : strokes) {
        // Water pictures are kept by terrain class, which a stroke does not carry, so `find`
        // cannot serve them.
        const engine::Sprite* sprite = stroke.set == PictureSet::Water ? m_art.water(m_terrainClass, stroke.index)
                                                                       : m_art.find(stroke.set, stroke.index);
        if (!sprite) {
            // A missing picture never stops the painting; it is logged only if the stroke says
            // that it is required.
            if (stroke.isRequired)
                engine().log().logLine("building failed to draw");
            continue;
        }
        switch (stroke.mode) {
        case DrawMode::Solid: sprite->drawSolid(canvas(), stroke.at); break;
        case DrawMode::Ordinary: sprite->draw(canvas(), stroke.at); break;
        case DrawMode::Darkness: sprite->drawDarknessMap(canvas(), stroke.at, darkness); break;
        // The improvement's number becomes the colour of its shape. Later strokes overwrite
        // earlier ones, so where two shapes overlap the nearer one answers the pointer.
        case DrawMode::Silhouette:
            sprite->drawSilhouette(m_hitCanvas, stroke.at, engine::Colour::index(stroke.hit));
            break;
        }
    }
}

int CityView::improvementAt(Point at) const
{
    const std::uint8_t* pixel = m_hitCanvas.pixelAddress(at);
    return !pixel || *pixel == kNothingHit ? -1 : *pixel;
}

void CityView::onMouseMove(Point at)
{
    const int improvement = improvementAt(at);
    // The upper bound keeps the number within `buildings`, which is indexed below.
    if (improvement < 0 || improvement >= m_context.game().scenario.buildingCount()) {
        showLinkCursor(m_context, *this, false);
        hideHint();
        return;
    }
    // While the pointer stays on one improvement, its hint stays where it first appeared.
    if (improvement == m_hintedImprovement)
        return;
    desktop().hideWidgetHint();
    const std::string& name = m_context.game().scenario.buildings[improvement].name;
    const int width = m_context.fonts().getFont(kHintFontSize).textWidth(name);
    // The rectangle starts at the pointer and is as wide as the name: at (100, 50) with a name 80
    // wide it runs to (180, 62).
    showHint(name, rectLocalToScreen(Rect{at.x, at.y, at.x + width, at.y + kHintFontSize}));
    m_hintedImprovement = improvement;
    showLinkCursor(m_context, *this, true);
}

void CityView::hideHint()
{
    desktop().hideWidgetHint();
    // Forgetting the improvement lets the hint appear again when the pointer returns to the same
    // one.
    m_hintedImprovement = -1;
}

void CityView::onClick(Point at)
{
    hideHint();
    const int improvement = improvementAt(at);
    if (improvement < 0 || improvement >= m_context.game().scenario.buildingCount())
        return;
    m_context.screens().encyclopedia->openPage(
        interface::encyclopediaPageOf(m_context, rules::Build::improvement(improvement)));
}

bool CityView::onCommandKey(char /*character*/, engine::KeyCode key)
{
    if (key == Key::Escape || key == Key::Enter)
        close();
    else
        redraw();
    return true;
}

void CityView::onCommand(int id)
{
    if (id != kCloseCommand)
        return;
    // Only the button plays the sound; Escape and Enter call `close` directly.
    m_context.playSound(rules::Sound::CityView);
    close();
}

void CityView::close()
{
    m_art.releaseCityArt();
    // Lets `runModal` return inside `show`, which then does the rest of the teardown.
    endModal();
}

namespace {

class CityViewScreens final : public interface::CityViews, private interface::GameListener {
public:
    explicit CityViewScreens(interface::Context& context) : GameListener(context), m_context(context) {}

    void open(rules::City& city) override
    {
        if (!m_view)
            m_view = std::make_unique<CityView>(m_context);
        // A city already set means that `show` is still in its modal loop, so a second request is
        // dropped and not nested.
        if (!m_view->city())
            m_view->show(city);
    }

    void redraw(const rules::City& city) override
    {
        // Compared by address: only the very city object on display is repainted.
        if (m_view && m_view->city() == &city)
            m_view->redraw();
    }

private:
    void onGameLeft() override
    {
        // While a city is set, `show` is still on the call stack and using the view's members, so
        // the view is destroyed only without one.
        if (m_view && !m_view->city())
            m_view.reset();
    }

    interface::Context& m_context;
    std::unique_ptr<CityView> m_view;
};

} // namespace

std::unique_ptr<interface::CityViews> makeCityViews(interface::Context& context)
{
    return std::make_unique<CityViewScreens>(context);
}

} // namespace screens
