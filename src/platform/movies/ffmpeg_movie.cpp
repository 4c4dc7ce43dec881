/*
 * Decodes a movie with FFmpeg through two `Track`s, one for pictures and one for sound, each with
 * its own file handle and decoder. Opening decodes the first picture, whose size then holds for
 * the whole movie. `nextFrame` steps the video track and the movie's clock, and `picture` converts
 * the current frame to 5-5-5 pixels on demand. `readSound` advances the audio track separately,
 * until its count of samples reaches the time asked for.
 */
#include "platform/movies/movie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <dlfcn.h>

#include <algorithm>

namespace platform {
namespace {

// Adapts FFmpeg's free functions, which take the address of a pointer and set it to null; here
// that happens to the parameter, a copy.
template <typename T, void (*Free)(T**)>
struct Freeing {
    void operator()(T* object) const { Free(&object); }
};

template <typename T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Freeing<T, Free>>;

constexpr int kLargestSide = 4096;
/// A frame that claims to come later than this after the last is damaged, and must not hold the game up.
constexpr Microseconds kLongestFrame = kSecond;

/// One stream of a file. Each reads the file for itself, so that the sound can run ahead of the pictures.
class Track {
public:
    bool open(const std::string& path, AVMediaType kind);
    /// Decodes the next frame.
    bool advance();

