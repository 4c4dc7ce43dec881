#pragma once

#include "engine/text/substitutions.h"
#include "engine/widgets/list_widget.h"
#include "engine/widgets/push_button.h"

namespace engine {

struct FieldPictures {
    const Sprite* left = nullptr;
    /// Tiled.
    const Sprite* middle = nullptr;
    const Sprite* right = nullptr;
};

/// The pictures of every selector: `engine.shared<ListPopupStyle>()`. They belong to the caller.
struct ListPopupStyle {
    FieldPictures field;
    StatePictures button;
};

enum class ListPopupFlag {
    /// Blue text and the hand cursor; a click on it calls `onValueClicked`.
    LinkLook = 1,
    /// The list opens as a modal window rather than as a child of the parent.
    OpensAsPopup = 2,
    /// The text starts at the left in place of being centred.
    TextAtLeft = 4,
};
using ListPopupFlags = base::Flags<ListPopupFlag>;

/// The drop-down selector: a field with the current choice, an arrow, and a list that opens beneath them. It stands on
/// a screen, through `create` and `show`, or inside a text, through `Substitutions::setSubstitutionDropDown`.
/// Items can be added and selected at any time, and outlive the field.
class ListPopup : public DropDownList {
public:
    explicit ListPopup(Engine& engine);
    virtual ~ListPopup();

    /// Creates the field, hidden. The list's height includes the arrow's. `NotInitialised` without field pictures.
    Status create(Point at, int width, int listHeight, Widget& parent, ListPopupFlags flags = {});
    void show();
    void hide();
    /// Takes the field off the screen for good.
    void releaseField();

    void addItem(std::string_view text, int value);
    /// The current value stays, and counts again once an item has it.
    void removeAll() { m_items.clear(); }
    int itemCount() const { return static_cast<int>(m_items.size()); }

    /// -1 is ignored. While no item has the value, the first is current.
    void select(int value);
    /// 0 without items.
    int currentValue() const;
    std::string_view currentText() const override;
    std::optional<std::string_view> textOfValue(int value) const;

    /// An inline list is shown; a popup runs until it is closed. A click on the arrow calls this.
    virtual void open();
    /// Leaves the current value as it is.
    void close();
    bool isOpen() const { return m_open; }

    /// The fonts and colours of the field and of the list. They survive `create`, and show at the next drawing.
    TextLook& fieldText() { return m_fieldText; }
    TextLook& listText() { return m_listText; }
    void setListHeight(int height) { m_listHeight = height; }
    void attachPopupTo() { m_flags.set(ListPopupFlag::OpensAsPopup); }
    /// `create` prefers those of the style, where it has any.
    void setFieldPictures(const FieldPictures& pictures);
    void setButtonPictures(const StatePictures& pictures);

    ImageWidget& field();
    PushButton& arrow() { return m_arrow; }
    /// The list, while it is open.
    ListWidget& list();
    void drawField();

    Size showInText(Widget& parent, Point at, int width, int listHeight, const Font& font) override;

protected:
    /// With the link look, the player has clicked the field's text.
    virtual void onValueClicked(int /*value*/) {}
    /// The player has picked an item, which is now current, and the list has closed.
    virtual void onSelect(int /*value*/) {}

private:
    class ListPopupField;
    class ListPopupList;
    class Window;

    bool opensAsPopup() const { return m_flags.has(ListPopupFlag::OpensAsPopup); }
    int currentIndex() const;
    Rect textArea() const;
    void fill(ListWidget& list) const;
    void openInline();
    void openWindow();
    void pickSelectedItem();
    void paintField();
    void drawFieldPictures();

    Engine& m_engine;
    ListPopupFlags m_flags;
    std::vector<TextListItem> m_items;
    int m_value = -1;
    bool m_open = false;
    int m_listHeight = 0;
    FieldPictures m_fieldPictures;
    StatePictures m_buttonPictures;
    TextLook m_fieldText;
    TextLook m_listText;

    std::unique_ptr<ListPopupField> m_field;
    PushButton m_arrow;
    std::unique_ptr<ListPopupList> m_inlineList;
    /// Made at its first use.
    std::unique_ptr<Window> m_window;
};

} // namespace engine
