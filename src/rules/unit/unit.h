#pragma once

#include "base/flags.h"
#include "core/io/data_io.h"
#include "core/io/id_table.h"
#include "core/map/tile_pos.h"
#include "core/scenario/unit_type.h"
#include "rules/unit/step.h"
#include "rules/unit/unit_order.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
struct ExperienceLevel;
}

namespace rules {

class City;
class GameState;
class GameTile;
class Leader;

/// The bits from 12 up hold a worker's automation options, and are left alone here.
enum class UnitFlag : std::uint32_t {
    Rested = 0x1,             ///< Skipped its turn damaged and unmoved, so it heals.
    PromotionFailed = 0x2,    ///< The next victory of this turn promotes it without a roll.
    Attacked = 0x4,           ///< Has attacked, bombarded, pillaged or bombed this turn.
    Reconnoitring = 0x8,      ///< Sees from `reconPos` until its next turn.
    KeepsImprovements = 0x10, ///< An automated worker that leaves finished work as it is.
    ProducedLeader = 0x20,
    FiredDefensively = 0x40, ///< Has fired at an attacker this turn.
};

/// The circumstances of a unit's removal.
enum class Removal {
    OwnDoing = 1,  ///< Its owner used it up or let it perish, which its own people resent.
    WithCargo = 2, ///< An aircraft takes what it carries with it.
};

/// Why a unit's view is brought up to date.
enum class VisionUpdate {
    InPlace, ///< What it sees from its tile has changed.
    Moved,   ///< It has come from `previousPos`.
    Leaving, ///< It is about to leave the map.
    Landed,  ///< It is back from reconnaissance over `previousPos`.
};

/// The size of a cache line of the processors that the game runs on, at which each unit begins.
inline constexpr std::size_t kUnitAlignment = 64;

/// One unit of one player: a settler, worker, soldier, ship, aircraft, missile, great leader or army.
///
/// Units are made by Leader::createUnit. A removed unit stays readable until the end of the turn, off the map and
/// without hit points, while its id may already belong to another. Moves are counted in movement points, of which
/// the rules' `roadMovementRate` make one move. Directions are 1..8, as in core/map/spiral.h.
class alignas(kUnitAlignment) Unit : public core::DataIO, public core::IdObject {
    // Kept first, with the saved fields below that a walk along the units of a tile reads most (`owner`, `type`,
    // `container`, `order`, `flags`, `damage`), and the unit begins a cache line: such a walk then reads one line of
    // each unit.
    GameState& m_state;
    const std::vector<core::UnitType>& m_unitTypes;
    Unit* m_nextOnTile = nullptr;

public:
    static constexpr int kMaxPathLength = 128;
    /// The size of the name's saved field, terminator included.
    static constexpr std::size_t kNameSize = 32;

    explicit Unit(GameState& state);
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    // The saved record.

    int owner = 0;
    int type = 0;
    int container = -1; ///< The id of the ship, aircraft or army that it rides in.
    UnitOrder order = UnitOrder::None;
    base::Flags<UnitFlag> flags;
    int damage = 0; ///< An army holds that of all its members.
    int id = -1;
    core::TilePos pos = core::kNoTile; ///< Changed only by moveTo.
    core::TilePos previousPos = core::kNoTile;
    int nationality = 0; ///< The race of its people, which outlasts capture and upgrades.
    int tribeName = -1;  ///< For a barbarian, which of the barbarians' city names is its tribe's.
    core::Experience experience = core::Experience::Regular;
    int movesUsed = 0;
    int jobProgress = 0;
    core::Job job = core::Job::None;
    bool selected = false;  ///< Kept by the map screen.
    bool animating = false; ///< Kept by the map screen.
    bool automated = false; ///< A human player's unit that the computer moves.
    core::TilePos reconPos = core::kNoTile;
    std::string name; ///< Only great leaders have one.
    core::TilePos gotoPos = core::kNoTile;
    core::TilePos settlePos = core::kNoTile;         ///< A settler's site, or where a transport means to land.
    std::array<std::uint8_t, kMaxPathLength> path{}; ///< A stack of directions; the next step is on top.
    int pathLength = 0;
    int escortTarget = -1; ///< The id of the unit that this one escorts. Changed only by setTarget.
    int aiTarget = -1;     ///< The id of the city that an automated worker serves.
    int armyFront = -1;    ///< The id of the member that an army shows: its best defender.
    int armyMembers = 0;
    int escortedBy = -1;   ///< The other end of `escortTarget`.
    bool inAction = false; ///< Set while the map shows it stepping, striking or founding a city.

