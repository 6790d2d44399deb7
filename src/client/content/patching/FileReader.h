#pragma once

#include <string>
#include <string_view>

#include "platform/base/Maybe.h"

/// Reads content files from the cache or from the application's copy, by their relative paths.
class FileReader {
public:
    static std::string GetFilePath(std::string_view assetPath, bool fromCache);
    static bool HasFile(std::string_view assetPath, bool fromCache);
    /// Empty when the file is missing.
    static std::string GetLocalFileText(std::string_view assetPath, bool fromCache);
    /// For AssetBundleConfig and XmlConfig. A file that does not parse or validate counts as missing.
    template <class Config>
    static Maybe<Config> GetLocalFile(std::string_view assetPath, bool fromCache);
};
