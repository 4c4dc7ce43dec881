#pragma once

#include "rules/player/leader.h"

namespace ai {

/// A player with the computer's judgement. Every player of a game is one: a human's record uses it for its upkeep,
/// its automated units, its advisors and the valuations of a negotiation. It keeps no state of its own.
///
/// These are the decisions that the rules call for. What only other decisions and the screens need is in the
/// headers beside this one and in ai/diplomacy.
class ComputerLeader final : public rules::Leader {
public:
    using Leader::Leader;

    // The turn

    void aiUpkeep() override;
    void reviewUnits() override;
    void moveUnits(int pass) override;
    rules::Unit* chooseUnitToDisband() const override;

    // Plans of war

    void planContinentTargets() override;
    void replanForWar() override;
    int chooseTargetCity(int continent) const override;
    int bestLandUnitType() const override;

    // Government, rates and research

    /// The lowest int marks a government to avoid.
    int governmentScore(int index) const;
    int bestGovernment() const override;
    void considerRevolution() override;
    void chooseGovernment() override;
    void considerMobilization() override;
    void adjustRates() override;
    int techValue(int tech, bool forResearch, bool randomise) const override;
    int chooseResearch(bool randomise) const override;

    // Cities won and lost

    bool wouldKeepCity(const rules::City& city) const override;
    bool considerRazingCity(const rules::City& city) const override;
    void relocateCapital(const rules::City& lostCity) override;

    // Diplomats and spies

    void planDiplomatMissions() override;
    /// Now and then starts a hostile mission, the likelier the less the player likes the target.
    void chooseDiplomatMission(rules::MissionSet& agents, int target);
    int chooseTechToSteal(int victim) const override;
    int choosePropagandaTarget(int victim) const override;
    int chooseSabotageTarget(int victim) const override;

    // Attitude

    int relationValue(int other, bool noDiscount) const override;
    rules::RelationBand relationBand(int other, bool noDiscount) const override;
    bool grievance(int other) const override;
    bool consumeCredit(int other, int delta) override;
    bool hasMajoritySupport() const override;
    int castVote(core::PlayerSet candidates) const override;

    // Deals

    int mapValueFrom(int other, bool territoryOnly) const override;
    rules::DealVerdict evaluateDeal(const rules::IntList& receive, const rules::IntList& give, int other,
                                    rules::DealPricing pricing) const override;
    bool shouldEndDeal(const rules::Deal& theirs, const rules::Deal& ours, int other) const override;
    void reviewAgreements() override;
    void greetPlayer(int other, bool proposing) override;
    void considerAlliancesAndEmbargoes(int other) override;
};

} // namespace ai
