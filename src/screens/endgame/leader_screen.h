#pragma once

#include "engine/widgets/image_widget.h"
#include "rules/game/game_result.h"
#include "screens/history/record_sheets.h"

#include <array>
#include <string>
#include <vector>

namespace interface {
class Context;
}
namespace rules {
class GameState;
}

namespace screens {

/// Which picture the end of a game shows, and so the moods and the words of the leaders on it.
enum class EndScreenType {
    Conquest,
    Cultural,
    Diplomatic,
    SpaceRace,
    Domination,
    TimeLimit,
    NoVictory,
    RivalWon,
};

EndScreenType endScreenType(rules::GameResult result, bool localPlayerWon);

/// The slot at each portrait position, -1 for an empty one. The local player takes position 0.
std::array<int, 8> portraitPositions(const rules::GameState& game, EndScreenType type, int player);

/// The labels from which a leader's remark is drawn: a run of them may come more than once, to weigh it.
std::vector<int> remarkLines(const rules::GameState& game, EndScreenType type, int speaker);

/// The first of the closing screens: the leaders of the game on a picture of how it ended, each in a fitting mood,
/// taking turns to remark on it in speech bubbles. Built for one showing.
class EndGameLeaderScreen final : public engine::ImageWidget {
public:
    static constexpr int kPositions = 8;
    static constexpr std::string_view kBubbleFile = record_sheets::kSpeechBubble;

    explicit EndGameLeaderScreen(interface::Context& context);

    /// Until the player closes it.
    void run(rules::GameResult result, int player);

    static std::string_view backgroundFile(EndScreenType type);
    /// Empty when the mood has no picture.
    std::string portraitFile(std::string_view mood, int player) const;

    /// -1 before the first bubble, and while nobody may speak.
    int speaker() const { return m_speaker; }
    const std::string& bubbleText() const { return m_bubbleText; }

    void draw() override;
    void onMouseMove(engine::Point at) override;
    void onLeftButtonDown(engine::Point at) override;
    bool onCommandKey(char character, engine::KeyCode key) override;

private:
    engine::Point origin() const;
    engine::Rect closeButton() const;
    std::string_view moodOf(int position) const;
    void prepare();
    void newBubble(int now);
    void drawBubble(int now);

    interface::Context& m_context;
    int m_player = 0;
    EndScreenType m_type = EndScreenType::NoVictory;
    bool m_done = false;
    int m_bubbleStart = 0;
    int m_nextBubble = 0;
    int m_speaker = -1;
    bool m_closeHover = false;
    std::string m_bubbleText;
    std::array<int, kPositions> m_portraitPlayer{};
    std::array<std::string, kPositions> m_portraitFiles;
    std::string m_lovedFile;
};

} // namespace screens
