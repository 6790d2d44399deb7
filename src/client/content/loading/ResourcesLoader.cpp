/*
 * Fetches assets by path, from bundles or from those built into the application, and remembers
 * bundled ones by a normalized key. A single asset is sought in the dictionary, then in a bundle,
 * then among the built-in ones. While the cache is on, a bundle opened for a single asset has all
 * its entries loaded into the dictionary, because the bundle itself does not stay open. The
 * asynchronous way takes the same steps through the bundle manager's queue, and a background loop
 * feeds it the preload list, one path at a time.
 */
#include "client/content/loading/ResourcesLoader.h"

#include <algorithm>

#include "client/content/PersistentInstance.h"
#include "client/content/loading/AssetBundleManager.h"
#include "platform/assets/Bundle.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"

namespace {

using engine::Log;
using engine::Object;

/// The resources path of an entry of a bundle.
std::string KeyOf(std::string_view assetName) {
    for (const std::string_view folder : engine::Bundle::kAssetFolders) {
        if (assetName.starts_with(folder)) assetName.remove_prefix(folder.size());
    }
    // The name ends at its first dot, so "icons/gold.big.png" and "icons/gold.png" share the key
    // "icons/gold".
    return std::string(assetName.substr(0, assetName.find('.')));
}

}  // namespace

Ref<ResourcesLoader> ResourcesLoader::Instance() {
    return PersistentInstance(_Instance, "ResourcesLoader");
}

void ResourcesLoader::OnCreated() {
    Start(IPreLoadAysncUpdate());
}

bool ResourcesLoader::RequirePath(std::string_view path, std::string_view operation) {
    if (path.empty()) Log::Error("[ResourcesLoader] Error. {} path is empty or null!!", operation);
    return !path.empty();
}

const std::string& ResourcesLoader::GetPathLower(std::string_view path) {
    const auto known = _AssetPathLowerDict.find(path);
    if (known != _AssetPathLowerDict.end()) return known->second;
    return _AssetPathLowerDict.emplace(path, engine::AssetKey(path)).first->second;
}

Ref<Object> ResourcesLoader::GetAssetObjectFromDict(const std::string& key) const {
    const auto found = _AssetDict.find(key);
    return _UseCacheObjectToDictionary && found != _AssetDict.end() ? found->second : nullptr;
}

void ResourcesLoader::AddAssetObjectForDict(const std::string& key, Ref<Object> asset) {
    // The first asset under a key stays, and a later one with the same key is not stored; an entry
    // that holds nothing is filled.
    if (asset && !_AssetDict[key]) _AssetDict[key] = asset;
}

Ref<Object> ResourcesLoader::GetAssetObject(std::string_view path, engine::AssetType type) {
    if (!RequirePath(path, "GetAssetObject()")) return nullptr;
    const Ref<Object> bundled = GetAssetObjectFromAssetBundle(path, type);
    return bundled ? bundled : engine::LoadBuiltIn(path, type);
}

Ref<Object> ResourcesLoader::GetAssetObjectFromAssetBundle(std::string_view path, engine::AssetType type) {
    const std::string& key = GetPathLower(path);
    // A cached asset of another type selects to nothing, and the bundle is then opened after all
    // to look for one that fits.
    if (const Ref<Object> cached = type.Select(GetAssetObjectFromDict(key))) return cached;
    const Ref<engine::Bundle> bundle = AssetBundleManager::Instance()->LoadAssetBundleUseSync(key);
    return bundle ? LoadWholeBundle(bundle, key, type) : nullptr;
}

// The cache holds assets as they are; a type only selects from them, so one request cannot spoil another's.
Ref<Object> ResourcesLoader::LoadWholeBundle(Ref<engine::Bundle> bundle, const std::string& key,
                                             engine::AssetType type) {
    Ref<Object> wanted;
    for (const std::string& name : bundle->AssetNames()) {
        const std::string assetKey = KeyOf(name);
        // Without the cache only entries under the wanted key are loaded, as the others would not
        // be kept.
        if (!_UseCacheObjectToDictionary && assetKey != key) continue;
        const Ref<Object> asset = bundle->Load(name);
        if (_UseCacheObjectToDictionary) AddAssetObjectForDict(assetKey, asset);
        // With several entries under the key, the last one that fits the type is returned.
        if (assetKey == key && type.Select(asset)) wanted = type.Select(asset);
    }
    return wanted;
}

std::vector<Ref<Object>> ResourcesLoader::GetAssetObjectAll(std::string_view path, engine::AssetType type) {
    if (!RequirePath(path, "GetAssetObjectAll()")) return {};
    const std::vector<Ref<Object>> builtIn = engine::LoadAllBuiltIn(path, type);
    // Built-in assets come first here, the reverse of GetAssetObject, and the two sources are not
    // mixed.
    return builtIn.empty() ? GetAssetObjectAllFromAssetBundle(path, type) : builtIn;
}

