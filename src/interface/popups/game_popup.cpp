#include "interface/popups/game_popup.h"

#include "base/math.h"
#include "base/text.h"
#include "engine/engine.h"
#include "interface/popups/popups.h"
#include "interface/popups/script_keywords.h"
#include "interface/style/colours.h"
#include "interface/style/interface_art.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace interface {

namespace {

using engine::Point;
using engine::PopupFlag;
using rules::Sound;

constexpr Point kPortraitCorner{850, 0};
constexpr Point kSummaryCorner{900, 700};
/// Where the screen is too small for that corner, the summary still keeps clear of the screen's edges.
constexpr int kSummaryEdgeGap = 8;
constexpr int kChoiceIndent = 26;
/// Keeps the rows of a scrolling list off its edge.
constexpr int kListBoxIndent = 3;
constexpr int kFieldMargin = 4;
constexpr int kCaptionRise = 5;
/// The one line of the frame round a list box.
constexpr int kListBoxEdge = 1;
/// The chosen row of a scrolling list: a warm gold band inside a gilt line, on which the blue of a choice reads.
constexpr auto kChosenRowEdge = engine::Colour::rgb(0x7d, 0x5a, 0x22);
constexpr auto kChosenRowBand = engine::Colour::rgb(0xe9, 0xd2, 0x9a);
/// How far in from the edge the gilt rule inside the paper reaches; a narrower margin (none, in an owner's frame)
/// goes without it.
constexpr int kInlayReach = 10;

/// Our text is placed by its top, not its baseline: a caption whose top stood 12 pixels above the band's foot would
/// run out of the band, and one at the left edge would lie over the corner ornament. It is centred in the band.
void drawPopupCaption(engine::ImageWidget& popup, std::string_view caption, engine::Canvas& piece)
{
    const engine::WidgetLook& look = popup.look();
    piece.setStyleColours(engine::TextStyle::Plain, look.captionColours);
    if (look.captionFont)
        piece.setFonts(*look.captionFont);
    piece.drawTextCentredInWidth(caption, {0, piece.height() - piece.capHeight() - kCaptionRise}, piece.width());
}

} // namespace

GamePopup::GamePopup(Context& context) : Popup(context.engine()), m_context(context), m_portraitPanel(context.engine())
{
    m_portraitPanel.setName("ADVISOR_PORTRAIT");
}

void GamePopup::onReset()
{
    closePortrait();
}

void GamePopup::onBegin()
{
    const ButtonStates& marks = m_context.art().smallButtons;
    style().windowFlags = engine::WidgetFlag::Bordered;
    setListPictures({.normal = &marks[0], .current = &marks[2], .hover = &marks[1]});
    setListColour(kHoveredText);
    setListSecondColour(kSelectedText);

    engine::PopupDefaults& defaults = engine().shared<engine::PopupDefaults>();
    defaults.okCaptionOverride = m_context.label(rules::Label::Ok);
    defaults.cancelCaptionOverride = m_context.label(rules::Label::Cancel);
    m_centreOnScreen = false;
}

bool GamePopup::handleDirective(std::string_view text)
{
    const std::optional<ScriptKeyword> keyword = matchScriptKeyword(text);
    if (keyword == ScriptKeyword::Advisor)
        setSpeaker(text);
    else if (keyword == ScriptKeyword::PopupCentre)
        m_centreOnScreen = true;
    else if (keyword == ScriptKeyword::MapCentre)
        centreMapOnNamedCity(text);
    return keyword.has_value();
}

void GamePopup::setSpeaker(std::string_view words)
{
    AdvisorPortraits& advisors = m_context.popups().advisors();
    m_speaker = advisors.parseAdvisorPrefix(words);
    setCaption(advisors.title(m_speaker->advisor));
    m_portraitPanel.setupInRect(engine::Rect::at(kPortraitCorner, advisors.portrait(*m_speaker).size()),
                                {engine::WidgetFlag::Shaped, engine::WidgetFlag::SizeIsClient});
    setCompanion(&m_portraitPanel);
}

