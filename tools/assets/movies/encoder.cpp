/*
 * Encodes a film into a Matroska file held in memory, with MPEG-4 pictures and MP2 sound. Work
 * goes second by second: a batch of pictures is drawn in parallel and encoded in order, then the
 * sound up to the same moment follows, so that only one batch of raw pictures is held at a time.
 * Each stream owns its encoder and passes finished packets to the shared file. FFmpeg dictates the
 * order: streams, output buffer, header, packets, flush, trailer.
 */
#include "assets/kit/parallel.h"
#include "assets/movies/film.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace movies {
namespace {

constexpr int kFramesPerSecond = 24;
/// The quantiser of MPEG-4, from 2, the finest, to 31. With the rate-distortion choices below, 3 still keeps the
/// water's gradients and the far woods whole, at less than half the size of 2.
constexpr int kCoarseness = 3;
/// Pictures predicted from both sides, between each pair of the others.
constexpr int kBidirectionalFrames = 2;
constexpr int kSoundBitRate = 128'000;

// The deleter is a plain function pointer given at construction, so one template serves FFmpeg's
// different ways of freeing things.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void check(int status)
{
    if (status < 0)
        throw std::runtime_error("FFmpeg fails with " + std::to_string(status));
}

Owned<AVFrame> newFrame()
{
    return {av_frame_alloc(), [](AVFrame* frame) { av_frame_free(&frame); }};
}

/// One stream of the file, with its encoder.
class Stream {
public:
    Stream(AVFormatContext& file, AVCodecID id, void (*describe)(AVCodecContext&))
        : m_file(file), m_stream(*avformat_new_stream(&file, nullptr)),
          m_codec(avcodec_alloc_context3(avcodec_find_encoder(id)),
                  [](AVCodecContext* codec) { avcodec_free_context(&codec); })
    {
        // Matroska keeps the codec's headers apart from the packets, which the first flag asks
        // for; the second keeps volatile data such as version strings out of the output. Both must
        // be set before the codec is opened, and `describe` has to add its own flags with |= to
        // preserve them.
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
        describe(*m_codec);
        check(avcodec_open2(m_codec.get(), nullptr, nullptr));
        check(avcodec_parameters_from_context(m_stream.codecpar, m_codec.get()));
    }

    int frameSize() const { return m_codec->frame_size; }

    /// Null ends the stream.
    void write(const AVFrame* frame)
    {
        check(avcodec_send_frame(m_codec.get(), frame));
        const Owned<AVPacket> packet(av_packet_alloc(), [](AVPacket* spent) { av_packet_free(&spent); });
        // One frame in does not mean one packet out: the encoder may hold frames back and release
        // several later. A negative result, such as EAGAIN for wanting more input or EOF after the
        // flush, ends the loop.
        while (avcodec_receive_packet(m_codec.get(), packet.get()) >= 0) {
            // The muxer may replace the stream's time base when the header is written, so it is
            // read here for each packet. In Matroska's milliseconds, picture 1 at 1/24 s becomes
            // 42.
            av_packet_rescale_ts(packet.get(), m_codec->time_base, m_stream.time_base);
            packet->stream_index = m_stream.index;
            // This takes over the packet's data and leaves it blank, ready for the next round.
            check(av_interleaved_write_frame(&m_file, packet.get()));
        }
    }

private:
    AVFormatContext& m_file;
    AVStream& m_stream;
    Owned<AVCodecContext> m_codec;
};

void describePictures(AVCodecContext& codec)
{
    codec.width = kFrameSize.width;
    codec.height = kFrameSize.height;
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.time_base = {1, kFramesPerSecond};
    // At most 4 seconds, or 96 pictures, pass between pictures that can be decoded on their own.
    codec.gop_size = 4 * kFramesPerSecond;
    codec.flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_4MV | AV_CODEC_FLAG_QPEL;
    // With the QSCALE flag the quantiser is fixed and the bit rate follows from it. FFmpeg wants
    // it in lambda units, and each picture's frame carries the same value.
    codec.global_quality = kCoarseness * FF_QP2LAMBDA;
    codec.max_b_frames = kBidirectionalFrames;
    // Each block's coding and each coefficient are chosen for the least error at their cost in bits.
    codec.mb_decision = FF_MB_DECISION_RD;
    codec.trellis = 1;
}

void describeSound(AVCodecContext& codec)
{
    codec.sample_rate = audio::kRate;
    codec.sample_fmt = AV_SAMPLE_FMT_S16;
    codec.bit_rate = kSoundBitRate;
    codec.time_base = {1, audio::kRate};
    av_channel_layout_default(&codec.ch_layout, 2);
}

/// In the brightness and the two colour differences of BT.601, the latter at half the size.
Owned<AVFrame> pictureFrame(const Frame& picture, int number)
{
    constexpr Vec3 kLuma{0.257F, 0.504F, 0.098F};
    constexpr Vec3 kBlue{-0.148F, -0.291F, 0.439F};
    constexpr Vec3 kRed{0.439F, -0.368F, -0.071F};
    Owned<AVFrame> frame = newFrame();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = picture.width();
    frame->height = picture.height();
    frame->pts = number;
    frame->quality = kCoarseness * FF_QP2LAMBDA;
    // The buffer's layout follows from the format and size, which must be set before this call.
    check(av_frame_get_buffer(frame.get(), 0));

    // A fixed 4 x 4 dither under the rounding, so that slow gradients of sky and sea do not fall into bands.
    constexpr std::array<std::array<float, 4>, 4> kDither{
        {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
    const auto put = [&](int plane, int x, int y, float value) {
        // The nudge runs from 1/32 to 31/32 and the cast below cuts off the fraction, so the
        // average over a tile is kept: 100.25 becomes 101 in 4 of its 16 cells and 100 in the
        // rest.
        const float nudge = (kDither[y % 4][x % 4] + 0.5F) / 16;
        frame->data[plane][y * frame->linesize[plane] + x] =
            static_cast<std::uint8_t>(std::clamp(value + nudge, 0.0F, 255.0F));
    };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Brightness uses the narrow range: black gives 16 and white 16 + 0.859 * 255, about
            // 235. The weights of each colour difference add up to zero, so greys land on 128.
            put(0, x, y, 16 + dot(picture(x, y), kLuma));
            // Each 2 x 2 block shares one colour sample. Its right and lower neighbours are read
            // unchecked, so width and height must be even.
            if (x % 2 == 0 && y % 2 == 0) {
                const Vec3 mean =
                    (picture(x, y) + picture(x + 1, y) + picture(x, y + 1) + picture(x + 1, y + 1)) / 4.0F;
                put(1, x / 2, y / 2, 128 + dot(mean, kBlue));
                put(2, x / 2, y / 2, 128 + dot(mean, kRed));
            }
        }
    }
    return frame;
}

Owned<AVFrame> soundFrame(const audio::Stereo& sound, int first, int count)
{
    Owned<AVFrame> frame = newFrame();
    frame->format = AV_SAMPLE_FMT_S16;
    frame->nb_samples = count;
    frame->pts = first;
    av_channel_layout_default(&frame->ch_layout, 2);
    check(av_frame_get_buffer(frame.get(), 0));
    auto* sample = reinterpret_cast<std::int16_t*>(frame->data[0]);
    for (int index = first; index < first + count; ++index) {
        // Left and right alternate in a single plane. Samples must lie within -1 to 1, as nothing
        // here clips them.
        for (const audio::Wave* side : {&sound.left, &sound.right})
            *sample++ = static_cast<std::int16_t>(side->samples[index] * 32767);
    }
    return frame;
}

} // namespace

