// The offline core's save file: its header and checksum, and the two files it falls back between. Each input is
// tried as a whole file and, with a good header, as the content, the newer save first and then the older.
#include <unistd.h>

#include <filesystem>

#include "fuzz/Reader.h"
#include "offline_core/frame/SaveFile.h"
#include "platform/base/Hash.h"
#include "platform/base/Json.h"

FUZZ_READER(text) {
    static const engine::Path kFolder = [] {
        const engine::Path folder = std::filesystem::temp_directory_path() / ("fuzz-save-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        return folder;
    }();
    const engine::Path path = kFolder / "1.save";
    const offline::SaveFile save(path);
    const std::string content(text);
    const auto accept = [&](const std::string& loaded) {
        if (loaded != content) __builtin_trap();
        try {
            const engine::Json json = engine::ParseJson(loaded);
            (void)json.At("time").AsInt64();
            (void)json.At("dice").AsUInt64();
            return true;
        } catch (const engine::ParseError&) {
            return false;
        }
    };
    std::filesystem::remove_all(kFolder);
    engine::WriteFile(path, content, engine::Durability::Unsynced);
    (void)save.Load([](const std::string&) { return true; });
    std::filesystem::remove_all(kFolder);
    if (!save.Write(content) || !save.Write(content)) __builtin_trap();
    (void)save.Load(accept);
}
