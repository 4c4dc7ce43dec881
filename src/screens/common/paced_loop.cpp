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
    engine::MessagePump& messages = m_screen.engine().messages();
    engine::Desktop& desktop = m_screen.desktop();
    engine::Widget* const formerTarget = desktop.defaultKeyTarget();
    desktop.setDefaultKeyTarget(&m_screen);
    const struct GiveKeysBack {
        engine::Desktop& desktop;
        engine::Widget* target;
        ~GiveKeysBack() { desktop.setDefaultKeyTarget(target); }
    } giveKeysBack{desktop, formerTarget};
    const platform::Microseconds start = clock.now();
    const platform::Microseconds period = m_period * platform::kMillisecond;
    platform::Microseconds nextFrame = start;
    while (true) {
        if (clock.now() >= nextFrame) {
            if (!frame(static_cast<engine::Milliseconds>((clock.now() - start) / platform::kMillisecond)))
                return;
            // A slow frame does not make the next ones come faster to catch up.
            nextFrame = std::max(nextFrame + period, clock.now());
            messages.pumpMouseMessages();
            messages.pumpKeyMessages();
            messages.pumpPaintMessages();
            continue;
        }
        // Whatever arrives meanwhile is handled at once; the frame comes on time.
        messages.pumpOrWaitMessage(nextFrame);
    }
}

} // namespace screens
