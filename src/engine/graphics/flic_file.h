#pragma once

#include "base/bytes.h"
#include "base/pcx.h"
#include "engine/types.h"

#include <optional>
#include <vector>

namespace engine {

/// How a FLIC file holds several animations of one length, such as one per direction. It lies in the reserved part of
/// the header; an ordinary file is one group whose steps are its frames.
struct FlicExtension {
    int groupCount = 0;
    int stepsPerGroup = 0;
    /// Where the frames lie within the full picture.
    Point offset;
    Size fullSize;
    int cycleMilliseconds = 0;
    /// Bit n is set when there is a group for frame number n; 0 means all.
    std::uint32_t groupMask = 0;
};

/// The creator field of a file whose extension is filled in.
inline constexpr std::uint32_t preparedFlicMark = 0xF1F1F2F2;

/// The bytes of a 256-colour FLIC file, and where its frames are. Nothing in them is trusted.
class FlicFile {
public:
    /// `NotFlic` for another kind of file or a damaged one, `UnsupportedDepth` unless it has 8 bits a pixel.
    Status open(base::Bytes bytes);

    Size size() const { return m_size; }
    const FlicExtension& extension() const { return m_extension; }

    /// The group that a frame number stands for, if any.
    std::optional<int> groupOf(int frame) const;

    /// Applies a group's chunk to the picture before it: 0 is its first picture, and `stepsPerGroup` the ring frame
    /// that leads back to that. Colours go to `colours` if that is given. False when the chunk is damaged.
    bool decodeChunk(int group, int index, std::span<std::uint8_t> pixels, base::RgbPalette* colours) const;
    /// Whether that chunk changes any colour.
    bool hasColours(int group, int index) const { return frameAt(group, index).hasColours; }

private:
    struct Frame {
        std::size_t offset = 0;
        std::size_t size = 0;
        int subchunkCount = 0;
        bool hasColours = false;
    };

    Status readHeader(std::size_t& firstFrameOffset);
    bool buildFrameTables(std::size_t offset);
    const Frame& frameAt(int group, int index) const;

    base::Bytes m_bytes;
    Size m_size;
    FlicExtension m_extension;
    std::vector<Frame> m_frames;
};

} // namespace engine
