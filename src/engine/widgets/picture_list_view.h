#pragma once

#include "engine/widgets/list_base.h"

namespace engine {

/// What every picture list starts with: `engine.shared<PictureListStyle>()`.
struct PictureListStyle {
    Colour frameColour;
};

/// A grid of pictures at one scale. The model's items are their captions, and pair with them by position.
class PictureListView : public ListBase {
public:
    explicit PictureListView(Engine& engine, TextList* sharedModel = nullptr);

    void reset() override;
    /// The sprite belongs to the caller.
    void addItem(const Sprite& picture, std::optional<std::string_view> caption, int value);
    void setScale(int numerator, int denominator);

    int itemCount() const override { return static_cast<int>(m_pictures.size()); }
    int selectedId() override { return valueAt(selectedIndex()); }
    /// The picture count when none holds it.
    int indexOfValue(int value) const;
    /// 0 when there is no such picture.
    int valueAt(int index) const { return hasItem(index) ? m_pictures[index].value : 0; }

    Status layout() override;
    Status create(Widget& parent, Point at, WidgetFlags flags = {}) override;

    void draw() override;
    void drawItem(int index);

    bool onSpotEvent(MouseEvent event, Point at, const Spot& spot) override;
    bool onKeyDown(KeyCode key) override;
    void onFocus(bool gained) override;

    /// The current picture gets a frame.
    bool markCurrent = false;
    Colour frameColour;

    /// Draws a picture in place of the list.
    std::function<void(const Sprite&, PictureListView&, int value, Point at)> onDrawPicture;
    /// For each event of a mouse button on a picture. A left click also makes the picture current.
    std::map<MouseEvent, std::function<void(int value)>> onPictureEvent;

private:
    struct Picture {
        const Sprite* sprite = nullptr;
        int value = 0;
    };

    Size scaledSize(const Sprite& picture) const;
    Rect spotRect(int index) const;
    void makeCurrent(int index);

    std::vector<Picture> m_pictures;
    DrawScale m_scale;
    Size m_largest;
};

} // namespace engine
