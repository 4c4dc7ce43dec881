/*
 * Checks rules and maps before the game relies on them, and returns the first problem as text, or
 * an empty string when none is found. A Checker walks the records, notes which one it is looking
 * at, and sends its tests through a few helpers that end in require(). Testing goes on after a
 * failure, but later failures do not replace the first message. Ranges and references are tested
 * before chains are followed, since following a chain uses the references as indices. Map checks
 * compare with the record counts of the rules, so the rules should have passed first.
 */
#include "core/scenario/validation.h"

#include "base/math.h"
#include "core/map/map.h"
#include "core/scenario/rule_set.h"

#include <fmt/core.h>
#include <limits>

namespace core {
namespace {

// For fields that need a lower bound but no upper one.
constexpr int kUnlimited = std::numeric_limits<int>::max();
/// Far above anything that the editor accepts for a cost, a strength or a yield, and low enough that the products
/// which the rules form of them stay within an int.
constexpr int kMaxAmount = 10'000;
// The ceiling for lists that have no limit of their own.
constexpr int kMaxRecords = 1024;

/// Collects the first problem, and knows which record is being looked at.
class Checker {
public:
    // Keeps a reference, so the rules must outlive the checker.
    explicit Checker(const RuleSet& rules) : m_rules(rules) {}

    std::string problem() const { return m_problem; }

    // The order of the calls decides which problem is reported when there are several. Espionage
    // missions have their number checked but not their fields.
    void checkRules()
    {
        // A bad count does not stop the checks that follow. They can still run, because they
        // compare references with the counts and do not index the lists with them.
        checkCounts();
        checkGeneralRules(m_rules.rules);
        checkEach("improvement", m_rules.buildings);
        checkEach("citizen type", m_rules.citizenTypes);
        checkEach("culture level", m_rules.cultureLevels);
        checkEach("difficulty level", m_rules.difficultyLevels);
        checkEach("era", m_rules.eras);
        checkEach("experience level", m_rules.experienceLevels);
        checkEach("good", m_rules.goods);
        checkEach("government", m_rules.governments);
        checkEach("unit type", m_rules.unitTypes);
        checkEach("nation", m_rules.races);
        checkEach("technology", m_rules.techs);
        checkEach("worker job", m_rules.workerJobs);
        checkEach("terrain", m_rules.terrains);
        checkEach("world size", m_rules.worldSizes);
        // The chain search uses links as positions in a vector. A link out of range would read
        // outside it, so the search runs only when everything before it has passed.
        if (m_problem.empty())
            checkChains();
    }

    void checkMap(const Map& map)
    {
        lookAt("the map");
        require(map.hasValidSize(), "its sides must be even and from 16 to 256");
        // The size is tested again before the sides are multiplied, so wild values from a file
        // cannot overflow the product. Half of the product is the number of tiles: a map of 100 by
        // 100 holds 5000.
        require(map.hasValidSize() && map.tileCount() == map.width * map.height / 2, "its tiles do not fill it");
        require(map.characteristics.isValid(), "a world setting is unknown");
        index("worldSize", map.characteristics.worldSize, m_rules.worldSizeCount());
        // kNone is accepted here as well as 0 and above.
        within("landmassCount", map.landmassCount, kNone, map.continentCount());
        within("startCount", map.startCount, 0, kMaxRaces - 1);
        within("startDistance", map.startDistance, 0, kMaxMapSide);
        // Entries without a start tile hold kNone.
        references("startTiles", map.startTiles, map.tileCount());
        // Negative counts are accepted too, down to minus the number of tiles.
        for (const int count : map.goodTileCounts)
            within("goodTileCounts", count, -map.tileCount(), map.tileCount());
        for (const Continent& continent : map.continents)
            within("a continent's size", continent.size, 0, map.tileCount());
        // Runs over the tiles that are really there, so it stays within the list even when their
        // number does not fit the sides.
        for (int i = 0; i < map.tileCount(); ++i) {
            lookAt("tile", i);
            checkTile(map.tileAtIndex(i), map);
        }
    }

private:
    // Must be called before the tests of a record, since require() builds its message from what is
    // set here. The text is kept as a view and not copied, so it has to outlast those tests; the
    // callers pass string literals.
    void lookAt(std::string_view kind, int position = kNone)
    {
        m_kind = kind;
        m_index = position;
    }

    void require(bool condition, std::string_view reason)
    {
        // The first failure wins: once a problem is stored, later ones are dropped.
        if (condition || !m_problem.empty())
            return;
        // With a position the message reads like "unit type 4: bombardRange is 9, outside 0..8";
        // without one, the kind stands alone before the colon.
        m_problem = m_index == kNone ? fmt::format("{}: {}", m_kind, reason)
                                     : fmt::format("{} {}: {}", m_kind, m_index, reason);
    }

