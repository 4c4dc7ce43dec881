/*
 * Lays out a city's people as a row of heads, draws them with the yields of specialists, and
 * serves the pointer, the citizen menu and the list of reasons for unhappiness. placesOf() sets
 * the order and the gaps and citizenSpacing() the step from place to place; drawing and hit
 * testing both rely on the two, so a change to either moves the heads and their clickable areas
 * together. Portraits, palettes and texts are held in objects shared through the engine and not
 * loaded for each call.
 */
#include "screens/city/citizens.h"

#include "base/math.h"
#include "core/io/numbers.h"
#include "engine/engine.h"
#include "engine/text/section_text_file.h"
#include "engine/widgets/menu.h"
#include "interface/context.h"
#include "interface/popups/game_popup.h"
#include "interface/popups/popups.h"
#include "interface/style/citizen_sheets.h"
#include "interface/style/interface_art.h"
#include "interface/style/interface_style.h"
#include "interface/style/labels.h"
#include "interface/style/sheet.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/city/city_icons.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

namespace screens {
namespace {

using base::Point;
using base::Rect;
using interface::Context;
using rules::Citizen;
using rules::City;
using rules::Label;
using rules::Mood;

constexpr int kHeadSize = interface::kCitizenHeadSize.width;
constexpr int kOutputsInset = 6;

/// The heads, each cut at its first use, and their sheet's palette in each player's colour.
class CitizenPortraits {
public:
    explicit CitizenPortraits(engine::Engine& engine) : m_sheet(engine, interface::kCitizenHeadFile) {}

    void draw(engine::Canvas& canvas, const Rect& cell, Point at, const interface::PlayerColours& colours, int colour)
    {
        // The top left corner alone identifies a cell. try_emplace() adds an empty sprite for a
        // new one, which is then cut.
        const auto [head, isNewHead] = m_heads.try_emplace({cell.left, cell.top});
        if (isNewHead)
            head->second = m_sheet.cut(cell);
        // One cut head serves all players, since the colour comes only from the palette given at
        // drawing.
        const auto [palette, isNewColour] = m_palettes.try_emplace(colour);
        if (isNewColour)
            palette->second = colours.dress(m_sheet.canvas().palette(), colour);
        head->second.draw(canvas, at, palette->second);
    }

private:
    interface::Sheet m_sheet;
    std::map<std::pair<int, int>, engine::Sprite> m_heads;
    std::map<int, engine::Palette> m_palettes;
};

struct CitizenTexts {
    explicit CitizenTexts(engine::Engine& engine)
    {
        const std::vector<std::string> lines = interface::Labels(engine).section("CITIZEN_DESCRIPTIONS", 6);
        words = {{lines[0], lines[1], lines[2], lines[3]}, lines[4], lines[5]};

        engine::SectionTextFile script(engine);
        // The order of the keys is the numbering of the mood causes, as showUnhappinessReasons()
        // looks names up by cause.
        for (int cause = 0; const std::string_view key :
                            {"NONE", "POP_LIMIT", "AT_WAR", "NATIONALITY", "PROPAGANDA", "DRAFT", "SACRIFICE"}) {
            if (script.openSection(interface::kPopupScriptFile, fmt::format("UNHAPPY_REASON_{}", key)))
                causes[cause] = script.nextLine().value_or("");
            // Counted even when a section is not found, so that the later names keep their
            // numbers: without AT_WAR, NATIONALITY is still 3.
            ++cause;
        }
    }

