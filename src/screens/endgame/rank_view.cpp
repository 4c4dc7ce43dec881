/*
 * Draws the closing ladder and drives it through its sweep, climb and result. `run` loads the
 * pictures, fixes the player's step once, then gives each phase its own paced loop; a redraw hands
 * the time since the phase began to that phase's drawing method, which works out the picture from
 * it. The sweep and the climb end themselves by setting `m_phaseDone`, while the result waits for
 * the player. `m_lastPitchStep` is shared by all three, so that a step which stays lit does not
 * sound again on every frame.
 */
#include "screens/endgame/rank_view.h"

#include "engine/engine.h"
#include "interface/context.h"
#include "interface/ports/audio.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/widget_sheets.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/common/controls.h"
#include "screens/common/drawing.h"
#include "screens/common/paced_loop.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using engine::Rect;
using rules::Label;

constexpr engine::Milliseconds kFramePeriod = 20;
constexpr Point kTitle{512, 36};
constexpr Point kIntro{52, 148};
constexpr int kBandLeft = 52;
constexpr int kBandWidth = 251;
constexpr Point kBulbs{100, 0};
constexpr Point kWarrior{580, 455};
constexpr int kBannerBottom = 661;
constexpr engine::Size kBannerSize{292, 34};
constexpr Point kCross{981, 733};
static_assert(kCross.x + interface::kExitBoxCrossCells.size().width <= 1024 &&
                  kCross.y + interface::kExitBoxCrossCells.size().height <= 768,
              "the cross must stay inside the screen's corner");
constexpr auto kBannerText = engine::Colour::rgb(0xff, 0xf4, 0xd8);

// One cycle runs up the ladder and back down. Its 26 positions last about 59 ms each (1536 / 26).
constexpr int kSweepCycle = 1536;
constexpr int kSweepLength = 2 * kSweepCycle;
constexpr int kSweepPositions = 26;
constexpr int kClimbDelay = 200;
constexpr int kClimbLength = 1200;
// The banner stays at the foot of the ladder until the warrior's animation reaches this frame.
constexpr int kClimbFirstFrame = 13;
// The player's step blinks: in each 1024 ms it fades for 256, stays dark until 513 and is fully
// lit for the rest.
constexpr int kResultCycle = 1024;
constexpr int kResultFade = 256;
constexpr int kResultLit = 513;
constexpr int kWarriorLength = 1200;
/// The pitch of a lit step, in cents: rising through the sweep a whole octave, and otherwise a little less steeply.
constexpr int risingCents(int step)
{
    return step * 1200 / 13;
}

constexpr int fallingCents(int step)
{
    return step * 1000 / 14;
}

} // namespace

// An average of 1130 gives 4.52 and so step 4. Negative scores stay on step 0, and 3500 or more
// cannot pass step 13, the last one with a label and a bulb picture.
int rankStep(float averageScore)
{
    return std::clamp(static_cast<int>(std::floor(0.004 * averageScore)), 0, RankView::kSteps - 1);
}

// Steps count from 0 but the files from 1, so step 0 is bulb01 and step 13 is bulb14.
std::string RankView::bulbFile(int step)
{
    return fmt::format("Art\\RankView\\bulb{:02}.pcx", step + 1);
}

RankView::RankView(interface::Context& context) : ImageWidget(context.engine()), m_context(context)
{
    setName("RANK_VIEW");
}

RankView::~RankView() = default;

// An animation that failed to open counts as 0 frames, which callers must check before dividing by
// the count.
int RankView::frameCount(Warrior warrior) const
{
    const engine::FlicAnimation& animation = m_animations[warrior];
    return animation.isOpen() ? animation.groupCount() * animation.stepsPerGroup() : 0;
}

// Frames are numbered straight through the groups, while the decoder wants a group and a step
// within it: with 5 steps to a group, frame 12 is group 2, step 2. A frame out of range is held at
// the nearest end.
const engine::Sprite* RankView::frameOf(Warrior warrior, int frame)
{
    engine::FlicAnimation& animation = m_animations[warrior];
    const int count = frameCount(warrior);
    if (count == 0)
        return nullptr;
    frame = std::clamp(frame, 0, count - 1);
    const int steps = animation.stepsPerGroup();
    return animation.frames().decodeFrame(frame / steps, frame % steps);
}

