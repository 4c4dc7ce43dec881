#pragma once

#include "engine/widgets/push_button.h"

namespace engine {

enum class ScrollBarFlag { Transparent = 1, NoArrows = 2 };
using ScrollBarFlags = base::Flags<ScrollBarFlag>;

/// What every scroll bar starts with: `engine.shared<ScrollBarStyle>()`. The thickness is the desktop's
/// `scrollBarWidth`. Pictures belong to the caller.
struct ScrollBarStyle {
    ScrollBarFlags flags;
    /// None for no border.
    Colour border = Colour::none();
    Colour track = Colour::index(7);
    Colour buttonFace = Colour::index(247);
    Colour bevelLight = Colour::index(255);
    Colour bevelDark = Colour::index(248);
    int bevelLines = 2;

    /// Centred on the thumb.
    const Sprite* thumbPicture = nullptr;
    /// Tiled over the whole bar.
    const Sprite* trackPicture = nullptr;
    StatePictures leftArrow;
    StatePictures upArrow;
    StatePictures rightArrow;
    StatePictures downArrow;

    int page = 2;
    /// A held arrow pauses this long after its first step, and a press in the track twice as long.
    Milliseconds stepInterval = 250;
    /// Limits the speed of a held arrow; 0 for no limit.
    int stepsPerSecond = 0;
};

/// A position in a range, moved by arrows, thumb, track and keys. The parent hears `onScrollTrack` while the player
/// drags or holds, and `onScroll` for the final position.
class ScrollBar : public AttachedScrollBar {
public:
    explicit ScrollBar(Engine& engine);

    /// Restores the defaults, creates the bar and shows it. It is vertical unless it is wider than high.
    Status setup(const Rect& area, Widget& parent, int id, ScrollBarFlags flags = {},
                 Placement placement = Placement::ClientArea);
    Status setupVertical(Point at, int length, Widget& parent, int id);
    Status setupHorizontal(Point at, int length, Widget& parent, int id);
    void reset();

    /// Moves to the minimum. A minimum above the maximum reverses the bar.
    void setRange(int minimum, int maximum) override;
    /// Kept in the range. The parent is not told.
    void setPosition(int position) override;
    void setPage(int page) override { m_style.page = page; }

    /// As it is reported. (`position` is the widget's place.)
    int value() const { return m_reversed ? m_minimum + m_maximum - m_value : m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int id() const { return m_id; }
    /// Whether the player's last move came from a key rather than the mouse.
    bool wasMovedByKey() const { return m_movedByKey; }
    Rect thumbRect() const;

    /// This bar's own copy. What concerns the arrows goes through the setters below.
    ScrollBarStyle& style() { return m_style; }
    void setButtonFaceColour(Colour colour);
    void setBevelLines(int lines);
    void setBevelLightColour(Colour colour);
    void setBevelDarkColour(Colour colour);
    void setBorderColour(Colour colour);
    void setThickness(int pixels);
    /// On a horizontal bar the arrow then draws these at its corner.
    void setLeftArrowPictures(const StatePictures& pictures);
    void setRightArrowPictures(const StatePictures& pictures);

    /// Gets the id and the position with every report.
    std::function<void(int, int)> changeCallback;

    void draw() override;
    void onMouseMove(Point at) override;
    void onLeftButtonDown(Point at) override;
    void onLeftButtonUp(Point at) override;
    void onLeftClick(Point at) override;
    bool onCommandKey(char character, KeyCode key) override;
    bool onChildButtonDown(int arrow) override;
    void onCommand(int arrow) override;

protected:
    void onSize(Size size) override;

private:
    enum class Report { Tracking, Final };

    int along(Point at) const { return m_vertical ? at.y : at.x; }
    int length() const { return m_vertical ? canvas().height() : canvas().width(); }
    int borderWidth() const { return m_style.border.isNone() ? 0 : 1; }
    int thumbSize() const { return m_thickness - 2 * borderWidth(); }
    bool hasArrows() const { return !m_style.flags.has(ScrollBarFlag::NoArrows); }

    Rect arrowRect(int arrow) const;
    Status setupArrow(PushButton& button, int arrow, const StatePictures& pictures);
    void placeArrows();
    void restyleArrows();

    bool moveValueTo(int value);
    int valueAtPointer(int pointer) const;
    int valueAfterPaging(int pointer);
    bool isPausing(Milliseconds pause);
    void report(Report kind);

    ScrollBarStyle m_style;
    int m_id = 0;
    bool m_vertical = true;
    int m_thickness = 0;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    bool m_reversed = false;

    /// -1 or 1 while the track is held; 0 while the thumb is.
    int m_pagingDirection = 0;
    std::optional<int> m_dragPoint;
    std::optional<platform::Microseconds> m_firstStepTime;
    bool m_movedByKey = false;

    PushButton m_firstArrow;
    PushButton m_secondArrow;
};

/// Makes the bar that a widget has at its own edge; see `WidgetDefaults::makeScrollBar`.
std::unique_ptr<AttachedScrollBar> makeOwnScrollBar(Widget& owner, int id, const Rect& area);

} // namespace engine
