/*
 * Scrolls the credits upwards and then plays a timed ending. Each redraw moves the text a little;
 * once the last line has passed the top of the screen, `draw` hands over to `drawEnding`, which
 * steps through fading out, fading in, holding and closing by the clock. That last phase, the exit
 * button and the keys all set `m_done`, which ends the loop in `run`.
 */
#include "screens/history/credits_screen.h"

#include "engine/engine.h"
#include "engine/text/section_text_file.h"
#include "interface/context.h"
#include "interface/media/channels.h"
#include "interface/media/sound_files.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "platform/backend.h"
#include "rules/game/game_state.h"
#include "screens/common/drawing.h"
#include "screens/common/paced_loop.h"

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using engine::Rect;

// Fade steps are checked only on a redraw, so at this pace an 81 ms step falls on every second
// one, about 102 ms apart.
constexpr engine::Milliseconds kRedrawPeriod = 51;
constexpr engine::Milliseconds kFadeStep = 81;
constexpr engine::Milliseconds kHold = 5000;
// A sixteenth is exact in binary, so sixteen additions from 0 reach exactly 1 and the fades end
// without rounding drift.
constexpr float kFadeAmount = 1.0F / 16;
constexpr int kFirstScroll = 84;
constexpr int kTextBottom = 710;
constexpr Rect kTextClip{50, 82, 972, 686};
constexpr std::string_view kFirstEmblemToken = "$bink";
constexpr std::string_view kSecondEmblemToken = "$mss";

} // namespace

CreditsScreen::CreditsScreen(interface::Context& context) : ImageWidget(context.engine()), m_context(context)
{
    setName("CREDITS");
}

// Reads up to 512 lines and stops at the first that starts with '#'. If the section cannot be
// opened the list stays empty, and the first redraw goes straight to the ending.
void CreditsScreen::load()
{
    m_lines.clear();
    engine::SectionTextFile file(engine());
    if (file.openSection(kTextFile, "CREDITS")) {
        while (const std::optional<std::string_view> line = file.nextLine()) {
            if (line->starts_with('#') || std::ssize(m_lines) >= kMostLines)
                break;
            m_lines.emplace_back(*line);
        }
    }
    m_phase = Phase::Scrolling;
    m_alpha = 1;
}

void CreditsScreen::run()
{
    if (setupInRect(Rect::at({}, kScreenSize)) != engine::Status::Ok)
        return;
    centreOnScreen();
    m_scroll = kFirstScroll;
    const engine::Font& font = m_context.fonts().getFont(24);
    // The line height is a divisor when the scroll is turned into a line number, so it must not be
    // 0.
    m_lineHeight = std::max(1, font.lineHeight());
    canvas().setFonts(font);
    m_exitButton.place(m_context, *this, [this] { m_done = true; });
    m_context.playSound(rules::Sound::PageTurn);
    m_done = false;
    load();
    startSound();
    show();
    PacedLoop(*this, kRedrawPeriod).run([this](engine::Milliseconds) {
        redraw();
        return !m_done;
    });
    // It loops, so it ends with the screen rather than sounding on over the title.
    m_sound.stop();
    m_context.playSound(rules::Sound::PageTurn);
    hide();
    reset();
    m_lines.clear();
    // The ending hides the cursor, so it has to be shown again however the screen was closed.
    platform::backend().setCursorVisible(true);
}

// Without the music preference, or if the file does not open, the credits simply run in silence.
void CreditsScreen::startSound()
{
    m_sound.stop();
    if (!m_context.game().game.prefers(rules::Preference::Music))
        return;
    if (m_sound.open(interface::kCreditsSoundFile, sound::PlayFlag::Loop) != engine::Status::Ok)
        return;
    interface::soundDevice(m_context).addToChannel(interface::kMusicChannel, m_sound);
    m_sound.play();
}

bool CreditsScreen::onCommandKey(char /*character*/, engine::KeyCode key)
{
    if (key == Key::Escape || key == Key::Enter)
        m_done = true;
    // Every key is reported as handled, including those that do nothing here.
    return true;
}