std::vector<Ref<Object>> ResourcesLoader::GetAssetObjectAllFromAssetBundle(std::string_view path,
                                                                           engine::AssetType type) {
    const std::string& key = GetPathLower(path);
    const Ref<engine::Bundle> bundle = AssetBundleManager::Instance()->LoadAssetBundleUseSync(key);
    std::vector<Ref<Object>> assets;
    if (!bundle) return assets;
    for (const std::string& name : bundle->AssetNames()) {
        // Loads straight from the bundle by type, past the dictionary, which holds a single asset
        // for each key.
        const Ref<Object> asset = KeyOf(name) == key ? bundle->Load(name, type) : nullptr;
        if (asset) assets.push_back(asset);
    }
    return assets;
}

void ResourcesLoader::GetAssetObjectAsync(std::string_view path, AssetCallback onLoaded) {
    if (!RequirePath(path, "GetAssetObject()")) return;
    // An empty answer from the bundles leads on to the built-in assets, so `onLoaded` hears from
    // one source only.
    Start(GetAssetObjectAsyncFromAssetBundle(std::string(path),
                                             {this, [this, path = std::string(path), onLoaded](Ref<Object> asset) {
                                                  if (asset) return onLoaded(asset);
                                                  Start(GetAssetObjectAsyncFromResources(path, onLoaded));
                                              }}));
}

Task ResourcesLoader::GetAssetObjectAsyncFromResources(std::string path, AssetCallback onLoaded) {
    co_await Wait::Frame();
    const Ref<Object> asset = engine::LoadBuiltIn(path);
    if (!asset) Log::Error("[ResourcesLoader] GetAssetObjectAsyncFromResources failed !! {}", path);
    // Called on failure too, with nothing, since the preload loop waits for this call before it
    // takes the next path.
    onLoaded.CallOnce(asset);
}

Task ResourcesLoader::GetAssetObjectAsyncFromAssetBundle(std::string path, AssetCallback onLoaded) {
    const std::string key = GetPathLower(path);
    // If a request for the key is already queued, the task waits until the asset is cached or the
    // path leaves the queue, instead of filing a second one at once.
    const Ref<AssetBundleManager> bundles = AssetBundleManager::Instance();
    while (!GetAssetObjectFromDict(key) && bundles->IsExistForAsyncQueue(key)) co_await Wait::Frame();
    if (const Ref<Object> cached = GetAssetObjectFromDict(key)) co_return onLoaded(cached);
    // The bundle will not stay open, so its assets are loaded inside the callback.
    co_await bundles->LoadAssetBundleUseAsync(key, {this, [this, key, onLoaded](Ref<engine::Bundle> bundle) {
                                                        onLoaded(bundle ? LoadWholeBundle(bundle, key, {}) : nullptr);
                                                    }});
}

void ResourcesLoader::AddPreloadAysncQueue(std::string_view path) {
    if (path.empty() || HasAssetObject(path) || std::ranges::count(_PreloadAysncQueue, path) > 0) return;
    _PreloadAysncQueue.emplace_back(path);
}

Task ResourcesLoader::IPreLoadAysncUpdate() {
    constexpr double kPause = 0.025;
    for (;;) {
        co_await Wait::Seconds(kPause);
        if (m_PreloadInFlight || _PreloadAysncQueue.empty()) continue;
        const std::string path = std::move(_PreloadAysncQueue.front());
        _PreloadAysncQueue.pop_front();
        // The path may have been loaded some other way while it stood in the queue.
        if (HasAssetObject(path)) continue;
        // Set before the request, because the callback that clears it may come within that call;
        // set afterwards, it would stay on and stop the queue.
        m_PreloadInFlight = true;
        GetAssetObjectAsync(path, {this, [this, path] {
                                       m_PreloadInFlight = false;
                                       Log::Debug("[LinkSystem] >>> IPreloadAysncUpdate Done : {}", path);
                                   }});
    }
}

void ResourcesLoader::ClearAssetBundleCacheObject() {
    if (!_UseCacheObjectToDictionary)
        return Log::Error("[ResourcesLoader] _UseCacheObjectToDictionary = false !! Not use cache...");
    const size_t before = _AssetDict.size();
    if (before == 0) return;
    std::erase_if(_AssetDict, [this](const auto& entry) {
        // Protected keys stay. The other assets are destroyed along with their entries, so nothing
        // should still be using them.
        if (IsDontDestoryKey(entry.first)) return false;
        engine::DestroyAsset(entry.second);
        return true;
    });
    Log::Debug("[ResourcesLoader] Clear Resources/AssetBundle cache object complete... ( Count : {} -> {} )", before,
               _AssetDict.size());
}

void ResourcesLoader::UseCache(bool enable) {
    // Cleared while the cache is still on, since ClearAssetBundleCacheObject refuses once it is
    // off.
    if (_UseCacheObjectToDictionary && !enable) ClearAssetBundleCacheObject();
    _UseCacheObjectToDictionary = enable;
}

bool ResourcesLoader::CheckMemoryUsageLimited() {
    constexpr float kBytesPerMegabyte = 1 << 20;
    // Both sides are in megabytes: 1,572,864,000 bytes used count as 1500, against the device's
    // memory times the limit.
    return engine::Device::UsedMemoryBytes() / kBytesPerMegabyte >
           engine::Device::MemoryMegabytes() * LIMITED_MEMORY_VALUE;
}
