// Which goods a player has, and their passing between players.
#include "base/math.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

/// False for -1, and for a slot that has never been in the game.
bool keepsTrackOf(const Leader& player, int good)
{
    // A slot whose `goodAccess` is empty fails this test for every good, so callers can index
    // `goodAccess[good]` once it has passed.
    return base::inRange(good, std::ssize(player.goodAccess));
}

template <typename Predicate>
int countFlows(const Leader& player, int good, core::PlayerSet partners, Predicate matches)
{
    // A player out of the game counts 0 even if flows are still on its record.
    if (!keepsTrackOf(player, good) || !player.isAlive())
        return 0;
    int count = 0;
    for (const int partner : partners)
        count += matches(player.goodAccess[good][partner]) ? 1 : 0;
    return count;
}

/// Whether `countFlows` would count any, without counting them all.
template <typename Predicate>
bool anyFlow(const Leader& player, int good, core::PlayerSet partners, Predicate matches)
{
    if (!keepsTrackOf(player, good) || !player.isAlive())
        return false;
    for (const int partner : partners) {
        if (matches(player.goodAccess[good][partner]))
            return true;
    }
    return false;
}

// Here the partner is fixed and the goods vary, so it is the partner that must be living. Slots
// that track no goods give false.
template <typename Predicate>
bool anyFlowWith(const Leader& player, int other, Predicate matches)
{
    return player.state.isLiving(other) &&
           std::any_of(player.goodAccess.begin(), player.goodAccess.end(),
                       [&](const PerPlayer<GoodAccess>& flows) { return matches(flows[other]); });
}

bool arrives(const GoodAccess& flow)
{
    return flow.arrives();
}

// `receiving` is seen from the side of the player whose record this is, so the two ends of one
// delivery hold opposite values.
void openFlow(GoodAccess& flow, bool receiving)
{
    flow.active = true;
    flow.receiving = receiving;
}

} // namespace

bool Leader::hasOwnGood(int good) const
{
    return keepsTrackOf(*this, good) && goodAccess[good][id].arrives();
}

bool Leader::hasGood(int good) const
{
    // The set includes the player itself while it lives, so a source in its own use counts as well
    // as a delivery.
    return anyFlow(*this, good, state.livingNations(), arrives);
}

int Leader::countLuxuries() const
{
    int count = 0;
    for (int good = 0; good < state.scenario.goodCount(); ++good) {
        if (state.scenario.goods[good].isLuxury() && hasGood(good))
            ++count;
    }
    return count;
}

int Leader::countGoodSources(int good) const
{
    // Without the player's own entry, one that uses its own source and is supplied by two others
    // gets 2.
    return countFlows(*this, good, state.livingNations().without(id), arrives);
}

int Leader::countGoodClients(int good) const
{
    return countFlows(*this, good, state.livingNations(),
                      [](const GoodAccess& flow) { return flow.active && !flow.receiving; });
}

bool Leader::hasAnyGoodFrom(int other) const
{
    return anyFlowWith(*this, other, [](const GoodAccess& flow) { return flow.active; });
}

bool Leader::receivesGoodFrom(int other) const
{
    return anyFlowWith(*this, other, arrives);
}

bool Leader::canTradeWith(int other, bool refuseAtWar) const
{
    const core::PlayerSet nations = state.livingNations();
    // The test that `other` is living comes before everything that is looked up by its slot.
    if (!nations.has(id) || !nations.has(other) || !hasContact(other) || (refuseAtWar && isAtWarWith(other)))
        return false;
    const Leader& partner = state.leader(other);
    return embargoPartners[other].none() && partner.embargoPartners[id].none() &&
           state.network.areConnected(capital(), partner.capital(), -1);
}

bool Leader::canGiveGood(int other, int good, GoodTerms terms) const
{
    if (!keepsTrackOf(*this, good))
        return false;
    const Leader& receiver = state.leader(other);
    if (!receiver.hasTech(state.scenario.goods[good].requiredTech) || receiver.hasGood(good))
        return false;
    // Without `needRoute` all of `canTradeWith` is skipped: contact and embargoes as well as the
    // route and the war.
    if (terms.needRoute && !canTradeWith(other, terms.refuseAtWar))
        return false;
    // One partner gets a good once at most. With nothing spare, the source in the giver's own use
    // may still go, unless `fromSpareOnly` forbids it.
    return !goodAccess[good][other].active &&
           (goodSupply[good] > 0 || (!terms.fromSpareOnly && goodAccess[good][id].active));
}

bool Leader::canReceiveGood(int other, int good, GoodTerms terms) const
{
    return state.leader(other).canGiveGood(id, good, terms);
}

bool Leader::giveGood(int other, int good)
{
    if (!canGiveGood(other, good, {}))
        return false;
    // `goodSupply` leaves out the source in the player's own use. From 2 spare, 1 is left and own
    // use goes on; from 0, the giver itself goes without.
    if (goodSupply[good] > 0)
        --goodSupply[good];
    else
        goodAccess[good][id].active = false;
    // Each player keeps its own record of the delivery, so both ends must change together, here
    // and in `takeBackGood`.
    openFlow(goodAccess[good][other], false);
    openFlow(state.leader(other).goodAccess[good][id], true);
    return true;
}

bool Leader::takeBackGood(int other, int good)
{
    Leader& receiver = state.leader(other);
    if (!keepsTrackOf(*this, good) || !keepsTrackOf(receiver, good) || !goodAccess[good][other].active)
        return false;
    if (receiver.isLocal() && !state.prompter.isNegotiating())
        state.notifier.popup("LOSTGOOD", {state.scenario.goods[good].name});

    goodAccess[good][other].active = false;
    receiver.goodAccess[good][id].active = false;
    // Own use is restored before the spare count grows. If the last source had been given, own use
    // reopens and the supply stays 0; if own use never stopped, a supply of 1 becomes 2.
    if (GoodAccess& ownUse = goodAccess[good][id]; ownUse.active)
        ++goodSupply[good];
    else
        openFlow(ownUse, true);
    return true;
}

} // namespace rules
