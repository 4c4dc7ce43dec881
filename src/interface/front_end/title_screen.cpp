#include "interface/front_end/title_screen.h"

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

    screen.setTextColours(kWhite);
    screen.withFont(m_context.fonts().small())->drawText(m_versionLine, {1, screen.height() - kVersionRise});

    screen.setTextColours(kNoticeColour);
    screen.setFonts(m_context.fonts().getFont(kNoticeFont));
    int y = corner.y + kNoticesTop;
    for (int line = 0; line < kNoticeCount; ++line) {
        y = screen.drawWrappedTextCentredInWidth(m_context.labels().after(rules::Label::TitleNotice1, line),
                                                 {corner.x, y}, kLayoutSize.width);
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
    list.m_iHoverTextColour = kHoveredText;
    list.m_iCurrentTextColour = kSelectedText;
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
