/*
 * Keeps the roles that widgets hold on the desktop and answers who gets the keys. The roles are
 * plain pointers, so they have to be cleared before a widget goes away: releaseHolds drops what a
 * widget or its descendants hold of the mouse and the hint, while forget clears the remaining
 * roles and compares with the widget itself only.
 */
#include "engine/widgets/desktop.h"

#include "base/text.h"
#include "engine/engine.h"
#include "engine/widgets/widget.h"

namespace engine {

void Desktop::setMainWidget(Widget* widget)
{
    m_mainWidget = widget;
    if (!widget)
        return;
    widget->moveTo({});
    m_engine.graphics().setWindowPos(widget->windowRect());
}

Widget* Desktop::findVisible(std::string_view name) const
{
    for (const Layer& layer : buildDrawOrder())
        if (base::equalsIgnoreCase(layer.widget->name(), name))
            return layer.widget;
    return nullptr;
}

Widget* Desktop::keyTarget() const
{
    Widget* target = m_defaultKeyTarget;
    // Without a modal widget the popup target is ignored, even when set.
    if (modalWidget())
        target = m_popupKeyTarget ? m_popupKeyTarget : modalWidget();
    return target && target->isVisible() ? target : nullptr;
}

void Desktop::noteTyped(char character)
{
    constexpr std::string_view kStatisticsWord = "eybrts";
    m_typed += character;
    // Drops the oldest character, so the buffer never outgrows the word and a match can begin at
    // any keystroke.
    if (m_typed.size() > kStatisticsWord.size())
        m_typed.erase(0, 1);
    if (const auto& toggle = m_engine.messages().hooks().toggleNetworkStatistics; toggle && m_typed == kStatisticsWord)
        toggle();
}

void Desktop::releaseHolds(Widget& widget)
{
    // Descendants count too, since hiding a parent takes them off the screen with it.
    const auto isWithin = [&](const Widget* holder) {
        return holder && (holder == &widget || widget.isAncestorOf(*holder));
    };
    widget.releaseCursorClip();
    if (isWithin(m_hintOwner))
        hideWidgetHint();
    if (isWithin(m_press.widget))
        m_press = {};
    if (isWithin(m_drag.widget))
        m_drag = {};
    widget.releaseMouse();
}

void Desktop::forget(Widget& widget)
{
    for (Widget** role : {&m_mainWidget, &m_defaultKeyTarget, &m_popupKeyTarget, &m_hovered, &m_capture})
        if (*role == &widget)
            *role = nullptr;
    std::erase_if(m_modalStack, [&](const ModalEntry& entry) { return entry.widget == &widget; });
    // Losing its owner does not end a modal widget; its entry stays, with nobody beside it taking
    // the mouse.
    for (ModalEntry& entry : m_modalStack)
        if (entry.owner == &widget)
            entry.owner = nullptr;
    if (m_cursorOwner == &widget)
        moveSoftwareCursor(nullptr, {});
}

} // namespace engine
