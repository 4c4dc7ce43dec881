/*
 * Shows a modal splash, centred on the screen, for one completed wonder. show() gathers the
 * pictures and the text and then stays in the modal loop until a handler calls hide(); close()
 * afterwards releases the pictures so that the same object can be shown again. The fade is split
 * between two methods: keepModal() raises m_fade by a step and redraws, while draw() decides when
 * the fade is over and sets m_faded.
 */
#include "screens/rewards/wonder_splash.h"

#include "engine/engine.h"
#include "engine/text/section_text_file.h"
#include "interface/context.h"
#include "interface/map/main_screen.h"
#include "interface/ports/screens.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/icon_table.h"
#include "interface/style/sheet.h"
#include "interface/style/widget_sheets.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/ports/stage.h"
#include "screens/common/controls.h"
#include "screens/common/drawing.h"
#include "screens/rewards/reward_sheets.h"
#include "screens/rewards/splash_fade.h"

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using engine::Rect;

// Both the place of the picture and the area that reacts to the mouse. The name is centred beneath
// it: 334 + 353 / 2 gives 510, and the middle of the picture is at 511.
constexpr Rect kPictureRect{351, 109, 671, 429};
constexpr Point kEyeButton{648, 538};
constexpr Point kCloseButton{678, 620};
constexpr Point kText{307, 543};
constexpr int kTextWidth = 340;
constexpr Point kName{334, 444};
constexpr int kNameWidth = 353;
constexpr int kTextSize = 16;
constexpr int kNameSize = 24;

std::int64_t now()
{
    return platform::backend().milliseconds();
}

} // namespace

WonderSplash::WonderSplash(interface::Context& context)
    : ImageWidget(context.engine()), m_context(context), m_eyeButton(context.engine()), m_closeButton(context.engine())
{
    setName("WONDER_SPLASH");
}

void WonderSplash::show(int wonder, const rules::City& city)
{
    const engine::Size screen = engine().screenSize();
    const Point corner{(screen.width - kWonderSplashSize.width) / 2, (screen.height - kWonderSplashSize.height) / 2};
    setupInRect(Rect::at(corner, kWonderSplashSize), {engine::WidgetFlag::Child, engine::WidgetFlag::Shaped},
                &m_context.mainScreen());
    // Set before the text is built, since wonderPage() reads m_wonder. The city is kept by id and
    // looked up again when the eye is clicked.
    m_wonder = wonder;
    m_cityId = city.id;
    m_fade = 0;
    m_faded = false;

    m_background = interface::Sheet(engine(), kWonderBackgroundFile).whole();
    engine::SectionTextFile file(engine());
    if (file.openSection(interface::kIconListFile, std::string(kWonderPictureSection) + std::to_string(wonder))) {
        // The first line names the picture, cut to its longest name; an empty line names none.
        if (const std::optional<std::string_view> line = file.nextLine(); line && !line->starts_with('#')) {
            // The view's substr only caps the length, so a shorter name passes unchanged. With no
            // name m_picture stays as it was, which after an earlier close() means released.
            if (const std::string_view name = line->substr(0, kLongestPictureName); !name.empty())
                m_picture = interface::Sheet(engine(), name).whole();
        }
    }

    // The slots have to be filled before expandText() puts them into the line read from the
    // script.
    engine::Substitutions& slots = engine().substitutions();
    const rules::Leader& owner = city.owner();
    slots.setSubstitutionText(0, owner.rulerTitle().text);
    slots.setSubstitutionText(1, city.name);
    slots.setSubstitutionLink(0, m_context.game().scenario.buildings[wonder].name, wonderPage());
    // Without its section the splash shows the wonder's name alone.
    m_text = file.openSection(kScriptFile, "WONDERSPLASH") ? slots.expandText(file.nextLine().value_or("")) : "";

    interface::loadCells(engine(), m_eyePictures, kWonderEyeCells);
    m_context.mainScreen().stage().centreOn(city.pos());

    const interface::InterfaceArt& art = m_context.art();
    m_eyeButton.setupWithIcons(kEyeCommand, kEyeButton, *this, engine::statePictures(m_eyePictures));
    m_closeButton.setupWithIcons(kCloseCommand, kCloseButton, *this, engine::statePictures(art.popupButtonsB));
    for (engine::PushButton* button : {&m_eyeButton, &m_closeButton}) {
        // The splash plays its own sounds.
        button->setSilent(true);
        button->clickCallback = [this](int id) { onCommand(id); };
    }

    // Taken after the loading, so that the time spent on it does not count towards the first step
    // of the fade.
    m_lastStep = now();
    m_context.playSound(rules::Sound::Wonder);
    setAnimated(true);
    ImageWidget::show();
    redraw();
    runModal();
    close();
}