    // Both ends belong to the range. Values and limits may be numbers or enumerators, as all three
    // go through toInt, so a range of enumerators follows their numeric order.
    void within(std::string_view field, auto value, auto low, auto high)
    {
        const int number = base::toInt(value);
        // The message is put together only for a value out of range, which spares formatting a
        // text for each field of each tile.
        if (number < base::toInt(low) || number > base::toInt(high))
            require(false, fmt::format("{} is {}, outside {}..{}", field, number, base::toInt(low), base::toInt(high)));
    }

    // For fields that must name a record. With a count of 0 the range is 0..-1, so every value is
    // refused.
    void index(std::string_view field, auto value, int count) { within(field, value, 0, count - 1); }
    // For optional links: the range starts at kNone instead of 0.
    void reference(std::string_view field, auto value, int count) { within(field, value, kNone, count - 1); }
    // For values that must be at least 1, among them those that the rules divide by; zero is
    // refused here.
    void divisor(std::string_view field, int value) { within(field, value, 1, kMaxAmount); }
    void tech(std::string_view field, int value) { reference(field, value, m_rules.techCount()); }

    void references(std::string_view field, const auto& values, int count)
    {
        for (const int value : values)
            reference(field, value, count);
    }

    // The values are tested from left to right. The message says "an amount" and not which field,
    // so a field that deserves a clear message should call within() itself.
    void amounts(auto... values) { (within("an amount", values, 0, kMaxAmount), ...); }
    void modifiers(auto... values) { (within("a modifier", values, -kMaxAmount, kMaxAmount), ...); }

    template <class Record>
    void checkEach(std::string_view kind, const std::vector<Record>& records)
    {
        // The overload of check() follows from the record type, so a list passed here needs an
        // overload for its records. Some of them read m_index, which makes the call of lookAt()
        // before check() necessary.
        for (std::size_t i = 0; i < records.size(); ++i) {
            lookAt(kind, static_cast<int>(i));
            check(records[i]);
        }
    }

    void checkCounts()
    {
        // Used as the kind for all the counts, so a message reads "the number of records: eras is
        // 0, outside 1..1024".
        lookAt("the number of records");
        within("improvements", m_rules.buildingCount(), 1, kMaxBuildings);
        within("citizen types", m_rules.citizenTypeCount(), 1, kMaxRecords);
        within("culture levels", m_rules.cultureLevelCount(), 1, kMaxRecords);
        within("difficulty levels", m_rules.difficultyLevelCount(), 1, kMaxRecords);
        within("eras", m_rules.eraCount(), 1, kMaxRecords);
        // Missions, worker jobs, terrains and world sizes have a higher minimum than 1, the number
        // of their fixed entries. Code that takes the first entries of such a list, as the
        // technology chart does with the jobs, depends on it. Longer lists are accepted.
        within("espionage missions", m_rules.espionageMissionCount(), kMissionCount, kMaxRecords);
        within("experience levels", m_rules.experienceLevelCount(), 1, kMaxRecords);
        // The one list that may be empty; references to goods must then be kNone.
        within("goods", m_rules.goodCount(), 0, kMaxRecords);
        within("governments", m_rules.governmentCount(), 1, kMaxRecords);
        within("unit types", m_rules.unitTypeCount(), 1, kMaxUnitTypes);
        within("nations", m_rules.raceCount(), 2, kMaxRaces);
        within("technologies", m_rules.techCount(), 1, kMaxRecords);
        within("worker jobs", m_rules.workerJobCount(), kJobCount, kMaxRecords);
        within("terrains", m_rules.terrainCount(), kTerrainCount, kMaxRecords);
        within("world sizes", m_rules.worldSizeCount(), kWorldSizeCount, kMaxRecords);
    }

