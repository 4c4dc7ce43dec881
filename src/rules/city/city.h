#pragma once

#include "core/io/data_io.h"
#include "core/io/id_table.h"
#include "core/map/tile_pos.h"
#include "core/scenario/building.h"
#include "core/scenario/unit_type.h"
#include "rules/city/citizen.h"
#include "rules/city/city_record.h"
#include "rules/city/governor_settings.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace rules {

class GameState;
class Leader;
enum class UnitOrder : std::int32_t;

enum class SizeClass { Town, City, Metropolis };
enum class Yield { Food, Shields, Trade };
enum class Commerce { Luxury, Science, Tax };
/// Which of the four pictures stands for a city on the map.
enum class CityLook { Town, City, Metropolis, WalledTown };

/// What `City::turnsToComplete` answers for a city without shields.
inline constexpr int kNeverCompleted = 9999;
/// The turns for which a city that is founded or handed over is safe from conversion by culture.
inline constexpr int kConversionGrace = 16;
/// The happy points of so many luxury goods in a city that has what increases the luxury trade.
inline constexpr std::array<int, 9> kLuxuryTradeBonus = {0, 1, 2, 4, 6, 9, 12, 16, 20};

/// The share of `commerce` at a rate in tenths, rounded to the nearest.
constexpr int shareOf(int commerce, int rate)
{
    return (rate * commerce + 5) / 10;
}

/// What the tallies of the moods of several cities, one after another, have in common, found once for all of them. It
/// holds while nothing changes but the moods.
class MoodBatch {
public:
    explicit MoodBatch(const GameState& state);

    /// What `Leader::countLuxuries` says of the player.
    int luxuriesOf(const Leader& player);
    /// The improvements that spread moods to their owner's other cities, in index order.
    std::span<const int> spreadingImprovements() const { return m_spreading; }
    /// The owner's other cities on the city's continent for which the improvement is in force.
    int countSameContinentCitiesWith(const City& city, int improvement);

private:
    /// For one player and improvement, the player's cities for which it is in force, by continent.
    struct ContinentCounts {
        int player;
        int improvement;
        std::vector<int> cities;
    };

    std::array<std::optional<int>, core::kPlayerSlots> m_luxuries;
    std::vector<int> m_spreading;
    std::vector<ContinentCounts> m_continentCounts;
};

/// A city and the rules that act on it.
///
/// The pure virtual operations are the computer's judgement; the cities of human players have them too, for their
/// governors and automated workers. A work index is a spiral entry of the work area: 0 for the city tile, else 1..20.
/// An improvement is in force when it stands in the city or a wonder of the owner grants it there.
class City : public core::DataIO, public core::IdObject, public CityRecord {
public:
    explicit City(GameState& gameState);
    City(const City&) = delete;
    City& operator=(const City&) = delete;

    /// A reader checks the city against the rules and the map, which must have been loaded before it.
    void serialize(core::Archive& archive) override;

    // What and where it is

    core::TilePos pos() const { return {x, y}; }
    Leader& owner() const;
    int continent() const;
    bool has(CityFlag flag) const { return flags.has(flag); }
    bool has(core::GovernorFlag flag) const { return governorFlags.has(flag); }
    /// Whether it is the local player's.
    bool isLocal() const;
    bool isCapital() const;
    bool isConnectedToCapital() const;
    SizeClass sizeClass() const;
    bool isLargerThanTown() const { return sizeClass() != SizeClass::Town; }
    bool bordersWaterBody(int body) const;
    /// The continent id of the largest water beside the city; -1 inland.
    int largestAdjacentWaterBody() const;
    /// The owner's goods count where the city is connected to the capital, else only its own.
    bool hasResource(int good) const;

    // Its life

    /// For `Leader::createCity`. Nationality -1 is the owner's; an empty name takes the nation's next.
    void found(int cityId, core::TilePos at, int player, int nationality, std::string_view cityName);
    /// Removes the city from the game; it stays readable until the turn ends. `killer` is 0 for nobody.
    void destroy(int killer);
    /// Events, growth, production and culture. The city may change hands or be destroyed.
    void doTurn();
    /// No player or unit aims at the city any longer.
    void dropAsTarget();
    /// A map message with the city's name in text slot 0, if the city is the local player's.
    void report(std::string_view key) const;
    /// Opens the city screen on this city, or draws it again.
    void refreshScreen();

    // The governor

    GovernorSettings governorSettings() const { return {governorFlags, buildNeverRoles, buildOftenRoles}; }
    void setGovernorSettings(const GovernorSettings& settings);
    /// Those of the nation for a computer owner; for a human the defaults or, by preference, the capital's.
    void initGovernorSettings();

    // Yields

