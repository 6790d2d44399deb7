/*
 * Builds a full path from a relative one and a kind of root, and reads the text behind a path or
 * an address while the caller waits.
 */
#include "client/content/table_files/DataLoaderCommon.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/net/WebRequest.h"

using engine::Log;

std::string DataLoaderCommon::GetLoadPath(std::string_view pathName, LoadPathType pathType) {
    switch (pathType) {
        case LoadPathType::STREAMING_ASSETS: return engine::StreamingFolder() / pathName;
        case LoadPathType::PERSISTENT_DATA: return engine::DataFolder() / pathName;
        case LoadPathType::TEMPORARY_CACHE: return engine::TemporaryFolder() / pathName;
        case LoadPathType::FILE_ASSET: return fmt::format("{0}/{1}", engine::ContentRoot().string(), pathName);
        // Covers EDITOR_ASSET: "tables/a.xml" becomes "Assets/tables/a.xml".
        default: return fmt::format("Assets/{0}", pathName);
    }
}

Maybe<std::string> DataLoaderCommon::GetFileText(const std::string& filePath) {
    // The scheme separator alone decides: text containing "://" goes through WebRequest, the rest
    // is read as a file.
    if (!engine::Contains(filePath, "://")) {
        Log::Debug("[DataLoaderCommon] Load File ReadAllText. {}", filePath);
        return engine::ReadTextFile(filePath);
    }
    Log::Debug("[DataLoaderCommon] Load WWW. {}", filePath);
    engine::WebRequest request = engine::WebRequest::Get(filePath);
    if (!request.Block(LOADING_MAX_TIME)) {
        Log::Error("[DataLoaderCommon] Failed! Load WWW is long time. Path : {}", filePath);
        return {};
    }
    Log::Debug("[DataLoaderCommon] Load WWW done. Path : {}", filePath);
    // A request that ends in time but fails gives an empty text, not Nothing, so callers must test
    // for both.
    return request.Succeeded() ? request.Text() : "";
}
