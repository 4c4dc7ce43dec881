/*
 * Numbers the lines of the DOMESTIC_ADVISOR section so that the page can fetch a text by name;
 * each value must match the place of its line there.
 */
#pragma once

#include "screens/common/label_section.h"

namespace screens {

/// The lines of the domestic advisor's labels.
enum class DomesticLabel {
    Income = 0,
    FromCities,
    FromNations,
    FromSpecialists,
    FromInterest,
    Expenses,
    ToCorruption,
    ToMaintenance,
    ToUnits,
    ToNations,
    Surplus = 11,
    Balanced,
    Deficit,
    BuildHeading = 15,
    Turns,
    Turn,
    CitizensHeading,
    CityHeading,
    Separator,
    OpenBracket,
    CloseBracket,
    Title,
    ToScience,
    Plus,
    Minus,
    Treasury,
    Gold,
    ToLuxury,
    FoodHint,
    ShieldsHint,
    MoodHint,
    CommerceHint,
    UpkeepHint = 35,
    ScienceHint,
    GoldHint,
    Net,
    Gain,
    Loss,
    CheerfulStop,
    GrowingFast,
    GrowingSlowly,
    NotGrowing,
    PeopleHappy = 46,
    PeopleUnhappy,
    PeopleContent,
    Government,
    Economy,
    NotMobilized,
    Mobilized,
    NeedsWater,
    NeedsSanitation,
    // Follows NeedsSanitation, which is 54, and so is 55.
    Count,
};

struct DomesticLabels : LabelSection<DomesticLabel> {
    explicit DomesticLabels(const interface::Labels& labels) : LabelSection(labels, "DOMESTIC_ADVISOR") {}
};

} // namespace screens
