#pragma once

#include "engine/widgets/list_base.h"

namespace engine {

/// What every `ListWidget` starts with: `engine.shared<ListWidgetStyle>()`. Fonts, text colours and the outer frame
/// are those of `TextListStyle`.
struct ListWidgetStyle {
    Colour selectionLight = Colour::index(247);
    Colour selectionDark = Colour::index(0);
    int selectionFrameWidth = 2;
    Colour selectedText = Colour::none();
    Colour selectedFill = Colour::none();
};

/// The scrolling list: one column of rows that may wrap, or a grid that scrolls sideways. It reports to its callbacks
/// and to the parent's `onChildListSelect` and `onChildListChoose`.
class ListWidget : public ListBase {
public:
    explicit ListWidget(Engine& engine, TextList* sharedModel = nullptr);

    /// Only `hoverSelects` stays.
    void reset() override;
    void setupInRect(const Rect& area) override;
    /// A text that is too wide for the list takes several lines, unless `singleLine`.
    void addItem(std::string_view text, int value, bool singleLine = false);
    /// Removes the items and scrolls back; look and callbacks stay.
    void removeAll();

    Status layout() override;
    Status create(Widget& parent, Point at, WidgetFlags flags = {}) override;
    /// Call it after changing the items of a created list. Reports the selection again.
    Status refresh();

    /// -1 for none. Scrolls to the item and calls `onSelect`; with `notify` the parent is told too.
    void select(int index, bool notify = true);
    void selectValue(int value);
    /// The first item with that text, ignoring case; -1 for none.
    int findText(std::string_view text) const;

    /// The index of the first visible item.
    int top() const { return m_top; }
    void scrollTo(int top);
    /// How many items can be seen at once.
    int capacity() const { return m_capacity; }
    /// -1 for none.
    int itemAt(Point at) const;
    Rect rowRect(int index) const;
    bool isRowSelected(int index) const;

    void draw() override;
    virtual void drawItem(int index);

    void onMouseMove(Point at) override;
    void onMouseLeave(Point at) override;
    void onMouseWheel(int delta, Point at) override;
    void onLeftButtonDown(Point at) override;
    void onLeftClick(Point at) override;
    void onLeftDoubleClick(Point at) override;
    void onRightButtonDown(Point at) override;
    void onRightDoubleClick(Point at) override;
    bool onKeyDown(KeyCode key) override;
    void onScroll(int barId, int position) override { onScrollTrack(barId, position); }
    void onScrollTrack(int barId, int position) override;

    /// The row under the pointer becomes the selection.
    bool hoverSelects = false;
    /// Clicks mark items; Control toggles one and Shift marks a range.
    bool multiSelect = false;
    /// Selecting the selected item is reported too.
    bool reportUnchanged = false;
    /// None means the background colour.
    Colour selectedTextColour;
    /// Shown while the list has the focus; none for no fill.
    Colour selectedFillColour;
    Colour m_selectionLight;
    Colour m_selectionDark;
    /// Of the frame around the selected row, and the inset of every row's text.
    int frameWidth = 0;
    /// Drawn in place of the background; it belongs to the caller.
    const BorderSet* borderSet = nullptr;

    /// Draws the background of a row or, when `row` is null, of the whole list. False leaves that to the list.
    std::function<bool(ListWidget&, int value, int index, const Rect* row)> onBackground;
    /// Draws before a row's text, such as an icon in the indent.
    std::function<void(ListWidget&, int value, int index, const Rect& row)> onRowDecorate;
    /// Draws a row's content. False leaves that to the list.
    std::function<bool(ListWidget&, int value, int index, const Rect& row, std::string_view text)> onRowDraw;
    std::function<void(int value)> onSelect;
    /// On a double click.
    std::function<void(int value)> onChoose;

protected:
    AttachedScrollBar* providedScrollBar() override;
    void returnScrollBar(AttachedScrollBar& bar) override;

    /// Gives the canvas the fonts and colours of a plain or a selected row.
    void applyRowLook(bool selected);
    void drawSelectionFrame(const Rect& row);

private:
    enum class ScrollNeed { None, Horizontal, Vertical };
    enum class Audience { Callback, Parent, ParentWithButton };

    void takeDefaults();
    bool isGrid() const { return grid().columns > 1; }
    int scrollStep() const { return isGrid() ? grid().visibleRows : 1; }
    int rowPitch() const { return grid().rowHeight + style().spacing; }
    int lastTop() const;

    void layOutEmpty();
    void layOutWidth();
    void layOutHeight(int pitch, int barWidth);
    void makeRoomForScrollBar(int barWidth);
    void setScrollRanges(int lastVerticalPosition);
    void syncScrollBars();
    void scrollToSelection();

    void reportSelection(Audience audience);
    void markForClick(int index);
    void asRightButton(void (ListWidget::*handler)(Point), Point at);
    void moveByArrow(Key arrow);
    bool selectByInitial(KeyCode key);

    void drawBackground();
    void drawOuterFrame();
    bool drawRowBackground(int index, const Rect& row);

    int m_top = 0;
    int m_capacity = 0;
    int m_lineCount = 0;
    ScrollNeed m_scrollNeed = ScrollNeed::None;
    bool m_rightButton = false;
};

} // namespace engine
