#pragma once

#include "engine/graphics/sprite.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/push_button.h"

#include <optional>
#include <string>

namespace interface {
class Context;
}

namespace screens {

/// Marks the local player's entry into a new era: the picture of the era left behind fades into that of the new one,
/// over a few words, and the player may then look back on the game's history.
class NewEraSplash final : public engine::ImageWidget {
public:
    explicit NewEraSplash(interface::Context& context);

    /// `era` is the new one. Returns when the splash has closed, and the history that the player asked for with it.
    void show(int era);

    void draw() override;
    bool keepModal() override;
    bool onCommandKey(char character, engine::KeyCode key) override;
    void onCommand(int id) override;

private:
    enum Command { kOkCommand, kCloseCommand };
    /// The ids of the answers.
    static constexpr int kHistoryAnswer = 0;
    static constexpr int kContinueAnswer = 1;

    void loadPictures(int eraLeft);
    /// Ends the splash with that answer. A second call changes nothing.
    void close(int answer);

    interface::Context& m_context;
    engine::Sprite m_oldPicture;
    engine::Sprite m_newPicture;
    std::string m_text;
    std::int64_t m_lastStep = 0;
    std::int64_t m_startTime = 0;
    bool m_fadesDone = false;
    float m_fade = 1;
    engine::ListView m_choices;
    engine::PushButton m_okButton;
    engine::PushButton m_closeButton;
    std::optional<int> m_answer;
};

} // namespace screens
