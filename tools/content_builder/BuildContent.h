#pragma once

#include <filesystem>

namespace builder {

struct BuildOptions {
    std::filesystem::path assets;
    /// Belongs to the builder: files in it that the sources do not account for are deleted.
    std::filesystem::path out;
    /// An earlier content folder. With it, "<out>/Server" becomes the update for the games that have that one.
    std::filesystem::path newerThan{};
};

/// Brings the content folder up to date and returns how many products had to be made. Intermediate products are kept
/// beside it, in "<out>.work". Throws at a mistake in the sources.
int BuildContent(const BuildOptions& options);

}  // namespace builder
