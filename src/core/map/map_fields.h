#pragma once

// The field lists that scenario files and saved games have in common.

namespace core {

class Archive;
struct MapHeader;
struct WorldCharacteristics;

void serializeHeader(Archive& archive, MapHeader& header);
void serializeCharacteristics(Archive& archive, WorldCharacteristics& world);

} // namespace core
