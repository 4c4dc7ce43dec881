// A city changes hands: by capture, by conversion or as a gift. The barbarians only sack it.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/barbarians.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/unit/unit.h"

#include <algorithm>

namespace rules {

namespace {

// Added before the choice to keep or raze is made, so both captures cost the same.
constexpr int kAggressionForCity = 16;
constexpr int kGraceAfterCapture = 1;
/// The barbarians go for a city's shields first when it has more than these.
constexpr int kShieldsWorthSacking = 10;
/// The answer by which the local player turns a converted city away, or razes a captured one.
constexpr int kDoNotKeep = 1;

// Conditions that arose under the former owner; startUnderNewOwner clears them and leaves the
// city's other flags alone.
constexpr base::Flags<CityFlag> kFlagsLostWithOwner = {CityFlag::Disorder, CityFlag::Celebrating, CityFlag::Airlifted,
                                                       CityFlag::LeadingCulture, CityFlag::OutsideShields};

/// A popup about a city that has a second form for one with wonders.
struct CityNotice {
    std::string_view plain;
    std::string_view withWonder;
};

constexpr CityNotice kWeConvert{"WE_CONVERT_CITY", "WE_CONVERT_CITY_WITH_WONDER"};
constexpr CityNotice kTheyConvert{"THEY_CONVERT_CITY", "THEY_CONVERT_CITY_WITH_WONDER"};
constexpr CityNotice kWeCapture{"WE_CAPTURE_CITY_GOLD", "SEIZE_CITY_WITH_WONDER"};
constexpr CityNotice kTheyCapture{"THEY_CAPTURE_CITY_GOLD", "CITY_LOST_WITH_WONDER"};
constexpr CityNotice kTheyRaze{"THEY_RAZE_CITY_GOLD", "CITY_RAZED_WITH_WONDER"};

// Empty when the city has no wonder, which fill takes as the sign to use the plain text.
std::string wonderLinks(const City& city)
{
    std::string links;
    for (const int improvement : city.improvements) {
        const core::Building& building = city.state.scenario.buildings[improvement];
        // Set side by side, two links would read as one name.
        if (building.isWonder())
            links += (links.empty() ? "$LINK<" : ", $LINK<") + building.name + "=" + building.lorecodexKey + ">";
    }
    return links;
}

struct FilledNotice {
    std::string_view key;
    Slots slots;
};

// The title is the reader's and the nation is the taker's. It reads the city's improvements as
// they stand, so it has to run before stripImprovements.
FilledNotice fill(const CityNotice& notice, const City& city, const Leader& reader, const Leader& taker, int plunder)
{
    const std::string links = wonderLinks(city);
    return {links.empty() ? notice.plain : notice.withWonder,
            {reader.rulerTitle(), city.name, taker.nationNoun(), links, plunder}};
}

// Any answer but kDoNotKeep keeps the city.
bool localTakerKeeps(const CityNotice& notice, const City& city, const Leader& taker, int plunder = 0)
{
    const auto [key, slots] = fill(notice, city, taker, taker, plunder);
    return city.state.prompter.ask(key, slots) != kDoNotKeep;
}

// Finds the loser through the city, so it must be called while the city still has its old owner.
void tellLoser(const CityNotice& notice, const City& city, const Leader& taker, int plunder = 0)
{
    if (!city.owner().isLocal())
        return;
    const auto [key, slots] = fill(notice, city, city.owner(), taker, plunder);
    city.state.notifier.popup(key, slots);
}

// The local player is asked, another human accepts without a question, and a computer player
// decides by wouldKeepCity. Whichever side is local hears of the outcome.
bool acceptsConversion(Leader& taker, const City& city)
{
    if (taker.isLocal())
        return localTakerKeeps(kWeConvert, city, taker);
    if (taker.isHuman() || taker.wouldKeepCity(city)) {
        tellLoser(kTheyConvert, city, taker);
        return true;
    }
    if (city.owner().isLocal()) {
        city.state.notifier.popup("THEY_REFUSED_TO_CONVERT_CITY",
                                  {city.owner().rulerTitle(), city.name, taker.nationAdjective(), taker.nationNoun()});
    }
    return false;
}

// With 300 gold and 4 cities the share is 75: a town yields 37, a city 56 and a metropolis all 75.
int plunderOf(const City& city)
{
    const Leader& owner = city.owner();
    // The last city gives up the whole treasury. The test also keeps a count of zero away from the
    // division.
    if (owner.cityCount <= 1)
        return owner.gold;
    const int share = owner.gold / owner.cityCount;
    switch (city.sizeClass()) {
    case SizeClass::Town: return share / 2;
    case SizeClass::City: return static_cast<int>(std::int64_t{share} * 3 / 4);
    case SizeClass::Metropolis: break;
    }
    return share;
}

/// Plunders the city. False when the taker means to raze it.
bool plunderAndKeep(Leader& taker, const City& city)
{
    taker.addAggression(city.ownerId, kAggressionForCity);
    // Worked out once, before either treasury changes, so that the taker gains what the loser pays
    // and the popup names the same sum.
    const int plunder = plunderOf(city);
    taker.addGold(plunder);
    city.owner().addGold(-plunder);

    if (taker.isLocal())
        return localTakerKeeps(kWeCapture, city, taker, plunder);
    // Only a computer player can raze here; a human who is not local keeps the city.
    const bool razes = !taker.isHuman() && taker.considerRazingCity(city);
    tellLoser(razes ? kTheyRaze : kTheyCapture, city, taker, plunder);
    return !razes;
}

// Walks the building numbers, not the city's own set, because that set shrinks during the loop.
// The predicate is asked only about improvements that the city has.
template <typename Predicate>
void removeImprovementsIf(City& city, Predicate isLost)
{
    const core::RuleSet& rules = city.state.scenario;
    for (int improvement = 0; improvement < rules.buildingCount(); ++improvement) {
        if (city.improvements.test(improvement) && isLost(improvement, rules.buildings[improvement]))
            city.setImprovement(improvement, false);
    }
}

// Without a single part built nothing happens and nobody is told. Otherwise the counts drop to
// zero but the list keeps its length.
void loseSpaceship(Leader& loser, const Leader& taker)
{
    std::vector<std::int16_t>& parts = loser.spaceshipParts;
    if (std::none_of(parts.begin(), parts.end(), [](int built) { return built > 0; }))
        return;
    std::fill(parts.begin(), parts.end(), 0);
    if (loser.isLocal())
        loser.state.notifier.popup("LOSTSPACESHIP", {taker.nationNoun()});
    else if (taker.isLocal())
        loser.state.notifier.popup("DESTROYEDSPACESHIP", {loser.nationAdjective()});
}

// Needs the loser to be the owner still, since the capital and the spaceship are reached through
// city.owner().
void stripImprovements(City& city, const Leader& taker, Takeover how)
{
    using core::Building;
    if (city.isCapital()) {
        city.owner().relocateCapital(city);
        // Still the capital after the move means that no other city took over, so the loser's
        // capital is cleared instead of pointing at a city it is losing.
        if (city.isCapital())
            city.owner().setCapital(nullptr);
        removeImprovementsIf(
            city, [](int, const Building& building) { return building.has(core::ImprovementFlag::CentreOfEmpire); });
        loseSpaceship(city.owner(), taker);
    }
    removeImprovementsIf(city, [&](int improvement, const Building& building) {
        return building.culture > 0 && city.isImprovementRemovable(improvement);
    });
    // Only a captured city without citizens of the taker's race suffers this. What the culture
    // pass left is drawn for one by one, and a 0 loses the improvement; those that cannot be
    // removed use up no random number.
    if (how == Takeover::Capture && city.countCitizensOf(taker.raceId) == 0) {
        removeImprovementsIf(city, [&](int improvement, const Building&) {
            return city.isImprovementRemovable(improvement) &&
                   city.state.game.random(2, "Acquire City Lost Buildings Rand") == 0;
        });
    }
    // Small wonders go in every kind of takeover, even those that isImprovementRemovable would
    // protect.
    removeImprovementsIf(city, [](int, const Building& building) { return building.isSmallWonder(); });
}

void clearGarrison(const City& city, const Leader& taker, Takeover how)
{
    // The loop moves and removes units, so it walks a copy of the tile's list.
    for (Unit* unit : unitsAt(city.state, city.pos()).snapshot()) {
        // An army or a carrier takes its own along.
        if (!unit->isAt(city.pos()) || unit->owner != city.ownerId || unit->getArmy())
            continue;
        // stripImprovements has already moved the capital, so the refuge is not the city being
        // given away. Only a gift spares the units, and without a capital even those are removed;
        // the taker is named as the cause only when it was no gift.
        const City* refuge = city.owner().capital();
        if (how != Takeover::Gift)
            unit->remove(taker.id);
        else if (refuge)
            unit->moveTo(refuge->pos());
        else
            unit->remove();
    }
}

// Expects ownerId to name the taker already; the loser is passed in because the city no longer
// leads to it.
void startUnderNewOwner(City& city, Leader& loser, Takeover how)
{
    Leader& taker = city.owner();
    city.foodBox = 0;
    city.shieldsStored = 0;
    city.setConversionGrace(how == Takeover::Capture ? kGraceAfterCapture : kConversionGrace);
    city.propagandaTurns = 0;
    city.flags.clear(kFlagsLostWithOwner);

    city.stopAnimation();
    city.initGovernorSettings();
    city.recomputeCulturePerTurn();
    city.updateCultureLevel(true);
    city.reviewCitizensAfterCapture(taker.id, loser.id, how != Takeover::Gift, how == Takeover::Conversion);
    city.collectTileYields();
    taker.recomputeMaintenance();
    loser.recomputeMaintenance();
    // Comes after the review of the citizens, the tile yields and both players' upkeep, so that
    // workers and production are chosen from the new state.
    city.arrangeWorkers(false);
    city.chooseProduction(false);

    GameState& state = city.state;
    state.history.replay.addEvent(state.game.turn, ReplayEventKind::CityTaken, taker.id, city.pos(), city.name);
    // clearGarrison has removed the loser's units and no conqueror marched in, so the new owner
    // receives one defender.
    if (how == Takeover::Conversion)
        taker.createUnit(city.bestDefensiveUnitType(false, true), city.pos());
}

// Takes the former culture level as an argument because the city's own has been updated by now.
// Nothing is redrawn unless the local player has explored some tile of the work area.
void showNewBorders(const City& city, int formerCultureLevel)
{
    GameState& state = city.state;
    const Leader* viewer = state.localLeader();
    const auto isKnown = [&](core::TilePos offset) {
        // The bounds test comes first, so hasExplored is never asked about a position off the map.
        return state.world.inBounds(city.pos() + offset) && viewer->hasExplored(city.pos() + offset);
    };
    if (viewer && std::any_of(core::tileSpiral.begin(), core::tileSpiral.begin() + core::kWorkArea, isKnown)) {
        state.stage.recolourMiniMap(city.pos(), formerCultureLevel);
        state.stage.redrawMap();
    }
}

void reportSack(const City& city, std::string_view key, const Slots& slots)
{
    city.state.notifier.playCityEventSound(CityEventSound::Destruction);
    city.state.notifier.popup(key, slots);
}

/// The barbarians take one thing: the walls, else the shields, else gold, else a citizen.
void sack(City& city, std::string_view tribe)
{
    Leader& owner = city.owner();
    // The last citizen of the owner's race is never taken.
    const bool spareCitizens = city.countCitizensOf(owner.raceId) > 1;
    const bool watched = owner.isLocal();

    if (city.sizeClass() == SizeClass::Town && city.hasDefensiveStructure()) {
        city.destroyDefensiveImprovement();
        if (watched)
            reportSack(city, "BARBARIAN_DESTROY_WALLS", {owner.rulerTitle(), city.name, tribe});
    } else if (city.shieldsStored > kShieldsWorthSacking || (!spareCitizens && owner.gold == 0)) {
        // Reached with 11 shields or more, or as the last resort when there is neither gold nor a
        // citizen to take; in that case the store may already be empty.
        city.shieldsStored = 0;
        if (watched)
            reportSack(city, "BARBARIAN_CAPTURE_CITY_PRODUCTION",
                       {city.name, tribe, city.nameOf(city.getProduction())});
    } else if (!spareCitizens) {
        // The branch above has dealt with an empty treasury, so at least 1 gold is there to take:
        // 5 gold over 8 cities divides to 0 and is raised to 1.
        const int loot = std::max(1, owner.gold / owner.cityCount);
        owner.addGold(-loot);
        if (watched)
            reportSack(city, "BARBARIAN_CAPTURE_CITY_GOLD", {city.name, tribe, loot});
    } else {
        city.removeCitizens(1, owner.raceId, false);
        if (watched)
            reportSack(city, "BARBARIAN_CAPTURE_CITY_POPULATION", {city.name, tribe});
    }
}

} // namespace

// True means that barbarians came and the city stays with its owner. False covers all other
// outcomes, a refused conversion and a razed city included.
bool Leader::cityChangesHands(City& city, Unit* taker, Takeover how)
{
    if (isBarbarian()) {
        if (taker) {
            // The tribe is read from the unit before the unit is removed. Without a unit there is
            // no sack.
            sack(city, tribeName(state, taker->tribeName));
            taker->remove();
        }
        return true;
    }

    // Both questions have effects of their own, popups and plunder among them, so each is put only
    // for its own kind of takeover. A gift passes both tests and goes straight to the transfer.
    if (how == Takeover::Conversion && !acceptsConversion(*this, city))
        ++city.owner().relations[id].refusedConversion;
    else if (how == Takeover::Capture && !plunderAndKeep(*this, city))
        razeCity(city);
    else
        transferCity(city, how);
    return false;
}

// The order matters: until ownerId changes, city.owner() is the loser, and stripping, clearing the
// garrison and counting improvements depend on that.
void Leader::transferCity(City& city, Takeover how)
{
    Leader& loser = city.owner();
    // Kept for showNewBorders, since startUnderNewOwner updates the level.
    const int formerCultureLevel = city.cultureLevel;
    stripImprovements(city, *this, how);
    city.dropAsTarget();
    clearGarrison(city, *this, how);
    city.setProduction(Build::nothing(), false);

    // Runs after the stripping, so only surviving improvements move from one player's counts to
    // the other's. The test keeps the loser's count from falling below zero.
    for (const int improvement : city.improvements) {
        if (loser.citiesWithImprovement[improvement] > 0)
            --loser.citiesWithImprovement[improvement];
        ++citiesWithImprovement[improvement];
    }
    loser.releaseCity(city);
    adoptCity(city);
    city.ownerId = static_cast<std::uint8_t>(id);
    rebuildGrantedImprovements();
    loser.rebuildGrantedImprovements();
    startUnderNewOwner(city, loser, how);

    if (how != Takeover::Gift && isLocal())
        city.refreshScreen();
    showNewBorders(city, formerCultureLevel);
    // This may have been the loser's last city, so the check waits until the loser has released
    // it. The continent is where a computer player may make its last stand.
    loser.checkElimination(city.continent(), id);
    state.strategist().planContinentTargets(state);
}

void Leader::razeCity(City& city)
{
    Leader& loser = city.owner();
    ++loser.relations[id].razedCity;
    // Half the citizens, rounded down, become captives: a city of 7 gives 3. They keep the loser's
    // nationality, which makes them foreign units that cost the taker no support. The city is
    // destroyed last because its size, position and owner are needed here.
    for (int captives = city.size / 2; captives > 0; --captives) {
        if (Unit* captive = createUnit(state.scenario.rules.capturedUnit, city.pos()))
            captive->nationality = loser.raceId;
    }
    city.destroy(id);
}

} // namespace rules