    // Lifecycle.

    /// Gives a newly constructed unit its identity. `tribe` may be -1.
    void init(int unitId, int unitTypeIndex, int player, int tribe);
    /// Introduces a new unit to the map screen and puts it on its first tile.
    void enterPlay(core::TilePos where);
    /// Takes the unit out of the game, with whatever cannot get off it. True when its owner is out of the game now.
    /// Does nothing to a unit that is already removed.
    bool remove(int killer = 0, base::Flags<Removal> how = {});
    bool isRemoved() const { return m_removed; }
    void serialize(core::Archive& archive) override;

    // What and where it is.

    GameState& state() const { return m_state; }
    /// The owner's record.
    Leader& leader() const;
    /// The unit must be on the map.
    GameTile& tile() const;
    /// The city on its tile, if any.
    City* city() const;
    const core::UnitType& unitType() const { return m_unitTypes[static_cast<std::size_t>(type)]; }
    const core::ExperienceLevel& experienceLevel() const { return levelRecord(experience); }
    bool hasAbility(core::Ability ability) const { return unitType().has(ability); }
    bool hasStrategy(core::Strategy strategy) const { return unitType().has(strategy); }
    bool isLand() const { return unitType().isLand(); }
    bool isSea() const { return unitType().isSea(); }
    bool isAir() const { return unitType().isAir(); }
    bool isArmy() const { return hasAbility(core::Ability::Army); }
    /// Whether its type can hold other units at all.
    bool isCarrier() const { return unitType().capacity > 0 || isArmy(); }
    /// Has attack or defence.
    bool isCombatant() const { return getAttackStrength() > 0 || getDefenceStrength() > 0; }
    /// A combatant, or a unit that bombards, or a nuclear weapon.
    bool isMilitary() const;
    /// A nuclear weapon, or a cruise missile with a bombard strength.
    bool isStrikeWeapon() const;
    bool isOnMap() const { return pos != core::kNoTile; }
    bool isAt(core::TilePos where) const { return pos == where; }
    bool isInCity() const;
    /// Whether its tile is of its own element: water for a ship, land for any other unit.
    bool isInItsElement() const;

    // Strengths. An army takes them from its members, when it has any.

    int getAttackStrength() const { return isArmy() ? armyStrength(&core::UnitType::attack) : unitType().attack; }
    int getDefenceStrength() const { return isArmy() ? armyStrength(&core::UnitType::defence) : unitType().defence; }
    int getMaxHitPoints() const;
    int hitPointsLeft() const { return m_removed ? 0 : std::clamp(getMaxHitPoints() - damage, 0, kMostLeft); }
    int getMaxMoves() const;
    int movesLeft() const { return std::clamp(getMaxMoves() - movesUsed, 0, kMostLeft); }
    /// The percentage that being fortified on land adds to its defence; that of its army for a member.
    int fortifiedBonus() const;
    /// Defence times hit points left, with the fortified bonus: the measure by which defenders are compared.
    int defenceValue() const;
    /// Has a defence and more than one hit point: what it takes to be hurt by fire that never kills.
    bool canBeWeakened() const { return getDefenceStrength() > 0 && hitPointsLeft() > 1; }
    /// Has not attacked this turn, or has blitz.
    bool hasAttackLeft() const { return !flags.has(UnitFlag::Attacked) || hasAbility(core::Ability::Blitz); }

