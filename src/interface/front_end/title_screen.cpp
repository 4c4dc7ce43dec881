#include "interface/front_end/title_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/math.h"
#include "engine/engine.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/labels.h"

namespace interface {

namespace {

using engine::Point;

constexpr int kEntryCount = static_cast<int>(TitleChoice::Quit) + 1;
constexpr engine::Size kLayoutSize{1024, 768};
constexpr Point kMenuCorner{838, 149};
constexpr int kMenuRowHeight = 32;
constexpr int kMenuTextIndent = 26;
constexpr int kVersionRise = 13;
constexpr int kNoticesTop = 707;
constexpr int kNoticeCount = 4;
constexpr int kNoticeFont = 10;
constexpr auto kNoticeColour = engine::Colour::raw(0x6AF2);

// The notices and the version line sit on the busy foot of the painting: a feathered slate veil under the notices
// and a dark drop shadow under both keep the small type readable without hiding the picture.
constexpr auto kVeilColour = engine::Colour::rgb(0x12, 0x1b, 0x25);
// The veil is darkest under the text and fades out smoothly over these distances, so that it has no edge.
constexpr int kVeilFadeAcross = 120;
constexpr int kVeilFadeUp = 44;
constexpr int kVeilDarkest = 80; // percent of the painting hidden under the text
constexpr int kVeilPadding = 6;
constexpr auto kTextShadow = engine::Colour::rgb(0x0c, 0x10, 0x16);

// Around a title picture smaller than the screen: the picture itself, enlarged, blurred and sunk into slate, so
// that a tall or wide screen shows no bare black bars, and a gold moulding that seats the picture in it.
constexpr int kSurroundBlur = 26;
constexpr int kSurroundBlurPasses = 3;
constexpr int kSurroundBrightness = 42;                        // percent of the picture's own light
constexpr int kSurroundColourKept = 45;                        // percent of its colour
constexpr std::array<int, 3> kSurroundShade{0x12, 0x1b, 0x25}; // slate, added to what is left
constexpr std::array<engine::Colour, 3> kMoulding{engine::Colour::rgb(0x33, 0x26, 0x1a),
                                                  engine::Colour::rgb(0xd9, 0xb8, 0x6a),
                                                  engine::Colour::rgb(0x7d, 0x5a, 0x22)};

/// One 5-5-5 channel of a row or column of pixels, blurred in place by a running box of that radius.
void boxBlur(std::vector<int>& channel, int count, int stride, int start, int radius)
{
    std::vector<int> line(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        line[static_cast<std::size_t>(i)] = channel[static_cast<std::size_t>(start + i * stride)];
    const auto at = [&](int i) { return line[static_cast<std::size_t>(std::clamp(i, 0, count - 1))]; };
    int sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += at(i);
    for (int i = 0; i < count; ++i) {
        channel[static_cast<std::size_t>(start + i * stride)] = sum / (2 * radius + 1);
        sum += at(i + radius + 1) - at(i - radius);
    }
}

/// Blurs and darkens a 16-bit canvas of 5-5-5 pixels.
void sinkIntoSlate(engine::Canvas& canvas)
{
    const int width = canvas.width();
    const int height = canvas.height();
    std::array<std::vector<int>, 3> channels;
    for (std::vector<int>& channel : channels)
        channel.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint16_t pixel = 0;
            std::memcpy(&pixel, canvas.pixelAddress({x, y}), sizeof pixel);
            const auto index = static_cast<std::size_t>(y * width + x);
            channels[0][index] = pixel >> 10 & 31;
            channels[1][index] = pixel >> 5 & 31;
            channels[2][index] = pixel & 31;
        }
    }
    for (std::vector<int>& channel : channels) {
        // Scaled up so that the running averages keep their fractions.
        for (int& value : channel)
            value <<= 8;
        for (int pass = 0; pass < kSurroundBlurPasses; ++pass) {
            for (int y = 0; y < height; ++y)
                boxBlur(channel, width, 1, y * width, kSurroundBlur);
            for (int x = 0; x < width; ++x)
                boxBlur(channel, height, width, x, kSurroundBlur);
        }
    }
    // Most of the colour goes, it falls dark toward the screen's edges, and an ordered dither keeps the few levels
    // of a 5-bit channel from showing as bands.
    constexpr std::array<int, 16> kDither{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    const double halfWidth = width / 2.0;
    const double halfHeight = height / 2.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto index = static_cast<std::size_t>(y * width + x);
            const double dx = (x - halfWidth) / halfWidth;
            const double dy = (y - halfHeight) / halfHeight;
            const double light = kSurroundBrightness / 100.0 * std::max(0.35, 1.0 - 0.45 * (dx * dx + dy * dy));
            const double grey = (channels[0][index] * 3 + channels[1][index] * 5 + channels[2][index] * 2) / 10.0;
            const int threshold = kDither[static_cast<std::size_t>((y & 3) * 4 + (x & 3))] * 16 + 8;
            std::uint16_t pixel = 0;
            for (std::size_t c = 0; c < 3; ++c) {
                const double kept = grey + (channels[c][index] - grey) * kSurroundColourKept / 100.0;
                const int value = (static_cast<int>(kept * light) + kSurroundShade[c] * 32 + threshold) >> 8;
                pixel = static_cast<std::uint16_t>(pixel << 5 | std::clamp(value, 0, 31));
            }
            std::memcpy(canvas.pixelAddress({x, y}), &pixel, sizeof pixel);
        }
    }
}

