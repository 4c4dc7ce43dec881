#pragma once

#include "engine/types.h"

#include <functional>
#include <optional>

namespace engine {

/// Runs a callback from the message pumps, repeatedly or once. Ticks that fall while the program is busy are lost, not
/// queued. The callback may stop, restart or destroy its timer.
class EngineTimer {
public:
    using Callback = std::function<void()>;

    explicit EngineTimer(Engine& engine) : m_engine(engine) {}
    EngineTimer(const EngineTimer&) = delete;
    EngineTimer& operator=(const EngineTimer&) = delete;
    ~EngineTimer() { stop(); }

    /// Stops the timer and sets what `start` and `startOnce` will use.
    void configure(Milliseconds interval, Callback callback);
    /// `NotInitialised` without a callback.
    Status start();
    /// From 50 ms up, a tick that a draining pump drops is tried again an interval later; a shorter one is lost.
    Status startOnce();

    Status startRepeating(Milliseconds interval, Callback callback);
    Status startOnce(Milliseconds delay, Callback callback);

    /// Stopping any but a long one-shot timer also swallows the ticks that other timers have pending.
    void stop();
    /// Stops and forgets the callback.
    void reset() { configure(0, nullptr); }
    bool isRunning() const { return m_id != 0; }

private:
    friend class MessagePump;

    Status arm(bool once);
    void disarm();
    bool retries() const;
    void postIfDue(std::int64_t now);
    void receiveTick(bool dropped);

    Engine& m_engine;
    Callback m_callback;
    Milliseconds m_interval = 0;
    std::uint64_t m_id = 0;
    std::int64_t m_deadline = 0;
    bool m_once = false;
    bool m_tickPending = false;
};

} // namespace engine
