/*
 * Saves the engine's current data folder, points it at a fresh one and restores the saved one on
 * destruction, so instances that overlap must end in the reverse order of their making.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/Files.h"

/// A new, empty folder that is the data folder while this lives, and is then removed.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() {
        std::string name = std::filesystem::temp_directory_path() / "farhold-test-XXXXXX";
        if (!mkdtemp(name.data())) throw engine::FileError("Cannot make " + name);
        m_Folder = name;
        engine::SetDataFolder(m_Folder);
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    ~TemporaryDataFolder() {
        engine::SetDataFolder(m_Previous);
        // With an error code, a failed removal does not throw out of the destructor, which would
        // end the process.
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    const engine::Path& Path() const { return m_Folder; }

private:
    engine::Path m_Previous = engine::DataFolder();
    engine::Path m_Folder;
};
