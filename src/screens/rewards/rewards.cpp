/*
 * Puts the four reward screens behind the one port through which they are opened. `makeRewards`
 * builds them together around a shared context, and each call is then handed on to the screen that
 * it concerns.
 */
#include "screens/rewards/rewards.h"

#include "screens/rewards/new_era_splash.h"
#include "screens/rewards/palace_view.h"
#include "screens/rewards/spaceship_view.h"
#include "screens/rewards/wonder_splash.h"

namespace screens {
namespace {

class Rewards final : public interface::RewardScreens {
public:
    explicit Rewards(interface::Context& context)
        : m_palace(context), m_spaceship(context), m_wonderSplash(context), m_eraSplash(context)
    {}

    void openPalace(int player) override { m_palace.open(player); }
    int largestPalacePartCount() const override { return m_palace.largestPartCount(); }
    void openSpaceship(bool launching) override { m_spaceship.open(launching); }
    void showWonderSplash(int wonder, const rules::City& city) override { m_wonderSplash.show(wonder, city); }
    void showEraSplash(int era) override { m_eraSplash.show(era); }

private:
    // Kept between openings, so the palace's largest part count can still be asked for after its
    // screen has closed.
    PalaceView m_palace;
    SpaceshipView m_spaceship;
    WonderSplash m_wonderSplash;
    NewEraSplash m_eraSplash;
};

} // namespace

std::unique_ptr<interface::RewardScreens> makeRewards(interface::Context& context)
{
    return std::make_unique<Rewards>(context);
}

} // namespace screens
