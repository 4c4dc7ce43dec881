/*
 * Checks the PCX encoder and decoder against each other and against byte sequences worked out by
 * hand. Round trips use generated pictures, while the other tests look at the run coding after the
 * header: a byte with its two top bits set is a count of up to 63, and the value follows.
 */
#include "base/pcx.h"
#include "base/random.h"

#include <gtest/gtest.h>

namespace base {
namespace {

constexpr std::size_t kHeaderSize = 128;

// Mixes runs of up to 3 pixels with runs of up to 90, more than one count can hold. The last run
// may overshoot, so the pixels are cut to size.
IndexedImage streakedPicture(Size size)
{
    IndexedImage image{size};
    Rand rand;
    while (std::ssize(image.pixels) < size.width * size.height) {
        const int length = 1 + rand() % (rand() % 2 == 0 ? 3 : 90);
        image.pixels.insert(image.pixels.end(), length, static_cast<std::uint8_t>(rand()));
    }
    image.pixels.resize(size.width * size.height);
    image.palette[255] = {1, 2, 3};
    return image;
}

TEST(Pcx, PicturesOfAnyWidthComeBackWithOrWithoutTheMarker)
{
    for (const PcxPacking packing : {PcxPacking::Counted, PcxPacking::Tight}) {
        for (const int width : {1, 2, 17, 64, 201}) {
            const IndexedImage image = streakedPicture({width, 9});
            const Bytes plain = encodePcx(image, packing);
            ByteWriter marked;
            marked.text(PcxMarker, PcxMarker.size() + 1);
            marked.bytes(plain);
            for (const Bytes& file : {plain, marked.data()}) {
                const std::optional<IndexedImage> decoded = decodePcx(file);
                ASSERT_TRUE(decoded) << width;
                EXPECT_EQ(decoded->pixels, image.pixels) << width;
                EXPECT_EQ(decoded->palette, image.palette);
            }
        }
    }
}

TEST(Pcx, ALinesLastByteStandsAloneAndValuesFrom64AreCounted)
{
    // The first line becomes a count of 3 (0xC3) and a lone 3. In the second, 64 and 200 need a
    // count of 1, and the final 200 is not joined to the one before it.
    const Bytes file = encodePcx({4, 2}, 4, Bytes{3, 3, 3, 3, 63, 64, 200, 200}, nullptr);
    EXPECT_EQ(Bytes(file.begin() + kHeaderSize, file.end()),
              (Bytes{0xC3, 3, 3, 63, 0xC1, 64, 0xC1, 200, 0xC1, 200, 0x0C}));

    // Of the 100 bytes the last stands alone, and the other 99 split into 63 (0xFF) and 36 (0xE4).
    const Bytes header = encodePcx({99, 1}, 100, Bytes(100, 5), nullptr);
    EXPECT_EQ(Bytes(header.begin() + kHeaderSize, header.end()), (Bytes{0xFF, 5, 0xE4, 5, 5, 0x0C}))
        << "runs of at most 63";
    EXPECT_EQ(Bytes(header.begin(), header.begin() + 12), (Bytes{10, 5, 1, 8, 0, 0, 0, 0, 98, 0, 0, 0}));
    EXPECT_EQ(Bytes(header.begin() + 65, header.begin() + 68), (Bytes{1, 100, 0}));
}

TEST(Pcx, TightPackingCountsOnlyTheValuesThatWouldReadAsACount)
{
    const Bytes file = encodePcx({4, 2}, 4, Bytes{3, 3, 3, 3, 63, 64, 191, 192}, nullptr, PcxPacking::Tight);
    EXPECT_EQ(Bytes(file.begin() + kHeaderSize, file.end()), (Bytes{0xC3, 3, 3, 63, 64, 191, 0xC1, 192, 0x0C}));
}

TEST(Pcx, ARunIsCutAtTheEndOfItsLine)
{
    Bytes file = encodePcx({2, 2}, 2, Bytes(4), nullptr);
    file.resize(kHeaderSize);
    file.insert(file.end(), {0xFF, 250, 1, 0xFF, 2});
    Bytes pixels(4);
    ASSERT_TRUE(PcxReader::open(file)->decode(pixels, 2, 10));
    // The last argument is added to each value in 8 bits: 250 + 10 gives 4. The run of 63 fills
    // only the first line's two pixels, and the next line starts with 1 + 10.
    EXPECT_EQ(pixels, (Bytes{4, 4, 11, 12}));
}

TEST(Pcx, CutFilesAndWildSizesAreRefused)
{
    Bytes file = encodePcx(streakedPicture({300, 300}));
    EXPECT_FALSE(decodePcx(ByteSpan(file).first(100)));
    // The palette and its marker take 769 bytes, so cutting 800 also removes 31 bytes of pixel
    // data.
    EXPECT_FALSE(decodePcx(ByteSpan(file).first(file.size() - 800)));
    // This is the high byte of the last row's number, which makes the picture over 65,000 lines
    // high.
    file[11] = 0xFF;
    EXPECT_FALSE(PcxReader::open(file)->isDecodable());
}

} // namespace
} // namespace base