void GamePopup::showPortrait()
{
    m_portraitPanel.show();
    engine::Canvas& panel = m_portraitPanel.canvas();
    panel.clear(engine::Colour::key());
    m_context.popups().advisors().portrait(*m_speaker).draw(panel, {});
    m_portraitPanel.update();
}

void GamePopup::closePortrait()
{
    if (!m_speaker)
        return;
    m_portraitPanel.hide();
    m_portraitPanel.reset();
    setCompanion(nullptr);
    m_speaker.reset();
}

/// Of several cities of that name, the last that the player has seen.
void GamePopup::centreMapOnNamedCity(std::string_view slotText)
{
    const int slot = !slotText.empty() && engine::isDigit(slotText.front()) ? base::leadingInt(slotText) : -1;
    if (!base::inRange(slot, engine::Substitutions::kSlotCount) || !m_context.isPlaying())
        return;
    rules::GameState& state = m_context.game();
    const std::string& name = engine().substitutions().textSlot(slot).text;
    for (const rules::City& city : state.cities)
        if (city.name == name && m_context.viewer().hasExplored(city.pos()))
            state.stage.centreOn(city.pos());
}

bool GamePopup::mayRun()
{
    if (m_context.isProgramEnding())
        return false;
    m_context.popups().summaryPopup().interrupt();
    addFlags(PopupFlag::NoButtonCaptions);

    if (list().kind() == engine::ListKind::Option || list().kind() == engine::ListKind::Check)
        list().style().textIndent = kChoiceIndent;
    engine::WidgetLook& listLook = list().textList().look();
    listLook.bevelLines = 1;
    listLook.bevelLight = kFieldEdge;
    listLook.bevelDark = kFieldEdge;
    if (list().kind() == engine::ListKind::Edit) {
        // Each field is edged in gilt, like the scrolling lists, so that it reads as a place to write.
        list().style().frameCount = 1;
        list().style().frameLight = kChosenRowEdge;
        list().style().frameDark = kChosenRowEdge;
        // Text, caret and selection keep clear of that edge.
        list().style().sideMargin = kFieldMargin;
    }
    if (list().kind() == engine::ListKind::Text) {
        engine::ListWidget& rows = list().textList();
        rows.selectedFillColour = kChosenRowBand;
        rows.selectedTextColour = kSelectedText;
        rows.m_selectionLight = kChosenRowEdge;
        rows.m_selectionDark = kChosenRowEdge;
        rows.frameWidth = 1;
        rows.style().textIndent = kListBoxIndent;
        rows.style().frameCount = kListBoxEdge;
        rows.style().frameLight = kChosenRowEdge;
        rows.style().frameDark = kChosenRowEdge;
        // The gap between rows, less the list's edge, above the first and below the last: a chosen row in either
        // place keeps clear of the edge as it does of its neighbours.
        rows.style().topMargin = rows.style().spacing - kListBoxEdge;
        rows.style().bottomMargin = rows.style().spacing - kListBoxEdge;
    }

    m_context.playSound(m_speaker ? Sound::AdvisorPopup : Sound::InfoPopup);
    if (m_speaker)
        showPortrait();
    return true;
}

void GamePopup::afterLayout()
{
    const engine::Size size = geometry().size;
    if (m_speaker && m_portraitPanel.isVisible()) {
        const engine::Rect panel = m_portraitPanel.windowRect();
        setPosition({std::max(panel.right - size.width, 0), panel.bottom});
    } else if (m_centreOnScreen && !m_speaker) {
        const engine::Size screen = engine().screenSize();
        setPosition({std::max((screen.width - size.width) / 2, 0), std::max((screen.height - size.height) / 2, 0)});
    }
}

void GamePopup::afterCreate()
{
    setCaptionPainter(drawPopupCaption);
    drawFrame();
}

