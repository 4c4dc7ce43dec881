#pragma once

#include "engine/graphics/text_look.h"
#include "engine/messages/key_code.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class AttachedScrollBar;
class Canvas;
class ImageWidget;
class Sprite;
class Widget;

enum class WidgetFlag : std::uint32_t {
    /// A frame without a caption, by which the widget can be dragged.
    Bordered = 0x1,
    /// Only its children take the mouse, and showing it does not cancel a press.
    MouseTransparent = 0x2,
    HorizontalScrollBar = 0x4,
    VerticalScrollBar = 0x8,
    /// Set by itself when a caption is given.
    CaptionBar = 0x10,
    /// Placed in the parent's client area and clipped by it. Without this, a widget with a parent is a window that
    /// keeps screen coordinates and stays above the parent.
    Child = 0x20,
    /// `Widget::providedScrollBar` is asked for the bars, and they are not placed automatically.
    ProvidedScrollBars = 0x40,
    NeverFramed = 0x80,
    /// A shaped widget is hit on its transparent pixels too.
    HitAnywhere = 0x100,
    NoDoubleClicks = 0x200,
    Resizable = 0x400,
    /// The size given is that of the client area rather than the outer one.
    SizeIsClient = 0x800,
    AlwaysFocused = 0x1000,
    /// A child placed from, and clipped by, the parent's outer rectangle.
    InFrameArea = 0x8000,
    CaptionLeft = 0x10000,
    CaptionRight = 0x40000,
    /// `ImageWidget::copyParentBackground` copies from the parent's canvas. Implies `Child`.
    Transparent = 0x80000,
    JoinsFocusRing = 0x100000,
    Disabled = 0x200000,
    /// The top of the frame is as thin as its sides, and a caption adds no bar.
    ThinTop = 0x400000,
    /// Pixels of the key colour are neither drawn nor hit.
    Shaped = 0x1000000,
    /// Never brought to the front.
    StaysBehind = 0x2000000,
    /// A press in the client area may drag it too.
    Movable = 0x4000000,

    // Only for an `ImageWidget`.

    /// The frame is drawn from the desktop's frame pictures.
    PictureFrame = 0x10000000,
    /// Takes the frame pictures, and the minimum size that they give, without drawing them.
    TakesFramePictures = 0x20000000,
    SecondCanvas = 0x40000000,
    EightBitCanvas = 0x80000000,
};
using WidgetFlags = base::Flags<WidgetFlag>;

enum class ShowFlag { NoDraw = 1, NoLayout = 2, NoActivate = 4 };
using ShowFlags = base::Flags<ShowFlag>;

/// Which of a widget's sizes is meant.
enum class SizeOf { Window, Client };

enum class FramePiece { All = -1, Top, Right, Bottom, Left };

/// What a press at a point of the frame would drag.
enum class HitCode {
    None = 0,
    Client,
    Move,
    Left = 10,
    Right,
    Top,
    TopLeft,
    TopRight,
    Bottom,
    BottomLeft,
    BottomRight
};

enum class MouseEvent {
    Move,
    LeftClick,
    LeftButtonDown,
    LeftButtonUp,
    RightClick,
    RightButtonDown,
    RightButtonUp,
    LeftDoubleClick,
    RightDoubleClick,
};

/// The ids with which Enter and Escape reach `Widget::onCommand`, and so those of OK and Cancel buttons.
inline constexpr int kCommandOk = -1;
inline constexpr int kCommandCancel = -2;

/// The ids with which a widget's own scroll bars report.
inline constexpr int kVerticalScrollBar = -1;
inline constexpr int kHorizontalScrollBar = -2;

enum class RowState { Plain, Hovered, Selected };

enum class ModalMode {
    /// Shows the widget and dispatches messages until its modal state ends.
    Loop,
    /// Only makes it the modal widget; the caller goes on.
    EnterOnly,
};

enum class ModalResult {
    Ended,
    /// The idle callback answered false.
    StoppedByIdle,
    /// Four widgets are modal already. This one was not shown.
    StackFull,
};

/// Runs on every pass of a modal loop, and at least once a frame. False ends the loop.
using IdleCallback = std::function<bool()>;

