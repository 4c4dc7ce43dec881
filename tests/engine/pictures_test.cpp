/*
 * Checks the reading of PCX pictures and FLIC animations against files from other programs, files
 * from the project's own encoders and files built or damaged byte by byte. Test files go into the
 * user folder, where the external tools run and the engine looks for them. Pictures are compared
 * by colour where another program chose the palette order, and by index where the test knows the
 * source. The animation tests build on the picture fixture: they make a source in memory, encode
 * it, open it and compare decoded frames with that source.
 */
#include "tests/engine/engine_test.h"

#include "assets/kit/flic.h"
#include "base/random.h"
#include "engine/graphics/flic_animation.h"

#include <cstdlib>

namespace engine {
namespace {

class PictureTest : public EngineTest {
protected:
    /// Runs a shell command in the user folder.
    bool shell(const std::string& command) const
    {
        // The parentheses make the redirection cover a whole pipeline or list, and a failed cd
        // skips the command. A tool that is not installed gives a nonzero status and so false.
        return std::system(("cd '" + userFolder.path() + "' && (" + command + ") 2>/dev/null").c_str()) == 0;
    }

    static base::RgbPalette distinctColours()
    {
        base::RgbPalette palette;
        // Red equals the index, so no two entries are alike and a colour identifies its entry.
        // Green wraps at 256: entry 37 gives 259, stored as 3.
        for (int i = 0; i < 256; ++i)
            palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7), 40};
        return palette;
    }

    static void appendRgb(std::string& out, Rgb colour)
    {
        for (const std::uint8_t channel : {colour.red, colour.green, colour.blue})
            out += static_cast<char>(channel);
    }

    Canvas canvas{engine};
};

TEST_F(PictureTest, PcxFilesOfOtherProgramsLoadWithTheRightPixels)
{
    // PCX stores an even number of bytes for each line, so the odd width brings a padding byte
    // that must not turn into a pixel.
    for (const int width : {37, 64}) {
        std::string rgb;
        // Each colour fills three pixels in a row, which gives the run-length coding something to
        // do. The index moves on by 5 each time: pixels 0 to 2 take entry 0, pixels 3 to 5 entry
        // 5. At width 64 that makes 192 different colours, which still fit one palette.
        for (int i = 0; i < width * 9; ++i)
            appendRgb(rgb, distinctColours()[i / 3 * 5 % 256]);
        userFolder.write("in.ppm", "P6 " + std::to_string(width) + " 9 255\n" + rgb);

        for (const char* command : {"convert in.ppm -type Palette out.pcx", "ppmtopcx -8bit in.ppm > out.pcx"}) {
            ASSERT_TRUE(shell(command)) << command;
            ASSERT_EQ(canvas.loadPcx("out"), Status::Ok) << command;
            // The tools may order the palette as they like, so the pixels are turned back into
            // colours before the comparison.
            const base::RgbPalette colours = canvas.palette().colours();
            std::string loaded;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x)
                    appendRgb(loaded, colours[canvas.getPixel({x, y})]);
            EXPECT_EQ(loaded, rgb) << command << ", width " << width;
        }
    }
}

TEST_F(PictureTest, APaletteRangeShiftsThePixelsAndLeavesTheOtherEntries)
{
    writeFile("shift.pcx", base::encodePcx({{4, 1}, {0, 235, 246, 255}, distinctColours()}));
    Palette palette;
    palette.create(engine);
    const base::RgbPalette before = palette.colours();
    ASSERT_EQ(canvas.loadPcx("shift", &palette, kFreeEntries), Status::Ok);

    // Each index moves up by 10, the first free entry, and wraps at 256: 0 becomes 10, 235 becomes
    // 245, 246 becomes 0 and 255 becomes 9. The colours move likewise, but just those that land on
    // 10 to 245 are written.
    EXPECT_THAT(std::vector(canvas.pixelAddress({}), canvas.pixelAddress({}) + 4), testing::ElementsAre(10, 245, 0, 9));
    EXPECT_EQ(palette.colours()[10], distinctColours()[0]);
    EXPECT_EQ(palette.colours()[245], distinctColours()[235]);
    EXPECT_EQ(palette.colours()[9], before[9]);
    EXPECT_EQ(palette.colours()[246], before[246]);

    canvas.resize({2, 2}, 8);
    // Resizing keeps the palette that came with the picture; release drops it.
    EXPECT_TRUE(canvas.palette());
    canvas.release();
    EXPECT_FALSE(canvas.palette());
}

