/*
 * Drives a decoder from the frame loop. The codec module is loaded on first request and shared by
 * the players and WriteVideo. Prepare opens a decoder, ShowNext moves one picture into the texture
 * and notes its time, and OnFrame repeats that until the pictures have caught up with the clock.
 * Holding a decoder is what counts as prepared, so after Stop or the end of the video Play does
 * nothing until Prepare has succeeded again.
 */
#include "platform/video/VideoPlayer.h"

#include <dlfcn.h>

#include <stdexcept>

#include "platform/assets/Asset.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/video/VideoCodec.h"

namespace engine {

REGISTER_COMPONENT(VideoPlayer);

namespace {

constexpr const char* kModule = "libfarhold_video.so";

const VideoCodec* LoadCodec() {
    const std::string beside = (ExecutableFolder() / kModule).string();
    // RTLD_NOW resolves the module's functions at once, so a missing codec library fails here and
    // not in the middle of a video. RTLD_LOCAL keeps its symbols from serving libraries loaded
    // later.
    void* module = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
    // Without a module beside the executable, the bare name lets the loader search its usual
    // folders.
    if (!module) module = dlopen(kModule, RTLD_NOW | RTLD_LOCAL);
    const auto entry = module ? reinterpret_cast<const VideoCodec* (*)()>(dlsym(module, "FarholdVideoCodec")) : nullptr;
    if (!entry) {
        Log::Error("The video codec cannot be loaded: {}", dlerror() ? dlerror() : kModule);
        return nullptr;
    }
    return entry();
}

}  // namespace

// The load is tried once: a failure is remembered as well, and later calls return null without
// another attempt.
const VideoCodec* VideoCodec::Get() {
    // Kept loaded for the process: decoders made by it may outlive any one player.
    static const VideoCodec* const codec = LoadCodec();
    return codec;
}

// Defined here because the header only declares VideoDecoder, and the unique_ptr needs the full
// type to delete it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::Prepare() {
    Stop();
    const VideoCodec* codec = VideoCodec::Get();
    std::unique_ptr<VideoDecoder> decoder = codec ? codec->Open(url) : nullptr;
    if (!decoder) return false;
    m_Decoder = std::move(decoder);
    m_Time = 0;
    m_ShownUntil = 0;
    m_FramesShown = 0;
    ShowNext();
    // Set after Stop, which clears it. OnFrame raises the event, so a caller can still subscribe
    // once Prepare has returned.
    m_AnnouncePrepared = true;
    return true;
}

bool VideoPlayer::IsPrepared() const {
    return m_Decoder != nullptr;
}

double VideoPlayer::Length() const {
    return m_Decoder ? m_Decoder->Length() : 0;
}

void VideoPlayer::Play() {
    if (m_Decoder) m_Playing = true;
}

void VideoPlayer::Stop() {
    m_Playing = false;
    m_AnnouncePrepared = false;
    m_Decoder.reset();
}

void VideoPlayer::ShowNext() {
    Image picture;
    double at = 0;
    if (!m_Decoder->Next(picture, at)) {
        // A negative time marks the end of the video for OnFrame.
        m_ShownUntil = -1;
        return;
    }
    m_ShownUntil = at;
    ++m_FramesShown;
    // The texture is made once and then refilled, also by later videos, so a reference from
    // GetTexture goes on showing the present picture.
    if (!m_Texture) {
        m_Texture = CreateAsset<Texture>(std::move(picture));
    } else {
        m_Texture->SetPixels(std::move(picture));
    }
}

void VideoPlayer::OnFrame() {
    if (m_AnnouncePrepared) {
        m_AnnouncePrepared = false;
        prepareCompleted();
    }
    // Checked after the event, whose listeners may have called Play or Stop.
    if (!m_Playing || !m_Decoder) return;
    // Before :: only types and namespaces are looked up, so this is not the player's own Time().
    m_Time += Time::Delta();
    // Pictures whose time has come are decoded in turn; only the last of them is shown.
    while (m_ShownUntil >= 0 && m_ShownUntil <= m_Time) ShowNext();
    if (m_ShownUntil >= 0) return;
    // The player is put to rest before the event, so that a listener can call Prepare and Play; a
    // reset afterwards would close the file just opened.
    m_Playing = false;
    m_Decoder.reset();
    loopPointReached();
}

void VideoPlayer::OnDestroyed() {
    Stop();
}

void WriteVideo(const std::string& path, int width, int height, int framesPerSecond, int frames,
                const std::function<void(int frame, Image& picture)>& draw) {
    const VideoCodec* codec = VideoCodec::Get();
    if (!codec) throw std::runtime_error("no video codec");
    codec->Write(path, width, height, framesPerSecond, frames, draw);
}

}  // namespace engine