Point cornerToCentre(engine::Size picture, engine::Size screen)
{
    return {(screen.width - picture.width) / 2, (screen.height - picture.height) / 2};
}

std::string readVersionLine(engine::Engine& engine)
{
    engine::SectionTextFile file(engine);
    const bool found = file.openSection("text\\version.txt", "VERSION");
    return "Version: " + std::string(found ? file.nextLine().value_or("") : "");
}

} // namespace

TitleScreen::TitleScreen(Context& context)
    : ImageWidget(context.engine()), GameListener(context), m_context(context),
      m_versionLine(readVersionLine(context.engine())), m_surround(context.engine()), m_titleMenuList(context.engine())
{
    setName("TITLE");
    m_titleMenuList.setName("TITLE_MENU");
    setupInRect(engine::Rect::at({}, engine().screenSize()));
    show();
    redraw();
}

void TitleScreen::draw()
{
    engine::Canvas& screen = canvas();
    const engine::Canvas& picture = m_context.art().titlePicture;
    const Point corner = cornerToCentre(picture.size(), screen.size());
    screen.clear(kBlack);
    drawSurround(screen, engine::Rect::at(corner, picture.size()));
    picture.copyTo(screen, picture.bounds(), corner);

    {
        const auto font = screen.withFont(m_context.fonts().small());
        const Point at{1, screen.height() - kVersionRise};
        screen.setTextColours(kTextShadow);
        screen.drawText(m_versionLine, at + Point{1, 1});
        screen.setTextColours(kWhite);
        screen.drawText(m_versionLine, at);
    }

    screen.setFonts(m_context.fonts().getFont(kNoticeFont));
    {
        // The veil belongs to the painting: it stops at the painting's edge, short of the frame round it.
        const engine::Canvas::ClipScope clip(screen, engine::Rect::at(corner, picture.size()));
        drawNoticeVeil(screen, {corner.x, corner.y + kNoticesTop});
    }
    for (const auto& [colour, offset] : {std::pair{kTextShadow, Point{1, 1}}, std::pair{kNoticeColour, Point{}}}) {
        screen.setTextColours(colour);
        int y = corner.y + kNoticesTop + offset.y;
        for (int line = 0; line < kNoticeCount; ++line) {
            y = screen.drawWrappedTextCentredInWidth(m_context.labels().after(rules::Label::TitleNotice1, line),
                                                     {corner.x + offset.x, y}, kLayoutSize.width);
        }
    }
}

