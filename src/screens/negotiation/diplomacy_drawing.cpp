// How the negotiation screen draws itself.
#include "interface/popups/advisor_portraits.h"
#include "interface/popups/popups.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/common/drawing.h"
#include "screens/negotiation/diplomacy_screen.h"
#include "screens/negotiation/negotiation_layout.h"

namespace screens {
namespace {

namespace layout = negotiation_layout;
using engine::Colour;
using rules::DealItemType;

// Raw 15-bit pixels, five bits a channel with red on top: 0x001f fills the lowest five bits,
// 0x7c00 the highest, and 0x4210 puts 16 of 31 in each.
constexpr Colour kBlue = Colour::raw(0x001f);
constexpr Colour kRed = Colour::raw(0x7c00);
constexpr Colour kGrey = Colour::raw(0x4210);
constexpr int kFontSize = 14;
/// What the large icon takes at the end of a heading.
constexpr int kIconRoom = 40;
/// Each column of the table, with a gap between them.
constexpr int kColumnWidth = layout::kTableMiddle - layout::kTable.left - 6;

// For these types item.value is the slot of another leader, which drawPanel looks up to add that
// nation's name to the row.
bool hasThirdParty(DealItemType type)
{
    return type == DealItemType::Alliance || type == DealItemType::Embargo || type == DealItemType::Communications;
}

/// The sources of the good that the side holds: its own, and what others send it.
int sourcesOf(const rules::Leader& holder, int good)
{
    // The side's own supply adds one source at most, so two sources counted by the leader plus its
    // own good make 3.
    return holder.countGoodSources(good) + (holder.hasOwnGood(good) ? 1 : 0);
}

Colour greyOfLevel(int level)
{
    return Colour::rgb(level, level, level);
}

} // namespace

int DiplomacyScreen::lineHeight() const
{
    // Never below 1, because the visible line counts and the hit tests divide by this height.
    return std::max(1, m_context.fonts().getFont(kFontSize).lineHeight());
}

int DiplomacyScreen::replyDrop() const
{
    // The replies move down in the two modes that show the table. replyAt and replyPlace add the
    // same drop, so a click lands on the reply that was drawn there.
    const TalkMode mode = m_negotiation.mode();
    return mode == TalkMode::Proposing || mode == TalkMode::Considering ? layout::kReplyDrop : 0;
}

int DiplomacyScreen::visibleTableLines() const
{
    // The division drops a part line at the bottom: a table 100 pixels high with 16-pixel lines
    // shows 6.
    return layout::kTable.height() / lineHeight();
}

bool DiplomacyScreen::isGreyedOut() const
{
    // While the agreements show, the panels, title, speech and replies turn grey, and onLeftClick
    // ignores clicks on the replies and panels under the same condition.
    return m_negotiation.mode() == TalkMode::Proposing && m_negotiation.view() == TableView::Agreements;
}

Colour DiplomacyScreen::partnerColour() const
{
    return m_context.art().playerColours.shadowColour(m_negotiation.partner());
}

void DiplomacyScreen::draw()
{
    // Everything below reads the partner and the local player, so without both of them nothing is
    // drawn.
    if (!m_context.hasLocalPlayer() || m_negotiation.partnerSlot() < 0)
        return;
    // The table, panels, speech and replies draw with this font without setting one; the font they
    // fetch themselves serves only to fit text to a width.
    canvas().setFonts(m_context.fonts().getFont(kFontSize));
    drawBackground();
    // With a human partner there is no head, advisor, speech or reply list, and only the local
    // player's own panel shows. The talk mode does not decide what appears here.
    if (m_negotiation.partnerIsHuman()) {
        m_deals.draw(canvas(), {403, 520});
        drawTable();
        drawPanel(Side::Ours);
        return;
    }
    // A proposal under consideration shows the table alone, since items can be picked from the
    // panels only while proposing. In the other modes there is no table at all.
    switch (m_negotiation.mode()) {
    case TalkMode::Considering: drawTable(); break;
    case TalkMode::Proposing:
        drawTable();
        drawPanel(Side::Theirs);
        drawPanel(Side::Ours);
        break;
    default: break;
    }
    drawHead();
    drawAdvisor();
    drawSpeech();
    drawReplies();
}

void DiplomacyScreen::drawBackground()
{
    // A human partner gets the counter picture in every mode, because that meeting is always laid
    // out with the table and a panel.
    const bool counter = m_negotiation.partnerIsHuman() || m_negotiation.mode() == TalkMode::Proposing;
    const std::string_view file = counter                                         ? layout::kCounterFile
                                  : m_negotiation.mode() == TalkMode::Considering ? layout::kConsiderFile
                                                                                  : layout::kTalkFile;
    canvas().clear(interface::kBlack);
    m_context.art().picture(file).drawSolid(canvas(), {});
}

void DiplomacyScreen::drawHead()
{
    // The background is painted again inside the clip, which wipes the last frame of the head
    // before the new one goes on. The head can thus be redrawn alone without disturbing the rest
    // of the screen.
    const base::Rect area = base::Rect::at(layout::kHead, layout::kHeadSize);
    const engine::Canvas::ClipScope clip(canvas(), area);
    drawBackground();
    m_head.draw(canvas(), layout::kHead);
}

void DiplomacyScreen::drawAdvisor()
{
    // draw() has already returned for a human partner, so this test matters only to a caller that
    // redraws the advisor by itself.
    if (m_negotiation.partnerIsHuman())
        return;
    {
        // The inner braces end the clip once the old box is wiped, so the portrait, the advice and
        // the label after them are not cut off at the edges of the box.
        const engine::Canvas::ClipScope clip(canvas(), base::Rect::at(layout::kAdviceBox, layout::kAdviceBoxSize));
        drawBackground();
    }
    interface::AdvisorPortraits& portraits = m_context.popups().advisors();
    portraits.portrait({interface::Advisor::Foreign, m_advice.mood()}).draw(canvas(), layout::kAdvisorPortrait);
    m_adviceBox.draw(canvas(), layout::kAdviceBox);

    const engine::Font& font = m_context.fonts().getFont(kFontSize);
    // Both font scopes last to the end of the method, so the bold face set further down does not
    // carry over into the title and speech that draw() paints next.
    auto scope = canvas().withFont(font);
    // Without a fade the level is 0, which is black. During a fade the same level goes into all
    // three channels, so the text passes through greys.
    canvas().setTextColours(greyOfLevel(m_adviceFading ? m_adviceFadeLevel : 0));
    canvas().drawParagraph(m_adviceText, layout::kAdviceText.topLeft(), layout::kAdviceText.width());
    auto bold = canvas().withFont(m_context.fonts().getFont(kFontSize, engine::FontStyle::Bold));
    canvas().setTextColours(kRed);
    canvas().drawTextRightAt(m_context.label(rules::Label::More), layout::kMoreAt);
}

void DiplomacyScreen::drawSpeech()
{
    const rules::Leader& partner = m_negotiation.partner();
    // The relation band is used directly as an index, so the words in moods must stand in the
    // order of rules::RelationBand.
    const int band = static_cast<int>(partner.relationBand(m_context.viewerSlot(), false));
    const Colour colour = isGreyedOut() ? kGrey : partnerColour();
    canvas().setTextColours(colour);
    const std::string title = partner.nationName().text + " (" + m_words.moods[static_cast<std::size_t>(band)] + ")";
    canvas().drawTextCentredInWidth(title, layout::kTitle, layout::kTitleWidth);
    canvas().drawParagraph(textOf(m_negotiation.line()), layout::kSpeech, layout::kSpeechWidth);
}

std::vector<int> DiplomacyScreen::replyLineCounts() const
{
    std::vector<int> counts;
    for (const Spoken& reply : m_negotiation.replies()) {
        const std::string text = textOf(reply);
        // The width must be the one drawReplies passes to drawParagraph, or the counts would not
        // match the drawn lines. An empty text still counts as one line, so each reply keeps a row
        // of its own.
        counts.push_back(std::max<int>(1, static_cast<int>(canvas().wrapLines(text, layout::kSpeechWidth).size())));
    }
    return counts;
}

std::vector<int> DiplomacyScreen::replyStarts() const
{
    const std::vector<int> counts = replyLineCounts();
    // The replies are stacked against the bottom of the block. With counts of 1, 2 and 1, the
    // first pass brings line to kReplyLines - 4, and the starts become kReplyLines - 4, - 3 and -
    // 1. Too many lines make the first starts negative, which replyPlace treats as having no
    // place.
    int line = layout::kReplyLines;
    for (const int count : counts)
        line -= count;
    std::vector<int> starts;
    for (const int count : counts) {
        starts.push_back(line);
        line += count;
    }
    return starts;
}

void DiplomacyScreen::drawReplies()
{
    const int lh = lineHeight();
    const std::vector<Spoken>& replies = m_negotiation.replies();
    const std::vector<int> counts = replyLineCounts();
    const std::vector<int> starts = replyStarts();
    // Top of the block of kReplyLines lines, placed so that it ends kReplyArea lines below the
    // start of the speech, plus the drop. replyAt and replyPlace repeat this sum, so the three
    // must change together.
    const int top = layout::kSpeech.y + replyDrop() + (layout::kReplyArea - layout::kReplyLines) * lh;

    std::optional<std::size_t> lit;
    for (std::size_t index = 0; index < replies.size(); ++index) {
        // m_hoverReply holds a line of the block, not the number of a reply, so any line of a
        // wrapped reply lights the whole of it.
        if (m_hoverReply >= starts[index] && m_hoverReply < starts[index] + counts[index])
            lit = index;
    }
    // With nothing under the pointer the last reply is lit as the default, provided it is a single
    // line. The empty test has to come first, because back() needs an element.
    if (!lit && !replies.empty() && counts.back() == 1 && starts.back() == layout::kReplyLines - 1)
        lit = replies.size() - 1;

    for (std::size_t index = 0; index < replies.size(); ++index) {
        const Talk line = replies[index].line;
        Colour colour = interface::kBlack;
        if (isGreyedOut()) {
            colour = kGrey;
        } else if (lit == index) {
            const bool peaceAtStake = m_negotiation.peaceAtStake();
            // Red warns that the lit reply leads to war. UserExit is normally blue, but turns red
            // when peace is at stake or under a border ultimatum. UserReject turns red only when
            // peace is at stake and the mode is not Proposing.
            const bool meansWar =
                line == Talk::UserWar ||
                (peaceAtStake &&
                 (line == Talk::UserNeverMind || line == Talk::UserUnderstand || line == Talk::UserExit ||
                  (line == Talk::UserReject && m_negotiation.mode() != TalkMode::Proposing))) ||
                (m_negotiation.demand() == Demand::BorderUltimatum && line == Talk::UserExit);
            colour = meansWar ? kRed : kBlue;
        }
        const engine::Point at{layout::kSpeech.x, top + starts[index] * lh};
        canvas().setTextColours(colour);
        canvas().drawParagraph(textOf(replies[index]), at, layout::kSpeechWidth);
    }
}

std::vector<DiplomacyScreen::PanelLine> DiplomacyScreen::panelLines(Side side) const
{
    // Flattens the categories into one list of headings and rows. Drawing, clicks, scrolling and
    // panelPlace all build it here, so a given index means the same line to each. The rows are
    // borrowed pointers, so the list is built afresh for each use rather than kept.
    std::vector<PanelLine> lines;
    const DealTable& table = m_negotiation.table();
    for (int index = 0; index < kCategoryCount; ++index) {
        // The loop number doubles as the type, so the headings follow the order of DealItemType.
        const auto type = static_cast<DealItemType>(index);
        const DealCategory& category = table.category(type);
        if (!category.isAvailable(side))
            continue;
        // A line without a row is a heading; the null pointer is the only mark that tells the two
        // kinds apart.
        lines.push_back({type});
        // The flag belongs to the category and not to a side, so opening it in one panel opens it
        // in the other as well.
        if (!m_negotiation.isExpanded(type))
            continue;
        const std::vector<const DealRow*> rows = category.listedRows(side);
        // Shows no more rows than the side's count and no more than exist, and treats a negative
        // count as zero: 5 rows with a count of 3 give 3, and a count of -1 gives none.
        const int shown = std::min<int>(static_cast<int>(rows.size()), std::max(0, category.countOf(side)));
        for (int row = 0; row < shown; ++row)
            lines.push_back({type, rows[static_cast<std::size_t>(row)]});
    }
    return lines;
}

void DiplomacyScreen::drawPanel(Side side)
{
    const base::Rect panel = side == Side::Ours ? layout::kRightPanel : layout::kLeftPanel;
    const int lh = lineHeight();
    const int scroll = panelScroll(side);
    const int hover = side == Side::Ours ? m_hoverRightRow : m_hoverLeftRow;
    const std::vector<PanelLine> lines = panelLines(side);
    // The treasury and the sources of goods shown in a panel are those of the side that would give
    // them.
    const rules::Leader& giver = side == Side::Ours ? m_negotiation.local() : m_negotiation.partner();
    const rules::GameState& state = m_negotiation.state();
    const bool greyed = isGreyedOut();
    const engine::Font& font = m_context.fonts().getFont(kFontSize);

    const base::Rect up = layout::spot(side == Side::Ours ? layout::Spot::RightPanelUp : layout::Spot::LeftPanelUp);
    const base::Rect down =
        layout::spot(side == Side::Ours ? layout::Spot::RightPanelDown : layout::Spot::LeftPanelDown);
    if (scroll > 0)
        m_upArrow.draw(canvas(), up.topLeft());
    // The arrow shows while lines remain below: with 20 lines and room for 15 it is there at
    // scroll 4 and gone at scroll 5.
    if (scroll < static_cast<int>(lines.size()) - panel.height() / lh)
        m_downArrow.draw(canvas(), down.topLeft());

    int y = panel.top;
    // A line is drawn only if it fits whole above the bottom edge. panelPlace applies the same
    // limit when it looks for a line.
    for (int index = scroll; index < std::ssize(lines) && y <= panel.bottom - lh; ++index, y += lh) {
        const PanelLine& line = lines[static_cast<std::size_t>(index)];
        const DealCategory& category = m_negotiation.table().category(line.type);
        // The hover value is a row counted from the top of the panel, without the scroll, so the
        // scroll comes off the list index before they are compared.
        const bool hovered = index - scroll == hover;
        if (!line.row) {
            const int count = category.countOf(side);
            // A heading with nothing to give stays in the list but is grey, and the pointer does
            // not light it.
            canvas().setTextColours(greyed || count == 0 ? kGrey : hovered ? kBlue : interface::kBlack);
            const int icon = static_cast<int>(line.type);
            // The large icon marks a category that is open and has something in it. It starts 37
            // pixels from the right edge, which is why kIconRoom keeps 40 pixels of the heading
            // free. Icons and headings are both indexed by type and must keep its order.
            if (m_negotiation.isExpanded(line.type) && count >= 1)
                m_largeIcons[static_cast<std::size_t>(icon)].draw(canvas(), {panel.right - 37, y - 2});
            else
                m_smallIcons[static_cast<std::size_t>(icon)].draw(canvas(), {panel.right - 28, y - 2});
            std::string text = m_words.headings[static_cast<std::size_t>(icon)];
            if (line.type == DealItemType::Gold)
                text += " (" + std::to_string(giver.gold) + " " + m_words[NegotiationLabel::InTreasury] + ")";
            canvas().drawText(fitText(font, text, panel.width() - kIconRoom), {panel.left, y});
            continue;
        }
        // Grey wins over the hover colour, so a row that cannot be given never lights up.
        canvas().setTextColours(greyed || !line.row->canGive(side) ? kGrey : hovered ? kBlue : interface::kBlack);
        std::string text = itemName(state, m_words, line.row->item);
        if (hasThirdParty(line.type))
            text += " " + state.leader(line.row->item.value).nationNoun().text;
        else if (line.row->item.isGood())
            text += " (" + std::to_string(sourcesOf(giver, line.row->item.value)) + " " +
                    m_words[NegotiationLabel::Sources] + ")";
        canvas().drawText(fitText(font, text, panel.width() - layout::kRowIndent),
                          {panel.left + layout::kRowIndent, y});
    }
}

void DiplomacyScreen::drawTable()
{
    // The view counts only while proposing; a proposal under consideration is shown even if the
    // view is set to the agreements.
    if (m_negotiation.view() == TableView::Agreements && m_negotiation.mode() == TalkMode::Proposing)
        drawAgreements();
    else
        drawProposal();
}

void DiplomacyScreen::drawTableButtons()
{
    const bool proposing = m_negotiation.mode() == TalkMode::Proposing;
    const bool agreements = m_negotiation.view() == TableView::Agreements;
    // A button that would do nothing shows no name.
    const bool anything = !m_negotiation.items(Side::Theirs).empty() || !m_negotiation.items(Side::Ours).empty();
    // Without agreements there is nothing to switch to, so neither tab gets a name.
    const bool tabs = proposing && m_negotiation.hasAgreements();
    const auto button = [&](layout::Spot spot, bool named, NegotiationLabel label, Colour colour) {
        const base::Rect place = layout::spot(spot);
        if (named) {
            canvas().setTextColours(colour);
            canvas().drawTextCentredInWidth(m_words[label], {place.left, layout::kButtonTextY}, place.width());
        }
    };
    button(layout::Spot::ClearTable, proposing && !agreements && anything, NegotiationLabel::ClearTable,
           interface::kBlack);
    // The tab of the view that is showing is blue and the other one black.
    button(layout::Spot::ProposalTab, tabs, NegotiationLabel::ProposalTab, agreements ? interface::kBlack : kBlue);
    button(layout::Spot::AgreementsTab, tabs, NegotiationLabel::AgreementsTab, agreements ? kBlue : interface::kBlack);
}

void DiplomacyScreen::drawProposal()
{
    drawTableButtons();
    const rules::GameState& state = m_negotiation.state();
    const rules::Leader& partner = m_negotiation.partner();
    const int lh = lineHeight();
    const int visible = visibleTableLines();
    const bool proposing = m_negotiation.mode() == TalkMode::Proposing;
    const rules::IntList& theirs = m_negotiation.items(Side::Theirs);
    const rules::IntList& ours = m_negotiation.items(Side::Ours);
    const engine::Font& font = m_context.fonts().getFont(kFontSize);

    // Draws one side's list. Each side scrolls by itself, and the twin values are the hover and
    // scroll of the opposite column.
    const auto column = [&](Side side) {
        const rules::IntList& items = side == Side::Ours ? ours : theirs;
        const int scroll = side == Side::Ours ? m_scrollTableRight : m_scrollTableLeft;
        const int hover = side == Side::Ours ? m_hoverTableRight : m_hoverTableLeft;
        const int twinHover = side == Side::Ours ? m_hoverTableLeft : m_hoverTableRight;
        const int twinScroll = side == Side::Ours ? m_scrollTableLeft : m_scrollTableRight;
        for (int line = 0; line < visible && scroll + line < std::ssize(items); ++line) {
            const rules::DealItem& item = items[static_cast<std::size_t>(scroll + line)];
            const bool mutual = item.type == DealItemType::Treaty || item.type == DealItemType::Alliance ||
                                item.type == DealItemType::Embargo;
            const bool lit = line == hover || (mutual && twinHover >= 0 && scroll + line == twinScroll + twinHover);
            // Lines light up only while proposing, when a click removes the item under the
            // pointer.
            canvas().setTextColours(proposing && lit ? kBlue : interface::kBlack);
            const std::string text = fitText(font, describeItem(state, m_words, item), kColumnWidth);
            const int y = layout::kTable.top + line * lh;
            if (side == Side::Ours)
                canvas().drawTextRightAt(text, {layout::kTable.right, y});
            else
                canvas().drawText(text, {layout::kTable.left, y});
        }
        const layout::Spot upSpot = side == Side::Ours ? layout::Spot::TableRightUp : layout::Spot::TableLeftUp;
        const layout::Spot downSpot = side == Side::Ours ? layout::Spot::TableRightDown : layout::Spot::TableLeftDown;
        if (scroll > 0)
            m_upArrow.draw(canvas(), layout::spot(upSpot).topLeft());
        if (scroll < std::ssize(items) - visible)
            m_downArrow.draw(canvas(), layout::spot(downSpot).topLeft());
    };
    column(Side::Theirs);
    column(Side::Ours);

    const auto ongoing = [](const rules::IntList& items) {
        return std::any_of(items.begin(), items.end(), rules::Leader::isOngoingDealItem);
    };
    canvas().setTextColours(kRed);
    // Ongoing items on both sides give one of the two full notes, the peace one if the partner's
    // list holds a peace treaty. Ongoing items on just one side give the partial note, and with
    // none the value stays empty and no note is drawn.
    std::optional<NegotiationLabel> duration;
    if (ongoing(theirs) && ongoing(ours))
        duration = rules::holdsItem(theirs, rules::DealItem::treaty(rules::Treaty::Peace))
                       ? NegotiationLabel::LastsWithPeace
                       : NegotiationLabel::Lasts;
    else if (ongoing(theirs) || ongoing(ours))
        duration = NegotiationLabel::PartlyLasts;
    if (duration)
        canvas().drawTextCentredInWidth(m_words[*duration], {layout::kTable.left, layout::kDurationY},
                                        layout::kTable.width());

    canvas().setTextColours(kBlue);
    std::string left;
    std::string right;
    const std::string& we = m_words[NegotiationLabel::We];
    // Renegotiation is tested first, so a table that holds the old terms is headed by what each
    // side gave until now, whether or not the computer agrees.
    if (m_negotiation.demand() == Demand::Renegotiation) {
        left = m_words[NegotiationLabel::They] + " " + m_words[NegotiationLabel::GaveUntilNow];
        right = we + " " + m_words[NegotiationLabel::GaveUntilNow];
    } else if (m_negotiation.computerAgrees()) {
        left = partner.leaderName().text + " " + m_words[NegotiationLabel::Gives];
        right = partner.leaderName().text + " " + m_words[NegotiationLabel::AsksFor];
    } else {
        left = we + " " + m_words[NegotiationLabel::AskFor];
        right = we + " " + m_words[NegotiationLabel::Give];
    }
    if (!theirs.empty())
        canvas().drawText(left, {layout::kTable.left, layout::kHeadingY});
    if (!ours.empty())
        canvas().drawTextRightAt(right, {layout::kTable.right, layout::kHeadingY});
}

std::vector<DiplomacyScreen::AgreementPair> DiplomacyScreen::agreementPairs() const
{
    std::vector<AgreementPair> pairs;
    const rules::Leader& local = m_negotiation.local();
    const rules::Leader& partner = m_negotiation.partner();
    // The two lists run in parallel: the deal at an index on one side is the other half of the
    // deal at that index on the other. A deal without a counterpart is left out.
    const std::vector<rules::Deal>& theirs = partner.agreements[local.id];
    const std::vector<rules::Deal>& ours = local.agreements[partner.id];
    int line = 0;
    for (std::size_t index = 0; index < std::min(theirs.size(), ours.size()); ++index) {
        const int count = std::max<int>(
            {1, static_cast<int>(theirs[index].items.size()), static_cast<int>(ours[index].items.size())});
        // The pair points into the leaders' own lists, so it must not be used after those lists
        // change.
        pairs.push_back({&theirs[index], &ours[index], line, count});
        line += count;
    }
    return pairs;
}

void DiplomacyScreen::drawAgreements()
{
    drawTableButtons();
    const rules::GameState& state = m_negotiation.state();
    const int lh = lineHeight();
    const int visible = visibleTableLines();
    const int turn = state.game.turn;
    const std::vector<AgreementPair> pairs = agreementPairs();
    const engine::Font& font = m_context.fonts().getFont(kFontSize);

    int total = 0;
    for (const AgreementPair& pair : pairs) {
        // Pairs follow one another without gaps, so after the loop this is the end of the last
        // pair, or 0 if there were none.
        total = pair.firstLine + pair.lineCount;
        // Until its review turn the deal is grey, even under the pointer. With a review turn of 30
        // it shows \"(10)\" on turn 20, and on turn 30 it turns black and loses the number.
        const bool inForce = turn < pair.ours->reviewTurn;
        // In this view onMouseMove gives both columns the same line, so the left one is enough.
        // All lines of the deal under the pointer light together.
        const bool hovered = m_hoverTableLeft >= 0 && m_scrollAgreements + m_hoverTableLeft >= pair.firstLine &&
                             m_scrollAgreements + m_hoverTableLeft < pair.firstLine + pair.lineCount;
        canvas().setTextColours(inForce ? kGrey : hovered ? kBlue : interface::kBlack);
        for (int line = 0; line < pair.lineCount; ++line) {
            const int shown = pair.firstLine + line - m_scrollAgreements;
            if (shown < 0 || shown >= visible)
                continue;
            const int y = layout::kTable.top + shown * lh;
            // The turns left stand on the deal's first line only. If the partner gives nothing
            // there, the number is still drawn by itself.
            const std::string prefix =
                inForce && line == 0 ? "(" + std::to_string(pair.ours->reviewTurn - turn) + ") " : std::string();
            if (line < std::ssize(pair.theirs->items))
                canvas().drawText(
                    fitText(font,
                            prefix + describeItem(state, m_words, pair.theirs->items[static_cast<std::size_t>(line)]),
                            kColumnWidth),
                    {layout::kTable.left, y});
            else if (!prefix.empty())
                canvas().drawText(prefix, {layout::kTable.left, y});
            if (line < std::ssize(pair.ours->items))
                canvas().drawTextRightAt(
                    fitText(font, describeItem(state, m_words, pair.ours->items[static_cast<std::size_t>(line)]),
                            kColumnWidth),
                    {layout::kTable.right, y});
        }
    }
    // The agreements scroll as one list, and the right-hand arrows serve both columns.
    if (m_scrollAgreements > 0)
        m_upArrow.draw(canvas(), layout::spot(layout::Spot::TableRightUp).topLeft());
    if (m_scrollAgreements < total - visible)
        m_downArrow.draw(canvas(), layout::spot(layout::Spot::TableRightDown).topLeft());

    canvas().setTextColours(kBlue);
    const rules::Leader& local = m_negotiation.local();
    const rules::Leader& partner = m_negotiation.partner();
    if (!partner.agreements[local.id].empty())
        canvas().drawText(partner.leaderName().text + " " + m_words[NegotiationLabel::GivesByTreaty],
                          {layout::kTable.left, layout::kHeadingY});
    if (!local.agreements[partner.id].empty())
        canvas().drawTextRightAt(m_words[NegotiationLabel::We] + " " + m_words[NegotiationLabel::GiveByTreaty],
                                 {layout::kTable.right, layout::kHeadingY});
}

} // namespace screens
