/*
 * Answers what the rules ask of the running program by passing it on to the interface context, the
 * platform or the saved game code. Only setBusy keeps state here.
 */
#include "app/ports/game_host.h"

#include "engine/engine.h"
#include "interface/context.h"
#include "interface/ports/screens.h"
#include "interface/settings/settings.h"
#include "interface/style/progress.h"
#include "platform/process.h"
#include "rules/game/saved_game.h"

namespace app {

void GameHost::pumpNonInputMessages()
{
    m_context.engine().messages().pumpNonInputMessages();
}

void GameHost::pumpAllMessages()
{
    m_context.engine().messages().pumpAllMessages();
}

void GameHost::setBusy(bool busy)
{
    // Calls nest: after true, true, false the depth is 1 and the wait cursor stays, and the next
    // false removes it. Each true therefore needs its own false.
    m_busyDepth += busy ? 1 : -1;
    if (m_busyDepth == 0)
        m_waitCursor.reset();
    else if (!m_waitCursor)
        m_waitCursor.emplace(platform::Cursor::Wait);
}

bool GameHost::beginProgress(int steps, bool centred)
{
    using Placement = interface::Progress::Placement;
    return m_context.progress().beginProgress(steps, centred ? Placement::Centred : Placement::AtFoot);
}

void GameHost::advanceProgress(int steps, std::string_view text)
{
    m_context.progress().advanceProgress(steps, text);
}

void GameHost::endProgress()
{
    m_context.progress().endProgress();
}

void GameHost::errorBox(std::string_view title, std::string_view text)
{
    platform::backend().messageBox(title, text);
}

void GameHost::debugLine(std::string_view text)
{
    platform::debugLine(text);
}

std::string GameHost::label(rules::Label label) const
{
    return m_context.label(label);
}

int GameHost::language() const
{
    return m_context.settings().record.language;
}

rules::GovernorSettings GameHost::governorDefaults() const
{
    return m_context.settings().record.governor;
}

int GameHost::largestPalacePartCount() const
{
    // The rewards screen must be plugged in before the rules ask this.
    return m_context.screens().rewards->largestPalacePartCount();
}

void GameHost::autosave()
{
    // Saves whichever game the context holds at the moment, so a loaded game is followed.
    rules::autosave(m_context.game(), m_context.engine().paths());
}

} // namespace app
