/*
 * Shows the current choice in a field with an arrow, opens the choices inline or in a modal
 * window, and reports the one picked. The nested widgets hold no choice of their own: they turn
 * clicks and commands into calls on the selector, which owns the items, the value and the open
 * state. An arrow press leads to `open`, which fills a fresh list; a click there leads to
 * `pickSelectedItem`, which stores the value, closes the list, redraws the field and calls
 * `onSelect`. The field must have been created before a list can open.
 */
#include "engine/popups/list_popup.h"

#include "engine/engine.h"
#include "engine/popups/popup.h"

#include <algorithm>

namespace engine {
namespace {

// The arrow sends this id to the field's `onCommand`.
constexpr int kArrowId = 1;
constexpr Size kPlainArrowSize{25, 25};
constexpr int kArrowInset = 4;
constexpr int kMiddleInset = 2;
constexpr Point kTextAtLeft{4, 4};
/// The open list's choices start where the field's text would, not against the list's edge.
constexpr int kInlineTextIndent = 4;

constexpr Colour kLinkColour = Colour::raw(0x001F);
constexpr Colour kSelectedText = Colour::raw(0x021F);
constexpr Colour kSelectedFill = Colour::raw(0x7FD1);

} // namespace

class ListPopup::ListPopupField final : public ImageWidget {
public:
    explicit ListPopupField(ListPopup& selector) : ImageWidget(selector.m_engine), m_selector(selector) {}

    void draw() override { m_selector.paintField(); }

    void dispatchMouseMove(Point /*at*/, bool /*onFrame*/) override
    {
        if (hasLinkLook() && !cursorSprite() && systemCursor() != platform::Cursor::Hand)
            setSystemCursor(platform::Cursor::Hand);
    }

    void onLeftClick(Point at) override
    {
        if (hasLinkLook() && m_selector.textArea().contains(at))
            m_selector.onValueClicked(m_selector.currentValue());
    }

    void onCommand(int id) override
    {
        if (id != kArrowId)
            return;
        // Done before opening, because `open` with a popup window returns only when that window
        // has closed, and the arrow would look pressed all that time.
        m_selector.m_arrow.clearPressed();
        if (m_selector.isOpen())
            m_selector.close();
        else
            m_selector.open();
    }

private:
    bool hasLinkLook() const { return m_selector.m_flags.has(ListPopupFlag::LinkLook); }

    ListPopup& m_selector;
};

/// The list that opens inside the selector's parent.
class ListPopup::ListPopupList final : public ListWidget {
public:
    explicit ListPopupList(ListPopup& selector) : ListWidget(selector.m_engine), m_selector(selector) {}

    void onMouseMove(Point at) override
    {
        // Takes the focus as the mouse moves over the list, before the base class handles the
        // move.
        parent()->focusChild(*this);
        ListWidget::onMouseMove(at);
    }

    void onLeftClick(Point /*at*/) override { m_selector.pickSelectedItem(); }

private:
    ListPopup& m_selector;
};

/// The list that opens as a modal window beneath the field.
class ListPopup::Window final : public Popup {
public:
    explicit Window(ListPopup& selector) : Popup(selector.m_engine), m_selector(selector) {}

    ModalResult runModal(ModalMode mode, IdleCallback idle, Widget* /*owner*/) override
    {
        // Whatever owner the caller names, the arrow is passed on in its place.
        return Popup::runModal(mode, std::move(idle), &m_selector.m_arrow);
    }

    void onLeftClick(Point /*at*/) override { m_selector.pickSelectedItem(); }

    void onLeftButtonDown(Point at) override
    {
        // A press outside the window dismisses it and keeps the current value. The base handler is
        // not called, so button spots play no part here.
        if (!clientBounds().contains(at))
            m_selector.close();
    }

    void onButton(int value) override
    {
        if (value == kCommandOk)
            m_selector.pickSelectedItem();
        else
            m_selector.close();
    }

private:
    /// Lines the list's right edge up with the field's, as far as the screen allows.
    void afterLayout() override
    {
        const Rect field = m_selector.field().clientOnScreen();
        const int frame = desktop().defaults().frameMetrics.thickness;
        const Size size = geometry().size;
        const Size screen = engine().screenSize();
        // The distance from the window's left edge to the list's right edge. With frame 1, width
        // 200, margin 10 and right inset 4 it is 187, so a field ending at 500 puts the window at
        // x = 313.
        const int listRight = frame + size.width - geometry().margin - style().insets.right;
        // The inner limit keeps the far edges on the screen, if need be by moving the window up
        // over the field. The outer one prevents a negative corner when the window is larger than
        // the screen.
        setPosition({std::max(std::min(field.right - listRight, screen.width - size.width - 2 * frame), 0),
                     std::max(std::min(field.bottom, screen.height - size.height - 2 * frame), 0)});
        list().model().selectedIndex = m_selector.currentIndex();
    }

