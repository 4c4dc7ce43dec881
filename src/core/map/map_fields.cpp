/*
 * Hands the map header and world characteristics to an archive in a fixed sequence, which is the
 * order of the arguments below.
 */
#include "core/map/map_fields.h"

#include "core/io/archive.h"
#include "core/map/map.h"

namespace core {

void serializeHeader(Archive& archive, MapHeader& header)
{
    archive(header.landmassCount, header.height, header.startDistance, header.startCount, header.tileCountRoot);
    archive(header.reserved, header.width, header.startTiles, header.generatorSeed, header.wrapFlags);
}

void serializeCharacteristics(Archive& archive, WorldCharacteristics& world)
{
    // The comma fold runs left to right: climate's `selected`, then its `actual`, then barbarian
    // activity.
    const auto settings = [&](auto&... setting) { (archive(setting.selected, setting.actual), ...); };
    settings(world.climate, world.barbarianActivity, world.landForm, world.oceanCoverage, world.temperature, world.age);
    archive(world.worldSize);
}

} // namespace core
