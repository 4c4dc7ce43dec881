// One of the 32 players: everything that it owns, knows and has agreed, and the rules that act on it.
#pragma once

#include "core/io/bit_set.h"
#include "core/io/data_io.h"
#include "core/map/tile_pos.h"
#include "core/scenario/building.h"
#include "core/scenario/government.h"
#include "core/scenario/race.h"
#include "core/scenario/tech.h"
#include "rules/diplomacy/culture.h"
#include "rules/diplomacy/mission_set.h"
#include "rules/player/leader_record.h"
#include "rules/player/owned_list.h"
#include "rules/ports/slots.h"

#include <string>
#include <string_view>

namespace rules {

class City;
class Colony;
class GameState;
class Unit;

/// What `Leader::turnsToResearch` answers when there is no science at all.
inline constexpr int kNeverResearched = 9999;

/// How a technology comes to a player.
enum class TechSource {
    Research,      ///< completed: the local player is told so as it chooses the next
    Gift,          ///< traded, stolen or found; the caller has told the player
    AnnouncedGift, ///< the local player is told that it came free
};

/// How a city comes to a player.
enum class Takeover {
    Capture,
    Conversion, ///< by culture or propaganda
    Gift,
};

enum class GoodyOutcome { Gold, Maps, City, Nothing, Settlers, Mercenaries, Technology, Barbarians };

/// The conditions under which a good may change hands.
struct GoodTerms {
    bool fromSpareOnly = false; ///< the giver keeps the source that it uses itself
    bool refuseAtWar = true;    ///< counts only with `needRoute`
    bool needRoute = true;
};

/// Whose presence `Leader::isForeignNear` looks for.
enum class Foreigners : std::uint8_t {
    MilitaryOnly = 0x1,
    AtWarOnly = 0x2,
    AtPeaceOnly = 0x4,
    IncludeBarbarians = 0x8,
    IgnoreLoneCamps = 0x10, ///< a camp with at most one unit is no threat
};

/// A player. The pure virtual operations are the computer player's judgement, which human players' records have
/// too: advisors and automation use it. Other players are named by slot, rules records by index, with -1 for none.
class Leader : public core::DataIO, public LeaderRecord {
public:
    Leader(GameState& gameState, int playerId);
    Leader(const Leader&) = delete;
    Leader& operator=(const Leader&) = delete;

    // Set-up and saving

    /// Puts the record into its start-of-game state; a living nation also gets its first units and technologies.
    void setUpForNewGame(int race);
    /// Sizes the arrays for the current rules and gives them their start values.
    void allocRuleArrays();
    void freeRuleArrays();
    /// Sizes the per-continent arrays and gives them their start values.
    void allocContinentArrays(int count);
    /// A reader needs the rules in place, and fails on a record that does not fit them.
    void serialize(core::Archive& archive) override;
    /// After a load: gathers the player's cities and units from the game's tables.
    void rebuildOwnedLists();
    /// After a load: whether what the record says of cities and continents fits the world.
    bool referencesAreValid() const;

    // Identity

    bool isAlive() const;
    bool isHuman() const;
    bool isLocal() const;
    bool isBarbarian() const { return id == core::kBarbarians; }
    const core::Race& race() const;
    const core::Government& government() const;
    /// Traits and free technologies count only while the nations' own abilities are in force.
    core::GameRace gameRace() const;
    bool hasTrait(core::Trait trait) const { return gameRace().hasTrait(trait); }
    Phrase leaderName() const;
    Phrase leaderTitle() const;
    Phrase nationName() const;
    Phrase nationNoun() const;
    Phrase nationAdjective() const;
    /// One of the titles of the present government, drawn from the cosmetic generator.
    Phrase rulerTitle() const;
    /// What the scholars of the player's era are called; drawn likewise.
    std::string_view researchersName() const;
    /// "He" or "She"; "His" or "Her".
    std::string genderWord() const;
    std::string genderWordAlt() const;

    // The turn

    /// The player's share of the end of a turn: money, cities, government, research, culture and diplomacy.
    void turnUpkeep();
    void startUnitsTurn();
    /// Every city collects its tile yields anew.
    void updateAllCities();
    /// Every city splits its yields anew.
    void recomputeCities();

    // Cities, units and colonies

