/*
 * Opens the game core's shared library once and looks up its entries by name. FindEntry and
 * HasEntry both call Open first, so either may throw NotSupported, and a path set after a
 * successful opening changes nothing.
 */
#include "client/core_bridge/CoreLibrary.h"

#include <dlfcn.h>

#include <filesystem>

#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Entry.h"

namespace {

std::string chosenPath;
std::string openedPath;
void* library = nullptr;

std::string OfflineCorePath() {
    Dl_info client{};
    // The address of a variable in this file leads to the binary that holds it, and so to the
    // folder where the core is expected.
    dladdr(&library, &client);
    return std::filesystem::path(client.dli_fname)
        .replace_filename(fmt::format("lib{}.so", SysPluginBase::PlatformDllName));
}

}  // namespace

void CoreLibrary::SetPath(std::string path) {
    chosenPath = std::move(path);
}

void CoreLibrary::Open() {
    if (library) return;
    // An absolute path, so that a bare file name is not searched for among the system's libraries.
    const std::string path = std::filesystem::absolute(chosenPath.empty() ? OfflineCorePath() : chosenPath);
    // RTLD_NOW makes an unresolved function fail here rather than at its first call; RTLD_LOCAL
    // keeps the core's symbols from libraries loaded later.
    library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw NotSupported(fmt::format("Unable to load the game core: {}", dlerror()));
    openedPath = path;
}

bool CoreLibrary::HasEntry(const char* name) {
    Open();
    return dlsym(library, name) != nullptr;
}

void* core_api::FindEntry(const char* name) {
    CoreLibrary::Open();
    if (void* entry = dlsym(library, name)) return entry;
    throw NotSupported(fmt::format("{} is not a game core: it has no entry '{}'", openedPath, name));
}

void core_api::ReportBoundaryFault(const char* name) noexcept {
    engine::ReportFault(name, nullptr);
}
