#pragma once

// Whole-file reading and writing, and the folders of the application. Bytes travel in std::string.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Path = std::filesystem::path;

/// The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// True for a regular file only.
bool FileExists(const Path& path);
/// Throws FileError.
std::string ReadFile(const Path& path);
std::optional<std::string> TryReadFile(const Path& path);
/// ReadFile less any byte-order mark.
std::string ReadTextFile(const Path& path);

/// Whether a write waits for the disk. Only files that can be made again should skip that.
enum class Durability { Synced, Unsynced };

/// Makes the folders, writes a temporary file and renames it: a reader or a crash finds the old bytes or the new,
/// never a part. Throws FileError.
void WriteFile(const Path& path, std::string_view bytes, Durability durability = Durability::Synced);
/// Waits for the disk to hold the names in the folder of `path`, so that a power cut undoes no rename or new file
/// there. WriteFile does it for its own file; a caller that renames files itself calls it after the last rename.
/// Throws a FileError when the folder cannot be synced.
void SyncFolderOf(const Path& path);
/// False when there was nothing to remove, or it could not be.
bool RemoveFile(const Path& path);
/// Renames an unreadable file to "<name>.damaged", so that it is neither used nor lost.
void SetAside(const Path& path);
/// Every file below `folder`, relative to it and sorted; none when it is missing.
std::vector<std::string> ListFiles(const Path& folder);

/// Whether a name from outside stays inside any folder it is joined to: not empty, not rooted, no "..", no NUL.
bool IsSafeRelativePath(std::string_view name);

Path ExecutableFolder();
/// The read-only built content: "content" beside the executable. See docs/content.md.
const Path& ContentRoot();
void SetContentRoot(Path folder);
/// The built-in resources, in ContentRoot().
Path ResourcesFolder();
/// The application's copy of the patchable content, in ContentRoot().
Path StreamingFolder();
/// Where everything that is stored lives: "farhold" in the XDG data folder. It may not exist yet.
const Path& DataFolder();
void SetDataFolder(Path folder);
/// For what may be lost, in DataFolder().
Path TemporaryFolder();
/// Tries to write a small file in `folder`, making the folder if need be, and removes it again. Nothing when that
/// worked; else the cause, such as "Read-only file system". Only the trial tells: the permission bits do not stop root.
std::optional<std::string> WhyNotWritable(const Path& folder);

/// Keeps other processes off a file or folder for as long as it lives.
class FileLock {
public:
    /// Nothing when another holder has it. Makes the lock file; throws FileError when it cannot.
    static std::optional<FileLock> TryAcquire(const Path& lockFile);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();

private:
    explicit FileLock(int descriptor) : m_Descriptor(descriptor) {}

    int m_Descriptor = -1;
};

}  // namespace engine