TEST_F(PictureTest, ABadPcxHeaderGivesItsStatusAndLeavesTheCanvas)
{
    const base::Bytes sound = base::encodePcx({{4, 2}, base::Bytes(8, 1), {}});
    struct Case {
        std::size_t offset;
        std::uint8_t value;
        Status status;
    };
    const Case cases[] = {{0, 11, Status::BadArgument},
                          {1, 3, Status::BadArgument},
                          {3, 4, Status::UnsupportedDepth},
                          {11, 255, Status::BadArgument},
                          {65, 3, Status::BadArgument}};
    canvas.create({7, 7});
    Palette palette;
    // Each case changes one byte of a fresh copy, so the status is owed to that byte alone. The 7
    // by 7 canvas differs from the 4 by 2 picture, so a decoder that resized before it had checked
    // the header would show.
    for (const auto& [offset, value, status] : cases) {
        base::Bytes file = sound;
        file[offset] = value;
        EXPECT_EQ(canvas.decodePcx(file, &palette), status) << "byte " << offset;
        EXPECT_EQ(canvas.size(), (Size{7, 7}));
    }
    // Each length tried is more than 100 bytes short of the whole file, so the 768 bytes of
    // colours at its end are incomplete too.
    for (std::size_t length = 0; length < sound.size() - 100; length += 13)
        EXPECT_EQ(canvas.decodePcx(base::ByteSpan(sound).first(length), &palette), Status::BadArgument) << length;
    // The file is sound here; the range is refused because it reaches past entry 255.
    EXPECT_EQ(canvas.decodePcx(sound, &palette, {10, 256}), Status::BadArgument);

    // Only a file that is asked for its colours must be new enough to hold them.
    base::Bytes early = sound;
    early[1] = 3;
    EXPECT_EQ(canvas.decodePcx(early, nullptr), Status::Ok);
    EXPECT_EQ(canvas.size(), (Size{4, 2}));
}

TEST_F(PictureTest, TheSizeComesFromTheLanguagesFileAndAFileSpriteFromThePcx)
{
    base::IndexedImage picture{{3, 2}, base::Bytes(6, 5), {}};
    picture.palette[5] = {0, 255, 0};
    writeFile("flag.pcx", base::encodePcx(picture));
    // The French file has another size than flag.pcx, so the size read tells which of the two was
    // opened.
    writeFile("flag.pcf", base::encodePcx({{1, 1}, {0}, {}}));
    Size size;
    engine.substitutions().setLanguage(Language::French);
    EXPECT_EQ(readPcxSize(engine, "flag", size), Status::Ok);
    EXPECT_EQ(size, (Size{1, 1}));
    engine.substitutions().setLanguage(Language::German);
    // There is no falling back: flag.pcx exists, yet the German name is not found.
    EXPECT_EQ(readPcxSize(engine, "flag", size), Status::FileNotFound);
    // A dot anywhere after the first character, even in a folder's name, says that the name is complete.
    writeFile("art.v2/flag", base::encodePcx({{2, 5}, base::Bytes(10, 0), {}}));
    EXPECT_EQ(readPcxSize(engine, "art.v2/flag", size), Status::Ok);
    EXPECT_EQ(size, (Size{2, 5}));

    Sprite sprite;
    sprite.setFile("flag", {3, 2});
    canvas.create({9, 9});
    // The language is still German, but drawing takes flag.pcx. Its six pixels all have index 5,
    // which is green in its palette, so the green area shows both place and size.
    EXPECT_EQ(sprite.draw(canvas, {4, 4}), Status::Ok);
    EXPECT_EQ(extentOf(canvas, kGreen), Rect::at(4, 4, 3, 2));
    EXPECT_EQ(sprite.drawSolid(canvas, {}), Status::NotImplemented);
}

class FlicTest : public PictureTest {
protected:
    static constexpr Size kSize{36, 20};
    static constexpr int kSteps = 5;

