#pragma once

#include "engine/widgets/overlays.h"
#include "engine/widgets/widget_types.h"
#include "platform/backend.h"

namespace engine {

/// A widget under the pointer, with the point in its client coordinates or, on its frame, from its outer corner.
struct MouseTarget {
    Widget* widget = nullptr;
    Point at;
    bool onFrame = false;

    explicit operator bool() const { return widget != nullptr; }
};

/// What all widgets share: the roots of their tree, who gets the keys and the mouse, and their way onto the screen.
/// A widget leaves every role here when it is reset or destroyed.
class Desktop {
public:
    static constexpr std::size_t kMostTopLevelWidgets = 128;
    static constexpr std::size_t kDeepestModal = 4;

    explicit Desktop(Engine& engine) : m_engine(engine), m_cursor(engine) {}

    WidgetDefaults& defaults() { return m_defaults; }
    void setDefaultWidgetStyle(const FramePictures& pictures) { m_defaults.framePictures = pictures; }
    HintLook& hintLook() { return m_hintLook; }

    // The tree.

    Widget* mainWidget() const { return m_mainWidget; }
    /// Moves the widget to the screen's corner and makes it the parent of those created without one.
    void setMainWidget(Widget* widget);
    /// The front-most visible widget of that name, ignoring case; null when there is none.
    Widget* findVisible(std::string_view name) const;

    // Keys.

    /// Who gets the keys while no widget is modal.
    void setDefaultKeyTarget(Widget* widget) { m_defaultKeyTarget = widget; }
    Widget* defaultKeyTarget() const { return m_defaultKeyTarget; }
    /// Who gets them in place of the modal widget.
    void setPopupKeyTarget(Widget* widget) { m_popupKeyTarget = widget; }
    Widget* popupKeyTarget() const { return m_popupKeyTarget; }
    /// Null when whoever should get the keys is not visible.
    Widget* keyTarget() const;
    /// The key that went down last.
    KeyCode lastKey() const { return m_lastKey; }

    // Modal widgets.

    Widget* modalWidget() const { return m_modalStack.empty() ? nullptr : m_modalStack.back().widget; }
    /// The widget that still takes the mouse beside the modal one.
    Widget* modalOwner() const { return m_modalStack.empty() ? nullptr : m_modalStack.back().owner; }
    std::size_t modalDepth() const { return m_modalStack.size(); }
    void clearModalStack() { m_modalStack.clear(); }

    // The mouse.

    /// Who gets an event at a point of the screen: whoever holds the mouse, else the front-most widget there. While a
    /// widget is modal, that one gets whatever misses it and its owner.
    MouseTarget findMouseTarget(Point screenPoint);
    /// The deepest shown widget of a subtree under a point of the screen.
    static MouseTarget findWidgetAt(Widget& root, Point screenPoint);

    /// The widget in whose client area a button went down and has not come up.
    Widget* pressTarget() const { return m_press.onFrame ? nullptr : m_press.widget; }
    void setPressTarget(Widget* widget) { m_press = {widget}; }
    /// Whether the last press was of the left button.
    bool wasLeftPress() const { return m_wasLeftPress; }
    Widget* mouseCapture() const { return m_capture; }
    /// Forgets the press target and the capture, without telling them.
    void forgetMouseHolders();

    /// Shows the cursor of whatever is under the pointer.
    void updateCursor();

    // Composing and presenting. No rectangle means the whole screen.

    /// Has the area composed and presented at the next pump.
    void invalidate(std::optional<Rect> area = {});
    /// Puts the visible widgets into the screen canvas, back to front.
    void composeAll(std::optional<Rect> area = {});
    /// Shows the screen canvas in the window, with the hint and the software cursor on top.
    void present(std::optional<Rect> area = {});
    /// Both at once.
    void repaint(const Rect& area);

    void showHint(Widget& owner, std::string_view text, const Rect& screenArea, const HintLook& look);
    void hideWidgetHint();
    void redrawWidgetHint();
    /// Null while none is shown.
    const HintBox* hint() const { return m_hint ? &*m_hint : nullptr; }

private:
    friend class EventSink;
    friend class Widget;

    struct ModalEntry {
        Widget* widget = nullptr;
        Widget* owner = nullptr;
    };

    struct Press {
        Widget* widget = nullptr;
        bool onFrame = false;
    };

    struct Drag {
        Widget* widget = nullptr;
        HitCode code = HitCode::None;
        /// From the widget's outer corner.
        Point grip;
    };

    struct Layer {
        Widget* widget = nullptr;
        Rect clip;
    };

    /// Takes away what a widget that is being hidden holds.
    void releaseHolds(Widget& widget);
    /// Takes a widget that is being reset out of its remaining roles.
    void forget(Widget& widget);

    MouseTarget heldTarget(Point screenPoint);
    static MouseTarget findInChildren(Widget& parent, WidgetFlags placement, Point screenPoint);
    void hoverOver(const MouseTarget& target);
    void dragFrame(Point screenPoint);
    void dragEdges(Point by);
    void applyCursorClip() const;
    void noteTyped(char character);

    void updateCursor(const MouseTarget& target, Point screenPoint);
    void showSystemCursor(platform::Cursor cursor);
    void moveSoftwareCursor(Widget* owner, Point screenPoint);

    /// The visible widgets, front to back.
    std::vector<Layer> buildDrawOrder() const;
    void collectDrawOrder(Widget& widget, const Rect& clip, std::vector<Layer>& layers) const;

    Engine& m_engine;
    WidgetDefaults m_defaults;
    /// The front-most first.
    std::vector<Widget*> m_topLevel;
    Widget* m_mainWidget = nullptr;

    Widget* m_defaultKeyTarget = nullptr;
    Widget* m_popupKeyTarget = nullptr;
    KeyCode m_lastKey;
    std::string m_typed;
    std::vector<ModalEntry> m_modalStack;

    Press m_press;
    bool m_wasLeftPress = false;
    bool m_leftButtonDown = false;
    Widget* m_capture = nullptr;
    Widget* m_hovered = nullptr;
    Drag m_drag;
    Widget* m_cursorClipOwner = nullptr;
    Rect m_cursorClip;

    HintLook m_hintLook;
    std::optional<HintBox> m_hint;
    Widget* m_hintOwner = nullptr;
    SoftwareCursor m_cursor;
    Widget* m_cursorOwner = nullptr;
};

} // namespace engine