    ListPopup& m_selector;
};

// The field and the inline list read `m_engine` from the selector while they are being built, so
// it must stay declared before them in the class.
ListPopup::ListPopup(Engine& engine)
    : DropDownList(engine.substitutions()), m_engine(engine), m_listText(engine.shared<TextListStyle>().text),
      m_field(std::make_unique<ListPopupField>(*this)), m_arrow(engine),
      m_inlineList(std::make_unique<ListPopupList>(*this))
{}

// Defined here, where the nested classes are complete, as their `unique_ptr` members need for
// deletion.
ListPopup::~ListPopup() = default;

ImageWidget& ListPopup::field()
{
    return *m_field;
}

ListWidget& ListPopup::list()
{
    // Until the window has been made, even a selector that opens as a popup answers with the
    // inline list.
    return opensAsPopup() && m_window ? m_window->list().textList() : *m_inlineList;
}

Status ListPopup::create(Point at, int width, int listHeight, Widget& parent, ListPopupFlags flags)
{
    const ListPopupStyle& defaults = m_engine.shared<ListPopupStyle>();
    if (defaults.field.left)
        m_fieldPictures = defaults.field;
    if (defaults.button.normal)
        m_buttonPictures = defaults.button;
    if (!m_fieldPictures.left)
        return Status::NotInitialised;

    // An open list belongs to the old field, so it goes before the field is set up anew.
    close();
    m_flags.set(flags);
    m_listHeight = listHeight;
    const Status status = m_field->setupInRect(Rect::at(at, {width, m_fieldPictures.left->height()}),
                                               {WidgetFlag::Transparent, WidgetFlag::NeverFramed}, &parent);
    // The arrow is a child of the field and can be set up only once that exists.
    if (status == Status::Ok)
        setButtonPictures(m_buttonPictures);
    return status;
}

Size ListPopup::showInText(Widget& parent, Point at, int width, int listHeight, const Font& font)
{
    using enum ListPopupFlag;
    if (create(at, width, listHeight, parent, {LinkLook, OpensAsPopup, TextAtLeft}) != Status::Ok)
        return {};
    m_fieldText.setFonts(font);
    show();
    return m_field->clientSize();
}

void ListPopup::setFieldPictures(const FieldPictures& pictures)
{
    m_fieldPictures = pictures;
    if (m_field->isCreated() && pictures.left)
        m_field->resize({m_field->clientSize().width, pictures.left->height()});
}

void ListPopup::setButtonPictures(const StatePictures& pictures)
{
    m_buttonPictures = pictures;
    if (!m_field->isCreated())
        return;
    const Size room = m_field->clientSize();
    const Size size = pictures.normal ? pictures.normal->size() : kPlainArrowSize;
    // At the right edge less the inset, and centred in height: a 20 by 16 arrow in a 120 by 24
    // field stands at (96, 4). An arrow too large for the field starts at 0.
    const Point at{std::max(room.width - size.width - kArrowInset, 0), std::max((room.height - size.height) / 2, 0)};
    m_arrow.setup({}, kArrowId, Rect::at(at, size), *m_field);
    m_arrow.setFlag(WidgetFlag::HitAnywhere);
    m_arrow.setIcons(pictures);
}

void ListPopup::show()
{
    drawField();
    m_field->show(ShowFlag::NoDraw);
}

void ListPopup::hide()
{
    close();
    m_field->hide();
}

void ListPopup::releaseField()
{
    close();
    m_field->reset();
}

void ListPopup::addItem(std::string_view text, int value)
{
    m_items.push_back({std::string(text), value});
}

void ListPopup::select(int value)
{
    if (value == -1)
        return;
    // Kept even if no item has it yet, so a value may be selected before its item is added.
    // `onSelect` is not called.
    m_value = value;
    if (m_open)
        list().select(currentIndex(), false);
    drawField();
}

// With values 5 and 7 and `m_value` 9 this gives 0, so 5 is current until an item with 9 is added.
// Of duplicates the first counts. An empty list gives 0 too, so callers that index must check for
// that first.
int ListPopup::currentIndex() const
{
    const auto found = std::ranges::find(m_items, m_value, &TextListItem::value);
    return found == m_items.end() ? 0 : static_cast<int>(found - m_items.begin());
}

int ListPopup::currentValue() const
{
    return m_items.empty() ? 0 : m_items[currentIndex()].value;
}

std::string_view ListPopup::currentText() const
{
    return textOfValue(currentValue()).value_or(std::string_view());
}

// The view points into the item's own string, so it must not be kept across changes to the items.
std::optional<std::string_view> ListPopup::textOfValue(int value) const
{
    const auto found = std::ranges::find(m_items, value, &TextListItem::value);
    return found == m_items.end() ? std::nullopt : std::optional<std::string_view>(found->text);
}

void ListPopup::open()
{
    if (m_items.empty() || !m_field->isCreated())
        return;
    close();
    // Set before the list opens: `openWindow` waits for the modal run, during which `close` and
    // `pickSelectedItem` act only if this is set.
    m_open = true;
    if (opensAsPopup())
        openWindow();
    else
        openInline();
}

// Only adds items, so the caller must have emptied the list: `openInline` by its reset,
// `openWindow` through `begin`.
void ListPopup::fill(ListWidget& list) const
{
    list.style().text = m_listText;
    list.hoverSelects = true;
    for (const TextListItem& item : m_items)
        list.addItem(item.text, item.value);
    list.model().selectedIndex = currentIndex();
}

void ListPopup::openInline()
{
    ListWidget& list = *m_inlineList;
    Widget& parent = *m_field->parent();
    const Rect field = m_field->windowRect();
    // The given height covers the arrow as well: 200 with an arrow 25 high leaves 175 for the
    // list.
    const Rect area = Rect::at(field.left, field.bottom, field.width(), m_listHeight - m_arrow.clientSize().height);

    list.reset();
    list.setupInRect(area);
    list.frameWidth = 0;
    list.selectedTextColour = kSelectedText;
    list.selectedFillColour = kSelectedFill;
    fill(list);
    list.style().textIndent = kInlineTextIndent;
    list.create(parent, area.topLeft());
    parent.focusChild(list);
    list.show();
}

void ListPopup::openWindow()
{
    // Must exist before `fill`, as `list` would otherwise answer with the inline list.
    if (!m_window)
        m_window = std::make_unique<Window>(*this);
    m_window->begin({PopupFlag::ListBox, PopupFlag::NoOkButton, PopupFlag::NoHitTest});
    fill(list());
    // A handler may destroy the selector during the run. The field dies with it, so this reference
    // tells whether `m_open` may still be written.
    const WidgetRef<> alive = m_field.get();
    m_window->run();
    if (alive)
        m_open = false;
}

void ListPopup::close()
{
    // Cleared before anything is hidden, so a nested call returns at once.
    if (!std::exchange(m_open, false))
        return;
    // Merely hidden, the inline list would stay in its parent's focus ring and go on taking keys.
    m_inlineList->reset();
    if (m_window)
        m_window->hide();
}

void ListPopup::pickSelectedItem()
{
    if (!m_open)
        return;
    // Read before `close`, which resets the inline list and its selection.
    m_value = list().selectedId();
    close();
    drawField();
    // Comes last, so the handler finds the new value in place and the list closed, and may open it
    // again.
    onSelect(m_value);
}

Rect ListPopup::textArea() const
{
    return {0, 0, m_field->clientSize().width - m_arrow.clientSize().width, m_field->clientSize().height};
}

void ListPopup::drawField()
{
    m_field->redraw();
}

void ListPopup::paintField()
{
    if (!m_field->isCreated())
        return;
    drawFieldPictures();
    Canvas& canvas = m_field->canvas();
    canvas.setTextLook(m_fieldText);
    // Must follow `setTextLook`, whose colours it replaces.
    if (m_flags.has(ListPopupFlag::LinkLook))
        canvas.setTextColours(kLinkColour);

    // Lasts until the function returns, so long text is cut off at this area's edge.
    const Canvas::ClipScope clip(canvas, textArea());
    if (m_flags.has(ListPopupFlag::TextAtLeft))
        canvas.drawText(currentText(), kTextAtLeft);
    else
        canvas.drawTextInRect(currentText(), textArea());
}

void ListPopup::drawFieldPictures()
{
    const auto& [left, middle, right] = m_fieldPictures;
    Canvas& canvas = m_field->canvas();
    m_engine.graphics().setDrawScale({});
    m_field->copyParentBackground(m_engine.shared<TextListStyle>().backgroundColour);
    if (!left || !middle || !right)
        return;
    left->draw(canvas, {});
    // Tiles only if the two ends leave a space between them. In a field 120 wide they run from 2
    // to 118, and the right end, drawn afterwards, covers those beneath it.
    if (left->width() + right->width() < canvas.width())
        canvas.tileSprite(*middle, {kMiddleInset, 0, canvas.width() - kMiddleInset, middle->height()});
    right->draw(canvas, {canvas.width() - right->width(), 0});
}

} // namespace engine
