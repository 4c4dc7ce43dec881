#include "screens/common/paced_loop.h"

#include "engine/engine.h"
#include "engine/messages/message_pump.h"
#include "engine/widgets/desktop.h"
#include "engine/widgets/widget.h"

#include <algorithm>

namespace screens {

PacedLoop::PacedLoop(engine::Widget& screen, engine::Milliseconds period)
    : m_screen(screen), m_period(std::max(period, 1))
{}

engine::Milliseconds PacedLoop::now()
{
    return static_cast<engine::Milliseconds>(platform::backend().milliseconds());
}

void PacedLoop::run(const std::function<bool(engine::Milliseconds elapsed)>& frame)
{
    platform::Backend& clock = platform::backend();
    engine::Desktop& desktop = m_screen.desktop();
    engine::Widget* const formerTarget = desktop.defaultKeyTarget();
    desktop.setDefaultKeyTarget(&m_screen);
    const platform::Microseconds start = clock.now();
    const platform::Microseconds period = m_period * platform::kMillisecond;
    platform::Microseconds nextFrame = start;
    const engine::MessagePump& messages = m_screen.engine().messages();
    unsigned inputSeen = messages.inputCount();
    // The screen is modal meanwhile, so that it has the input and whoever waits on the program sees it open. The
    // modal loop comes back here at least once a display frame, and at once after any input.
    m_screen.runModal(engine::ModalMode::Loop, [&] {
        // Input is answered at once, so that a key that ends the screen does not wait for the frame.
        if (clock.now() < nextFrame && messages.inputCount() == inputSeen)
            return true;
        inputSeen = messages.inputCount();
        if (!frame(static_cast<engine::Milliseconds>((clock.now() - start) / platform::kMillisecond)))
            return false;
        // A slow frame does not make the next ones come faster to catch up.
        nextFrame = std::max(nextFrame + period, clock.now());
        return true;
    });
    desktop.setDefaultKeyTarget(formerTarget);
}

} // namespace screens
