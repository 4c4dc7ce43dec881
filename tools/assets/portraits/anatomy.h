#pragma once

#include "assets/portraits/person.h"

// The bare figure, and the landmarks that hair and clothes are fitted to.

namespace portraits {

/// Skin in shade, which stays warm; at 1 it is about half as bright.
Ink skinShade(const Face& face, float depth = 1);
Ink skinLight(const Face& face);

/// The right edge of the face, from the ear to the middle of the chin.
Line jawLine(const Sitter& sitter);
/// The middle of an eye.
Vec2 eyeAt(const Face& face, float side);
/// The height of the underside of the nose.
float noseBase(const Face& face);
/// The right corner of the mouth.
Vec2 mouthCorner(const Sitter& sitter);
/// A brush for what hangs from the ears, which move against the face when it turns.
Brush atEars(const Brush& brush, const Sitter& sitter);

/// The shoulders and the chest, under a neckline whose right half runs from the axis up to the shoulder.
Path shoulders(const Line& neckline);

void paintTorso(const Brush& brush, const Face& face);
/// The ears and the modelled skin.
void paintHead(const Brush& brush, const Sitter& sitter);
/// The eyes, brows, nose and mouth.
void paintFeatures(const Brush& brush, const Sitter& sitter);

} // namespace portraits