/// The paper as any popup has it, with a gilt rule inside its edge where the margin leaves room.
bool GamePopup::drawCustomBackground()
{
    const engine::Canvas* paper = style().look.backgroundImage;
    const FrameArt& inlay = m_context.art().popupInlay;
    engine::Canvas& target = canvas();
    if (!paper || !inlay.topLeft || geometry().margin < kInlayReach || target.width() < 2 * inlay.topLeft.width() ||
        target.height() < 2 * inlay.topLeft.height())
        return false;
    target.tileCanvas(*paper, target.bounds());
    target.drawBorderBox(target.bounds(), inlay.borderSet());
    return true;
}

void GamePopup::placeButtonRow(Point& at)
{
    if (const engine::Sprite* ok = style().okPictures.normal; ok && !has(PopupFlag::NoOkButton))
        at.x = canvas().width() - 3 * ok->width();
}

void GamePopup::onButton(int value)
{
    if (value == engine::kCommandOk || value == engine::kCommandCancel)
        m_context.playSound(value == engine::kCommandOk ? Sound::Ok : Sound::Cancel);
    const bool isIgnored = value == engine::kCommandCancel && !has(PopupFlag::Cancel) && list().itemCount() > 0;
    Popup::onButton(value);
    if (!isIgnored)
        closePortrait();
}

void GamePopup::onLeftClick(Point /*at*/)
{
    if (m_speaker && popupFlags().hasAll({PopupFlag::Modeless, PopupFlag::NoOkButton})) {
        closePortrait();
        hide();
    }
}

void GamePopup::onMouseMove(Point at)
{
    using platform::Cursor;
    if (cursorSprite())
        return;
    const engine::Spot* dropDown = canvas().dropDownSpots().hitTest(at);
    if (canvas().linkSpots().hitTest(at) || (dropDown && dropDown->value == 1))
        setSystemCursor(Cursor::Hand);
    else if (systemCursor() == Cursor::Hand)
        setSystemCursor(Cursor::Arrow);
}

bool GamePopup::onLinkActivated(int /*link*/, int page)
{
    closePortrait();
    m_context.screens().encyclopedia->openPage(page);
    return false;
}

bool GamePopup::onDropLinkActivated(int link, std::string_view pageKey)
{
    return onLinkActivated(link, m_context.screens().encyclopedia->pageIndexByKey(pageKey));
}

void GamePopup::onClosed()
{
    closePortrait();
    m_context.popups().summaryPopup().resume();
}

void SummaryPopup::interrupt()
{
    if (!isVisible())
        return;
    m_interrupted = true;
    hide();
    if (companion())
        companion()->hide();
}

/// Hiding a popup ends its run, but one that has only stepped aside still waits to be read.
void SummaryPopup::endModal()
{
    if (!m_interrupted)
        GamePopup::endModal();
}

void SummaryPopup::resume()
{
    if (!std::exchange(m_interrupted, false))
        return;
    show();
    if (companion())
        companion()->show();
}

void SummaryPopup::onReset()
{
    m_interrupted = false;
    GamePopup::onReset();
}

/// Without a speaker it goes towards the lower right, as far as it stays clear of the screen's edges.
void SummaryPopup::afterLayout()
{
    const engine::FrameMetrics& frame = desktop().defaults().frameMetrics;
    const engine::Size screen = engine().screenSize();
    const int top = caption().empty() ? frame.thickness : frame.captionHeight;
    const Point farthest{screen.width - geometry().size.width - 2 * frame.thickness - kSummaryEdgeGap,
                         screen.height - geometry().size.height - top - frame.bottom() - kSummaryEdgeGap};
    setPosition({std::clamp(farthest.x, 0, kSummaryCorner.x), std::clamp(farthest.y, 0, kSummaryCorner.y)});
    GamePopup::afterLayout();
}

} // namespace interface
