/*
 * Runs a modal screen whose choices are rebuilt at each drawing. draw() empties the list and has
 * the derived class declare its choices again; the mouse handlers then look up a position in that
 * list. The hovered choice is remembered by its index across drawings, so the choices must be
 * declared in a stable order. prepare() has to succeed before runUntilClosed(), which shows the
 * screen and answers whether the player confirmed.
 */
#include "interface/front_end/setup_screen.h"

#include "interface/context.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/labels.h"
#include "interface/style/sheet.h"

namespace interface {

namespace {

using engine::Point;

constexpr Point kConfirmButton{960, 730};
constexpr Point kCancelButton{990, 730};

} // namespace

SetupScreen::SetupScreen(Context& context, std::string_view name)
    : ImageWidget(context.engine()), m_context(context), m_confirmButton(context.engine()),
      m_cancelButton(context.engine())
{
    setName(name);
}

const std::string& SetupScreen::label(rules::Label first, int linesAfter) const
{
    return m_context.labels().after(first, linesAfter);
}

bool SetupScreen::prepare(std::string_view backgroundFile)
{
    m_background = Sheet(engine(), backgroundFile).whole();
    if (!m_background)
        return false;
    // The picture's size becomes the widget's, so this precedes the centring and the buttons,
    // whose positions count from the picture's corner.
    setupInRect(engine::Rect::at({}, m_background.size()));
    centreOnScreen();
    setupButton(m_confirmButton, engine::kCommandOk, kConfirmButton, m_context.art().popupButtonsA,
                rules::Label::Accept);
    setupButton(m_cancelButton, engine::kCommandCancel, kCancelButton, m_context.art().popupButtonsB,
                rules::Label::GoBack);
    return true;
}

void SetupScreen::setupButton(engine::PushButton& button, int id, Point at, const ButtonStates& art, rules::Label hint)
{
    button.setupWithIcons(id, at, *this, engine::statePictures(art));
    button.setFlag(engine::WidgetFlag::HitAnywhere);
    button.setText(label(hint));
}

bool SetupScreen::runUntilClosed(engine::IdleCallback onFrame)
{
    redraw();
    runModal(engine::ModalMode::Loop, std::move(onFrame));
    hide();
    return m_confirmed;
}

void SetupScreen::draw()
{
    m_choices.clear();
    m_background.drawSolid(canvas(), {});
    drawChoices();
}

SetupScreen::Look SetupScreen::addChoice(Choice choice)
{
    // The size is the index this choice is about to get, so the look is worked out before it is
    // added. With m_hovered at 2 the third choice lights up, unless it is selected.
    const Look look = choice.selected ? Look::Selected : m_hovered == m_choices.size() ? Look::Hovered : Look::Plain;
    canvas().setTextColours(look == Look::Selected ? kSelectedText : look == Look::Hovered ? kHoveredText : kBlack);
    m_choices.push_back(std::move(choice));
    return look;
}

void SetupScreen::useFont(int size)
{
    canvas().setFonts(m_context.fonts().getFont(size));
}

void SetupScreen::useHeadingStyle(int size)
{
    useFont(size);
    canvas().setTextColours(kBlack);
}

void SetupScreen::drawMark(const Sprites<3>& marks, Look look, Point at)
{
    // The pictures stand in the order of Look: plain, hovered, selected.
    marks[static_cast<std::size_t>(look)].draw(canvas(), at);
}

void SetupScreen::drawRadio(Look look, Point at)
{
    drawMark(m_context.art().optionButtons.radio, look, at);
}

/// Where choices overlap, the one drawn last.
std::optional<std::size_t> SetupScreen::choiceAt(Point at) const
{
    for (std::size_t index = m_choices.size(); index-- > 0;)
        if (m_choices[index].area.contains(at))
            return index;
    return std::nullopt;
}

void SetupScreen::onMouseMove(Point at)
{
    const std::optional<std::size_t> hovered = choiceAt(at);
    // Draws again when the pointer has come to another choice or left them all, not at every
    // movement.
    if (std::exchange(m_hovered, hovered) != hovered)
        redraw();
}

void SetupScreen::onLeftClick(Point at)
{
    m_hovered = choiceAt(at);
    if (m_hovered) {
        // A copy, as whatever it does may draw the screen and so replace the choices.
        const Choice choice = m_choices[*m_hovered];
        if (choice.sound)
            m_context.playSound(*choice.sound);
        // A choice must have this set, as calling an empty std::function throws; the right click
        // tests its action first.
        choice.onClick();
    }
    redraw();
}

void SetupScreen::onRightClick(Point at)
{
    // The action is copied for the same reason as the choice in onLeftClick: a redraw inside it
    // would destroy the original while it runs.
    if (const auto index = choiceAt(at))
        if (const std::function<void()> action = m_choices[*index].onRightClick)
            action();
}

void SetupScreen::onCommand(int id)
{
    if (id != engine::kCommandOk && id != engine::kCommandCancel)
        return;
    m_confirmed = id == engine::kCommandOk;
    m_context.playSound(m_confirmed ? rules::Sound::Ok : rules::Sound::Cancel);
    hide();
}

bool SetupScreen::onCommandKey(char /*character*/, engine::KeyCode key)
{
    if (key != engine::Key::Enter && key != engine::Key::Escape)
        return false;
    if (isShown())
        onCommand(key == engine::Key::Enter ? engine::kCommandOk : engine::kCommandCancel);
    return true;
}

} // namespace interface
