/*
 * Turns a whole game state into bytes and back, and looks after the autosave folder. `game_data`
 * walks the records in one fixed order for both directions, and the archive's mode decides whether
 * they are read or written. Saving puts a short header before that body. Loading checks the
 * header, reads the body, rebuilds the owned lists, looks for broken references and then derives
 * what the file leaves out. A failure on the way ends the load with a result other than `Loaded`.
 */
#include "rules/game/saved_game.h"

#include "base/files.h"
#include "base/math.h"
#include "base/path_resolver.h"
#include "base/text.h"
#include "rules/city/city.h"
#include "rules/game/date_text.h"
#include "rules/game/game_state.h"
#include "rules/game/invariants.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/unit/unit_loading.h"
#include "rules/world/colony.h"

#include <fmt/core.h>

namespace rules {
namespace {

// The length is given because the zero byte belongs to the mark; without it the view would end
// after four characters.
constexpr std::string_view kMagic{"ORV3\0", 5};
constexpr std::uint8_t kEndOfText = 0x1A;
constexpr std::int32_t kVersion = 14;
constexpr std::size_t kScenarioFolderSize = 256;
constexpr std::string_view kAutosaveFolder = "saves\\auto";

/// Stores an object that has just been read under the id that it brought.
template <typename Object>
void insertRead(core::Archive& archive, core::IdTable<Object>& table, std::unique_ptr<Object> object, int id, int limit)
{
    // An id out of range or already taken fails the archive, and the object is dropped instead of
    // replacing the earlier one.
    if (archive.require(base::inRange(id, limit) && !table.objectAt(id), "object id"))
        table.insertAt(id, std::move(object));
}

// The counts come from the `Game` record and the colony limit from the world, so both must have
// been read before.
void readObjects(GameState& state, core::Archive& archive)
{
    loadUnits(state, archive, state.game.unitCount);
    for (int i = 0; i < state.game.cityCount && archive.ok(); ++i) {
        std::unique_ptr<City> city = state.strategist().makeCity(state);
        city->serialize(archive);
        // The id is copied first because the argument that moves the pointer may be evaluated
        // before one that reads through it.
        const int id = city->id;
        insertRead(archive, state.cities, std::move(city), id, kMaxCities);
    }
    for (int i = 0; i < state.game.colonyCount && archive.ok(); ++i) {
        auto colony = std::make_unique<Colony>(state);
        colony->serialize(archive);
        const int id = colony->id;
        insertRead(archive, state.colonies, std::move(colony), id, state.world.tileCount());
    }
}

// Units, cities and colonies must go out in the order in which `readObjects` takes them in.
void writeObjects(GameState& state, core::Archive& archive)
{
    for (Unit& unit : state.units)
        unit.serialize(archive);
    for (City& city : state.cities)
        city.serialize(archive);
    for (Colony& colony : state.colonies)
        colony.serialize(archive);
}

void serializeScenarioFolder(core::Archive& archive, std::string& folder)
{
    std::array<char, kScenarioFolderSize> field{};
    // At most 255 characters are copied into the zeroed field, so a terminator always remains. A
    // folder of 300 characters is written as its first 255.
    folder.copy(field.data(), field.size() - 1);
    archive(field);
    // Checked before the field is used as a C string, since a damaged file could fill all 256
    // bytes and the assignment would run past the end.
    const bool isTerminated = std::string_view(field.data(), field.size()).find('\0') != std::string_view::npos;
    if (archive.reading() && archive.require(isTerminated, "scenario folder"))
        folder = field.data();
}

/// The body of a saved game. Each record is read against those before it, so a reader stops at the first failure.
void game_data(GameState& state, core::Archive& archive)
{
    const auto transfer = [&](core::DataIO& record) {
        if (archive.ok())
            record.serialize(archive);
    };
    // The bar moves only while reading, six steps for a load that gets through the whole body.
    const auto progress = [&] {
        if (archive.reading())
            state.host.advanceProgress(1);
    };
    History& history = state.history;

    transfer(state.scenario);
    progress();
    transfer(state.game);
    transfer(history.view);
    progress();
    for (int slot = 0; slot < core::kPlayerSlots; ++slot)
        transfer(state.leader(slot));
    progress();
    transfer(state.world);
    progress();
    // Reading objects with counts or a map size from a failed record would be meaningless, so the
    // body ends here.
    if (!archive.ok())
        return;

    if (archive.reading())
        readObjects(state, archive);
    else
        writeObjects(state, archive);
    progress();

    serializeScenarioFolder(archive, state.scenarioFolder);
    archive(state.startYear, state.endYear);
    for (PalaceRecord& palace : history.palaceRecords)
        transfer(palace);
    transfer(history.scores);
    transfer(history.tutorial);
    transfer(history.foreignAdvisor);
    transfer(history.replay);
    progress();
}

// Consumes the header, so that the reader's position afterwards is where the body starts. The mark
// is compared before anything else is read, which tells a foreign file from a damaged one.
LoadResult readHeader(base::ByteReader& in)
{
    if (base::asText(in.bytes(kMagic.size())) != kMagic)
        return LoadResult::NotASavedGame;
    in.skip(sizeof kEndOfText);
    const auto version = in.read<std::int32_t>();
    if (!in.ok())
        return LoadResult::Damaged;
    return version < kVersion ? LoadResult::OlderVersion : LoadResult::Loaded;
}

bool hasSoundCalendar(const GameState& state)
{
    // Widened to 64 bits first, because the absolute value of the lowest 32-bit integer does not
    // fit in 32 bits. Both years must lie strictly within the limit.
    return std::abs(std::int64_t{state.startYear}) < kFarthestYear &&
           std::abs(std::int64_t{state.endYear}) < kFarthestYear;
}

/// Rebuilds what a file does not hold. The local player comes last, so that nobody is told of any of it.
void recoverDerivedData(GameState& state)
{
    // Runs for all living nations before the first network is rebuilt, and resources are updated
    // once all the networks stand.
    for (const int player : state.livingNations())
        state.leader(player).rebuildGrantedImprovements();
    for (const int player : state.livingNations())
        state.network.rebuildForPlayer(player, /*reflood=*/false, /*blockade=*/false);
    state.network.updateResources();

    state.history.foreignAdvisor.resetPortraits();
    // The interval to the next history book counts from the date of the loaded game, as the date
    // of the last book is not restored.
    state.history.lastBookDate = state.game.date;
    // The barbarians' slot stands for "no local player" in the file; `savedGameBytes` writes it in
    // that case.
    if (state.history.view.localPlayer != core::kBarbarians)
        state.localPlayer = state.history.view.localPlayer;
}

// The name depends on the year alone within a game, which lets `autosave` work out the name of an
// earlier turn's file.
std::string autosaveName(const GameState& state, int year)
{
    const std::string date = base::toPlainName(base::toUtf8(yearText(state.host, year)));
    return fmt::format("{}\\Orvelanda III Autosave {}{}", kAutosaveFolder, date, kSaveExtension);
}

} // namespace

base::Bytes savedGameBytes(GameState& state)
{
    base::ByteWriter header;
    header.bytes(base::asBytes(kMagic));
    header.write(kEndOfText);
    header.write(kVersion);
    base::Bytes bytes = header.take();

    // The view record carries the local player into the file, so it has to be brought up to date
    // before the body is written.
    state.history.view.localPlayer = state.localPlayer.value_or(core::kBarbarians);
    core::Archive archive = core::Archive::writer(bytes);
    game_data(state, archive);
    // A failed archive gives an empty result, never a partial game.
    return archive.ok() ? bytes : base::Bytes();
}

int saveGame(GameState& state, const base::PathResolver& files, std::string_view name)
{
    constexpr int kStamps = 1024;
    const BusyScope busy(state.host);
    // Drawn before the bytes are made, so that the file holds the new stamp, from 0 to 1023.
    state.game.saveStamp = state.rand() % kStamps;
    const base::Bytes bytes = savedGameBytes(state);
    const std::string fullName = fmt::format("{}{}", name, base::extensionOf(name).empty() ? kSaveExtension : "");
    // An empty result means that writing the state failed; the file is then not touched at all.
    return !bytes.empty() && files.write(fullName, bytes) ? static_cast<int>(bytes.size()) : 0;
}

LoadResult loadGame(GameState& fresh, base::ByteSpan bytes)
{
    const BusyScope busy(fresh.host);
    base::ByteReader in(bytes);
    if (const LoadResult header = readHeader(in); header != LoadResult::Loaded)
        return header;

    core::Archive archive = core::Archive::reader(bytes.subspan(in.position()));
    game_data(fresh, archive);
    // Only loss of step between reader and data is put before the player here; other failures show
    // in the result alone.
    if (archive.isOutOfSync())
        fresh.host.errorBox(core::Archive::kErrorTitle, archive.error());
    if (!archive.ok() || !hasSoundCalendar(fresh))
        return LoadResult::Damaged;

    // Every slot is covered, not just the living nations, and this comes before the search for
    // broken references.
    for (int slot = 0; slot < core::kPlayerSlots; ++slot)
        fresh.leader(slot).rebuildOwnedLists();
    if (!findBrokenReferences(fresh).empty())
        return LoadResult::Damaged;
    recoverDerivedData(fresh);
    return LoadResult::Loaded;
}

LoadResult loadGame(GameState& fresh, const base::PathResolver& files, std::string_view name)
{
    const std::optional<base::Bytes> bytes = files.read(name);
    if (!bytes)
        return LoadResult::CannotOpen;
    const LoadResult result = loadGame(fresh, *bytes);
    // Only the file name counts, not its folder, and the match is case-sensitive. The flags are
    // set after loading because the `Game` record read from the file would otherwise replace them.
    if (result == LoadResult::Loaded && base::fileNameOf(name).find("multi") != std::string_view::npos)
        fresh.game.gameFlags.set({GameFlag::Debug, GameFlag::RevealMap});
    return result;
}

void autosave(GameState& state, const base::PathResolver& files)
{
    constexpr int kAutosavesKept = 5;
    if (!state.game.prefers(Preference::Autosave))
        return;
    // The old file goes only if the new one was written. On turn 12 that is the file of turn 7; on
    // turn 5 the result is 0 and nothing is removed. The old year must come from the same calendar
    // function that `endTurn` uses for the date, or the names would not match.
    const bool saved = saveGame(state, files, autosaveName(state, state.game.date)) > 0;
    // That of the first turn is kept for good.
    if (const int oldTurn = state.game.turn - kAutosavesKept; saved && oldTurn > 0)
        files.remove(autosaveName(state, core::yearOfTurn(oldTurn, state.startYear)));
}

void deleteAutosaves(const GameState& state, const base::PathResolver& files)
{
    if (!state.game.prefers(Preference::Autosave))
        return;
    // Goes by the folder and not by the names, so whatever is listed there is removed.
    for (const base::PathResolver::Entry& entry : files.list(kAutosaveFolder))
        files.remove(fmt::format("{}\\{}", kAutosaveFolder, entry.name));
}

} // namespace rules
