#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/base/Strings.h"
#include "platform/scene/Component.h"

namespace engine {
class Bundle;
}
class AssetBundleManager;

/// Gives any asset by its resources path: from the bundles, else from the built-in resources. What came from a bundle
/// is destroyed when a main scene loads, unless its path is a keep key.
///
///     Ref<Node> row = ResourcesLoader::Instance()->GetAssetObject<Node>("UI/Home/BuffRow")->Clone(grid);
class ResourcesLoader : public engine::Component {
public:
    using AssetCallback = Action<Ref<engine::Object>>;

    static constexpr float LIMITED_MEMORY_VALUE = 0.33f;

    static Ref<ResourcesLoader> Instance();

    /// Empty, and silent, when there is none of that type. A template is a Node, or any component of its root.
    template <class T>
    Ref<T> GetAssetObject(std::string_view path) {
        return GetAssetObject(path, engine::AssetType::Of<T>()).template As<T>();
    }
    Ref<engine::Object> GetAssetObject(std::string_view path, engine::AssetType type = {});
    /// Loads and caches every asset of the path's bundle.
    Ref<engine::Object> GetAssetObjectFromAssetBundle(std::string_view path, engine::AssetType type = {});

    /// Everything at a path or in the folder of that name. Here the built-in resources come first.
    std::vector<Ref<engine::Object>> GetAssetObjectAll(std::string_view path, engine::AssetType type = {});
    template <class T>
    std::vector<Ref<T>> GetAssetObjectAll(std::string_view path) {
        std::vector<Ref<T>> assets;
        if (!RequirePath(path, "GetAssetObjectAll<T>()")) return assets;
        for (const auto& asset : GetAssetObjectAll(path, engine::AssetType::Of<T>()))
            assets.push_back(asset.template As<T>());
        return assets;
    }

    /// A path that nothing holds is an error and gives an empty Ref. An empty path is never answered.
    void GetAssetObjectAsync(std::string_view path, AssetCallback onLoaded);
    void AddPreloadAysncQueue(std::string_view path);
    /// Whether the cache has exactly this key; its keys are in lower case.
    bool HasAssetObject(std::string_view path) const { return _AssetDict.contains(path); }

    void AddDontDestoryKey(std::string_view path) { _AssetDontDestoryDict.insert(GetPathLower(path)); }
    void RemoveDontDestoryKey(std::string_view path) { _AssetDontDestoryDict.erase(GetPathLower(path)); }
    void ClearAssetBundleCacheObject();
    void UseCache(bool enable);
    static bool CheckMemoryUsageLimited();

private:
    template <class Value>
    using ByPath = std::unordered_map<std::string, Value, engine::StringHash, std::equal_to<>>;

    void OnCreated() override;
    static bool RequirePath(std::string_view path, std::string_view operation);
    const std::string& GetPathLower(std::string_view path);
    Ref<engine::Object> GetAssetObjectFromDict(const std::string& key) const;
    void AddAssetObjectForDict(const std::string& key, Ref<engine::Object> asset);
    bool IsDontDestoryKey(const std::string& key) const { return _AssetDontDestoryDict.contains(key); }
    Ref<engine::Object> LoadWholeBundle(Ref<engine::Bundle> bundle, const std::string& key, engine::AssetType type);
    std::vector<Ref<engine::Object>> GetAssetObjectAllFromAssetBundle(std::string_view path, engine::AssetType type);
    Task GetAssetObjectAsyncFromAssetBundle(std::string path, AssetCallback onLoaded);
    Task GetAssetObjectAsyncFromResources(std::string path, AssetCallback onLoaded);
    Task IPreLoadAysncUpdate();

    static inline Ref<ResourcesLoader> _Instance;

    ByPath<Ref<engine::Object>> _AssetDict;
    std::unordered_set<std::string> _AssetDontDestoryDict;
    ByPath<std::string> _AssetPathLowerDict;
    bool _UseCacheObjectToDictionary = true;
    std::deque<std::string> _PreloadAysncQueue;
    bool m_PreloadInFlight = false;
};
