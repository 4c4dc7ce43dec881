/*
 * Reads and writes PCX images of 8 bits per pixel in one plane. `PcxReader::open` parses the
 * header and keeps a view of the bytes behind it, so the file's memory has to outlive the reader.
 * `isDecodable` compares the header with the length of those bytes; `decode` takes the pixels from
 * their front and `palette` the colours from their end. `encodePcx` writes in the same order:
 * header, packed lines, mark, palette. `decodePcx` and the `IndexedImage` form of `encodePcx`
 * handle a whole image in one call.
 */
#include "base/pcx.h"

namespace base {
namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kPlanesOffset = 65;
constexpr std::size_t kPaletteSize = 768;
constexpr std::uint8_t kManufacturer = 10;
constexpr std::uint8_t kVersion = 5;
constexpr std::uint8_t kRunLengthEncoding = 1;
constexpr std::uint8_t kBitsPerPixel = 8;
constexpr std::uint8_t kPaletteMark = 12;

/// A byte from here up starts a run: the rest of it is the count, and the next byte the value.
constexpr int kRunMark = 0xC0;
// 0xC0 + 63 = 0xFF, the largest count that fits into the byte with the mark.
constexpr int kLongestRun = 63;

/// Decodes one line of the file, storing its first `width` pixels. A run is cut at the end of the line.
/// Returns where the next line begins, or null when the bytes ran out.
const std::uint8_t* decodeLine(const std::uint8_t* in, const std::uint8_t* end, std::uint8_t* row, int width,
                               int lineLength, int shift)
{
    constexpr int kShortRun = 16;
    for (int x = 0; x < lineLength;) {
        if (in == end)
            return nullptr;
        int count = 1;
        if (*in >= kRunMark) {
            // 0xC5 stands for 5 repeats of the next byte. A pixel value of 0xC0 or more can thus
            // appear only behind a count.
            count = *in++ - kRunMark;
            if (in == end)
                return nullptr;
        }
        // The sum is cut to 8 bits, so value 250 with a shift of 10 becomes 4.
        const auto value = static_cast<std::uint8_t>(*in++ + shift);
        // A fill of fixed size is one instruction; what it writes too far, the next packets overwrite.
        if (count <= kShortRun && x + kShortRun <= width)
            std::memset(row + x, value, kShortRun);
        else if (x < width)
            std::memset(row + x, value, std::min(count, width - x));
        x += count;
    }
    return in;
}

void writeHeader(ByteWriter& out, Size size, int pitch)
{
    for (const std::uint8_t byte : {kManufacturer, kVersion, kRunLengthEncoding, kBitsPerPixel})
        out.write(byte);
    // The edges are inclusive, hence 639 for a width of 640, and `open` adds the 1 again.
    for (const int edge : {0, 0, size.width - 1, size.height - 1})
        out.write(static_cast<std::uint16_t>(edge));
    // Fills the gap from byte 12, so that the plane count lands at its offset.
    out.zeros(kPlanesOffset - out.size());
    out.write<std::uint8_t>(1);
    out.write(static_cast<std::uint16_t>(pitch));
    out.zeros(kHeaderSize - out.size());
}

void encodeLine(Bytes& out, ByteSpan line, PcxPacking packing)
{
    // `Counted` gives even a single value of 64 or more a count byte. Otherwise that starts at
    // 0xC0, where the decoder would take the bare value for a count.
    const int firstCountedValue = packing == PcxPacking::Counted ? 64 : kRunMark;
    for (std::size_t x = 0; x < line.size();) {
        const std::uint8_t value = line[x];
        std::size_t run = 1;
        // The last byte of a line always stands alone.
        while (x + run + 1 < line.size() && line[x + run] == value && run < kLongestRun)
            ++run;
        // Five bytes of 7 become 0xC4 7 7: a run of 4, then the last byte alone.
        if (run > 1 || value >= firstCountedValue)
            out.push_back(static_cast<std::uint8_t>(kRunMark + run));
        out.push_back(value);
        x += run;
    }
}

} // namespace

