#pragma once

#include "engine/widgets/list_base.h"

namespace engine {

/// What every check list starts with: `engine.shared<CheckListStyle>()`. Menus take their tick from here.
struct CheckListStyle {
    const Sprite* unchecked = nullptr;
    const Sprite* checked = nullptr;
};

/// A list of check boxes. Item i is bit i of a mask, so items past the 32nd share bits with the first ones.
class CheckListView : public BoxListBase {
public:
    using Mask = std::uint32_t;

    explicit CheckListView(Engine& engine, TextList* sharedModel = nullptr);

    static Status loadDefaultPictures(Engine& engine);

    void reset() override;
    void setupInRect(const Rect& area) override;
    void addItem(std::string_view text, int value, bool checked = false);

    /// By an item's value. One that no item holds changes nothing and reads as unchecked. These do not redraw.
    void setChecked(int value, bool checked);
    void toggle(int value) { setChecked(value, !isChecked(value)); }
    bool isChecked(int value) const;

    void setCheckedAt(int index, bool checked);
    void toggleAt(int index) { setCheckedAt(index, !isCheckedAt(index)); }
    bool isCheckedAt(int index) const;

    Mask checkedMask() const { return m_mask; }
    /// Redraws.
    void setCheckedMask(Mask mask);

    Status layout() override;
    Status create(Widget& parent, Point at, WidgetFlags flags = {}) override;

    int itemAt(Point at) const override;
    Rect rowRect(int index) const;
    void drawItem(int index, bool checked);

    void onLeftButtonDown(Point at) override;
    void onLeftDoubleClick(Point at) override;
    /// The arrows move the model's selection, which is not marked, and Space toggles that item.
    bool onKeyDown(KeyCode key) override;

    const Sprite* uncheckedPicture = nullptr;
    const Sprite* checkedPicture = nullptr;

    /// After every click and every key that the list takes.
    std::function<void(Mask)> onCheckChanged;
    /// On a double click.
    std::function<void(Mask)> onChoose;

private:
    void drawRow(int index) override { drawItem(index, isCheckedAt(index)); }
    bool showsHover(int index) const override { return !isCheckedAt(index); }
    void takeDefaults();
    void reportMask();

    Mask m_mask = 0;
};

} // namespace engine