void TitleScreen::drawNoticeVeil(engine::Canvas& screen, Point top)
{
    int width = 0;
    int height = 0;
    for (int line = 0; line < kNoticeCount; ++line) {
        const std::string_view notice = m_context.labels().after(rules::Label::TitleNotice1, line);
        for (const std::string_view part : screen.wrapLines(notice, kLayoutSize.width))
            width = std::max(width, screen.textWidth(part));
        height += screen.wrappedTextHeight(notice, kLayoutSize.width);
    }
    if (width == 0)
        return;
    const engine::Rect text{top.x + (kLayoutSize.width - width) / 2 - kVeilPadding, top.y - kVeilPadding,
                            top.x + (kLayoutSize.width + width) / 2 + kVeilPadding, top.y + height + kVeilPadding};
    const engine::Rect veil = text.inflated(kVeilFadeAcross, kVeilFadeUp);
    // How much of the painting shows at a point: none of the veil beyond the fade, all of it over the text.
    const auto clarityAt = [&](int x, int y) {
        const double dx = std::max({0, text.left - x, x - (text.right - 1)}) / static_cast<double>(kVeilFadeAcross);
        const double dy = std::max({0, text.top - y, y - (text.bottom - 1)}) / static_cast<double>(kVeilFadeUp);
        const double t = std::min(1.0, std::sqrt(dx * dx + dy * dy));
        return 100 - static_cast<int>(std::lround(kVeilDarkest * (1 - t * t * (3 - 2 * t))));
    };
    // Row by row, in runs of one clarity.
    for (int y = veil.top; y < veil.bottom; ++y) {
        int start = veil.left;
        int clarity = clarityAt(start, y);
        for (int x = veil.left + 1; x <= veil.right; ++x) {
            const int next = x < veil.right ? clarityAt(x, y) : -1;
            if (next == clarity)
                continue;
            if (clarity < 100)
                screen.fillRectTranslucent({start, y, x, y + 1}, kVeilColour, clarity);
            start = x;
            clarity = next;
        }
    }
}

void TitleScreen::drawSurround(engine::Canvas& screen, const engine::Rect& picture)
{
    const engine::Canvas& title = m_context.art().titlePicture;
    if (!title || picture.contains(screen.bounds()) || screen.depth() != 16)
        return;
    if (m_surround.size() != screen.size()) {
        m_surround.create(screen.size(), screen.depth());
        // Enlarged to cover the whole screen, its middle on the screen's middle.
        const double scale = std::max(static_cast<double>(screen.width()) / picture.width(),
                                      static_cast<double>(screen.height()) / picture.height());
        const engine::Size covered{static_cast<int>(picture.width() * scale) + 1,
                                   static_cast<int>(picture.height() * scale) + 1};
        title.stretchRectTo(m_surround, title.bounds(),
                            engine::Rect::at(cornerToCentre(covered, screen.size()), covered));
        sinkIntoSlate(m_surround);
    }
    m_surround.copyTo(screen, m_surround.bounds(), {});
    for (int ring = 0; ring < std::ssize(kMoulding); ++ring) {
        const engine::Rect edge =
            picture.inflated(static_cast<int>(kMoulding.size()) - ring, static_cast<int>(kMoulding.size()) - ring);
        screen.drawBevelRect(edge, kMoulding[static_cast<std::size_t>(ring)],
                             kMoulding[static_cast<std::size_t>(ring)]);
    }
}

TitleChoice TitleScreen::runTitleMenu(int selected)
{
    buildMenu(selected);
    m_titleMenuChoice = TitleChoice::Quit;
    runModal();
    return m_titleMenuChoice;
}

void TitleScreen::buildMenu(int selected)
{
    engine::ListView& list = m_titleMenuList;
    list.reset();
    for (int id = 0; const std::string& entry : m_context.labels().section("TOP_MENU", kEntryCount))
        list.addItem(entry, id++);
    list.model().selectById(base::inRange(selected, kEntryCount) ? selected : 0);

    list.style().flags = engine::TextListFlag::ClickSendsOk;
    list.style().fixedRowHeight = kMenuRowHeight;
    list.style().textIndent = kMenuTextIndent;
    list.style().text.setTextColours(kBlack);
    list.hoverTextColour = kHoveredText;
    list.currentTextColour = kSelectedText;
    const Sprites<3>& marks = m_context.art().smallButtons;
    list.setPictures({.normal = &marks[0], .current = &marks[2], .hover = &marks[1]});
    list.onChoose = [this](int id) { onTitleMenuChoice(id); };

    list.create(*this, cornerToCentre(kLayoutSize, clientSize()) + kMenuCorner, engine::WidgetFlag::Child);
    list.show();
    focusChild(list);
}

void TitleScreen::onCommand(int id)
{
    if (id == engine::kCommandOk)
        onTitleMenuChoice(m_titleMenuList.selectedId());
}

void TitleScreen::onTitleMenuChoice(int id)
{
    if (desktop().modalWidget() != this)
        return;
    m_titleMenuChoice = TitleChoice{id};
    m_context.playSound(rules::Sound::SelectText);
    endModal();
}

void TitleScreen::onGameEntered(GameOrigin /*origin*/)
{
    hide();
}

} // namespace interface
