#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace engine {

class Image;
class Texture;
class VideoDecoder;

/// Plays a video file into a texture, on the scaled clock: `Prepare` opens it and shows its first picture, and the
/// prepared event follows in the next frame; `Play` runs it, and the ended event comes when its last picture has had
/// its time. It has no sound. The decoder is a software one, so no graphics card is needed to play a file.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// A file path.
    std::string url;
    Event<> prepareCompleted;
    Event<> loopPointReached;

    /// False, with a warning logged, when the file cannot be opened or holds no video.
    bool Prepare();
    bool IsPrepared() const;
    void Play();
    /// Holds the present picture.
    void Pause() { m_Playing = false; }
    /// Closes the file; the texture keeps the last picture.
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    /// Seconds since the start of the video.
    double Time() const { return m_Time; }
    /// Seconds; 0 before it is prepared.
    double Length() const;
    int FramesShown() const { return m_FramesShown; }
    /// The picture; empty before it is prepared.
    Ref<Texture> GetTexture() const { return m_Texture; }

private:
    void OnFrame() override;
    void OnDestroyed() override;
    void ShowNext();

    std::unique_ptr<VideoDecoder> m_Decoder;
    Ref<Texture> m_Texture;
    double m_Time = 0;
    double m_ShownUntil = 0;
    int m_FramesShown = 0;
    bool m_Playing = false;
    bool m_AnnouncePrepared = false;
};

/// Writes a video of `frames` pictures, each drawn by `draw` into an image of the given size, as MPEG-4 in an MP4
/// file. Throws std::runtime_error when the encoder refuses or cannot be loaded.
void WriteVideo(const std::string& path, int width, int height, int framesPerSecond, int frames,
                const std::function<void(int frame, Image& picture)>& draw);

}  // namespace engine
