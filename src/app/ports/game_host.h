/*
 * Declares the rules' host as a thin layer over the interface context, with a nesting count for
 * the wait cursor.
 */
#pragma once

#include "platform/backend.h"
#include "rules/ports/host.h"

namespace interface {
class Context;
}

namespace app {

/// The running program, as the rules see it.
class GameHost final : public rules::Host {
public:
    // Only keeps the reference, since GameShell builds this object before the context itself.
    explicit GameHost(interface::Context& context) : m_context(context) {}

    void pumpNonInputMessages() override;
    void pumpAllMessages() override;

    void setBusy(bool busy) override;
    bool beginProgress(int steps, bool centred) override;
    void advanceProgress(int steps, std::string_view text) override;
    void endProgress() override;
    void errorBox(std::string_view title, std::string_view text) override;
    void debugLine(std::string_view text) override;

    std::string label(rules::Label label) const override;
    int language() const override;
    rules::GovernorSettings governorDefaults() const override;
    int largestPalacePartCount() const override;
    void autosave() override;

private:
    interface::Context& m_context;
    int m_busyDepth = 0;
    // Has a value while m_busyDepth is above 0; resetting it ends the wait cursor's scope.
    std::optional<platform::ScopedCursor> m_waitCursor;
};

} // namespace app
