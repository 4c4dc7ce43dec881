// Pollution, disease and meltdown.
#include "base/rotation.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

using core::ImprovementFlag;
using core::TerrainType;

// A disease goes on, or breaks out on a worked tile, when a draw of this range is at most the city's size.
constexpr int kContinuationRange = 128;
// Draws start at 0, so a city of size 12 passes on 13 of 256 draws, about 5 percent for each
// worked jungle tile.
constexpr int kJungleRange = 256;
constexpr int kFloodPlainRange = 512;
/// The technology, by its place in the rules, that makes flood plains healthy.
constexpr int kFloodPlainCure = 8;

constexpr int kMeltdownPercent = 10;

// The answers that ask for the city screen.
constexpr int kViewDiseasedCity = 0;
constexpr int kViewMeltdown = 1;

bool breedsDisease(const City& city, TerrainType terrain, int range, const char* label)
{
    GameState& state = city.state;
    // The draw stands last in the condition, so only a worked tile of the right terrain uses up a
    // random number.
    return state.world.spiral(city.pos(), core::kWorkArea).any([&](core::TilePos near) {
        const GameTile& tile = state.world.tileAt(near);
        return tile.workedBy == city.id && tile.terrain() == terrain && state.game.random(range, label) <= city.size;
    });
}

std::optional<DiseaseCause> drawOutbreak(const City& city)
{
    if (breedsDisease(city, TerrainType::Jungle, kJungleRange, "City Disease From Jungles Rand"))
        return DiseaseCause::Jungle;
    // Flood plains get their turn only when the jungle caused nothing, and the cure does not help
    // against jungle.
    if (!city.owner().hasTech(kFloodPlainCure) &&
        breedsDisease(city, TerrainType::FloodPlain, kFloodPlainRange, "City Disease From Flood Plains Rand"))
        return DiseaseCause::FloodPlains;
    return std::nullopt;
}

bool drawMeltdown(const City& city)
{
    // Every plant has its own draw, so two plants melt down with a chance of 1 - 0.9 * 0.9 = 19
    // percent.
    for (int plants = city.countImprovementsWithFlags(ImprovementFlag::CanMeltDown); plants > 0; --plants) {
        if (city.state.game.random(100, "City Nuclear Meltdown Rand") < kMeltdownPercent)
            return true;
    }
    return false;
}

} // namespace

int City::populationPollution() const
{
    // Only citizens above the limit pollute: with a limit of 12, size 15 gives 3, or 1 with the
    // right improvement.
    const int excess = size - state.scenario.rules.citySizeLimits[1];
    if (excess <= 0)
        return 0;
    return hasImprovementWith(ImprovementFlag::RemovesPopulationPollution) ? 1 : excess;
}

int City::buildingPollution() const
{
    if (improvementPollution <= 0)
        return 0;
    // The improvement brings any amount down to 1, never to 0.
    return hasImprovementWith(ImprovementFlag::ReducesBuildingPollution) ? 1 : improvementPollution;
}

void City::checkPollution()
{
    const int percent = pollution();
    if (percent <= 0 || state.game.random(100, "Pollution Check Rand") >= percent)
        return;

    // The city's own tile, work index 0, is left out.
    constexpr int kTiles = core::kWorkArea - 1;
    const int start = state.game.random(kTiles, "Leader Advance Era Free Tech Rand");
    // A random start keeps the pollution from favouring the first tiles. The first worked land
    // tile takes it, and if there is none, nothing happens.
    for (const int workIndex : base::rotation(kTiles, start + 1, 1)) {
        if (!isTileWorkedByCity(workIndex))
            continue;
        GameTile& tile = state.world.tileAt(*state.world.neighbour(pos(), workIndex));
        if (tile.isWater())
            continue;
        tile.setFlags(core::TileFlag::Pollution);
        report("POLLUTION");
        return;
    }
}

void City::checkDisease()
{
    if (plague) {
        // The last citizen is spared, but the disease may still go on.
        if (size > 1) {
            removeCitizens(1, -1, false);
            reportDisease();
        }
        // Uses the size left after the loss: at size 10 the disease goes on for draws 0 to 10 and
        // ends for the other 117.
        if (state.game.random(kContinuationRange, "City Disease Continuation Rand") > size) {
            plague = 0;
            diseaseCause = DiseaseCause::Unknown;
        }
        return;
    }

    const std::optional<DiseaseCause> outbreak = drawOutbreak(*this);
    // A city of size 1 has no citizen to lose, so an outbreak drawn for it is dropped.
    if (!outbreak || size <= 1)
        return;
    plague = 1;
    // Must be set before the report, whose popup picks its text by the cause.
    diseaseCause = *outbreak;
    reportDisease();
    removeCitizens(1, -1, false);
}

void City::reportDisease()
{
    if (!isLocal())
        return;
    // The first report is a popup, which sets this status; later ones are short messages.
    if (owner().status.has(PlayerStatus::DiseaseAsMapMessage))
        report("SUMMARY_DISEASE");
    else
        showDiseasePopup();
}

void City::showDiseasePopup()
{
    const core::RuleSet& rules = state.scenario;
    Slots slots = {name, owner().nationName(), owner().researchersName()};
    std::string_view key = "VERBOSE_DISEASE_UNKNOWN";
    if (diseaseCause != DiseaseCause::Unknown) {
        key = "VERBOSE_DISEASE_TERRAIN";
        const bool jungle = diseaseCause == DiseaseCause::Jungle;
        slots.text(3, rules.terrain(jungle ? TerrainType::Jungle : TerrainType::FloodPlain).name);
    }
    if (state.prompter.ask(key, slots) == kViewDiseasedCity)
        cityScreenWanted = true;
    owner().status.set(PlayerStatus::DiseaseAsMapMessage);
}

void City::checkMeltdown()
{
    // Only a city in disorder draws at all.
    if (!has(CityFlag::Disorder) || !drawMeltdown(*this))
        return;
    ++state.game.nuclearEvents;
    // Rounds down, so a city of size 7 loses 3 citizens.
    removeCitizens(size / 2, -1, true);
    // Unlike ordinary pollution, this strikes every neighbouring land tile, worked or not.
    for (const core::TilePos near : state.world.neighbours(pos())) {
        if (GameTile& tile = state.world.tileAt(near); tile.isLand())
            tile.setFlags(core::TileFlag::Pollution);
    }
    if (isLocal() && state.prompter.ask("MELTDOWN", {name}) == kViewMeltdown)
        cityScreenWanted = true;
}

} // namespace rules
