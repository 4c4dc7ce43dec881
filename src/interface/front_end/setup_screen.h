#pragma once

#include "engine/widgets/push_button.h"
#include "interface/style/interface_art.h"
#include "rules/ports/label.h"
#include "rules/ports/sound.h"

namespace interface {

class Context;

/// What the two screens of a new game share: a centred picture, a confirm and a cancel button, and choices that light
/// up under the pointer. Each choice is declared while it is drawn, with what a click on it does.
class SetupScreen : public engine::ImageWidget {
public:
    void draw() final;
    void onMouseMove(engine::Point at) override;
    void onLeftClick(engine::Point at) override;
    void onRightClick(engine::Point at) override;
    void onCommand(int id) override;
    bool onCommandKey(char character, engine::KeyCode key) override;

protected:
    enum class Look { Plain, Hovered, Selected };

    struct Choice {
        engine::Rect area;
        bool selected = false;
        std::optional<rules::Sound> sound{};
        std::function<void()> onClick{};
        std::function<void()> onRightClick{};
    };

    /// The height of a radio button or a check box.
    static constexpr int kMarkSize = 20;

    SetupScreen(Context& context, std::string_view name);

    Context& context() const { return m_context; }
    const std::string& label(rules::Label first, int linesAfter = 0) const;

    /// False, and nothing is built, without the background.
    bool prepare(std::string_view backgroundFile);
    /// True when the player has confirmed.
    bool runUntilClosed(engine::IdleCallback onFrame = {});

    virtual void drawChoices() = 0;
    /// Also sets the colour of the text that follows.
    Look addChoice(Choice choice);
    void useFont(int size);
    void useHeadingStyle(int size);
    void drawMark(const Sprites<3>& marks, Look look, engine::Point at);
    void drawRadio(Look look, engine::Point at);
    /// Where a line of text goes beside a mark whose top is at `y`.
    int textTopBeside(int y) const { return y + (kMarkSize - canvas().capHeight()) / 2; }

private:
    std::optional<std::size_t> choiceAt(engine::Point at) const;
    void setupButton(engine::PushButton& button, int id, engine::Point at, const ButtonStates& art, rules::Label hint);

    Context& m_context;
    engine::Sprite m_background;
    engine::PushButton m_confirmButton;
    engine::PushButton m_cancelButton;
    std::vector<Choice> m_choices;
    std::optional<std::size_t> m_hovered;
    bool m_confirmed = false;
};

} // namespace interface
