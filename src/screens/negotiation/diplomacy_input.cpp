// The pointer and the keys on the negotiation screen.
#include "engine/messages/key_code.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/common/controls.h"
#include "screens/negotiation/diplomacy_screen.h"
#include "screens/negotiation/negotiation_layout.h"

namespace screens {
namespace {

namespace layout = negotiation_layout;
using engine::Point;
using layout::Spot;

constexpr bool within(int value, int low, int high)
{
    // Both ends count as inside, so a point exactly on the table's bottom or right edge still
    // belongs to it.
    return value >= low && value <= high;
}

bool inPanel(const base::Rect& panel, Point at)
{
    return pointInRect(panel, at);
}

} // namespace

std::optional<int> DiplomacyScreen::replyAt(Point at) const
{
    const int lh = lineHeight();
    const int top = layout::kSpeech.y + replyDrop() + (layout::kReplyArea - layout::kReplyLines) * lh;
    // The lower bound is left out, which keeps the result between 0 and kReplyLines - 1. That
    // result is a line of the block, not the number of a reply; callers compare it with the starts
    // and counts.
    if (!within(at.x, layout::kSpeech.x, layout::kSpeech.x + layout::kSpeechWidth) || at.y < top ||
        at.y >= top + layout::kReplyLines * lh)
        return std::nullopt;
    return (at.y - top) / lh;
}

std::optional<Point> DiplomacyScreen::replyPlace(Talk reply) const
{
    const std::vector<Spoken>& replies = m_negotiation.replies();
    const std::vector<int> starts = replyStarts();
    const int lh = lineHeight();
    const int top = layout::kSpeech.y + replyDrop() + (layout::kReplyArea - layout::kReplyLines) * lh;
    for (std::size_t index = 0; index < replies.size(); ++index) {
        // A reply that begins above the block has a negative start, and replyAt would never report
        // that line, so it is given no place.
        if (replies[index].line == reply && starts[index] >= 0)
            return Point{layout::kSpeech.x + 40, top + starts[index] * lh + lh / 2};
    }
    return std::nullopt;
}

std::optional<Point> DiplomacyScreen::panelPlace(Side side, const rules::DealItem& item, bool heading) const
{
    const base::Rect panel = side == Side::Ours ? layout::kRightPanel : layout::kLeftPanel;
    const std::vector<PanelLine> lines = panelLines(side);
    const int lh = lineHeight();
    // The search begins at the scroll, so an item scrolled off the top is not found.
    for (int index = panelScroll(side); index < std::ssize(lines); ++index) {
        const PanelLine& line = lines[static_cast<std::size_t>(index)];
        // For a heading only the type of the item counts; for a row the whole item has to match.
        const bool found = heading ? !line.row && line.type == item.type : line.row && line.row->item.matches(item);
        if (!found)
            continue;
        const int y = panel.top + (index - panelScroll(side)) * lh;
        // The item is below the last line that fits, and later lines lie lower still, so the
        // search ends here.
        if (y > panel.bottom - lh)
            return std::nullopt;
        return Point{panel.left + 30, y + lh / 2};
    }
    return std::nullopt;
}

std::optional<Point> DiplomacyScreen::tablePlace(Side side, int position) const
{
    const int scroll = side == Side::Ours ? m_scrollTableRight : m_scrollTableLeft;
    const int line = position - scroll;
    if (line < 0 || line >= visibleTableLines())
        return std::nullopt;
    const int x = side == Side::Ours ? layout::kTable.right - 20 : layout::kTable.left + 20;
    return Point{x, layout::kTable.top + line * lineHeight() + lineHeight() / 2};
}

void DiplomacyScreen::onMouseMove(Point at)
{
    const int lh = lineHeight();
    const std::optional<int> reply = replyAt(at);
    // A human partner has no replies on screen, so none are tracked. A redraw happens only when
    // the pointer reaches another line.
    if (const int hovered = reply.value_or(-1); hovered != m_hoverReply && !m_negotiation.partnerIsHuman()) {
        m_hoverReply = hovered;
        redraw();
    }
    if (m_negotiation.mode() != TalkMode::Proposing)
        return;
    // Gives the row on screen without the scroll, as drawPanel expects, or -1 outside the panel.
    const auto panelRow = [&](const base::Rect& panel) { return inPanel(panel, at) ? (at.y - panel.top) / lh : -1; };
    const int right = panelRow(layout::kRightPanel);
    const int left = m_negotiation.partnerIsHuman() ? -1 : panelRow(layout::kLeftPanel);
    int tableLeft = -1;
    int tableRight = -1;
    if (within(at.y, layout::kTable.top, layout::kTable.bottom)) {
        const int line = (at.y - layout::kTable.top) / lh;
        if (m_negotiation.view() == TableView::Agreements) {
            // An agreement runs across both columns, so the two hover values are set alike.
            if (within(at.x, layout::kTable.left, layout::kTable.right))
                tableLeft = tableRight = line;
        } else if (within(at.x, layout::kTable.left, layout::kTableMiddle)) {
            // A point exactly on the middle belongs to the left column, as it does in onTableClick
            // and onRightClick.
            tableLeft = line;
        } else if (within(at.x, layout::kTableMiddle, layout::kTable.right)) {
            tableRight = line;
        }
    }
    if (right != m_hoverRightRow || left != m_hoverLeftRow || tableLeft != m_hoverTableLeft ||
        tableRight != m_hoverTableRight) {
        m_hoverRightRow = right;
        m_hoverLeftRow = left;
        m_hoverTableLeft = tableLeft;
        m_hoverTableRight = tableRight;
        redraw();
    }
}

void DiplomacyScreen::onLeftClick(Point at)
{
    restartAdvice();
    // Taken before the click is handled, because a reply or a button may end this meeting or lead
    // on to another.
    const int serial = m_negotiation.serial();
    const bool agreementsShown =
        m_negotiation.mode() == TalkMode::Proposing && m_negotiation.view() == TableView::Agreements;
    if (const std::optional<int> line = replyAt(at)) {
        // The reply area still swallows the click, so nothing beneath it reacts.
        if (m_negotiation.partnerIsHuman() || agreementsShown)
            return;
        const std::vector<Spoken>& replies = m_negotiation.replies();
        const std::vector<int> counts = replyLineCounts();
        const std::vector<int> starts = replyStarts();
        for (std::size_t index = 0; index < replies.size(); ++index) {
            if (*line >= starts[index] && *line < starts[index] + counts[index]) {
                // The reply is copied because choosing it may replace the list that it came from.
                // The loop stops right after, since the starts and counts were worked out for the
                // old list.
                const Spoken reply = replies[index];
                m_negotiation.chooseReply(reply);
                break;
            }
        }
    } else if (!inPanel(layout::kLeftPanel, at) && !inPanel(layout::kRightPanel, at)) {
        // Spots are tried from the last to the first, so where two overlap the later one takes the
        // click. onSpot runs only for a spot that contains the point.
        for (int spot = static_cast<int>(Spot::Count) - 1; spot >= 0; --spot) {
            if (pointInRect(layout::kSpots[static_cast<std::size_t>(spot)], at) && onSpot(spot)) {
                // onSpot is not given the point, so it merely accepts the table and the line is
                // worked out here.
                if (spot == static_cast<int>(Spot::Table))
                    onTableClick(at);
                break;
            }
        }
    } else if (m_negotiation.mode() == TalkMode::Proposing && m_negotiation.view() == TableView::Proposal) {
        onPanelClick(inPanel(layout::kRightPanel, at) ? Side::Ours : Side::Theirs, at);
    }
    // The screen is redrawn only if the same meeting is still open and on show; otherwise the
    // click has led somewhere else.
    if (m_negotiation.isOpen() && m_negotiation.serial() == serial && isShown())
        redraw();
}

/// True when the spot takes the click.
bool DiplomacyScreen::onSpot(int spot)
{
    const auto which = static_cast<Spot>(spot);
    const bool proposing = m_negotiation.mode() == TalkMode::Proposing;
    const bool proposalView = m_negotiation.view() == TableView::Proposal;
    const bool human = m_negotiation.partnerIsHuman();
    // The sound comes before any test, so a spot that has nothing to do at the moment still
    // clicks.
    m_context.playSound(rules::Sound::SelectOption);
    switch (which) {
    case Spot::ClearTable:
        if (proposing && proposalView)
            m_negotiation.clearTable();
        return true;
    case Spot::ProposalTab: m_negotiation.showView(TableView::Proposal); return true;
    case Spot::AgreementsTab:
        if (proposalView)
            m_negotiation.showView(TableView::Agreements);
        return true;
    case Spot::RightPanelUp: scrollPanel(Side::Ours, -1); return true;
    case Spot::RightPanelDown: scrollPanel(Side::Ours, 1); return true;
    case Spot::LeftPanelUp:
        if (!human)
            scrollPanel(Side::Theirs, -1);
        return true;
    case Spot::LeftPanelDown:
        if (!human)
            scrollPanel(Side::Theirs, 1);
        return true;
    case Spot::Table: return true;
    case Spot::TableLeftUp: m_scrollTableLeft = std::max(0, m_scrollTableLeft - 1); return true;
    case Spot::TableLeftDown:
        // Scrolling stops once the last item is on the bottom line: 12 items with 10 visible lines
        // go no further than 2.
        if (m_scrollTableLeft < std::ssize(m_negotiation.items(Side::Theirs)) - visibleTableLines())
            ++m_scrollTableLeft;
        return true;
    case Spot::TableRightUp:
        // The right-hand arrows move the agreements in that view and our column otherwise.
        if (!proposalView)
            m_scrollAgreements = std::max(0, m_scrollAgreements - 1);
        else
            m_scrollTableRight = std::max(0, m_scrollTableRight - 1);
        return true;
    case Spot::TableRightDown:
        if (!proposalView) {
            const std::vector<AgreementPair> pairs = agreementPairs();
            // The last pair's end is the number of lines in the whole list; back() needs the empty
            // test before it.
            const int total = pairs.empty() ? 0 : pairs.back().firstLine + pairs.back().lineCount;
            if (m_scrollAgreements < total - visibleTableLines())
                ++m_scrollAgreements;
        } else if (m_scrollTableRight < std::ssize(m_negotiation.items(Side::Ours)) - visibleTableLines()) {
            ++m_scrollTableRight;
        }
        return true;
    case Spot::AdvisorPortrait:
        if (!human)
            showForeignAdvisor();
        return true;
    case Spot::AdviceBox:
        if (!human)
            giveDiplomaticAdvice();
        return true;
    case Spot::Count: break;
    }
    return false;
}

void DiplomacyScreen::onTableClick(Point at)
{
    const int line = (at.y - layout::kTable.top) / lineHeight();
    if (m_negotiation.mode() == TalkMode::Considering) {
        // Any click on the table will do here, whichever line it hits.
        m_negotiation.takeOverProposal();
        return;
    }
    if (m_negotiation.mode() != TalkMode::Proposing)
        return;
    if (m_negotiation.view() == TableView::Agreements) {
        const std::vector<AgreementPair> pairs = agreementPairs();
        const int shown = line + m_scrollAgreements;
        for (std::size_t index = 0; index < pairs.size(); ++index) {
            if (shown >= pairs[index].firstLine && shown < pairs[index].firstLine + pairs[index].lineCount) {
                // The index of the pair is also the index of the deal in both leaders' lists. The
                // loop ends here, since renegotiating may change the lists that the pairs point
                // into.
                m_negotiation.renegotiate(static_cast<int>(index));
                break;
            }
        }
        return;
    }
    if (at.x <= layout::kTableMiddle) {
        if (!m_negotiation.partnerIsHuman())
            m_negotiation.removeItem(Side::Theirs, m_scrollTableLeft + line);
    } else {
        m_negotiation.removeItem(Side::Ours, m_scrollTableRight + line);
    }
}

void DiplomacyScreen::onRightClick(Point at)
{
    if (m_negotiation.mode() != TalkMode::Proposing || m_negotiation.view() != TableView::Proposal ||
        !pointInRect(layout::kTable, at))
        return;
    const int line = (at.y - layout::kTable.top) / lineHeight();
    const Side side = at.x <= layout::kTableMiddle ? Side::Theirs : Side::Ours;
    if (side == Side::Theirs && m_negotiation.partnerIsHuman())
        return;
    const int position = line + (side == Side::Ours ? m_scrollTableRight : m_scrollTableLeft);
    const rules::IntList& items = m_negotiation.items(side);
    // Only an amount of gold can be changed this way, and a click below the last item is ignored.
    // The size is tested first so that the element exists.
    if (position < std::ssize(items) && items[static_cast<std::size_t>(position)].type == rules::DealItemType::Gold) {
        m_negotiation.changeGold(side, position);
        redraw();
    }
}

void DiplomacyScreen::onPanelClick(Side side, Point at)
{
    if (side == Side::Theirs && m_negotiation.partnerIsHuman())
        return;
    const base::Rect panel = side == Side::Ours ? layout::kRightPanel : layout::kLeftPanel;
    const std::vector<PanelLine> lines = panelLines(side);
    // A click 40 pixels down with 16-pixel lines is row 2, and at scroll 3 that is index 5 of the
    // list.
    const int index = (at.y - panel.top) / lineHeight() + panelScroll(side);
    if (index < 0 || index >= std::ssize(lines))
        return;
    const PanelLine line = lines[static_cast<std::size_t>(index)];
    if (line.row) {
        m_negotiation.offerRow(side, line.row->item);
        return;
    }
    m_negotiation.toggleCategory(side, line.type);
    // Closing a category shortens both panels, as they share the open flag, and may leave a scroll
    // beyond the end. With scroll 12 and 8 lines left it goes back to 7, the last line; an empty
    // list gives 0.
    for (const Side each : {Side::Theirs, Side::Ours}) {
        const int count = static_cast<int>(panelLines(each).size());
        if (panelScroll(each) > count)
            panelScroll(each) = std::max(0, count - 1);
    }
}

void DiplomacyScreen::scrollPanel(Side side, int by)
{
    const int total = static_cast<int>(panelLines(side).size());
    int& scroll = panelScroll(side);
    // Only the sign of the step counts, so each call moves one line at most and the scroll never
    // drops below 0.
    if (by < 0 && scroll > 0)
        --scroll;
    else if (by > 0 && scroll < total - layout::kLeftPanel.height() / lineHeight())
        ++scroll;
}

bool DiplomacyScreen::onCommandKey(char /*character*/, engine::KeyCode key)
{
    if (key == engine::Key::Escape || key == engine::Key::Enter)
        m_negotiation.leaveIfConfirmed();
    // Each key gets the same answer, including those that do nothing here.
    return true;
}

} // namespace screens