    const OwnedList<City>& cities() const { return m_cities; }
    const OwnedList<Unit>& units() const { return m_units; }
    /// Whether the player has a unit of hidden nationality, which others take for a barbarian's.
    bool hasDisguisedUnits() const { return m_disguisedUnits > 0; }
    City* capital() const;
    void setCapital(const City* city);
    /// None when the game holds as many as it can, the type is -1 or the id is taken.
    Unit* createUnit(int type, core::TilePos pos, int tribeName = -1, int unitId = -1);
    /// None when the game holds as many as it can, the tile has a city or the id is taken.
    City* createCity(core::TilePos pos, int nationality = -1, int cityId = -1, std::string_view name = {});
    Colony* foundColony(core::TilePos pos, int colonyId = -1);
    /// The nation's next city name that no city bears.
    std::string newCityName() const;
    /// This player takes, razes or refuses the city; the barbarians sack it. True only for the barbarians, whose
    /// unit is then gone: other callers look at the city's owner afterwards.
    bool cityChangesHands(City& city, Unit* taker, Takeover how);
    void razeCity(City& city);
    /// Moves this player's units out of the other's territory.
    void expelUnitsFrom(int other);
    /// After the loss of a unit or a city on `continent`: true when the player is out of the game.
    bool checkElimination(int continent, int killer, bool force = false);
    /// A unit or a city of this player leaves the game: takes it off the player's and the game's counts.
    void unitRemoved(const Unit& unit);
    void cityRemoved(const City& city);
    void removeUnitStrategies(int unitType, int count);
    void addBuildStrategies(int unitType, int count);
    void removeBuildStrategies(int unitType, int count);

    // Money

    /// A negative amount stores 0.
    void setGold(int amount);
    void addGold(std::int64_t amount);
    int interest() const;
    int goldPerTurn() const;
    int grossIncome() const;
    int grossSpending() const;
    /// Unit support, maintenance and payments to other players.
    int totalExpenses() const;
    int paymentsMade() const;
    int paymentsReceived() const;
    int buildingMaintenance(int government) const;
    void recomputeMaintenance();
    bool sellImprovementForMaintenance();
    int freeUnitAllowance(int government) const;
    /// Units of another nationality, which need no support.
    int countForeignUnits() const;
    int unitSupportGold(int government) const;
    /// How many more units the player could keep without paying.
    int freeSupportLeft(int government) const;
    void payUnitSupport();
    void fitRatesToCap();
    /// Commerce before corruption.
    int totalCityTrade() const;
    int totalCorruption() const;
    int totalScience() const;
    /// Science from commerce and from specialists.
    int totalResearch() const;
    int totalLuxury() const;
    int totalSpecialistGold() const;
    /// Happy less unhappy and resisting citizens.
    int moodBalance() const;

    // Research

    /// True for -1; false for the technology count, which stands for "never".
    bool hasTech(int tech) const;
    bool knowsTechWithFlags(core::TechFlag flag) const { return m_knownTechFlags.has(flag); }
    bool canResearch(int tech) const;
    /// `depth` plus the length of the longest chain of prerequisites that ends in the technology.
    int techDepth(int tech, int depth) const;
    int researchCost(int tech, bool asHuman = false) const;
    /// The research points at which the technology is complete: its cost, bent so that it takes 4 to 32 turns.
    int researchTarget(int tech, bool asHuman = false) const;
    int turnsToResearch(int tech, bool countStored) const;
    /// Whether taxes come before science although the present research takes longer than it must.
    bool isResearchStarved() const;
    /// Such as "12 turns".
    std::string formatTurnsToResearch(int tech, bool countStored) const;
    std::string formatResearchName() const;
    /// A change of subject loses the points gathered.
    void setResearch(int tech);
    void grantTech(int tech, TechSource source = TechSource::Gift);
    /// As a gift, which the next choice of research mentions when it was the player's current subject.
    void grantTechFrom(int tech, const Leader& giver);
    void advanceResearch();
    void gainSharedTechs();
    /// Brings the queue up to date, asking the local player, and returns its head.
    int nextResearch(bool justCompleted);

    // Government, eras and golden ages

    bool isInAnarchy() const;
    bool isMobilized() const { return mobilized == 1; }
    bool canChangeMobilization() const;
    void demobilize();
    void startRevolution();
    void endAnarchy();
    bool isInGoldenAge() const;
    /// Also true while it lasts.
    bool hasHadGoldenAge() const { return goldenAgeEnd != -1; }
    void startGoldenAge();
    /// Starts the player's one golden age once its wonders match every trait of its nation.
    void checkGoldenAge();
    /// Moves on to the next era when the technologies of this one are known; `advanceEra` must then follow.
    bool checkEraAdvance();
    void advanceEra();

