#pragma once

#include "engine/widgets/scroll_bar.h"

namespace engine {

/// What every edit box starts with: `engine.shared<EditBoxStyle>()`.
struct EditBoxStyle {
    TextColours text{Colour::index(0), Colour::none(), {1, 1}};
    Colour background = Colour::index(255);
    /// None means the background colour.
    Colour selectionText = Colour::none();
    /// None means the text colour.
    Colour selection = Colour::none();
    Colour bevelLight;
    Colour bevelDark;
    int bevelLines = 1;
    /// Left and right of the text.
    int margin = 4;
};

/// A text field. One that is at least two lines high wraps its text and scrolls. Fonts and text colours are those of
/// its canvas.
class EditBox : public ImageWidget {
public:
    /// No text is longer, whatever the maximum length.
    static constexpr int kLongestText = 255;
    static constexpr int kDefaultMaxLength = 10;

    /// With `Wrap`, Tab on the parent's last field goes back to its first and lets the parent pass the focus on.
    enum class TabOrder { Plain, Wrap };

    explicit EditBox(Engine& engine);

    /// Restores the defaults and creates the box, hidden, for `kDefaultMaxLength` characters.
    Status create(const Rect& area, Widget& parent, TabOrder tabOrder = TabOrder::Plain);
    void reset();

    const std::string& text() const { return m_text; }
    /// Cut to the maximum length, and selected as a whole. Redraws.
    void setText(std::string_view text);
    void setMaxLength(int length);
    /// Every character shows as "*".
    void setMasked(bool masked) { m_masked = masked; }
    /// This box's own copy; its text colours count only at `create`.
    EditBoxStyle& style() { return m_style; }

    /// The selection lies between the two.
    int anchor() const { return m_anchor; }
    int caret() const { return m_caret; }
    void setSelection(int anchor, int caret);
    void selectAll() { setSelection(0, length()); }

    bool isMultiLine() const;
    /// In a box of one line, the index of the leftmost character shown.
    int firstVisibleCharacter() const { return m_firstVisible; }
    const ScrollBar& scrollBar() const { return m_scrollBar; }
    /// -1 below the last line. A point in the left margin of a box of one line scrolls it back.
    int indexAtPoint(Point at);

    void draw() override;
    void focusNext() override;
    void onMouseMove(Point at) override;
    void onLeftButtonDown(Point at) override;
    void onLeftButtonUp(Point at) override;
    bool onCommandKey(char character, KeyCode key) override;
    bool onKeyDown(KeyCode key) override;
    void onFocus(bool gained) override;
    void onScroll(int barId, int position) override;
    void onScrollTrack(int barId, int position) override;

private:
    /// The characters from `begin` up to `end`.
    struct Span {
        int begin = 0;
        int end = 0;
    };

    int length() const { return static_cast<int>(m_text.size()); }
    bool isFull() const { return length() >= std::min(m_maxLength, kLongestText); }
    Span selection() const { return {std::min(m_anchor, m_caret), std::max(m_anchor, m_caret)}; }

    void replace(Span span, std::string_view with);
    void erase(KeyCode key);
    void moveCaret(int index, bool extendSelection);
    void moveLeft(KeyCode key);
    void moveRight(KeyCode key);
    void moveByLine(int step, KeyCode key);
    void followPointer(Point at);
    void scrollToCaret();
    void blink();

    std::string shownText(Span span) const;
    int widthOf(Span span) const { return canvas().textWidth(shownText(span)); }
    int countReaching(Span span, int x) const;
    Rect textArea() const;
    /// One line from the first visible character, or all the wrapped ones.
    std::vector<Span> lines() const;
    static int lineOf(int index, std::span<const Span> lines);
    int firstVisibleLine() const;
    int visibleLineCount() const;

    void updateScrollBar();
    void drawLine(Span line, int row, bool hasCaret);

    EditBoxStyle m_style;
    std::string m_text;
    int m_maxLength = 0;
    int m_anchor = 0;
    int m_caret = 0;
    int m_firstVisible = 0;
    bool m_masked = false;
    TabOrder m_tabOrder = TabOrder::Plain;
    bool m_viewFollowsCaret = false;
    bool m_caretLit = false;
    std::optional<Point> m_lastPointer;
    ScrollBar m_scrollBar;
    EngineTimer m_blinkTimer;
};

} // namespace engine
