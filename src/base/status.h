#pragma once

namespace base {

/// What an operation of the graphics library, the sound library or the engine reports.
enum class Status {
    Ok = 0,
    Failed = 1,
    /// The system would not do it: a display change, for one.
    Refused = 2,
    BadArgument = 3,
    OutOfMemory = 4,
    FileNotFound = 6,
    /// There is no surface, no pixels or no library object to work on.
    NotInitialised = 7,
    NoFileName = 8,
    NothingToCut = 9,
    BadSoundArgument = 10,
    /// Not for this kind of sound or menu, or an id that no menu row holds.
    Unsupported = 11,
    AlreadyCreated = 12,
    FontNotCreated = 13,
    MissingSlotDigit = 14,
    AlreadyLoaded = 15,
    /// Something needed is missing: a target, a palette.
    NullArgument = 16,
    QueueFull = 18,
    NoFadeTime = 19,
    NoSoundObject = 20,
    NotFlic = 22,
    UnsupportedDepth = 23,
    NotImplemented = 24,
    LibraryMissing = 25,
    /// Past the last item, or the last pixel of a target.
    PastEnd = 27,
};

} // namespace base
