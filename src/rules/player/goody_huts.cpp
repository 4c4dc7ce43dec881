// What a player finds in a goody hut.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/barbarians.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"

#include <limits>

namespace rules {

namespace {

// The order is that of the columns in `kOutcomeOdds`, and `goodyOutcome` turns a column into an
// outcome by it. `City` is absent because it is not drawn: `enterGoodyHut` asks for it directly.
constexpr std::array kDrawnOutcomes = {GoodyOutcome::Technology, GoodyOutcome::Gold,        GoodyOutcome::Settlers,
                                       GoodyOutcome::Maps,       GoodyOutcome::Mercenaries, GoodyOutcome::Nothing,
                                       GoodyOutcome::Barbarians};
// Each row of the table must add up to this, or the walk in `goodyOutcome` could run past the last
// column.
constexpr int kOutcomeShares = 20;
/// The share of each of `kDrawnOutcomes`, by the player's level; a nation that is not expansionist is one row down.
constexpr std::array<std::array<int, kDrawnOutcomes.size()>, 8> kOutcomeOdds = {{
    {9, 3, 3, 2, 2, 1, 0},
    {8, 3, 3, 2, 2, 1, 1},
    {6, 2, 2, 2, 2, 1, 5},
    {5, 2, 2, 2, 2, 1, 6},
    {4, 2, 2, 2, 2, 1, 7},
    {3, 1, 1, 1, 1, 5, 8},
    {1, 1, 1, 1, 1, 5, 10},
    {0, 0, 0, 0, 0, 20, 0},
}};

/// The turn from which huts are richer.
constexpr int kLateTurn = 50;
constexpr int kEarlyGold = 25;
constexpr int kLateGold = 50;
constexpr int kMappedSpiralEntries = 77;
/// One tile in this many is missing from the villagers' map.
constexpr int kUnmappedOdds = 4;
/// A village that becomes a city lies farther than this from the player's others.
constexpr int kCityClearance = 3;
constexpr int kMostExtraCitizens = 3;
constexpr int kDeepestTech = 4;
// The random part of a technology's score is 0 to 99.
constexpr int kTechScoreSpread = 100;
// A free tile gets the first warrior with a chance of 3 in 4, the second with 2 in 3 and the third
// with 1 in 2. With three placed, the draw is from one value, 0, which places none.
constexpr int kHostileOdds = 4;

/// One visit to a hut. Each outcome answers false when it is not possible, and has then changed nothing.
class HutVisit {
public:
    HutVisit(Leader& player, core::TilePos pos, const Unit* unit)
        : m_player(player), m_state(player.state), m_tile(m_state.world.tileAt(pos)), m_pos(pos), m_unit(unit),
          m_home(nearestCity(m_state, pos, {.owner = player.id, .continent = m_tile.continentId()}))
    {}

    bool tryOutcome(GoodyOutcome outcome)
    {
        switch (outcome) {
        case GoodyOutcome::Gold: return giveGold();
        case GoodyOutcome::Maps: return giveMaps();
        case GoodyOutcome::City: return becomeCity();
        case GoodyOutcome::Settlers: return giveSettlers();
        case GoodyOutcome::Mercenaries: return giveMercenaries();
        case GoodyOutcome::Technology: return teach();
        case GoodyOutcome::Barbarians: return attack();
        case GoodyOutcome::Nothing: break;
        }
        // `Nothing` is the one outcome that cannot fail, which is what lets the loop in
        // `resolveGoodyHut` end.
        tell("GOODY_NOTHING", drawTribe());
        return true;
    }

private:
    bool giveGold();
    bool giveMaps();
    bool becomeCity();
    bool giveSettlers();
    bool giveMercenaries();
    bool teach();
    bool attack();
    int chooseTech();

    int drawTribe() { return rules::drawTribe(m_state, m_player.race().cultureGroup); }
    bool hasAtMostAverageCities() const
    {
        // The average is rounded down: 10 cities among 4 nations make 2, so a player with 3 has
        // too many. The lower bound of 1 prevents a division by zero.
        return m_player.cityCount <= m_state.game.cityCount / std::max(1, m_state.livingNations().count());
    }

