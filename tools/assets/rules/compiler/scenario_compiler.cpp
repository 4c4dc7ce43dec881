/*
 * Compiles a scenario drawn as text: compileScenario parses the source, copies the rules into a
 * BicFile and lets drawMap build the map. There the terrain is painted first, since rivers ask
 * which tiles are water and starts ask whether a city can stand; goods are placed last. A mistake
 * found on the way is thrown as a SourceError at the value concerned, so no half-built file is
 * returned.
 */
#include "assets/rules/compiler/compiler.h"
#include "assets/rules/compiler/source.h"
#include "core/mapgen/stages.h"
#include "core/scenario/text_sizes.h"
#include "core/scenario/validation.h"

#include <fmt/core.h>

namespace rules_compiler {
namespace {

using namespace core;

/// The letter of each terrain, by its index; a blank for those that are never drawn but follow from the others.
constexpr std::string_view kTerrainLetters = ".pgt hMfj  ~";
constexpr int kMaxStarts = 16;

void paintTerrain(Map& map, const RuleSet& rules, const Value& picture)
{
    const auto rows = picture.list({kMinMapSide, kMaxMapSide});
    map.height = static_cast<int>(rows.size());
    // The letters of a row stand for its tiles alone, which take every other x position: 50
    // letters make a map 100 wide.
    map.width = 2 * static_cast<int>(rows.front().text().size());
    if (!map.hasValidSize())
        picture.fail("a map needs an even number of rows, of 8 to 128 letters each");
    map.reset(rules);
    map.wrapFlags = {};

    int index = 0;
    for (const Value& row : rows) {
        const std::string letters = row.text();
        if (std::ssize(letters) != map.width / 2)
            row.fail("this row is not as long as the first");
        for (const char letter : letters) {
            // The position found is the terrain's index: 'g' is 2 and '~' is 11. A blank is found
            // too, at 4, which is why it needs its own test below.
            const std::size_t terrain = kTerrainLetters.find(letter);
            if (letter == ' ' || terrain == std::string_view::npos)
                row.fail(fmt::format("'{}' stands for no terrain", letter));
            map.tileAtIndex(index++).reset(static_cast<TerrainType>(terrain));
        }
    }
}

TilePos positionOf(const Value& value, const Map& map)
{
    const auto pair = value.list({2, 2});
    const int x = pair[0].number({0, map.width - 1});
    return {x, pair[1].number({0, map.height - 1})};
}

TilePos cornerOf(const Value& value, const Map& map)
{
    const TilePos corner = positionOf(value, map);
    if (map.isTile(corner))
        value.fail("this is the middle of a tile, not a corner");
    return corner;
}

/// Lays a river along the edge between two neighbouring corners. False, laying none, unless both banks are land.
bool layRiverEdge(Map& map, TilePos from, TilePos to)
{
    // The edge from (3, 4) to (4, 5), for example, runs between the tiles (4, 4) and (3, 5).
    // Testing `to` for bounds is enough: `from` comes from cornerOf or from an edge that passed,
    // and the banks only mix the coordinates of these two. The test must precede tileAt.
    const TilePos bank{to.x, from.y};
    const TilePos otherBank{from.x, to.y};
    if (!map.inBounds(to) || map.tileAt(bank).isWater() || map.tileAt(otherBank).isWater())
        return false;
    // Both banks record the river, each with the bit of the direction towards the other.
    map.tileAt(bank).addRiverFlags(riverBit(map.neighbourIndex(bank, otherBank)));
    map.tileAt(otherBank).addRiverFlags(riverBit(map.neighbourIndex(otherBank, bank)));
    return true;
}

void layRiver(Map& map, const Value& course)
{
    // Every edge is diagonal, so a river that runs straight along an axis zigzags.
    const auto towards = [](int from, int to) { return from <= to ? from + 1 : from - 1; };
    const auto points = course.list({2, INT32_MAX});
    TilePos corner = cornerOf(points.front(), map);
    for (const Value& point : points) {
        for (const TilePos goal = cornerOf(point, map); corner != goal;) {
            // A coordinate that already matches still moves, one up and then back: from (3, 4) to
            // (7, 4), y goes 5, 4, 5, 4 while x climbs to 7.
            const TilePos next{towards(corner.x, goal.x), towards(corner.y, goal.y)};
            // Ends the whole river, not just this stretch, so the remaining points of the course
            // are not visited.
            if (!layRiverEdge(map, corner, next))
                return;
            corner = next;
        }
    }
}

void markStarts(Map& map, const Value& starts)
{
    map.startCount = 0;
    for (const Value& start : starts.list({2, kMaxStarts})) {
        const TilePos pos = positionOf(start, map);
        if (!map.isTile(pos) || map.checkCitySite(pos, 0) != SiteCheck::Allowed)
            start.fail("no city can stand here");
        map.tileAt(pos).setOverlay(Overlay::StartingLocation);
        // The count is raised first, so starts fill the slots from 1 on and slot 0 is not written.
        map.startTiles[++map.startCount] = map.indexOf(pos);
    }
}

void drawMap(Map& map, const RuleSet& rules, const Value& source)
{
    paintTerrain(map, rules, source["rows"]);
    map.generatorSeed = source["seed"].number({1, INT32_MAX});
    map.characteristics.worldSize = indexOfName(rules.worldSizes, source["world_size"].text());
    if (map.characteristics.worldSize == kNone)
        source["world_size"].fail("there is no such world size");
    map.startDistance = rules.worldSizes[map.characteristics.worldSize].startDistance;

    makeCoasts(map);
    for (const Value& course : source.listAt("rivers"))
        layRiver(map, course);
    joinRiverCorners(map);
    map.computeContinents();
    map.finishTerrain();
    markStarts(map, source["starts"]);
    placeGoods(map, rules);
}

} // namespace

BicFile compileScenario(const SourceReader& read, const std::string& path, const RuleSet& rules)
{
    const Value source = Value::parse(path, read(path));
    BicFile file;
    // Assigns only the RuleSet part of the file, and does so before the title, description and map
    // are set, so it cannot overwrite them.
    static_cast<RuleSet&>(file) = rules;
    file.version.title = source["title"].text(kLongNameSize);
    file.version.description = source["description"].text(kScenarioDescriptionSize);
    drawMap(file.map, rules, source);
    // Has to follow drawMap, since a key counts as read only once something has looked it up.
    source.checkAllRead();
    if (const std::string problem = findProblemInMap(file.map, rules); !problem.empty())
        source.fail(problem);
    return file;
}

} // namespace rules_compiler