base::Bytes encodeFilm(const Film& film)
{
    AVFormatContext* file = nullptr;
    check(avformat_alloc_output_context2(&file, nullptr, "matroska", nullptr));
    // Declared before the streams, so that it is destroyed after them and their encoders go first.
    const Owned<AVFormatContext> owner(file, avformat_free_context);
    file->flags |= AVFMT_FLAG_BITEXACT;
    Stream pictures(*file, AV_CODEC_ID_MPEG4, describePictures);
    Stream sound(*file, AV_CODEC_ID_MP2, describeSound);
    check(avio_open_dyn_buf(&file->pb));
    check(avformat_write_header(file, nullptr));

    const int frameCount = static_cast<int>(film.sound.left.seconds() * kFramesPerSecond);
    int samplesWritten = 0;
    for (int first = 0; first < frameCount; first += kFramesPerSecond) {
        const auto second = kit::parallelMap(std::min(kFramesPerSecond, frameCount - first), [&](int index) {
            const int number = first + index;
            // The calls to `frameAt` may overlap, so it must not depend on their order. The shared
            // pointer takes over the frame's deleter and, unlike `Owned`, can be
            // default-constructed and copied.
            return std::shared_ptr(pictureFrame(film.frameAt(static_cast<float>(number) / kFramesPerSecond), number));
        });
        for (const auto& frame : second)
            pictures.write(frame.get());
        const int due = std::min((first / kFramesPerSecond + 1) * audio::kRate, film.sound.left.size());
        // The encoder takes sound in whole frames of its own size. At 1152 samples each, 5000 due
        // samples make 4 frames, or 4608, and the other 392 wait for the next second. A last
        // remainder shorter than a frame is not written.
        for (; samplesWritten + sound.frameSize() <= due; samplesWritten += sound.frameSize())
            sound.write(soundFrame(film.sound, samplesWritten, sound.frameSize()).get());
    }
    // The encoders still hold pictures that waited for a later one to be predicted from. They have
    // to be drained before the trailer closes the file.
    pictures.write(nullptr);
    sound.write(nullptr);
    check(av_write_trailer(file));

    std::uint8_t* bytes = nullptr;
    const int size = avio_close_dyn_buf(file->pb, &bytes);
    // Closing the dynamic buffer hands its memory to the caller. It is freed only after the return
    // value has been made from it.
    const Owned<void> buffer(bytes, av_free);
    return {bytes, bytes + size};
}

} // namespace movies