    void play(Sound sound)
    {
        if (m_player.isLocal())
            m_state.notifier.playSound(sound);
    }

    /// A message at the hut, which does not hold play; the tribe's name takes text slot 0.
    void tell(std::string_view key, int tribe, Slots slots = {})
    {
        // Callers draw the tribe before this test, so the draw takes place for players who are not
        // local too. Their own texts start at slot 1.
        if (m_player.isLocal())
            m_state.notifier.mapMessage(m_pos, key, slots.text(0, tribeName(m_state, tribe)), false);
    }

    // Members are initialised in the order of declaration: `m_tile` needs `m_state`, and `m_home`
    // needs both, so these must not be reordered.
    Leader& m_player;
    GameState& m_state;
    GameTile& m_tile;
    core::TilePos m_pos;
    const Unit* m_unit;
    NearestCity m_home;
};

bool HutVisit::giveGold()
{
    // The hut may leave a resource on its tile, so one that is already there rules the outcome out
    // rather than being overwritten.
    if (m_tile.hasResource())
        return false;
    const int gold = m_state.game.turn < kLateTurn ? kEarlyGold : kLateGold;
    m_player.addGold(gold);
    // Rules without such a good still give the gold. Otherwise the world's tally must grow along
    // with the tile's resource.
    if (const int money = m_state.scenario.rules.defaultMoneyGood; money != core::kNone) {
        m_tile.setResource(money);
        ++m_state.world.goodTileCounts[money];
    }
    play(Sound::Money);
    tell("GOODY_MONEY", drawTribe(), {gold});
    return true;
}

bool HutVisit::giveMaps()
{
    for (const core::TilePos near : m_state.world.around(m_pos, kMappedSpiralEntries)) {
        const GameTile& tile = m_state.world.tileAt(near);
        // Land of another continent stays unknown, but coast is shown whichever continent it is
        // numbered with. The random draw is made only for tiles that pass this test.
        const bool known = tile.continentId() == m_tile.continentId() || tile.terrain() == core::TerrainType::Coast;
        if (known && m_state.game.random(kUnmappedOdds, "Leader Goody Hut Map Rand") != 0)
            m_player.updateVisibility(near);
    }
    m_state.stage.redrawMiniMap();
    play(Sound::GoodyHut);
    tell("GOODY_MAPS", drawTribe());
    return true;
}

bool HutVisit::becomeCity()
{
    // A player without cities would pass the test of the average, so it is refused separately. The
    // nearest city must be at least 4 away, and the site must have some value.
    if (m_player.cityCount == 0 || !hasAtMostAverageCities() || m_home.distance <= kCityClearance ||
        m_state.strategist().citySiteValue(m_state, m_pos, m_player.id, false) == 0)
        return false;
    // Creation can still fail, for instance when the game holds as many cities as it can. Nothing
    // has been changed by then, so another outcome can follow.
    City* city = m_player.createCity(m_pos);
    if (!city)
        return false;
    // The draw gives 0 to 3, so the city may also keep its founding size.
    if (m_state.game.turn > kLateTurn)
        city->addCitizens(m_state.game.random(kMostExtraCitizens + 1, "Unit Goody City Size Rand"));
    redrawIfExplored(m_state, m_pos);
    play(Sound::GoodyHut);
    tell("GOODY_CITY", drawTribe());
    return true;
}

bool HutVisit::giveSettlers()
{
    // One settler unit, or one under construction, is enough to rule out another from a hut.
    if (m_player.unitsWithStrategy(core::Strategy::Settle) > 0 ||
        m_player.buildsWithStrategy(core::Strategy::Settle) > 0 || !hasAtMostAverageCities())
        return false;
    const Unit* settlers = m_player.createUnit(m_state.scenario.rules.startUnit1, m_pos);
    if (!settlers)
        return false;
    play(Sound::GoodyHut);
    tell("GOODY_SETTLERS", drawTribe(), Slots().text(1, settlers->unitType().name).text(2, m_player.government().name));
    return true;
}

bool HutVisit::giveMercenaries()
{
    // `goodyUnitType` answers -1 when no type fits. `createUnit` then returns null, and the visit
    // moves on to another outcome.
    Unit* mercenaries = m_player.createUnit(m_player.goodyUnitType(m_pos), m_pos);
    if (!mercenaries)
        return false;
    mercenaries->experience = core::Experience::Conscript;
    play(Sound::GoodyHut);
    tell("GOODY_MERCENARIES", drawTribe(), Slots().text(1, mercenaries->unitType().name));
    return true;
}

/// The technology that the player values least, give or take; what it is researching only for want of another.
int HutVisit::chooseTech()
{
    int best = m_player.canResearch(m_player.researching) ? m_player.researching : core::kNone;
    int lowestScore = std::numeric_limits<int>::max();
    for (int tech = 0; tech < m_state.scenario.techCount(); ++tech) {
        if (tech == m_player.researching || !m_player.canResearch(tech) || m_player.techDepth(tech, 0) > kDeepestTech)
            continue;
        const int value = m_player.techValue(tech, false, false);
        // The draw can overturn the order of values: 30 with a draw of 90 scores 120 and loses to
        // 100 with a draw of 10, which scores 110.
        const int score = value + m_state.game.random(kTechScoreSpread, "Unit Goody Hut Rand");
        if (score < lowestScore) {
            lowestScore = score;
            best = tech;
        }
    }
    return best;
}

bool HutVisit::teach()
{
    // After the ancient era this always fails, and `resolveGoodyHut` draws again.
    const int tech = m_player.era == core::kAncientEra ? chooseTech() : core::kNone;
    if (tech == core::kNone)
        return false;
    play(Sound::GoodyHut);
    const int tribe = drawTribe();
    if (m_player.isLocal()) {
        const core::Tech& record = m_state.scenario.techs[tech];
        Slots slots{tribeName(m_state, tribe)};
        m_state.notifier.techPopup("GOODY_TECH", slots.link(0, record.name, record.lorecodexKey), tech);
    }
    // `TechSource::Gift` means that the player has already been told, so the popup above has to
    // come first.
    m_player.grantTech(tech, TechSource::Gift);
    return true;
}

bool HutVisit::attack()
{
    // `unit` may be null, so its ability is asked for only when there is one. The rest spares
    // expansionist nations, huts beside the player's city, and players without a city or a
    // military unit.
    if (m_player.hasTrait(core::Trait::Expansionist) || m_home.stepDistance <= 1 || m_player.cityCount == 0 ||
        m_player.militaryUnitCount == 0 || (m_unit && m_unit->hasAbility(core::Ability::AllTerrainAsRoads)))
        return false;

    // Drawn once, so that all the warriors and the message name the same tribe.
    const int tribe = drawTribe();
    const int type = m_state.scenario.rules.basicBarbarian;
    int warriors = 0;
    for (int i = 1; i <= core::kDirectionCount; ++i) {
        // Each direction is tried once, from a start that shifts with the turn. With eight
        // directions on turn 5 the order is 7, 8, 1 and so on, which matters because the first
        // tiles have the best chance of a warrior.
        const int direction = 1 + (i + m_state.game.turn) % core::kDirectionCount;
        const std::optional<core::TilePos> near = m_state.world.neighbour(m_pos, direction);
        if (!near || m_state.world.tileAt(*near).isWater() || occupantAt(m_state, *near, -1, false) != -1)
            continue;
        // Each warrior makes the next less likely, and there is never a fourth.
        if (m_state.game.random(kHostileOdds - warriors, "Num Barbarians Rand") != 0 &&
            createBarbarian(m_state, type, *near, tribe)) {
            ++warriors;
            m_state.stage.redrawIfShown(*near);
        }
    }
    // The tiles around may be water, occupied or unlucky in the draw. With no warrior placed, the
    // visit goes on to another outcome.
    if (warriors == 0)
        return false;
    play(Sound::GoodyHut);
    tell("GOODY_BARBARIANS", tribe, Slots().text(1, m_state.scenario.unitTypes[type].name));
    return true;
}

bool isOfEra(const core::UnitType& type, const core::RuleSet& rules, int era)
{
    // A type that needs no technology belongs to the ancient era alone. An index equal to the
    // technology count means "never", so it must not reach the table below.
    if (type.requiredTech == core::kNone)
        return era == core::kAncientEra;
    return type.requiredTech < rules.techCount() && rules.techs[type.requiredTech].era == era;
}

/// Whether the nations have, or could build, one each on average.
bool isCommonplace(const GameState& state, int type)
{
    // A nation that has such units adds all of them, and one that could only build them adds 1.
    // Among 4 nations, one with 3 units and one able to build give 4, which is enough.
    int count = 0;
    for (const int slot : state.livingNations()) {
        const Leader& nation = state.leader(slot);
        if (nation.unitsOfType[type] > 0)
            count += nation.unitsOfType[type];
        else if (nation.canBuildUnit(type))
            ++count;
    }
    return count > 0 && count >= state.livingNations().count();
}

} // namespace

void Leader::enterGoodyHut(core::TilePos pos, const Unit* unit)
{
    if (isBarbarian())
        return;
    // The flag is cleared first, so that a city or unit from the outcome arrives on a tile that no
    // longer has a hut.
    state.world.tileAt(pos).clearFlags(core::TileFlag::GoodyHut);
    redrawIfExplored(state, pos);
    // Without a unit the village tries to become a city. If it cannot, the outcome is drawn as for
    // any other visit.
    resolveGoodyHut(pos, unit ? goodyOutcome() : GoodyOutcome::City, unit);
    if (isLocal())
        state.notifier.updateMusic();
}

GoodyOutcome Leader::goodyOutcome() const
{
    // Rows past the end use the last one: level 7 without the trait would be row 8, and gets row
    // 7, where only `Nothing` has a share.
    const int row = level + (hasTrait(core::Trait::Expansionist) ? 0 : 1);
    const auto& odds = kOutcomeOdds[std::min<std::size_t>(row, kOutcomeOdds.size() - 1)];
    int draw = state.game.random(kOutcomeShares, "Leader General Goody Probabilities Rand");
    std::size_t column = 0;
    // Each column's share is taken off until the draw falls within one. In row 0 a draw of 13
    // becomes 4, then 1, which is below 3, so the third column answers: `Settlers`.
    while (draw >= odds[column])
        draw -= odds[column++];
    return kDrawnOutcomes[column];
}

void Leader::resolveGoodyHut(core::TilePos pos, GoodyOutcome outcome, const Unit* unit)
{
    // One visit serves all the attempts, so the nearest city is looked up once. The loop ends
    // because `Nothing` has a share in every row.
    HutVisit visit(*this, pos, unit);
    while (!visit.tryOutcome(outcome))
        outcome = goodyOutcome();
}

int Leader::goodyUnitType(core::TilePos pos) const
{
    const core::RuleSet& rules = state.scenario;
    const core::UnitClass unitClass = state.world.tileAt(pos).isWater() ? core::UnitClass::Sea : core::UnitClass::Land;
    const int count = rules.unitTypeCount();
    const int first = state.game.random(count, "Leader Goody Unit Rand");
    // A step of 3 reaches every index once unless the count is a multiple of 3, when 1 is used.
    // With 10 types and a start at 4, the order is 4, 7, 0, 3, 6, 9, 2, 5, 8, 1.
    const int stride = count % 3 == 0 ? 1 : 3;
    for (int i = 0; i < count; ++i) {
        const int index = (first + i * stride) % count;
        const core::UnitType& type = rules.unitTypes[index];
        if (type.unitClass == unitClass && !type.has(core::Ability::Wheeled) &&
            type.isAvailableTo(core::kBarbarianRace) && isOfEra(type, rules, era) && isCommonplace(state, index))
            return index;
    }
    return core::kNone;
}

} // namespace rules
