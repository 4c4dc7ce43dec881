// A player's two kinds of milestone: its golden age, and each new era.
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

constexpr int kGoldenAgeTurns = 20;
/// The barbarians rise when this many nations have entered an era.
constexpr int kNationsForUprising = 2;

// One wonder with several traits can answer for each of them.
bool ownsWonderOf(const Leader& player, core::Trait trait)
{
    const core::RuleSet& rules = player.state.scenario;
    for (int improvement = 0; improvement < rules.buildingCount(); ++improvement) {
        const core::Building& building = rules.buildings[improvement];
        if (building.isWonder() && building.hasTrait(trait) && player.ownsWonder(improvement))
            return true;
    }
    return false;
}

// Gaps from earlier eras count as well, not just those of the current one. Technologies without an
// era or marked as not required never hold a player back.
bool knowsAllOfItsEra(const Leader& player)
{
    const core::RuleSet& rules = player.state.scenario;
    for (int tech = 0; tech < rules.techCount(); ++tech) {
        const core::Tech& record = rules.techs[tech];
        const bool required =
            record.era != core::kNone && record.era <= player.era && !record.has(core::TechFlag::NotRequiredForEra);
        if (required && !player.hasTech(tech))
            return false;
    }
    return true;
}

template <typename Predicate>
int countNationsByEra(const GameState& state, Predicate matches)
{
    int count = 0;
    for (const int nation : state.livingNations())
        count += matches(state.leader(nation).era) ? 1 : 0;
    return count;
}

// Takes the first technology, in the drawn order, that belongs to the era and can be researched
// now. When none qualifies the player gets nothing.
void grantScientificBonus(Leader& player, int era)
{
    const core::RuleSet& rules = player.state.scenario;
    for (const int tech : player.state.game.randomRotation(rules.techCount(), "Leader Advance Era Free Tech Rand")) {
        if (rules.techs[tech].era == era && player.canResearch(tech)) {
            player.grantTech(tech, TechSource::AnnouncedGift);
            return;
        }
    }
}

} // namespace

bool Leader::isInGoldenAge() const
{
    // goldenAgeEnd is the first turn after it: begun on turn 100, the age covers turns 100 to 119
    // and is over on 120.
    return state.game.turn < goldenAgeEnd;
}

// Does not look for an earlier golden age; checkGoldenAge does that before calling.
void Leader::startGoldenAge()
{
    goldenAgeEnd = state.game.turn + kGoldenAgeTurns;
    updateAllCities();
    if (isLocal())
        state.notifier.summary("SUMMARY_GOLDEN_AGE");
}

void Leader::checkGoldenAge()
{
    // A trait that the player lacks counts as met, so only its own traits call for a wonder.
    const auto isMet = [this](core::Trait trait) { return !hasTrait(trait) || ownsWonderOf(*this, trait); };
    if (!hasHadGoldenAge() && std::all_of(core::kTraits.begin(), core::kTraits.end(), isMet))
        startGoldenAge();
}

// Only raises the number, one era per call; the gifts and announcements of the new era are in
// advanceEra.
bool Leader::checkEraAdvance()
{
    if (!knowsAllOfItsEra(*this))
        return false;
    // Must be asked before the era goes up: a nation in a later era shows that somebody has been
    // through this one already.
    if (countNationsByEra(state, [this](int reached) { return reached > era; }) == 0)
        state.history.palaceRecords[id].award(firstThroughEra(era));
    if (era >= core::kModernEra)
        return false;
    ++era;
    return true;
}

void Leader::advanceEra()
{
    // The free technologies may complete this era too.
    const int newEra = era;
    if (isLocal()) {
        state.notifier.startEraMusic(newEra);
        state.notifier.updateMusic();
        if (!state.prompter.isNegotiating())
            state.notifier.newEraSplash(newEra);
    }
    grantFreeTechsOfEra(newEra, TechSource::AnnouncedGift);
    if (hasTrait(core::Trait::Scientific))
        grantScientificBonus(*this, newEra);
    // Counts the nations that are in exactly this era now, leaving out those further on. Two set
    // off the uprising; one or three do not.
    if (countNationsByEra(state, [newEra](int reached) { return reached == newEra; }) == kNationsForUprising)
        state.leader(core::kBarbarians).barbarianUprising();
    state.stage.rebindUnitArt(*this);
}

void Leader::grantFreeTechsOfEra(int techEra, TechSource source)
{
    for (int i = 0; i < core::Race::kFreeTechCount; ++i) {
        const int tech = gameRace().freeTech(i);
        // Entries that name no existing technology are passed over, and those of other eras are
        // left for their own time.
        if (tech >= 0 && tech < state.scenario.techCount() && state.scenario.techs[tech].era == techEra)
            grantTech(tech, source);
    }
}

} // namespace rules
