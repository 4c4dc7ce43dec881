/*
 * Hands control between two threads through one turn variable. Each side gives the turn away and
 * then waits for it, so the flags are touched by one side at a time.
 */
#include "tests/driver/coroutine.h"

#include <utility>

namespace test {

Coroutine::Coroutine(std::function<void()> body)
    : m_thread([this, body = std::move(body)] {
          await(Turn::Body);
          try {
              if (!m_cancelled)
                  body();
          } catch (...) {
              m_escaped = std::current_exception();
          }
          m_ended = true;
          give(Turn::Caller);
      })
{}

Coroutine::~Coroutine()
{
    // A body that never started is skipped; a paused one leaves by `Cancelled`, which the thread's
    // function catches.
    m_cancelled = true;
    give(Turn::Body);
    m_thread.join();
}

void Coroutine::resume()
{
    if (m_ended)
        return;
    give(Turn::Body);
    await(Turn::Caller);
    // Cleared as it is thrown, so it escapes once.
    if (m_escaped)
        std::rethrow_exception(std::exchange(m_escaped, nullptr));
}

void Coroutine::pause()
{
    if (!m_cancelled) {
        give(Turn::Caller);
        await(Turn::Body);
    }
    // Destructors may pause too while the body is being unwound.
    if (m_cancelled && std::uncaught_exceptions() == 0)
        throw Cancelled{};
}

void Coroutine::give(Turn turn)
{
    const std::lock_guard lock(m_mutex);
    m_turn = turn;
    m_turnChanged.notify_all();
}

void Coroutine::await(Turn turn)
{
    std::unique_lock lock(m_mutex);
    m_turnChanged.wait(lock, [&] { return m_turn == turn; });
}

} // namespace test