    /// A patch of noise and a bar that move over a plain ground.
    static kit::Animation movingPatch(int groupCount)
    {
        kit::Animation animation{.groups = {}, .palette = distinctColours()};
        base::Rand rand;
        for (int group = 0; group < groupCount; ++group) {
            std::vector<kit::Indices>& steps = animation.groups.emplace_back();
            for (int step = 0; step < kSteps; ++step) {
                // The ground has another index in each group, so a frame from the wrong group
                // cannot compare equal.
                kit::Indices& frame = steps.emplace_back(kSize, static_cast<std::uint8_t>(group + 1));
                // The patch is 11 by 6 pixels and moves 5 right and 1 down with each step. At step
                // 4 it reaches column 30 and row 9, inside the 36 by 20 picture and clear of the
                // bar in row 16. Noise stays below 200, so it is never mistaken for the bar's 222.
                for (int i = 0; i < 66; ++i)
                    frame(step * 5 + i % 11, step + i / 11) = static_cast<std::uint8_t>(rand() % 200);
                for (int x = 0; x < kSize.width; ++x)
                    frame(x, 12 + step) = 222;
            }
        }
        return animation;
    }

    static base::Bytes pixelsOf(const Sprite* sprite)
    {
        // A null sprite gives no bytes, so a frame that failed to decode shows as a mismatch
        // instead of a crash.
        const base::ByteSpan pixels = sprite ? sprite->librarySprite()->pixels() : base::ByteSpan{};
        return {pixels.begin(), pixels.end()};
    }

    static base::Bytes pixelsOf(const kit::Indices& frame) { return {frame.begin(), frame.end()}; }

    /// An ordinary file of 4 by 2 pixels, with one subchunk in each frame; the last is the ring frame.
    static base::Bytes handMade(const std::vector<std::pair<std::uint16_t, base::Bytes>>& chunks)
    {
        base::ByteWriter out;
        // These four bytes stay zero, so opening such a file must not depend on them.
        out.zeros(4);
        // The ring frame is not counted: six chunks give a count of 5.
        for (const std::size_t field : {0xAF12UL, chunks.size() - 1, 4UL, 2UL, 8UL})
            out.write(static_cast<std::uint16_t>(field));
        out.zeros(128 - out.size());
        // The first frame starts right after the 128 bytes of header.
        out.patch<std::uint32_t>(80, 128);
        for (const auto& [type, body] : chunks) {
            // The frame's own header takes 16 bytes (4 + 2 + 2 + 8) and the subchunk's 6 (4 + 2).
            // Both sizes include their headers, hence 22 here and 6 below.
            out.write(static_cast<std::uint32_t>(22 + body.size()));
            out.write<std::uint16_t>(0xF1FA);
            out.write<std::uint16_t>(1);
            out.zeros(8);
            out.write(static_cast<std::uint32_t>(6 + body.size()));
            out.write(type);
            out.bytes(body);
        }
        return out.take();
    }

    Status open(const base::Bytes& file, GroupSprites groupSprites = GroupSprites::No)
    {
        writeFile("test.flc", file);
        return animation.open(engine, "test.flc", groupSprites);
    }

    FlicAnimation animation;
};

TEST_F(FlicTest, OurFileDecodesToTheSameFramesInFfmpeg)
{
    ASSERT_EQ(open(kit::encodeFlic(movingPatch(1))), Status::Ok);
    // Passthrough keeps ffmpeg from dropping or doubling pictures to suit a frame rate, so its
    // output can be matched frame by frame.
    ASSERT_TRUE(shell("ffmpeg -nostdin -i test.flc -fps_mode passthrough -f rawvideo -pix_fmt rgb24 frames.rgb"));

    std::string ours;
    // One step more than the group has, since ffmpeg also writes the ring frame. That makes 6
    // pictures of 36 by 20 pixels with 3 bytes each, 12960 bytes in all.
    for (int step = 0; step <= kSteps; ++step)
        for (const std::uint8_t index : pixelsOf(animation.frames().decodeFrame(0, step)))
            appendRgb(ours, animation.palette().colours()[index]);
    EXPECT_EQ(ours.size(), 3U * kSize.width * kSize.height * (kSteps + 1));
    EXPECT_TRUE(ours == userFolder.read("frames.rgb"));
}