std::optional<PcxReader> PcxReader::open(ByteSpan file)
{
    ByteReader in(file);
    if (asText(file).starts_with(PcxMarker))
        in.skip(PcxMarker.size() + 1);
    ByteReader fields = in.subReader(kHeaderSize);

    PcxHeader header;
    const auto manufacturer = fields.read<std::uint8_t>();
    header.version = fields.read<std::uint8_t>();
    const auto encoding = fields.read<std::uint8_t>();
    header.bitsPerPixel = fields.read<std::uint8_t>();
    const int left = fields.read<std::uint16_t>();
    const int top = fields.read<std::uint16_t>();
    header.size.width = fields.read<std::uint16_t>() - left + 1;
    header.size.height = fields.read<std::uint16_t>() - top + 1;
    fields.seek(kPlanesOffset);
    header.planes = fields.read<std::uint8_t>();
    header.bytesPerLine = fields.read<std::uint16_t>();

    // Reads past the end give zeros, so one look at `ok` covers the fields above. Depth and planes
    // are left to `isDecodable`, so a caller can still see the header of an image that cannot be
    // decoded.
    if (!fields.ok() || manufacturer != kManufacturer || encoding != kRunLengthEncoding)
        return std::nullopt;
    return PcxReader(header, file.subspan(in.position()));
}

bool PcxReader::isDecodable() const
{
    const auto [width, height] = m_header.size;
    if (m_header.bitsPerPixel != kBitsPerPixel || m_header.planes != 1)
        return false;
    if (width <= 0 || height <= 0 || m_header.bytesPerLine < width)
        return false;
    // Two bytes yield at most 63 pixels, so a line of 640 needs at least 2 * 10 + 1 = 21 bytes. A
    // body too short for that is refused before `decodePcx` sets aside memory for the pixels.
    const int longestRuns = m_header.bytesPerLine / kLongestRun;
    const std::size_t shortestLine = 2 * longestRuns + (m_header.bytesPerLine % kLongestRun != 0 ? 1 : 0);
    return shortestLine * height <= m_body.size();
}

bool PcxReader::decode(std::span<std::uint8_t> pixels, int pitch, int shift) const
{
    const auto [width, height] = m_header.size;
    // The last row needs `width` bytes and no full pitch: 640 x 480 at pitch 704 takes 704 * 479 +
    // 640 = 337856.
    if (!isDecodable() || pitch < width || pixels.size() < std::size_t(pitch) * (height - 1) + width)
        return false;

    const std::uint8_t* in = m_body.data();
    const std::uint8_t* const end = in + m_body.size();
    for (int y = 0; y < height && in; ++y)
        in = decodeLine(in, end, &pixels[std::size_t(y) * pitch], width, m_header.bytesPerLine, shift);
    return in != nullptr;
}

std::optional<RgbPalette> PcxReader::palette() const
{
    if (m_body.size() < kPaletteSize)
        return std::nullopt;
    // Counting from the end spares finding out where the packed lines stop.
    const ByteSpan stored = m_body.last(kPaletteSize);
    RgbPalette colours;
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = {stored[3 * i], stored[3 * i + 1], stored[3 * i + 2]};
    return colours;
}

std::optional<IndexedImage> decodePcx(ByteSpan file)
{
    const std::optional<PcxReader> reader = PcxReader::open(file);
    if (!reader || !reader->isDecodable())
        return std::nullopt;
    const std::optional<RgbPalette> palette = reader->palette();
    if (!palette)
        return std::nullopt;

    const Size size = reader->header().size;
    IndexedImage image{size, Bytes(std::size_t(size.width) * size.height), *palette};
    if (!reader->decode(image.pixels, size.width))
        return std::nullopt;
    return image;
}

Bytes encodePcx(Size size, int pitch, ByteSpan pixels, const RgbPalette* palette, PcxPacking packing)
{
    ByteWriter header;
    writeHeader(header, size, pitch);
    Bytes file = header.take();
    // Whole pitches are packed, padding included, so `pixels` has to hold `pitch * height` bytes.
    for (int y = 0; y < size.height; ++y)
        encodeLine(file, pixels.subspan(std::size_t(y) * pitch, pitch), packing);
    file.push_back(kPaletteMark);
    if (palette)
        for (const Rgb colour : *palette)
            file.insert(file.end(), {colour.red, colour.green, colour.blue});
    return file;
}

Bytes encodePcx(const IndexedImage& image, PcxPacking packing)
{
    // The format wants an even number of bytes in a line.
    const auto [width, height] = image.size;
    // A width of 5 gets a pitch of 6, and the zeros of the new vector fill the sixth byte.
    const int pitch = width + width % 2;
    Bytes padded(std::size_t(pitch) * height);
    for (std::size_t y = 0; y < std::size_t(height); ++y)
        std::copy_n(image.pixels.begin() + y * width, width, padded.begin() + y * pitch);
    return encodePcx(image.size, pitch, padded, &image.palette, packing);
}

} // namespace base
