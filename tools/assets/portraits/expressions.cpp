/*
 * Mixes two expressions field by field, the gaze as a vector and the numbers through a list of
 * member pointers; a field missing there keeps its default.
 */
#include "assets/portraits/expressions.h"

namespace portraits {

Expression blend(const Expression& from, const Expression& to, float share)
{
    using E = Expression;
    Expression blended{.gaze = mix(from.gaze, to.gaze, share)};
    for (float E::*measure : {&E::smile, &E::gape, &E::snarl, &E::pout, &E::innerBrows, &E::outerBrows, &E::quizzical,
                              &E::lids, &E::squint, &E::flush, &E::turn, &E::nod, &E::tilt})
        blended.*measure = mix(from.*measure, to.*measure, share);
    return blended;
}

} // namespace portraits
