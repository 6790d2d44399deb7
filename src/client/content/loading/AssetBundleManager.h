#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "client/content/patching/ContentConfigs.h"
#include "platform/assets/BundleManifest.h"
#include "platform/scene/Component.h"

namespace engine {
class Bundle;
class BundleFetch;
}  // namespace engine

struct AssetBundleQueueData {
    std::string Path;
    ::AssetBundleData AssetBundleData;
    Action<Ref<engine::Bundle>> OnLoadedCallback;
};

/// Opens the bundle that holds a resources path, from the cache where that is newer than the application's copy.
/// Bundles close at the end of the frame; what was loaded from them stays. Before SetUp it finds nothing.
class AssetBundleManager : public engine::Component {
public:
    using BundleCallback = Action<Ref<engine::Bundle>>;

    static constexpr uint32_t ASSET_BUNDLE_DEFAULT_VERSION = kDefaultContentVersion;
    static constexpr double ASSET_BUNDLE_LOAD_MAX_TIME = 3.0;

    static Ref<AssetBundleManager> Instance();

    void SetUp();
    uint32_t GetAssetBundleVersion() const;

    /// Paths are in lower case, with forward slashes and no extension.
    Ref<engine::Bundle> LoadAssetBundleUseSync(const std::string& resourcesPath);
    /// Only files the request. `onLoaded` gets nothing, at once, when no bundle holds the path.
    Task LoadAssetBundleUseAsync(std::string resourcesPath, BundleCallback onLoaded);
    bool CheckAsyncLoadingByResourcesPath(const std::string& path) const;
    bool IsExistForAsyncQueue(const std::string& path) const;

private:
    using OpenBundles = std::map<std::string, Ref<engine::Bundle>>;

    void OnDestroyed() override;
    void LoadAssetBundleManifest();
    void LoadAssetBundleDataConfig();

    bool CheckAssetBundleFindCache(const std::string& name) const { return _ABCacheCheckTable.ValueOr(name); }
    const AssetBundleData* GetAssetBundleDataByResourcesPath(const std::string& path) const;
    const AssetBundleData* GetAssetBundleDataByName(const std::string& name) const;
    const engine::BundleManifest& GetAssetBundleManifest(const std::string& name) const;
    std::string GetAssetBundleUrl(const std::string& name) const;
    /// Null also when bundles are not in use.
    const AssetBundleData* FindLoadable(const std::string& resourcesPath) const;

    Ref<engine::Bundle> OpenForThisFrame(const std::string& name);
    static Ref<engine::Bundle> LoadCacheAssetBundle(const std::string& url, const AssetBundleData& abData);
    static Ref<engine::Bundle> LoadLocalAssetBundle(const std::string& path, const std::string& name);

    void StartQueueLoadAssetBundleAsync();
    Task QueueLoadAssetBundleAsync();
    Task LoadQueuedRequest(AssetBundleQueueData request);
    Task OpenForThisRun(std::string name);
    Task LoadCacheAssetBundleAsync(std::string url, AssetBundleData abData);
    void LoadLocalAssetBundleAsync(const std::string& path, const std::string& name);
    void AddAsyncDelayUnloadAssetBundle(Ref<engine::Bundle> bundle);

    void AddDelayUnloadAssetBundle(Ref<engine::Bundle> bundle);
    Ref<engine::Bundle> GetDelayUnloadAssetBundle(const std::string& name) const;
    Task DelayUnloadAssetBundle();

    static inline Ref<AssetBundleManager> _Instance;

    Maybe<engine::BundleManifest> _CacheManifest, _LocalManifest;
    Maybe<AssetBundleConfig> _CacheConfig, _LocalConfig;
    AssetBundleTable _ABAppBundleNameTable, _ABAppResourcesPathTable;
    /// Filled only when the cache's configuration is the newer.
    AssetBundleTable _ABCacheBundleNameTable, _ABCacheResourcesPathTable;
    /// Whether a bundle is taken from the cache.
    OrderedMap<std::string, bool> _ABCacheCheckTable;

    std::deque<AssetBundleQueueData> _ABAsyncQueue;
    std::vector<std::string> _ABAsyncQueuePathList;
    /// Held open until the queue is empty.
    OpenBundles _ABQueueUnLoadDict;
    bool _IsQueueLoading = false;
    bool _IsAsyncLoading = false;
    std::string _NowAsyncLoadingPath;

    OpenBundles _DelayUnloadAssetBundleDict;
    bool _NeedDelayUnloadAssetBundle = false;
};
