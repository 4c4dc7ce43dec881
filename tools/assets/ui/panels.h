#pragma once

#include "assets/ui/drawing.h"
#include "assets/ui/theme.h"

// What backgrounds are made of. Dark writing goes on parchment, and light writing on slate.

namespace ui {

/// Polished metal that is lit from above.
Paint sheen(const Tones& metal = kGold);

void parchment(Drawing& drawing, const Shape& shape);
void slate(Drawing& drawing, const Shape& shape);

struct Framing {
    /// With the dark line that surrounds it.
    float width = 4;
    float radius = 7;
    Tones metal = kGold;
};

/// A moulding just inside the box.
void frame(Drawing& drawing, const Box& box, const Framing& framing = {});

/// Framed parchment that throws a shadow. Writing may come within 10 pixels of the box's edge.
void parchmentPanel(Drawing& drawing, const Box& box, const Framing& framing = {});
/// Framed slate.
void slatePanel(Drawing& drawing, const Box& box, const Framing& framing = {});
/// A ruled area of parchment, lighter than the rest: for a list, or a group of choices.
void field(Drawing& drawing, const Box& box);
/// A dark recess, for a gauge or a picture.
void well(Drawing& drawing, const Box& box, float radius = 4);

/// Covers the whole drawing with patterned slate, inside a gold line.
void slateBackdrop(Drawing& drawing);
/// The same under a large sheet of parchment with ornamented corners. Writing may come within 16 pixels of its edge.
void pageBackdrop(Drawing& drawing, const Box& page);

// Ornament

/// A level rule that tapers to both ends from a lozenge.
void divider(Drawing& drawing, Vec2 centre, float length, Ink ink = kSepia);
/// Scrollwork that reaches `size` along both edges from each corner.
void cornerScrolls(Drawing& drawing, const Box& box, float size, Ink ink = kSepia);
/// One of them, at the corner of `box` that `corner` picks ({0, 0} the top left, {1, 1} the bottom right).
void cornerScroll(Drawing& drawing, const Box& box, Vec2 corner, float size, Ink ink = kSepia);
/// A round stud.
void rivet(Drawing& drawing, Vec2 centre, float radius, const Tones& metal = kGold);
void compassRose(Drawing& drawing, Vec2 centre, float radius, Ink ink = kSepia);

/// Raises a shape from what lies behind it: shadow, dark edge, colour and bevel, each to suit its size.
void relief(Drawing& drawing, const Shape& shape, const Tones& tones = kIvory);

} // namespace ui