    void checkGeneralRules(const GeneralRules& rules)
    {
        lookAt("the general rules");
        // Stored outside the general rules record, in the rule set itself.
        require(m_rules.transitionGovernment != kNone, "no government is the transition government");
        index("cultureMinRatioLevel", m_rules.cultureMinRatioLevel, m_rules.cultureLevelCount());
        index("defaultDifficulty", rules.defaultDifficulty, m_rules.difficultyLevelCount());
        reference("defaultMoneyGood", rules.defaultMoneyGood, m_rules.goodCount());
        // Each of these may be kNone, so code that creates such a unit has to allow for there
        // being none.
        references("a unit type",
                   std::array{rules.advancedBarbarian, rules.basicBarbarian, rules.barbarianSeaUnit,
                              rules.battleCreatedUnit, rules.buildArmyUnit, rules.scoutUnit, rules.capturedUnit,
                              rules.startUnit1, rules.startUnit2},
                   m_rules.unitTypeCount());
        divisor("citiesPerArmy", rules.citiesPerArmy);
        divisor("shieldCostPerGold", rules.shieldCostPerGold);
        divisor("citizensPerHappyFace", rules.citizensPerHappyFace);
        divisor("shieldValueInGold", rules.shieldValueInGold);
        divisor("citizenValueInShields", rules.citizenValueInShields);
        divisor("foodPerCitizen", rules.foodPerCitizen);
        divisor("roadMovementRate", rules.roadMovementRate);
        // No upper limit: any positive int passes.
        within("borderExpansionFactor", rules.borderExpansionFactor, 1, kUnlimited);
        // The limit is 10'000 * 10'000 = 100'000'000, which still fits an int.
        within("startingTreasury", rules.startingTreasury, 0, kMaxAmount * kMaxAmount);
        amounts(rules.riotChance, rules.draftTurnPenalty, rules.fortressDefence, rules.forestShields,
                rules.buildingDefence, rules.citizenDefence, rules.airInterceptChance, rules.stealthInterceptChance,
                rules.riverDefence, rules.hurryTurnPenalty, rules.celebrationMinSize, rules.fortificationsDefence);
        for (int level = 0; level < kCitySizeLevelCount; ++level)
            amounts(rules.citySizeDefence[level], rules.citySizeLimits[level]);
        for (const int count : rules.spaceshipPartCounts)
            amounts(count);
    }

    void check(const Building& building)
    {
        reference("doublesHappinessOf", building.doublesHappinessOf, m_rules.buildingCount());
        reference("gainInEveryCity", building.gainInEveryCity, m_rules.buildingCount());
        reference("gainOnContinent", building.gainOnContinent, m_rules.buildingCount());
        reference("requiredBuilding", building.requiredBuilding, m_rules.buildingCount());
        reference("requiredGovernment", building.requiredGovernment, m_rules.governmentCount());
        // Counted against the kinds of part in the general rules, not against a list of records.
        reference("spaceshipPart", building.spaceshipPart, m_rules.rules.spaceshipPartKinds());
        tech("requiredTech", building.requiredTech);
        tech("obsoleteBy", building.obsoleteBy);
        references("requiredGoods", building.requiredGoods, m_rules.goodCount());
        amounts(building.cost, building.bombardDefence, building.navalBombardDefence, building.defenceBonus,
                building.maintenance, building.happyAll, building.happy, building.unhappyAll, building.unhappy,
                building.requiredBuildingCount, building.airPower, building.navalPower, building.production);
        // Unlike the amounts above, these two may be negative.
        modifiers(building.culture, building.pollution);
    }

    void check(const CitizenType& type)
    {
        tech("requiredTech", type.requiredTech);
        // A citizen type may also take away from luxuries, research or taxes.
        modifiers(type.luxuries, type.research, type.taxes);
    }

    void check(const CultureLevel& level)
    {
        amounts(level.propagandaChance, level.ratioPercent, level.initialResistance, level.continuedResistance);
    }

    void check(const DifficultyLevel& level) { amounts(level.contentCitizens); }
    void check(const Era& era) { within("researcherNameCount", era.researcherNameCount, 0, Era::kMaxResearcherNames); }
    void check(const ExperienceLevel& level) { divisor("baseHitPoints", level.baseHitPoints); }

    void check(const Good& good)
    {
        // Relies on Bonus and Strategic being the lowest and highest of the good types.
        within("type", good.type, GoodType::Bonus, GoodType::Strategic);
        // The limit applies to the position in the list, not to the number of tradeable goods: a
        // tradeable good at position 31 passes, one at 32 does not, even if those before it are
        // all bonus goods.
        require(!good.isTradeable() || m_index < kMaxTradeableGoods, "only the first 32 goods can be traded");
        tech("requiredTech", good.requiredTech);
        amounts(good.appearanceRatio, good.disappearanceChance, good.icon);
        modifiers(good.food, good.shields, good.commerce);
    }

