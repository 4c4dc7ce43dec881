#pragma once

#include "engine/widgets/spot_table.h"
#include "engine/widgets/widget_types.h"
#include "platform/backend.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

class Desktop;

/// A node of the window tree: a rectangle of the screen, perhaps framed, that takes input and tells its parent.
///
/// A widget is constructed once and can then be created, shown, hidden and reset any number of times. Parents do not
/// own their children. Points are relative to the client area unless said otherwise. A handler of input may pump
/// messages, and may reset or destroy its own widget.
class Widget {
public:
    explicit Widget(Engine& engine);
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    virtual ~Widget();

    Engine& engine() const { return m_engine; }
    Desktop& desktop() const;
    virtual ImageWidget* asImageWidget() { return nullptr; }
    /// For `WidgetRef`.
    std::weak_ptr<void> lifeToken() const { return m_life; }

    /// What the widget shows, such as a screen's name or a popup's key, by which it can be found. It survives a reset.
    const std::string& name() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }

    // Life.

    /// Resets the widget and puts it into the tree, hidden. So look, callbacks and spots are set afterwards.
    Status create(const WidgetSettings& settings);
    /// Takes it and all its descendants out of the tree and out of every role, and restores the defaults.
    void reset();
    bool isCreated() const { return m_created; }

    WidgetFlags flags() const { return m_flags; }
    bool has(WidgetFlag flag) const { return m_flags.has(flag); }
    /// For the flags that do not shape the frame or the tree, such as `Disabled`.
    void setFlag(WidgetFlag flag, bool on = true) { m_flags.set(flag, on); }

    WidgetLook& look() { return m_look; }
    WidgetCallbacks& callbacks() { return m_callbacks; }
    WidgetSounds& sounds() { return m_sounds; }
    void playSound(WidgetSound sound) const;
    /// The hot spots of the client area, which are offered each mouse event first.
    SpotTable& spots() { return m_spots; }

    // The tree.

    Widget* parent() const { return m_parent; }
    /// The front-most first.
    std::span<Widget* const> children() const { return m_children; }
    bool isAncestorOf(const Widget& widget) const;
    /// Brings it in front of its siblings.
    void activate();

    /// Does nothing when it is shown already or not created.
    virtual void show(ShowFlags flags = {});
    /// Also ends its modal run, if it is the top one, and takes away its hint and its hold on the mouse.
    virtual void hide();
    bool isShown() const { return m_shown; }
    /// Whether it and all its ancestors are shown.
    bool isVisible() const;

    // Geometry.

    /// The outer rectangle, in the parent's client area; on the screen unless the widget is a `Child`.
    const Rect& windowRect() const { return m_window; }
    /// Relative to the outer rectangle's corner.
    const Rect& clientRect() const { return m_client; }
    Point position() const { return m_window.topLeft(); }
    Size clientSize() const { return m_client.size(); }
    Rect clientBounds() const { return Rect::at({}, clientSize()); }

    void moveTo(Point position);
    void centreOnScreen();
    /// Lays the widget out and draws it. The depth is for the canvas of an `ImageWidget`; 0 keeps what it was set up
    /// with.
    virtual Status resize(Size size, SizeOf which = SizeOf::Client, int depth = 0);
    /// How small the player can drag the client area.
    Size minimumSize() const { return m_minimumSize; }
    void setMinimumSize(Size size) { m_minimumSize = size; }
    /// A widget that moves along when the player drags this one.
    Widget* companion() const { return m_companion.get(); }
    void setCompanion(Widget* companion) { m_companion = companion; }

    Point localToScreen(Point at) const { return windowToScreen(at + m_client.topLeft()); }
    Point screenToLocal(Point at) const { return at - localToScreen({}); }
    Point windowToScreen(Point at) const;
    Point screenToWindow(Point at) const { return at - windowToScreen({}); }
    Rect rectLocalToScreen(const Rect& area) const { return area.moved(localToScreen({})); }
    Rect rectScreenToLocal(const Rect& area) const { return area.moved(-localToScreen({})); }
    Rect rectWindowToScreen(const Rect& area) const { return area.moved(windowToScreen({})); }
    Rect windowOnScreen() const { return Rect::at(windowToScreen({}), m_window.size()); }
    Rect clientOnScreen() const { return rectLocalToScreen(clientBounds()); }

    /// Adding and taking away frame, caption bar and scroll bars.
    Rect clientToOuterRect(const Rect& client) const;
    Rect outerToClientRect(const Rect& outer) const;
    Size clientToOuterSize(Size client) const { return clientToOuterRect(Rect::at({}, client)).size(); }
    Size outerToClientSize(Size outer) const { return outerToClientRect(Rect::at({}, outer)).size(); }

    // The frame.

    /// Whether there is more to it than the client area: a border, a caption bar or scroll bars.
    bool isFramed() const { return m_framed; }
    const FrameMetrics& frameMetrics() const { return m_metrics; }
    /// These two keep the outer size, and do nothing to a widget that is not framed.
    void setFrameThickness(int pixels);
    void setBottomFrameThickness(std::optional<int> pixels);
    void setBevelCount(int lines) { m_look.bevelLines = lines; }
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string_view caption);
    /// One of three small children that sit at the right end of the caption bar until the next reset.
    void setCaptionButton(std::size_t index, std::unique_ptr<Widget> button);

    /// Draws into the frame's own canvases; call it after changing the look.
    virtual void drawFrame(FramePiece piece = FramePiece::All);
    /// Draws the piece and answers its canvas; null when there is none.
    Canvas* framePiece(FramePiece piece);
    /// `at` counts from the outer corner.
    virtual HitCode hitTest(Point at);

    // Its own scroll bars. Without the bar these do nothing.

    AttachedScrollBar* verticalScrollBar() const { return m_verticalBar.bar.get(); }
    AttachedScrollBar* horizontalScrollBar() const { return m_horizontalBar.bar.get(); }
    void setScrollPosition(int position);
    void setScrollRange(int minimum, int maximum);
    void setScrollPage(int page);
    void setHorizontalScrollPosition(int position);
    void setHorizontalScrollRange(int minimum, int maximum);
    void setHorizontalScrollPage(int page);

    // Drawing.

    /// Paints the canvas. To have that done and shown, call `redraw`.
    virtual void draw() {}
    virtual void redraw() {}
    /// Brings what has been drawn to the window at once.
    virtual void update() {}
    /// Composes that part of the client area, with whatever lies over and under it, into the screen canvas.
    void composeRect(std::optional<Rect> area = {});
    /// Put the widget itself into the screen canvas, inside `clip`.
    virtual void composeToScreen(const Rect& clip);
    virtual void composeFrame(const Rect& clip, FramePiece piece = FramePiece::All);

    /// Shows a hint box by a rectangle of the screen; "^" starts a new line. `Desktop::hideWidgetHint` removes it.
    void showHint(std::string_view text, const Rect& screenArea);

    // The mouse.

    Point mousePosition() const;
    bool isLeftButtonDown() const;
    /// The sprite belongs to the caller.
    void setCursorSprite(const Sprite& sprite, Point hotSpot);
    Status setSystemCursor(platform::Cursor cursor);
    const Sprite* cursorSprite() const { return m_cursorSprite; }
    platform::Cursor systemCursor() const { return m_systemCursor; }
    /// Keeps the pointer inside a rectangle of the screen, or the client area, while the widget is visible.
    void clipCursor(std::optional<Rect> screenArea = {});
    void releaseCursorClip();

    /// Takes all mouse events from now on, unless another widget does already.
    void captureMouse();
    /// If it has the capture, gives it up and is told by `onCaptureLost`.
    void releaseMouse();
    bool hasCapture() const;

    // Focus. The children that take keys form their parent's ring, of which one is current.

    bool hasFocus() const;
    Widget* focusedChild() const;
    std::span<Widget* const> focusRing() const { return m_focusRing; }
    virtual void focusChild(Widget& child);
    /// Passes the focus from this widget to its next visible sibling.
    virtual void focusNext();
    void joinFocusRing();
    void leaveFocusRing();

    // Modal runs.

    /// Sends all input to this widget and to `owner` until `endModal`, `hide` or `reset`, or until `keepModal` answers
    /// false, which leaves the widget modal. Pending input is discarded first.
    virtual ModalResult runModal(ModalMode mode = ModalMode::Loop, IdleCallback idle = {}, Widget* owner = nullptr);
    /// Does not hide it.
    virtual void endModal();
    /// Asked before each message of the modal loop.
    virtual bool keepModal() { return true; }
    /// Has `keepModal` asked once a frame, even without input. A widget that draws from there must say so, and may do
    /// it once and for all.
    void setAnimated(bool animated) { m_animated = animated; }

    // Input as the event sink delivers it. With `onFrame` the point counts from the outer corner.

    virtual void dispatchMouseMove(Point at, bool onFrame);
    virtual void dispatchLeftButtonDown(bool isDouble, Point at, bool onFrame);
    virtual void dispatchLeftButtonUp(Point at, bool onFrame);
    virtual void dispatchRightButtonDown(bool isDouble, Point at, bool onFrame);
    virtual void dispatchRightButtonUp(Point at, bool onFrame);
    virtual bool dispatchKey(KeyCode key, bool down);
    virtual bool dispatchChar(char character);

    /// Offers an event to the callback, the spot under the point and the handler, in that order.
    void handleMouseEvent(MouseEvent event, Point at, bool onFrame = false);
    /// These offer a key to the focused child first, and answer whether anybody took it.
    bool handleKeyDown(KeyCode key);
    bool handleKeyUp(KeyCode key);
    bool handleCommandKey(char character, KeyCode key);

    // Handlers of its own input. A click is a release inside the widget that was pressed; it comes before the release.

    virtual void onMouseMove(Point) {}
    virtual void onMouseLeave(Point) {}
    /// 120 for a notch away from the player.
    virtual void onMouseWheel(int /*delta*/, Point) {}
    virtual void onLeftButtonDown(Point) {}
    virtual void onLeftButtonUp(Point) {}
    virtual void onLeftClick(Point) {}
    virtual void onLeftDoubleClick(Point) {}
    virtual void onRightButtonDown(Point) {}
    virtual void onRightButtonUp(Point) {}
    virtual void onRightClick(Point) {}
    virtual void onRightDoubleClick(Point) {}
    /// Any mouse event on a hot spot, relative to the spot. True keeps it from the handlers above.
    virtual bool onSpotEvent(MouseEvent, Point, const Spot&) { return false; }
    /// Any mouse event on the frame.
    virtual void onFrameEvent(MouseEvent, Point) {}
    virtual void onCaptureLost() {}

    /// Once per key stroke: with the character that it types or, for arrows, function keys and the like, with 0.
    virtual bool onCommandKey(char /*character*/, KeyCode) { return false; }
    virtual bool onKeyDown(KeyCode) { return false; }
    virtual bool onKeyUp(KeyCode) { return false; }
    virtual void onFocus(bool /*gained*/) {}

    // What its children report and ask.

    /// A button was clicked; or Enter or Escape was pressed, as `kCommandOk` or `kCommandCancel`.
    virtual void onCommand(int /*id*/) {}
    virtual void onChildHover(int /*id*/, bool /*entered*/) {}
    virtual void onChildButtonFirstPress(int /*id*/) {}
    /// A held button repeats. True starts its delay anew.
    virtual bool onChildButtonDown(int /*id*/) { return false; }
    virtual void onChildButtonReleased(int /*id*/) {}
    virtual void onChildToggled(int /*id*/, bool /*on*/) {}
    virtual void onScroll(int /*barId*/, int /*position*/) {}
    virtual void onScrollTrack(int /*barId*/, int /*position*/) {}
    virtual void onChildListSelect(int /*value*/) {}
    virtual void onChildListSelectEx(int /*value*/, bool /*rightButton*/) {}
    virtual void onChildListChoose(int /*value*/) {}
    virtual void onChildListChooseEx(int /*value*/, bool /*rightButton*/) {}

    /// Each answers true when the parent has drawn it.
    virtual bool drawChildCaption(ImageWidget& /*child*/, std::string_view /*text*/, int /*id*/) { return false; }
    virtual bool drawChildBackground(ImageWidget& /*child*/) { return false; }
    virtual bool drawListRowBackground(ImageWidget& /*list*/, int /*value*/, RowState, const Rect&) { return false; }
    /// Lends a bar to a list with `ProvidedScrollBars`, and gets it back. The lender owns it throughout.
    virtual AttachedScrollBar* providedChildScrollBar() { return nullptr; }
    virtual void returnChildScrollBar(AttachedScrollBar&) {}

