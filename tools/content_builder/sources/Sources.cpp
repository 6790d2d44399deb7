/*
 * Walks a folder tree once at construction and answers searches from the sorted names it kept.
 * Find matches those names as text and returns paths to be read later. Fingerprint builds on Find
 * but asks the disk for sizes and times at each call, so files created after construction stay
 * unseen by both.
 */
#include "content_builder/sources/Sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace builder {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its size was taken ends the read early and throws here, instead of
    // returning trailing zero bytes.
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

Sources::Sources(fs::path root) : m_Root(std::move(root)) {
    for (const auto& entry : fs::recursive_directory_iterator(m_Root)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        m_Names.push_back(entry.path().lexically_relative(m_Root).string());
    }
    std::ranges::sort(m_Names);
}

std::vector<Source> Sources::Find(std::string_view folder, std::string_view ending) const {
    // The slash keeps "tables" from matching "tables2/a.csv"; an empty folder matches every name.
    const std::string prefix = folder.empty() ? "" : fmt::format("{}/", folder);
    std::vector<Source> found;
    for (const std::string& name : m_Names) {
        if (name.starts_with(prefix) && name.ends_with(ending)) {
            found.push_back({m_Root / name, name.substr(prefix.size())});
        }
    }
    return found;
}

std::string Sources::Fingerprint(std::string_view folder) const {
    std::string listing;
    for (const Source& source : Find(folder)) {
        listing += fmt::format("{} {} {}\n", source.name.string(), fs::file_size(source.file),
                               fs::last_write_time(source.file).time_since_epoch().count());
    }
    return std::to_string(std::hash<std::string>{}(listing));
}

}  // namespace builder
