#pragma once

// Assets by path. Paths ignore letter case, slash direction and the file's extension. Each file is decoded once and
// gives the same object until that is destroyed. See docs/content.md.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"

namespace engine {

/// Which of the files at a path a load wants.
struct AssetType {
    /// Gives the object, or the component of a template's root that is of the type, or nothing.
    Ref<Object> (*select)(const Ref<Object>& asset) = nullptr;

    template <class T>
    static AssetType Of();
    Ref<Object> Select(const Ref<Object>& asset) const { return select && asset ? select(asset) : asset; }
};

/// The form in which paths are compared: lower case, trimmed, forward slashes.
std::string AssetKey(std::string_view path);

/// From the built-in resources only. Empty, and silent, when there is none of the type.
Ref<Object> LoadBuiltIn(std::string_view path, AssetType type = {});
/// Everything at the path or in the folder of that name, sorted by file name.
std::vector<Ref<Object>> LoadAllBuiltIn(std::string_view path, AssetType type = {});
/// Whether a file is there, without decoding it.
bool HasBuiltIn(std::string_view path);

/// For one asset's reference to another: from the bundles that are open, else from the built-in resources.
Ref<Object> LoadAsset(std::string_view path, AssetType type = {});
/// Decodes the files at these paths ahead of their loads, as LoadAsset finds them; those of a slow format, such as
/// pictures, on several cores at once. For a window about to show many pictures, or an atlas's other pages.
void PreloadAssets(std::span<const std::string> paths);
/// The undecoded bytes of a file, named with its extension, looked for like LoadAsset.
std::optional<std::string> ReadAssetFile(std::string_view fileName);
/// The names, with extensions and in their own case, of the built-in files below a folder; sorted.
std::vector<std::string> ListBuiltInFiles(std::string_view folder);

/// Destroys what a load gave, at once: an asset, a template, or the template of a component.
void DestroyAsset(const Ref<Object>& asset);

template <class T>
Ref<T> LoadBuiltIn(std::string_view path) {
    return LoadBuiltIn(path, AssetType::Of<T>()).template As<T>();
}

template <class T>
Ref<T> LoadAsset(std::string_view path) {
    return LoadAsset(path, AssetType::Of<T>()).template As<T>();
}

namespace detail {
/// The first component that `accepts` takes, when `asset` is a node.
Ref<Object> FindRootComponent(const Ref<Object>& asset, bool (*accepts)(const Object&));
}  // namespace detail

template <class T>
AssetType AssetType::Of() {
    return {[](const Ref<Object>& asset) {
        const auto accepts = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        return accepts(*asset) ? asset : detail::FindRootComponent(asset, accepts);
    }};
}

}  // namespace engine
