/*
 * Dispatches window messages in several selections and works the timers in between. Due timers
 * post their ids to the queue as user messages, which come back through deliverTick and reach the
 * callback. The loops run by drain set m_draining, under which ticks are dropped instead of
 * calling back; stream and network hooks run at each of their steps, so that both are served
 * during a long loop.
 */
#include "engine/messages/message_pump.h"

#include "base/scoped_value.h"
#include "engine/engine.h"
#include "engine/messages/engine_timer.h"

#include <algorithm>

namespace engine {
namespace {

/// Runs those of the hooks that are set, in order.
template <typename... Hook>
void run(const Hook&... hooks)
{
    // Each is copied, since it may unset itself.
    ((hooks ? Hook(hooks)() : void()), ...);
}

} // namespace

template <typename Step>
void MessagePump::drain(Step step)
{
    const base::ScopedValue draining(m_draining, true);
    while (step()) {
    }
}

bool MessagePump::pumpOrWaitMessage(Deadline deadline)
{
    // A dialog opened from inside a draining loop still needs its timers.
    const base::ScopedValue draining(m_draining, false);
    zdraw::GraphicsInterface& graphics = m_engine.graphics();

    // Ticks go before all else, so a callback that outlasts its interval would shut out input and painting.
    if (std::exchange(m_justTicked, false) && graphics.pumpMessage())
        return true;
    // Posting moves each deadline that has passed beyond now, so the wait below is not given one
    // that is already over.
    postDueTimers();
    return graphics.waitMessage(earliestOf(deadline));
}

bool MessagePump::pumpOneMessage()
{
    run(m_hooks.updateStream, m_hooks.keepNetwork, m_hooks.sendNetwork);
    // A drain posts no further ticks, since a short timer could then feed the loop for ever.
    if (!m_draining)
        postDueTimers();
    return m_engine.graphics().pumpOldestMessage();
}

bool MessagePump::pumpOnePaintMessage()
{
    run(m_hooks.updateStream, m_hooks.keepNetwork, m_hooks.sendNetwork);
    return m_engine.graphics().pumpPaint();
}

void MessagePump::pumpAllMessages()
{
    // What is due now is posted and then dropped by the loop, so a short one-shot timer ends here
    // without its callback.
    postDueTimers();
    drain([this] {
        run(m_hooks.updateStream, m_hooks.sendNetwork, m_hooks.keepNetwork);
        return m_engine.graphics().pumpMessage();
    });
    run(m_hooks.sendNetwork);
}

void MessagePump::pumpNonInputMessages()
{
    postDueTimers();
    drain([this] { return pumpOneMessage(); });
    run(m_hooks.sendNetwork, m_hooks.keepNetwork);
}

void MessagePump::pumpPaintMessages()
{
    drain([this] { return pumpOnePaintMessage(); });
}

void MessagePump::pumpKeyMessages()
{
    drain([this] {
        run(m_hooks.updateStream, m_hooks.keepNetwork);
        return m_engine.graphics().pumpKey();
    });
    run(m_hooks.sendNetwork);
}

void MessagePump::pumpMouseMessages()
{
    drain([this] {
        run(m_hooks.updateStream, m_hooks.keepNetwork);
        return m_engine.graphics().pumpMouse();
    });
    run(m_hooks.sendNetwork);
}

void MessagePump::flushInput()
{
    m_engine.graphics().flushKeys();
    run(m_hooks.keepNetwork);
    m_engine.graphics().flushMouse();
    m_engine.desktop().forgetMouseHolders();
    run(m_hooks.keepNetwork, m_hooks.keepNetwork);
}

void MessagePump::postDueTimers()
{
    if (m_runningTimers.empty())
        return;
    const platform::Microseconds now = platform::backend().now();
    for (EngineTimer* timer : m_runningTimers)
        timer->postIfDue(now);
}

MessagePump::Deadline MessagePump::earliestOf(Deadline deadline) const
{
    // With no deadline and timers due at 300 and 200 the result is 200; with no timers the
    // deadline is returned as it came.
    for (const EngineTimer* timer : m_runningTimers)
        deadline = std::min(deadline.value_or(timer->m_deadline), timer->m_deadline);
    return deadline;
}

void MessagePump::deliverTick(std::uint64_t timerId)
{
    const auto timer = std::ranges::find(m_runningTimers, timerId, &EngineTimer::m_id);
    if (timer == m_runningTimers.end())
        return;
    (*timer)->receiveTick(m_draining);
    // Set after the callback, because a pump nested in it would clear the flag. The timer may be
    // destroyed by now, so it is not touched again.
    m_justTicked = true;
}

void MessagePump::dropPendingTicks()
{
    // Ticks delivered under this flag do not call back: repeating timers run on, long one-shot
    // timers stay armed and short ones end.
    const base::ScopedValue draining(m_draining, true);
    m_engine.graphics().drainUserMessages();
}

} // namespace engine
