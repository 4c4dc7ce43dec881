#pragma once

#include "engine/widgets/image_widget.h"

namespace engine {

enum class ButtonState { Normal, Hovered, Pressed };

/// One value for each look of a button.
template <typename T>
struct PerState {
    T normal{};
    T hovered{};
    T pressed{};

    const T& operator[](ButtonState state) const
    {
        return state == ButtonState::Pressed ? pressed : state == ButtonState::Hovered ? hovered : normal;
    }
};

/// The sprites belong to the caller; any may be null.
using StatePictures = PerState<const Sprite*>;

/// Points at three sprites in the order normal, hovered, pressed.
StatePictures statePictures(std::span<const Sprite, 3> sprites);

/// A face made of nine pictures: the edges are tiled between the corners, and the centre inside a complete frame.
struct FacePieces {
    const Sprite* left = nullptr;
    const Sprite* right = nullptr;
    const Sprite* top = nullptr;
    const Sprite* bottom = nullptr;
    const Sprite* topLeft = nullptr;
    const Sprite* topRight = nullptr;
    const Sprite* bottomLeft = nullptr;
    const Sprite* bottomRight = nullptr;
    const Sprite* centre = nullptr;
};

/// The colours of a face without pictures.
struct ButtonAppearance {
    Colour face = Colour::index(247);
    Colour bevelLight = Colour::index(7);
    Colour bevelDark = Colour::index(248);
    int bevelLines = 2;
    /// None for no outline.
    Colour outline = Colour::index(0);
};

/// What every button starts with: `engine.shared<ButtonStyle>()`.
struct ButtonStyle {
    TextLook text;
    ButtonAppearance appearance;

    PerState<const BorderSet*> pushButtonBoxes;
    PerState<FacePieces> pushButtonPieces;
    FacePieces dialogButtonPieces;
    FacePieces pressedDialogButtonPieces;

    /// Runs when a button with the id `kCommandOk` is clicked.
    std::function<void()> okClickHook;
    /// Runs when the pointer enters a push button.
    std::function<void()> hoverHook;
};

enum class Placement { ClientArea, FrameArea };

/// A child that tells its parent of presses, repeats, releases and, through `onCommand`, clicks. It draws nothing
/// itself; `PushButton` is the one that most screens want.
class Button : public ImageWidget {
public:
    explicit Button(Engine& engine);

    /// Restores the defaults, creates the button and shows it. Pictures, hint and callbacks are set afterwards.
    Status setup(std::string_view caption, int id, const Rect& area, Widget& parent,
                 Placement placement = Placement::ClientArea);
    /// Takes it off the screen and restores the defaults.
    virtual void initState();

    int id() const { return m_id; }
    bool isPressed() const { return m_pressed; }

    /// The text on the face. It and the colours show at the next `redraw`.
    const std::string& caption() const { return m_faceCaption; }
    void setCaption(std::string_view caption) { m_faceCaption = caption; }
    void setFont(const Font& font) { canvas().setFonts(font); }
    void setTextColours(Colour colour, Colour shadow = Colour::none(), Point shadowOffset = {1, 1});
    void setBraceTextColours(Colour colour, Colour shadow = Colour::none(), Point shadowOffset = {1, 1});
    void setBracketTextColours(Colour colour, Colour shadow = Colour::none(), Point shadowOffset = {1, 1});
    ButtonAppearance& appearance() { return m_appearance; }

    /// The hint, which a right click shows, and on a push button also a resting pointer.
    void setText(std::string_view hint) { m_hint = hint; }
    const std::string& hintText() const { return m_hint; }

    /// A toggled push button looks pressed. A change is reported through `onChildToggled`.
    void setToggleState(bool on);
    bool isToggled() const { return m_toggled; }

    /// Makes a held button repeat: first after `delay`, then every `interval`, or every `delay` when that is 0.
    void setAutoRepeat(Milliseconds delay, Milliseconds interval = 0);
    /// A quicker release waits for the rest, so that the pressed look is seen.
    void setMinimumPressTime(Milliseconds time) { m_settings.minimumPressTime = time; }
    /// A silent button reports neither repeats nor clicks to its parent; its callbacks still run.
    void setSilent(bool silent) { m_settings.silent = silent; }
    /// Ends the pressed look without reporting anything.
    void clearPressed();

    /// Each gets the id: on every click, and on every repeat.
    std::function<void(int)> clickCallback;
    std::function<void(int)> pressCallback;

    void hide() override;
    void onMouseMove(Point at) override;
    void onMouseLeave(Point at) override;
    void onLeftButtonDown(Point at) override;
    void onLeftButtonUp(Point at) override;
    void onLeftClick(Point at) override;
    void onRightClick(Point at) override;
    void onFocus(bool gained) override;

protected:
    /// Whether the ring that shows the focus takes the place of the first bevel line.
    enum class FocusRing { ReplacesBevelLine, Extra };

    const ButtonStyle& style() const;
    bool isHeldByLeftButton() const;
    void showHintNow();

    /// Draws outline and bevel, and answers what they leave.
    Rect drawFlatFace(bool sunken, FocusRing focusRing);
    void drawFacePieces(const FacePieces& pieces);

private:
    struct Settings {
        std::optional<Milliseconds> repeatDelay;
        Milliseconds repeatInterval = 0;
        Milliseconds minimumPressTime = 125;
        bool silent = false;
    };

    void beginPress();
    void endPress();
    void repeat();
    void armRepeat();

    int m_id = 0;
    std::string m_faceCaption;
    std::string m_hint;
    ButtonAppearance m_appearance;
    Settings m_settings;
    bool m_pressed = false;
    bool m_toggled = false;
    platform::Microseconds m_pressTime = 0;
    EngineTimer m_repeatTimer;
};

} // namespace engine
