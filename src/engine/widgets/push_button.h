#pragma once

#include "engine/widgets/button.h"

namespace engine {

/// A button with a look for each state, a caption and a hover hint. Its face is the first that it has of: an icon, a
/// border box, nine pieces, a flat bevel.
///
///     m_close.setupWithIcons(kCommandCancel, {960, 730}, *this, statePictures(art.exit));
///     m_close.setText("Close");
class PushButton : public Button {
public:
    explicit PushButton(Engine& engine);

    void initState() override;
    /// `setup` without a caption, at the size of the normal icon, then `setIcons`.
    Status setupWithIcons(int id, Point at, Widget& parent, const StatePictures& icons);

    // Each of these redraws. Pictures belong to the caller.

    /// Drawn centred. The button is not hit where its icon is transparent, unless it has `WidgetFlag::HitAnywhere`.
    void setIcons(const StatePictures& icons);
    /// Blends the icons by `mask` over what `background` shows at the button's position.
    void setIconMask(const Sprite* mask, const Canvas* background);
    void setPieces(const PerState<FacePieces>& pieces);
    /// None keeps the canvas's text colour.
    void setStateTextColours(const PerState<Colour>& colours);
    /// Nothing follows the real state again.
    void setForcedState(std::optional<ButtonState> state);

    const StatePictures& icons() const { return m_face.icons; }
    void setHintDelay(Milliseconds delay) { m_face.hintDelay = delay; }
    void setPressedTextOffset(Point offset) { m_face.pressedTextOffset = offset; }

    bool isHovered() const { return m_hovered; }
    /// The look that it is drawn in.
    ButtonState state() const;

    void draw() override;
    void hide() override;
    void onMouseMove(Point at) override;
    void onMouseLeave(Point at) override;

private:
    struct Face {
        StatePictures icons;
        const Sprite* iconMask = nullptr;
        const Canvas* iconBackground = nullptr;
        PerState<const BorderSet*> boxes;
        PerState<FacePieces> pieces;
        PerState<Colour> textColours{Colour::none(), Colour::none(), Colour::none()};
        Point pressedTextOffset{2, 2};
        std::optional<ButtonState> forcedState;
        Milliseconds hintDelay = 1000;
    };

    void takeDefaultFace();
    void beginHover();
    void endHover();
    Rect drawFace();
    void drawIcon(const Sprite& icon);
    void drawCaption(Rect area);

    Face m_face;
    bool m_hovered = false;
    EngineTimer m_hintTimer;
};

} // namespace engine
