#pragma once

#include "interface/ports/screens.h"
#include "screens/common/controls.h"

#include <optional>
#include <string>
#include <vector>

namespace rules {
class GameState;
}

namespace screens {

class AdvisorAdvice;
class AdvisorScreen;

/// A page of the advisor screen. It covers the whole screen, and has the exit button and the box in which its advisor
/// speaks. Its `draw` goes from `drawBackground` to `drawDialogBox`.
class AdvisorPage : public engine::ImageWidget {
public:
    /// None for a page without an advisor.
    std::optional<interface::Advisor> advisorIndex() const { return m_advisor; }

    /// What the screen draws under the head and the tabs.
    virtual const engine::Sprite& background();
    /// False keeps the page shown and the screen open.
    virtual bool mayClose() { return true; }
    /// Once, when the page has been placed. An override calls this first.
    virtual void loadArt();
    virtual void onRulesLoaded() {}
    /// Forgets what the page remembers of a game.
    virtual void forgetGame() {}
    /// Just before the page is shown; starts a new advice.
    virtual void prepare();

    /// Fades the advice out when it has been shown long enough, and gives the next.
    void tickAdvice();

    /// An override calls `onAdvisorClick`. The tabs take their clicks by themselves.
    void onLeftClick(engine::Point at) override { onAdvisorClick(at); }
    /// An override calls `AdvisorScreen::hoverTab`.
    void onMouseMove(engine::Point at) override;

protected:
    AdvisorPage(AdvisorScreen& screen, std::optional<interface::Advisor> advisor, std::string_view name);

    AdvisorScreen& screen() const { return m_screen; }
    interface::Context& context() const { return m_context; }
    rules::GameState& game() const;
    rules::Leader& player() const;
    AdvisorAdvice& advice() const;

    /// The city or the player that the next advice is to be about; -1 for none in particular.
    virtual int adviceSubject() const { return -1; }
    /// Puts the next advice into `advice()`.
    virtual void chooseAdvice();
    /// Chooses the next advice and shows it.
    void giveAdvice();
    /// Shows what `advice()` holds now, in black and for the full time.
    void showAdvice();
    void onAdvisorClick(engine::Point at);

    /// The screen's picture, and the title if one is given.
    void drawBackground(std::string_view title = {});
    void drawDialogBox();
    /// Sets the size and colour of the text that follows, and answers the font.
    const engine::Font& useFont(int size, engine::Colour colour);
    /// By a rectangle of the page. A hint that is up already stays where it is.
    void showHintAt(std::string_view text, const engine::Rect& area);
    void hideHint();
    void openEncyclopedia(int index, interface::PageCategory category);
    void openEncyclopedia(std::string_view key);

private:
    void restartAdviceTimer();

    AdvisorScreen& m_screen;
    interface::Context& m_context;
    std::optional<interface::Advisor> m_advisor;
    ExitButton m_exitButton;
    std::string m_hint;

    /// The grey of the advice while it fades, 0 to 255.
    std::optional<int> m_fadeLevel;
    std::int64_t m_lastFadeStep = 0;
    std::int64_t m_adviceShownAt = 0;
};

/// A page with nothing on it.
class PlainAdvisorPage final : public AdvisorPage {
public:
    explicit PlainAdvisorPage(AdvisorScreen& screen) : AdvisorPage(screen, std::nullopt, "PLAIN_ADVISOR") {}

    void draw() override { drawBackground(); }
};

} // namespace screens