/// The occasions on which a widget can play a sound. Those of a child are played by its parent.
enum class WidgetSound {
    Shown = 3,
    Hidden = 4,
    MouseMove = 7,
    LeftClick,
    LeftButtonDown,
    LeftButtonUp,
    RightClick,
    RightButtonDown,
    RightButtonUp,
    CommandKey,
    KeyDown,
    KeyUp,
    LeftDoubleClick,
    RightDoubleClick,
    ChildButtonHovered,
    FrameMouseMove,
    FrameLeftClick,
    FrameLeftButtonDown,
    FrameLeftButtonUp,
    FrameRightClick,
    FrameRightButtonDown,
    FrameRightButtonUp,
    FrameLeftDoubleClick,
    FrameRightDoubleClick,
    ChildButtonRepeated,
    ChildButtonReleased,
    ChildButtonPressed,
    ChildButtonClicked,
    ChildScrolled,
    ChildScrollTracked,
    MenuItemChosen,
    ListSelected = 37,
    ListChosen,
};
using WidgetSounds = std::map<WidgetSound, std::function<void()>>;

/// Each is called before the widget's own handler. Those for keys answer whether they took the key.
struct WidgetCallbacks {
    std::map<MouseEvent, std::function<void(Point)>> mouse;
    std::function<bool(char, KeyCode)> commandKey;
    std::function<bool(KeyCode)> keyDown;
    std::function<bool(KeyCode)> keyUp;
    std::function<void(Size)> resize;
    /// Called by `ImageWidget::redraw` before `Widget::draw`.
    std::function<void()> preDraw;
};

struct FrameMetrics {
    int captionHeight = 24;
    int thickness = 8;
    /// Nothing means as thick as the sides.
    std::optional<int> bottomThickness{};

    int bottom() const { return bottomThickness.value_or(thickness); }
};

/// The colours, fonts and pictures of a widget's frame and background. Fonts and pictures belong to the caller.
struct WidgetLook {
    /// These three are for a widget without a canvas. A picture that is not centred is tiled.
    Colour backgroundColour;
    const Canvas* backgroundPicture = nullptr;
    bool centreBackground = true;

    /// Tiled over the frame in place of its colour.
    const Canvas* framePicture = nullptr;
    Colour frameColour = Colour::index(247);
    Colour bevelLight = Colour::index(7);
    Colour bevelDark = Colour::index(248);
    int bevelLines = 2;

    /// Null for the engine's default font.
    const Font* captionFont = nullptr;
    TextColours captionColours{Colour::index(0), Colour::none(), {1, 1}};
    int captionIndent = 0;
};

/// The pictures of a frame. The thin ones make the top of a frame without a caption bar.
struct FramePictures {
    const Sprite* topLeft = nullptr;
    const Sprite* topRight = nullptr;
    const Sprite* bottomLeft = nullptr;
    const Sprite* bottomRight = nullptr;
    const Sprite* top = nullptr;
    const Sprite* left = nullptr;
    const Sprite* right = nullptr;
    const Sprite* bottom = nullptr;
    const Sprite* thinTop = nullptr;
    const Sprite* thinTopLeft = nullptr;
    const Sprite* thinTopRight = nullptr;
};

/// Draws the caption onto the top piece of a frame made of pictures.
using CaptionPainter = std::function<void(ImageWidget&, std::string_view caption, Canvas& piece)>;

/// What a widget takes when it is constructed or reset, and what all widgets share.
struct WidgetDefaults {
    WidgetLook look;
    FrameMetrics frameMetrics;
    WidgetSounds sounds;
    FramePictures framePictures;
    CaptionPainter captionPainter;

    /// The thickness of scroll bars.
    int scrollBarWidth = 16;
    /// Makes and shows a widget's own bar, `kVerticalScrollBar` or `kHorizontalScrollBar`, in its frame area.
    std::function<std::unique_ptr<AttachedScrollBar>(Widget& owner, int id, const Rect& area)> makeScrollBar;
};

struct WidgetSettings {
    /// A negative left or top counts from the far edge of the parent, or of the screen, to the far edge of the widget.
    Rect rect{};
    std::string_view caption{};
    WidgetFlags flags{};
    /// Null for the main widget, if there is one.
    Widget* parent = nullptr;
    std::optional<FrameMetrics> frameMetrics{};
};

} // namespace engine
