#include "offline_core/frame/SaveFile.h"

#include "platform/base/Hash.h"
#include "platform/base/Log.h"

namespace offline {
namespace {

std::string HeaderFor(std::string_view content) {
    return fmt::format("farhold-save 1 {:08x}\n", engine::Crc32(content));
}

std::optional<std::string> ReadChecked(const engine::Path& path) {
    const std::optional<std::string> file = engine::TryReadFile(path);
    const std::size_t headerSize = HeaderFor("").size();
    if (!file || file->size() < headerSize) return std::nullopt;
    std::string content = file->substr(headerSize);
    if (!file->starts_with(HeaderFor(content))) return std::nullopt;
    return content;
}

}  // namespace

bool SaveFile::Lock() {
    m_Lock = engine::FileLock::TryAcquire(m_Path.parent_path() / "lock");
    return m_Lock.has_value();
}

SaveFile::Loaded SaveFile::Load(const std::function<bool(const std::string&)>& accept) const {
    Loaded loaded;
    for (const engine::Path& path : {NextPath(), m_Path, PreviousPath()}) {
        if (!engine::FileExists(path)) continue;
        const std::optional<std::string> content = ReadChecked(path);
        loaded.found = content && accept(*content);
        if (loaded.found) {
            if (path == NextPath()) PutNextInPlaceAfterACut();
            break;
        }
        engine::Log::Warning("The save {} is damaged and has been set aside", path.string());
        engine::SetAside(path);
        loaded.damaged = true;
    }
    return loaded;
}

bool SaveFile::Write(const std::string& content) const {
    bool written = false, placed = false;
    try {
        // The new save is complete on the disk before the old one moves, so at any moment one of the three is good.
        engine::WriteFile(NextPath(), HeaderFor(content) + content);
        written = true;
        PutNextInPlace(&placed);
        return true;
    } catch (const std::runtime_error& error) {
        engine::Log::Error("The game could not be saved: {}", error.what());
        if (written) TakeBack(placed);
        return false;
    }
}

void SaveFile::PutNextInPlace(bool* placed) const {
    if (engine::FileExists(m_Path)) std::filesystem::rename(m_Path, PreviousPath());
    std::filesystem::rename(NextPath(), m_Path);
    if (placed) *placed = true;
    // Until then a power cut may undo the renames, and leave the newest save only in `.next`.
    engine::SyncFolderOf(m_Path);
}

void SaveFile::TakeBack(bool placed) const {
    // The caller goes back to the save before, so the next start must not find this one: not in `.next`, which it
    // prefers, and not in place of the one before.
    std::error_code ignored;
    if (placed) {
        if (engine::FileExists(PreviousPath())) {
            std::filesystem::rename(PreviousPath(), m_Path, ignored);
        } else {
            std::filesystem::remove(m_Path, ignored);
        }
    }
    std::filesystem::remove(NextPath(), ignored);
    if (std::filesystem::exists(NextPath(), ignored)) {
        engine::Log::Error("The save {} that failed could not be removed", NextPath().string());
    }
}

void SaveFile::PutNextInPlaceAfterACut() const {
    try {
        PutNextInPlace();
    } catch (const std::runtime_error& error) {
        // It is loaded all the same, and the next save replaces it.
        engine::Log::Warning("The save {} could not be put in place: {}", NextPath().string(), error.what());
    }
}

}  // namespace offline