void RankView::run()
{
    const engine::Sprite& background = m_context.art().picture(kBackgroundFile);
    if (setupInRect(Rect::at({}, background ? background.size() : kScreenSize)) != engine::Status::Ok)
        return;
    centreOnScreen();
    engine::Canvas banners(engine());
    // Banner 0 is the plain one and banner 1 the marked one. If the sheet does not load, the
    // screen still runs with both left uncut.
    if (banners.loadPcx(kBannerFile) == engine::Status::Ok) {
        m_banners[0].cutFromCanvas(banners, Rect::at({1, 1}, kBannerSize));
        m_banners[1].cutFromCanvas(banners, Rect::at({1, 37}, kBannerSize));
    }
    for (std::size_t index = 0; index < m_animations.size(); ++index) {
        if (m_animations[index].open(engine(), kAnimationFiles[index]) == engine::Status::Ok)
            m_animations[index].frames().build(m_animations[index]);
    }
    // Fixed before the first phase, since the climb must end on the same row that the result then
    // lights.
    m_step = m_context.hasLocalPlayer() ? rankStep(m_context.viewer().averageScore) : 0;
    m_lastPitchStep = -1;
    m_climbSoundPlayed = m_resultSoundPlayed = false;
    m_aborted = false;
    show();
    // Moving on adds one to the enum value, so the order of `Phase` is the order of the show.
    // Escape fails the second test and skips whatever phases remain.
    for (m_phase = Phase::Sweep; m_phase != Phase::Over && !m_aborted;
         m_phase = static_cast<Phase>(static_cast<int>(m_phase) + 1)) {
        m_phaseDone = false;
        // Each phase counts its time from zero, so the clock must be restarted before its first
        // redraw.
        m_phaseStart = PacedLoop::now();
        PacedLoop(*this, kFramePeriod).run([this](engine::Milliseconds) {
            redraw();
            return !m_phaseDone && !m_aborted;
        });
    }
    // After an abort the loop's increment has left the phase at the one that would have come next.
    m_phase = Phase::Over;
    hide();
    for (engine::FlicAnimation& animation : m_animations)
        animation.close();
    reset();
}

// Rows are counted upwards from the foot: row 0 lies 14 line heights below the introduction and
// row 13 only one. The spacing comes from font 16, and the smaller text of font 12 is centred
// within it. `m_introBottom` must be up to date.
int RankView::rowY(int row) const
{
    const int lineHeight = m_context.fonts().getFont(16).lineHeight();
    const int textHeight = m_context.fonts().getFont(12).lineHeight();
    return m_introBottom + (kSteps - row) * lineHeight + (lineHeight - textHeight) / 2;
}

void RankView::drawRow(int row, bool withBulb)
{
    // The lights for all steps share one place, so the picture for the row is laid over those
    // already drawn.
    if (withBulb)
        m_context.art().picture(bulbFile(row)).draw(canvas(), kBulbs);
    const std::string text =
        fmt::format("{} {}", m_context.hasLocalPlayer() ? m_context.viewer().leaderName().text : std::string(),
                    m_context.label(static_cast<Label>(static_cast<int>(Label::RankStep0) + row)));
    // A row on the parchment is written in black; the player's own row, on the dark banner, in ivory.
    canvas().setTextColours(withBulb ? interface::kBlack : kBannerText);
    canvas().withFont(m_context.fonts().getFont(12))->drawTextCentredInWidth(text, {kBandLeft, rowY(row)}, kBandWidth);
    canvas().setTextColours(interface::kBlack);
}

void RankView::drawBanner(bool marked, int y, float opacity)
{
    const engine::Sprite& banner = m_banners[marked ? 1 : 0];
    // A banner wider than the band overhangs it evenly: at 292 wide the offset is -20, which puts
    // its left edge at 32.
    const Point at{(kBandWidth - banner.width()) / 2 + kBandLeft, y};
    if (opacity < 1)
        banner.drawTranslucent(canvas(), at, opacity);
    else
        banner.draw(canvas(), at);
}

// Sounds only when the step differs from the last one. Callers set `m_lastPitchStep` to -1 when
// the same step must sound again.
void RankView::lightStep(int step, int cents)
{
    if (step != m_lastPitchStep) {
        m_context.audio().playSoundAtPitch(rules::Sound::QualeLight, cents);
        m_lastPitchStep = step;
    }
}

