/*
 * Finds picture files by name in a folder and its direct subfolders, and reports file system
 * failures as text instead of throwing. `List` makes two passes over the folder, one for files and
 * one for subfolders, with the same helper reading each folder.
 */
#include "platform/device/Pictures.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// Empty means no override, so `SetFolder("")` goes back to the environment.
std::string& OverriddenFolder() {
    static std::string folder;
    return folder;
}

// The kind may stand anywhere in the name: "a.jpg.bak" passes, while "metal.png" is refused for
// its "meta".
bool IsPictureName(const std::string& name) {
    if (name.find("meta") != std::string::npos) return false;
    for (const char* kind : {"jpg", "JPG", "jpeg", "JPEG", "png", "PNG"}) {
        if (name.find(kind) != std::string::npos) return true;
    }
    return false;
}

/// Appends the pictures directly in `folder`; false, with the reason, when it cannot be read.
bool AddPicturesIn(const std::filesystem::path& folder, std::vector<std::string>& pictures, std::string* error) {
    std::error_code failure;
    // A failed increment sets `failure` and ends the walk, hence the check after the loop.
    for (std::filesystem::directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        if (entry->is_regular_file(failure) && IsPictureName(entry->path().filename().string()))
            pictures.push_back(entry->path().string());
    }
    if (failure && error) *error = failure.message();
    return !failure;
}

}  // namespace

std::string Pictures::Folder() {
    if (!OverriddenFolder().empty()) return OverriddenFolder();
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) return pictures;
    const char* home = std::getenv("HOME");
    // Without HOME this gives "./Pictures".
    return (std::filesystem::path(home ? home : ".") / "Pictures").string();
}

void Pictures::SetFolder(std::string folder) {
    OverriddenFolder() = std::move(folder);
}

std::vector<std::string> Pictures::List(const std::string& folder, std::string* error) {
    std::vector<std::string> pictures;
    std::error_code failure;
    if (!std::filesystem::is_directory(folder, failure)) return pictures;
    if (!AddPicturesIn(folder, pictures, error)) return pictures;
    for (std::filesystem::directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        // A subfolder that cannot be read ends the listing, with its reason already in `error`.
        if (entry->is_directory(failure) && !AddPicturesIn(entry->path(), pictures, error)) return pictures;
    }
    if (failure && error) *error = failure.message();
    return pictures;
}

}  // namespace engine