    int tileYield(Yield kind, core::TilePos at) const;
    /// Sums the tiles anew, then `recomputeYields`.
    void collectTileYields();
    /// Food, shields, commerce and moods, from the tile totals.
    void recomputeYields();
    /// What waste and corruption both read of the city's place in its owner's empire.
    struct CorruptionBasis {
        int distance;   ///< to the capital, or to a nearer small wonder that governs as one
        int nearer;     ///< the owner's other cities nearer the capital than that
        int courts;     ///< improvements that reduce corruption
        bool connected; ///< by trade to the capital
    };
    void recomputeFood();
    void recomputeShields()
    {
        std::optional<CorruptionBasis> basis;
        recomputeShields(basis);
    }
    void recomputeCommerce()
    {
        std::optional<CorruptionBasis> basis;
        recomputeCommerce(basis);
    }
    /// The same, with `basis` found by the first of the two that needs it and read by the other.
    void recomputeShields(std::optional<CorruptionBasis>& basis);
    void recomputeCommerce(std::optional<CorruptionBasis>& basis);
    /// The part of `amount` that is lost to waste (`ofShields`) or to corruption.
    int corruptionOf(int amount, bool ofShields) const;
    /// The same, with the basis found if it is empty and needed, and read if it is not.
    int corruptionOf(int amount, bool ofShields, std::optional<CorruptionBasis>& basis) const;
    int capitalizationGold() const;
    int commerceWithSpecialists(Commerce kind) const;

    // Moods

    void recomputeMoods();
    /// The same, as one of several cities tallied one after another.
    void recomputeMoods(MoodBatch& batch);
    int countCitizensWithMood(Mood mood) const;
    /// Happy points from luxury goods; with `mapped`, as if the city had what increases the luxury trade.
    int luxuryResourceBonus(bool mapped) const;
    /// More citizens are unhappy than happy: the city is in disorder, or will be at its next turn.
    bool isRestless() const;
    void checkCivilDisorder();
    void checkCelebration();

    // Citizens. Nationality -1 is the owner's for new citizens, and any for the others.

    void addCitizens(int count, int nationality = -1);
    /// Returns how many were found to remove. `killed` makes their nations hold it against the owner.
    int removeCitizens(int count, int nationality, bool killed);
    int countIdleCitizens() const;
    int countResisters(int nationality = -1) const;
    int countCitizensOf(int nationality) const;
    int countSpecialistsOfType(int type) const;
    /// Whether an ordinary citizen could stop working without starving the city; with `any`, whether there is one.
    bool canSpareWorker(bool any) const;
    /// The garrison tries to quell the resisters.
    void checkResistance();
    /// Returns the number of citizens who resist the new owner.
    int reviewCitizensAfterCapture(int newOwner, int formerOwner, bool withResistance, bool noDraw);

    // Worked tiles

    /// Does not ask whether somebody works the tile already.
    bool canWorkTile(int workIndex, bool checkEnemies) const;
    bool isTileWorkedByCity(int workIndex) const;
    /// False when no citizen is idle.
    bool workTile(int workIndex);
    /// False when nobody works it.
    bool stopWorkingTile(int workIndex);
    Citizen* citizenOnTile(int workIndex) const;
    /// The player's click on a tile in the city screen: frees it, has it worked, or rearranges all.
    void clickWorkTile(int workIndex);

    // Specialists. Type -1 is the best entertainer.

    /// The default citizen type when the owner knows no better one.
    int bestSpecialistType(Commerce output) const;
    bool makeSpecialist(Citizen& citizen, int type);
    /// Idle citizens first, then those on the poorest tiles. Returns how many were made.
    int makeSpecialists(int count, bool idleOnly, int type);
    /// Beginning with the citizen at `firstIndex`, if that is a specialist. Returns how many were released.
    int releaseSpecialists(int count, int firstIndex = -1);
    /// The types that the citizen could change to, in the rules' order.
    std::vector<int> specialistChoices(const Citizen& citizen) const;
    bool cycleSpecialistType(Citizen& citizen);
    /// The player's choice of a type for any citizen. A worker's tile stays worked: the poorest is given up.
    bool changeCitizenType(Citizen& citizen, int type);

    // Growth and calamities

    int foodBoxCapacity() const;
    /// The improvement without which the city cannot grow; -1 when it can.
    int neededSizeImprovement() const;
    int populationPollution() const;
    int buildingPollution() const;
    int pollution() const { return buildingPollution() + populationPollution(); }
    /// Starving may destroy the city.
    void growOrStarve();
    void checkPollution();
    void checkDisease();
    void checkMeltdown();

    // Production

