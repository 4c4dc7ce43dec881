#pragma once

#include "assets/portraits/person.h"

// Hair and beards, in the colour of the face that wears them. List them before a hat.

namespace portraits {

Article sideParting();
/// Short, and combed forward.
Article caesarCut();
/// Close to the skull, in tight curls.
Article croppedHair();
Article curlyHair();
/// Curls down to the shoulders.
Article ringlets();
Article baldCrown();
/// Parted in the middle and drawn behind the ears.
Article smoothHair();
/// Parted in the middle and hanging to `length`, straight or in waves.
Article looseHair(float length, float wave = 0);
/// Cut level with the chin, under a fringe.
Article bob();
/// Drawn up into a knot of that radius.
Article topknot(float radius);
/// Puffed out all round the face.
Article pompadour();
Article braids(Ink ribbons);
/// A plait wound round the head.
Article braidedCrown();

Article stubble();
/// `length` is how far it hangs below the chin, and `width` its half-width there.
Article beard(float length, float width);
Article curledBeard(float length, float width);
Article goatee(float length);
Article whiskers();
/// The ends turn up for a negative `droop`. `reach` is how far it runs out past the corners of the mouth: under 1 it
/// is trimmed short of them, over 1 it hangs beyond.
Article moustache(float droop, float thickness = 4.5F, float reach = 1);

} // namespace portraits
