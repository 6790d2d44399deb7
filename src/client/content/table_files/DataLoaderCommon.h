#pragma once

#include <string>
#include <string_view>

#include "platform/base/Fields.h"
#include "platform/base/Maybe.h"

/// Where a relative path is rooted.
enum class LoadPathType { EDITOR_ASSET, STREAMING_ASSETS, PERSISTENT_DATA, TEMPORARY_CACHE, FILE_ASSET };
ENUM_NAMES(LoadPathType, EDITOR_ASSET, STREAMING_ASSETS, PERSISTENT_DATA, TEMPORARY_CACHE, FILE_ASSET);

/// Paths and blocking reads for the table loaders.
class DataLoaderCommon {
public:
    static constexpr float LOADING_MAX_TIME = 3.0f;

    static std::string GetLoadPath(std::string_view pathName, LoadPathType pathType);
    /// Of a file or an address. Nothing when the address is too slow; throws FileError for a missing file.
    static Maybe<std::string> GetFileText(const std::string& filePath);
};
