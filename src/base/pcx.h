#pragma once

#include "base/bytes.h"
#include "base/rect.h"

#include <array>
#include <optional>

/// The PCX format, as far as the game uses it: 8 bits a pixel, one plane, run-length encoded, the palette at the end.
namespace base {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

using RgbPalette = std::array<Rgb, 256>;

/// An 8-bit picture in memory, row after row without padding.
struct IndexedImage {
    Size size;
    Bytes pixels;
    RgbPalette palette{};
};

/// A picture may begin with these characters and a NUL, which the reader skips.
inline constexpr std::string_view PcxMarker = "orvelanda marked picture 1";

struct PcxHeader {
    int version = 0;
    int bitsPerPixel = 0;
    int planes = 0;
    int bytesPerLine = 0;
    Size size;
};

/// Reads a PCX file from bytes that it does not own.
class PcxReader {
public:
    /// Nothing unless the bytes begin with a run-length encoded PCX header, of whatever depth.
    static std::optional<PcxReader> open(ByteSpan file);

    const PcxHeader& header() const { return m_header; }

    /// Whether the picture has 256 colours, a sound size, and enough bytes that they could hold it.
    /// Ask before allocating room for it.
    bool isDecodable() const;

    /// Fills `height` rows of `width` pixels, `pitch` bytes apart, adding `shift` to each value modulo 256.
    /// False when the picture is not decodable or ends early.
    [[nodiscard]] bool decode(std::span<std::uint8_t> pixels, int pitch, int shift = 0) const;

    /// The colours that end the file; nothing when it is too short to hold them.
    std::optional<RgbPalette> palette() const;

private:
    PcxReader(const PcxHeader& header, ByteSpan body) : m_header(header), m_body(body) {}

    PcxHeader m_header;
    ByteSpan m_body;
};

/// The whole picture with its colours; nothing for a damaged file or another depth.
std::optional<IndexedImage> decodePcx(ByteSpan file);

/// Which lone pixels carry a count of one. Readers take both alike.
enum class PcxPacking {
    /// Every value from 64 up, as the graphics library writes its pictures.
    Counted,
    /// Only the values that would otherwise read as a count, which keeps dithered pictures small.
    Tight,
};

/// Encodes rows of `pitch` bytes, of which `size.width` show. Without a palette the file ends where it would begin.
Bytes encodePcx(Size size, int pitch, ByteSpan pixels, const RgbPalette* palette,
                PcxPacking packing = PcxPacking::Counted);
Bytes encodePcx(const IndexedImage& image, PcxPacking packing = PcxPacking::Counted);

} // namespace base
