#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Image;

/// One open video file, read picture by picture.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    /// The next picture and the second at which it is shown; false at the end.
    virtual bool Next(Image& picture, double& at) = 0;
    /// Seconds; 0 when the file does not say.
    virtual double Length() const = 0;
};

/// The software decoder and encoder. They live in a module of their own, loaded on first use, so that a game that
/// plays no video never maps the codec libraries.
class VideoCodec {
public:
    virtual ~VideoCodec() = default;
    /// Empty, with a warning logged, when the file cannot be opened or holds no video.
    virtual std::unique_ptr<VideoDecoder> Open(const std::string& path) const = 0;
    virtual void Write(const std::string& path, int width, int height, int framesPerSecond, int frames,
                       const std::function<void(int frame, Image& picture)>& draw) const = 0;

    /// The module's codec; none, with an error logged, when the module cannot be loaded.
    static const VideoCodec* Get();
};

}  // namespace engine

/// What the module exports.
extern "C" const engine::VideoCodec* FarholdVideoCodec();