    // Experience, armies and upgrades.

    /// Called on the winner of a fight: may promote it, raise a great leader or start a golden age.
    void gainExperience(const Unit& loser, bool asAttacker);
    /// Called on an army that a unit has just boarded: takes over its damage and its spent moves.
    void mergeMoves(Unit& member);
    /// The member that fights the next round, for an army that began the fight with `maxHitPoints`.
    /// Any other unit, and an empty army, is its own.
    Unit& fightingArmyMember(int maxHitPoints, bool forAttack);
    /// The type that the city on its tile offers, or -1.
    int getUpgradeType() const;
    int getUpgradeCost() const;
    bool canUpgrade() const;
    /// Replaces the unit and returns the new one; null, with nothing changed, when none can be made.
    Unit* upgrade(bool free = false);

    // Orders.

    void setOrder(UnitOrder newOrder);
    /// Fortified, carried or on air patrol.
    bool isHolding() const { return order == UnitOrder::Fortified || order == UnitOrder::AirSuperiority; }
    /// Whether a human player has yet to say what it does this turn.
    bool awaitsOrders() const;
    /// Spends all its moves.
    void skipTurn();
    void cancelOrders();
    /// Being attacked makes it drop any order but to hold its post.
    void disturb();
    /// The player's command to wake the unit and select it.
    void activate();
    /// Forgets its site, its city and the unit that it escorts.
    void clearTargets();
    /// For a settler: makes the tile its site, if it is fit for a city.
    void setSettleTarget(core::TilePos site);
    /// When the queue is full, the step pushed first is lost.
    void pushPathStep(int direction);
    /// The direction pushed last; 0 when there is none.
    int popPathStep();

    // Escorts.

    /// Escorts the unit with that id, in place of any escort that it has; -1 stops escorting.
    void setTarget(int unitId);
    /// The unit that this one escorts, if any.
    Unit* ward() const;
    /// The unit that escorts this one, if any.
    Unit* escort() const;
    /// Whether its escort stands on its tile.
    bool isWithBoundUnit() const;

    // Hostile acts.

    /// Asks the local player before an act that would start a war with `player`. True when the act may go ahead.
    bool confirmWarDeclaration(int player) const;
    /// Declares that war. `throughAlliances`: the victim's protectors declare war in return.
    void provoke(int player, bool throughAlliances) const;
    /// Provokes `player` by an act against a tile; its protectors answer when the tile is its territory.
    void provokeAt(int player, core::TilePos target) const;

    // Movement.

    /// None off the map.
    std::optional<StepTarget> inspectNeighbour(int direction) const;
    StepCheck checkStep(int direction) const;
    /// With `interactive`, a step that boards a ship or unloads one is allowed too.
    MoveBlock moveBlocked(core::TilePos from, core::TilePos to, bool interactive) const;
    /// The same for neighbouring tiles, the step going in `direction` 1..8.
    MoveBlock moveBlocked(const GameTile& from, const GameTile& to, int direction, bool interactive) const;
    /// Takes one step, which may turn into an attack, a capture or boarding. True when it moved, was used up sacking
    /// a city or, being a ship, was sent to unload; false when it stayed or died. With `automatic` no step is free.
    bool moveToNeighbour(int direction, bool automatic = false);
    AttackResult attackStep(core::TilePos target, int defenderOwner, int direction);
    /// Takes or destroys every unit of `player` on the tile.
    void captureUnitsAt(core::TilePos target, int player);
    /// Puts the unit and its cargo on a tile, with all that entering it brings about; core::kNoTile is off the map.
    void moveTo(core::TilePos destination);
    /// Moves at the cost of one move and, outside a city, boards a carrier there.
    void moveAndUpdate(core::TilePos destination);
    /// Falls back before an attack made in `direction`. False when it has nowhere to go.
    bool retreat(int direction);
    /// Spends one move.
    void spendMove();
    /// Spends one move and its attack of the turn.
    void spendAttack();

