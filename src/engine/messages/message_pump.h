#pragma once

#include "engine/types.h"
#include "platform/backend.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class EngineTimer;

/// How the game, the stream player and the network layer take part in pumping. Any of them may be unset.
struct PumpHooks {
    std::function<void()> updateStream;
    std::function<void()> sendNetwork;
    std::function<void()> keepNetwork;
    /// Runs when "eybrts" has been typed.
    std::function<void()> toggleNetworkStatistics;
    /// Runs after every key event and every press of a mouse button.
    std::function<void()> afterInputHook;
    /// The desktop asks the program to end.
    std::function<void()> closeRequest;
};

/// The only place from which window messages are dispatched and timers run. Any of these may run any handler.
/// The loops that dispatch everything pending drop the timers' ticks meanwhile.
class MessagePump {
public:
    using Deadline = std::optional<platform::Microseconds>;

    explicit MessagePump(Engine& engine) : m_engine(engine) {}

    PumpHooks& hooks() { return m_hooks; }

    /// Dispatches one message. When there is none it sleeps until one arrives, a timer is due or the deadline comes,
    /// and answers false.
    bool pumpOrWaitMessage(Deadline deadline = {});
    /// Dispatches the oldest message that is not input, if there is one.
    bool pumpOneMessage();
    /// Dispatches one paint, if one is pending.
    bool pumpOnePaintMessage();

    void pumpAllMessages();
    void pumpNonInputMessages();
    void pumpPaintMessages();
    void pumpKeyMessages();
    void pumpMouseMessages();

    /// Discards the pending keyboard and mouse messages, and forgets who holds the mouse.
    void flushInput();

    /// How many key and mouse messages have been dispatched so far.
    unsigned inputCount() const { return m_inputCount; }

private:
    friend class EngineTimer;
    friend class EventSink;

    template <typename Step>
    void drain(Step step);
    void postDueTimers();
    Deadline earliestOf(Deadline deadline) const;
    void deliverTick(std::uint64_t timerId);
    void dropPendingTicks();

    Engine& m_engine;
    PumpHooks m_hooks;
    std::vector<EngineTimer*> m_runningTimers;
    std::uint64_t m_lastTimerId = 0;
    bool m_draining = false;
    bool m_justTicked = false;
    unsigned m_inputCount = 0;
};

} // namespace engine
