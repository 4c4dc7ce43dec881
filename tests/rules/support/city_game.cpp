/*
 * Turns the default rules into a plain economy in which a test adds just the buildings, wonders
 * and units it needs. The constructor first flattens yields, moods and government effects, then
 * puts the existing builds behind a technology that nobody can hold. The functions that add builds
 * afterwards reuse records of those same tables and hand out rising indexes. The remaining helpers
 * bring about a single condition directly, such as a war or wider borders.
 */
#include "tests/rules/support/city_game.h"

namespace rules {
namespace {

// One price for all builds of the tests, so a city's choice between them does not hinge on cost.
constexpr int kCost = 4;
/// The last so many unit types are the test's to define; the players' first units are of earlier ones.
constexpr int kSpareUnitTypes = 12;

core::CitizenType citizenType(const char* name, int luxuries, int taxes, int research)
{
    core::CitizenType type;
    type.name = name;
    type.luxuries = luxuries;
    type.taxes = taxes;
    type.research = research;
    return type;
}

} // namespace

CityGame::CityGame(std::unique_ptr<Strategist> strategist) : TinyGame(std::move(strategist))
{
    simplifyEconomy();
    withdrawAllBuilds();
}

void CityGame::simplifyEconomy()
{
    core::RuleSet& rules = state.scenario;
    // The order matters: citizens are referred to by their index in this list, as the default one
    // is just below.
    rules.citizenTypes = {citizenType("Labourer", 0, 0, 0), citizenType("Entertainer", 1, 0, 0),
                          citizenType("Tax Collector", 0, 1, 0), citizenType("Scientist", 0, 0, 1)};
    rules.defaultCitizen = kLabourer;
    // Far more than the cities of these tests hold, so unhappiness arises only where a test lowers
    // the number.
    setBornContent(100);
    for (core::WorldSize& size : rules.worldSizes)
        size.optimalCityCount = 16;

    core::Terrain& grassland = rules.terrains[static_cast<std::size_t>(core::TerrainType::Grassland)];
    // Equal to the food a citizen eats, so a worked grassland tile feeds its worker and leaves no
    // surplus.
    grassland.food = 2;
    grassland.shields = grassland.commerce = grassland.irrigationBonus = grassland.miningBonus = 1;
    grassland.roadBonus = 0;

    general().foodPerCitizen = 2;
    general().citySizeLimits = {6, 12, 1000};
    general().citizensPerHappyFace = 1;
    general().celebrationMinSize = 3;
    general().riotChance = 0;

    regime().corruption = core::Corruption::Minimal;
    regime().standardTilePenalty = regime().standardTradeBonus = false;
    regime().militaryPoliceLimit = regime().draftLimit = 0;
    regime().hurrying = core::Hurrying::None;
    regime().warWeariness = core::WarWeariness::None;
    for (const int slot : state.livingNations())
        player(slot).level = 2;
}

void CityGame::withdrawAllBuilds()
{
    // One past the last technology. Granting that index counts a future technology and does not
    // make it known, so the requirement stays unmet.
    const int never = state.scenario.techCount();
    for (core::Building& record : state.scenario.buildings) {
        record = {};
        record.requiredTech = never;
    }
    // Blanking the record also removed the flag that marks the palace as the centre of the empire,
    // so it is put back.
    building(kPalace).improvementFlags = core::ImprovementFlag::CentreOfEmpire;
    for (core::UnitType& record : state.scenario.unitTypes)
        record.requiredTech = never;
    // newUnitType increments before use. With 100 types this starts at 87, the first new type gets
    // 88 and the twelfth gets 99; a thirteenth would make at() throw.
    m_lastUnitType = state.scenario.unitTypeCount() - kSpareUnitTypes - 1;
}

// Takes the next record in line and lifts the requirement, so the improvement can be built from
// the start. Wonders draw on the same sequence, which keeps their indexes apart.
int CityGame::newImprovement(base::Flags<core::ImprovementFlag> flags)
{
    core::Building& record = state.scenario.buildings.at(++m_lastImprovement);
    record.requiredTech = core::kNone;
    record.cost = kCost;
    record.improvementFlags = flags;
    return m_lastImprovement;
}

int CityGame::newWonder(base::Flags<core::WonderFlag> effects)
{
    const int wonder = newImprovement();
    building(wonder).characterFlags = core::CharacterFlag::Wonder;
    building(wonder).wonderFlags = effects;
    return wonder;
}

int CityGame::newSmallWonder(base::Flags<core::SmallWonderFlag> effects)
{
    const int wonder = newImprovement();
    building(wonder).characterFlags = core::CharacterFlag::SmallWonder;
    building(wonder).smallWonderFlags = effects;
    return wonder;
}

int CityGame::newUnitType(int attack, int defence, base::Flags<core::Strategy> strategies)
{
    // The increment takes place in the condition, whatever its outcome. If the record about to be
    // reused is the unit that battles create, that rule is switched off, or a victory could
    // produce the test's own type.
    if (++m_lastUnitType == general().battleCreatedUnit)
        general().battleCreatedUnit = core::kNone;
    core::UnitType& record = state.scenario.unitTypes.at(m_lastUnitType) = {};
    record.attack = attack;
    record.defence = defence;
    record.cost = kCost;
    record.aiStrategies = strategies;
    record.availableTo = ~0U;
    return m_lastUnitType;
}

// Sets all difficulty levels alike, so the result does not depend on a player's level.
void CityGame::setBornContent(int citizens)
{
    for (core::DifficultyLevel& level : state.scenario.difficultyLevels)
        level.contentCitizens = citizens;
}

// Uses technology 0 each time. Flags add up on that one record, so a player taught earlier also
// gains a flag set for someone else later.
void CityGame::teach(int slot, core::TechFlag flag)
{
    state.scenario.techs[0].flags.set(flag);
    player(slot).grantTech(0);
}

void CityGame::startWar(int a, int b)
{
    player(a).makeContact(b);
    // Both sides are set by hand, since each player keeps its own record of the war. This goes
    // past declareWar and whatever else it brings about.
    player(a).atWar[b] = player(b).atWar[a] = true;
}

void CityGame::widenBorders(City& city)
{
    // The culture is set first because updateCultureLevel works from it.
    city.cultureByPlayer[city.ownerId] = 10;
    city.updateCultureLevel(true);
}

int CityGame::drawsSince(std::uint32_t seed) const
{
    constexpr int kMostDraws = 10000;
    int draws = 0;
    // The limit ends the count when the given seed does not lead to the present one; the result is
    // then 10000 instead of a hang.
    for (; seed != state.game.seed && draws < kMostDraws; ++draws)
        base::RandomGenerator::nextBelow(seed, 1);
    return draws;
}

} // namespace rules
