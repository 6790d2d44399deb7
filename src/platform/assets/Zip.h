#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of files, by name.
using ZipEntries = std::map<std::string, std::string>;

/// The same entries always give the same archive.
std::string PackZip(const ZipEntries& entries);
/// Throws ParseError when the archive is damaged or unreasonably large; `fileName` is only for its message.
ZipEntries UnpackZip(std::string_view archive, std::string_view fileName);

}  // namespace engine
