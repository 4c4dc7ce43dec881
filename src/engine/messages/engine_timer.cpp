/*
 * Turns elapsed time into callbacks by way of the window's message queue. A running timer is
 * listed with the MessagePump, which has it post a message once its deadline has passed and hands
 * that message back to it as a tick. At most one tick is pending at a time, and each arming takes
 * a new id, so a message from an earlier run matches no timer.
 */
#include "engine/messages/engine_timer.h"

#include "engine/engine.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Milliseconds kShortestRetriedInterval = 50;

platform::Microseconds periodOf(Milliseconds interval)
{
    // At least 1 ms, so that an interval of 0 cannot make postIfDue divide by zero.
    return std::max(interval, 1) * platform::kMillisecond;
}

} // namespace

void EngineTimer::configure(Milliseconds interval, Callback callback)
{
    stop();
    m_interval = interval;
    m_callback = std::move(callback);
}

Status EngineTimer::start()
{
    return arm(false);
}

Status EngineTimer::startOnce()
{
    return arm(true);
}

Status EngineTimer::startRepeating(Milliseconds interval, Callback callback)
{
    configure(interval, std::move(callback));
    return start();
}

Status EngineTimer::startOnce(Milliseconds delay, Callback callback)
{
    configure(delay, std::move(callback));
    return startOnce();
}

void EngineTimer::stop()
{
    if (!isRunning())
        return;
    disarm();
    if (m_engine.isStarted() && !(m_once && retries()))
        m_engine.messages().dropPendingTicks();
}

Status EngineTimer::arm(bool once)
{
    if (!m_callback)
        return Status::NotInitialised;
    if (isRunning())
        disarm();
    MessagePump& pump = m_engine.messages();
    m_id = ++pump.m_lastTimerId;
    m_once = once;
    m_deadline = platform::backend().now() + periodOf(m_interval);
    pump.m_runningTimers.push_back(this);
    return Status::Ok;
}

void EngineTimer::disarm()
{
    if (std::exchange(m_tickPending, false) && m_engine.isStarted())
        m_engine.graphics().removeUserMessages(m_id);
    std::erase(m_engine.messages().m_runningTimers, this);
    m_id = 0;
}

bool EngineTimer::retries() const
{
    return m_interval >= kShortestRetriedInterval;
}

void EngineTimer::postIfDue(std::int64_t now)
{
    if (now < m_deadline)
        return;
    const platform::Microseconds period = periodOf(m_interval);
    // Moves on by whole periods to a time after now, which keeps the rhythm: a deadline of 100
    // with a period of 100 becomes 400 when now is 350.
    m_deadline += ((now - m_deadline) / period + 1) * period;
    if (!std::exchange(m_tickPending, true))
        m_engine.graphics().postUserMessage(m_id);
}

void EngineTimer::receiveTick(bool dropped)
{
    m_tickPending = false;
    // Disarmed before the callback, which may start the timer again or destroy it.
    if (m_once && !(dropped && retries()))
        disarm();
    if (!dropped) {
        // A copy, because the callback may replace itself or destroy this timer.
        const Callback callback = m_callback;
        callback();
    }
}

} // namespace engine
