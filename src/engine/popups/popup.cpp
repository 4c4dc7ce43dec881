// What a popup holds, and how it takes the player's answer.
#include "engine/popups/popup.h"

#include "engine/engine.h"

namespace engine {
namespace {

constexpr int kWideScreen = 1024;

// The longer markers are tested before the shorter, since "^^" also starts with "^". "^^Title" and
// "^^^Title" both give a centred "Title", "^Text" a paragraph.
TextItem textItemOf(std::string_view line)
{
    using enum TextItem::Kind;
    if (line == "^")
        return {{}, EmptyLine};
    if (line.starts_with("^^"))
        return {std::string(line.substr(line.starts_with("^^^") ? 3 : 2)), Centred};
    if (line.starts_with('^'))
        return {std::string(line.substr(1)), Paragraph};
    return {std::string(line), Continued};
}

} // namespace

Popup::Popup(Engine& engine)
    : ImageWidget(engine), m_list(engine), m_buttonSpots(engine), m_okButton(engine), m_cancelButton(engine)
{
    takeDefaults();
}

void Popup::reset()
{
    // Called while the old contents are still there.
    onReset();
    // Must precede the clearing of `m_content`, which holds the owner whose modal loop is ended
    // here. The exchange keeps a nested reset from ending it twice.
    if (std::exchange(m_run, nullptr) && owner())
        owner()->endModal();
    m_list.reset();
    ImageWidget::reset();
    m_extraButtons.clear();
    m_content = {};
    m_geometry = {};
    // Comes last, since it writes the default owner into the fresh contents and may put the
    // owner's size into the list's style.
    takeDefaults();
}

void Popup::takeDefaults()
{
    const PopupDefaults& defaults = engine().shared<PopupDefaults>();
    // Saved before the whole style is overwritten, and put back only if the pictures are to be
    // kept.
    const PopupLook look = m_style.look;
    m_style = defaults.style;
    if (m_keepsPicture)
        m_style.look = look;
    else
        m_picture = m_framePicture = nullptr;

    m_content.owner = defaults.owner;
    if (owner())
        takeOwnerFrame();
}

void Popup::takeOwnerFrame()
{
    const Rect& frame = m_content.owner.frame;
    m_content.position = frame.topLeft();
    m_list.style().size = frame.size();
    m_list.style().flags.set({TextListFlag::HeightGiven, TextListFlag::WidthGiven});
}

void Popup::forgetOwner()
{
    // Tested before the owner is cleared: position and size are restored only if they came from
    // its frame.
    if (owner()) {
        m_content.position = {kDefaultPosition, kDefaultPosition};
        m_list.style().size = engine().shared<TextListStyle>().size;
    }
    m_content.owner = {};
    m_content.flags.clear(PopupFlag::KeepOwner);
    m_list.style().flags.clear({TextListFlag::HeightGiven, TextListFlag::WidthGiven});
}

void Popup::begin(PopupFlags flags)
{
    reset();
    m_content.flags = flags;
    // `reset` has just brought in the default owner; it stays only if asked for and still alive.
    if (!has(PopupFlag::KeepOwner) || !owner())
        forgetOwner();
    if (has(PopupFlag::DefaultPosition))
        setPosition({kDefaultPosition, kDefaultPosition});
    setListKindFromFlags();
    m_buttonSpots.reset();
    onBegin();
}

void Popup::setListKindFromFlags()
{
    if (has(PopupFlag::CheckBoxes))
        m_list.setKind(ListKind::Check);
    else if (has(PopupFlag::ListBox))
        m_list.setKind(ListKind::Text);
    else
        m_list.setKind(has(PopupFlag::EditFields) ? ListKind::Edit : ListKind::Option);
}

void Popup::addTextLine(std::string_view text, bool atTop)
{
    // Lines added at the top one after another end up in reverse order.
    m_content.lines.insert(atTop ? m_content.lines.begin() : m_content.lines.end(), textItemOf(text));
}

Status Popup::addButton(std::string_view label)
{
    if (std::ssize(m_content.buttonLabels) >= kMostExtraButtons)
        return Status::Failed;
    m_content.buttonLabels.emplace_back(label);
    return Status::Ok;
}

int Popup::enlarged(int size) const
{
    // On a wide screen 300 becomes 450. The flags are read at the time of the call, so sizes must
    // be set after `begin`.
    const bool grows = !owner() && !has(PopupFlag::NoEnlargement) && engine().screenSize().width >= kWideScreen;
    return grows ? size * 3 / 2 : size;
}

void Popup::setListWidth(int width)
{
    m_list.style().size.width = enlarged(width);
}

void Popup::setListHeight(int height)
{
    m_list.style().size.height = enlarged(height);
}

void Popup::setPosition(Point position)
{
    if (position.x != kKeepPosition)
        m_content.position.x = position.x;
    if (position.y != kKeepPosition)
        m_content.position.y = position.y;
}

int Popup::listValue()
{
    if (!hasList())
        return 0;
    return m_list.kind() == ListKind::Check ? static_cast<int>(checkedMask()) : m_list.current()->selectedId();
}

void Popup::onButton(int value)
{
    // Without the `Cancel` flag, cancelling is ignored while there is a list to choose from; with
    // no list it closes the popup and answers 0. An extra button 3 answers with the list's value
    // and leaves 3 as the pressed button.
    const bool isCancel = value == kCommandCancel;
    if (isCancel && !has(PopupFlag::Cancel) && hasList())
        return;
    finish(isCancel && has(PopupFlag::Cancel) ? kNoChoice : listValue(), isCancel || value == kCommandOk ? 0 : value);
}

void Popup::onListChoice()
{
    finish(listValue(), 0);
    if (!has(PopupFlag::Passive) && !owner())
        onClosed();
}

void Popup::finish(int result, int pressedButton)
{
    m_content.result = result;
    m_content.pressedButton = pressedButton;
    // The answer is also stored in the run, which outlives contents that a handler replaces.
    if (m_run)
        m_run->answer = result;
    // If an owner is present during a run, the loop to end is the owner's.
    if (!has(PopupFlag::Passive))
        (m_run && owner() ? *owner() : *this).endModal();
    if (has(PopupFlag::Modeless))
        hide();
}

void Popup::onLeftButtonDown(Point at)
{
    if (const Spot* spot = m_buttonSpots.hitTest(at); spot && spot->value == 0)
        onButton(spot->id);
}

bool Popup::onCommandKey(char /*character*/, KeyCode /*key*/)
{
    return !has(PopupFlag::Modeless);
}

bool Popup::onKeyDown(KeyCode /*key*/)
{
    // Keeps `result` in step with the list's selection without closing the popup.
    if (hasList())
        m_content.result = listValue();
    return !has(PopupFlag::Modeless);
}

bool Popup::onKeyUp(KeyCode /*key*/)
{
    return !has(PopupFlag::Modeless);
}

HitCode Popup::hitTest(Point at)
{
    return has(PopupFlag::NoHitTest) ? HitCode::None : ImageWidget::hitTest(at);
}

} // namespace engine
