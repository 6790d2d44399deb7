/*
 * Answers questions about the machine through SDL and the Linux system calls, and passes the
 * clipboard and web addresses on to the desktop. HasDesktop decides whether those two reach the
 * real one; without it, the clipboard lives in g_Clipboard and an opened address is merely
 * announced through UrlOpened.
 */
#include "platform/device/Device.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Time.h"

namespace engine {
namespace {

constexpr std::string_view kOpenableSchemes[] = {"http://", "https://", "mailto:"};

std::string g_Clipboard;

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

bool HasDesktop() {
    // Null until SDL's video is initialised, which counts as no desktop.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && !Time::IsVirtual();
}

}  // namespace

std::string Device::Clipboard() {
    if (!HasDesktop()) return g_Clipboard;
    const SdlMemory<char> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Device::SetClipboard(const std::string& text) {
    g_Clipboard = text;
    if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

bool Device::OpenUrl(const std::string& url) {
    const std::string lower = ToLower(url);
    if (std::ranges::none_of(kOpenableSchemes, [&](std::string_view scheme) { return lower.starts_with(scheme); })) {
        // A query is left out of the log: "page?id=5" shows as "page".
        Log::Warning("\"{}\" is no web address and was not opened", url.substr(0, url.find('?')));
        return false;
    }
    Log::Info("Opening {} in the browser", url.substr(0, url.find('?')));
    if (HasDesktop() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot start the browser: {}", SDL_GetError());
        return false;
    }
    UrlOpened()(url);
    return true;
}

Event<std::string>& Device::UrlOpened() {
    static Event<std::string> opened;
    return opened;
}

int Device::MemoryMegabytes() {
    return SDL_GetSystemRAM();
}
int Device::ProcessorCount() {
    return SDL_GetCPUCount();
}

int64_t Device::UsedMemoryBytes() {
    int64_t totalPages = 0;
    int64_t residentPages = 0;
    // Both figures are in pages, and stay 0 if the file cannot be read. 2000 resident pages of
    // 4096 bytes give 8192000.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

std::string Device::OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return SDL_GetPlatform();
    return std::string(system.sysname) + " " + system.release;
}

std::string Device::Locale() {
    const SdlMemory<SDL_Locale> locale(SDL_GetPreferredLocales(), &SDL_free);
    // SDL ends its list with an entry that has no language, so an empty list is caught here as
    // well.
    if (!locale || !locale->language || std::string_view(locale->language) == "C") return "en";
    return locale->language + (locale->country ? "_" + std::string(locale->country) : "");
}

}  // namespace engine