    void check(const Government& government)
    {
        within("corruption", government.corruption, Corruption::Minimal, Corruption::Communal);
        within("hurrying", government.hurrying, Hurrying::None, Hurrying::PaidLabour);
        within("warWeariness", government.warWeariness, WarWeariness::None, WarWeariness::High);
        reference("immuneTo", government.immuneTo, m_rules.espionageMissionCount());
        // The larger count is the limit, so a level among the fixed ones passes even when the
        // rules list fewer levels. Code that looks such a level up in the list must not take its
        // presence for granted.
        const int levels = std::max(m_rules.experienceLevelCount(), kExperienceCount);
        index("diplomatLevel", government.diplomatLevel, levels);
        index("spyLevel", government.spyLevel, levels);
        within("rulerTitleCount", government.rulerTitleCount, 0, Government::kMaxRulerTitles);
        // Refuses caps below 5 and above 10; the numbers are the field's own units.
        within("rateCap", government.rateCap, 5, 10);
        divisor("workerRate", government.workerRate);
        tech("requiredTech", government.requiredTech);
        // Relations are looked up by the number of the other government, so there must be at least
        // one for each, this government included. Surplus entries pass, but their modifiers are
        // checked as well.
        require(government.relations.size() >= m_rules.governments.size(), "it needs a relation to every government");
        for (const GovernmentRelation& relation : government.relations)
            modifiers(relation.propagandaModifier, relation.resistanceModifier);
        amounts(government.assimilationChance, government.draftLimit, government.militaryPoliceLimit,
                government.costPerUnit);
        // Negative values are accepted for the free units.
        modifiers(government.freeUnits, government.freeUnitsPerTown, government.freeUnitsPerCity,
                  government.freeUnitsPerMetropolis);
    }

    void check(const UnitType& type)
    {
        within("unitClass", type.unitClass, UnitClass::Land, UnitClass::Air);
        // The reach is bounded by the tile spiral, so ranges have a far lower limit than the
        // strengths.
        within("bombardRange", type.bombardRange, 0, UnitType::kMaxRange);
        within("operationalRange", type.operationalRange, 0, UnitType::kMaxRange);
        // Zero is refused, even for a type that has the Immobile ability.
        divisor("moves", type.moves);
        tech("requiredTech", type.requiredTech);
        reference("upgradeTo", type.upgradeTo, m_rules.unitTypeCount());
        references("requiredGoods", type.requiredGoods, m_rules.goodCount());
        amounts(type.bombardStrength, type.capacity, type.cost, type.defence, type.icon, type.attack,
                type.populationCost, type.rateOfFire);
    }

    void check(const Race& race)
    {
        // m_index is the position set by checkEach(). A nation found by position must carry that
        // same number, so inserting or moving nations means renumbering them.
        require(race.id == m_index, "its id is not its index");
        reference("cultureGroup", race.cultureGroup, kCultureGroupCount);
        // Leaders are masculine or feminine, while the nation itself, on the next line, may also
        // be neuter.
        within("leaderGender", race.leaderGender, Gender::Masculine, Gender::Feminine);
        within("gender", race.gender, Gender::Masculine, Gender::Neuter);
        reference("shunnedGovernment", race.shunnedGovernment, m_rules.governmentCount());
        reference("favouriteGovernment", race.favouriteGovernment, m_rules.governmentCount());
        index("defaultColour", race.defaultColour, kColourCount);
        index("uniqueColour", race.uniqueColour, kColourCount);
        references("freeTechs", race.freeTechs, m_rules.techCount());
    }

    void check(const Tech& technology)
    {
        // A technology may belong to no era.
        reference("era", technology.era, m_rules.eraCount());
        index("icon", technology.icon, Tech::kIconCount);
        references("prerequisites", technology.prerequisites, m_rules.techCount());
        amounts(technology.cost);
        modifiers(technology.x, technology.y);
    }

    void check(const WorkerJob& job)
    {
        divisor("turns", job.turns);
        tech("requiredTech", job.requiredTech);
        references("requiredGoods", job.requiredGoods, m_rules.goodCount());
    }

    void check(const Terrain& terrain)
    {
        // Compared with the fixed jobs, not with the length of the list, so a terrain cannot name
        // a job that the rules have added.
        reference("workerJob", terrain.workerJob, kJobCount);
        within("pollutionEffect", terrain.pollutionEffect, TerrainType::None, TerrainType::Base);
        // Strengths are scaled by 100 plus the bonus.
        within("defenceBonus", terrain.defenceBonus, -100, kMaxAmount);
        amounts(terrain.irrigationBonus, terrain.miningBonus, terrain.roadBonus, terrain.movementCost, terrain.food,
                terrain.shields, terrain.commerce);
    }

