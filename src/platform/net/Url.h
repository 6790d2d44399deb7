#pragma once

#include <string>
#include <string_view>

#include "platform/base/Files.h"

namespace engine {

/// Percent-encodes everything but letters, digits, "-._~" and the characters of `keep`.
std::string UrlEncode(std::string_view text, std::string_view keep = {});
std::string UrlDecode(std::string_view text);
/// The "file://" address of a local file or folder.
std::string FileUrl(const Path& path);

}  // namespace engine
