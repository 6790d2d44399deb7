#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/base/Files.h"

/// A folder that the process really cannot write, whoever it runs as: a mount that only this process sees, in a mount
/// namespace of its own, and that goes when this does. It tests false where the process may not mount (it needs root).
class PrivateMount {
public:
    /// `folder` with what it holds, read-only.
    static PrivateMount ReadOnly(const engine::Path& folder) {
        PrivateMount mount(folder);
        mount.m_Mounted = mount.Isolate() && ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                          ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        return mount;
    }

    /// An empty file system at `folder` with no room left.
    static PrivateMount Full(const engine::Path& folder) {
        PrivateMount mount(folder);
        mount.m_Mounted = mount.Isolate() && ::mount("farhold-full", folder.c_str(), "tmpfs", 0, "size=4k") == 0;
        if (mount.m_Mounted) {
            const std::string page(4096, 'x');
            try {
                for (int i = 0; i < 64; ++i) {
                    engine::WriteFile(folder / ("filler" + std::to_string(i)), page, engine::Durability::Unsynced);
                }
            } catch (const engine::FileError&) {
            }
        }
        return mount;
    }

    PrivateMount(PrivateMount&& other) noexcept : m_Folder(other.m_Folder), m_Mounted(other.m_Mounted) {
        other.m_Mounted = false;
    }
    PrivateMount& operator=(PrivateMount&&) = delete;
    ~PrivateMount() {
        if (m_Mounted) umount2(m_Folder.c_str(), MNT_DETACH);
    }

    explicit operator bool() const { return m_Mounted; }

private:
    explicit PrivateMount(engine::Path folder) : m_Folder(std::move(folder)) {}

    bool Isolate() const {
        std::filesystem::create_directories(m_Folder);
        return unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    engine::Path m_Folder;
    bool m_Mounted = false;
};
