/*
 * Puts the negotiation screen behind the interface's port: the factory returns an adapter that
 * owns one screen, so a call to a leader and a received meeting both open that same screen, whose
 * negotiation tells whether it is open.
 */
#include "screens/negotiation/negotiations.h"

#include "rules/diplomacy/meeting.h"
#include "screens/negotiation/diplomacy_screen.h"

namespace screens {
namespace {

class Negotiations final : public interface::Negotiations {
public:
    explicit Negotiations(interface::Context& context) : m_screen(context) {}

    void openDiplomacy(int other, bool confirmed) override { m_screen.open({.other = other, .confirmed = confirmed}); }
    void receive(const rules::Meeting& meeting) override { m_screen.open(meeting); }
    bool isOpen() const override { return m_screen.negotiation().isOpen(); }

private:
    DiplomacyScreen m_screen;
};

} // namespace

std::unique_ptr<interface::Negotiations> makeNegotiations(interface::Context& context)
{
    return std::make_unique<Negotiations>(context);
}

} // namespace screens
