/*
 * Extends the map's stage with animated units, fights and city effects by overriding its events.
 * Calls arrive from the rules, reach the animator through the main screen, and find a unit's
 * figure there. The two optional members carry a fight and a bombardment from their begin call to
 * their end call, so those calls must come in pairs.
 */
#pragma once

#include "interface/animation/fight_scene.h"
#include "interface/map/map_stage.h"

namespace interface {

/// The whole Stage: to the map's part it adds the units and the cities' effects.
class AnimatedStage final : public MapStage {
public:
    using MapStage::MapStage;

    void unitPlaced(rules::Unit& unit) override;
    void unitRemoved(rules::Unit& unit) override;
    void resetPose(rules::Unit& unit) override;
    void journeyEnded(rules::Unit& unit) override;

    // False when the step was not shown, because the animator is not showing or Shift is held.
    bool showStep(rules::Unit& unit, const rules::ShownStep& step) override;
    void finishStep(rules::Unit& unit, const rules::ShownStep& step) override;
    void showRetreat(rules::Unit& unit, int direction) override;

    void playGesture(rules::Unit& unit, rules::UnitGesture gesture) override;
    void showWork(rules::Unit& unit, core::Job job) override;
    void showFounding(rules::Unit& unit) override;
    void showBombardStrike(rules::Unit& unit, core::TilePos target) override;
    void pause(int milliseconds) override;

    void showSequence(rules::Sequence sequence, rules::Unit& unit, core::TilePos target) override;
    void showAirCombat(rules::Unit& aircraft, core::TilePos spot, rules::Unit& interceptor,
                       bool interceptorWins) override;

    // Opens the scene that the following calls act on; if it opens none, they do nothing until the
    // next fight.
    void beginFight(const rules::Fight& fight) override;
    void showDefensiveFire(const rules::Fight& fight, rules::Unit& bombarder) override;
    void openAttackAnimation(const rules::Fight& fight, rules::Unit& attacking, rules::Unit& defending) override;
    void showRound(const rules::Fight& fight, rules::Unit& attacking, rules::Unit& defending) override;
    void showDefeat(const rules::Fight& fight, rules::Unit& loser) override;
    void endFight(const rules::Fight& fight) override;

    void beginBombardment(rules::Unit& target) override;
    void endBombardment(rules::Unit& target) override;
    void showZoneOfControlFire(rules::Unit& shooter, int direction) override;

    void releaseFortifyPoses(int player) override;
    void showFortifyPoses(int player) override;
    void turnAdvanced() override;
    void rebindUnitArt(const rules::Leader& player) override;
    void cityAnimationChanged(const rules::City& city) override;

private:
    Animator& animator() const;
    // Null for a unit that has no figure, so callers test it first.
    Figure* figureOf(const rules::Unit& unit) const { return animator().figures().find(unit); }
    void standEasy(const rules::Unit& unit, Figure& figure);

    // Empty outside a fight, and throughout one that began while the animator was not showing.
    std::optional<FightScene> m_fight;
    // Held for its lifetime alone: emplacing it starts the spotlight on the target and resetting
    // it ends that.
    std::optional<Spotlight> m_bombarded;
};

} // namespace interface