void CreditsScreen::drawLines()
{
    interface::InterfaceArt& art = m_context.art();
    const int first = kTextBottom - m_scroll;
    int line = 0;
    int top = first;
    if (first <= -m_lineHeight) {
        line = -(first / m_lineHeight);
        top = first % m_lineHeight;
    }
    if (line >= std::ssize(m_lines))
        return;
    const engine::Canvas::ClipScope clip(canvas(), kTextClip);
    canvas().setTextColours(interface::kBlack);
    for (; line < std::ssize(m_lines) && top < kTextBottom; ++line, top += m_lineHeight) {
        const std::string& text = m_lines[line];
        // A token counts only when it is the whole line. An emblem moves the text on by one line
        // height whatever its own height.
        if (text == kFirstEmblemToken || text == kSecondEmblemToken) {
            const engine::Sprite& emblem =
                art.picture(text == kFirstEmblemToken ? kFirstEmblemFile : kSecondEmblemFile);
            const Point at{(kScreenSize.width - emblem.width()) / 2, top};
            if (text == kFirstEmblemToken)
                emblem.drawSolid(canvas(), at);
            else
                emblem.draw(canvas(), at);
        } else {
            canvas().drawTextCentredInWidth(text, {0, top}, kScreenSize.width);
        }
    }
}

// Called on every redraw after the text has gone. When no step is due nothing is drawn, and the
// canvas keeps the picture of the last step.
void CreditsScreen::drawEnding()
{
    interface::InterfaceArt& art = m_context.art();
    const engine::Sprite& closing = art.picture(kClosingFile);
    const Point centred{(kScreenSize.width - closing.width()) / 2, (kScreenSize.height - closing.height()) / 2};
    setShown(m_exitButton, false);
    platform::backend().setCursorVisible(false);
    const int now = PacedLoop::now();
    const bool stepDue = now - m_stepTime >= kFadeStep;
    switch (m_phase) {
    case Phase::Scrolling:
        m_phase = Phase::FadingOut;
        m_stepTime = now;
        break;
    case Phase::FadingOut:
        if (!stepDue)
            break;
        // Draws at full strength first and then in sixteenths down to 2/16; the next step sets 0,
        // from which the closing picture fades in.
        if (m_alpha > kFadeAmount) {
            canvas().clear(interface::kBlack);
            art.picture(kBackgroundFile).drawTranslucent(canvas(), {}, m_alpha);
            m_alpha -= kFadeAmount;
        } else {
            m_alpha = 0;
            m_phase = Phase::FadingIn;
        }
        m_stepTime = now;
        break;
    case Phase::FadingIn:
        if (!stepDue)
            break;
        if (m_alpha < 1) {
            canvas().clear(interface::kBlack);
            closing.drawTranslucent(canvas(), centred, m_alpha);
            m_alpha += kFadeAmount;
        } else {
            m_phase = Phase::Holding;
        }
        // Also marks the start of the hold, which is measured from the last fade step.
        m_stepTime = now;
        break;
    case Phase::Holding:
        if (now - m_stepTime <= kHold) {
            closing.draw(canvas(), centred);
        } else {
            m_phase = Phase::Closing;
            m_alpha = 1;
            m_stepTime = now;
        }
        break;
    case Phase::Closing:
        if (!stepDue)
            break;
        if (m_alpha > kFadeAmount) {
            canvas().clear(interface::kBlack);
            closing.drawTranslucent(canvas(), centred, m_alpha);
            m_alpha -= kFadeAmount;
            m_stepTime = now;
        } else {
            m_done = true;
        }
        break;
    }
}

void CreditsScreen::draw()
{
    // The scroll moves per redraw and not by the clock: a line height of 32 gives 4 pixels each
    // time, so a line passes in 8 redraws, about 0.4 seconds.
    m_scroll += m_lineHeight / 8;
    // Later phases must not repaint the background, as it would cover the fades between their
    // steps.
    if (m_phase == Phase::Scrolling)
        m_context.art().picture(kBackgroundFile).drawSolid(canvas(), {});
    // The same sum as in `drawLines`, and the two must agree. With 10 lines of height 32 the
    // ending starts once `first` is -320 or less.
    const int first = kTextBottom - m_scroll;
    const int firstLine = first <= -m_lineHeight ? -(first / m_lineHeight) : 0;
    if (firstLine < std::ssize(m_lines))
        drawLines();
    else
        drawEnding();
}

} // namespace screens
