#pragma once

#include "engine/media/file_sound.h"
#include "engine/widgets/image_widget.h"
#include "screens/common/controls.h"
#include "screens/history/record_sheets.h"

#include <string>
#include <vector>

namespace interface {
class Context;
}

namespace screens {

/// The credits: the lines of the credits text scroll up over a background, with two emblems placed by tokens, and
/// end in a fade to a closing picture, after which the screen closes by itself.
class CreditsScreen final : public engine::ImageWidget {
public:
    static constexpr int kMostLines = 512;
    static constexpr std::string_view kTextFile = "Text\\CREDITS.txt";
    static constexpr std::string_view kBackgroundFile = record_sheets::kCreditsBackground;
    static constexpr std::string_view kFirstEmblemFile = record_sheets::kCreditsFirstEmblem;
    static constexpr std::string_view kSecondEmblemFile = record_sheets::kCreditsSecondEmblem;
    static constexpr std::string_view kClosingFile = record_sheets::kCreditsClosing;

    enum class Phase { Scrolling, FadingOut, FadingIn, Holding, Closing };

    explicit CreditsScreen(interface::Context& context);

    /// Until the ending has faded away, or the player ends it.
    void run();

    const std::vector<std::string>& lines() const { return m_lines; }
    Phase phase() const { return m_phase; }
    bool isSoundPlaying() const { return m_sound.isPlaying(); }

    void draw() override;
    bool onCommandKey(char character, engine::KeyCode key) override;

private:
    void load();
    /// With music on, the credits' loop plays until they close.
    void startSound();
    void drawLines();
    void drawEnding();

    interface::Context& m_context;
    std::vector<std::string> m_lines;
    ExitButton m_exitButton{engine()};
    engine::FileSound m_sound{engine()};
    int m_lineHeight = 0;
    int m_scroll = 0;
    Phase m_phase = Phase::Scrolling;
    float m_alpha = 1;
    int m_stepTime = 0;
    bool m_done = false;
};

} // namespace screens