protected:
    /// May correct a size before `resize` applies it.
    virtual void adjustSize(Size&, SizeOf&) {}
    /// Rebuilds the frame's canvases.
    virtual void onResized();
    /// Ends every layout, with the client size.
    virtual void onSize(Size) {}
    /// Begins every `hide`.
    virtual void onHide() {}
    virtual void onFramePartDrawn(Canvas&, FramePiece) {}
    /// With `ProvidedScrollBars`: a borrowed bar to use, or null for one of its own.
    virtual AttachedScrollBar* providedScrollBar() { return nullptr; }
    virtual void returnScrollBar(AttachedScrollBar&) {}
    /// Offered a left press before the handlers; true ends it there.
    virtual bool activateLinkAt(Point) { return false; }

    void applySize(Size size, SizeOf which);
    void layoutChildren();
    bool hasBorder() const { return m_flags.hasAny({WidgetFlag::Bordered, WidgetFlag::CaptionBar}); }
    bool hasTallTop() const { return has(WidgetFlag::CaptionBar) && !has(WidgetFlag::ThinTop); }
    /// Where a piece lies, from the outer corner.
    Rect pieceRect(FramePiece piece) const;
    /// Paints each existing piece that is meant, then tells `onFramePartDrawn`.
    void drawPieces(FramePiece which, const std::function<void(Canvas&, FramePiece)>& paint);

