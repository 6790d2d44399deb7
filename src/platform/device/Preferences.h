#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small settings kept in the data folder. They are written by Save, and when the application pauses or quits.
/// Save writes at the end of the frame, before it is drawn, so that the saves of one frame cost one write (each is
/// synced to the disk); it writes at once when the preferences are read again.
/// A key that is missing or holds another kind of value reads as the fallback. A damaged file is set aside.
class Preferences {
public:
    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void Remove(std::string_view key);
    static void RemoveAll();

    /// Does nothing when nothing has changed. A failure is logged.
    static void Save();
    /// Forgets unsaved changes and reads the file again.
    static void Reload();
};

}  // namespace engine
