#include <chrono>

#include "Figure.h"
#include "platform/base/Files.h"
#include "support/CoreSession.h"

// A save of a started world as the offline core makes it, whole: written and synced beside the old one, put in place by
// two renames, and the folder synced after them, so that a power cut cannot undo them. `save.folder_sync_ms` is that
// last sync on its own: what it adds to each save.
FIGURE_ONCE(SaveWrite, "save.write_ms", 40) {
    CoreSession session;
    session.Boot();
    const engine::Path folder = engine::DataFolder() / "saves";
    engine::Path save;
    for (const std::string& name : engine::ListFiles(folder)) {
        if (name.ends_with(".save")) save = folder / name;
    }
    const std::string bytes = engine::ReadFile(save);
    const engine::Path next = save.string() + ".next", previous = save.string() + ".previous";
    double syncSeconds = 0;
    for (auto _ : state) {
        engine::WriteFile(next, bytes);
        std::filesystem::rename(save, previous);
        std::filesystem::rename(next, save);
        const auto syncStart = std::chrono::steady_clock::now();
        engine::SyncFolderOf(save);
        syncSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - syncStart).count();
    }
    state.counters["save.folder_sync_ms"] = syncSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["save.kb"] = static_cast<double>(bytes.size()) / 1024;
}
