#pragma once

#include <string>
#include <string_view>

#include "platform/base/Delegate.h"
#include "platform/base/Format.h"
#include "platform/base/Shared.h"
#include "platform/base/Task.h"
#include "platform/render/Texture.h"

/// Fetches the pictures that players have uploaded in place of a portrait.
class HeadImages {
public:
    /// A picture goes when the last who holds it does.
    using Picture = Shared<engine::Texture>;

    /// The publisher's file server, with no path; while it is empty, the one of the publisher's settings. While both
    /// are, nothing is fetched from it.
    static inline std::string storageHost;

    /// On the file server or, when Lord_Head::gUsingURL is off, at AvatarUrl. Empty when that is not set up.
    static std::string UrlOf(int64_t playerId);
    /// At the address in the core's configuration.
    static std::string AvatarUrl(int64_t playerId);
    /// Behind the network-wait veil. When no picture comes, the player is shown `failure` and `done` is not called.
    static Task Download(std::string url, std::string failure, Action<Picture> done);
    static Task Download(int64_t playerId, Action<Picture> done);
    /// Empty, with a warning logged, for what is no picture or one of more than kMostPixels; `tooLarge`, when given,
    /// tells which.
    static Picture Decode(std::string_view bytes, std::string_view name, bool* tooLarge = nullptr);
    /// A portrait is drawn at most some 512 pixels a side on the largest screens; a picture of four times its sides
    /// is kept, a bigger one would only cost memory.
    static constexpr int64_t kMostPixels = int64_t{2048} * 2048;
    static std::string PortraitPath(std::string_view iconName) {
        return engine::Compose("Icons/Portrait/{0}.png", iconName);
    }
};
