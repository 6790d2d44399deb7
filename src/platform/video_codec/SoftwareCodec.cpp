// The software video decoder and encoder, in a module that the platform loads on first use.

#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/base/Log.h"
#include "platform/render/Image.h"
#include "platform/video/VideoCodec.h"

namespace engine {
namespace {

std::string Problem(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

/// The open file, its video stream's decoder and the converter to RGBA.
class FileDecoder final : public VideoDecoder {
public:
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    // Index of the chosen video stream; packets of other streams are skipped.
    int stream = -1;
    // Seconds per timestamp tick of that stream.
    double timeBase = 0;
    // Set once the file has run out and the decoder has been told to give up the pictures it still
    // holds.
    bool drained = false;

    // Open can stop at any step, so some of these may still be null; the FFmpeg functions used
    // here accept that.
    ~FileDecoder() override {
        av_packet_free(&packet);
        av_frame_free(&frame);
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    bool Open(const std::string& path) {
        // On failure FFmpeg frees the context and leaves `format` null.
        if (const int failed = avformat_open_input(&format, path.c_str(), nullptr, nullptr); failed < 0) {
            Log::Warning("A video cannot be opened: {}: {}", path, Problem(failed));
            return false;
        }
        // Some containers describe their streams only in the packets, so a few are read ahead
        // before a stream is chosen.
        if (avformat_find_stream_info(format, nullptr) < 0) return false;
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) {
            Log::Warning("A video file holds no video it can play: {}", path);
            return false;
        }
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
            avcodec_open2(codec, decoder, nullptr) < 0) {
            return false;
        }
        // With a time base of 1/12800, for example, timestamp 6400 is shown at 0.5 seconds.
        timeBase = av_q2d(format->streams[stream]->time_base);
        frame = av_frame_alloc();
        packet = av_packet_alloc();
        // Source and target have the same size, so only the pixel format is converted.
        scaler = sws_getContext(codec->width, codec->height, codec->pix_fmt, codec->width, codec->height,
                                AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        return frame && packet && scaler && codec->width > 0 && codec->height > 0;
    }

    // Asks the decoder for a picture first and feeds it a packet only when it has none ready.
    // Packets and pictures do not pair up: one packet may give no picture yet, and a later one may
    // release several.
    bool Next(Image& picture, double& at) override {
        while (true) {
            const int received = avcodec_receive_frame(codec, frame);
            if (received == 0) {
                // A picture without a timestamp is given time 0.
                at = frame->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : frame->best_effort_timestamp * timeBase;
                picture = Image(codec->width, codec->height);
                uint8_t* rows[1] = {reinterpret_cast<uint8_t*>(picture.Pixels().data())};
                // RGBA takes 4 bytes a pixel and the image's rows follow each other without gaps,
                // whereas the decoder's rows may be padded and carry their own linesize.
                const int pitch[1] = {codec->width * 4};
                sws_scale(scaler, frame->data, frame->linesize, 0, codec->height, rows, pitch);
                return true;
            }
            // After the flush there is nothing left to feed, so any result but a picture ends the
            // video.
            if (received == AVERROR_EOF || drained) return false;
            // A read error is treated like the end of the file: the pictures decoded so far are
            // still delivered.
            if (av_read_frame(format, packet) < 0) {
                drained = true;
                // A null packet starts the flush. Decoders hold pictures back for reordering, and
                // without it the last ones would be lost.
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
            // av_read_frame hands over a reference with each packet, which must be dropped even
            // when the packet belongs to another stream.
            av_packet_unref(packet);
        }
    }

    double Length() const override {
        // The container's duration is in units of AV_TIME_BASE, which are microseconds: 2500000 is
        // 2.5 seconds.
        if (format->duration != AV_NOPTS_VALUE) return static_cast<double>(format->duration) / AV_TIME_BASE;
        return 0;
    }
};

// Encodes the pictures one by one and writes them as they come out. Failures are thrown, and
// whatever was acquired is released first, also when `draw` itself throws.
void WriteFile(const std::string& path, int width, int height, int framesPerSecond, int frames,
               const std::function<void(int frame, Image& picture)>& draw) {
    const auto require = [](int code, const char* what) {
        if (code < 0) throw std::runtime_error(std::string(what) + ": " + Problem(code));
    };
    AVFormatContext* format = nullptr;
    require(avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str()), "no MP4 writer");
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    // Without an encoder the stream and codec stay null. That is checked inside the try block, so
    // that the other allocations are released.
    AVStream* stream = encoder ? avformat_new_stream(format, nullptr) : nullptr;
    AVCodecContext* codec = encoder ? avcodec_alloc_context3(encoder) : nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    SwsContext* scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                        nullptr, nullptr, nullptr);
    // Captures by reference, so it sees the pointers as they are when it runs, null ones included.
    // The file must be closed before the context goes, since avformat_free_context does not close
    // it.
    const auto release = [&] {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format && !(format->oformat->flags & AVFMT_NOFILE)) avio_closep(&format->pb);
        avformat_free_context(format);
    };
    try {
        if (!stream || !codec || !frame || !packet || !scaler) throw std::runtime_error("no MPEG-4 encoder");
        codec->width = width;
        codec->height = height;
        // One tick is one picture, which lets the picture's index serve as its timestamp.
        codec->time_base = {1, framesPerSecond};
        codec->framerate = {framesPerSecond, 1};
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        // At most one second lies between key frames, which bounds how far a player must decode
        // after a seek.
        codec->gop_size = framesPerSecond;
        codec->bit_rate = 160'000;
        // MP4 keeps the codec's setup data in the file header and not in the stream. The flag has
        // to be set before the encoder is opened.
        if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        require(avcodec_open2(codec, encoder, nullptr), "the encoder refuses");
        // Copied after opening, because only then does the codec hold its setup data.
        require(avcodec_parameters_from_context(stream->codecpar, codec), "no stream");
        stream->time_base = codec->time_base;
        require(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), "cannot write the file");
        // This may replace the stream's time base with one the muxer prefers, hence the rescaling
        // of packets in `drain`.
        require(avformat_write_header(format, nullptr), "no header");
        frame->format = codec->pix_fmt;
        frame->width = width;
        frame->height = height;
        // The buffer is sized from the format, width and height set just before.
        require(av_frame_get_buffer(frame, 0), "no frame");
        const auto drain = [&] {
            // Takes out whatever packets are ready, which may be none: the encoder answers with an
            // error code when it wants more input or is finished, and that ends the loop.
            while (avcodec_receive_packet(codec, packet) == 0) {
                // At 30 pictures a second, picture 15 has timestamp 15; in a stream base of
                // 1/15360 that becomes 7680, still half a second.
                av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
                packet->stream_index = stream->index;
                // The muxer takes over the packet's reference and leaves it blank for the next
                // round.
                require(av_interleaved_write_frame(format, packet), "cannot write a picture");
            }
        };
        // One image serves for the whole video, so `draw` gets it with the previous picture still
        // in it unless it paints over everything.
        Image picture(width, height);
        for (int index = 0; index < frames; ++index) {
            draw(index, picture);
            // The encoder may still hold the buffer of an earlier picture; in that case the frame
            // gets a new one here, and the pixels being encoded are not overwritten.
            require(av_frame_make_writable(frame), "no frame");
            const uint8_t* rows[1] = {reinterpret_cast<const uint8_t*>(picture.Pixels().data())};
            const int pitch[1] = {width * 4};
            sws_scale(scaler, rows, pitch, 0, height, frame->data, frame->linesize);
            frame->pts = index;
            require(avcodec_send_frame(codec, frame), "the encoder refuses a picture");
            drain();
        }
        // A null frame ends the input, and the drain after it collects the packets the encoder was
        // holding back.
        require(avcodec_send_frame(codec, nullptr), "the encoder cannot finish");
        drain();
        // The trailer completes the MP4 index, without which players cannot find the pictures.
        require(av_write_trailer(format), "cannot finish the file");
    } catch (...) {
        release();
        throw;
    }
    release();
}

class SoftwareCodec final : public VideoCodec {
public:
    std::unique_ptr<VideoDecoder> Open(const std::string& path) const override {
        auto decoder = std::make_unique<FileDecoder>();
        // A decoder that was only partly opened is destroyed on return, and its destructor frees
        // what it had acquired.
        if (!decoder->Open(path)) return nullptr;
        return decoder;
    }
    void Write(const std::string& path, int width, int height, int framesPerSecond, int frames,
               const std::function<void(int frame, Image& picture)>& draw) const override {
        WriteFile(path, width, height, framesPerSecond, frames, draw);
    }
};

}  // namespace engine

// The player finds this function by its name with dlsym, so it needs C linkage and default
// visibility, and a new name would have to change there too. The codec is a static object of the
// module: callers must not delete it, and the pointer holds only while the module stays loaded.
extern "C" __attribute__((visibility("default"))) const engine::VideoCodec* FarholdVideoCodec() {
    static const engine::SoftwareCodec codec;
    return &codec;
}
