// Starting wars, attacking a neighbouring tile and taking what is left on it.
#include "rules/player/barbarians.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/tile_units.h"
#include "rules/world/unit_counts.h"

namespace rules {

using core::Ability;
using core::TilePos;

namespace {

/// Up to this difficulty, surviving a lost attack earns an addition to the palace.
constexpr int kHardestLevelHonouringRetreat = 1;

// Each victim keeps one flag per tribe, so a tribe's first attack on a local player is announced
// and its later ones are not. A negative tribeName must be turned away before it is used as an
// index into those flags.
void warnOfTribe(const Unit& raider, int victim)
{
    GameState& state = raider.state();
    if (raider.owner != core::kBarbarians || !state.isLocal(victim) || raider.tribeName < 0)
        return;
    bool& warned = state.leader(victim).tribeNoticeShown[raider.tribeName];
    if (warned)
        return;
    state.notifier.mapMessage(raider.pos, "BARBARIAN_ATTACK", {tribeName(state, raider.tribeName)});
    warned = true;
}

// Only defenders of the tile's own element count: ships on water, land units elsewhere. Whatever
// else stands there does not keep a victorious attacker out.
bool isDefended(const GameState& state, TilePos pos)
{
    const auto domain = state.world.tileAt(pos).isWater() ? core::UnitClass::Sea : core::UnitClass::Land;
    return countUnitsOnTile(state, pos, {.role = UnitRole::Defender, .unitClass = domain}) > 0;
}

/// Units that met one fate, for the message about them.
struct Tally {
    int count = 0;
    std::string firstTypeName;

    // Keeps the name of the first unit added, which is the name the message uses even when it
    // speaks of several.
    void add(const Unit& unit)
    {
        if (count++ == 0)
            firstTypeName = unit.unitType().name;
    }

