#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace test {

/// A function that can pause anywhere in its calls and hand control back. It has a thread for the sake of its stack,
/// but it and its caller never run at the same time.
class Coroutine {
public:
    /// The body starts at the first `resume`.
    explicit Coroutine(std::function<void()> body);
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    /// Unwinds a body that is still paused.
    ~Coroutine();

    /// Runs the body until it pauses or ends, and rethrows whatever escaped from it.
    void resume();
    /// For the body.
    void pause();

    bool hasEnded() const { return m_ended; }
    /// Whether the caller is the body.
    bool isCurrent() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    struct Cancelled {};

    enum class Turn { Caller, Body };

    void give(Turn turn);
    void await(Turn turn);

    std::mutex m_mutex;
    std::condition_variable m_turnChanged;
    Turn m_turn = Turn::Caller;
    bool m_ended = false;
    bool m_cancelled = false;
    std::exception_ptr m_escaped;
    std::thread m_thread;
};

} // namespace test
