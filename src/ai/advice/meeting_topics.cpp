// What the foreign advisor whispers during a meeting.
#include "ai/advice/examples.h"
#include "ai/advice/topics.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace ai {
namespace {

using rules::Leader;

/// The sections for a nation that has clearly more of something than we have, about as much, and clearly less.
struct Verdicts {
    std::string_view more;
    std::string_view equal;
    std::string_view less;
};

constexpr Verdicts kMilitary{"DIPLOADVICEMILITARY_MORETHANUS", "DIPLOADVICEMILITARY_EQUALWITHUS",
                             "DIPLOADVICEMILITARY_LESSTHANUS"};
constexpr Verdicts kScience{"DIPLOADVICESCIENCE_MORETHANUS", "DIPLOADVICESCIENCE_EQUALWITHUS",
                            "DIPLOADVICESCIENCE_LESSTHANUS"};
// The sections stand in mirrored places. The comparison is still theirs against ours, so a nation
// that knows clearly more than we do selects the LESSTHANUS section, and one that knows clearly
// less the MORETHANUS section.
constexpr Verdicts kTheirViewOfScience{"DIPLOADVICETHEIRSCIENCE_LESSTHANUS", "DIPLOADVICETHEIRSCIENCE_EQUALWITHUS",
                                       "DIPLOADVICETHEIRSCIENCE_MORETHANUS"};

/// A difference is clear from one part in `parts` on.
Advice compare(const Leader& player, const Leader& other, int rules::LeaderRecord::*count, int parts,
               const Verdicts& verdicts)
{
    // The member pointer selects which count is compared, so one function serves both units and
    // technologies.
    const int ours = player.*count;
    const int theirs = other.*count;
    // The divisions round down. With 20 of ours and `parts` 4 the bounds are 20 * 5 / 4 = 25 and
    // 20 * 3 / 4 = 15: 25 or more of theirs is more, 16 to 24 is equal, and 15 or fewer is less.
    const std::string_view key = theirs >= ours * (parts + 1) / parts  ? verdicts.more
                                 : theirs > ours * (parts - 1) / parts ? verdicts.equal
                                                                       : verdicts.less;
    return {key, {other.nationAdjective()}};
}

Topic reputation(const Leader& player, const Leader& other)
{
    // Tested first, so that without contact neither kind of broken deal is looked at.
    if (!player.hasContact(other.id))
        return Advice{"DIPLOADVICEFOREIGN_HAVE_NOT_MET"};
    if (player.relations[other.id].brokenDeals > 0)
        return Advice{"DIPLOADVICEFOREIGN_LIAR", {other.leaderName(), other.genderWord()}};
    const int victim = other.pickBrokenDeal(player.id);
    // The victim is used as the number of a leader below, so `kNone` has to be ruled out before
    // that.
    if (victim == core::kNone)
        return std::nullopt;
    return Advice{"DIPLOADVICEFOREIGN_BETRAYAL", {other.leaderName(), player.state.leader(victim).nationNoun()}};
}

Topic trade(const Leader& player, const Leader& other, base::Rand& rand)
{
    // The values index `kKeys`, so both must keep the same order. `Ours` and `Surplus` look at the
    // same goods, from us to them, and differ only in the section.
    enum Variant { Ours, Theirs, Surplus };
    constexpr std::array<std::string_view, 3> kKeys{"DIPLOADVICE_TRADE_HAS_ROUTE", "DIPLOADVICE_TRADE_HAS_ROUTE_THEM",
                                                    "DIPLOADVICE_TRADE_HAS_ROUTE_SURPLUS"};
    if (!player.canTradeWith(other.id, /*refuseAtWar=*/true))
        return std::nullopt;

    // The direction is drawn before the goods are examined. If it has nothing to offer, the topic
    // is passed over, even if the opposite direction would have had something.
    const auto variant = static_cast<Variant>(rand() % kKeys.size());
    const Leader& giver = variant == Theirs ? other : player;
    const Leader& taker = variant == Theirs ? player : other;
    const auto& goods = player.state.scenario.goods;
    std::vector<int> plentiful;
    for (int good = 0; good < std::ssize(goods); ++good) {
        // One tradeable unit is not enough: a good with a count of 1 is left out, and one with 2
        // is a candidate.
        if (tradeableCount(good, giver, taker.id) > 1)
            plentiful.push_back(good);
    }
    const auto good = drawOne(plentiful, rand);
    if (!good)
        return std::nullopt;
    return Advice{kKeys[variant], {other.nationNoun(), goods[*good].name, tradeableCount(*good, giver, taker.id)}};
}

/// What the people of `judge` think of the culture of `judged`.
Advice culture(std::string_view key, const Leader& judged, const Leader& judge, const Leader& other)
{
    // The judged side's culture goes first and the judge's second; swapping them would turn the
    // opinion round. `other` is the nation that the text names, whichever of the two roles it has.
    const auto opinion = rules::cultureOpinionText(other.state, judged.culture.accumulated, judge.culture.accumulated);
    return {key, {opinion.text, other.nationAdjective()}, moodOf(opinion)};
}

Advice theirViewOfCulture(const Leader& player, const Leader& other)
{
    // Keeping up means having at least three quarters of their culture: 75 against 100 gives 300
    // >= 300 and passes, 74 gives 296 and fails. The products are formed in 64 bits because
    // accumulated culture times 4 could exceed an `int`.
    const bool keepsUp = std::int64_t{player.culture.accumulated} * 4 >= std::int64_t{other.culture.accumulated} * 3;
    Advice advice = culture("DIPLOADVICETHEIRCULTURAL", player, other, other);
    // In `Advice::settle` this makes any mood happy if we keep up, and otherwise exchanges happy
    // and sad, leaving angry and surprised as they are.
    advice.moodRule = keepsUp ? Advice::MoodRule::AlwaysHappy : Advice::MoodRule::Reversed;
    return advice;
}

// The unit is the owner's, but the adjective is that of `other`, so the same function can speak of
// our best unit to them.
Topic bestUnit(std::string_view key, const Leader& owner, const Leader& other)
{
    const int best = owner.bestLandUnitType();
    if (best == core::kNone)
        return std::nullopt;
    return Advice{key, {other.nationAdjective(), owner.state.scenario.unitTypes[best].name}};
}

Topic aggression(const Leader& player, const Leader& other)
{
    // An act of aggression is worth a remark only while there is peace; during a war the topic is
    // passed over.
    if (player.isAtWarWith(other.id) || player.relations[other.id].actOfAggression < 1)
        return std::nullopt;
    return Advice{"DIPLOADVICEACTOFAGGRESSION", {other.nationAdjective()}};
}

} // namespace

Topic meetingAdvice(MeetingTopic topic, const Leader& player, const Leader& other, base::Rand& rand)
{
    using enum MeetingTopic;
    // There is no `default`, so compilers that check enumerations can point out a new topic that
    // lacks a case here. `Count` is no topic and leads to the empty result.
    switch (topic) {
    case Reputation: return reputation(player, other);
    case Trade: return trade(player, other, rand);
    case Military: return compare(player, other, &Leader::militaryUnitCount, 3, kMilitary);
    case Science: return compare(player, other, &Leader::techsKnown, 4, kScience);
    case Culture: return culture("DIPLOADVICECULTURAL", other, player, other);
    case TheirBestUnit: return bestUnit("DIPLOADVICEBESTUNIT", other, other);
    case Aggression: return aggression(player, other);
    case TheirViewOfCulture: return theirViewOfCulture(player, other);
    case TheirViewOfScience: return compare(player, other, &Leader::techsKnown, 4, kTheirViewOfScience);
    case OurBestUnit: return bestUnit("DIPLOADVICEFEAR", player, other);
    case Count: break;
    }
    return std::nullopt;
}

} // namespace ai