    // Costs and permissions

    /// What the rules' costs are multiplied by: 10 for humans.
    int costFactor(bool asHuman = false) const;
    int improvementCost(int improvement, bool asHuman = false) const;
    int unitCost(int unitType, bool asHuman = false) const;
    /// How many cities the player can hold before penalties.
    int cityCountThreshold() const;
    /// With `checkQueues`, what the cities are building or have queued counts as built.
    bool canBuildImprovement(int improvement, bool checkQueues) const;
    bool canBuildUnit(int unitType) const;
    bool isBuildingImprovement(int improvement) const;
    bool hasTerraformResources(core::Job job, core::TilePos pos) const;
    /// With `ask`, the local player must agree to lose what the job would replace.
    bool canTerraformTile(core::Job job, core::TilePos pos, bool ask = false) const;

    // Wonders

    /// Whether the player knows the technology that ends the wonder's effects.
    bool isObsolete(const core::Building& wonder) const
    {
        return wonder.obsoleteBy != -1 && hasTech(wonder.obsoleteBy);
    }
    bool ownsWonder(int improvement) const;
    /// Whether a wonder in force doubles the happiness of the improvement.
    bool ownsActiveWonder(int improvement) const;
    /// Great wonders in force with any of the effects, in the whole empire or in one city.
    int countWondersWithEffect(base::Flags<core::WonderFlag> effects, const City* city = nullptr) const;
    /// The same for small wonders.
    int countImprovementsWithEffect(base::Flags<core::SmallWonderFlag> effects, const City* city = nullptr) const;
    /// Renews what is kept at hand about the player's wonders and technologies. It must follow every change of
    /// either, and a load.
    void rebuildGrantedImprovements();
    /// What the player's wonders stand in for in its cities on the continent, those of the whole empire included.
    const core::BitSet& grantedImprovements(int continent) const;
    bool hasEmpireImprovement(int improvement) const;
    bool hasContinentImprovement(int improvement, int continent) const;

    // Goods

    bool hasOwnGood(int good) const;
    bool hasGood(int good) const;
    /// The luxuries that the player has, as its cities connected to its capital enjoy them.
    int countLuxuries() const;
    /// Players that supply this one with the good.
    int countGoodSources(int good) const;
    /// Players that this one supplies with the good.
    int countGoodClients(int good) const;
    /// Whether any good passes between the two, either way.
    bool hasAnyGoodFrom(int other) const;
    bool receivesGoodFrom(int other) const;
    bool canTradeWith(int other, bool refuseAtWar) const;
    bool canGiveGood(int other, int good, GoodTerms terms) const;
    bool canReceiveGood(int other, int good, GoodTerms terms) const;
    bool giveGood(int other, int good);
    bool takeBackGood(int other, int good);

    // Map knowledge

    bool hasExplored(core::TilePos pos) const;
    /// Whether the player's units, colonies or territory watch the tile now.
    bool seesTile(core::TilePos pos) const;
    void markTileSeen(core::TilePos pos);
    void clearUnitSight(core::TilePos pos);
    void setColonySight(core::TilePos pos);
    void clearColonySight(core::TilePos pos);
    void setTerritorySight(core::TilePos pos);
    void clearTerritorySight(core::TilePos pos);
    /// Explores the tile and remembers how it looks.
    void updateVisibility(core::TilePos pos);
    void shareMap(int receiver, bool territoryOnly);
    void refreshUnitVision();
    /// The first of the spiral entries 1..`spiralCount`-1 around `pos`, on the same continent, where the player
    /// knows of such foreigners; 0 when there is none.
    int findForeignNear(core::TilePos pos, base::Flags<Foreigners> who, int spiralCount) const;
    /// The players whose units `findForeignNear` may take for such foreigners. For a computer player, and at most
    /// `World::kCrowdReach` entries, it finds none where `World::ownersNear` holds none of them.
    core::PlayerSet foreignersLookedFor(base::Flags<Foreigners> who) const;
    bool isForeignNear(core::TilePos pos, base::Flags<Foreigners> who, int spiralCount) const
    {
        return findForeignNear(pos, who, spiralCount) != 0;
    }

