/*
 * Measures and draws single lines of marked-up text, and records where links and drop-downs land.
 * `drawText` reads the text token by token, moves x along and passes runs, links and drop-downs to
 * their helpers; the centring and right-aligning methods first measure, then call it. The markup
 * state is a member, so a style left open in one call carries into the next, and measuring works
 * on a copy of it. Links, their count and the spots grow with each drawing until `clearLinks`
 * empties them together.
 */
#include "base/text.h"
#include "engine/engine.h"

#include <algorithm>

namespace engine {
namespace {

using Kind = MarkupToken::Kind;

constexpr int kTabWidth = 30;
constexpr int kMostLinks = 40;
constexpr std::size_t kMostDropDownSpots = 20;
constexpr Colour kNoShadowInTextPalette = Colour::index(255);

// What the end of a drop-down measures, and the selector that is drawn for it.
constexpr int kMarkerAllowance = 25;
constexpr int kArrowAllowance = 30;
constexpr int kNarrowestSelector = 200;
constexpr int kSelectorListHeight = 312;
constexpr int kMarkerSpot = 0;
constexpr int kSelectorSpot = 1;

void warn(std::string_view text)
{
    platform::backend().messageBox("WARNING!", text);
}

Link linkTo(std::string_view target)
{
    // Only a leading digit makes a number, so "-5" and an empty target become text targets.
    if (!target.empty() && isDigit(target.front()))
        return {base::leadingInt(target), {}};
    return {Link::kTextTarget, std::string(target)};
}

} // namespace

Canvas::FontScope::FontScope(Canvas& canvas, const Font& font)
    : m_canvas(canvas), m_plain(canvas.font()), m_brace(canvas.styleFont(TextStyle::Brace)),
      m_bracket(canvas.styleFont(TextStyle::Bracket))
{
    // An empty font changes nothing. Otherwise brace and bracket are set to null, which makes
    // `font` fall back to the new plain font for them, while links keep their own.
    if (font)
        canvas.setFonts(font, nullptr, nullptr, canvas.styleFont(TextStyle::Link));
}

Canvas::FontScope::~FontScope()
{
    // The link font is read now, not saved at the start, so a change made to it during the scope
    // stays.
    m_canvas.setFonts(m_plain, m_brace, m_bracket, m_canvas.styleFont(TextStyle::Link));
}

const Font& Canvas::font(TextStyle style) const
{
    // The style's own font comes first, then the plain one, then the engine's default. That
    // default can itself be empty, which `drawText` checks for.
    for (const Font* candidate : {styleFont(style), styleFont(TextStyle::Plain)})
        if (candidate && *candidate)
            return *candidate;
    return m_engine.defaultFont();
}

int Canvas::capHeight() const
{
    return font().capHeight();
}

int Canvas::lineHeight() const
{
    return font().lineHeight();
}

int Canvas::textWidth(std::string_view text) const
{
    // Starts from the style now open, as `drawText` will, but on a copy: measuring must not move
    // the state on before the text is drawn.
    MarkupState state = m_drawState;
    MarkupReader reader(text, state, m_textOptions.markup);
    int width = 0;
    while (const std::optional<MarkupToken> token = reader.next()) {
        if (token->kind == Kind::Run || token->kind == Kind::DropDownEnd)
            width += font(token->style).textWidth(token->text);
        if (token->kind == Kind::DropDownEnd)
            width += m_textOptions.dropDownMarker ? kMarkerAllowance : kArrowAllowance;
    }
    // A text cut off before its drop-down's end still makes room for the selector's arrow.
    if (m_textOptions.markup && state.dropDown >= 0)
        width += kArrowAllowance;
    return width;
}

int Canvas::drawText(std::string_view text, Point at)
{
    // Once `font()` is usable, so is the font of every other style, since each falls back to it.
    // `drawRun` relies on this when it dereferences the library font. Returning here also leaves
    // the markup state where it was.
    if (!m_surface || !font())
        return at.x;
    MarkupReader reader(text, m_drawState, m_textOptions.markup);
    while (const std::optional<MarkupToken> token = reader.next()) {
        switch (token->kind) {
        case Kind::Run: {
            const int end = drawRun(token->text, at, token->style);
            // The spot is a full line high and as wide as the run advanced. A run refused by the
            // hook ends where it began, so the next one closes up.
            addSpots(*token, {at.x, at.y, end, at.y + font(token->style).lineHeight()});
            at.x = end;
            break;
        }
        case Kind::LinkStart: startLink(); break;
        case Kind::LinkTarget:
            // From the 41st link on nothing was added to `m_links`, so without the count check its
            // target would overwrite that of the 40th.
            if (!m_links.empty() && m_linkCount <= kMostLinks)
                m_links.back() = linkTo(token->text);
            break;
        case Kind::DropDownEnd: at.x = drawDropDown(*token, at); break;
        }
    }
    return at.x;
}

int Canvas::drawRun(std::string_view run, Point at, TextStyle style)
{
    // The hook sees the run as written, with its underscores still in place.
    if (m_textOptions.drawHook && !m_textOptions.drawHook(run, at))
        return at.x;
    std::string text(run);
    std::ranges::replace(text, '_', ' ');

    // All styles of a line share one baseline.
    int ascent = capHeight();
    // With capitals 9 high in plain and 12 in brace, every run has its baseline 12 below `at.y`,
    // including lines that contain no braces.
    if (m_textOptions.markup)
        ascent = std::max({ascent, font(TextStyle::Brace).capHeight(), font(TextStyle::Bracket).capHeight()});
    Point baseline{at.x, at.y + ascent};

    const Font& runFont = font(style);
    // A style without a colour takes the plain style's colour and shadow together, never one of
    // each.
    const TextColours& colours = styleColours(styleColours(style).colour.isNone() ? TextStyle::Plain : style);
    m_surface->selectFont(*runFont.libraryFont());
    // The shadow goes first so that the text covers it. Index 255 means no shadow, but only while
    // the engine has a text palette.
    if (!colours.shadow.isNone() && !(m_engine.textPalette() && colours.shadow == kNoShadowInTextPalette)) {
        selectTextColour(colours.shadow);
        m_surface->textOut(baseline + colours.shadowOffset, text);
    }
    selectTextColour(colours.colour);
    for (const std::string_view piece : base::split(text, '\t')) {
        m_surface->textOut(baseline, piece);
        // Tab stops count from the canvas's left edge, not from the start of the text. A piece
        // from 10 to 35 is followed at 60, and one ending exactly at 60 is followed at 90.
        baseline.x = ((baseline.x + runFont.textWidth(piece)) / kTabWidth + 1) * kTabWidth;
    }
    m_surface->selectSystemFont();
    return at.x + runFont.textWidth(text);
}

void Canvas::selectTextColour(Colour colour)
{
    if (colour.isRaw()) {
        // A raw colour is laid out as the display's pixels are.
        const bool is565 = m_engine.isStarted() && m_engine.graphics().is565();
        // Cuts out one channel and shifts it up to 8 bits. Full red in the 565 layout is 31 and
        // becomes 248; full green is 63 and becomes 252.
        const auto channel = [&](int shift, int bits) {
            return static_cast<std::uint8_t>((colour.lowWord() >> shift & ((1 << bits) - 1)) << (8 - bits));
        };
        if (is565)
            m_surface->setTextColourRgb(channel(11, 5), channel(5, 6), channel(0, 5));
        else
            m_surface->setTextColourRgb(channel(10, 5), channel(5, 5), channel(0, 5));
        return;
    }
    if (depth() > 8) {
        // Deeper canvases need real colours, so the index is looked up in the first of these
        // palettes that is not empty. `std::as_const` gives the last pointer the same type as the
        // others, which the braced list requires.
        for (const Palette* source : {m_engine.textPalette(), &palette(), &m_engine.currentPalette(),
                                      &std::as_const(m_engine.defaultPalette())}) {
            if (source && *source) {
                const Rgb rgb = source->libraryPalette()->entryRgb(colour.lowByte());
                m_surface->setTextColourRgb(rgb.red, rgb.green, rgb.blue);
                return;
            }
        }
    }
    m_surface->setTextColourIndex(colour.lowByte());
}

int Canvas::drawDropDown(const MarkupToken& token, Point at)
{
    const Font& fieldFont = font(token.style);
    // An interactive selector needs both a list and a widget to own it. A list on a canvas without
    // an owner draws nothing and leaves x unchanged.
    DropDownList* const list = m_engine.substitutions().dropDownSlot(token.dropDown).list;
    if (list && m_owner) {
        // With the current text 150 wide the selector stays at 200; with 190 it grows to 220. Text
        // after it continues by the size that the list answers, not by this width.
        const int width = std::max(kNarrowestSelector, fieldFont.textWidth(list->currentText()) + kArrowAllowance);
        const Size taken = list->showInText(*m_owner, at, width, kSelectorListHeight, fieldFont);
        addDropDownSpot(token.dropDown, kSelectorSpot, Rect::at(at, taken));
        return at.x + taken.width;
    }
    if (const Sprite* marker = m_textOptions.dropDownMarker; marker && !list) {
        marker->draw(*this, at);
        addDropDownSpot(token.dropDown, kMarkerSpot, Rect::at(at, {marker->width(), fieldFont.lineHeight()}));
        return at.x + marker->width();
    }
    return at.x;
}

int Canvas::drawTextCentredAt(std::string_view text, Point at)
{
    return drawText(text, {at.x - textWidth(text) / 2, at.y});
}

int Canvas::drawTextRightAt(std::string_view text, Point at)
{
    return drawText(text, {at.x - textWidth(text), at.y});
}

int Canvas::drawTextCentredInWidth(std::string_view text, Point at, int width)
{
    // A text wider than the space sticks out equally on both sides: 130 in a width of 100 starts
    // 15 to the left.
    return drawText(text, {at.x + (width - textWidth(text)) / 2, at.y});
}

int Canvas::drawTextRightInWidth(std::string_view text, Point at, int width)
{
    return drawTextRightAt(text, {at.x + width, at.y});
}

int Canvas::drawTextLeftInRect(std::string_view text, const Rect& area)
{
    return drawText(text, {area.left, area.top + (area.height() - capHeight()) / 2});
}

int Canvas::drawTextInRect(std::string_view text, const Rect& area)
{
    return drawTextLeftInRect(text, area.moved({(area.width() - textWidth(text)) / 2, 0}));
}

int Canvas::drawTextRightInRect(std::string_view text, const Rect& area)
{
    return drawTextLeftInRect(text, area.moved({area.width() - textWidth(text), 0}));
}

void Canvas::clearLinks()
{
    m_links.clear();
    m_linkCount = 0;
    m_linkSpots.reset();
    clearDropDownSpots();
    // An unclosed link or drop-down in the old text would otherwise run on into the next.
    m_drawState = m_breakState = {};
}

void Canvas::clearDropDownSpots()
{
    m_dropDownSpots.reset();
}

void Canvas::startLink()
{
    // The count goes on past the limit while the list stays at 40. That excess is how `drawText`
    // and `addSpots` know to ignore the words and target of a surplus link.
    if (++m_linkCount <= kMostLinks)
        m_links.emplace_back();
    else
        warn("Maximum hypertext links exceeded!");
}

void Canvas::addSpots(const MarkupToken& token, const Rect& area)
{
    // A drop-down's words answer for the drop-down alone, never for a link that came before them.
    if (token.dropDown >= 0)
        addDropDownSpot(token.dropDown, kSelectorSpot, area);
    else if (token.style == TextStyle::Link && !m_links.empty() && m_linkCount <= kMostLinks)
        m_linkSpots.addSpot(m_linkCount - 1, 0, area);
}

void Canvas::addDropDownSpot(int slot, int value, const Rect& area)
{
    if (m_dropDownSpots.spots().size() < kMostDropDownSpots)
        m_dropDownSpots.addSpot(slot, value, area);
    else
        warn("Maximum drop down spots exceeded!");
}

} // namespace engine
