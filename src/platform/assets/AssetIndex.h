#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Resources.h"

namespace engine {

/// Finds and decodes the files of one origin, the built-in resources or a bundle, by asset path.
class AssetIndex {
public:
    using Reader = std::function<std::string(const std::string& fileName)>;

    AssetIndex() = default;
    /// Indexes with the same `origin` share their decoded objects.
    AssetIndex(std::string origin, const std::vector<std::string>& fileNames, Reader read);

    bool Has(std::string_view path) const { return !FilesAt(path).empty(); }
    Ref<Object> Load(std::string_view path, AssetType type) const;
    std::vector<Ref<Object>> LoadAll(std::string_view path, AssetType type) const;
    /// Empty, with an error logged, when the file cannot be decoded.
    Ref<Object> LoadFile(const std::string& fileName) const;
    /// Decodes these files, as LoadFile would, those of a two-part format on several cores at once. Files that are
    /// decoded already are passed over.
    void Preload(const std::vector<std::string>& fileNames) const;
    /// Preload, but on other cores while this thread goes on: it returns at once, and a load of one of the files
    /// waits for its decoding to end.
    void PreloadInBackground(const std::vector<std::string>& fileNames) const;
    /// The names of the files at a path, with their extensions.
    const std::vector<std::string>& FilesAt(std::string_view path) const;
    /// `fileName` has its extension.
    std::optional<std::string> Read(std::string_view fileName) const;
    std::vector<std::string> FilesBelow(std::string_view folder) const;
    /// Destroys every object that was decoded from these files, and forgets them.
    void DestroyLoaded() const;

private:
    std::string m_Origin;
    /// By the AssetKey of their path.
    std::map<std::string, std::vector<std::string>> m_Files;
    Reader m_Read;
};

}  // namespace engine
