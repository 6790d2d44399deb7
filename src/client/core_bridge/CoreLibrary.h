#pragma once

#include <stdexcept>
#include <string>

/// The game core cannot be loaded, or lacks an entry.
class NotSupported : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The shared library that holds the game core. It is opened by the first entry called and never closed.
class CoreLibrary {
public:
    /// Chooses another library than the offline core beside the client. Call it before any entry.
    static void SetPath(std::string path);

    /// Opens the library unless it is open. Throws `NotSupported`, with the path and the reason, when it cannot.
    static void Open();

    static bool HasEntry(const char* name);
};
