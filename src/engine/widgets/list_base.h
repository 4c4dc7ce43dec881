#pragma once

#include "engine/text/text_list.h"
#include "engine/widgets/image_widget.h"

namespace engine {

/// What the five kinds of list have in common: a widget that shows a `TextList`. Each is used in this order:
///
///     list.reset();
///     list.setupInRect(area);            // or leave the size to the layout
///     list.style().text.setFonts(font);  // and the list's own fields and callbacks
///     list.addItem("Rome", 7);
///     list.create(*this, area.topLeft());
///     list.show();
class ListBase : public ImageWidget {
public:
    /// With a model of its own, or one that it shares with other lists and that outlives it.
    explicit ListBase(Engine& engine, TextList* sharedModel = nullptr);

    TextList& model() { return m_model; }
    const TextList& model() const { return m_model; }
    TextListStyle& style() { return m_model.style; }
    const TextListStyle& style() const { return m_model.style; }
    const TextListLayout& grid() const { return m_model.layout; }

    /// Takes the list off the screen, removes its items and restores every default.
    virtual void reset();
    /// Empties the model, restores its style and gives the list that size.
    virtual void setupInRect(const Rect& area) { m_model.setupInRect(area); }
    /// Works out `grid`. `NotInitialised` without items.
    virtual Status layout() = 0;
    /// Lays the list out and makes it a hidden child of `parent`.
    virtual Status create(Widget& parent, Point at, WidgetFlags flags = {}) = 0;

    virtual int itemCount() const { return m_model.itemCount(); }
    int selectedIndex() const { return m_model.selectedIndex; }
    /// The selected item's value; 0 for an empty list.
    virtual int selectedId() { return m_model.selectedId(); }
    /// Empty when no item is selected.
    std::string_view selectedText() const;

protected:
    std::optional<int> givenWidth() const;
    std::optional<int> givenHeight() const;
    bool hasItem(int index) const { return index >= 0 && index < itemCount(); }
    int widestText() const;

    void applyTextLook() { canvas().setTextLook(style().text); }
    /// Creates the widget at the layout's total size.
    Status createWidget(Widget& parent, Point at, WidgetFlags flags);
    /// Shows what the parent's canvas has beneath the area, whether or not the list is `Transparent`.
    void copyParentArea(const Rect& area);
    /// What follows a "|" goes to the right edge.
    void drawItemText(std::string_view text, const Rect& area, bool wrapped);
    /// Sends the parent `kCommandOk` if the style asks for that.
    void sendOkIfAsked();

private:
    std::unique_ptr<TextList> m_ownModel;
    TextList& m_model;
};

/// The base of the two lists that do not scroll and have a picture before each text.
class BoxListBase : public ListBase {
public:
    using ListBase::ListBase;

    void draw() override;
    /// The item under the pointer takes the hover look, unless it has the current or checked look.
    void onMouseMove(Point at) override;
    void onMouseLeave(Point at) override;
    void onFocus(bool gained) override;

    /// -1 for none.
    virtual int itemAt(Point at) const = 0;

protected:
    /// The width of the widest and the height of the tallest; zero unless all are there.
    static Size largestOf(std::initializer_list<const Sprite*> pictures);

    /// Completes a layout whose visible rows are known.
    void layOutGrid(Size pictureSize);
    Point cellCorner(int index) const;
    int columnAt(int x) const;
    /// Draws the row's background and its picture; false when the parent has drawn the row instead.
    bool drawRowBackground(int index, RowState state, const Rect& row, const Sprite* picture);
    /// Where an arrow key leads from `index`; nothing for other keys.
    std::optional<int> indexAfterKey(int index, KeyCode key) const;

private:
    virtual void drawRow(int index) = 0;
    virtual bool showsHover(int index) const = 0;
    /// The pointer has come onto an item that shows the hover look.
    virtual void onHovered(int /*index*/) {}
};

/// The arrow that a key stands for in lists and menus, which for the keypad's 2, 4, 6 and 8 is not the key itself.
/// `Key::None` for other keys.
Key arrowOf(KeyCode key);

} // namespace engine
