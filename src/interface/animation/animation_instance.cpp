/*
 * Plays one animation set over time, moving the figure and keeping its sound in step. Each advance
 * spends the elapsed time on moving or on frames, and changes of action pass through setAction,
 * which may refuse them until the present action ends. A request is kept until some action is
 * entered. Running out of frames is marked by a frame index one past the last, which setAction
 * then resolves. The present action decides which ambient sound is meant, so a sound has to be
 * paused before the action changes.
 */
#include "interface/animation/animation_instance.h"

#include "interface/ports/audio.h"
#include "platform/process.h"

#include <cmath>

namespace interface {
namespace {

constexpr float kShortestCalm = 90.0F;
constexpr int kCalmSpreadTenths = 1000;

/// Moves along one axis by the whole pixels that the gathered time has earned, of a way that takes `duration`.
void creep(int& place, int way, float& gathered, float duration)
{
    // Time gathered on one axis while the other moved could otherwise carry it past the target.
    const int pixels = static_cast<int>(static_cast<float>(way) * std::min(gathered / duration, 1.0F));
    // Time that has not yet earned a pixel is kept. With 64 pixels to go in 0.6 seconds, 0.005
    // seconds earn 0.53, so nothing moves; at 0.01 they earn 1.07, and it moves by 1 and starts
    // gathering anew.
    if (pixels != 0) {
        place += pixels;
        gathered = 0;
    }
}

} // namespace

AnimationInstance::AnimationInstance(base::Rand& rand) : m_rand(rand)
{
    restartFidgetCountdown();
}

void AnimationInstance::bind(std::shared_ptr<const AnimationData> set)
{
    // These were opened for the old set, so loadAmbientSounds has to be called again after
    // binding.
    m_ambientSounds = {};
    m_set = std::move(set);
    // The new set may have fewer frames for this action. With no set the count is 1, which gives
    // frame 0.
    m_frame = std::min(m_frame, frameCount() - 1);
    m_timeInFrame = 0;
}

int AnimationInstance::loadAmbientSounds(Audio& audio)
{
    int opened = 0;
    for (int index = 0; index < kActionCount; ++index) {
        const auto action = static_cast<Action>(index);
        // Without a set no action passes this, and the answer is 0.
        if (!hasAction(action) || m_set->ambientSoundPath(action).empty())
            continue;
        if (auto sound = audio.openAmbientSound(m_set->ambientSoundPath(action), m_set->clip(action)->frameTime())) {
            m_ambientSounds[index] = std::move(sound);
            ++opened;
        }
    }
    return opened;
}

void AnimationInstance::setTarget(engine::Point target)
{
    m_target = target;
    // Time gathered on the way to the old target must not count towards the new one.
    m_timeAcross = m_timeDown = 0;
}

void AnimationInstance::start(Action action)
{
    show(action);
    startSound();
}

void AnimationInstance::show(Action action, int frame)
{
    // Must come before enter, after which ambientSound would answer for the new action.
    if (ActionSound* sound = ambientSound())
        sound->pause();
    m_moving = false;
    m_visible = true;
    enter(action, frame);
}

void AnimationInstance::advance(float elapsed)
{
    if (!m_set)
        return;
    if (!hasAction(m_action)) {
        platform::debugLine(std::string(kActionNames[base::toInt(m_action)]) + " animation doesn't exist\n");
        // Spends none of the elapsed time; the action chosen here starts to play with the next
        // call.
        m_action = hasAction(m_requested) ? m_requested : Action::Default;
        return;
    }

    m_fidgetCountdown -= elapsed;
    // A long interval may cross several frames. The loop also stops when an action without
    // animation is entered, since nothing could then use up the time.
    for (float pending = elapsed; pending > 0 && hasAction(m_action);) {
        if (!atTarget())
            stepMove(pending);
        else if (m_moving)
            return arrive();
        else
            stepFrame(pending);
    }
}

/// Spends time on the present frame, and says whether that has ended it.
bool AnimationInstance::advanceFrame(float& pending)
{
    const float left = m_set->frameTime(m_action) - m_timeInFrame;
    // With frames of 0.05 seconds and 0.03 already spent, 0.06 pending leaves 0.04 for the next
    // frame. Time that does not end the frame is used up whole, which stops the callers' loops.
    if (pending <= left) {
        m_timeInFrame += std::exchange(pending, 0.0F);
        return false;
    }
    pending -= left;
    m_timeInFrame = 0;
    ++m_frame;
    if (ActionSound* sound = ambientSound())
        sound->syncToFrame(m_frame + 1);
    return true;
}

void AnimationInstance::stepFrame(float& pending)
{
    advanceFrame(pending);
    // Tried at every call, not just at the end of a frame. If setAction refuses, the request stays
    // and is tried again.
    if (m_requested != kNoAction) {
        setAction(m_requested);
    } else if (m_frame >= frameCount()) {
        const Action next = actionAfter(m_action);
        // If the set lacks the successor, the action repeats: Attack1 without an Attack2 is
        // followed by Attack1.
        setAction(next == kNoAction || hasAction(next) ? next : m_action);
    }
}

void AnimationInstance::stepMove(float& pending)
{
    // Set before any setAction below, as a moving figure may be interrupted in whatever it does.
    m_moving = true;
    const bool busy = isAttack(m_action) || m_action == Action::Death || m_action == Action::Victory;
    // A request for what it is already doing is passed over, or it would start again at every
    // step.
    if (m_requested != kNoAction && m_requested != m_action)
        setAction(m_requested);
    // Without a run of its own, a set would restart its default at every step.
    else if (m_action != Action::Run && !busy && hasAction(Action::Run))
        setAction(Action::Run);

    moveTowardsTarget(pending);

    // Moving does not use up the time on its own: the same time drives the frames, and this loop
    // spends it. Reaching the target is therefore handled by arrive at the next advance.
    while (hasAction(m_action) && advanceFrame(pending)) {
        ActionSound* shared = m_set->sharedSound(m_action);
        if (ambientSound())
            platform::debugLine("m_iCurrFrame = " + std::to_string(m_frame + 1) + " \n");
        else if (shared && !isContinuous() && !shared->isPlaying())
            shared->play();
        if (m_frame >= frameCount())
            setAction(m_action);
    }
}

void AnimationInstance::moveTowardsTarget(float& pending)
{
    const engine::Point way = m_target - m_position;
    // Height counts double, as in directionFromDelta. A way of (64, 32) is about 90.5 long and
    // takes about 0.6 seconds at speed 150; it is worked out anew from what is left of the way.
    const float duration = static_cast<float>(std::hypot(way.x, 2 * way.y) / m_set->speed());
    m_timeAcross += way.x != 0 ? pending : 0;
    m_timeDown += way.y != 0 ? pending : 0;

    if ((way.x != 0 && duration > m_timeAcross) || (way.y != 0 && duration > m_timeDown)) {
        creep(m_position.x, way.x, m_timeAcross, duration);
        creep(m_position.y, way.y, m_timeDown, duration);
    } else {
        m_position = m_target;
        pending = std::max(pending - duration, 0.0F);
    }
}

void AnimationInstance::arrive()
{
    // m_moving is still true here, so that the run can be broken off at once. Without a request
    // this leads back to the default.
    if (!stay)
        setAction(m_requested);
    m_moving = false;
}

void AnimationInstance::setAction(Action action)
{
    const bool ended = m_frame >= frameCount();
    // Refusing changes nothing, so a request outlives it.
    if (!ended && !mayInterrupt(action))
        return;
    // A fidget takes the place of the default only when nothing else was asked for and the calm
    // has run out.
    if (m_action == Action::Default && action == kNoAction && m_fidgetCountdown < 0) {
        restartFidgetCountdown();
        action = Action::Fidget;
    }

    // Worked out before enter, since isContinuous looks at the present action.
    const bool repeatsSilently = action == m_action && isContinuous();
    if (ActionSound* sound = ambientSound(); sound && (action != m_action || repeatsSilently))
        sound->pause();

    if (m_action == Action::Death)
        m_visible = false;
    if (ended && (m_action == Action::Death || (m_action == Action::Fortify && action == kNoAction))) {
        // Returns without entering anything, so the figure is held: of 10 frames, index 10 goes
        // back to 9. A fortified figure is held only while no other action is asked for.
        m_frame = frameCount() - 1;
        return;
    }

    enter(action, 0);
    if (!repeatsSilently)
        startSound();
}

bool AnimationInstance::mayInterrupt(Action action) const
{
    if (m_moving || action == Action::Death)
        return true;
    // The first stroke of an attack holds off the other two until it ends but yields to anything
    // else. Those two, labour and the like are played to their end unless the figure is moving or
    // must die.
    switch (m_action) {
    case Action::Run: return true;
    case Action::Attack1: return action != Action::Attack2 && action != Action::Attack3;
    case Action::Fortify: return action != kNoAction && action != Action::Fortify;
    case Action::Default:
    case Action::Fidget: return action != Action::Default;
    default: return false;
    }
}

/// Whether the present action's sound is heard only as it begins, however often it is repeated.
bool AnimationInstance::isContinuous() const
{
    return isHeldAtEnd(m_action) || isWork(m_action) || (flies && m_action == Action::Run);
}

void AnimationInstance::enter(Action action, int frame)
{
    // The action is set before the frame, because frameCount answers for the present action.
    m_action = hasAction(action) ? action : Action::Default;
    m_requested = kNoAction;
    m_frame = std::clamp(frame, 0, frameCount() - 1);
    m_timeInFrame = 0;
}

void AnimationInstance::startSound()
{
    if (!m_set || (fidgetsQuietly && m_action == Action::Fidget))
        return;
    if (ActionSound* own = ambientSound()) {
        // A repeated ambient sound that is still playing runs on, where a shared sound is told to
        // play each time.
        if (!own->isPlaying())
            own->play();
    } else if (ActionSound* shared = m_set->sharedSound(m_action)) {
        shared->play();
    }
}

void AnimationInstance::restartFidgetCountdown()
{
    // A draw of 234 after the remainder gives 90 + 23.4, so 113.4 seconds of calm.
    m_fidgetCountdown = kShortestCalm + static_cast<float>(m_rand() % kCalmSpreadTenths) / 10;
}

} // namespace interface
