#pragma once

#include "engine/widgets/list_base.h"

namespace engine {

struct OptionPictures {
    const Sprite* normal = nullptr;
    const Sprite* current = nullptr;
    const Sprite* hover = nullptr;
};

/// What every option list starts with: `engine.shared<ListViewStyle>()`.
struct ListViewStyle {
    OptionPictures pictures;
    /// Around the current item's text; none for no outline.
    Colour outline = Colour::none();
};

/// The option list: a group of radio buttons, of which the model's selected item is current.
class ListView : public BoxListBase {
public:
    explicit ListView(Engine& engine, TextList* sharedModel = nullptr);

    static Status loadDefaultPictures(Engine& engine);

    /// The two text colours stay.
    void reset() override;
    void addItem(std::string_view text, int value) { model().addItem(text, value); }
    /// The pictures belong to the caller.
    void setPictures(const OptionPictures& pictures);

    Status layout() override;
    /// `NotInitialised`, and nothing is created, without items.
    Status create(Widget& parent, Point at, WidgetFlags flags = {}) override;

    int itemAt(Point at) const override;
    Rect rowRect(int index) const;
    void drawItem(int index, bool current);

    void onMouseLeave(Point at) override;
    void onLeftButtonDown(Point at) override;
    void onLeftDoubleClick(Point at) override;
    bool onKeyDown(KeyCode key) override;

    const Sprite* normalPicture = nullptr;
    const Sprite* currentPicture = nullptr;
    const Sprite* hoverPicture = nullptr;
    Colour hoverTextColour;
    Colour currentTextColour;
    Colour outlineColour;

    std::function<void(int index)> onCurrentChanged;
    /// On a double click, or a click on the current item.
    std::function<void(int value)> onChoose;

private:
    void drawRow(int index) override { drawItem(index, index == selectedIndex()); }
    bool showsHover(int index) const override { return index != selectedIndex(); }
    void onHovered(int index) override;
    void takeDefaults();
    int textHeight(int index) const;
    void makeCurrent(int index);
    void choose();

    /// The item over which the hover sound last played, so that coming back from the current item is quiet.
    int m_soundedHover = -1;
};

} // namespace engine