TEST_F(FlicTest, AnyGroupAndStepIsReachedFromAnyOtherEvenAfterTheFileIsClosed)
{
    // One group with group sprites is the case where the own sprite is easiest to leave undecoded.
    for (const int groupCount : {1, 3})
        for (const GroupSprites groupSprites : {GroupSprites::No, GroupSprites::Yes}) {
            const kit::Animation source = movingPatch(groupCount);
            ASSERT_EQ(open(kit::encodeFlic(source)), Status::Ok);
            FrameSet frames;
            ASSERT_EQ(frames.build(animation, groupSprites), Status::Ok);
            // Building leaves the set's own sprite on the first picture before any frame is asked
            // for.
            EXPECT_EQ(pixelsOf(frames.sprite()), pixelsOf(source.groups[0][0]));
            // From here on the set must live on what it took over in build.
            animation.close();

            base::Rand rand;
            for (int i = 0; i < 60; ++i) {
                // Four random steps per frame number make the decoder go back as well as forward.
                // Both numbers run past the end and wrap: with three groups, frame 14 is group 2
                // and step 11 is step 1.
                const int frame = i / 4;
                const int step = rand() % 12;
                ASSERT_EQ(pixelsOf(frames.decodeFrame(frame, step)),
                          pixelsOf(source.groups[frame % groupCount][step % kSteps]));
            }
            EXPECT_EQ(frames.decodeFrame(0, -2), nullptr);
            EXPECT_EQ(frames.decodeFrame(-1, 0), nullptr);
            // Asked for the group itself, a frame number past the last group does not wrap.
            EXPECT_EQ(frames.decodeFrame(groupCount, FrameSet::kGroupItself), nullptr);
        }
}

TEST_F(FlicTest, TheColoursComeOnceAndHoldForEveryGroup)
{
    const kit::Animation source = movingPatch(3);
    FlicFile file;
    ASSERT_EQ(file.open(kit::encodeFlic(source)), Status::Ok);
    for (int group = 0; group < 3; ++group)
        for (int index = 0; index <= kSteps; ++index)
            EXPECT_EQ(file.hasColours(group, index), group == 0 && index == 0) << group << " " << index;

    for (const GroupSprites groupSprites : {GroupSprites::No, GroupSprites::Yes}) {
        ASSERT_EQ(open(kit::encodeFlic(source), groupSprites), Status::Ok);
        // Group 2 is asked for first, although the colours are stored with the first picture of
        // group 0. They must be there all the same.
        EXPECT_EQ(pixelsOf(animation.frames().decodeFrame(2, 3)), pixelsOf(source.groups[2][3]));
        EXPECT_EQ(animation.palette().colours(), source.palette);
    }
}

TEST_F(FlicTest, AStepThatChangesAllOverIsStoredWholeAndStillDecodes)
{
    kit::Animation source{.groups = {{}}, .palette = distinctColours()};
    base::Rand rand;
    for (int step = 0; step < 3; ++step) {
        kit::Indices& frame = source.groups[0].emplace_back(kSize, std::uint8_t{0});
        // Nearly every pixel changes from step to step, so storing the change would save nothing.
        for (std::uint8_t& index : frame)
            index = static_cast<std::uint8_t>(rand() % 200);
    }
    const base::Bytes file = kit::encodeFlic(source);
    base::ByteReader in(file);
    // Offset 84 holds the position of the second frame. Past its 16 bytes of header and the 4
    // bytes of the subchunk's size stands the subchunk's type.
    in.seek(84);
    in.seek(in.read<std::uint32_t>() + 16 + 4);
    EXPECT_EQ(in.read<std::uint16_t>(), 15) << "the second picture is run-length coded, not a change";

    ASSERT_EQ(open(file), Status::Ok);
    // The order includes a return to the start and a jump over step 1, not just a run forward.
    for (const int step : {0, 1, 2, 0, 2})
        EXPECT_EQ(pixelsOf(animation.frames().decodeFrame(0, step)), pixelsOf(source.groups[0][step])) << step;
}

TEST_F(FlicTest, TheGroupMaskMapsFrameNumbersOntoTheGroupsThatArePresent)
{
    const kit::Animation source = movingPatch(2);
    base::Bytes file = kit::encodeFlic(source);
    // Bits 1, 3 and 5 are set, so frame 1 is the first stored group and frame 3 the second. Frame
    // 5 would be a third, which the file lacks, and frames 0 and 2 have no bit; these three give
    // null.
    file[112] = 0b101010;
    ASSERT_EQ(open(file, GroupSprites::Yes), Status::Ok);
    FrameSet& frames = animation.frames();
    EXPECT_EQ(pixelsOf(frames.decodeFrame(3, 2)), pixelsOf(source.groups[1][2]));
    EXPECT_EQ(pixelsOf(frames.decodeFrame(1, 0)), pixelsOf(source.groups[0][0]));
    for (const int absent : {0, 2, 5})
        EXPECT_EQ(frames.decodeFrame(absent, 0), nullptr);
}

