/*
 * Ties places on the city's background to what they are about. One table gives each hint spot its
 * rectangle by index; the other is built afresh for each query, because some of its entries depend
 * on the city's present figures, and is searched from the top. Small areas stand before the panels
 * that may surround them.
 */
#include "screens/city/city_topics.h"

#include "rules/city/city.h"
#include "screens/city/city_facts.h"
#include "screens/city/city_layout.h"

#include <array>

namespace screens {
namespace {

using namespace city_layout;
using rules::Label;

constexpr Rect symbolArea(const Rect& row)
{
    return Rect::at(symbolAfter(row), city_sheets::kIcons.size());
}

// The halves share the x of the row's centre as one's right and the other's left edge, so they
// meet without a gap.
constexpr Rect kWasteHalf{kShieldRow.left, kShieldRow.top, kShieldRow.centre().x, kShieldRow.bottom};
constexpr Rect kUsefulHalf{kWasteHalf.right, kShieldRow.top, kShieldRow.right, kShieldRow.bottom};

// The order must be that of `CitySpot`, whose value is the index: `GoldRow` is 4 and finds
// `kGoldRow`, the fifth entry.
constexpr std::array kSpotAreas{kFoodEaten,
                                kFoodSurplus,
                                kUsefulHalf,
                                kWasteHalf,
                                kGoldRow,
                                kScienceRow,
                                kLuxuryRow,
                                kCorruptionRow,
                                kFoodBox,
                                kProductionBox,
                                symbolArea(kGoldRow),
                                symbolArea(kScienceRow),
                                symbolArea(kLuxuryRow)};

struct Region {
    Rect area;
    CityTopic topic;
    // An entry that does not apply is passed over, and the search goes on to later ones.
    bool applies = true;
};

} // namespace

Rect areaOf(CitySpot spot)
{
    return kSpotAreas[static_cast<std::size_t>(spot)];
}

std::optional<CityTopic> topicAt(const rules::City& city, Point at)
{
    // The first that holds the point counts.
    const Region regions[] = {
        {kWasteHalf, {"GCON_Corruption", Label::AboutWaste}, city.shieldWaste > 0},
        {kCorruptionRow, {"GCON_Corruption", Label::AboutCorruption}, city.corruption > 0},
        {kFoodBox, {"GCON_Food", Label::AboutFoodBox}},
        {kProductionBox, {"GCON_Shields", Label::AboutShieldBox}},
        {symbolArea(kGoldRow), {"GCON_Treasury", Label::AboutTreasury}},
        {symbolArea(kScienceRow), {"GCON_Research", Label::AboutResearch}},
        {symbolArea(kLuxuryRow), {"GCON_Happy_Faces", Label::AboutHappyFaces}},
        {kCulturePanel, {"GCON_Culture", Label::Culture}},
        {kStrategicGoods, {"GCON_ResourcesS"}},
        {kLuxuryFaces, {"GCON_Happy_Faces", Label::AboutLuxuryFaces}, !luxuryGoodsOf(city).empty()},
        {kLuxuryFaces, {"GCON_Happy_Faces"}},
        {kLuxuryGoods, {"GCON_ResourcesL"}},
        {kCommercePanel, {"GCON_Commerce", Label::AboutCommerce}},
        {kHurryButton, {"GCON_Hurry_Production", Label::HurryProduction}},
        {kShieldPanel, {"GCON_Shields", Label::AboutShields}},
        {kFoodPanel, {"GCON_Food", Label::AboutFood}},
        {kPollutionPanel, {"GCON_Pollution", Label::AboutPollution}},
    };
    for (const Region& region : regions) {
        // The luxury faces are listed twice for this reason: without luxury goods the first entry
        // is skipped, and the second gives the same page without a hint.
        if (region.applies && region.area.contains(at))
            return region.topic;
    }
    return std::nullopt;
}

} // namespace screens
