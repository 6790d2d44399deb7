#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace offline {

/// One player's save and the good one before it. Each carries a checksum and is replaced in a single step.
class SaveFile {
public:
    struct Loaded {
        bool found = false;    ///< A save was accepted.
        bool damaged = false;  ///< A save was set aside as "<name>.damaged".
    };

    explicit SaveFile(std::filesystem::path path);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// Claims the folder for this process until the object dies; false when another process holds it.
    bool Lock();
    /// Offers the newest save to `accept`, then the previous one. A save that is corrupt or declined is set aside.
    Loaded Load(const std::function<bool(const std::string&)>& accept) const;
    bool Write(const std::string& content) const;

private:
    std::filesystem::path Sibling(const char* suffix) const;

    std::filesystem::path m_Path;
    int m_Lock = -1;
};

}  // namespace offline