void RankView::drawSweep(int t)
{
    // Runs from 0 to 25 in each cycle. Positions 0 to 12 go up, lighting steps 1 to 13, and 13 to
    // 25 come down, lighting 12 to 0. At t = 768 the position is 13, so step 12 is lit while step
    // 13, just left, glows at half strength.
    const int position = (t % kSweepCycle) * kSweepPositions / kSweepCycle;
    const int middle = kSteps - 2;
    const int dim = position <= middle ? position : kSweepPositions - 1 - position + 1;
    const int lit = position <= middle ? position + 1 : kSweepPositions - 1 - position;
    m_context.art().picture(bulbFile(dim)).drawTranslucent(canvas(), kBulbs, 0.5F);
    m_context.art().picture(bulbFile(lit)).draw(canvas(), kBulbs);
    lightStep(lit, position <= middle ? risingCents(lit) : fallingCents(lit));
    drawBanner(false, kBannerBottom - m_banners[0].height());
    if (const engine::Sprite* frame = frameOf(Smash, 0))
        frame->draw(canvas(), kWarrior);
    if (t > kSweepLength)
        m_phaseDone = true;
}

void RankView::drawClimb(int t)
{
    if (!std::exchange(m_climbSoundPlayed, true))
        m_context.playSound(rules::Sound::QualeWarriorSmash);
    const int frames = frameCount(Smash);
    // Without frames to count, the banner climbs at once.
    const int frameTime = frames > 1 ? kClimbLength / (frames - 1) : 0;
    const int lineHeight = m_context.fonts().getFont(16).lineHeight();
    const int bottom = kBannerBottom - m_banners[0].height();
    int frame = 0;
    if (t < kClimbDelay) {
        drawBanner(false, bottom);
        // Forgets the sweep's last step, so the first one of the climb is heard even if it is the
        // same.
        m_lastPitchStep = -1;
    } else if (t < kClimbDelay + kClimbLength) {
        frame = frameTime > 0 ? (t - kClimbDelay) / frameTime : 0;
        // With 25 frames each lasts 50 ms, so the climb starts 650 ms into the animation and has
        // 550 ms left.
        const int start = kClimbFirstFrame * frameTime;
        if (frame >= kClimbFirstFrame || frameTime == 0) {
            // Goes from 0 to 1 along a quarter of a sine wave, so the banner starts fast and slows
            // as it nears its row.
            const double e = std::sin(std::numbers::pi / 2 * (t - kClimbDelay - start) / (kClimbLength - start));
            const int lit = static_cast<int>(std::floor(m_step * e + 0.5));
            for (int row = 0; row < lit; ++row)
                drawRow(row, true);
            m_context.art().picture(bulbFile(lit)).draw(canvas(), kBulbs);
            lightStep(lit, fallingCents(lit));
            // One line below the resting place, because the formula for `y` takes a line height
            // off again. At e = 1 it gives exactly the position tested below and used by the
            // result, so the banner does not jump between phases.
            const int target = m_introBottom + (kSteps + 1 - m_step) * lineHeight;
            const int y = static_cast<int>(std::floor(kBannerBottom - lineHeight + e * (target - kBannerBottom))) - 1;
            drawBanner(true, y);
            // The title is written on the banner only once it has arrived.
            if (y == m_introBottom + (kSteps - m_step) * lineHeight - 1)
                drawRow(m_step, false);
        } else {
            drawBanner(false, bottom);
        }
    } else {
        // Includes the player's own row for the sake of its bulb. The banner then covers that
        // black text and the row is written again in ivory.
        for (int row = 0; row <= m_step; ++row)
            drawRow(row, true);
        drawBanner(true, m_introBottom + (kSteps - m_step) * lineHeight - 1);
        drawRow(m_step, false);
        lightStep(m_step, fallingCents(m_step));
        // This is -1 when there are no frames, which does no harm as `frameOf` returns null before
        // using it.
        frame = frames - 1;
        m_phaseDone = true;
    }
    if (const engine::Sprite* picture = frameOf(Smash, frame))
        picture->draw(canvas(), kWarrior);
}

