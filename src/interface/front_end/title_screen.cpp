/*
 * Shows the title painting centred on the screen and lets the player pick from a menu on top of
 * it. The constructor already displays the painting with its version line and notices.
 * runTitleMenu then fills the list and waits in a modal loop; a choice in the list and the OK
 * command both arrive at onTitleMenuChoice, which stores the answer and ends the loop. The screen
 * hides itself once a game is entered.
 */
#include "interface/front_end/title_screen.h"

#include <algorithm>
#include <cmath>

#include "base/math.h"
#include "engine/engine.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/labels.h"

namespace interface {

namespace {

using engine::Point;

// Relies on Quit being the last choice and on the values counting up from 0, as the menu's ids do.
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

// Negative on a screen smaller than the picture, which then loses as much on either side. On 1280
// by 1024 a picture of 1024 by 768 starts at (128, 128).
Point cornerToCentre(engine::Size picture, engine::Size screen)
{
    return {(screen.width - picture.width) / 2, (screen.height - picture.height) / 2};
}

std::string readVersionLine(engine::Engine& engine)
{
    engine::SectionTextFile file(engine);
    const bool found = file.openSection("text\\version.txt", "VERSION");
    // Without the file or the section the line is just "Version: ".
    return "Version: " + std::string(found ? file.nextLine().value_or("") : "");
}

} // namespace

TitleScreen::TitleScreen(Context& context)
    : ImageWidget(context.engine()), GameListener(context), m_context(context),
      m_versionLine(readVersionLine(context.engine())), m_titleMenuList(context.engine())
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
    picture.copyTo(screen, picture.bounds(), corner);

    {
        const auto font = screen.withFont(m_context.fonts().small());
        const Point at{1, screen.height() - kVersionRise};
        screen.setTextColours(kTextShadow);
        screen.drawText(m_versionLine, at + Point{1, 1});
        screen.setTextColours(kWhite);
        screen.drawText(m_versionLine, at);
    }

    // Set before the veil is drawn, as the veil measures the notices in the current font.
    screen.setFonts(m_context.fonts().getFont(kNoticeFont));
    {
        // The veil belongs to the painting: it stops at the painting's edge.
        const engine::Canvas::ClipScope clip(screen, engine::Rect::at(corner, picture.size()));
        drawNoticeVeil(screen, {corner.x, corner.y + kNoticesTop});
    }
    // The whole shadow goes first, one pixel down and to the right, so that no line's shadow falls
    // on letters already drawn.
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
    // With a widest line of 600 pixels and top.x at 0, the text spans 212 to 812 and the padding
    // makes it 206 to 818.
    const engine::Rect text{top.x + (kLayoutSize.width - width) / 2 - kVeilPadding, top.y - kVeilPadding,
                            top.x + (kLayoutSize.width + width) / 2 + kVeilPadding, top.y + height + kVeilPadding};
    const engine::Rect veil = text.inflated(kVeilFadeAcross, kVeilFadeUp);
    // How much of the painting shows at a point: none of the veil beyond the fade, all of it over the text.
    const auto clarityAt = [&](int x, int y) {
        const double dx = std::max({0, text.left - x, x - (text.right - 1)}) / static_cast<double>(kVeilFadeAcross);
        const double dy = std::max({0, text.top - y, y - (text.bottom - 1)}) / static_cast<double>(kVeilFadeUp);
        const double t = std::min(1.0, std::sqrt(dx * dx + dy * dy));
        // A smooth step between the ends: t = 0 leaves 20 percent of the painting, t = 0.5 leaves
        // 60 and t = 1 all 100, and the slope is zero at both ends.
        return 100 - static_cast<int>(std::lround(kVeilDarkest * (1 - t * t * (3 - 2 * t))));
    };
    // Row by row, in runs of one clarity.
    for (int y = veil.top; y < veil.bottom; ++y) {
        int start = veil.left;
        int clarity = clarityAt(start, y);
        for (int x = veil.left + 1; x <= veil.right; ++x) {
            // One step past the row the clarity is -1, which no point has, so the last run is
            // closed as well.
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

TitleChoice TitleScreen::runTitleMenu(int selected)
{
    buildMenu(selected);
    // The answer if the loop ends without a choice.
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
    // An id outside the menu falls back to the first entry.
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

    // The menu's corner is measured in the 1024 by 768 layout: in a client area of 1280 by 1024 it
    // lands at (128 + 838, 128 + 149) = (966, 277).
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
    // Ignores a choice while another widget is modal or none is, since endModal is meant for this
    // screen's own loop.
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
