/*
 * Draws a page ruled into eight columns and moves it along the other living nations one at a time.
 * The two buttons and the arrow keys all go through scrollTo, which keeps m_first in range and
 * shows a button only while there is further to go its way.
 */
#include "screens/advisors/tovrin_page.h"

#include "interface/context.h"
#include "interface/style/fonts.h"
#include "rules/game/game_state.h"
#include "screens/common/drawing.h"
#include "screens/common/label_section.h"

namespace screens {
namespace {

using engine::Key;
using engine::Rect;

enum class ButtonLabel { NextCaption, NextHint, PreviousCaption, PreviousHint, Count };

constexpr int kColumns = 8;
constexpr int kMargin = 10;
constexpr int kColumnWidth = (kScreenSize.width - 2 * kMargin) / kColumns;
constexpr auto kLineColour = engine::Colour::raw(0x24A5);
constexpr Rect kNextButton = Rect::at(kScreenSize.width - 25, kScreenSize.height - 30, 15, 20);
constexpr Rect kPreviousButton = Rect::at({kMargin, kNextButton.top}, kNextButton.size());

} // namespace

void TovrinAdvisorScreen::loadArt()
{
    using enum ButtonLabel;
    AdvisorPage::loadArt();
    const LabelSection<ButtonLabel> labels(context().labels(), "TOVRIN_ADVISOR_BUTTONS");
    const auto place = [&](engine::PushButton& button, const Rect& area, ButtonLabel caption, ButtonLabel hint,
                           int step) {
        button.setup(labels[caption], 0, area, *this);
        button.setFont(context().fonts().getFont(8));
        button.setText(labels[hint]);
        // Captures step by value, since place has returned before a click comes; m_first is read
        // at the click, so each one moves on from the current position.
        button.clickCallback = [this, step](int) { scrollTo(m_first + step); };
        button.redraw();
    };
    place(m_nextButton, kNextButton, NextCaption, NextHint, 1);
    place(m_previousButton, kPreviousButton, PreviousCaption, PreviousHint, -1);
}

void TovrinAdvisorScreen::prepare()
{
    scrollTo(0);
}

// Any value may be passed, as it is clamped here. With 10 others last is 2, so a request for 3
// gives 2; with 5 it is 0 and both buttons are hidden.
void TovrinAdvisorScreen::scrollTo(int first)
{
    const int others = game().livingNations().without(context().viewerSlot()).count();
    const int last = std::max(others - kColumns, 0);
    m_first = std::clamp(first, 0, last);
    setShown(m_previousButton, m_first > 0);
    setShown(m_nextButton, m_first < last);
}

void TovrinAdvisorScreen::draw()
{
    drawBackground();
    // Starts at 1 so that lines fall only between columns, on the pixel left of each.
    for (int column = 1; column < kColumns; ++column)
        canvas().drawVerticalLine(kMargin - 1 + column * kColumnWidth, 0, kScreenSize.height - 1, kLineColour);
}

bool TovrinAdvisorScreen::onCommandKey(char /*character*/, engine::KeyCode key)
{
    if (key == Key::Right || key == Key::Numpad6)
        scrollTo(m_first + 1);
    else if (key == Key::Left || key == Key::Numpad4)
        scrollTo(m_first - 1);
    else
        return false;
    return true;
}

} // namespace screens
