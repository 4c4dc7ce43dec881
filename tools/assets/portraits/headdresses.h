#pragma once

#include "assets/portraits/person.h"

// What is worn on the head. Heights are measured up from the brow band.

namespace portraits {

// Crowns and wreaths

Article wreath(Ink leaves);
Article garland(Ink first, Ink second);
Article headband(Ink ground, Ink figure);
Article circlet(Ink ink, Ink stone);
Article crown(Ink ink, Ink stone, int points, float height);
/// A flaring cylinder of gold with a stepped rim.
Article flutedCrown(float height);
/// A disc with rays, above the brow.
Article sunDisc(float radius);
Article crescent();
/// A board from which strings of beads hang.
Article beadedBoard(Ink stones);
Article hairpins(Ink stones);
/// Strings of beads that hang from the temples.
Article pendants(Ink stones);
/// A fan of feathers behind the head, spread over that many degrees.
Article featherFan(Ink ink, Ink tips, int count, float degrees, float length);
Article plume(Ink ink, Vec2 root);
/// A fringe of wool across the forehead.
Article tassels(Ink ink);

// Cloths, hats and helmets

/// The striped royal cloth of the Nile.
Article nemes(Ink ink, Ink stripes);
Article turban(Ink ink, float bulk = 1);
Article veil(Ink ink, Ink hem);
/// A stiff hat without a brim, whose half-width at the top is `top`.
Article tallHat(Ink ink, Ink bands, float height, float top);
Article roundCap(Ink ink, Ink band);
Article furHat(Ink ink, Ink pelt);
Article brimmedHat(Ink ink, Ink band, float height, float brim);
Article bicorne(Ink ink, Ink cockade);
Article peakedCap(Ink ink, Ink band);
Article beret(Ink ink);
Article mortarboard(Ink ink);
Article jesterCap(Ink first, Ink second);
Article pointedHelmet(Ink ink, Ink trim);
/// Pushed back from the face, under a crest of horsehair.
Article crestedHelmet(Ink ink, Ink crest);

// Small things

Article hoops();
Article earrings(Ink stones);
Article earSpools(Ink ink);
Article spectacles(Ink frame);
Article squareGlasses(Ink frame);
Article headphones(Ink ink);
/// A flower or a stone that is pinned on at some point.
Article flower(Ink ink, Vec2 at, float radius = 7);
Article brooch(Ink stone, Vec2 at);

} // namespace portraits
