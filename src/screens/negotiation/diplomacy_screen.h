#pragma once

#include "engine/graphics/sprite.h"
#include "engine/widgets/image_widget.h"
#include "interface/animation/leader_head.h"
#include "interface/context.h"
#include "screens/advisors/advisor_advice.h"
#include "screens/negotiation/dialogue.h"
#include "screens/negotiation/negotiation.h"

#include <array>

namespace screens {

/// The meeting of the local player with another leader, full screen: the leader's face and words, the replies, what
/// each side could give, the table and the foreign advisor's remarks. It shows a `Negotiation`.
class DiplomacyScreen final : public engine::ImageWidget, public NegotiationHost, private interface::GameListener {
public:
    explicit DiplomacyScreen(interface::Context& context);
    ~DiplomacyScreen() override;

    /// Returns when the meeting is over, or at once when none begins.
    void open(const rules::Meeting& meeting);
    Negotiation& negotiation() { return m_negotiation; }
    const Negotiation& negotiation() const { return m_negotiation; }
    const interface::HeadMotion& headMotion() { return m_head.motion(); }
    const std::string& adviceText() const { return m_adviceText; }
    /// The words of the line, or of a reply, as the screen shows them.
    std::string textOf(const Spoken& spoken) const;

    // Where things are, for whoever clicks on them.

    /// The middle of the reply's first line; none when it is not shown.
    std::optional<engine::Point> replyPlace(Talk reply) const;
    /// The middle of the line of the panel of that side that shows the item or, with `heading`, its kind.
    std::optional<engine::Point> panelPlace(Side side, const rules::DealItem& item, bool heading = false) const;
    /// The middle of the item's line in its column of the table.
    std::optional<engine::Point> tablePlace(Side side, int position) const;

    void draw() override;
    void onMouseMove(engine::Point at) override;
    void onLeftClick(engine::Point at) override;
    void onRightClick(engine::Point at) override;
    bool onCommandKey(char character, engine::KeyCode key) override;
    bool keepModal() override;

private:
    struct PanelLine {
        rules::DealItemType type;
        const DealRow* row = nullptr; ///< null for the heading
    };

    // NegotiationHost
    int ask(std::string_view key, const rules::Slots& slots) override;
    int choose(std::string_view key, const std::vector<rules::Choice>& choices) override;
    std::optional<int> askAmount(std::string_view key, int initial) override;
    void playSound(rules::Sound sound) override;
    void setMood(int percent) override;
    void friendlier() override;
    void angrier() override;
    void giveDiplomaticAdvice() override;
    void giveTradeAdvice(Talk answer) override;
    void giveAdvice(std::optional<std::string_view> key, const rules::Slots& slots) override;
    const DealWords& words() const override { return m_words; }
    void prepareMeeting() override;
    bool showMeeting() override;
    void endMeeting() override;
    void tableScrolled() override;
    void dealConcluded() override;

    // GameListener
    void onGameLeft() override;

    void loadArt();
    void loadWords();
    void restartAdvice();
    void tickHead();

    // Drawing
    void drawBackground();
    void drawHead();
    void drawAdvisor();
    void drawSpeech();
    void drawReplies();
    void drawPanel(Side side);
    void drawTable();
    void drawProposal();
    void drawAgreements();
    void drawTableButtons();
    engine::Colour partnerColour() const;
    bool isGreyedOut() const;

    // Layout of the moving parts
    int lineHeight() const;
    int replyDrop() const;
    std::vector<int> replyLineCounts() const;
    /// The first line of each reply, counted from the top of the nine.
    std::vector<int> replyStarts() const;
    std::optional<int> replyAt(engine::Point at) const;
    std::vector<PanelLine> panelLines(Side side) const;
    int panelScroll(Side side) const { return side == Side::Ours ? m_scrollRight : m_scrollLeft; }
    int& panelScroll(Side side) { return side == Side::Ours ? m_scrollRight : m_scrollLeft; }
    int visibleTableLines() const;
    struct AgreementPair {
        const rules::Deal* theirs;
        const rules::Deal* ours;
        int firstLine;
        int lineCount;
    };
    std::vector<AgreementPair> agreementPairs() const;

    // Input
    bool onSpot(int spot);
    void onPanelClick(Side side, engine::Point at);
    void onTableClick(engine::Point at);
    void scrollPanel(Side side, int by);
    void showForeignAdvisor();
    /// The meeting's music over the game's, and back.
    void startMusic();
    void stopMusic();

    interface::Context& m_context;
    Negotiation m_negotiation;
    Dialogue m_dialogue;
    DealWords m_words;
    AdvisorAdvice m_advice;
    interface::LeaderHead m_head;
    std::string m_adviceText;

    engine::Sprite m_upArrow;
    engine::Sprite m_downArrow;
    engine::Sprite m_deals;
    engine::Sprite m_adviceBox;
    std::array<engine::Sprite, kCategoryCount> m_largeIcons;
    std::array<engine::Sprite, kCategoryCount> m_smallIcons;

    int m_hoverReply = -1;
    int m_hoverLeftRow = -1;
    int m_hoverRightRow = -1;
    int m_hoverTableLeft = -1;
    int m_hoverTableRight = -1;
    int m_scrollLeft = 0;
    int m_scrollRight = 0;
    int m_scrollTableLeft = 0;
    int m_scrollTableRight = 0;
    int m_scrollAgreements = 0;

    bool m_adviceFading = false;
    int m_adviceFadeLevel = 0;
    std::int64_t m_adviceFadeStart = 0;
    std::int64_t m_lastAdviceTime = 0;
    bool m_adviceHeld = false;
    bool m_showsAdvisor = false;
};

} // namespace screens