    // Continents

    bool hasCityOn(int continent) const;
    bool sharesContinentWith(int other) const;
    bool capitalsShareContinent(int other) const;
    int capitalContinent() const;
    int countRivalsOnContinent(int continent) const;

    // Contact, war and peace

    bool hasContact(int other) const { return relationFlags[other].has(RelationFlag::Contact); }
    bool isAtWarWith(int other) const { return atWar[other]; }
    bool hasPact(int other, Pact pact) const { return pacts[other].has(pact); }
    /// The living nations but for this one and the other.
    core::PlayerSet thirdParties(int other) const;
    /// The living nations with which the player is at war.
    core::PlayerSet enemies() const;
    void makeContact(int other);
    /// Makes contact when the two players' units or borders meet.
    void checkContact(int other);
    int countContacts() const;
    /// Whether news of the other player's affairs reach this one, through an embassy or a mole.
    bool knowsAbout(int other) const;
    bool isAtWarWithUnit(const Unit& unit) const;
    /// At war with the unit's owner, or about to be.
    bool treatsUnitAsEnemy(const Unit& unit) const;
    int countEnemies(bool includeTargets) const;
    void declareWar(int enemy, WarReason reason = WarReason::ownDecision());
    void makePeace(int other);
    int warWeariness() const;
    /// The turn's change of weariness; also calls in the protectors of an invaded player.
    void updateWarWeariness();
    /// The victim holds `amount` more against this player.
    void addAggression(int victim, int amount);
    /// The other player's agent was caught here.
    void noteIncident(int other, bool clearMole);
    void setRelationField(int other, RelationCounter counter, int value) { relations[other].*counter = value; }
    /// The third player, or `other` itself, that has most to say against this one, as far as `other` knows.
    int pickBrokenDeal(int other) const;
    int pickMilitaryRetract(int other) const;
    int pickPassageViolator(int other) const;

    // Deals

    static bool isOngoingDealItem(const DealItem& item);
    /// Records and carries out this player's side of a deal. It is called once for each side.
    void registerDeal(int other, const IntList& itemsOfOther, const IntList& itemsOfThis);
    /// Receives one item.
    void applyDealItem(int giver, const DealItem& item);
    /// Stops receiving one ongoing item.
    void endAgreement(int giver, const DealItem& item);
    /// The number of deals with the other player that both have recorded.
    int countDealsWith(int other) const;
    /// Takes a deal off both players' records; `endDeal` then undoes its items.
    DealSides unlinkDeal(int other, int index);
    void endDeal(int other, const DealSides& deal);
    /// Ends the deals in which this player gives the item.
    void cancelDealContaining(int other, const DealItem& item, bool countBroken);
    void cancelAllDeals(int other, bool countBroken);
    /// Whether this player gives the item under a deal that is not yet up for review.
    bool findOngoingDealItem(int other, const DealItem& item) const;
    /// Opens this player's side of a deal that comes up for review in `turns`.
    Deal& addDealHeader(int other, int turns);
    bool canSignMutualProtection(int other, bool ignoreAlliances) const;
    bool canAgreeRightOfPassage(int other) const;
    bool canFormAllianceAgainst(int other, int enemy, bool ignoreWar) const;
    bool canAgreeEmbargo(int other, int target, bool ignoreSupply) const;
    bool canTradeMaps(int other) const;
    bool canTradeCommunications(int other) const;
    int countMutualProtectionPacts() const;
    /// Enemies against which this player is allied with `ally`.
    int countAlliancesWith(int ally) const;

    // Goody huts and barbarians

    /// `unit` is null when the player's territory has grown over the hut.
    void enterGoodyHut(core::TilePos pos, const Unit* unit);
    GoodyOutcome goodyOutcome() const;
    /// Tries `outcome`, then freshly drawn ones, until one is possible.
    void resolveGoodyHut(core::TilePos pos, GoodyOutcome outcome, const Unit* unit);
    /// The type of the mercenaries that a hut would give, or -1.
    int goodyUnitType(core::TilePos pos) const;
    /// This player's unit has entered a barbarian camp.
    void destroyCamp(core::TilePos pos);
    /// These three act only for the barbarians.
    void placeBarbarianCamp();
    void seedBarbarianCamp(int name, core::TilePos pos);
    void barbarianUprising();

    // The computer player's judgement

