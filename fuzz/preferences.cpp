// The client's own save: the preferences file in the data folder.
#include <unistd.h>

#include <filesystem>

#include "fuzz/Reader.h"
#include "platform/base/Files.h"
#include "platform/device/Preferences.h"

FUZZ_READER(text) {
    // This runs once per process, and the process id in the name keeps fuzzers running side by
    // side out of each other's folder.
    static const engine::Path kFolder = [] {
        const engine::Path folder =
            std::filesystem::temp_directory_path() / ("fuzz-preferences-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        engine::SetDataFolder(folder);
        return folder;
    }();
    // The input before ended by setting "key", so the store is emptied before this input's file is
    // written and Reload reads it.
    engine::Preferences::RemoveAll();
    engine::WriteFile(kFolder / "preferences.json", text, engine::Durability::Unsynced);
    engine::Preferences::Reload();
    (void)engine::Preferences::GetInt("key");
    (void)engine::Preferences::GetFloat("key");
    (void)engine::Preferences::GetString("key");
    engine::Preferences::SetString("key", "value");
}
