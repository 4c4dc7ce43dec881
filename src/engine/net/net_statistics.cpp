/*
 * Shows a session's table as plain text in a strip along the left edge of the screen. `toggle`
 * builds the window anew each time it opens, and `draw` reads the session afresh, keeping no copy
 * of its figures.
 */
#include "engine/net/net_statistics.h"

#include "engine/engine.h"
#include "engine/net/net_session.h"

namespace engine {

void NetStatistics::toggle()
{
    constexpr int kWidth = 240;
    constexpr int kFontSize = 12;
    if (isShown()) {
        hide();
        return;
    }
    setName("NET_STATISTICS");
    m_font.create(engine(), "Arial", kFontSize);
    setupInRect(Rect::at(0, 0, kWidth, engine().screenSize().height));
    show();
}

void NetStatistics::draw()
{
    canvas().clear(Colour::index(0));
    canvas().setFonts(m_font);
    canvas().setTextColours(Colour::index(255), Colour::index(0), {2, 2});
    Point at{3, 3};
    const auto line = [&](const std::string& text) {
        canvas().drawText(text, at);
        at.y += canvas().lineHeight();
    };
    const auto value = [&](const std::string& label, std::int64_t number) { line(label + std::to_string(number)); };

    value("Host ID: ", m_session.hostId());
    value("Local ID: ", m_session.localId());
    // The index is the place in the table, which also decides who follows the host.
    for (int index = 0; const PlayerRecord& player : m_session.players()) {
        line(std::to_string(index++) + ".   " + player.name);
        value("Guaranteed count: ", player.guaranteedCount);
        // Prints 1 while an acknowledgement from this player is awaited, otherwise 0.
        value("Sending: ", m_session.isAwaited(player.id));
        value("Average reply time: ", player.averageReplyTime);
        // 0 stands for a player not heard from yet.
        value("Last time: ", player.lastHeard.value_or(0));
        value("Flags: ", player.flags.bits());
    }
}

} // namespace engine
