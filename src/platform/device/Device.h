#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Event.h"

namespace engine {

inline constexpr std::string_view kApplicationVersion = "1.0.0";

/// The machine that the game runs on. Without a desktop, as in tests, the clipboard is the game's own and no browser
/// is started.
class Device {
public:
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    /// Shows a web or mail address in the player's browser. Any other kind is refused, as it could start a program.
    static bool OpenUrl(const std::string& url);
    static Event<std::string>& UrlOpened();

    static int MemoryMegabytes();
    /// What this process occupies.
    static int64_t UsedMemoryBytes();
    static int ProcessorCount();
    /// The operating system's name and release, such as "Linux 6.1.0-18-amd64".
    static std::string OperatingSystem();
    /// Such as "en_GB"; "en" when the system names none.
    static std::string Locale();
};

}  // namespace engine
