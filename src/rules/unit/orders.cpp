// A unit's orders, its queued path and its escort.
#include "rules/game/game_state.h"
#include "rules/unit/unit.h"

namespace rules {

void Unit::setOrder(UnitOrder newOrder)
{
    // Repeating the current order keeps the path and the job progress.
    if (newOrder == order)
        return;

    // A change of order wipes the destination and path, so for a new journey they have to be
    // filled in after this call.
    gotoPos = core::kNoTile;
    pathLength = 0;
    if (newOrder == UnitOrder::None && !m_removed) {
        // Looks at the old order, which is why the stage is told before order is overwritten.
        if (order == UnitOrder::GoTo && m_state.isLocal(owner))
            m_state.stage.journeyEnded(*this);
        else
            m_state.stage.resetPose(*this);
    }
    jobProgress = 0;
    job = core::Job::None;
    // Sight is recounted only when a ship starts or stops holding, so the state is compared before
    // and after the assignment.
    const bool wasOnWatch = isSea() && isHolding();
    order = newOrder;
    if (isSea() && isHolding() != wasOnWatch)
        recountSight();
}

bool Unit::awaitsOrders() const
{
    return m_state.isHuman(owner) && !automated && order == UnitOrder::None && movesLeft() > 0;
}

void Unit::skipTurn()
{
    // A damaged unit counts as rested only if it has not moved this turn. The test must come
    // before movesUsed is filled up below.
    if (damage > 0 && movesUsed == 0)
        flags.set(UnitFlag::Rested);
    movesUsed = getMaxMoves();
}

void Unit::cancelOrders()
{
    // Read before setOrder, which can end the holding.
    const bool wasSentry = isSea() && isHolding();
    setOrder(UnitOrder::None);
    automated = false;
    clearTargets();
    if (wasSentry)
        updateVision();
}

void Unit::disturb()
{
    // A unit that is holding keeps its order. Others lose theirs, along with path and job.
    if (!isHolding())
        setOrder(UnitOrder::None);
}

void Unit::activate()
{
    constexpr int kAbandonJob = 0;

    if (getArmy())
        return;
    if (job != core::Job::None) {
        const Slots slots{m_state.scenario.workerJob(job).name, jobTurnsLeft(job)};
        if (m_state.prompter.ask("CONFIRMCANCELTERRAFORM", slots) != kAbandonJob)
            return;
    }

    cancelOrders();
    if (carrier() && isInItsElement())
        disembarkTo();

    if (movesLeft() > 0) {
        m_state.stage.selectUnit(this);
    } else {
        m_state.stage.centreOn(pos);
        m_state.notifier.mapMessage(pos, "ALREADYMOVED");
    }
}

void Unit::clearTargets()
{
    settlePos = core::kNoTile;
    aiTarget = -1;
    setTarget(-1);
}

void Unit::setSettleTarget(core::TilePos site)
{
    // A site that fails a test leaves the former settlePos in place.
    if (hasStrategy(core::Strategy::Settle) && m_state.world.inBounds(site) &&
        m_state.strategist().citySiteValue(m_state, site, owner, false) > 0)
        settlePos = site;
}

void Unit::pushPathStep(int direction)
{
    // The path is a stack whose last element is walked first. When it is full, the step at index 0
    // goes, which is the far end of the journey, and the next steps to take survive.
    if (pathLength == kMaxPathLength) {
        std::shift_left(path.begin(), path.end(), 1);
        --pathLength;
    }
    path[pathLength++] = static_cast<std::uint8_t>(direction);
}

int Unit::popPathStep()
{
    // 0 stands for an empty path; moveToNeighbour refuses it as a direction.
    return pathLength > 0 ? path[--pathLength] : 0;
}

void Unit::setTarget(int unitId)
{
    // A removed unit may still drop its target but not take a new one.
    if (unitId == escortTarget || (m_removed && unitId != -1))
        return;
    // escortTarget and the ward's escortedBy mirror each other. The former ward is released while
    // escortTarget still points to it.
    if (Unit* former = ward())
        former->escortedBy = -1;

    escortTarget = unitId;
    if (Unit* protege = ward()) {
        // The rival's own call clears protege->escortedBy, so it has to run before the new escort
        // is entered.
        if (Unit* rival = protege->escort())
            rival->setTarget(-1);
        protege->escortedBy = id;
    }
}

Unit* Unit::ward() const
{
    return m_state.units.objectAt(escortTarget);
}

Unit* Unit::escort() const
{
    return m_state.units.objectAt(escortedBy);
}

bool Unit::isWithBoundUnit() const
{
    const Unit* guard = escort();
    return guard && guard->isAt(pos);
}

} // namespace rules