    virtual void aiUpkeep() = 0;
    virtual void reviewUnits() = 0;
    /// Pass 0 plans and moves the units; pass 1 carries out standing orders.
    virtual void moveUnits(int pass) = 0;
    virtual void planContinentTargets() = 0;
    virtual void replanForWar() = 0;
    virtual int chooseTargetCity(int continent) const = 0;

    virtual int bestGovernment() const = 0;
    virtual void considerRevolution() = 0;
    virtual void chooseGovernment() = 0;
    virtual void considerMobilization() = 0;
    virtual void adjustRates() = 0;
    virtual int bestLandUnitType() const = 0;
    virtual int techValue(int tech, bool forResearch, bool randomise) const = 0;
    /// The technology count when nothing can be researched.
    virtual int chooseResearch(bool randomise) const = 0;

    virtual bool wouldKeepCity(const City& city) const = 0;
    virtual bool considerRazingCity(const City& city) const = 0;
    virtual void relocateCapital(const City& lostCity) = 0;
    virtual Unit* chooseUnitToDisband() const = 0;
    virtual void planDiplomatMissions() = 0;
    virtual int chooseTechToSteal(int victim) const = 0;
    virtual int choosePropagandaTarget(int victim) const = 0;
    virtual int chooseSabotageTarget(int victim) const = 0;
    virtual int mapValueFrom(int other, bool territoryOnly) const = 0;

    /// Hostility toward the other player; negative is friendly.
    virtual int relationValue(int other, bool noDiscount) const = 0;
    virtual RelationBand relationBand(int other, bool noDiscount) const = 0;
    /// Whether the player is angry enough with the other to go to war.
    virtual bool grievance(int other) const = 0;
    virtual bool consumeCredit(int other, int delta) = 0;
    /// Whether to call the diplomatic vote.
    virtual bool hasMajoritySupport() const = 0;
    /// The candidate that the player votes for; 0 abstains.
    virtual int castVote(core::PlayerSet candidates) const = 0;

    virtual DealVerdict evaluateDeal(const IntList& receive, const IntList& give, int other,
                                     DealPricing pricing) const = 0;
    virtual bool shouldEndDeal(const Deal& theirs, const Deal& ours, int other) const = 0;
    virtual void reviewAgreements() = 0;
    virtual void greetPlayer(int other, bool proposing) = 0;
    virtual void considerAlliancesAndEmbargoes(int other) = 0;

    GameState& state;
    CultureData culture;
    MissionSet diplomats;
    MissionSet spies;

private:
    /// By the city's id, so that a city that is gone or changed hands is never followed.
    struct HeldWonder {
        int improvement;
        int city;
    };

    struct ContinentGrant {
        int continent;
        core::BitSet improvements;
    };

    /// Finds `m_knownTechFlags`, `m_activeWonders` and `m_smallWonders`.
    void surveyKnowledgeAndWonders();
    /// Finds `m_disguisedUnits` from the tallies of units by type.
    void recountDisguisedUnits();
    void grantFreeTechsOfEra(int techEra, TechSource source);
    void removePossessions(int killer);
    void adoptCity(City& city);
    void releaseCity(const City& city);
    void transferCity(City& city, Takeover how);

    OwnedList<City> m_cities;
    OwnedList<Unit> m_units;

    // Derived, for the questions that path searches and tile yields ask all the time.
    base::Flags<core::TechFlag> m_knownTechFlags;
    std::vector<HeldWonder> m_activeWonders; ///< The great wonders that are not obsolete.
    std::vector<HeldWonder> m_smallWonders;
    core::BitSet m_grantedImprovements;
    std::vector<ContinentGrant> m_continentGrants; ///< each includes `m_grantedImprovements`
    int m_lastDealSerial = 0;
    int m_disguisedUnits = 0; ///< Those of hidden nationality among `unitsOfType`.
};

/// What a government lets a player keep, before any bonus for the difficulty.
struct SupportAllowance {
    int costPerUnit = 0;
    int freeUnits = 0;
};

SupportAllowance unitSupportAllowance(const Leader& player, int government);
/// Draws the number of turns that a revolution of the player lasts.
int anarchyLength(const Leader& player);
/// The lowest slot that is led by the nation, or -1.
int findPlayerByRace(const GameState& state, int race);
/// One of the government's titles, drawn from the cosmetic generator; empty when it has none.
std::string randomRulerTitle(GameState& state, int government, bool feminine);

} // namespace rules
