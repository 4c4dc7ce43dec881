#pragma once

#include "rules/game/invariants.h"
#include "tests/rules/support/tiny_game.h"

namespace rules {

/// Three nations with a capital each. Every test must leave their relations two-sided.
class DiplomacyGame : public TinyGame {
protected:
    void TearDown() override { EXPECT_THAT(findBrokenInvariants(state), testing::IsEmpty()); }

    void conclude(int one, const IntList& fromOne, int other, const IntList& fromOther)
    {
        player(one).registerDeal(other, fromOther, fromOne);
        player(other).registerDeal(one, fromOne, fromOther);
    }

    /// Both give the same.
    void agree(int one, int other, const DealItem& item) { conclude(one, {item}, other, {item}); }

    Leader& human = player(kHuman);
    Leader& rival = player(kRival);
    Leader& third = player(kThird);
    City& humanCapital = addCity(kHuman, {10, 20});
    City& rivalCapital = addCity(kRival, kCentre, 4);
    City& thirdCapital = addCity(kThird, {30, 28});
};

} // namespace rules