TEST_F(FlicTest, AnOrdinaryFileIsOneGroupAndEveryKindOfChunkIsRead)
{
    ASSERT_EQ(open(handMade({{16, {1, 2, 3, 4, 5, 6, 7, 8}},
                             {12, {9, 9}},
                             {7, {1, 0, 0xFF, 0xFF, 77, 0x80, 1, 0, 1, 0xFF, 30, 31}},
                             {11, {1, 0, 255, 2, 1, 2, 3, 4, 5, 6}},
                             {13, {}},
                             {15, {0, 4, 9, 0, 0, 0, 0xFE, 1, 2, 2, 3}}})),
              Status::Ok);
    EXPECT_EQ(animation.stepsPerGroup(), 5);
    // Each picture builds on the one before. The second and fourth chunks leave the pixels as they
    // are, and the empty fifth one sets them to 0. Step 5 is the ring frame, which shows its own
    // picture here and not that of step 0.
    const base::Bytes expected[] = {{1, 2, 3, 4, 5, 6, 7, 8},    {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 30, 31, 77},
                                    {1, 2, 3, 4, 5, 30, 31, 77}, base::Bytes(8, 0),        {9, 9, 9, 9, 1, 2, 3, 3}};
    for (int step = 0; step < 6; ++step)
        EXPECT_EQ(pixelsOf(animation.frames().decodeFrame(0, step)), expected[step]) << "at " << step;
    // The two colours begin at entry 255, so the second one goes on at entry 0.
    EXPECT_EQ(animation.palette().colours()[255], (Rgb{1, 2, 3}));
    EXPECT_EQ(animation.palette().colours()[0], (Rgb{4, 5, 6}));
}

TEST_F(FlicTest, ABadHeaderGivesItsStatus)
{
    struct Case {
        std::size_t offset;
        std::uint8_t value;
        Status status;
    };
    const Case cases[] = {{4, 0x11, Status::NotFlic}, {12, 16, Status::UnsupportedDepth}, {8, 0, Status::NotFlic},
                          {96, 0, Status::NotFlic},   {96, 200, Status::NotFlic},         {98, 0, Status::NotFlic},
                          {83, 1, Status::NotFlic}};
    for (const auto& [offset, value, status] : cases) {
        base::Bytes file = kit::encodeFlic(movingPatch(1));
        file[offset] = value;
        EXPECT_EQ(open(file), status) << "byte " << offset;
        // The same animation is used for each case, so a refused file must leave it closed and
        // ready to open again.
        EXPECT_FALSE(animation.isOpen());
    }
    EXPECT_EQ(animation.open(engine, "none.flc"), Status::FileNotFound);
}

TEST_F(FlicTest, DamageAnywhereNeverReachesBeyondTheFileOrThePicture)
{
    const base::Bytes sound = kit::encodeFlic(movingPatch(1));
    int refused = 0;
    for (std::size_t offset = 0; offset < sound.size(); ++offset) {
        FlicFile flic;
        // Each beginning of the file that lacks at least the last byte must be refused on opening.
        EXPECT_NE(flic.open({sound.begin(), sound.begin() + offset}), Status::Ok);
        for (const std::uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
            base::Bytes file = sound;
            file[offset] = value;
            if (flic.open(file) != Status::Ok)
                continue;
            // The buffer follows the size that the damaged file states, and so does the number of
            // steps below. Decoding has to stay within both the file and this buffer; it may fail,
            // but it must come back.
            base::Bytes pixels(static_cast<std::size_t>(flic.size().width) * flic.size().height);
            base::RgbPalette colours;
            for (int index = 0; index <= flic.extension().stepsPerGroup; ++index)
                refused += flic.decodeChunk(0, index, pixels, &colours) ? 0 : 1;
        }
    }
    // Shows that some damage passed the opening and was caught by the decoder, so the loop did
    // test it.
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace engine