// Never ends the phase itself: the blinking goes on, with the warrior held on its last frame,
// until a click or a key.
void RankView::drawResult(int t)
{
    const int lineHeight = m_context.fonts().getFont(16).lineHeight();
    const int bannerY = m_introBottom + (kSteps - m_step) * lineHeight - 1;
    for (int row = 0; row < m_step; ++row)
        drawRow(row, true);
    const int e = t % kResultCycle;
    if (e < kResultLit) {
        drawBanner(false, bannerY);
        // Cleared while the step is dark, so its sound returns each time it lights up again.
        m_lastPitchStep = -1;
        if (e < kResultFade) {
            // The marked banner fades over the plain one already drawn beneath it: 64 ms into the
            // cycle its opacity is 0.75.
            const float opacity = 1 - static_cast<float>(e) / kResultFade;
            m_context.art().picture(bulbFile(m_step)).drawTranslucent(canvas(), kBulbs, opacity);
            drawBanner(true, bannerY, opacity);
        }
    } else {
        m_context.art().picture(bulbFile(m_step)).draw(canvas(), kBulbs);
        drawBanner(true, bannerY);
        lightStep(m_step, fallingCents(m_step));
    }
    drawRow(m_step, false);

    // Steps 9 to 13 triumph, 5 to 8 struggle and 0 to 4 fall.
    const Warrior warrior = m_step > 8 ? Victory : m_step >= 5 ? Scratch : Death;
    if (!std::exchange(m_resultSoundPlayed, true)) {
        m_context.playSound(warrior == Victory   ? rules::Sound::QualeWarriorVictory
                            : warrior == Scratch ? rules::Sound::QualeWarriorScratch
                                                 : rules::Sound::QualeWarriorDeath);
    }
    const int frames = frameCount(warrior);
    if (frames == 0)
        return;
    // Rounding down the time per frame can run past the end: 7 frames get 171 ms each, and 1199 /
    // 171 is 7, so the index is capped at 6 below. The floor of 1 avoids dividing by zero with
    // more than 1200 frames.
    const int frame = t < kWarriorLength ? t / std::max(1, kWarriorLength / frames) : frames - 1;
    if (const engine::Sprite* picture = frameOf(warrior, std::min(frame, frames - 1)))
        picture->draw(canvas(), kWarrior);
}

void RankView::draw()
{
    const int t = PacedLoop::now() - m_phaseStart;
    interface::InterfaceArt& art = m_context.art();
    art.picture(kBackgroundFile).drawSolid(canvas(), {});
    canvas().setTextColours(interface::kBlack);
    canvas().withFont(m_context.fonts().getFont(24))->drawTextCentredAt(m_context.label(Label::RankTitle), kTitle);
    // The introduction is read during the sweep only, but its height places the ladder in every phase.
    {
        const engine::Canvas::FontScope introFont = canvas().withFont(m_context.fonts().getFont(16));
        const std::string& intro = m_context.label(Label::RankIntro);
        m_introBottom = m_phase == Phase::Sweep ? canvas().drawWrappedTextCentredInWidth(intro, kIntro, kBandWidth)
                                                : kIntro.y + canvas().wrappedTextHeight(intro, kBandWidth);
    }
    switch (m_phase) {
    case Phase::Sweep: drawSweep(t); break;
    case Phase::Climb: drawClimb(t); break;
    case Phase::Result: drawResult(t); break;
    case Phase::Over: break;
    }
    art.exitBoxBackground.draw(canvas(), ExitButton::kPlace);
    art.exitBoxCross[m_hovered ? 1 : 0].draw(canvas(), kCross);
}

// Takes in the left and top edges of the box but not the right and bottom ones.
bool RankView::isOverClose(Point at) const
{
    const engine::Sprite& box = m_context.art().exitBoxBackground;
    return at.x > ExitButton::kPlace.x - 1 && at.x < ExitButton::kPlace.x + box.width() &&
           at.y > ExitButton::kPlace.y - 1 && at.y < ExitButton::kPlace.y + box.height();
}

void RankView::onMouseMove(Point at)
{
    m_hovered = isOverClose(at);
}

// A click on the box ends only the current phase, so closing from the sweep takes three. The hover
// is worked out afresh from the click's own position.
void RankView::onLeftButtonDown(Point at)
{
    m_hovered = isOverClose(at);
    if (m_hovered)
        m_phaseDone = true;
}

// Enter moves on by one phase like a click on the box, while Escape leaves the whole screen.
bool RankView::onCommandKey(char /*character*/, engine::KeyCode key)
{
    if (key == Key::Enter) {
        m_phaseDone = true;
        return true;
    }
    if (key == Key::Escape) {
        m_aborted = m_phaseDone = true;
        return true;
    }
    return false;
}

} // namespace screens
