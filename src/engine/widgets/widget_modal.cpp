#include "engine/engine.h"
#include "engine/widgets/widget.h"

#include <algorithm>

namespace engine {
namespace {

constexpr platform::Microseconds kFrameTime = platform::kSecond / 60;

/// Dispatches messages until the next frame is due, the player does something, or `goesOn` answers false.
template <typename GoesOn>
void pumpUntil(MessagePump& pump, platform::Microseconds nextFrame, GoesOn goesOn)
{
    const unsigned inputCount = pump.inputCount();
    do {
        pump.pumpOrWaitMessage(nextFrame);
        if (pump.inputCount() != inputCount || !goesOn())
            return;
    } while (platform::backend().now() < nextFrame);
    // A frame that took too long has left no time for its paint.
    pump.pumpOnePaintMessage();
}

} // namespace

ModalResult Widget::runModal(ModalMode mode, IdleCallback idle, Widget* owner)
{
    Desktop& desk = desktop();
    if (desk.modalDepth() >= Desktop::kDeepestModal)
        return ModalResult::StackFull;
    desk.m_modalStack.push_back({this, owner});
    desk.m_press = {};
    if (desk.m_capture && !hasCapture())
        desk.m_capture->releaseMouse();
    if (owner)
        owner->show();
    if (mode == ModalMode::Loop)
        show();
    m_engine.messages().flushInput();
    desk.showSystemCursor(platform::Cursor::Arrow);
    return mode == ModalMode::Loop ? runModalLoop(idle) : ModalResult::Ended;
}

ModalResult Widget::runModalLoop(const IdleCallback& idle)
{
    // Any call below may destroy this widget, so nothing of it is touched unless it is still the modal one.
    Desktop& desk = desktop();
    MessagePump& pump = m_engine.messages();
    const WidgetRef<> self = this;
    const auto isModal = [&] { return self && desk.modalWidget() == self.get(); };

    while (isModal()) {
        const platform::Microseconds nextFrame = platform::backend().now() + kFrameTime;
        if (!keepModal())
            break;
        if (idle && !idle()) {
            if (Widget* top = desk.modalWidget())
                top->endModal();
            return ModalResult::StoppedByIdle;
        }
        if (!isModal())
            break;
        if (idle || m_animated)
            pumpUntil(pump, nextFrame, isModal);
        else
            pump.pumpOrWaitMessage();
    }
    return ModalResult::Ended;
}

void Widget::endModal()
{
    std::vector<Desktop::ModalEntry>& stack = desktop().m_modalStack;
    const auto entry =
        std::find_if(stack.rbegin(), stack.rend(), [this](const Desktop::ModalEntry& e) { return e.widget == this; });
    if (entry != stack.rend())
        stack.erase(std::next(entry).base());
}

} // namespace engine
