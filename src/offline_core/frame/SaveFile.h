#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/Files.h"

namespace offline {

/// One player's save and the good one before it. Each carries a checksum and is replaced in a single step.
class SaveFile {
public:
    struct Loaded {
        bool found = false;    ///< A save was accepted.
        bool damaged = false;  ///< A save was set aside.
    };

    explicit SaveFile(engine::Path path) : m_Path(std::move(path)) {}

    /// Claims the folder for this process until the object dies; false when another process holds it.
    bool Lock();
    /// Offers the newest save to `accept`, then the previous one. A save that is corrupt or declined is set aside. A
    /// complete save that a power cut left beside the others, before it was put in their place, is the newest.
    Loaded Load(const std::function<bool(const std::string&)>& accept) const;
    /// False, with the reason logged, when the disk does not take it; the save before is then the one that the next
    /// start loads.
    bool Write(const std::string& content) const;

private:
    engine::Path PreviousPath() const { return m_Path.string() + ".previous"; }
    engine::Path NextPath() const { return m_Path.string() + ".next"; }
    /// Makes the written `.next` the save, and the save the previous one; `placed` is set once the save is in place.
    /// Throws at a rename or a sync that fails.
    void PutNextInPlace(bool* placed = nullptr) const;
    /// Undoes a write that failed, so that the save before is the newest again.
    void TakeBack(bool placed) const;
    void PutNextInPlaceAfterACut() const;

    engine::Path m_Path;
    std::optional<engine::FileLock> m_Lock;
};

}  // namespace offline
