#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content_builder/sources/Sheet.h"

namespace builder {

/// Throws std::runtime_error when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// One file under assets/.
struct Source {
    std::filesystem::path file;
    /// Its path below the folder that was searched.
    std::filesystem::path name;

    std::string Read() const { return ReadFile(file); }
    std::vector<Row> ReadRows() const { return ParseSheet(Read(), file.string()); }
};

/// The files of the assets folder, listed once.
class Sources {
public:
    explicit Sources(std::filesystem::path root);

    /// The files anywhere below `folder` whose names end in `ending`, in name order.
    std::vector<Source> Find(std::string_view folder, std::string_view ending = {}) const;
    /// Changes whenever a file below `folder` is added, removed or touched.
    std::string Fingerprint(std::string_view folder = {}) const;
    const std::filesystem::path& Root() const { return m_Root; }

private:
    std::filesystem::path m_Root;
    std::vector<std::string> m_Names;
};

}  // namespace builder