    void check(const WorldSize& size)
    {
        // The grid is built just for this test, so world sizes and maps follow one rule about
        // their sides.
        require(MapGrid{size.width, size.height}.hasValidSize(), "its sides must be even and from 16 to 256");
        // One below the limit for nations, the same ceiling that a map's startCount has.
        within("playerCount", size.playerCount, 1, kMaxRaces - 1);
        within("startDistance", size.startDistance, 1, kMaxMapSide);
        divisor("optimalCityCount", size.optimalCityCount);
        amounts(size.techRate);
    }

    // Looks for loops in the three relations that lead from a record to others of its own kind.
    // The range checks must have passed, as every link is used as an index.
    void checkChains()
    {
        checkNoCycle("technology", m_rules.techs, "it requires itself", [](const Tech& t) { return t.prerequisites; });
        checkNoCycle("unit type", m_rules.unitTypes, "it upgrades to itself",
                     [](const UnitType& type) { return std::array{type.upgradeTo}; });
        // Both kinds of grant are followed together, so a loop is found even when one improvement
        // grants the next in every city and that one grants the first on its continent.
        checkNoCycle("improvement", m_rules.buildings, "it grants itself", [](const Building& building) {
            return std::array{building.gainInEveryCity, building.gainOnContinent};
        });
    }

    /// Follows the links of every record, depth first, looking for one that leads back into the path.
    template <class Record>
    void checkNoCycle(std::string_view kind, const std::vector<Record>& records, std::string_view reason, auto linksOf)
    {
        // OnPath marks the records between the start and the present one; Done marks those whose
        // links have all been followed.
        enum class Visit { NotYet, OnPath, Done };
        std::vector<Visit> visits(records.size(), Visit::NotYet);
        // A lambda has no name for itself, so it is handed in as the first argument.
        const auto follow = [&](const auto& self, int record) -> void {
            if (record == kNone)
                return;
            // Set before the test, so the message names the record at which the loop closes.
            lookAt(kind, record);
            // If technology 3 requires 7 and 7 requires 3, the walk marks 3, marks 7 and meets 3
            // again while it is OnPath: "technology 3: it requires itself". A record that links to
            // itself is caught in the same way.
            require(visits[record] != Visit::OnPath, reason);
            // Has to come after the test above, which needs to see OnPath. It ends the recursion
            // at a loop, and it skips finished records: two technologies may share a prerequisite
            // without a loop, and each record has its links followed once.
            if (visits[record] != Visit::NotYet)
                return;
            visits[record] = Visit::OnPath;
            for (const int link : linksOf(records[record]))
                self(self, link);
            // Without this step, a record reached by two separate ways would be taken for a loop.
            visits[record] = Visit::Done;
        };
        // Starts from every record, because not all of them can be reached from the first.
        for (std::size_t i = 0; i < records.size(); ++i)
            follow(follow, static_cast<int>(i));
    }

    void checkTile(const Tile& tile, const Map& map)
    {
        index("terrain", tile.terrain(), kTerrainCount);
        require(isLandBase(tile.baseTerrain()) || isWater(tile.baseTerrain()), "its base terrain is not one");
        reference("resource", tile.resource(), m_rules.goodCount());
        // kNone is refused: each tile has an owner number from 0 to kMaxRaces - 1.
        index("owner", tile.owner(), kMaxRaces);
        // Every tile must belong to a continent, so a map with tiles needs at least one.
        index("continentId", tile.continentId(), map.continentCount());
        // kGenericCampName itself is still allowed, as the top of the range.
        within("campName", tile.campName(), kNone, kGenericCampName);
    }

    const RuleSet& m_rules;
    // Stays empty until a test fails, and doubles as the sign that one has.
    std::string m_problem;
    std::string_view m_kind;
    // kNone while the thing looked at is not part of a list.
    int m_index = kNone;
};

} // namespace

std::string findProblemInRules(const RuleSet& rules)
{
    Checker checker(rules);
    checker.checkRules();
    // Returned as a copy, so the text outlives the checker.
    return checker.problem();
}

// Accepts cities and colonies, unlike findProblemInMap(), and does not check the rules themselves.
std::string findProblemInSettledMap(const Map& map, const RuleSet& rules)
{
    Checker checker(rules);
    checker.checkMap(map);
    return checker.problem();
}

std::string findProblemInMap(const Map& map, const RuleSet& rules)
{
    // Comes before the general checks, so a city or colony is reported ahead of any other problem
    // of the map.
    for (int i = 0; i < map.tileCount(); ++i) {
        if (map.tileAtIndex(i).hasCity() || map.tileAtIndex(i).hasColony())
            return fmt::format("tile {}: a scenario has no cities or colonies", i);
    }
    return findProblemInSettledMap(map, rules);
}

} // namespace core
