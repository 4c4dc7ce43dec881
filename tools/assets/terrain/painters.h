#pragma once

#include "assets/terrain/cell.h"

// One painter for each set of the map's art. Each gives a cell of the set's size in which every pixel is opaque or
// clear.

namespace terrain {

Image paintBaseTerrain(core::ArtPiece piece);
Image paintPolarIce(core::ArtPiece piece);

Image paintHills(core::ArtPiece piece);
Image paintMountains(core::ArtPiece piece);
/// Forests, pine forests and jungles, joined or not.
Image paintWoods(core::ArtPiece piece);

Image paintRiver(core::ArtPiece piece);
Image paintFloodplain(core::ArtPiece piece);
Image paintWaterfall(core::ArtPiece piece);

Image paintRoad(core::ArtPiece piece);
Image paintRailroad(core::ArtPiece piece);
Image paintIrrigation(core::ArtPiece piece);
Image paintPollution(core::ArtPiece piece);

Image paintFlatDetail(core::ArtPiece piece);
Image paintGoodyHut(core::ArtPiece piece);
Image paintFortress(core::ArtPiece piece);
Image paintColony(core::ArtPiece piece);
Image paintCamp(core::ArtPiece piece);
Image paintMine(core::ArtPiece piece);

// These are made of indices that the game gives a meaning.
kit::Indices paintFog(core::ArtPiece piece);
kit::Indices paintBorder(core::ArtPiece piece);

} // namespace terrain
