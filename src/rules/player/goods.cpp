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
    return base::inRange(good, std::ssize(player.m_aGoodAccess));
}

template <typename Predicate>
int countFlows(const Leader& player, int good, core::PlayerSet partners, Predicate matches)
{
    if (!keepsTrackOf(player, good) || !player.isAlive())
        return 0;
    int count = 0;
    for (const int partner : partners)
        count += matches(player.m_aGoodAccess[good][partner]) ? 1 : 0;
    return count;
}

/// Whether `countFlows` would count any, without counting them all.
template <typename Predicate>
bool anyFlow(const Leader& player, int good, core::PlayerSet partners, Predicate matches)
{
    if (!keepsTrackOf(player, good) || !player.isAlive())
        return false;
    for (const int partner : partners) {
        if (matches(player.m_aGoodAccess[good][partner]))
            return true;
    }
    return false;
}

template <typename Predicate>
bool anyFlowWith(const Leader& player, int other, Predicate matches)
{
    return player.state.isLiving(other) &&
           std::any_of(player.m_aGoodAccess.begin(), player.m_aGoodAccess.end(),
                       [&](const PerPlayer<GoodAccess>& flows) { return matches(flows[other]); });
}

bool arrives(const GoodAccess& flow)
{
    return flow.arrives();
}

void openFlow(GoodAccess& flow, bool receiving)
{
    flow.active = true;
    flow.receiving = receiving;
}

} // namespace

bool Leader::hasOwnGood(int good) const
{
    return keepsTrackOf(*this, good) && m_aGoodAccess[good][m_iId].arrives();
}

bool Leader::hasGood(int good) const
{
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
    return countFlows(*this, good, state.livingNations().without(m_iId), arrives);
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
    if (!nations.has(m_iId) || !nations.has(other) || !hasContact(other) || (refuseAtWar && isAtWarWith(other)))
        return false;
    const Leader& partner = state.leader(other);
    return m_auEmbargoPartners[other].none() && partner.m_auEmbargoPartners[m_iId].none() &&
           state.network.areConnected(capital(), partner.capital(), -1);
}

bool Leader::canGiveGood(int other, int good, GoodTerms terms) const
{
    if (!keepsTrackOf(*this, good))
        return false;
    const Leader& receiver = state.leader(other);
    if (!receiver.hasTech(state.scenario.goods[good].requiredTech) || receiver.hasGood(good))
        return false;
    if (terms.needRoute && !canTradeWith(other, terms.refuseAtWar))
        return false;
    return !m_aGoodAccess[good][other].active &&
           (m_abGoodSupply[good] > 0 || (!terms.fromSpareOnly && m_aGoodAccess[good][m_iId].active));
}

bool Leader::canReceiveGood(int other, int good, GoodTerms terms) const
{
    return state.leader(other).canGiveGood(m_iId, good, terms);
}

bool Leader::giveGood(int other, int good)
{
    if (!canGiveGood(other, good, {}))
        return false;
    if (m_abGoodSupply[good] > 0)
        --m_abGoodSupply[good];
    else
        m_aGoodAccess[good][m_iId].active = false;
    openFlow(m_aGoodAccess[good][other], false);
    openFlow(state.leader(other).m_aGoodAccess[good][m_iId], true);
    return true;
}

bool Leader::takeBackGood(int other, int good)
{
    Leader& receiver = state.leader(other);
    if (!keepsTrackOf(*this, good) || !keepsTrackOf(receiver, good) || !m_aGoodAccess[good][other].active)
        return false;
    if (receiver.isLocal() && !state.prompter.isNegotiating())
        state.notifier.popup("LOSTGOOD", {state.scenario.goods[good].name});

    m_aGoodAccess[good][other].active = false;
    receiver.m_aGoodAccess[good][m_iId].active = false;
    if (GoodAccess& ownUse = m_aGoodAccess[good][m_iId]; ownUse.active)
        ++m_abGoodSupply[good];
    else
        openFlow(ownUse, true);
    return true;
}

} // namespace rules
