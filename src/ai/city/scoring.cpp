/*
 * Turns a survey of a city into one chosen build by giving each candidate a score and keeping the
 * highest. `chooseProductionByScore` takes the survey, derives the needs from it once, and passes
 * both to the scoring of units; improvements are scored from the survey alone. Each score starts
 * from a value with a random spread, is then raised or lowered by the city's situation, and goes
 * through the governor's wishes last. The steps use integer arithmetic, so their order affects the
 * result. The draws come from the game's own generator, so changing which candidates are scored,
 * or in what order, changes later random results too.
 */
#include "ai/city/scoring.h"

#include "ai/city/survey.h"
#include "rules/game/game_state.h"

#include <algorithm>
#include <limits>

namespace ai {

using core::GovernorFlag;
using core::ImprovementFlag;
using core::Strategy;
using rules::Build;
using rules::City;

namespace {

/// The range of each of the two draws that are added to a value.
constexpr int kSpread = 9;

using RoleTables = std::array<std::vector<std::uint32_t>, 2>;

int withSpread(const Survey& s, int value, const char* label)
{
    // Leaves before drawing, so worthless candidates use up no random numbers.
    if (value <= 0)
        return 0;
    // Two draws added together make middling bonuses likelier than extreme ones. Separate
    // statements fix their order.
    const int first = s.city.state.game.random(kSpread, label);
    const int second = s.city.state.game.random(kSpread, label);
    return value + 1 + first + second;
}

/// A governor leans towards what its human player has been choosing.
int humanTaste(const Survey& s, int trend)
{
    // With 3 cities a trend of 12 adds 12 / 6 = 2. The division relies on the owner having at
    // least the surveyed city.
    return s.owner.isHuman() ? trend / (2 * s.cities) : 0;
}

/// A point off for every two turns of work.
int lessWaiting(const Survey& s, Build build, int score)
{
    const int missing = std::max(0, s.city.costOf(build) - s.city.shieldsStored);
    // With 30 shields missing at 5 a turn, 30 / 10 = 3 points go. A city that makes nothing is
    // reckoned as making 1, which avoids a division by zero.
    return std::max(0, score - missing / (2 * std::max(1, s.city.shieldsPerTurn)));
}

int underGovernor(const Survey& s, const RoleTables& roles, int item, int score)
{
    const std::uint32_t never = s.city.buildNeverRoles.bits();
    // An item falls out when all its roles are forbidden; one that has some other role stays. An
    // item with no role at all falls out as soon as anything is forbidden.
    if (never != 0 && (roles[0][item] & ~never) == 0)
        return 0;
    // With up to two cities the preference is milder: 10 becomes 12 instead of 20.
    if ((roles[1][item] & s.city.buildOftenRoles.bits()) != 0)
        return s.cities > 2 ? 2 * score : score * 5 / 4;
    return score;
}

bool seeksGoldenAge(const Survey& s)
{
    return !s.owner.hasHadGoldenAge() && s.cities > 2;
}

/// A wonder that grants an improvement is judged by that improvement.
int effectiveImprovement(const core::RuleSet& rules, int improvement)
{
    const core::Building& building = rules.buildings[improvement];
    // A gain in every city takes precedence over one on the continent.
    if (building.gainInEveryCity != -1)
        return building.gainInEveryCity;
    return building.gainOnContinent != -1 ? building.gainOnContinent : improvement;
}

bool isCandidate(const Survey& s, int improvement)
{
    const core::RuleSet& rules = s.city.state.scenario;
    const core::Building& building = rules.buildings[improvement];
    if ((building.isWonder() && s.city.has(GovernorFlag::NoWonders)) ||
        (building.isSmallWonder() && s.city.has(GovernorFlag::NoSmallWonders)))
        return false;
    // An improvement is passed over when the owner could already research what makes it obsolete.
    // The last test looks at the granted improvement, not at the wonder.
    return s.city.canBuildImprovement(improvement, true) && !s.owner.canResearch(building.obsoleteBy) &&
           !rules.buildings[effectiveImprovement(rules, improvement)].has(ImprovementFlag::CentreOfEmpire);
}

/// A guarded city without culture wants some, to widen its borders; less so in a war on its own continent.
int firstCultureBonus(const Survey& s, const core::Building& building)
{
    // Where no defensive type can be built, an offensive unit counts as the guard.
    const bool guarded = s.forces.here[s.bestDefender == -1 ? Strategy::Offence : Strategy::Defence] > 0;
    if (building.isAnyWonder() || building.culture <= 0 || s.city.culturePerTurn != 0 || !guarded)
        return 0;
    return s.rivalsOnContinent && s.atWar ? 8 : 64;
}

int withWonderBonuses(const Survey& s, const core::Building& building, const core::Building& effect, int score)
{
    if (building.gainInEveryCity != -1 || building.gainOnContinent != -1) {
        if (effect.has(ImprovementFlag::VeteranGroundUnits))
            score *= 2;
        if (effect.has(ImprovementFlag::DoublesGrowthRate))
            score *= 2;
        // A granted improvement with production 2 doubles the score, (2 + 2) / 2, and one with 0
        // leaves it as it is.
        score = score * (effect.production + 2) / 2;
    }
    if (!building.isWonder())
        return score;
    if (building.obsoleteBy == -1)
        score = score * 3 / 2;
    if (seeksGoldenAge(s) && s.defendersHere() > 1) {
        // The bonus builds up by trait: with two in common, 20 becomes 30 and then 45.
        for (const core::Trait trait : core::kTraits) {
            if (s.owner.hasTrait(trait) && building.hasTrait(trait))
                score = score * 3 / 2;
        }
    }
    return score;
}

bool isPremature(const Survey& s, const core::Building& building)
{
    const City& city = s.city;
    if (s.defendersHere() == 0)
        return true;
    if (building.isAnyWonder() && ((city.size == 1 && city.foodSurplus < 2) || city.shieldsPerTurn < 2))
        return true;

    // A nation of one city must first get a settler out; only a granary can help a slow city with that.
    if (s.cities != 1 || s.forces.all[Strategy::Settle] > 0 || building.has(ImprovementFlag::Capitalization))
        return false;
    // Even a granary is put off if the culture level is 1 or the food surplus is above 1, as the
    // city then grows without it.
    return !building.has(ImprovementFlag::DoublesGrowthRate) || city.cultureLevel == 1 || city.foodSurplus > 1;
}

int scoreImprovement(const Survey& s, int improvement)
{
    const core::RuleSet& rules = s.city.state.scenario;
    const core::Building& building = rules.buildings[improvement];
    const int effect = effectiveImprovement(rules, improvement);
    // Drawn before the refusals below, so an improvement that is refused still uses its random
    // numbers. Moving the tests up would change the sequence.
    int score = withSpread(s, improvementValue(s, effect), "City AI Building Production Rand");
    if (isPremature(s, building) ||
        (building.has(ImprovementFlag::ReplacesAll) && !beatsBestReplacement(building, s.bestReplacement)))
        return 0;

    score += humanTaste(s, s.owner.improvementTrend[effect]);
    // With 7 cities the score is tripled. The floor of 1 keeps a small nation from wiping it out.
    if (building.gainInEveryCity != -1)
        score *= std::max(s.cities / 2, 1);
    else if (building.gainOnContinent != -1)
        score *= std::max(s.citiesOnContinent / 2, 1);
    // Added after the multiplication, so that the flat bonus does not grow with the number of
    // cities.
    score += firstCultureBonus(s, building);

    const bool isCapitalProject =
        building.isAnyWonder() && s.city.isCapital() && s.cities >= 3 && s.defendersHere() >= 2;
    // A guarded capital of a nation of three or more doubles its wonders and ignores how long they
    // take.
    score = isCapitalProject ? 2 * score : lessWaiting(s, Build::improvement(improvement), score);
    score = withWonderBonuses(s, building, rules.buildings[effect], score);
    if (s.defendersHere() == 1)
        score /= 2;
    return underGovernor(s, s.city.state.game.improvementRoles, improvement, score);
}

int withDefenderBonus(const Survey& s, int score)
{
    if (s.defendersHere() > 1)
        return score;
    // No defender at all, or a single one in the capital of more than two cities, doubles the
    // score; another city with one defender gets half as much again.
    const bool pressing = s.defendersHere() == 0 || (s.city.isCapital() && s.cities > 2);
    return pressing ? 2 * score : score * 3 / 2;
}

bool settlersComeFirst(const Survey& s)
{
    // Counts settlers as cities to come: a lone city is young with up to one settler, and larger
    // nations up to a total of three.
    const bool youngNation = s.cities + s.forces.all[Strategy::Settle] <= (s.cities > 1 ? 3 : 2);
    return (youngNation || s.defendersHere() > 0) && s.siteOnContinent();
}

/// A unit that takes as many citizens as the city has must wait for it to grow.
int lessGrowing(const City& city, const core::UnitType& type, int score)
{
    if (type.populationCost < city.size)
        return score;
    const bool patient = city.cultureLevel == 1 || city.hasImprovementWith(ImprovementFlag::DoublesGrowthRate);
    // Without enough surplus food the city would not grow back soon, so the unit scores nothing. A
    // granary or culture level 1 lowers the surplus asked for from 2 to 1.
    if (city.foodSurplus < (patient ? 1 : 2))
        return 0;
    return type.populationCost > city.size ? score * 3 / 4 : score * 7 / 8;
}

bool isBeyondMeans(const Survey& s, const core::UnitType& type)
{
    // Applies when gold, research and free support are all exhausted together; soldiers and
    // settlers are exempt even then.
    return !type.aiStrategies.hasAny({Strategy::Offence, Strategy::Defence, Strategy::Settle}) && s.losingGold &&
           s.researchStarved && s.owner.freeSupportLeft(s.owner.governmentId) == 0;
}

int scoreUnit(const Survey& s, const PerStrategy& needs, int unitType)
{
    const core::UnitType& type = s.city.state.scenario.unitTypes[unitType];
    int score = withSpread(s, unitValue(s, needs, unitType), "City AI Unit Production Rand");
    // Taste is added before the wait is deducted, so a unit without value of its own can still
    // score if the player has favoured it.
    score = lessWaiting(s, Build::unit(unitType), score + humanTaste(s, s.owner.unitTrend[unitType]));
    if (score == 0 || isBeyondMeans(s, type))
        return 0;

    if (unitType == s.bestDefender)
        score = withDefenderBonus(s, score);
    if (type.has(Strategy::Settle) && settlersComeFirst(s))
        score *= 2;
    // Such units lose this bonus once there is one for each city.
    if (type.has(core::Ability::StartsGoldenAge) && seeksGoldenAge(s) &&
        (s.defendersHere() > 1 || type.has(Strategy::Defence)) && s.owner.unitsOfType[unitType] < s.cities)
        score *= 2;
    score = lessGrowing(s.city, type, score);
    return underGovernor(s, s.city.state.game.unitTypeRoles, unitType, score);
}

} // namespace

Build chooseProductionByScore(const City& city, SurveyMemo* memo)
{
    const Survey survey(city, memo);
    const PerStrategy needs = assessNeeds(survey);

    Build best = Build::nothing();
    int bestScore = std::numeric_limits<int>::min();
    const auto consider = [&](Build build, int score) {
        // Starting below any score lets a candidate with 0 still beat building nothing. Units come
        // after improvements and so win ties against them.
        if (score >= bestScore) {
            best = build;
            bestScore = score;
        }
    };
    for (int i = 0; i < city.state.scenario.buildingCount(); ++i) {
        if (isCandidate(survey, i))
            consider(Build::improvement(i), scoreImprovement(survey, i));
    }
    for (const int type : survey.buildableUnits)
        consider(Build::unit(type), scoreUnit(survey, needs, type));
    return best;
}

} // namespace ai
