#pragma once

#include "assets/portraits/person.h"

// What is worn on the body, from the innermost to the outermost.

namespace portraits {

/// With a woven band round the neck.
Article tunic(Ink ink, Ink band, Ink figure);
/// Crossed over the chest.
Article wrappedRobe(Ink ink, Ink facing);
/// Cut wide, and edged with lace.
Article gown(Ink ink, Ink lace);
Article shirt(Ink ink);
Article rollNeck(Ink ink);
/// Buttoned up to a standing collar.
Article highCollar(Ink ink, Ink piping);
/// The same with epaulettes and braid.
Article uniform(Ink ink, Ink collar);
Article scaleArmour(Ink ink);

Article necktie(Ink ink);
Article bowTie(Ink ink);
Article cravat(Ink ink);
/// Open, with lapels.
Article jacket(Ink ink);
/// Thrown over one shoulder.
Article drape(Ink ink, Ink border);
/// Over both shoulders, and held by a chain.
Article cloak(Ink ink);
Article furMantle(Ink ink, Ink pelt);
Article sash(Ink ink);
/// A band of woven squares across the chest.
Article wovenYoke(Ink first, Ink second);

/// Rows of beads that cover the collarbones.
Article broadCollar(Ink first, Ink second);
Article necklace(Ink stones, float drop = 88, float radius = 2.2F);
Article medallion(Ink stone);
Article medals();
Article lapelPin(Ink stone);

} // namespace portraits
