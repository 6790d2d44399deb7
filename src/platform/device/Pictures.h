#pragma once

#include <string>
#include <vector>

namespace engine {

/// The player's own pictures on this machine, and its cameras.
class Pictures {
public:
    /// The folder of the player's pictures: $XDG_PICTURES_DIR, else ~/Pictures. A test may set another.
    static std::string Folder();
    static void SetFolder(std::string folder);

    /// The pictures directly in the folder, then those of each subfolder one level deep, by full path. A file is a
    /// picture when its name holds "jpg", "jpeg" or "png" (in either case) and not "meta". A missing folder lists
    /// nothing; a folder that cannot be read lists what was found before, and `error` says why.
    static std::vector<std::string> List(const std::string& folder, std::string* error = nullptr);

    /// The cameras that can take a picture. This machine's build has no camera capture, so there are none.
    static int CameraCount() { return 0; }
};

}  // namespace engine