// Small wonders have a page category of their own, so the building's kind has to be settled before
// its page is looked up.
int WonderSplash::wonderPage() const
{
    const core::Building& building = m_context.game().scenario.buildings[m_wonder];
    const auto category = building.isWonder() ? interface::PageCategory::Wonder : interface::PageCategory::SmallWonder;
    return m_context.screens().encyclopedia->pageFor(m_wonder, category);
}

bool WonderSplash::keepModal()
{
    // At most one step is taken per call, and the clock is read again after the redraw, so slow
    // drawing stretches the fade instead of skipping steps. Once m_faded is set, no more redraws
    // come from here.
    if (!m_faded && now() - m_lastStep > kFadeStepTime) {
        m_fade += kFadeStep;
        redraw();
        m_lastStep = now();
    }
    return true;
}

void WonderSplash::draw()
{
    canvas().clear(engine::Colour::key());
    m_background.draw(canvas(), {});
    // Black lies under the picture while it is still translucent, so it emerges from black.
    canvas().fillRect(kPictureRect, interface::kBlack);
    // The exact comparison works because 0.0625 is a power of two: sixteen steps add up to exactly
    // 1, and the sixteenth is drawn solid.
    if (m_fade != 1)
        m_picture.drawTranslucent(canvas(), kPictureRect.topLeft(), std::min(m_fade, 1.0F));
    else
        m_picture.drawSolid(canvas(), kPictureRect.topLeft());
    if (m_fade >= 1) {
        m_fade = 1;
        m_faded = true;
    }

    useFont(m_context, canvas(), kTextSize, interface::kBlack);
    canvas().drawParagraph(m_text, kText, kTextWidth);
    // Runs from white to black along with the picture: 255 at a fade of 0, 128 at 0.5 and 0 at the
    // end.
    const int grey = m_faded ? 0 : 255 - static_cast<int>(m_fade * 255);
    useFont(m_context, canvas(), kNameSize, engine::Colour::rgb(grey, grey, grey));
    canvas().drawTextCentredInWidth(m_context.game().scenario.buildings[m_wonder].name, kName, kNameWidth);
}

void WonderSplash::onMouseMove(Point at)
{
    showLinkCursor(m_context, *this, pointInRect(kPictureRect, at));
}

void WonderSplash::onPictureClick(Point at)
{
    if (pointInRect(kPictureRect, at))
        m_context.screens().encyclopedia->openPage(wonderPage());
}

bool WonderSplash::onCommandKey(char /*character*/, engine::KeyCode key)
{
    if (key == Key::Escape || key == Key::Enter) {
        m_context.playSound(key == Key::Escape ? rules::Sound::Cancel : rules::Sound::Ok);
        hide();
    }
    return true;
}

void WonderSplash::onCommand(int id)
{
    if (id == kEyeCommand) {
        m_context.playSound(rules::Sound::CityView);
        // The lookup can come back null; then no view opens, but the splash still closes.
        if (rules::City* city = m_context.game().cities.objectAt(m_cityId))
            m_context.screens().cityView->open(*city);
    }
    hide();
}

void WonderSplash::close()
{
    setAnimated(false);
    m_eyeButton.initState();
    m_closeButton.initState();
    m_picture.release();
    m_background.release();
    hide();
    reset();
}

} // namespace screens