    // Actions.

    /// Whether its type has the action and nothing stands in the way now.
    bool canPerformAction(core::OrderFlag action) const;
    /// Does not ask whether its type can pillage.
    bool canPillageAt(core::TilePos target) const;
    /// An empty name takes the nation's next. Null, and the unit stays, when no city can be made.
    City* foundCity(std::string_view cityName = {}, int cityId = -1);
    void buildColony();
    static bool cityCanGrow(const City& city);
    void joinCity(City& city);
    /// Disbands anywhere; a city gets some of the shields back.
    void disbandInCity();
    bool mayBuildArmyHere() const;
    /// Replaces the unit by an army and returns that; null, and the unit stays, when none can be made.
    Unit* buildArmy();
    void completeCityProduction();
    /// Work points a turn.
    int workRate() const;
    /// The work points that the job takes on its tile.
    int workNeeded(core::Job work) const;
    /// Counts every worker that is on the same job on its tile.
    int jobTurnsLeft(core::Job work) const;

    // Strikes.

    /// Destroys an improvement of a tile: by bombardment, which may miss, or without the roll by pillage.
    void bombard(core::TilePos target, bool withRoll);
    /// Fires whatever the unit has at a tile.
    void attackTile(core::TilePos target);
    void missileStrike(core::TilePos target);
    void nuclearAttack(core::TilePos target);

    // Transport.

    /// What it rides in, if anything.
    Unit* carrier() const;
    /// What it rides in, if that is an army.
    Unit* getArmy() const;
    /// The units that ride directly in it, in id order.
    std::vector<Unit*> cargo() const;
    /// Counts the cargo of its cargo too.
    int countCargo() const;
    int transportCapacity() const;
    int freeRoom() const { return transportCapacity() - countCargo(); }
    /// Called on the carrier: whether it takes `passenger` now.
    bool canLoadInto(const Unit& passenger) const;
    /// A carrier on the tile that takes this unit. With `ask`, the local player chooses among several.
    Unit* findTransport(core::TilePos where, bool ask = false) const;
    void loadInto(Unit& newCarrier);
    bool canAttackFromCarrier() const;
    /// Whether another player holds the tile.
    bool isForeignHeld(core::TilePos where) const;
    bool canDisembarkTo(core::TilePos target) const;
    /// Leaves its carrier by a step towards `target`, or where it stands for its own tile or core::kNoTile.
    void disembarkTo(core::TilePos target = core::kNoTile);
    /// Sends its cargo to a tile; the local player picks one unit or all.
    void unloadAt(core::TilePos target);
    void wakeCargo();

    // Air operations.

    bool canFlyMission(core::AirMission mission) const;
    bool ownerHasPrecisionBombing() const;
    /// How many tiles around it an aircraft on patrol covers.
    int interceptionReach() const;
    bool canAirliftFromCity() const;
    /// Whether it can make an air drop: an aircraft with cargo, or an unmoved unit at an airport.
    bool canAirMove() const;
    /// Airlift or re-base: moves at the cost of all its moves and of its city's airlift for the turn.
    void rebase(core::TilePos destination);
    /// An aircraft drops its cargo on the tile; any other unit drops itself.
    void airDrop(core::TilePos target);
    /// Runs the air defences of the target. True when they stop the mission, whether or not the unit survives.
    bool interceptionCheck(core::TilePos target);
    void flyBombingMission(core::TilePos target);
    /// Sees from the target until its next turn, unless it is intercepted.
    void flyReconMission(core::TilePos target);
    /// A precision strike on the city at `target`.
    void bombCity(core::TilePos target);

    // The start of a turn.

    /// The unit may sink or die of disease; else it heals and gets its moves back.
    void startTurn();
    bool canHealAt(core::TilePos where) const;
    void heal();

    // Vision.

