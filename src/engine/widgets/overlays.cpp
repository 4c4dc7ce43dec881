/*
 * Draws a hint box and a sprite cursor directly onto the screen canvas. The box settles its font,
 * size and place once, when built, and only draws afterwards. The cursor saves the pixels beneath
 * it on drawing and puts them back on erasing, so the two calls must come in pairs with no place()
 * between them.
 */
#include "engine/widgets/overlays.h"

#include "base/text.h"
#include "engine/engine.h"

#include <algorithm>

namespace engine {
namespace {

constexpr char kLineBreak = '^';
constexpr int kFirstLineTop = 2;

} // namespace

HintBox::HintBox(Engine& engine, std::string_view text, const Rect& subject, const HintLook& look)
    : m_text(text), m_look(look)
{
    if (!m_look.font || !*m_look.font)
        m_look.font = &engine.defaultFont();
    Size size;
    for (const std::string_view line : base::split(m_text, kLineBreak)) {
        size.width = std::max(size.width, m_look.font->textWidth(line));
        size.height += m_look.font->lineHeight();
    }
    size.width += 2 * m_look.font->textWidth(" ");

    // For a subject from 600 to 640, a box of 100 and a screen of 640, the centred left edge is
    // 570, and the limit pulls it back to 540.
    const int centred = std::max((subject.left + subject.right - size.width) / 2, 0);
    const int left = std::min(centred, engine.screenSize().width - size.width);
    const int top = subject.top >= size.height ? subject.top - size.height : subject.bottom;
    m_area = Rect::at({left, top}, size);
}

void HintBox::draw(Canvas& screen) const
{
    const Canvas::ClipScope clip(screen, m_area);
    const Rect inside = screen.drawBevelRect(m_area, m_look.frame, m_look.frame);
    screen.fillRect(inside, m_look.fill);

    screen.clearLinks();
    screen.setTextColours(m_look.text);
    const Canvas::FontScope font(screen, *m_look.font);
    const std::vector<std::string_view> lines = base::split(m_text, kLineBreak);
    if (lines.size() == 1) {
        screen.drawTextInRect(m_text, inside);
        return;
    }
    Point at{inside.left, m_area.top + kFirstLineTop};
    for (const std::string_view line : lines) {
        screen.drawTextCentredInWidth(line, at, inside.width());
        at.y += screen.lineHeight();
    }
}

void SoftwareCursor::place(const Sprite* sprite, Point topLeft)
{
    // Only the address is kept, so the sprite must live until another is placed.
    m_sprite = sprite;
    m_area = sprite ? Rect::at(topLeft, sprite->size()) : Rect{};
}

void SoftwareCursor::drawOn(Canvas& screen)
{
    // The buffer is made anew only when the cursor's size or the screen's depth has changed.
    if (m_under.size() != m_area.size() || m_under.depth() != screen.depth())
        m_under.create(m_area.size(), screen.depth());
    const Rect covered = m_area.intersected(screen.bounds());
    // The offset keeps saved pixels aligned when the cursor hangs over an edge: with its left at
    // -5, saving starts at column 5 of the buffer. A sprite must be placed, as the next line
    // dereferences it.
    screen.copyTo(m_under, covered, covered.topLeft() - m_area.topLeft());
    m_sprite->drawScaled(screen, m_area.topLeft(), {});
}

void SoftwareCursor::eraseFrom(Canvas& screen) const
{
    m_under.copyTo(screen, m_under.bounds(), m_area.topLeft());
}

} // namespace engine