    void report(GameState& state, TilePos pos, std::string_view oneKey, std::string_view manyKey) const
    {
        if (count > 0)
            state.notifier.mapMessage(pos, count == 1 ? oneKey : manyKey, {firstTypeName});
    }
};

/// Creates what the captor gets out of a unit: labourers for people, the thing itself for equipment that the captor
/// could build. False when that is nothing.
bool enlist(Leader& captor, const Unit& captive)
{
    // Nothing is gained by barbarians, from a unit with any defence, or from a unit on water that
    // is not a ship itself.
    if (captor.isBarbarian() || captive.getDefenceStrength() > 0 || (captive.tile().isWater() && !captive.isSea()))
        return false;

    const auto create = [&](int type) {
        Unit* prize = captor.createUnit(type, captive.pos);
        if (prize)
            prize->nationality = captive.nationality;
        return prize != nullptr;
    };

    const core::UnitType& type = captive.unitType();
    if (type.populationCost > 0) {
        bool any = false;
        // One labourer is attempted per point of population cost, so a unit that cost 2 can yield
        // two. The |= does not short-circuit: a later attempt still runs after an earlier success,
        // and one success is enough for true.
        for (int i = 0; i < type.populationCost; ++i)
            any |= create(captor.state.scenario.rules.capturedUnit);
        return any;
    }
    // create has a side effect and therefore stands last, where it runs only once the other
    // conditions have passed.
    return !type.abilities.hasAny({Ability::NuclearWeapon, Ability::Army, Ability::Leader}) &&
           captor.canBuildUnit(captive.type) && create(captive.type);
}

} // namespace

bool Unit::confirmWarDeclaration(int player) const
{
    constexpr int kDeclareWar = 0;

    // True means go ahead. The question is skipped where no declaration is due, and also when the
    // unit's owner is not the local player, who alone can be asked here.
    if (hasAbility(Ability::HiddenNationality) || player <= core::kBarbarians || player == owner ||
        leader().isAtWarWith(player) || !m_state.isLocal(owner))
        return true;
    const Slots slots{m_state.leader(player).nationAdjective(), leader().rulerTitle()};
    return m_state.prompter.ask("DECLARE_WAR", slots) == kDeclareWar;
}

void Unit::provoke(int player, bool throughAlliances) const
{
    if (player <= core::kBarbarians || player == owner)
        return;

    Leader& victim = m_state.leader(player);
    // A unit of hidden nationality starts no war, neither with the victim nor with its allies, but
    // the act of aggression below is still recorded against its owner.
    if (!hasAbility(Ability::HiddenNationality)) {
        leader().declareWar(player);
        // The attacker is left out, so its own protection pact with the victim cannot make it
        // declare war on itself.
        for (const int other : m_state.livingNations().without(owner).without(player)) {
            if (throughAlliances && victim.hasPact(other, Pact::MutualProtection))
                m_state.leader(other).declareWar(owner, WarReason::protecting(player));
        }
    }
    ++victim.relations[owner].actOfAggression;
}

void Unit::provokeAt(int player, TilePos target) const
{
    // Allies are drawn in only when the target tile belongs to the player under attack. An attack
    // on its units abroad stays between the two.
    provoke(player, m_state.world.tileAt(target).owner() == player);
}

AttackResult Unit::attackStep(TilePos target, int defenderOwner, int direction)
{
    // The provocation comes before the fight, so it counts whatever the outcome.
    provokeAt(defenderOwner, target);
    warnOfTribe(*this, defenderOwner);

    if (m_state.combat.fight(*this, direction)) {
        if (isDefended(m_state, target)) {
            spendMove();
            return AttackResult::Stayed;
        }
        // With no defender left, what remains of this owner's units is cleared away before the
        // tile is reported free to enter.
        captureUnitsAt(target, defenderOwner);
        return AttackResult::TileFree;
    }

    auto& palaces = m_state.history.palaceRecords;
    // The fight was not won, yet the attacker has hit points left, so it withdrew rather than
    // died.
    if (hitPointsLeft() > 0) {
        if (leader().level <= kHardestLevelHonouringRetreat)
            palaces[owner].award(Achievement::Milestone);
        return AttackResult::Stayed;
    }
    if (m_state.world.tileAt(target).hasCity())
        palaces[defenderOwner].award(Achievement::DefendedCity);
    return AttackResult::Died;
}

void Unit::captureUnitsAt(TilePos target, int player)
{
    Tally captured;
    Tally lost;
    for (Unit* captive : unitsAt(m_state, target).byId([&](const Unit& unit) { return unit.owner == player; })) {
        // Skips a unit that is already removed, which would otherwise be enlisted and counted
        // again.
        if (captive->isRemoved())
            continue;
        // The prize is created at the captive's position, so this has to happen before the captive
        // is removed. So does the gesture below, which is played on the captive.
        const bool taken = enlist(leader(), *captive);
        if (taken)
            captured.add(*captive);
        // Captured units are counted here too. That does not distort a message, because this tally
        // is reported only when nothing was captured.
        lost.add(*captive);
        if (m_state.game.prefers(Preference::AnimateBattles) && m_state.combat.isShownToLocalPlayer(*this, *captive))
            m_state.stage.playGesture(*captive, taken ? UnitGesture::Capture : UnitGesture::Death);
        leader().addAggression(player, 1);
        captive->remove(owner);
    }

    // The attacker hears of captures but not of units destroyed. A local victim hears of the
    // captures if there were some, and of its losses otherwise: with one unit taken and two
    // destroyed, the message is about the one taken.
    if (m_state.isLocal(owner))
        captured.report(m_state, target, "THEIRUNITCAPTURED", "THEIRUNITSCAPTURED");
    else if (m_state.isLocal(player) && captured.count > 0)
        captured.report(m_state, target, "UNITCAPTURED", "UNITSCAPTURED");
    else if (m_state.isLocal(player))
        lost.report(m_state, target, "UNITDESTROYED", "UNITSDESTROYED");
}

} // namespace rules
