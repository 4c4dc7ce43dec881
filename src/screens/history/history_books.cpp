/*
 * Turns lines read from a text file into a popup that names a historian and a book title and ranks
 * the living players. loadTexts must have succeeded once before publish shows anything. publish
 * then draws a historian and a title through pick, and the index of the drawn title also chooses
 * the measure that rankingLines sorts by. The used marks that pick sets last as long as the
 * object, since a reload does not clear them.
 */
#include "screens/history/history_books.h"

#include "core/map/player_set.h"
#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "engine/text/section_text_file.h"
#include "interface/context.h"
#include "interface/popups/game_popup.h"
#include "interface/popups/popups.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace screens {
namespace {

constexpr engine::Rect kIconArea = engine::Rect::at(51, 1, 50, 38);

/// The value by which title `title` ranks a player.
int measureOf(const rules::Leader& player, int title)
{
    // The cases follow the order of the lines in the BOOK_TITLE section, because publish passes
    // the index of the drawn title: the third line has index 2 and ranks by techsKnown.
    switch (title) {
    case 0: return player.gold;
    case 1: return player.powerRank;
    case 2: return player.techsKnown;
    case 3: return player.moodBalance();
    default: return player.cityCount;
    }
}

/// The section's lines, or nothing when it is missing. Lines it lacks are empty.
std::optional<std::vector<std::string>> readSection(engine::Engine& engine, std::string_view name, int count)
{
    engine::SectionTextFile file(engine);
    if (!file.openSection(HistoryBooks::kTextFile, name))
        return std::nullopt;
    std::vector<std::string> lines(count);
    for (std::string& line : lines) {
        const std::optional<std::string_view> read = file.nextLine();
        // Ends the reading early without failing. With 5 lines asked for and 3 found, the last two
        // stay empty and the vector still holds 5, which loadTexts relies on when it indexes up to
        // its constants.
        if (!read || read->starts_with('#'))
            break;
        line = *read;
    }
    return lines;
}

} // namespace

HistoryBooks::HistoryBooks(interface::Context& context) : m_context(context) {}

bool HistoryBooks::loadTexts()
{
    engine::Engine& engine = m_context.engine();
    const auto historians = readSection(engine, "HISTORIAN", kHistorians);
    const auto titles = readSection(engine, "BOOK_TITLE", kTitles);
    const auto places = readSection(engine, "HISTORY_RANK", kPlaces);
    if (!historians || !titles || !places)
        return false;
    for (int index = 0; index < kHistorians; ++index)
        m_historians[index].text = (*historians)[index];
    for (int index = 0; index < kTitles; ++index)
        m_titles[index].text = (*titles)[index];
    std::ranges::copy(*places, m_places.begin());
    engine::Canvas sheet(engine);
    // The picture is optional: when the sheet does not load, m_icon stays as it was and the texts
    // still count as loaded.
    if (sheet.loadPcx(kIconFile) == engine::Status::Ok)
        m_icon.cutFromCanvas(sheet, kIconArea);
    m_loaded = true;
    return true;
}

template <std::size_t Count>
HistoryBooks::Entry& HistoryBooks::pick(std::array<Entry, Count>& entries)
{
    // With 5 entries and a start of 3, where 3 and 4 are used, the modulo wraps the search round
    // to 0. Once all are used, entries repeat.
    const int start = m_context.rand()() % static_cast<int>(Count);
    for (std::size_t step = 0; step < Count; ++step) {
        Entry& entry = entries[(start + step) % Count];
        if (!entry.used) {
            entry.used = true;
            return entry;
        }
    }
    return entries[start];
}

std::vector<std::string> HistoryBooks::rankingLines(const rules::GameState& game, int title) const
{
    std::vector<std::pair<int, int>> ranked; // value, slot
    for (int slot = 1; slot < core::kPlayerSlots; ++slot) {
        if (game.game.livingPlayers.has(slot))
            ranked.emplace_back(measureOf(game.leader(slot), title), slot);
    }
    // Highest value first. Equal values keep their slot order: 300, 500 and 300 in slots 1, 2 and
    // 3 give the order 2, 1, 3.
    std::ranges::stable_sort(ranked, std::greater<>{}, &std::pair<int, int>::first);
    std::vector<std::string> lines;
    // m_places holds kPlaces words, so living players ranked beyond that get no line.
    for (std::size_t place = 0; place < std::min<std::size_t>(ranked.size(), kPlaces); ++place)
        lines.push_back(m_places[place] + " " + game.leader(ranked[place].second).nationNoun().text);
    return lines;
}

bool HistoryBooks::publish()
{
    // Checked before the draws, so a call without texts marks no entry as used.
    if (!m_loaded)
        return false;
    const Entry& historian = pick(m_historians);
    // pick returns a reference into m_titles, so the distance from the array's start is the index
    // that rankingLines needs.
    const int title = static_cast<int>(&pick(m_titles) - m_titles.data());
    interface::GamePopup& popup = m_context.popups().sharedPopup();
    engine::Engine& engine = m_context.engine();
    engine.substitutions().setSubstitutionText(0, historian.text);
    engine.substitutions().setSubstitutionText(1, m_titles[title].text);
    popup.load("GREAT_HISTORY_BOOK", {.file = kTextFile});
    // The script names the book; the ranking follows it, one line for each living nation.
    for (const std::string& line : rankingLines(m_context.game(), title))
        popup.addTextLine("^" + line);
    popup.showPicture(m_icon);
    popup.run();
    return true;
}

} // namespace screens
