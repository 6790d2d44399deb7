/*
 * Keeps the preferences in memory as three maps, one per kind of value, and mirrors them in one
 * JSON file. Access to a value goes through `Current`, which loads the file on first use and again
 * when the data folder changes. Setters only mark a change and `Save` only asks for a write; the
 * write itself comes at the frame's layout phase, on pause, on quit, before a reload or at exit.
 */
#include "platform/device/Preferences.h"

#include <map>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/RecordJson.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

// The transparent comparator lets a `string_view` be looked up without building a string.
template <class T>
using Values = std::map<std::string, T, std::less<>>;

struct Stored {
    Values<int> ints;
    Values<float> floats;
    Values<std::string> strings;

    // Added with + and not ||, which would stop at the first map that held the key.
    bool Remove(const std::string& key) { return ints.erase(key) + floats.erase(key) + strings.erase(key) > 0; }
    FIELDS(ints, floats, strings);
};

Stored g_Stored;
/// The data folder that g_Stored came from.
Path g_Folder;
// Cleared only by a successful write or a reload, so a failed write leaves the change waiting for
// the next save.
bool g_Changed = false;
/// Save was called since the last write.
bool g_SaveAsked = false;

Path File() {
    // Uses `g_Folder` and not `DataFolder()`, so a late save still goes to the folder its values
    // came from.
    return g_Folder / "preferences.json";
}

Stored& Current() {
    if (g_Folder.native() != DataFolder().native()) Preferences::Reload();
    return g_Stored;
}

template <class T>
T Get(const Values<T>& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

template <class T>
void Set(Values<T>& values, std::string_view key, T value) {
    // Setting the value a key already holds marks no change and so costs no write.
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    // Removed from all three maps, so a key that was an int and is now set as a string keeps only
    // the string.
    g_Stored.Remove(std::string(key));
    values.emplace(key, std::move(value));
    g_Changed = true;
}

/// Each value on its own, so that one that does not fit its kind costs only its key.
template <class T>
void ReadSection(const Json& file, std::string_view name, Values<T>& values) {
    const Json* section = file.Find(name);
    if (!section || section->IsNull()) return;
    for (const auto& [key, json] : section->Members()) {
        try {
            if (json.IsNull()) throw ParseError("it is null");
            T value{};
            FromJson(json, value, UnknownMembers::Refuse);
            values.insert_or_assign(key, std::move(value));
        } catch (const ParseError& error) {
            Log::Warning("The preference {} was dropped, so it is back to its default: {}", key, error.what());
            // Marked as changed, so that the next save writes the file without the dropped key.
            g_Changed = true;
        }
    }
}

void Read(const std::string& text) {
    const Json file = ParseJson(text, File().string());
    if (!file.IsObject()) throw ParseError(File().string() + ": it holds no object");
    ReadSection(file, "ints", g_Stored.ints);
    ReadSection(file, "floats", g_Stored.floats);
    ReadSection(file, "strings", g_Stored.strings);
}

void Write() {
    // Cleared even if the write fails, so a full disk is not tried again every frame.
    g_SaveAsked = false;
    if (!g_Changed) return;
    try {
        WriteFile(File(), WriteJson(ToJson(g_Stored), JsonLayout::Indented));
        g_Changed = false;
    } catch (const FileError& error) {
        Log::Error("The preferences were not saved: {}", error.what());
    }
}

void WriteIfAsked() {
    if (g_SaveAsked) Write();
}

// Before the frame is drawn, so that nothing shows a change that is not yet written.
const PhaseWork kWriteAtTheFramesEnd{Phase::Layout, &WriteIfAsked};

/// A save asked for while the application shuts down, after its last frame.
struct WriteAtExit {
    ~WriteAtExit() { WriteIfAsked(); }
} g_WriteAtExit;

}  // namespace

bool Preferences::Has(std::string_view key) {
    const Stored& stored = Current();
    return stored.ints.contains(key) || stored.floats.contains(key) || stored.strings.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(Current().ints, key, fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(Current().floats, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(Current().strings, key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(Current().ints, key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(Current().floats, key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(Current().strings, key, std::string(value));
}

void Preferences::Remove(std::string_view key) {
    if (Current().Remove(std::string(key))) g_Changed = true;
}

void Preferences::RemoveAll() {
    Current() = {};
    g_Changed = true;
}

void Preferences::Save() {
    if (g_Changed) g_SaveAsked = true;
}

void Preferences::Reload() {
    // Must come first, while `g_Folder` and `g_Stored` still belong together.
    WriteIfAsked();
    World::Quitting() += &Write;
    World::Paused() += [](bool) { Write(); };
    g_Folder = DataFolder();
    g_Stored = {};
    g_Changed = false;
    try {
        if (const auto text = TryReadFile(File())) Read(*text);
    } catch (const ParseError& error) {
        Log::Warning("The preferences are damaged and were set aside: {}", error.what());
        // `Read` fills the sections in place, so some may be loaded already when it throws.
        g_Stored = {};
        g_Changed = false;
        SetAside(File());
    }
}

}  // namespace engine