    rules::CitizenWords words;
    /// The last two have no name.
    std::array<std::string, rules::kMoodCauseCount> causes;
};

/// Null for an empty place.
std::vector<Citizen*> placesOf(const City& city)
{
    std::vector<Citizen*> places;
    // This is the order of the groups from left to right.
    for (const Mood mood : {Mood::Happy, Mood::Content, Mood::Unhappy, Mood::Resisting, Mood::Specialist}) {
        for (Citizen& citizen : city.citizens) {
            if (citizen.mood == mood)
                places.push_back(&citizen);
        }
        // Each group that has people ends with one empty place, and a mood without any adds no
        // second one. Two happy and one unhappy citizen give five places: two heads, a gap, a
        // head, a gap.
        if (!places.empty() && places.back())
            places.push_back(nullptr);
    }
    return places;
}

Rect headCellOf(const City& city, const Citizen& citizen)
{
    const int era = city.owner().era;
    if (citizen.mood == Mood::Specialist) {
        // A type outside the range of the sheet, 0 included, still gets a specialist's head.
        const int type = std::clamp(citizen.type, 1, interface::kSpecialistTypes);
        return interface::specialistHeadCell(era, type, citizen.gender);
    }
    const int group = base::toInt(city.state.scenario.races[citizen.nationality].cultureGroup);
    // A nationality without a culture group, which is a negative number, uses the heads of group
    // 0.
    return interface::citizenHeadCell(era, base::toInt(citizen.mood), std::max(group, 0), citizen.gender);
}

int colourOf(const rules::GameState& state, const Citizen& citizen)
{
    const int player = rules::findPlayerByRace(state, citizen.nationality);
    // A nationality that no player has is shown in its race's default colour.
    return player >= 0 ? state.leader(player).colour : state.scenario.races[citizen.nationality].defaultColour;
}

/// A specialist's yields stand in its lower right corner, within the part of the face that its neighbour leaves
/// showing, clear of the trade's badge that its portrait carries at the lower left.
void drawOutputs(const Context& context, engine::Canvas& canvas, const core::CitizenType& type, Point corner)
{
    const std::array outputs{std::pair{CityIcon::SmallLuxury, type.luxuries},
                             std::pair{CityIcon::SmallScience, type.research},
                             std::pair{CityIcon::SmallTax, type.taxes}};
    int width = 0;
    for (const auto& [kind, count] : outputs) {
        const engine::Sprite& icon = cityIcon(context, kind);
        // Icons overlap by half, so each adds half its width, and the very first adds the half
        // that stays uncovered. With icons 10 wide, two luxuries and one tax take 10 + 5 + 5 = 20.
        if (count > 0)
            width += count * (icon.storedSize().width / 2) + (width == 0 ? icon.storedSize().width / 2 : 0);
    }
    // The whole width is needed before drawing, because the row has to end at the corner and not
    // start there.
    Point at{corner.x - width, corner.y};
    for (const auto& [kind, count] : outputs) {
        const engine::Sprite& icon = cityIcon(context, kind);
        const int step = icon.storedSize().width / 2;
        drawIconRow(canvas, icon, count, at - icon.offset(), step);
        // A negative yield must not move the next kind back to the left.
        at.x += std::max(count, 0) * step;
    }
}

bool chooseSpecialistType(Context& context, City& city, Citizen& citizen)
{
    std::vector<rules::Choice> choices;
    for (const int type : city.specialistChoices(citizen))
        choices.push_back({.text = city.state.scenario.citizenTypes[type].name, .value = type});
    if (choices.empty())
        return false;
    const int type = context.popups().choose("CHANGE_SPECIALIST", {context.label(Label::ChangeSpecialist)}, choices);
    // A negative answer means that nothing was chosen. True is returned only if the city accepted
    // the change.
    return type >= 0 && city.changeCitizenType(citizen, type);
}

} // namespace

int citizenSpacing(int citySize, int rowWidth)
{
    // Five moods have at most four gaps between them, hence the 4; the gap after the last group
    // shows nothing.
    if ((citySize + 4) * kHeadSize <= rowWidth)
        return kHeadSize;
    // The last head stands at most citySize + 3 steps from the first and needs its full width.
    // With heads 50 wide, ten citizens and a row of 500, the step is 450 / 13 = 34, and the last
    // head ends at 13 * 34 + 50 = 492. The lower bound of 1 keeps citizenIconAt() from dividing by
    // zero.
    return std::clamp((rowWidth - kHeadSize) / (citySize + 3), 1, kHeadSize);
}

int citizenSlot(const City& city, const Citizen& citizen)
{
    const std::vector<Citizen*> places = placesOf(city);
    // Compares addresses, so the citizen has to be the city's own object; a copy gives -1.
    const auto found = std::find(places.begin(), places.end(), &citizen);
    return found == places.end() ? -1 : static_cast<int>(found - places.begin());
}

Citizen* citizenIconAt(const City& city, Point at, const Rect& row)
{
    if (!row.contains(at))
        return nullptr;
    const std::vector<Citizen*> places = placesOf(city);
    // Each head covers the one before it, so a place owns only its first step of pixels: with a
    // step of 34, a point 70 from the left is in place 2.
    const int slot = (at.x - row.left) / citizenSpacing(city.size, row.width());
    return slot < std::ssize(places) ? places[slot] : nullptr;
}

void drawCitizens(Context& context, engine::Canvas& canvas, const City& city, const Rect& row, bool plain)
{
    auto& portraits = context.engine().shared<CitizenPortraits>();
    const int spacing = citizenSpacing(city.size, row.width());
    const Point first{row.left, row.top + (row.height() - kHeadSize) / 2};
    const std::vector<Citizen*> places = placesOf(city);
    Point at = first;
    for (const Citizen* citizen : places) {
        if (citizen) {
            portraits.draw(canvas, headCellOf(city, *citizen), at, context.art().playerColours,
                           colourOf(city.state, *citizen));
        }
        // Empty places move on too, which makes the gaps between the groups.
        at.x += spacing;
    }
    if (plain)
        return;
    // Drawn once every face is down, so that no neighbour covers them.
    at = first;
    for (const Citizen* citizen : places) {
        if (citizen && citizen->isSpecialist() && !citizen->resisting) {
            // The yields end a little inside the strip that the next head leaves free: with a step
            // of 34, at 34 - 6 = 28 from the left of the face.
            drawOutputs(context, canvas, city.state.scenario.citizenTypes[citizen->type],
                        {at.x + std::min(spacing, kHeadSize) - kOutputsInset, row.bottom - row.height() / 4});
        }
        at.x += spacing;
    }
}

std::string describeCitizen(Context& context, Citizen& citizen)
{
    return citizen.describe(context.engine().shared<CitizenTexts>().words);
}

void showUnhappinessReasons(Context& context, const City& city)
{
    std::array<int, rules::kMoodCauseCount> causes{};
    std::array<int, rules::kMoodCauseCount> shares{};
    std::iota(causes.begin(), causes.end(), 0);
    std::copy(city.moodCauses.begin(), city.moodCauses.end(), shares.begin());
    // Reorders the cause numbers along with their shares; the copy leaves the city's own array as
    // it is.
    core::sortPairs(causes, shares, core::SortOrder::LargestFirst);

    const auto& names = context.engine().shared<CitizenTexts>().causes;
    interface::GamePopup& popup = context.popups().sharedPopup();
    popup.begin();
    popup.setName("unhappiness");
    popup.setCaption(context.label(Label::WhyUnhappy));
    for (const int cause : causes) {
        // The share is read from the city by cause number, since the copy is now in sorted order.
        // Causes without a share are left out.
        if (const int share = city.moodCauses[cause]; share > 0)
            popup.addTextLine(fmt::format("^{}% {}", share, names[cause]));
    }
    popup.run();
}

bool showCitizenMenu(Context& context, City& city, Point at, Citizen& citizen, bool allowSpecialistChange)
{
    enum Item { kChangeType = 6, kDraft = 7 };

    engine::Menu menu(context.engine());
    menu.reset();
    menu.setName("citizen menu");
    // A resisting citizen cannot be given another trade.
    if (allowSpecialistChange && !citizen.resisting)
        menu.addItem(kChangeType, context.label(Label::ChangeSpecialist));
    if (city.canDraft(&citizen))
        menu.addItem(kDraft, context.label(Label::Draft));
    // With nothing to offer, no empty menu pops up.
    if (menu.itemCount() == 0)
        return false;

    menu.popUp(at);
    if (menu.chosenId() == kChangeType)
        return chooseSpecialistType(context, city, citizen);
    // The city drafts only if that item was chosen; closing the menu without a choice gives false.
    return menu.chosenId() == kDraft && city.draft();
}

} // namespace screens
