/*
 * Gives the advisor pages their shared behaviour: the box with the advisor's words, the exit
 * button, hints and the way into the encyclopedia. `prepare` picks an advice and starts its clock;
 * from then on repeated calls of `tickAdvice` let the text stand, turn it grey step by step and
 * pick the next. The advice itself lies in the screen and is reached through `advice`, so
 * `showAdvice` redraws the screen, while a fade step redraws just the page. A page without an
 * advisor skips all the advice work.
 */
#include "screens/advisors/advisor_page.h"

#include "engine/engine.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "platform/backend.h"
#include "rules/ports/label.h"
#include "rules/ports/sound.h"
#include "screens/advisors/advisor_screen.h"
#include "screens/common/drawing.h"

namespace screens {
namespace {

using engine::Colour;
using engine::FontStyle;

constexpr engine::Rect kAdviceArea{812, 117, 1002, 239};
constexpr engine::Point kMoreLabelEnd{998, 223};
constexpr auto kMoreLabelColour = Colour::raw(0x7C00);

// Milliseconds. The text stands for more than 5000, then gains 51 of grey at steps more than 50
// apart: 51, 102, 153, 204. The fifth step reaches 255, where the next advice takes over instead
// of another grey.
constexpr int kAdviceTime = 5000;
constexpr int kFadeStepTime = 50;
constexpr int kFadeStep = 51;
constexpr int kFadedOut = 255;

std::int64_t now()
{
    return platform::backend().milliseconds();
}

} // namespace

// The pages are made while the screen itself is still being constructed, so use no more of it here
// than its engine and its context.
AdvisorPage::AdvisorPage(AdvisorScreen& screen, std::optional<interface::Advisor> advisor, std::string_view name)
    : ImageWidget(screen.engine()), m_screen(screen), m_context(screen.context()), m_advisor(advisor),
      m_exitButton(screen.engine())
{
    setName(name);
}

rules::GameState& AdvisorPage::game() const
{
    return m_context.game();
}

rules::Leader& AdvisorPage::player() const
{
    return m_context.viewer();
}

AdvisorAdvice& AdvisorPage::advice() const
{
    return m_screen.advice();
}

const engine::Sprite& AdvisorPage::background()
{
    return m_context.art().picture(m_advisor ? kAdvisorBackgroundFiles[static_cast<int>(*m_advisor)]
                                             : kPlainBackgroundFile);
}

void AdvisorPage::loadArt()
{
    if (m_advisor)
        m_exitButton.place(m_context, *this, [this] { m_screen.close(); });
}

void AdvisorPage::prepare()
{
    if (!m_advisor)
        return;
    m_context.playSound(rules::Sound::PageTurn);
    restartAdviceTimer();
    // No redraw here: `refreshCurrent` of the screen draws once this has returned, with the mood
    // of the new advice.
    chooseAdvice();
}

void AdvisorPage::chooseAdvice()
{
    if (m_advisor)
        advice().give(*m_advisor, adviceSubject());
}

void AdvisorPage::giveAdvice()
{
    chooseAdvice();
    showAdvice();
}

void AdvisorPage::showAdvice()
{
    restartAdviceTimer();
    m_screen.redraw(); // The head follows the mood.
}

void AdvisorPage::restartAdviceTimer()
{
    m_adviceShownAt = now();
    m_fadeLevel.reset();
}

void AdvisorPage::tickAdvice()
{
    if (!m_advisor)
        return;
    if (!m_fadeLevel) {
        if (now() - m_adviceShownAt > kAdviceTime) {
            // Level 0 is still black; having a level at all is what marks the fade as running.
            m_fadeLevel = 0;
            m_lastFadeStep = now();
        }
        return;
    }
    if (now() - m_lastFadeStep <= kFadeStepTime)
        return;

    // Counted from now and not from when the step was due, so a late tick makes one step and does
    // not catch up.
    m_lastFadeStep = now();
    *m_fadeLevel += kFadeStep;
    if (*m_fadeLevel < kFadedOut)
        return redraw();
    m_context.playSound(rules::Sound::MorphText);
    giveAdvice();
}

void AdvisorPage::onAdvisorClick(engine::Point at)
{
    if (!m_advisor || !pointInRect(kAdviceArea, at))
        return;
    m_context.playSound(rules::Sound::MorphText);
    giveAdvice();
}

void AdvisorPage::onMouseMove(engine::Point at)
{
    m_screen.hoverTab(at);
}

void AdvisorPage::drawBackground(std::string_view title)
{
    copyParentBackground(interface::kBlack);
    drawSpacedTitle(m_context, canvas(), title);
}

void AdvisorPage::drawDialogBox()
{
    if (!m_advisor)
        return;
    m_context.art().picture(kDialogBoxCells.file).draw(canvas(), kDialogBox.topLeft());

    const interface::Fonts& fonts = m_context.fonts();
    // No level means no fade, which draws as black.
    const auto grey = static_cast<std::uint8_t>(m_fadeLevel.value_or(0));
    canvas().setFonts(fonts.small(), &fonts.small(FontStyle::Bold), &fonts.small(FontStyle::Italic));
    canvas().setTextColours(Colour::raw(zdraw::pack555(grey, grey, grey)));
    canvas().drawParagraph(advice().slotText(*m_advisor), kAdviceArea.topLeft(), kAdviceArea.width());

    canvas().setFonts(fonts.small(FontStyle::Italic));
    canvas().setTextColours(kMoreLabelColour);
    canvas().drawTextRightAt(m_context.label(rules::Label::More), kMoreLabelEnd);
    useFont(12, interface::kBlack);
}

const engine::Font& AdvisorPage::useFont(int size, Colour colour)
{
    return screens::useFont(m_context, canvas(), size, colour);
}

void AdvisorPage::showHintAt(std::string_view text, const engine::Rect& area)
{
    if (desktop().hint() && text == m_hint)
        return;
    m_hint = text;
    showHint(m_hint, rectLocalToScreen(area));
}

void AdvisorPage::hideHint()
{
    m_hint.clear();
    desktop().hideWidgetHint();
}

void AdvisorPage::openEncyclopedia(int index, interface::PageCategory category)
{
    hideHint();
    interface::Encyclopedia& encyclopedia = *m_context.screens().encyclopedia;
    encyclopedia.openPage(encyclopedia.pageFor(index, category));
}

void AdvisorPage::openEncyclopedia(std::string_view key)
{
    hideHint();
    m_context.screens().encyclopedia->openPageByKey(key);
}

} // namespace screens
