/*
 * Turns a player's id into an address, downloads from it and decodes the bytes into a texture. The
 * download by id builds its address with UrlOf and goes on to the download by address, which ends
 * in `done` with a picture or in a message. A failed request and bytes that do not decode end
 * alike, as both leave the picture empty.
 */
#include "client/ui/widgets/portraits/HeadImages.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/publisher_sdk/PublisherSettings.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "platform/base/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Image.h"

namespace {

/// Keeps the network-wait veil up for as long as it lives, also in a task that is abandoned, and ends no wait of
/// another part's, as that of another portrait's download.
class Veil {
public:
    Veil() { m_Waits.Start(true); }
    Veil(const Veil&) = delete;
    ~Veil() {
        // The manager may be gone before the veil is; then there is no wait left to end.
        if (m_Manager) m_Waits.End();
    }

private:
    Ref<TimeoutManager> m_Manager = &TimeoutManager::Instance();
    TimeoutManager::Waits m_Waits;
};

}  // namespace

std::string HeadImages::UrlOf(int64_t playerId) {
    if (!Lord_Head::gUsingURL) return AvatarUrl(playerId);
    const std::string& host = storageHost.empty() ? PublisherSettings::Get().storageHost : storageHost;
    if (host.empty()) return {};
    return engine::Compose("{0}/{1}/{2}/{3}/{4}/{5}/player{6}.jpg", host + "/storage/protracted", Lord_Head::sGameID,
                           Lord_Head::lGameID, 2019, "0706", 19, static_cast<int32_t>(playerId));
}

std::string HeadImages::AvatarUrl(int64_t playerId) {
    const std::string address = SysPlugin::Sys_GameConfig_GetAvatarDownloadUrl();
    return address.empty() ? "" : engine::Concat(address, "?player=", static_cast<int32_t>(playerId));
}

Task HeadImages::Download(int64_t playerId, Action<Picture> done) {
    return Download(UrlOf(playerId), engine::Compose("Lord_Head {0} request.error", playerId), done);
}

// The strings are taken by value, since the coroutine still reads them after its caller has moved
// on.
Task HeadImages::Download(std::string url, std::string failure, Action<Picture> done) {
    // With no address the task ends before the veil goes up, with neither a message nor a call of
    // `done`.
    if (url.empty()) co_return;
    const Veil veil;
    engine::WebRequest request = engine::WebRequest::Get(url);
    co_await request.Finished();
    if (!request.Succeeded()) engine::Log::Warning("{0}", request.Error());
    const Picture picture = request.Succeeded() ? Decode(request.Body(), url) : nullptr;
    picture ? done(picture) : Msg::Show(failure);
}

HeadImages::Picture HeadImages::Decode(std::string_view bytes, std::string_view name, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    try {
        return MakeShared<engine::Texture>(engine::Image::Decode(bytes, name, kMostPixels));
    } catch (const engine::ImageError& error) {
        engine::Log::Warning("{0}", error.what());
        // ImageTooLarge arrives here as an ImageError, so the cast tells a picture with too many
        // pixels from bytes that are no picture.
        if (tooLarge) *tooLarge = dynamic_cast<const engine::ImageTooLarge*>(&error) != nullptr;
        return nullptr;
    }
}
