#pragma once

#include "base/bytes.h"
#include "platform/backend.h"

namespace platform {

/// A movie file that is being decoded, and stands at one of its frames. Its format is told from its contents.
class Movie {
public:
    virtual ~Movie() = default;

    virtual base::Size size() const = 0;
    /// When the present frame is due, from the movie's start.
    virtual Microseconds frameTime() const = 0;
    /// Valid until the next frame.
    virtual PixelRows picture() = 0;
    /// False at the end, and where the file is damaged beyond reading.
    virtual bool nextFrame() = 0;

    /// 0 for a movie without sound.
    virtual int soundRate() const = 0;
    /// The 16-bit stereo samples from where the last call ended up to about that time.
    virtual base::Bytes readSound(Microseconds until) = 0;
};

/// The decoders are large and seldom needed, so they are a library of their own that is loaded by name. Its one export
/// opens a file at its first frame, or answers null; the caller owns the movie, and destroys it before the library.
inline constexpr const char* kMovieLibraryName = "movies";
inline constexpr const char* kOpenMovieName = "open_movie";
using OpenMovie = Movie*(const char* path);

} // namespace platform
