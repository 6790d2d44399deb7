/*
 * Finds which bundle holds an asset path, opens it after the bundles it depends on, and closes
 * them soon after. SetUp must run first: it reads the manifests and configurations of the
 * application and the cache, and decides for each cached bundle which copy is used. A synchronous
 * load opens everything within the call and files it for closing at the end of the frame.
 * Asynchronous requests go through a queue that serves one at a time, holds its bundles until it
 * is empty, then hands them to the same closing step.
 */
#include "client/content/loading/AssetBundleManager.h"

#include <algorithm>

#include "client/content/PersistentInstance.h"
#include "client/content/patching/AssetBundlePath.h"
#include "client/content/patching/FileReader.h"
#include "client/startup/system/LinkSystem.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleCache.h"
#include "platform/base/Log.h"
#include "platform/base/ParseError.h"

namespace {

using engine::Bundle;
using engine::Log;

// A missing file and one that cannot be parsed both come back empty; only the second leaves a
// warning here.
Maybe<engine::BundleManifest> ReadManifest(bool fromCache) {
    const std::string file = FileReader::GetFilePath(AssetBundlePath::ASSET_BUNDLE_MANIFEST, fromCache);
    try {
        if (const auto archive = engine::TryReadFile(file)) return engine::BundleManifest::Unpack(*archive, file);
    } catch (const engine::ParseError& error) {
        Log::Warning("[AssetBundleManager] Ignoring {}", error.what());
    }
    return {};
}

// The pointer leads into the table, so it holds only until SetUp fills the tables again.
const AssetBundleData* Lookup(const AssetBundleTable& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

Ref<Bundle> ResultOf(const engine::BundleFetch& fetch, const std::string& name) {
    if (!fetch.Result()) {
        Log::Error("[AssetBundleManager] httpRequest error : {}", fetch.Error());
        Log::Error("[AssetBundleManager] httpRequest faild assetBundle name : {}", name);
    }
    return fetch.Result();
}

}  // namespace

Ref<AssetBundleManager> AssetBundleManager::Instance() {
    return PersistentInstance(_Instance, "AssetBundleManager");
}

void AssetBundleManager::OnDestroyed() {
    Bundle::CloseAll(engine::LoadedAssets::Keep);
}

void AssetBundleManager::SetUp() {
    LoadAssetBundleManifest();
    LoadAssetBundleDataConfig();
    _LocalConfig.Or({}).CreateAssetBundleDataTable(_ABAppBundleNameTable, _ABAppResourcesPathTable);
    // If the application's configuration has version 5 and the cache's 7, the cache tables are
    // filled. With 5 and 5 an empty configuration stands in, and bundles then come from the
    // application.
    const bool cacheIsNewer = _CacheConfig && _CacheConfig->Version > _LocalConfig.Or({}).Version;
    (cacheIsNewer ? *_CacheConfig : AssetBundleConfig())
        .CreateAssetBundleDataTable(_ABCacheBundleNameTable, _ABCacheResourcesPathTable);

    _ABCacheCheckTable.clear();
    for (const auto& [name, cached] : _ABCacheBundleNameTable) {
        const AssetBundleData* own = Lookup(_ABAppBundleNameTable, name);
        // The cache wins only with a strictly higher version: 4 against 3 does, 4 against 4 does
        // not. A bundle that the application lacks can come from nowhere else.
        _ABCacheCheckTable[name] = !own || own->Version < cached.Version;
    }
}

void AssetBundleManager::LoadAssetBundleManifest() {
    // Both are read again until both are present; after that, a further SetUp keeps the ones in
    // memory.
    if (_CacheManifest && _LocalManifest) return;
    _CacheManifest = ReadManifest(true);
    _LocalManifest = ReadManifest(false);
}

void AssetBundleManager::LoadAssetBundleDataConfig() {
    if (_CacheConfig && _LocalConfig) return;
    const std::string file = AssetBundlePath::BundleConfigFile();
    _CacheConfig = FileReader::GetLocalFile<AssetBundleConfig>(file, true);
    Log::Debug("[AssetBundleManager] Load cache config {}. Path : {}", _CacheConfig ? "success" : "failed",
               FileReader::GetFilePath(file, true));
    _LocalConfig = FileReader::GetLocalFile<AssetBundleConfig>(file, false);
}

uint32_t AssetBundleManager::GetAssetBundleVersion() const {
    if (_CacheConfig) return _CacheConfig->Version;
    return _LocalConfig ? _LocalConfig->Version : ASSET_BUNDLE_DEFAULT_VERSION;
}

const AssetBundleData* AssetBundleManager::GetAssetBundleDataByResourcesPath(const std::string& path) const {
    const AssetBundleData* cached = Lookup(_ABCacheResourcesPathTable, path);
    // A path found in the cache table still goes to the application's table when the application's
    // copy of that bundle is no older.
    return cached && CheckAssetBundleFindCache(cached->Name) ? cached : Lookup(_ABAppResourcesPathTable, path);
}

const AssetBundleData* AssetBundleManager::GetAssetBundleDataByName(const std::string& name) const {
    return Lookup(CheckAssetBundleFindCache(name) ? _ABCacheBundleNameTable : _ABAppBundleNameTable, name);
}

const engine::BundleManifest& AssetBundleManager::GetAssetBundleManifest(const std::string& name) const {
    // The application's manifest is dereferenced without a test, so callers must have passed
    // FindLoadable, which returns nothing without it.
    return _CacheManifest && CheckAssetBundleFindCache(name) ? *_CacheManifest : *_LocalManifest;
}

std::string AssetBundleManager::GetAssetBundleUrl(const std::string& name) const {
    const std::string file = AssetBundlePath::BundleFile(name);
    return CheckAssetBundleFindCache(name) ? AssetBundlePath::DOWNLOAD_SERVER_URL() + file
                                           : FileReader::GetFilePath(file, false);
}

const AssetBundleData* AssetBundleManager::FindLoadable(const std::string& resourcesPath) const {
    if (!_LocalManifest || !_LocalConfig || (LinkSystem::instance && LinkSystem::instance->IsResourcesVersion()))
        return nullptr;
    const AssetBundleData* data = GetAssetBundleDataByResourcesPath(resourcesPath);
    return data && !data->IsEmpty() ? data : nullptr;
}

Ref<Bundle> AssetBundleManager::LoadAssetBundleUseSync(const std::string& resourcesPath) {
    const AssetBundleData* data = FindLoadable(resourcesPath);
    if (!data) return nullptr;
    const std::string& name = data->Name;
    if (const Ref<Bundle> open = GetDelayUnloadAssetBundle(name)) return open;

    const double start = Time::Real();
    // Dependencies open first, so that the bundle's assets can resolve what they refer to there as
    // they load.
    for (const std::string& dependency : GetAssetBundleManifest(name).AllDependencies(name))
        OpenForThisFrame(dependency);
    const Ref<Bundle> bundle = OpenForThisFrame(name);
    Log::Debug("[AssetBundleManager] Load {} : {}( isCache = {} ) ( {:.3f}s )", bundle ? "Done" : "Failed", name,
               CheckAssetBundleFindCache(name), Time::Real() - start);
    return bundle;
}

Ref<Bundle> AssetBundleManager::OpenForThisFrame(const std::string& name) {
    if (const Ref<Bundle> open = GetDelayUnloadAssetBundle(name)) return open;
    const std::string url = GetAssetBundleUrl(name);
    const Ref<Bundle> bundle = CheckAssetBundleFindCache(name)
                                   ? LoadCacheAssetBundle(url, *GetAssetBundleDataByName(name))
                                   : LoadLocalAssetBundle(url, name);
    AddDelayUnloadAssetBundle(bundle);
    return bundle;
}

Ref<Bundle> AssetBundleManager::LoadCacheAssetBundle(const std::string& url, const AssetBundleData& abData) {
    const double start = Time::Real();
    engine::BundleFetch fetch(url, {abData.Name, abData.Hash128(), abData.CRC});
    fetch.Block();
    // The limit only leads to an error in the log; the wait is not cut short and the result still
    // counts.
    if (Time::Real() - start >= ASSET_BUNDLE_LOAD_MAX_TIME) {
        Log::Error("[AssetBundleManager] Loading assetBundle too long time : {}", abData.Name);
    }
    return ResultOf(fetch, abData.Name);
}

Ref<Bundle> AssetBundleManager::LoadLocalAssetBundle(const std::string& path, const std::string& name) {
    const Ref<Bundle> bundle = Bundle::OpenFile(name, path);
    if (!bundle) Log::Error("[AssetBundleManager] LoadLocalAssetBundle faild assetBundle : {}", path);
    return bundle;
}

Task AssetBundleManager::LoadAssetBundleUseAsync(std::string resourcesPath, BundleCallback onLoaded) {
    const AssetBundleData* data = FindLoadable(resourcesPath);
    if (!data) co_return onLoaded(nullptr);
    // The row is copied, since the tables may be rebuilt before the request's turn comes. The path
    // stays listed until it has been served, which is how others learn that a load is on its way.
    _ABAsyncQueue.push_back({resourcesPath, *data, onLoaded});
    if (!IsExistForAsyncQueue(resourcesPath)) _ABAsyncQueuePathList.push_back(resourcesPath);
    StartQueueLoadAssetBundleAsync();
}

bool AssetBundleManager::CheckAsyncLoadingByResourcesPath(const std::string& path) const {
    return _IsAsyncLoading && _NowAsyncLoadingPath == path;
}

bool AssetBundleManager::IsExistForAsyncQueue(const std::string& path) const {
    return std::ranges::count(_ABAsyncQueuePathList, path) > 0;
}

void AssetBundleManager::StartQueueLoadAssetBundleAsync() {
    // One run at a time: a request filed while it is going is picked up by its loop.
    if (!std::exchange(_IsQueueLoading, true)) Start(QueueLoadAssetBundleAsync());
}

Task AssetBundleManager::QueueLoadAssetBundleAsync() {
    while (!_ABAsyncQueue.empty()) {
        // The pause before each request spreads the work over frames, and keeps the callback from
        // running inside the call that filed it.
        co_await Wait::Frame();
        const AssetBundleQueueData request = std::move(_ABAsyncQueue.front());
        _ABAsyncQueue.pop_front();
        const double start = Time::Real();
        co_await LoadQueuedRequest(request);
        Log::Debug("[AssetBundleManager] Async Load Done : {} ( {:.3f}s )", request.Path, Time::Real() - start);
        // Taken off only after the callback has run, so that whoever waits for the path finds the
        // result ready.
        std::erase(_ABAsyncQueuePathList, request.Path);
    }
    // No wait lies between the last look at the queue and the clearing of the flag, so no request
    // can slip in and be left without a run.
    for (const auto& [name, bundle] : std::exchange(_ABQueueUnLoadDict, {})) AddDelayUnloadAssetBundle(bundle);
    _IsQueueLoading = false;
}

Task AssetBundleManager::LoadQueuedRequest(AssetBundleQueueData request) {
    _NowAsyncLoadingPath = request.Path;
    _IsAsyncLoading = true;
    const std::string name = request.AssetBundleData.Name;
    for (const std::string& dependency : GetAssetBundleManifest(name).AllDependencies(name))
        co_await OpenForThisRun(dependency);
    co_await OpenForThisRun(name);
    // Looked up by name, so the callback gets nothing when the bundle failed to open.
    request.OnLoadedCallback(GetDelayUnloadAssetBundle(name));
    _IsAsyncLoading = false;
}

Task AssetBundleManager::OpenForThisRun(std::string name) {
    if (GetDelayUnloadAssetBundle(name)) co_return;
    if (CheckAssetBundleFindCache(name)) {
        co_await LoadCacheAssetBundleAsync(GetAssetBundleUrl(name), *GetAssetBundleDataByName(name));
    } else {
        LoadLocalAssetBundleAsync(GetAssetBundleUrl(name), name);
    }
}

// Address and row are held by value because the task outlives the call, over as many frames as the
// fetch takes.
Task AssetBundleManager::LoadCacheAssetBundleAsync(std::string url, AssetBundleData abData) {
    engine::BundleFetch fetch(url, {abData.Name, abData.Hash128(), abData.CRC});
    while (!fetch.IsDone()) co_await Wait::Frame();
    AddAsyncDelayUnloadAssetBundle(ResultOf(fetch, abData.Name));
}

void AssetBundleManager::LoadLocalAssetBundleAsync(const std::string& path, const std::string& name) {
    AddAsyncDelayUnloadAssetBundle(LoadLocalAssetBundle(path, name));
}

void AssetBundleManager::AddAsyncDelayUnloadAssetBundle(Ref<Bundle> bundle) {
    if (bundle) _ABQueueUnLoadDict.try_emplace(bundle->Name(), bundle);
}

void AssetBundleManager::AddDelayUnloadAssetBundle(Ref<Bundle> bundle) {
    if (!bundle) return;
    const auto [filed, isNew] = _DelayUnloadAssetBundleDict.try_emplace(bundle->Name(), bundle);
    // When another bundle is already filed under the name, the newcomer is closed and the filed
    // one stays. Assets loaded from the newcomer remain.
    if (!isNew && filed->second != bundle) bundle->Close(engine::LoadedAssets::Keep);
    // The flag allows one closing task at a time, which takes all bundles filed by the end of the
    // frame.
    if (!std::exchange(_NeedDelayUnloadAssetBundle, true)) Start(DelayUnloadAssetBundle());
}

// One that the queue holds serves as well, so that no bundle is ever open twice.
Ref<Bundle> AssetBundleManager::GetDelayUnloadAssetBundle(const std::string& name) const {
    for (const OpenBundles* open : {&_DelayUnloadAssetBundleDict, &_ABQueueUnLoadDict}) {
        if (const auto found = open->find(name); found != open->end()) return found->second;
    }
    return nullptr;
}

Task AssetBundleManager::DelayUnloadAssetBundle() {
    co_await Wait::EndOfFrame();
    // The flag is cleared and the dictionary swapped for an empty one before anything closes, so
    // that a bundle filed from here on starts a task of its own.
    _NeedDelayUnloadAssetBundle = false;
    for (const auto& [name, bundle] : std::exchange(_DelayUnloadAssetBundleDict, {})) {
        if (bundle) bundle->Close(engine::LoadedAssets::Keep);
    }
}
