// What missions there are to be had, at what price and with what chance.
#include "rules/diplomacy/mission_set.h"

#include "base/math.h"
#include "core/io/archive.h"
#include "rules/city/city.h"
#include "rules/diplomacy/mission_results.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/world/map_queries.h"

#include <algorithm>

namespace rules {

namespace {

using core::Mission;

// The factor multiplies the mission's price; the bonus is added to the agents' chance in
// percentage points.
struct SafetyLevel {
    int costFactor;
    int chanceBonus;
};

// For a mission priced at 100 gold, diplomats pay 100, 200 or 400 for a chance of 25, 50 or 75
// percent. Spies get 50, 75 and, with 100 cut down to the limit, 95.
constexpr std::array<SafetyLevel, 3> kSafetyLevels = {{{1, -25}, {2, 0}, {4, 25}}};
// An index into kSafetyLevels: twice the price and no bonus.
constexpr int kComputerSafetyLevel = 1;
constexpr int kDiplomatChance = 50;
constexpr int kSpyChance = 75;
// Limits what gold can buy; experience comes on top in prepare and can still lift the chance to
// 100.
constexpr int kBestBoughtChance = 95;
/// By the experience that a government gives its agents.
constexpr std::array<int, core::kExperienceCount> kExperienceBonus = {-30, 0, 10, 25};

// Prices in gold, before the journey counts.
constexpr int kEmbassyPrice = 20; ///< and one for each citizen
constexpr int kInvestigationPricePerCitizen = 10;
constexpr int kTheftPricePerTech = 10; ///< at a technology rate of 100 percent
constexpr int kMolePrice = 60;
constexpr int kPlansPricePerUnit = 10;
constexpr int kPropagandaPricePerCitizen = 100;
constexpr int kSabotagePricePerShield = 10;
constexpr int kMoleHuntPrice = 80;

/// Dearer for a large city, and against a nation that is richer or more cultured.
std::int64_t propagandaPrice(const Leader& owner, const City& city)
{
    const Leader& victim = city.owner();
    const std::int64_t price = std::int64_t{kPropagandaPricePerCitizen} * city.size;
    // A city of size 5 starts at 500. If the victim has 400 gold to the owner's 200, 250 * 400 /
    // 200 adds 500; if it has half the owner's culture, another 250 makes 1250. The divisors are
    // at least 1, so an owner without gold or culture causes no division by zero.
    return price + price / 2 * victim.gold / std::max(1, owner.gold) +
           price * victim.culture.accumulated / std::max(1, owner.culture.accumulated);
}

// The price before distance, compatriots and safety level count. Much of it follows the victim's
// present state, such as its units, technologies or stored shields, so it can change from one
// mission to the next.
std::int64_t basePrice(Mission mission, const Leader& owner, const City& city)
{
    const GameState& state = owner.state;
    const Leader& victim = city.owner();
    switch (mission) {
    case Mission::BuildEmbassy: return kEmbassyPrice + city.size;
    case Mission::InvestigateCity: return kInvestigationPricePerCitizen * city.size;
    case Mission::StealTechnology:
        // Multiplied before it is divided, to lose as little as possible to rounding: 30
        // technologies at a rate of 160 cost 10 * 30 * 160 / 100 = 480.
        return std::int64_t{kTheftPricePerTech} * victim.techsKnown * state.worldSize().techRate / 100;
    case Mission::StealWorldMap: return (state.world.width + state.world.height) / 2;
    case Mission::PlantMole: return kMolePrice;
    case Mission::StealPlans: return kPlansPricePerUnit * victim.unitCount;
    case Mission::InitiatePropaganda: return propagandaPrice(owner, city);
    case Mission::SabotageProduction: return std::int64_t{kSabotagePricePerShield} * city.shieldsStored;
    case Mission::ExposeMole: return kMoleHuntPrice;
    case Mission::None: break;
    }
    return 0;
}

} // namespace

Leader& MissionSet::player() const
{
    return m_state.leader(owner);
}

bool MissionSet::isAvailable() const
{
    return type == core::Agent::Diplomat ? diplomaticMissionsAvailable() : spyMissionsAvailable();
}

bool MissionSet::diplomaticMissionsAvailable() const
{
    return player().capital() && !player().isInAnarchy() && player().knowsTechWithFlags(core::TechFlag::Diplomats);
}

// Unlike diplomats, spies need neither a capital nor a technology, but a small wonder that allows
// their missions.
bool MissionSet::spyMissionsAvailable() const
{
    return !player().isInAnarchy() &&
           player().countImprovementsWithEffect(core::SmallWonderFlag::AllowsSpyMissions) > 0;
}

bool MissionSet::isMissionAvailable(Mission which, bool atOwnCity) const
{
    // The range test must come first, as it guards the lookup of the mission in the scenario.
    if (!base::inRange(base::toInt(which), m_state.scenario.espionageMissionCount()) ||
        !m_state.scenario.espionageMission(which).performedBy.has(type))
        return false;
    if (which == Mission::BuildEmbassy || which == Mission::PlantMole)
        return atOwnCity;
    if (atOwnCity)
        return false;

    const Leader& self = player();
    // One nation within reach is enough. Diplomats need an embassy there and no war with it; spies
    // need a mole, and war does not stop them.
    for (const int other : m_state.livingNations()) {
        if (type == core::Agent::Diplomat ? self.embassy[other] && !self.isAtWarWith(other) : self.mole[other])
            return true;
    }
    return false;
}

int MissionSet::missionCost(Mission which, int cityId) const
{
    const City* city = m_state.cities.objectAt(cityId);
    if (!city)
        return 0;
    const NearestCity home = nearestCity(m_state, city->pos(), {.owner = owner});
    // The journey runs from the owner's nearest city and weighs more for larger targets: at a
    // distance of 12, a city of the second size class adds 2 * 12 = 24. An owner without a city
    // pays nothing for it.
    const int journey = home.city ? (base::toInt(city->sizeClass()) + 1) * home.distance : 0;
    const std::int64_t price = base::saturate(basePrice(which, player(), *city) + journey);

    // A city full of the owner's own people is open at about half the price.
    const int shares = 2 * city->size + 1;
    // A city of size 10 has 21 shares, and each compatriot takes one off. With ten of them a price
    // of 210 falls to 210 * 11 / 21 = 110. The added 1 keeps the divisor above zero, and the
    // 64-bit price leaves room for the product.
    return base::saturate(price * (shares - city->countCitizensOf(player().raceId)) / shares);
}

std::optional<MissionTerms> MissionSet::chooseSafety(Mission which, int cityId) const
{
    const std::int64_t price = missionCost(which, cityId);
    // Limited after the multiplication, so that a very high price stays at the top of the range
    // instead of overflowing.
    const auto costAt = [price](int level) { return base::saturate(price * kSafetyLevels[level].costFactor); };

    int level = kComputerSafetyLevel;
    if (player().isHuman()) {
        // Only the local player can be asked. Any other human counts as having dismissed the
        // question, so no mission comes of it.
        level = player().isLocal()
                    ? m_state.prompter.askOrCancel("ESPIONAGE_SAFETY_LEVEL", {costAt(0), costAt(1), costAt(2)})
                    : Prompter::kDismissed;
    }
    // Whatever is not an index into the table counts as backing out.
    if (!base::inRange(level, std::ssize(kSafetyLevels)))
        return std::nullopt;
    const int baseChance = type == core::Agent::Diplomat ? kDiplomatChance : kSpyChance;
    return MissionTerms{costAt(level), std::min(kBestBoughtChance, baseChance + kSafetyLevels[level].chanceBonus)};
}

// Stores all that execute and decideMission will read, but takes no gold yet.
void MissionSet::prepare(Mission which, const City& city, MissionTerms terms)
{
    const core::Government& government = player().government();
    const int experience = base::toInt(type == core::Agent::Diplomat ? government.diplomatLevel : government.spyLevel);
    // A level outside the table neither helps nor harms.
    const int bonus = base::inRange(experience, core::kExperienceCount) ? kExperienceBonus[experience] : 0;
    // The limits also keep the sum within the one byte of chance: 95 + 25 becomes 100, and 10 - 30
    // becomes 0.
    chance = static_cast<std::uint8_t>(std::clamp(terms.chance + bonus, 0, 100));
    mission = which;
    targetCity = city.id;
    targetOwner = city.ownerId;
    value = -1;
    cost = terms.cost;
}

bool MissionSet::execute()
{
    // Looked up again by its id, since the mission stores no pointer to the city.
    City* city = m_state.cities.objectAt(targetCity);
    if (!city)
        return false;
    if (player().gold < cost) {
        if (player().isLocal())
            m_state.notifier.popup("NOTENOUGHGOLD");
        return false;
    }
    // Paid before the draw, so a failed mission costs as much as a successful one.
    player().addGold(-std::int64_t{cost});
    decideMission(*this, *city);
    m_state.stage.redrawControlPanel();
    return true;
}

void MissionSet::serialize(core::Archive& archive)
{
    // Reading overwrites type, so the kind that this object was created with is kept aside and
    // compared afterwards. A chunk written for spies is thus refused by diplomats.
    const core::Agent ownType = type;
    archive.chunk("Espn", [&] {
        archive(owner, chance);
        // Fills up the single byte of chance to four. The order and widths of the fields are the
        // saved format and must stay the same for reading and writing.
        archive.pad(3);
        archive(mission, type, targetCity, targetOwner, value, cost);
    });
    archive.require(type == ownType, "the kind of a player's agents");
}

} // namespace rules
