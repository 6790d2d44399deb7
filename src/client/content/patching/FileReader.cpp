/*
 * Resolves a relative content path against the data folder (the cache) or the streaming folder
 * (the application's copy), and reads text or a checked configuration from there. Problems with a
 * configuration's content come back as an empty result, so callers can fall back on another copy.
 */
#include "client/content/patching/FileReader.h"

#include "client/content/patching/ContentConfigs.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/RecordJson.h"

std::string FileReader::GetFilePath(std::string_view assetPath, bool fromCache) {
    return (fromCache ? engine::DataFolder() : engine::StreamingFolder()) / assetPath;
}

bool FileReader::HasFile(std::string_view assetPath, bool fromCache) {
    return engine::FileExists(GetFilePath(assetPath, fromCache));
}

std::string FileReader::GetLocalFileText(std::string_view assetPath, bool fromCache) {
    const std::string path = GetFilePath(assetPath, fromCache);
    if (engine::FileExists(path)) return engine::ReadTextFile(path);
    engine::Log::Debug("[FileReader] GetLocalFile - Not found file !!!!!! {}", path);
    return {};
}

template <class Config>
Maybe<Config> FileReader::GetLocalFile(std::string_view assetPath, bool fromCache) {
    const std::string text = GetLocalFileText(assetPath, fromCache);
    // An existing but empty file ends here too, just like a missing one.
    if (text.empty()) return {};
    try {
        const auto config = engine::ParseJsonAs<Config>(text, assetPath);
        // Validation stays inside the try so that a ParseError it throws is handled like malformed
        // JSON.
        config.Validate();
        return config;
    } catch (const engine::ParseError& error) {
        engine::Log::Warning("[FileReader] Ignoring {}: {}", assetPath, error.what());
        return {};
    }
}

// The template's body is visible only in this source file, so each configuration type used
// elsewhere needs its own instantiation here.
template Maybe<AssetBundleConfig> FileReader::GetLocalFile(std::string_view, bool);
template Maybe<XmlConfig> FileReader::GetLocalFile(std::string_view, bool);
