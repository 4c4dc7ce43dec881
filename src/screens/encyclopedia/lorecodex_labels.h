/*
 * Gives the encyclopedia's fixed words by enumerator instead of by line number. The enumeration
 * and the LORECODEX section of the labels must keep the same order, since an enumerator's position
 * selects its text.
 */
#pragma once

#include "screens/common/label_section.h"

namespace screens {

/// The encyclopedia's words, in the order of their section in the labels file.
enum class PediaLabel {
    // Inserting or moving an enumerator shifts all those after it, so the section's lines must
    // change with it.
    ScreenTitle,
    MainMenu,
    GameConcepts,
    CityImprovements,
    Governments,
    Technologies,
    WorkerActions,
    Terrains,
    Units,
    Wonders,
    SmallWonders,
    Races,
    Index,
    BonusGoods,
    LuxuryGoods,
    StrategicGoods,
    GoodsIndex,
    Goods,
    NoPage,
    Requires,
    Allows,
    Overview,
    Less,
    More,
    Description,
    Bonuses,
    SpaceshipParts,
    Government,
    Cost,
    Upkeep,
    Culture,
    PerTurn,
    ObsoleteWith,
    River,
    GrasslandWithShield,
    FreshWaterLake,
    Movement,
    Production,
    Yield,
    MovementCost,
    Irrigated,
    Mined,
    Road,
    DefenceBonus,
    BuildColony,
    Turns,
    Statistics,
    Attack,
    Defence,
    Moves,
    OperationalRange,
    PopulationCost,
    Bombard,
    BombardRange,
    RateOfFire,
    Capacity,
    UpgradesTo,
    Unwritten,
    ImprovementsRow,
    WorkerActionsRow,
    Technology,
    WondersRow,
    SmallWondersRow,
    GovernmentsRow,
    GoodsRow,
    // Not a word but the number of words; new ones go before it.
    Count
};

class LorecodexLabels {
public:
    explicit LorecodexLabels(const interface::Labels& labels) : m_lines(labels, "LORECODEX") {}

    // Returns a reference, not a copy, so keep this object alive while using it.
    const std::string& operator[](PediaLabel label) const { return m_lines[label]; }

private:
    LabelSection<PediaLabel> m_lines;
};

} // namespace screens
