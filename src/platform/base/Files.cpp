/*
 * Reads and writes whole files through POSIX descriptors and keeps the two root folders from which
 * the other folders are derived. A write goes to a temporary file beside the target, is synced if
 * asked, and then takes the target's name by a rename. System errors become FileError by way of
 * one helper that reads errno, so nothing may disturb errno between the failing call and that
 * helper. The root folders are plain shared settings without a lock.
 */
#include "platform/base/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Owns a descriptor, which is -1 when opening failed, so users check it first. The mode 0644
// matters just where O_CREAT is among the flags.
struct OpenFile {
    OpenFile(const Path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    int descriptor;
};

// The default argument reads errno at the place of the call. A caller that cleans up first has to
// save the code and pass it.
FileError Failure(std::string_view action, const Path& path, int code = errno) {
    return FileError("cannot " + std::string(action) + " " + path.string() + ": " +
                     std::generic_category().message(code));
}

void MakeFolderOf(const Path& file) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) throw Failure("make the folder of", file, error.value());
}

// One write may take just part of the bytes, so the rest is offered again. On false, errno tells
// why if the write itself failed.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// For "save.json", process 812 and serial 3 this gives "save.json.812-3.tmp".
// RemoveLeftTemporaries takes the same form apart, so the two must change together.
Path TemporaryFor(const Path& path, pid_t writer, unsigned serial) {
    return path.string() + "." + std::to_string(writer) + "-" + std::to_string(serial) + ".tmp";
}

/// A writer that is killed leaves its temporary file beside the one it was writing. Those of writers that are gone are
/// removed; those of one that still runs are its own business.
void RemoveLeftTemporaries(const Path& path) {
    const std::string prefix = path.filename().string() + ".";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
        const std::vector<std::string> parts = Split(name.substr(prefix.size(), name.size() - prefix.size() - 4), '-');
        const std::optional<int> writer = parts.size() == 2 ? TryParse<int>(parts[0]) : std::nullopt;
        // Zero and negative numbers would address process groups in kill. This process's own files
        // are spared, as another thread may be writing one.
        if (!writer || *writer <= 0 || !TryParse<unsigned>(parts[1]) || *writer == getpid()) continue;
        // Signal 0 sends nothing and just tests for the process. Other errors, such as EPERM, mean
        // that it exists, so its file stays.
        if (kill(*writer, 0) != 0 && errno == ESRCH) unlink(entry.path().c_str());
    }
}

Path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path in the variable is ignored, and the folder under HOME is used.
    if (data && data[0] == '/') return Path(data) / "farhold";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/farhold";
}

// A function's static is built at first use, so other static initializers may ask for it in any
// order.
Path& ContentRootSetting() {
    static Path folder = ExecutableFolder() / "content";
    return folder;
}

Path& DataFolderSetting() {
    static Path folder = DefaultDataFolder();
    return folder;
}

}  // namespace

bool FileExists(const Path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string ReadFile(const Path& path) {
    const OpenFile file(path, O_RDONLY);
    struct stat status{};
    if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0) throw Failure("read", path);
    // Opening a folder for reading succeeds, so it has to be refused here.
    if (!S_ISREG(status.st_mode)) throw Failure("read", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    // One byte spare, so that the end is seen without growing.
    std::string bytes(status.st_size + 1, '\0');
    size_t size = 0;
    // A file of 10 bytes gets a buffer of 11: the first read gives 10, the second finds the end
    // and gives 0. A full buffer must grow before the next read, since a read of no bytes would
    // also give 0 and look like the end.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.descriptor, &bytes[size], bytes.size() - size))) {
        if (count < 0) throw Failure("read", path);
        size += count;
        if (size == bytes.size()) bytes.resize(size * 2 + 4096);
    }
    bytes.resize(size);
    return bytes;
}

