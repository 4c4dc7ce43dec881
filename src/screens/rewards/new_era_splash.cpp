/*
 * Shows a modal splash in which one era's picture gives way to the next, with a text and two
 * choices beneath. `show()` resets the state, loads the pictures, builds the controls and then
 * blocks in the modal loop. There `keepModal()` advances the fade by the clock and asks for
 * repaints, while `draw()` paints whatever the fade has reached. Buttons, keys and the list all
 * end in `close()`, which records the first answer and frees the pictures. `show()` reads that
 * answer once the loop has returned.
 */
#include "screens/rewards/new_era_splash.h"

#include <array>

#include "engine/engine.h"
#include "engine/text/section_text_file.h"
#include "interface/context.h"
#include "interface/map/main_screen.h"
#include "interface/ports/screens.h"
#include "interface/style/colours.h"
#include "interface/style/icon_table.h"
#include "interface/style/interface_art.h"
#include "interface/style/sheet.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/common/drawing.h"
#include "screens/rewards/reward_sheets.h"
#include "screens/rewards/splash_fade.h"

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using engine::Rect;

// Positions here are measured from the splash's own corner, not from the screen's.
constexpr Point kPicture{15, 15};
constexpr Point kText{15, 510};
constexpr int kTextWidth = 640;
constexpr int kTextSize = 16;
constexpr Rect kChoices = Rect::at(15, 555, 280, 80);
constexpr Point kOkButton{620, 610};
constexpr Point kCloseButton{645, 610};
/// The old era's picture stands alone this long.
constexpr int kPauseBeforeFade = 2000;
// During the fade a trace of the old picture, a sixteenth, remains under the new one; the full
// change comes when the fade is done and the new picture is drawn solid.
constexpr float kMostNewOpacity = 0.9375F;
// The texts are numbered from 1 in the script file, and one of them is picked at random.
constexpr int kEraTexts = 2;
/// The picture is set in a thin gilt moulding, from the outside in, so that it does not float on the parchment.
constexpr std::array kPictureMoulding{engine::Colour::rgb(0x7d, 0x5a, 0x22), engine::Colour::rgb(0xe6, 0xcc, 0x80),
                                      engine::Colour::rgb(0x33, 0x26, 0x1a)};

// In milliseconds, the unit of the pause and of the fade's step time.
std::int64_t now()
{
    return platform::backend().milliseconds();
}

} // namespace

NewEraSplash::NewEraSplash(interface::Context& context)
    : ImageWidget(context.engine()), m_context(context), m_choices(context.engine()), m_okButton(context.engine()),
      m_closeButton(context.engine())
{
    setName("ERA_SPLASH");
}

void NewEraSplash::show(int era)
{
    m_fadesDone = false;
    m_fade = 1;
    // `close()` returns at once while an answer is held, so one left from an earlier showing would
    // keep this one from closing.
    m_answer.reset();

    const engine::Size screen = engine().screenSize();
    const Point corner{(screen.width - kEraSplashSize.width) / 2, (screen.height - kEraSplashSize.height) / 2};
    setupInRect(Rect::at(corner, kEraSplashSize), {engine::WidgetFlag::Child, engine::WidgetFlag::Shaped},
                &m_context.mainScreen());
    // The section is numbered by the era left behind: entering era 2 loads the pictures of section
    // 1.
    loadPictures(era - 1);

    rules::Leader& viewer = m_context.viewer();
    engine::Substitutions& slots = engine().substitutions();
    // The slots must be filled before `expandText()` below puts them into the line.
    slots.setSubstitutionText(0, viewer.rulerTitle().text);
    slots.setSubstitutionText(1, viewer.researchersName());
    // The remainder is 0 or 1, so the key ends in 1 or 2.
    const std::string key = "TECH_NEW_ERA" + std::to_string(m_context.rand()() % kEraTexts + 1);
    engine::SectionTextFile script(engine());
    // Without its section the pictures speak for themselves.
    m_text = script.openSection(kScriptFile, key) ? slots.expandText(script.nextLine().value_or("")) : "";

    const interface::InterfaceArt& art = m_context.art();
    m_choices.reset();
    m_choices.setupInRect(kChoices);
    m_choices.addItem(m_context.label(rules::Label::NewEraShowHistory), kHistoryAnswer);
    m_choices.addItem(m_context.label(rules::Label::NewEraGoOn), kContinueAnswer);
    const auto& checks = art.checkBoxPictures;
    m_choices.setPictures({&checks[0], &checks[2], &checks[1]});
    // Going on is preselected, so the OK button without a further choice does not open the
    // history.
    m_choices.model().selectById(kContinueAnswer);
    // Picking an entry closes the splash with it directly, without the OK button.
    m_choices.onChoose = [this](int value) { close(value); };
    m_choices.create(*this, kChoices.topLeft());
    m_choices.show();

    m_okButton.setupWithIcons(kOkCommand, kOkButton, *this, engine::statePictures(art.popupButtonsA));
    m_closeButton.setupWithIcons(kCloseCommand, kCloseButton, *this, engine::statePictures(art.popupButtonsB));
    for (engine::PushButton* button : {&m_okButton, &m_closeButton}) {
        button->setSilent(true);
        button->clickCallback = [this](int id) { onCommand(id); };
    }

    // Both clocks start together, after the loading, so that slow files do not eat into the pause.
    m_lastStep = m_startTime = now();
    m_context.playSound(rules::Sound::Wonder);
    setAnimated(true);
    ImageWidget::show();
    redraw();
    runModal();
    // Covers a loop that ended without an answer; after a button, key or choice this call does
    // nothing.
    close(kContinueAnswer);

    // Opened last, when the splash is hidden and its pictures are released.
    if (m_answer == kHistoryAnswer)
        m_context.screens().records->showHistograph();
}

