#pragma once

#include "platform/fonts/font_style.h"
#include "zdraw/api/handle.h"
#include "zdraw/api/types.h"

#include <string>
#include <string_view>

namespace zdraw {

using platform::FontStyle;
using platform::FontStyles;

/// In pixels.
struct FontMetrics {
    /// Ascent, descent and the gap between lines.
    int lineHeight = 0;
    /// From the top of the capitals to the baseline: the ascent less the internal leading.
    int ascentAboveLeading = 0;
    /// By how much ascent and descent exceed the font's size.
    int internalLeading = 0;
    int ascent = 0;
    int descent = 0;
};

/// One face in one size and style. Creating one is cheap: it is opened when first measured or drawn with.
class FontInterface : public GraphicsObject {
public:
    /// `size` is the character height in pixels. A face that is not there is replaced by a similar one;
    /// `FontNotCreated` when the system has no font at all.
    virtual Status create(std::string_view face, int size, FontStyles styles) = 0;
    /// Makes the file at `path` serve as `face` for every font, until this one is released; then as `create`.
    /// `Failed` when the file holds no font, unless the face is one for which a free one is known to stand in.
    virtual Status installTruetype(const std::string& path, std::string_view face, int size, FontStyles styles) = 0;
    virtual void release() = 0;

    /// All zeros while there is no font.
    virtual FontMetrics metrics() const = 0;
    /// The width of Windows-1252 text, which is the sum of its characters' widths.
    virtual int textWidth(std::string_view text) const = 0;
};

} // namespace zdraw