std::optional<std::string> TryReadFile(const Path& path) {
    if (!FileExists(path)) return std::nullopt;
    try {
        return ReadFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::string ReadTextFile(const Path& path) {
    std::string text = ReadFile(path);
    text.erase(0, text.size() - utf8::WithoutByteOrderMark(text).size());
    return text;
}

void WriteFile(const Path& path, std::string_view bytes, Durability durability) {
    // Counts up across threads, so that two writes of the same path at once use different
    // temporary files.
    static std::atomic<unsigned> serial;
    MakeFolderOf(path);
    RemoveLeftTemporaries(fs::absolute(path));
    const Path temporary = TemporaryFor(path, getpid(), ++serial);
    const bool synced = durability == Durability::Synced;
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The order matters: the bytes reach the disk before the rename, or a power cut could leave
    // the new name on a file without its contents.
    if (file.descriptor < 0 || !WriteAll(file.descriptor, bytes) || (synced && fsync(file.descriptor) != 0) ||
        rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved now because unlink may overwrite errno.
        const int code = errno;
        unlink(temporary.c_str());
        throw Failure("write", path, code);
    }
    if (synced) SyncFolderOf(path);
}

void SyncFolderOf(const Path& path) {
    const Path folder = fs::absolute(path).parent_path();
    const OpenFile opened(folder, O_RDONLY | O_DIRECTORY);
    // A file system that cannot sync a folder says EINVAL: its renames are as durable as they will be.
    if (opened.descriptor < 0 || (fsync(opened.descriptor) != 0 && errno != EINVAL)) throw Failure("sync", folder);
}

bool RemoveFile(const Path& path) {
    return unlink(path.c_str()) == 0;
}

// A failure is ignored and leaves the file where it was. An earlier ".damaged" file of that name
// is replaced.
void SetAside(const Path& path) {
    std::error_code error;
    fs::rename(path, path.string() + ".damaged", error);
}

std::vector<std::string> ListFiles(const Path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // Joining an empty name adds the separator if it is missing: "a/b" and "a/b/" both give 4, so
    // the names start without a slash.
    const size_t prefixSize = (folder / "").native().size();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().native().substr(prefixSize));
    }
    std::ranges::sort(names);
    return names;
}

bool IsSafeRelativePath(std::string_view name) {
    // Backslashes count as separators as well, and a second character ':' is refused as a drive.
    // Just whole parts equal to ".." are refused, so "a..b" passes.
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find('\0') != name.npos) return false;
    if (name.size() > 1 && name[1] == ':') return false;
    return std::ranges::count(SplitAny(name, "/\\"), "..") == 0;
}

Path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}
const Path& ContentRoot() {
    return ContentRootSetting();
}
void SetContentRoot(Path folder) {
    // Made absolute now, so that a later change of the working directory does not move it.
    ContentRootSetting() = fs::absolute(folder);
}
Path ResourcesFolder() {
    return ContentRoot() / "Resources";
}
Path StreamingFolder() {
    return ContentRoot() / "Streaming";
}
const Path& DataFolder() {
    return DataFolderSetting();
}
void SetDataFolder(Path folder) {
    DataFolderSetting() = fs::absolute(folder);
}
Path TemporaryFolder() {
    return DataFolder() / "Temporary";
}

std::optional<std::string> WhyNotWritable(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error.message();
    const Path probe = folder / ".write-check";
    std::optional<std::string> cause;
    {
        const OpenFile file(probe, O_WRONLY | O_CREAT | O_TRUNC);
        if (file.descriptor < 0) return std::generic_category().message(errno);
        // The sync is part of the trial, as a write may succeed in the cache and fail when it goes
        // to the disk.
        if (!WriteAll(file.descriptor, "farhold\n") || fsync(file.descriptor) != 0) {
            cause = std::generic_category().message(errno);
        }
    }
    unlink(probe.c_str());
    return cause;
}

std::optional<FileLock> FileLock::TryAcquire(const Path& lockFile) {
    MakeFolderOf(lockFile);
    OpenFile file(lockFile, O_RDWR | O_CREAT);
    if (file.descriptor < 0) throw Failure("open", lockFile);
    if (flock(file.descriptor, LOCK_EX | LOCK_NB) != 0) return std::nullopt;
    // The lock lasts as long as the descriptor is open. Taking it out of `file` keeps that
    // destructor from closing it and so dropping the lock.
    return FileLock(std::exchange(file.descriptor, -1));
}

FileLock::FileLock(FileLock&& other) noexcept : m_Descriptor(std::exchange(other.m_Descriptor, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    // A lock held before passes to `other` and is released when that is destroyed.
    std::swap(m_Descriptor, other.m_Descriptor);
    return *this;
}

FileLock::~FileLock() {
    if (m_Descriptor >= 0) close(m_Descriptor);
}

}  // namespace engine
