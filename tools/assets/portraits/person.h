#pragma once

#include "assets/portraits/materials.h"

// Everything is drawn for one standard head, with y growing downward from between the eyes: the skull reaches up to
// -47 and out to 35, the mouth lies at 34, the chin at 54 and the shoulders at 80. The view then fits it to the
// person's proportions and turns it, hat and all.

namespace portraits {

/// What a face does. All zeros is at rest, and 1 is as far as each goes.
struct Expression {
    float smile = 0; ///< Negative turns the corners down.
    float gape = 0;
    float snarl = 0; ///< Bares the teeth.
    float pout = 0;
    float innerBrows = 0; ///< Raised in sorrow, lowered in anger.
    float outerBrows = 0;
    float quizzical = 0; ///< Raises one brow.
    float lids = 0;      ///< From shut, at -1, to wide.
    float squint = 0;
    float flush = 0;
    Vec2 gaze{0};
    float turn = 0; ///< To the right of the picture.
    float nod = 0;
    float tilt = 0; ///< In degrees, clockwise.
};

/// Sizes are 1 for an average face; the other measures run from -1 to 1.
struct Face {
    struct Skull {
        float width = 1;
        float length = 1;
        float jaw = 0;        ///< From tapering to square.
        float cheeks = 0;     ///< From gaunt to plump.
        float chin = 0;       ///< From pointed to broad.
        float cheekbones = 0; ///< From flat to high and wide.
    };
    struct Eyes {
        Ink iris = 0x4a2c18;
        float size = 1;
        float opening = 1;
        float slant = 0;
        float spacing = 1;
        float crease = 1; ///< The height of the upper lid.
        float kohl = 0;
        float roundness = 0; ///< From almond-shaped, narrow at the corners, to round.
    };
    struct Brows {
        float weight = 1;
        float arch = 0;
        float gap = 0;   ///< From almost meeting over the nose to far apart.
        float slope = 0; ///< From drooping at the outer ends to rising.
    };
    struct Nose {
        float width = 1;
        float length = 1;
        float hook = 0;   ///< From snub to aquiline.
        float bridge = 1; ///< How far it stands out.
        float tip = 1;    ///< The size of the ball of the nose.
    };
    struct Mouth {
        float width = 1;
        float fullness = 1;
        float bow = 0; ///< From a straight upper lip to a deep bow.
        Ink paint{0, 0};
    };

    Ink skin = 0xe0ac84;
    Ink hair = 0x2a1c16;
    bool isWoman = false;
    float age = 0.3F; ///< 0 is twenty, 1 is seventy.
    Skull skull{};
    Eyes eyes{};
    Brows brows{};
    Nose nose{};
    Mouth mouth{};
    /// How this face sits when nothing moves it: a set jaw, a raised brow, heavy lids, the head carried high. It is
    /// added to every mood, so that each person keeps a look of their own from friendly to furious.
    Expression bearing{};
};

/// Someone at one moment.
struct Sitter {
    const Face& face;
    const Expression& expression;
};

/// Hair, a garment or an ornament: what it adds to each layer of the picture, from the back to the front.
struct Article {
    using Painter = std::function<void(const Brush&, const Sitter&)>;

    Painter behind{};
    Painter body{};   ///< Keeps still when the head moves.
    Painter beside{}; ///< Over the shoulders, under the ears and the face.
    Painter cheeks{}; ///< Over the skin, under the mouth.
    Painter front{};
};

/// Within a layer the articles are painted in this order.
using Outfit = std::vector<Article>;

struct Person {
    Face face;
    Outfit outfit;
};

/// Where a bust goes on a drawing.
struct Framing {
    Vec2 eyes{0};
    float scale = 1;
};

void paintPerson(ui::Drawing& drawing, const Framing& framing, const Person& person, const Expression& expression);

} // namespace portraits
