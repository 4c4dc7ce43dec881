/*
 * Fills the screen's wording from named sections of one text file: each section is given a list of
 * string addresses in the order of its lines. A string whose section or line is not found keeps
 * its empty default, so loading reports no failure. The two text helpers then join numbers to the
 * loaded words.
 */
#include "screens/city/city_texts.h"

#include "engine/text/section_text_file.h"

#include <fmt/core.h>

#include <vector>

namespace screens {
namespace {

constexpr std::string_view kCityTextFile = "Text\\CityView.txt";

/// Null passes over a line.
void readSection(engine::SectionTextFile& file, std::string_view section, const std::vector<std::string*>& texts)
{
    if (!file.openSection(kCityTextFile, section))
        return;
    for (std::string* text : texts) {
        const auto line = file.nextLine();
        // The end of the file or a line that begins with '#' ends the section early, and the
        // strings still waiting in the list stay empty.
        if (!line || line->starts_with('#'))
            return;
        if (text)
            *text = *line;
    }
}

} // namespace

CityTexts CityTexts::load(engine::Engine& engine)
{
    CityTexts t;
    engine::SectionTextFile file(engine);
    readSection(file, "SECTION_LABELS",
                {&t.strategicGoods, &t.improvements, &t.production, &t.food, &t.commerce, &t.luxuries, &t.culture,
                 &t.pollution, &t.perTurn, &t.growsIn, &t.readyIn, &t.turn, &t.turns, &t.percent, nullptr, nullptr,
                 &t.keptFood});
    readSection(file, "CITY_NAME", {&t.founded, &t.afterYearZero, &t.beforeYearZero, &t.population, &t.gold});
    readSection(file, "CULTURE_PANEL", {nullptr, &t.cultureTotal});
    readSection(file, "QUEUE", {&t.queueTitle, &t.queueAddingTitle, &t.freeQueueRow});
    readSection(file, "GARRISON", {&t.garrison, &t.activate, &t.fortify, &t.disband, &t.upgradeTo});

    std::vector<std::string*> hints;
    // The first 13 lines go to the spot hints by index, so they follow the order of `CitySpot`;
    // hurry and draft take the next two.
    for (std::string& hint : t.spotHints)
        hints.push_back(&hint);
    hints.insert(hints.end(), {&t.hurryHint, &t.draftHint});
    readSection(file, "MOUSEOVER", hints);
    return t;
}

std::string CityTexts::turnsText(int count) const
{
    return fmt::format("{} {}", count, count == 1 ? turn : turns);
}

std::string CityTexts::perTurnText(int amount) const
{
    return fmt::format("{} {}", amount, perTurn);
}

} // namespace screens
