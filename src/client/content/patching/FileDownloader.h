#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/content/patching/ContentConfigs.h"
#include "platform/scene/Component.h"

namespace engine {
class WebRequest;
}
class DownloadUI;

enum class DownloadFailedType { TIME_OUT, DOWNLOAD_ERROR };

/// Brings the cached content up to the server's at start-up. DownloadFrontWork compares the server, the cache and the
/// application's copy; when that finds something, DownloadFromServer fetches it. The cache's configurations are
/// replaced and its old files dropped only at the very end, so a run that fails leaves the cache usable.
class FileDownloader : public engine::Component {
public:
    static constexpr double FILE_SIZE_NUM = 1024.0;
    static constexpr double PROGRESS_UPDATE_TIME = 0.05;
    static constexpr int MAX_DOWNLOAD_SLOT_COUNT = 1;
    static constexpr double LIMITED_TIME_OUT = 30.0;
    static constexpr double TIME_OUT_LOG_TIME = 3.0;

    void RegisterOnFrontWorkFinishedNeedDownload(Action<> callback) { _OnFrontWorkFinishedNeedDownload = callback; }
    void RegisterOnDownloadFinished(Action<> callback) { _OnDownloadFinished = callback; }
    void RegisterOnDownloadFailed(Action<DownloadFailedType> callback) { _OnDownloadFailed = callback; }
    void RegisterOnCloseApp(Action<> callback) { _OnCloseApp = callback; }
    void RegisterOnDownloadTotalProgress(Action<float> callback) { _OnDownloadTotalProgress = callback; }
    void SetDownloadUI(Ref<DownloadUI> ui) { _DownloadUI = ui; }

    void DownloadFrontWork();
    void DownloadFromServer();

    bool CheckDownload() const { return !_DownloadDataList.empty(); }
    int64_t GetDownloadTotalSize() const { return _DownloadTotalSize; }
    std::string GetDownloadTotalSizeString() const { return GetFileSizeString(_DownloadTotalSize); }
    int64_t GetCurSize() const;
    std::string GetCurSizeString() const { return GetFileSizeString(GetCurSize()); }
    /// 0 while there is nothing to download.
    float GetProgressValue() const;
    /// The server offered an update that cannot be used, so the front work went on with the content in use.
    bool IsOfferUnusable() const { return _IsOfferUnusable; }
    int GetAssetBundleUsingVersion() const { return static_cast<int>(_UsingABVersion); }
    int GetXmlUsingVersion() const { return static_cast<int>(_UsingXmlVersion); }
    static std::string GetFileSizeString(int64_t size);

    static Maybe<AssetBundleConfig> GetCacheAssetBundleConfig();
    static Maybe<AssetBundleConfig> GetAppAssetBundleConfig();
    static Maybe<XmlConfig> GetCacheXmlConfig();
    static Maybe<XmlConfig> GetAppXmlConfig();

    void AddDownloadList(const AssetBundleData& data);
    void ResetDownloadList();
    void AddDeleteList(const AssetBundleData& data) { _DeleteDataList.push_back(data); }
    /// -1 when every slot is busy.
    int GetDownloadSlotIndex() const;
    bool CheckDownloadSlotAllDone() const;

private:
    template <class Config>
    struct Copies {
        Maybe<Config> server, cache, app;
    };

    /// A file being downloaded.
    struct Slot {
        Maybe<AssetBundleData> data;
        int64_t curSize = 0;
        double progressTime = 0;
    };

    Task DownloadFrontWorkCoroutine();
    Task DownloadOther(std::string path, Action<const std::string&> onLoaded);
    Task DownloadAssetBundleManifest();
    Task DownloadAssetBundleConfigJson();
    Task DownloadXmlConfigJson();
    void OnManifestDownloadDone(const std::string& bytes);
    void OnConfigJsonDownloadDone(const std::string& bytes);
    void OnXmlConfigJsonDownloadDone(const std::string& bytes);
    void RefuseServerFile(const std::exception& error);
    /// Ends the front work with the content in use, having taken nothing of the server's offer.
    void KeepTheContentInUse();
    void ChooseBundles();
    void ChooseDataFiles();
    /// Fetches again a downloaded table that is in use and damaged or gone, while the server still lists it.
    void RefetchDamagedDataFiles();
    template <class Config>
    void ChooseNewerFiles(const Copies<Config>& copies);
    Task LogDownloadList();

    Task DownloadProcessCoroutine();
    Task DownloadFile(AssetBundleData data, int slotIndex);
    /// Reports progress until the request ends or stalls.
    Task WatchDownload(engine::WebRequest* request, int slotIndex, std::string url);
    Task CacheBundle(AssetBundleData data, int slotIndex);
    void StoreDataFile(const AssetBundleData& data, int slotIndex, const std::string& bytes);
    void ProcessDownloadProgress(int index, float progress);
    void FinishSlot(int slotIndex);
    void FailSlot(int slotIndex, const std::string& error, const std::string& url, bool timedOut);
    void RemoveDownloadDataFromList();
    void DownloadDone();
    void DownloadFailed(DownloadFailedType failedType);
    void ClearHandler();
    static bool IsTimeOutError(const std::string& error);
    static bool SaveFile(const std::string& data, const std::string& path);

    /// The server's three small files, held until the run has succeeded.
    std::string _ManifestBytes, _ConfigBytes, _XmlConfigBytes;
    Copies<AssetBundleConfig> m_BundleConfigs;
    Copies<XmlConfig> m_XmlConfigs;
    bool _IsDownloadFailed = false;
    bool _IsOfferUnusable = false;
    /// Data files stand in both lists with IsAssetBundleFile false.
    std::vector<AssetBundleData> _DownloadDataList, _DeleteDataList;
    int64_t _DownloadTotalSize = 0;
    int64_t _DownloadCurTotalSize = 0;
    std::array<Slot, MAX_DOWNLOAD_SLOT_COUNT> m_Slots;
    Ref<DownloadUI> _DownloadUI;
    uint32_t _UsingABVersion = 0;
    uint32_t _UsingXmlVersion = 0;
    Action<> _OnFrontWorkFinishedNeedDownload;
    Action<> _OnDownloadFinished;
    Action<DownloadFailedType> _OnDownloadFailed;
    Action<> _OnCloseApp;
    Action<float> _OnDownloadTotalProgress;
};