    Build getProduction() const { return {buildKind, buildItem}; }
    /// The record of the current build; null when it is of another kind.
    const core::Building* improvementInProduction() const;
    const core::UnitType* unitInProduction() const;
    bool isCapitalizing() const;
    std::string_view nameOf(Build build) const;
    int costOf(Build build) const;
    int productionCost() const { return costOf(getProduction()); }
    /// Stores at most the cost of the current build.
    void setStoredShields(int shields);
    /// Adds shields that the city did not produce; they cannot then be switched to a special build.
    void addOutsideShields(int shields);
    int turnsToComplete(Build build, bool subtractStored = true) const;
    /// With `ask` the choice is a player's: the local player's is checked and may need confirming, and a human's
    /// steers the governors' taste. False when nothing changed.
    bool setProduction(Build build, bool ask);
    /// Neither a palace, a wonder, a spaceship part nor capitalization.
    bool isOrdinaryImprovement(int improvement) const;
    /// Whether the current build may be hurried or helped along.
    bool acceptsShields() const;
    /// With `ask`, also refuses what a player should not be offered: what is being built elsewhere, and a special
    /// build for bought shields.
    bool canBuildImprovement(int improvement, bool ask) const;
    /// With `ask`, also refuses a type whose upgrade could be built.
    bool canBuildUnit(int unitType, bool ask) const;
    bool canBuild(Build build) const;
    /// The lines of a production menu: the current build, then the units and the improvements on offer.
    std::vector<Build> productionChoices() const;
    /// What a unit of that type would become here; -1 for nothing.
    int upgradeTypeFor(int unitType) const;
    /// Whether it has the barracks, harbour or airport that trains, heals and upgrades such units.
    bool isBaseFor(core::UnitClass unitClass) const;
    core::Experience veteranLevelFor(core::UnitClass unitClass) const;
    /// Whether the owner is mobilised and the city builds for war.
    bool mobilizationBonus() const;
    /// The turn's shields go into the build. A unit that uses up the last citizens destroys the city.
    void produce();

    // The build queue

    std::span<const Build> buildQueue() const { return std::span(queue).first(queueCount); }
    bool isInBuildQueue(Build build) const;
    /// Replaces the entry at `index`, or appends for an index past the end. False outside the queue's nine places.
    bool editBuildQueue(Build build, int index);
    void removeFromBuildQueue(int index);
    /// Index -1 appends. Only with `force` does it push other entries back, the ninth off the end.
    bool insertIntoBuildQueue(Build build, int index, bool force);
    void clearBuildQueue();
    /// Starts the first entry that can still be built, dropping those before it. False when there is none.
    bool advanceBuildQueue();

    // Hurrying and drafting

    /// With gold or citizens, as the government has it. The local player is asked, or told why not.
    void hurryProduction();
    bool canDraft(const Citizen* citizen = nullptr) const;
    bool draft();

    // Improvements. Improvement -1 counts as present.

    /// Whether the good reaches the city by itself, rather than through a deal.
    bool hasLocalGood(int good) const;
    bool hasImprovement(int improvement, bool includePlayerWide) const;
    core::BitSet improvementsInForce() const;
    /// Those in force that have any of the flags.
    int countImprovementsWithFlags(base::Flags<core::ImprovementFlag> wanted) const;
    bool hasImprovementWith(core::ImprovementFlag flag) const;
    bool hasWaterTrade() const { return hasImprovementWith(core::ImprovementFlag::AllowsWaterTrade); }
    bool hasAirTrade() const { return hasImprovementWith(core::ImprovementFlag::AllowsAirTrade); }
    /// Adds or removes it, with all that follows for the city, its owner and the game.
    void setImprovement(int improvement, bool present);
    int improvementUpkeep(int improvement) const;
    int yearsSinceBuilt(int improvement) const;
    /// Whether it stands here and may be sold or destroyed.
    bool isImprovementRemovable(int improvement) const;
    bool hasRemovableImprovement() const;
    int improvementSalePrice(int improvement) const;
    /// The shields that selling it would add to the current build.
    int recyclingShields(int improvement) const;
    void sellImprovement(int improvement);
    /// Draws an improvement: the owner sells one that costs upkeep, any other player destroys one.
    bool sellForMaintenance(int byPlayer);
    /// These two return the improvement that was lost, or -1.
    int destroyDefensiveImprovement();
    int destroyCoastalDefence();

    // Defence

    /// Only a town has these two.
    int bombardDefence() const;
    int defenceBonus() const;
    bool hasDefensiveStructure() const { return bombardDefence() > 0 || defenceBonus() > 0; }
    int navalBombardDefence() const;
    int airPower() const;
    int navalPower() const;
    /// Land units on the city tile that can attack or defend.
    int countGarrison() const;
    int desiredDefenders() const;

    // Culture

