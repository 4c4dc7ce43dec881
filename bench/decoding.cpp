/*
 * Times our PCX and FLIC decoders against FFmpeg's on pictures made up in memory. picture() and
 * animation() draw and encode the input before the timed loops, so none of that is measured.
 * FfmpegDecoder must be given its packets through addPacket first; decodeAll then sends the whole
 * list again in each pass. The constants at the end register both pairs as rows.
 */
#include "assets/kit/flic.h"
#include "base/random.h"
#include "bench/row.h"
#include "engine/graphics/flic_animation.h"
#include "tests/driver/engine_rig.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cmath>

namespace {

using base::Bytes;
using base::ByteSpan;
using base::Size;

constexpr Size kScreen{1024, 768};
constexpr Size kPortrait{200, 240};
constexpr int kPortraitSteps = 60;
constexpr std::size_t kFlicHeaderSize = 128;

/// Smooth shading with some dither, like rendered art. `phase` makes it sway.
std::uint8_t shadeAt(int x, int y, double phase)
{
    // Scaled, the wave lies between -200 and 200, so halving it around 120 gives shades from about
    // 20 to 221, which fit a byte.
    const double wave = std::sin(x * 0.03 + phase) * std::cos(y * 0.05);
    // The seed depends on the position alone, so a pixel keeps its dither from step to step and
    // changes only with the phase.
    const int dither = base::Rand(static_cast<std::uint32_t>(x * x * 31 + y * y * 977 + x * y))() % 4;
    return static_cast<std::uint8_t>(120 + (static_cast<int>(wave * 200) + dither) / 2);
}

/// Its upper half is painted all over; its lower half is a sheet of small pictures on a transparent ground.
Bytes picture()
{
    const auto pixels = kit::Indices::from(kScreen, [](int x, int y) {
        // The small pictures are 40 x 40 and stand 64 apart: in a row that crosses them, x = 70
        // leaves 6 and is painted, while x = 50 is ground.
        const bool painted = y < kScreen.height / 2 || (x % 64 < 40 && y % 64 < 40);
        return painted ? shadeAt(x, y, 0) : zdraw::kTransparentIndex;
    });
    return base::encodePcx({kScreen, pixels.cells(), {}});
}

Bytes animation()
{
    kit::Animation portrait;
    std::vector<kit::Indices>& steps = portrait.groups.emplace_back();
    for (int step = 0; step < kPortraitSteps; ++step) {
        steps.push_back(kit::Indices::from(kPortrait, [step](int x, int y) {
            // Beyond 90 pixels from the centre the phase stays 0, so those pixels are the same in
            // every step.
            const bool moves = std::hypot(x - kPortrait.width / 2, y - kPortrait.height / 2) < 90;
            return shadeAt(x, y, moves ? step * 0.01 : 0);
        }));
    }
    return kit::encodeFlic(portrait);
}

class FfmpegDecoder {
public:
    FfmpegDecoder(AVCodecID id, Size size, ByteSpan header)
        : m_context(avcodec_alloc_context3(avcodec_find_decoder(id)))
    {
        av_log_set_level(AV_LOG_ERROR);
        m_context->width = size.width;
        m_context->height = size.height;
        // FFmpeg frees the extradata with the context, so it must come from FFmpeg's own
        // allocator. The zeroed padding is there because its readers may run past the end. All of
        // it has to be in place before avcodec_open2.
        m_context->extradata = static_cast<std::uint8_t*>(av_mallocz(header.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        m_context->extradata_size = static_cast<int>(header.size());
        std::ranges::copy(header, m_context->extradata);
        avcodec_open2(m_context, m_context->codec, nullptr);
    }
    // The destructor frees raw pointers, which a copy would free again.
    FfmpegDecoder(const FfmpegDecoder&) = delete;
    FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

    ~FfmpegDecoder()
    {
        for (AVPacket*& packet : m_packets)
            av_packet_free(&packet);
        av_frame_free(&m_frame);
        avcodec_free_context(&m_context);
    }

    // Copies the bytes into a packet that the decoder owns, so the caller may pass a temporary, as
    // decodePcxWithFfmpeg does.
    void addPacket(ByteSpan bytes)
    {
        AVPacket* const packet = m_packets.emplace_back(av_packet_alloc());
        av_new_packet(packet, static_cast<int>(bytes.size()));
        std::ranges::copy(bytes, packet->data);
    }

    void decodeAll(benchmark::State& state)
    {
        for (const AVPacket* packet : m_packets) {
            if (avcodec_send_packet(m_context, packet) != 0 || avcodec_receive_frame(m_context, m_frame) != 0)
                state.SkipWithError("FFmpeg cannot decode it");
            // A frame that is still held would be copied before the next one is decoded onto it.
            av_frame_unref(m_frame);
        }
    }

private:
    AVCodecContext* m_context;
    AVFrame* m_frame = av_frame_alloc();
    std::vector<AVPacket*> m_packets;
};

void decodeOurPcx(benchmark::State& state)
{
    test::EngineRig rig(test::EngineRig::kWithoutData);
    const Bytes file = picture();
    engine::Canvas canvas(rig.engine);
    engine::Palette palette;
    for (auto _ : state)
        if (canvas.decodePcx(file, &palette) != base::Status::Ok)
            state.SkipWithError("the picture is damaged");
}

void decodePcxWithFfmpeg(benchmark::State& state)
{
    FfmpegDecoder decoder(AV_CODEC_ID_PCX, kScreen, {});
    decoder.addPacket(picture());
    for (auto _ : state)
        decoder.decodeAll(state);
}

void playOurFlic(benchmark::State& state)
{
    test::EngineRig rig(test::EngineRig::kWithoutData);
    engine::FlicAnimation flic;
    flic.open(rig.engine, rig.userFolder.write("portrait.flc", base::asText(animation())));
    // The pictures were numbered 0 to 59, yet the steps run from 1 to 60: the opening picture is
    // left out, and the last step closes the round.
    for (auto _ : state)
        for (int step = 1; step <= kPortraitSteps; ++step)
            if (!flic.frames().decodeFrame(0, step))
                state.SkipWithError("the animation is damaged");
}

void playFlicWithFfmpeg(benchmark::State& state)
{
    const Bytes file = animation();
    base::ByteReader in(file);
    FfmpegDecoder decoder(AV_CODEC_ID_FLIC, kPortrait, in.bytes(kFlicHeaderSize));
    // Playing round and round never returns to the first chunk, so neither side is timed on it.
    const auto nextChunk = [&] { return in.bytes(base::ByteReader(in).read<std::uint32_t>()); };
    // The size is peeked through a copy of the reader, so a chunk still starts with its own size
    // field. This first chunk is dropped.
    nextChunk();
    while (!in.atEnd())
        decoder.addPacket(nextChunk());
    for (auto _ : state)
        decoder.decodeAll(state);
}

const bench::AddRow kPcx({"pcx_decode", decodeOurPcx, decodePcxWithFfmpeg, bench::atLeastTimesAsFast(1)});
const bench::AddRow kFlic({"flic_decode", playOurFlic, playFlicWithFfmpeg, bench::atLeastTimesAsFast(1)});

} // namespace