private:
    friend class Desktop;

    struct ScrollBarSlot {
        WidgetRef<AttachedScrollBar> bar;
        std::unique_ptr<AttachedScrollBar> owned;
    };

    void takeDefaults();
    void joinTree(Widget* parent);
    void leaveTree();
    std::vector<Widget*>& siblings() const;
    void place(Rect rect);
    void invalidateWindow() const;

    void createScrollBar(ScrollBarSlot& slot, int id);
    void dropScrollBar(ScrollBarSlot& slot);
    Rect scrollBarRect(int id) const;
    void placeScrollBars();
    void placeCaptionButtons();

    void drawPlainPiece(Canvas& canvas, FramePiece piece) const;
    void drawPlainCaption(Canvas& canvas) const;
    bool isFrameSolidAt(Point at) const;

    bool beginPress(platform::MouseButton button, bool isDouble, Point at, bool onFrame);
    void endPress(MouseEvent click, MouseEvent release, Point at, bool onFrame);
    bool offerKeyAsCommand(KeyCode key, bool& commandTaken);
    ModalResult runModalLoop(const IdleCallback& idle);

    Engine& m_engine;
    std::shared_ptr<void> m_life = std::make_shared<bool>();
    std::string m_name;
    WidgetFlags m_flags;
    bool m_created = false;
    bool m_shown = false;
    bool m_framed = false;
    bool m_animated = false;

    Widget* m_parent = nullptr;
    std::vector<Widget*> m_children;
    std::vector<Widget*> m_focusRing;
    std::size_t m_focusIndex = 0;
    WidgetRef<> m_companion;

    Rect m_window;
    Rect m_client;
    Size m_minimumSize;
    FrameMetrics m_metrics;
    WidgetLook m_look;
    std::string m_caption;
    std::array<std::unique_ptr<Canvas>, 4> m_pieces;
    std::array<std::unique_ptr<Widget>, 3> m_captionButtons;
    ScrollBarSlot m_verticalBar;
    ScrollBarSlot m_horizontalBar;

    SpotTable m_spots;
    WidgetCallbacks m_callbacks;
    WidgetSounds m_sounds;
    const Sprite* m_cursorSprite = nullptr;
    Point m_cursorHotSpot;
    platform::Cursor m_systemCursor = platform::Cursor::Arrow;
};

} // namespace engine