// Fills the two pictures from the icon list. Either may stay empty, and `draw()` copes with that.
void NewEraSplash::loadPictures(int eraLeft)
{
    engine::SectionTextFile file(engine());
    if (!file.openSection(interface::kIconListFile, std::string(kEraPictureSection) + std::to_string(eraLeft)))
        return;
    // The first line names the old era's picture and the second the new one's, each name cut to 259 characters.
    for (engine::Sprite* picture : {&m_oldPicture, &m_newPicture}) {
        // A short section leaves the picture that it lacks away; an empty line names none.
        const std::optional<std::string_view> line = file.nextLine();
        // A line starting with `#` already belongs to the next section.
        if (!line || line->starts_with('#'))
            return;
        if (const std::string_view name = line->substr(0, kLongestPictureName); !name.empty())
            *picture = interface::Sheet(engine(), name).whole();
    }
}

// Advances the fade by one step when its time has come. The result is true in every case, so the
// way out of the splash is `close()`, not this method.
bool NewEraSplash::keepModal()
{
    const std::int64_t time = now();
    // Nothing moves until more than 2000 ms have passed since the start, nor until the last step
    // is older than the step time.
    if (m_fadesDone || time - m_startTime <= kPauseBeforeFade || time - m_lastStep <= kFadeStepTime)
        return true;
    m_fade -= kFadeStep;
    if (m_fade <= 0) {
        // The value goes back to its starting point; `draw()` looks at `m_fadesDone` first and no
        // longer uses it.
        m_fade = 1;
        m_fadesDone = true;
    }
    redraw();
    // The time taken on entry is stored, so the repaint counts towards the wait for the next step.
    m_lastStep = time;
    return true;
}

void NewEraSplash::draw()
{
    const interface::InterfaceArt& art = m_context.art();
    canvas().tileCanvas(art.popupBackground, canvas().bounds());
    canvas().drawBorderBox(canvas().bounds(), art.popupBorders.borderSet());

    // This matters when there is no new picture; with both, the branch below paints the old one
    // again.
    if (now() - m_startTime < kPauseBeforeFade)
        m_oldPicture.drawSolid(canvas(), kPicture);
    if (!m_fadesDone && m_oldPicture && m_newPicture) {
        m_oldPicture.drawSolid(canvas(), kPicture);
        // `m_fade` runs from 1 down to 0, so the opacity rises: 1 gives 0, 0.4 gives 0.6, and 0.05
        // would give 0.95 but is held at 0.9375.
        m_newPicture.drawTranslucent(canvas(), kPicture, std::clamp(1 - m_fade, 0.0F, kMostNewOpacity));
    } else if (m_newPicture) {
        // Reached after the fade, or from the start when the old picture is missing.
        m_newPicture.drawSolid(canvas(), kPicture);
    }
    if (const engine::Sprite& shown = m_newPicture ? m_newPicture : m_oldPicture) {
        const Rect picture = Rect::at(kPicture, shown.size());
        for (int ring = 0; ring < std::ssize(kPictureMoulding); ++ring) {
            // With three colours the rings lie 3, 2 and 1 pixels outside the picture, so that none
            // covers its edge.
            const int outset = static_cast<int>(kPictureMoulding.size()) - ring;
            const engine::Colour colour = kPictureMoulding[static_cast<std::size_t>(ring)];
            canvas().drawBevelRect(picture.inflated(outset, outset), colour, colour);
        }
    }

    useFont(m_context, canvas(), kTextSize, interface::kBlack);
    canvas().drawParagraph(m_text, kText, kTextWidth);
}

bool NewEraSplash::onCommandKey(char /*character*/, engine::KeyCode key)
{
    // Escape goes on whatever is selected, while Enter takes the selected entry as the OK button
    // does. Other keys are swallowed.
    if (key == Key::Escape)
        close(kContinueAnswer);
    else if (key == Key::Enter)
        onCommand(kOkCommand);
    return true;
}

void NewEraSplash::onCommand(int id)
{
    // The selection is read before `close()` runs, which resets the list.
    close(id == kCloseCommand ? kContinueAnswer : m_choices.selectedId());
}

void NewEraSplash::close(int answer)
{
    if (m_answer)
        return;
    // Set ahead of the teardown, so that a further call during it returns at the check above.
    m_answer = answer;
    setAnimated(false);
    m_choices.reset();
    m_okButton.initState();
    m_closeButton.initState();
    // Released here so that the next showing starts without them, even if its section names fewer
    // pictures.
    m_oldPicture.release();
    m_newPicture.release();
    hide();
    reset();
}

} // namespace screens