    void recomputeCulturePerTurn();
    void accumulateCulture();
    /// `silent` redraws the borders even when the level is unchanged, and tells nobody.
    void updateCultureLevel(bool silent);
    /// Foreign cities nearby get at least as many turns.
    void setConversionGrace(int turns);
    /// True when a stronger culture has taken the city.
    bool checkConversion();

    // On the map

    CityLook look() const;
    /// The icons that the local player gets beside the city, in the order in which they are drawn.
    std::vector<StatusIconKind> statusIcons() const;
    bool hasStatusIcons() const { return !statusIcons().empty(); }
    /// Whether one of them starts missions.
    bool hasIntelligenceIcon() const;
    void startAnimation(CityAnimation kind);
    void stopAnimation();

    // The computer's judgement. `replace` lets workers undo irrigation and mines, and change terrain for less gain.

    virtual void sellSupersededImprovements() = 0;
    /// Arms, hurries and drafts as needed.
    virtual void manageBuild() = 0;
    /// Empties the queue and chooses a build; with `cheapAllowed` a bare city takes the cheapest guard.
    virtual void chooseProduction(bool cheapAllowed) = 0;
    virtual void chooseCostliestBuild(bool allowSpecial) = 0;
    /// Finds a use for the shields of a wonder that somebody else has completed.
    virtual void takeOverWonder() = 0;
    virtual void reviewProductionForWar() = 0;
    /// These two answer -1 when the city can build none.
    virtual int bestOffensiveUnitType() const = 0;
    virtual int bestDefensiveUnitType(bool draftableOnly, bool allowOffensive) const = 0;
    /// Whether a unit of that type should stay in the city.
    virtual bool wantsDefender(int unitType) const = 0;
    /// False with fewer than two defenders and an enemy at the gates.
    virtual bool isSecure() const = 0;
    /// Puts idle citizens to work; all of them with `force`, for a computer owner, or under a governor.
    virtual void arrangeWorkers(bool force) = 0;
    /// A work index; 0 when no tile is worked.
    virtual int leastValuableWorkedTile() const = 0;
    virtual bool hasPollutedWorkableTile() const = 0;
    /// The order that a worker should get on the tile, if any.
    virtual UnitOrder tileImprovementNeed(core::TilePos at, bool replace) const = 0;
    /// A work index; 0 for none.
    virtual int bestTileToImprove(bool replace) const = 0;
    virtual int countTilesWithoutWork(bool replace) const = 0;
    /// The owner's units that have this city as their target.
    virtual int countUnitsHeadingHere() const = 0;

    GameState& state;
    core::IdTable<Citizen> citizens;

protected:
    // As `workTile` and `stopWorkingTile`, for a citizen at hand, but only the tile totals and the food follow.
    // Whoever moves several citizens thus calls `recomputeYields` once, at the end.
    void putToWork(Citizen& citizen, int workIndex);
    void takeOffWork(Citizen& citizen);
    /// Makes a specialist an idle citizen, likewise without recomputing. False for any other citizen, and for null.
    bool despecialise(Citizen* citizen);
    Citizen* firstIdleCitizen() const;

private:
    static constexpr int kInitialCitizenRoom = 8;

    template <typename Predicate>
    int countCitizens(Predicate matches) const
    {
        int count = 0;
        for (const Citizen& citizen : citizens)
            count += matches(citizen) ? 1 : 0;
        return count;
    }

    template <typename Predicate>
    Citizen* findCitizen(Predicate matches) const
    {
        for (Citizen& citizen : citizens) {
            if (matches(citizen))
                return &citizen;
        }
        return nullptr;
    }

    void serializeFields(core::Archive& archive);
    void serializeCitizens(core::Archive& archive);

    void removeCitizen(Citizen& citizen, bool killed);
    bool specialise(Citizen& citizen, int type);
    void addWorkedTileYields(core::TilePos at, bool add);
    void setTileWorked(int workIndex, bool worked);

    void grow();
    void starve();
    /// The end of a city whose last citizen has died or left.
    void abandon();
    void reportDisease();
    void showDiseasePopup();

    // The owner's tallies of what its cities build, and of what a human likes to build.
    void countBuild(Build build, int change);
    void addToTrend(Build build, int change);

    void completeImprovement();
    void giveUpWonder();
    void completeUnit();
    /// Decides about a finished unit that would take the last citizens.
    bool mayUseUpCity();
    void announceCompletion(Build completed, bool askForNext);
    void askNextBuild(Build completed);

    /// The local player has asked, during the city's turn, to see the city afterwards.
    bool cityScreenWanted = false;
    /// The id of the continent, as it was while the world's continents had that numbering.
    mutable int m_continent = -1;
    mutable std::uint32_t m_continentNumbering = 0;
};

} // namespace rules