    const AVCodecContext& codec() const { return *m_codec; }
    const AVFrame& frame() const { return *m_frame; }
    Microseconds frameTime() const;

private:
    Owned<AVFormatContext, avformat_close_input> m_file;
    Owned<AVCodecContext, avcodec_free_context> m_codec;
    Owned<AVPacket, av_packet_free> m_packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> m_frame{av_frame_alloc()};
    int m_stream = -1;
};

bool Track::open(const std::string& path, AVMediaType kind)
{
    // A scenario can supply the file, so it may not be a play list that names other files or addresses.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "bink,matroska,avi,mov,ogg,mpeg", 0);
    AVFormatContext* file = nullptr;
    // The `file:` prefix keeps a name with a colon, such as `a:b.avi`, from being taken for a
    // protocol. On failure `file` stays null.
    avformat_open_input(&file, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    m_file.reset(file);
    if (!file || avformat_find_stream_info(file, nullptr) < 0)
        return false;

    const AVCodec* decoder = nullptr;
    // Besides the stream this picks its decoder, and the result is negative when the file lacks
    // either.
    m_stream = av_find_best_stream(file, kind, -1, -1, &decoder, 0);
    if (m_stream < 0)
        return false;
    m_codec.reset(avcodec_alloc_context3(decoder));
    return m_codec && avcodec_parameters_to_context(m_codec.get(), file->streams[m_stream]->codecpar) >= 0 &&
           avcodec_open2(m_codec.get(), decoder, nullptr) >= 0;
}

bool Track::advance()
{
    while (true) {
        // EAGAIN means that the decoder wants more packets. Any other status ends the call, with a
        // frame or with the end or an error.
        if (const int status = avcodec_receive_frame(m_codec.get(), m_frame.get()); status != AVERROR(EAGAIN))
            return status >= 0;
        if (av_read_frame(m_file.get(), m_packet.get()) < 0) {
            // At the end of the file a null packet makes the decoder give out the frames it still
            // holds. After the last of them it reports the end, which stops the loop.
            if (avcodec_send_packet(m_codec.get(), nullptr) < 0)
                return false;
        } else if (m_packet->stream_index == m_stream) {
            // Packets of other streams are skipped. One that the decoder rejects is dropped, and
            // the loop reads on.
            avcodec_send_packet(m_codec.get(), m_packet.get());
        }
        av_packet_unref(m_packet.get());
    }
}

Microseconds Track::frameTime() const
{
    // Converts from the stream's own unit: with a time base of 1/25, timestamp 50 becomes two
    // seconds.
    return av_rescale_q(m_frame->best_effort_timestamp, m_file->streams[m_stream]->time_base, {1, kSecond});
}

class FfmpegMovie final : public Movie {
public:
    // `sws_freeContext` takes the pointer itself, so it does not fit `Owned`; it accepts null.
    ~FfmpegMovie() override { sws_freeContext(m_scaler); }

    bool open(const std::string& path);

    base::Size size() const override { return m_size; }
    Microseconds frameTime() const override { return m_frameTime; }
    PixelRows picture() override;
    bool nextFrame() override;
    int soundRate() const override { return m_soundRate; }
    base::Bytes readSound(Microseconds until) override;

private:
    Track m_video;
    base::Size m_size;
    Microseconds m_frameTime = 0;
    SwsContext* m_scaler = nullptr;
    Owned<AVFrame, av_frame_free> m_picture{av_frame_alloc()};

    Track m_audio;
    int m_soundRate = 0;
    // Counted in resampled stereo frames over all calls, so `readSound` knows where it stopped.
    std::int64_t m_soundFramesRead = 0;
    Owned<SwrContext, swr_free> m_resampler{swr_alloc()};
};

bool FfmpegMovie::open(const std::string& path)
{
    if (!m_video.open(path, AVMEDIA_TYPE_VIDEO) || !m_video.advance())
        return false;
    m_size = {m_video.frame().width, m_video.frame().height};
    // `av_frame_get_buffer` allocates by these three fields, so they must be set before it, and
    // the size limit is tested before anything is allocated.
    m_picture->format = AV_PIX_FMT_RGB555LE;
    m_picture->width = m_size.width;
    m_picture->height = m_size.height;
    if (std::max(m_size.width, m_size.height) > kLargestSide || av_frame_get_buffer(m_picture.get(), 0) < 0)
        return false;

    // A movie without usable sound still opens. Its rate stays 0, which makes the loop condition
    // in `readSound` false at once, so the unopened track is never advanced.
    if (m_audio.open(path, AVMEDIA_TYPE_AUDIO))
        m_soundRate = m_audio.codec().sample_rate;
    return true;
}

PixelRows FfmpegMovie::picture()
{
    const AVFrame& frame = m_video.frame();
    // The scaler is reused while the parameters stay the same and replaced if the frames change
    // size or format. The output keeps the first frame's size.
    m_scaler =
        sws_getCachedContext(m_scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                             m_size.width, m_size.height, AV_PIX_FMT_RGB555LE, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (m_scaler)
        sws_scale(m_scaler, frame.data, frame.linesize, 0, frame.height, m_picture->data, m_picture->linesize);
    // FFmpeg gives the row length in bytes, padding included, and `PixelRows` counts pixels of two
    // bytes.
    return {reinterpret_cast<const std::uint16_t*>(m_picture->data[0]), m_picture->linesize[0] / 2};
}

bool FfmpegMovie::nextFrame()
{
    // This must be read before `advance` overwrites the frame. Doubles keep the difference of
    // extreme timestamps from overflowing.
    const auto before = static_cast<double>(m_video.frameTime());
    if (!m_video.advance())
        return false;
    const double step = static_cast<double>(m_video.frameTime()) - before;
    // Time never runs back: a step of -2 seconds adds nothing, and one of 5 seconds adds only one.
    m_frameTime += static_cast<Microseconds>(std::clamp<double>(step, 0, kLongestFrame));
    return true;
}

base::Bytes FfmpegMovie::readSound(Microseconds until)
{
    constexpr int kBytesPerFrame = 2 * sizeof(std::int16_t);
    base::Bytes samples;
    // Compares frames / rate with until / second without dividing. At 44100 Hz, half a second is
    // reached at 22050 frames. Decoded frames are taken whole, so a call may overshoot, and the
    // next one then reads less.
    while (m_soundFramesRead * kSecond < until * m_soundRate && m_audio.advance()) {
        const Owned<AVFrame, av_frame_free> converted(av_frame_alloc());
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = m_soundRate;
        av_channel_layout_default(&converted->ch_layout, 2);

        // The resampler insists on a layout, which some files leave unsaid.
        const Owned<AVFrame, av_frame_free> decoded(av_frame_clone(&m_audio.frame()));
        if (decoded->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&decoded->ch_layout, decoded->ch_layout.nb_channels);
        // The first call sets the resampler up from the two frames' formats; each call also
        // allocates the output samples.
        if (swr_convert_frame(m_resampler.get(), converted.get(), decoded.get()) < 0)
            break;
        // The two channels are interleaved in the first plane, so 1024 samples per channel make
        // 4096 bytes.
        const std::uint8_t* const first = converted->data[0];
        samples.insert(samples.end(), first, first + std::ptrdiff_t{converted->nb_samples} * kBytesPerFrame);
        m_soundFramesRead += converted->nb_samples;
    }
    return samples;
}

/// FFmpeg and the libraries beneath it keep some allocations for the life of the process, which unloading them would
/// strand; so once a movie has been opened, this library stays loaded.
void stayLoaded()
{
    Dl_info self{};
    // Opening the library again by its own path loads nothing, because of `RTLD_NOLOAD`; it only
    // adds the flag that keeps it in memory after `dlclose`.
    if (::dladdr(reinterpret_cast<void*>(&stayLoaded), &self) != 0 && self.dli_fname)
        ::dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace
} // namespace platform

extern "C" platform::Movie* open_movie(const char* path)
{
    platform::stayLoaded();
    av_log_set_level(AV_LOG_QUIET);
    auto movie = std::make_unique<platform::FfmpegMovie>();
    // If opening fails, the half-opened movie is destroyed here; otherwise ownership passes to the
    // caller.
    return movie->open(path) ? movie.release() : nullptr;
}
