// The screen's life: its art and words, a meeting's start and end, and the host's services to the meeting.
#include "screens/negotiation/diplomacy_screen.h"

#include "engine/engine.h"
#include "engine/text/section_text_file.h"
#include "interface/map/main_screen.h"
#include "interface/popups/advisor_portraits.h"
#include "interface/popups/game_popup.h"
#include "interface/popups/popups.h"
#include "interface/ports/audio.h"
#include "interface/ports/screens.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/labels.h"
#include "interface/style/sheet.h"
#include "platform/backend.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/negotiation/negotiation_layout.h"

namespace screens {
namespace {

namespace layout = negotiation_layout;
using engine::PopupFlag;

constexpr int kFontSize = 14;
constexpr engine::Milliseconds kMusicFadeOut = 3000;
constexpr engine::Milliseconds kMusicFadeIn = 2000;
// These fade times are in milliseconds: stopMusic() brings the era music back over 2 seconds while
// the meeting's own music fades out over the same 2.
constexpr engine::Milliseconds kDiplomacyFadeOut = 2000;

/// The longest sum that the gold popup takes.
constexpr int kGoldDigits = 6;

std::int64_t now()
{
    return platform::backend().milliseconds();
}

/// Reads the lines of a section into the texts; the rest keep what they had.
bool readSection(engine::SectionTextFile& file, std::string_view section, std::span<std::string> lines)
{
    // False means that the section could not be opened. A section with fewer lines than the span
    // still counts as read, so callers can't tell a short section from a full one.
    if (!file.openSection(kDialogueFile, section))
        return false;
    for (std::string& line : lines) {
        const std::optional<std::string_view> text = file.nextLine();
        // A line starting with '#' ends the section early, so it is never stored as a text.
        if (!text || text->starts_with('#'))
            break;
        line = std::string(*text);
    }
    return true;
}

} // namespace

// The negotiation receives this screen as its host while later members are still unbuilt. Its
// constructor merely keeps the reference, and the first host call comes from open(), so keep host
// calls out of that constructor.
DiplomacyScreen::DiplomacyScreen(interface::Context& context)
    : ImageWidget(context.engine()), GameListener(context), m_context(context), m_negotiation(*this, context.rand()),
      m_dialogue(context), m_advice(context), m_head(context.engine(), context.rand())
{
    setName("NEGOTIATION");
    setupInRect(base::Rect::at({}, layout::kScreen));
    setAnimated(true);
    // The replies are measured in it, between drawings too.
    canvas().setFonts(context.fonts().getFont(kFontSize));
    loadArt();
    loadWords();
}

DiplomacyScreen::~DiplomacyScreen() = default;

void DiplomacyScreen::loadArt()
{
    engine::Engine& engine = m_context.engine();
    m_upArrow = interface::loadCell(engine, {layout::kUpArrowFile, base::Rect::at({}, layout::kArrowSize)});
    m_downArrow = interface::loadCell(engine, {layout::kDownArrowFile, base::Rect::at({}, layout::kArrowSize)});
    m_deals = interface::loadCell(engine, {layout::kDealsFile, base::Rect::at({}, layout::kDealsSize)});
    m_adviceBox = interface::loadCell(engine, {layout::kAdviceBoxFile, base::Rect::at({}, layout::kAdviceBoxSize)});
    interface::loadCells(engine, m_largeIcons, layout::kLargeIcons);
    interface::loadCells(engine, m_smallIcons, layout::kSmallIcons);
}

void DiplomacyScreen::loadWords()
{
    // A missing section stops the reading; what came before it stays.
    engine::SectionTextFile file(m_context.engine());
    // readSection() fills a span, so sections with one wanted line go through arrays of one and
    // are copied out below. If the section is not reached, the word ends up empty.
    std::string alliance[1];
    std::string embargo[1];
    std::string communications[1];
    // The && chain makes the order matter. If EMBARGOES can't be opened, moods, headings,
    // agreements and the alliance word are filled, but maps, communications and gold are not even
    // tried.
    const bool complete =
        readSection(file, "ANGER_AT_LEVELS", m_words.moods) && readSection(file, "HEADINGS", m_words.headings) &&
        readSection(file, "AGREEMENTS", m_words.agreements) && readSection(file, "ALLIANCES", alliance) &&
        readSection(file, "EMBARGOES", embargo) && readSection(file, "MAPS", m_words.maps) &&
        readSection(file, "COMMUNICATIONS", communications) && readSection(file, "GOLD", m_words.gold);
    // The result is dropped on purpose: a missing section costs some words but doesn't stop the
    // screen from being built.
    static_cast<void>(complete);
    m_words.alliance = alliance[0];
    m_words.embargo = embargo[0];
    m_words.communications = communications[0];
    m_words.labels = m_context.labels().section("DIPLOMACY", static_cast<int>(NegotiationLabel::Count));
    m_words.goldWord = m_context.label(rules::Label::Gold);
    m_words.contactWord = m_context.label(rules::Label::Contact);
    m_words.andWord = m_context.label(rules::Label::And);
}

void DiplomacyScreen::open(const rules::Meeting& meeting)
{
    if (!m_context.hasLocalPlayer())
        return;
    // Control comes back through the host interface: the negotiation settles whether and with whom
    // to meet, then calls showMeeting(), whose modal loop holds this call until the meeting ends.
    m_negotiation.open(m_context.game(), meeting);
}

void DiplomacyScreen::onGameLeft()
{
    // The screen is taken down directly and not through leave(), which could declare war or end a
    // treaty. It has to happen before reset(), because endMeeting() still asks whether the partner
    // is human and reset() clears that.
    if (m_negotiation.isOpen())
        endMeeting();
    m_negotiation.reset();
    // -1 stands for no line under the pointer.
    m_hoverReply = m_hoverLeftRow = m_hoverRightRow = m_hoverTableLeft = m_hoverTableRight = -1;
}

std::string DiplomacyScreen::textOf(const Spoken& spoken) const
{
    return m_dialogue.text(m_negotiation, m_words, spoken);
}

// The meeting

void DiplomacyScreen::prepareMeeting()
{
    // The negotiation calls this for computer partners only. endMeeting() closes the head under
    // the same condition, so the two must change together.
    const rules::Leader& partner = m_negotiation.partner();
    m_head.load(partner.race(), partner.era);
}

void DiplomacyScreen::startMusic()
{
    interface::Audio& audio = m_context.audio();
    audio.lowerEraMusic(kMusicFadeOut);
    audio.playDiplomacyMusic(m_negotiation.partnerSlot());
}

void DiplomacyScreen::stopMusic()
{
    interface::Audio& audio = m_context.audio();
    audio.raiseEraMusic(kMusicFadeIn);
    audio.fadeOutDiplomacyMusic(kDiplomacyFadeOut);
}

bool DiplomacyScreen::showMeeting()
{
    startMusic();
    // What the pointer lit in the last meeting stays lit until it moves.
    m_scrollLeft = m_scrollRight = m_scrollAgreements = 0;
    tableScrolled();
    restartAdvice();

    m_context.mainScreen().redrawControlPanel();
    // The serial identifies the meeting this call was made for. Another meeting can begin inside
    // the loop, so isOpen() alone would not tell whether this one is still running.
    const int serial = m_negotiation.serial();
    bool shown = true;
    for (;;) {
        show();
        redraw();
        // When the modal stack is full the screen never ran. The false result makes
        // Negotiation::open() mark the meeting closed, after the music has been stopped below.
        if (runModal() == engine::ModalResult::StackFull) {
            shown = false;
            break;
        }
        // hide() ends the modal run both for the end of the meeting and for a visit to the
        // advisor. The flag tells them apart, and the exchange clears it so that the next hide
        // ends the loop.
        if (!std::exchange(m_showsAdvisor, false))
            break;
        // The game's music plays while the advisor speaks, and the meeting's starts again after.
        stopMusic();
        m_context.screens().advisors->open(interface::Advisor::Foreign);
        // The advisor may have opened another meeting, which ended this one.
        if (!m_negotiation.isOpen() || m_negotiation.serial() != serial)
            break;
        startMusic();
    }
    // A meeting that ended by its own close has already stopped its music.
    if (m_negotiation.serial() == serial && m_negotiation.isOpen())
        endMeeting();
    return shown;
}

void DiplomacyScreen::showForeignAdvisor()
{
    // The advisor is not opened here, inside the modal run. Hiding lets runModal() return, and
    // showMeeting() then sees the flag, opens the advisor and shows the meeting again afterwards.
    m_showsAdvisor = true;
    hide();
}

void DiplomacyScreen::endMeeting()
{
    // The screen may already be hidden, for instance when the advisor opened from it starts
    // another meeting and this one is left.
    if (isShown())
        hide();
    stopMusic();
    if (!m_negotiation.partnerIsHuman())
        m_head.close();
}

void DiplomacyScreen::dealConcluded()
{
    m_context.mainScreen().redrawControlPanel();
}

void DiplomacyScreen::tableScrolled()
{
    m_scrollTableLeft = m_scrollTableRight = 0;
}

// Questions

int DiplomacyScreen::ask(std::string_view key, const rules::Slots& slots)
{
    const int answer = m_context.popups().ask(key, slots);
    redraw();
    return answer;
}

int DiplomacyScreen::choose(std::string_view key, const std::vector<rules::Choice>& choices)
{
    return m_context.popups().choose(key, {}, choices);
}

std::optional<int> DiplomacyScreen::askAmount(std::string_view key, int initial)
{
    const std::string offered = std::to_string(initial);
    interface::GamePopup& popup = m_context.popups().sharedPopup();
    popup.load(key,
               {.initialItem = kGoldDigits, .editText = offered, .flags = {PopupFlag::EditFields, PopupFlag::Cancel}});
    // Centred on the screen's own layout, which stands in the top left corner of a larger screen.
    popup.layout();
    const base::Size size = popup.geometry().size;
    popup.setPosition({std::max(0, (layout::kScreen.width - size.width) / 2),
                       std::max(0, (layout::kScreen.height - size.height) / 2)});
    const int answer = popup.run();
    // Drawing fills the slots anew.
    const int typed = base::leadingInt(m_context.engine().substitutions().textSlot(0).text);
    redraw();
    // Any answer but 0 counts as cancelled, and the typed sum is then ignored.
    if (answer != 0)
        return std::nullopt;
    return typed;
}

void DiplomacyScreen::playSound(rules::Sound sound)
{
    m_context.playSound(sound);
}

// The face

void DiplomacyScreen::setMood(int percent)
{
    m_head.motion().setMood(percent);
}

void DiplomacyScreen::friendlier()
{
    m_head.motion().stepMoodLower();
}

void DiplomacyScreen::angrier()
{
    m_head.motion().stepMoodHigher();
}

void DiplomacyScreen::tickHead()
{
    // The order of the tests matters: a human partner has no head loaded, and a computer's head
    // keeps ticking while the screen is hidden, though it is then not drawn.
    if (!m_negotiation.partnerIsHuman() && m_head.tick() && isShown()) {
        drawHead();
        invalidateRect(base::Rect::at(layout::kHead, layout::kHeadSize));
    }
}

// The advisor

void DiplomacyScreen::restartAdvice()
{
    m_adviceFading = false;
    m_adviceFadeLevel = 0;
    m_lastAdviceTime = now();
}

void DiplomacyScreen::giveDiplomaticAdvice()
{
    // Releasing the hold brings the wait before the next remark back from 15 seconds to 5.
    m_adviceHeld = false;
    if (!m_negotiation.partnerIsHuman()) {
        m_advice.giveDiplomatic(m_negotiation.partnerSlot());
        m_adviceText = m_advice.diplomaticText();
    }
    m_context.playSound(rules::Sound::MorphText);
    m_lastAdviceTime = now();
}

void DiplomacyScreen::giveTradeAdvice(Talk answer)
{
    // Any answer without a case of its own gets the total rejection, so a new kind of answer needs
    // its own case here.
    std::string_view key = "DIPLOADVICETRADE_DEAL_TOTALREJECT";
    switch (answer) {
    case Talk::Accept: key = "DIPLOADVICETRADE_DEAL_ACCEPT"; break;
    case Talk::WeakReject: key = "DIPLOADVICETRADE_DEAL_WEAKREJECT"; break;
    case Talk::NeutralReject: key = "DIPLOADVICETRADE_DEAL_NEUTRALREJECT"; break;
    case Talk::StrongReject: key = "DIPLOADVICETRADE_DEAL_STRONGREJECT"; break;
    default: break;
    }
    giveAdvice(key, {});
    // The verdict is held for 15 seconds, counted from now, before the advisor fades on to a
    // diplomatic remark.
    m_adviceHeld = true;
    m_lastAdviceTime = now();
}

void DiplomacyScreen::giveAdvice(std::optional<std::string_view> key, const rules::Slots& slots)
{
    // Without a key the text stays empty, which is how the advisor falls silent.
    m_adviceText.clear();
    if (key)
        m_adviceText = m_advice.sectionText(*key, slots);
}

bool DiplomacyScreen::keepModal()
{
    constexpr engine::Milliseconds kFadeStep = 50;
    constexpr int kFadeIncrement = 51;
    constexpr int kFadeEnd = 255;
    constexpr engine::Milliseconds kAdviceLasts = 5000;
    constexpr engine::Milliseconds kTradeAdviceLasts = 15000;

    tickHead();
    const std::int64_t time = now();
    if (m_adviceFading && time - m_adviceFadeStart > kFadeStep) {
        // The level climbs 51, 102, 153, 204 and then 255. The first four redraw just the advisor;
        // the fifth resets the fade and brings the next remark with a full redraw.
        m_adviceFadeLevel = std::min(kFadeEnd, m_adviceFadeLevel + kFadeIncrement);
        if (m_adviceFadeLevel >= kFadeEnd) {
            m_adviceFading = false;
            m_adviceFadeLevel = 0;
            giveDiplomaticAdvice();
            redraw();
        } else {
            drawAdvisor();
            invalidateRect(layout::kAdviceText);
        }
    } else if (!m_adviceFading && time - m_lastAdviceTime > (m_adviceHeld ? kTradeAdviceLasts : kAdviceLasts)) {
        m_adviceFading = true;
        m_adviceFadeStart = time;
    }
    return true;
}

} // namespace screens