    bool seesTile(core::TilePos target) const;
    /// Counts itself anew in the world's sights of the tiles that it sees, once what it sees has changed where it
    /// stands: its watch at sea, its reconnaissance, or the ground. Nothing while it stands on no tile.
    void recountSight() const;
    /// Whether the world counts it among the units that see the tile.
    bool isCountedSeeing(core::TilePos target) const;
    /// Whether it sees from the tile where the world counts it, so that `isCountedSeeing` answers as `seesTile`.
    bool seesFromCountedTile() const;
    /// The spiral entries around the tile that it sees from (`reconPos` while it reconnoitres) that it sees, one bit
    /// each: what `seesTile` answers for those tiles. It sees none farther.
    std::uint64_t entriesInView() const;
    /// Brings its owner's sight of the tiles around it up to date.
    void updateVision(VisionUpdate reason = VisionUpdate::InPlace) const;
    /// Withdraws its owner's sight from the tiles around `centre` that none of the owner's units sees.
    void hideVisionAround(core::TilePos centre) const;
    /// Whether the player can make the unit out on a tile that it sees; only submarines and their cargo hide.
    bool isVisibleTo(int player) const;
    /// Its owner as `viewer` knows it: the barbarians, for another nation's unit of hidden nationality.
    int visibleOwner(int viewer) const
    {
        return hasAbility(core::Ability::HiddenNationality) && viewer > 0 && viewer != owner ? 0 : owner;
    }
    /// Whether the player sees its owner's units wherever they are, having stolen their plans.
    bool revealedTo(int player) const;

    // The computer's decisions. Every unit has them, whoever owns it.

    /// The body of water that a ship is in, or that its port lies on; -1 when there is none.
    virtual int continent() const = 0;
    virtual bool wantsArmyMember(const Unit& candidate) const = 0;
    /// `includeTargets`: also a player against whom its owner only plans a war.
    virtual bool mayAttackPlayer(int player, bool includeTargets) const = 0;
    virtual bool mayAttackUnit(const Unit& other, bool includeTargets) const = 0;
    virtual void upgradeIfPossible() = 0;
    /// Whether it would rather keep the escort that it has than take `candidate`.
    virtual bool keepsEscort(const Unit& candidate) const = 0;
    /// Carries out its order, or its role, until it rests, has no moves left or dies.
    virtual void takeTurn() = 0;
    /// Takes its turn if units of its role move in that round, 0..14.
    virtual void aiMoveInRound(int round) = 0;
    /// One step of its order. True when that killed it.
    virtual bool performJob() = 0;

private:
    friend class TileUnits;

    static constexpr int kMostLeft = 9999;

    int armyStrength(int core::UnitType::*strength) const;
    /// The highest level of the rules stands in for any that they lack.
    const core::ExperienceLevel& levelRecord(core::Experience level) const;
    /// Whether it stands in a city that is a base for units of its class.
    bool isAtBase() const;
    /// Counts itself in the world's sights of those tiles around `linkedAt`, the tile that it has just been linked to,
    /// that it sees. `countOutOfSight` takes back what it counted.
    void countInSight(core::TilePos linkedAt) const;
    void countOutOfSight() const;

    // What the world counts it as seeing, which follows what it sees.
    mutable core::TilePos m_sightCentre = core::kNoTile; ///< The tile where it was counted; none if it is not.
    mutable std::uint64_t m_sightEntries = 0;            ///< Bit i: it was counted as seeing spiral entry i there.
    bool m_removed = false;
};

/// Has the units that may see otherwise since the ground changed at the tile count their sight anew.
void recountSightAround(GameState& state, core::TilePos pos);
/// Has every ship on watch count its sight anew, since it follows the ship's body of water, once the continents
/// have been numbered anew.
void recountSightAtSea(GameState& state);

/// The movement points a turn of a player's units of that type.
int movePoints(const GameState& state, const core::UnitType& type, int player);

/// Whether a player's ships of that type may go down on the terrain, for want of a technology or a wonder.
bool risksSinking(const Leader& owner, const core::UnitType& type, core::TerrainType terrain);

} // namespace rules
