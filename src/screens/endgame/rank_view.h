#pragma once

#include "engine/graphics/flic_animation.h"
#include "engine/graphics/sprite.h"
#include "engine/widgets/image_widget.h"
#include "screens/history/record_sheets.h"

#include <array>

namespace interface {
class Context;
}

namespace screens {

/// The step of the ladder of fame that a running average score reaches: one for every 250 points, at most 13.
int rankStep(float averageScore);

/// The closing screen: the local player's place on a ladder of fourteen titles, shown in three timed passes: a sweep
/// of lights, the climb of a banner to the player's step, and the result with a warrior who falls, struggles or
/// triumphs by it. Built for one showing.
class RankView final : public engine::ImageWidget {
public:
    static constexpr int kSteps = 14;
    static constexpr std::string_view kBackgroundFile = record_sheets::kRankBackground;
    static constexpr std::string_view kBannerFile = record_sheets::kRankBanner;
    static constexpr auto kAnimationFiles = record_sheets::kWarriorFiles;
    static std::string bulbFile(int step);

    enum class Phase { Sweep, Climb, Result, Over };

    explicit RankView(interface::Context& context);
    ~RankView() override;

    /// Until the player ends the result, or skips it all with Escape.
    void run();

    Phase phase() const { return m_phase; }
    int step() const { return m_step; }

    void draw() override;
    void onMouseMove(engine::Point at) override;
    void onLeftButtonDown(engine::Point at) override;
    bool onCommandKey(char character, engine::KeyCode key) override;

private:
    enum Warrior { Smash, Scratch, Victory, Death };

    /// The frame of the animation, or null when it has none.
    const engine::Sprite* frameOf(Warrior warrior, int frame);
    int frameCount(Warrior warrior) const;
    int rowY(int row) const;
    void drawRow(int row, bool withBulb);
    void drawBanner(bool marked, int y, float opacity = 1);
    /// Plays the step's sound, once for each step that is lit in turn.
    void lightStep(int step, int cents);
    void drawSweep(int t);
    void drawClimb(int t);
    void drawResult(int t);
    bool isOverClose(engine::Point at) const;

    interface::Context& m_context;
    std::array<engine::FlicAnimation, 4> m_animations;
    std::array<engine::Sprite, 2> m_banners;
    Phase m_phase = Phase::Sweep;
    int m_phaseStart = 0;
    bool m_phaseDone = false;
    bool m_aborted = false;
    int m_lastPitchStep = -1;
    bool m_climbSoundPlayed = false;
    bool m_resultSoundPlayed = false;
    bool m_hovered = false;
    int m_step = 0;
    int m_introBottom = 0;
};

} // namespace screens
