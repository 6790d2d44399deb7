// Fetching files and storing them.

#include <algorithm>

#include "client/content/patching/AssetBundlePath.h"
#include "client/content/patching/FileDownloader.h"
#include "client/content/patching/FileReader.h"
#include "client/core_bridge/Debuger.h"
#include "platform/assets/BundleCache.h"
#include "platform/base/Checked.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/net/Url.h"

namespace {

using engine::Log;
using engine::WebRequest;

/// Fewer bytes than this do not end a stall.
constexpr double kLeastProgressBytes = 256;

std::string ServerUrl(std::string_view path) {
    return AssetBundlePath::DOWNLOAD_SERVER_URL() + engine::UrlEncode(path, "/");
}

std::string ServerUrlOf(const DownloadData& file) {
    return ServerUrl(file.IsAssetBundleFile ? AssetBundlePath::BundleFile(file.Name) : file.Name);
}

/// Gets past the caches on the way.
std::string WithRandomQuery(const std::string& url) {
    return fmt::format("{}?{}", url, engine::Random::Global().Range(1, 9999));
}

}  // namespace

// Goes by the wording of the error, since callers may have only its text to go on. An error
// containing "timeout" counts as a time-out, while one matching none of the three phrases is
// reported by the callers as a plain download error.
bool FileDownloader::IsTimeOutError(const std::string& error) {
    constexpr std::array kSigns{"timeout", "No Internet Connection", "Cannot resolve destination host"};
    return std::ranges::any_of(kSigns, [&](const char* sign) { return engine::Contains(error, sign); });
}

// Takes the path by value because the coroutine outlives the call that started it. The callback
// runs only on success and gets a reference into this request, so it must copy whatever it keeps.
// A failure is announced through DownloadFailed, and an awaiting caller can see it only in
// _IsDownloadFailed.
Task FileDownloader::DownloadOther(std::string path, Action<const std::string&> onLoaded) {
    const std::string url = WithRandomQuery(ServerUrl(path));
    WebRequest request = WebRequest::Get(url, {.stallSeconds = LIMITED_TIME_OUT});
    co_await request.Finished();
    if (request.Succeeded()) co_return onLoaded(request.Body());
    Log::Error("[FileDownloader] DownloadOther failed. {} | {}", request.Error(), url);
    // Any network error counts as a time-out here, whatever its text says.
    const bool timedOut = request.IsNetworkError() || IsTimeOutError(request.Error());
    DownloadFailed(timedOut ? DownloadFailedType::TIME_OUT : DownloadFailedType::DOWNLOAD_ERROR);
}

// A slot is busy exactly while its data is set. FinishSlot empties it again.
int FileDownloader::GetDownloadSlotIndex() const {
    const auto idle = std::ranges::find_if(m_Slots, [](const Slot& slot) { return !slot.data; });
    return idle == m_Slots.end() ? -1 : static_cast<int>(idle - m_Slots.begin());
}

bool FileDownloader::CheckDownloadSlotAllDone() const {
    return std::ranges::all_of(m_Slots, [](const Slot& slot) { return !slot.data; });
}

// Finished files count through _DownloadCurTotalSize and running ones through their slots. With
// 600 bytes finished and 200 in a slot, the result is 800.
int64_t FileDownloader::GetCurSize() const {
    int64_t size = _DownloadCurTotalSize;
    for (const Slot& slot : m_Slots) size += slot.curSize;
    return size;
}

float FileDownloader::GetProgressValue() const {
    return _DownloadTotalSize > 0 ? static_cast<float>(GetCurSize()) / static_cast<float>(_DownloadTotalSize) : 0;
}

// With an empty list the process goes straight on to DownloadDone, so configuration files that are
// held still get stored.
void FileDownloader::DownloadFromServer() {
    Start(DownloadProcessCoroutine());
}

Task FileDownloader::DownloadProcessCoroutine() {
    Debuger::Log("[FileDownloader] (8) DownloadProcessCoroutine Start ...");
    co_await Wait::Frame();
    // Loops over a copy, because the coroutine is suspended between files and the member list
    // could change meanwhile.
    for (const AssetBundleData& file : std::vector(_DownloadDataList)) {
        while (!_IsDownloadFailed && GetDownloadSlotIndex() < 0) co_await Wait::Frame();
        // A failed file keeps its slot occupied, so the failure flag is what ends the wait above.
        // It has to be tested before a slot index is asked for, which could still be -1.
        if (_IsDownloadFailed) co_return;
        const int slotIndex = GetDownloadSlotIndex();
        // The slot is claimed before the download starts: DownloadFile reads the entry from it,
        // and the next turn of this loop must find it busy. With one slot, files are therefore
        // fetched one after another.
        m_Slots.at(slotIndex).data = file;
        Start(DownloadFile(file, slotIndex));
    }
    while (!_IsDownloadFailed && !CheckDownloadSlotAllDone()) co_await Wait::Frame();
    // DownloadFailed has already told the listener, so nothing more is reported here.
    if (_IsDownloadFailed) co_return;
    _OnDownloadTotalProgress(1);
    Debuger::Log("[FileDownloader] (9) DownloadProcessCoroutine Done ...");
    DownloadDone();
}

Task FileDownloader::DownloadFile(AssetBundleData data, int slotIndex) {
    const std::string url = WithRandomQuery(ServerUrlOf(data));
    // WatchDownload judges stalls for this request, whereas DownloadOther hands its limit to the
    // request itself.
    WebRequest request = WebRequest::Get(url, {.stallSeconds = 0});
    ProcessDownloadProgress(slotIndex, 0);
    // Passing a pointer to the local request is sound because this coroutine stays suspended, with
    // the request alive, until the watch ends.
    co_await WatchDownload(&request, slotIndex, url);
    if (!request.Succeeded()) {
        // A request that is still not done here was given up by WatchDownload after a stall, so it
        // counts as a time-out even without an error text.
        co_return FailSlot(slotIndex, request.Error(), url, !request.IsDone() || IsTimeOutError(request.Error()));
    }
    const int64_t size = std::ssize(request.Body());
    // The listed length is a minimum. For a BundleLength of 1000, a body of 999 bytes fails and
    // one of 1000 goes on to the next check.
    if (size < data.BundleLength) co_return FailSlot(slotIndex, "The file is cut short", url, false);
    // Only data files are compared with their listing here. For bundles, CacheBundle hands the
    // hash and CRC to the fetch.
    if (!data.IsAssetBundleFile && !data.IsContentOf(request.Body())) {
        co_return FailSlot(slotIndex, "The file is not the one listed", url, false);
    }

    Log::Debug("[FileDownloader] Download : Index = {} | {} ({})", slotIndex, data.Name, GetFileSizeString(size));
    if (data.IsAssetBundleFile) {
        co_await CacheBundle(data, slotIndex);
    } else {
        StoreDataFile(data, slotIndex, request.Body());
    }
}

// Returns normally in both cases, so the caller must test IsDone to tell a finished request from a
// stalled one.
Task FileDownloader::WatchDownload(WebRequest* request, int slotIndex, std::string url) {
    const Slot& slot = m_Slots.at(slotIndex);
    double markTime = Time::Real();
    double markBytes = 0;
    for (int loggedSeconds = 0; !request->IsDone(); co_await Wait::Frame()) {
        const double now = Time::Real();
        if (now - slot.progressTime >= PROGRESS_UPDATE_TIME) ProcessDownloadProgress(slotIndex, request->Progress());
        // The mark moves only when more than 256 bytes have come in since it was set, so small
        // amounts add up: three frames of 100 bytes reach 300 and restart the stall clock. A
        // connection that delivers less than that within LIMITED_TIME_OUT is treated as stalled.
        if (const auto bytes = static_cast<double>(request->Body().size()); bytes - markBytes > kLeastProgressBytes) {
            markTime = now;
            markBytes = bytes;
        }
        const double stall = now - markTime;
        if (stall >= LIMITED_TIME_OUT) {
            co_return Log::Error("[FileDownloader] httpRequest timeout : Index = {} | {}", slotIndex, url);
        }
        const int seconds = engine::ToInt(stall);
        // The exchange comes first so that the last value is remembered even below the logging
        // threshold. A message appears when the number changes, say from 4 to 5, and not on the
        // following frames that still give 5.
        if (std::exchange(loggedSeconds, seconds) != seconds && stall >= TIME_OUT_LOG_TIME) {
            Log::Debug("[FileDownloader] Timeout time ... {}s | Index = {} | {}", seconds, slotIndex, slot.data->Name);
        }
    }
}

// Fetches from the address without the random query and identifies the bundle by name, hash and
// CRC.
Task FileDownloader::CacheBundle(AssetBundleData data, int slotIndex) {
    const std::string url = ServerUrlOf(data);
    engine::BundleFetch fetch(url, {data.Name, data.Hash128(), data.CRC});
    while (!fetch.IsDone()) co_await Wait::Frame();
    if (!fetch.Result()) co_return FailSlot(slotIndex, fetch.Error(), url, IsTimeOutError(fetch.Error()));
    // The bundle is not used here, so it is closed before the slot is released.
    fetch.Result()->Close(engine::LoadedAssets::Destroy);
    FinishSlot(slotIndex);
}

// The slot is finished only after the file is written, so a file that could not be saved never
// counts as downloaded.
void FileDownloader::StoreDataFile(const AssetBundleData& data, int slotIndex, const std::string& bytes) {
    if (!SaveFile(bytes, FileReader::GetFilePath(data.Name, true)))
        return DownloadFailed(DownloadFailedType::DOWNLOAD_ERROR);
    FinishSlot(slotIndex);
}

void FileDownloader::ProcessDownloadProgress(int index, float progress) {
    Slot& slot = m_Slots.at(index);
    slot.progressTime = Time::Real();
    // Progress is a fraction of the listed length, not of the bytes received: 0.25 of a 1000-byte
    // entry gives 250. An empty slot keeps its size.
    if (slot.data) slot.curSize = engine::ToInt<int64_t>(static_cast<double>(slot.data->BundleLength) * progress);
    _OnDownloadTotalProgress(GetProgressValue());
}

// Reports the file as complete while the slot still holds its entry, then empties the slot and
// adds the length to the finished total. A 1000-byte file moves from one part of GetCurSize to the
// other, so the sum neither drops nor counts it twice.
void FileDownloader::FinishSlot(int slotIndex) {
    ProcessDownloadProgress(slotIndex, 1);
    _DownloadCurTotalSize += std::exchange(m_Slots.at(slotIndex), {}).data->BundleLength;
}

// Leaves the slot occupied; the failure flag set by DownloadFailed stops the run.
void FileDownloader::FailSlot(int slotIndex, const std::string& error, const std::string& url, bool timedOut) {
    Log::Error("[FileDownloader] httpRequest error : Index = {} | {} | {}", slotIndex, error, url);
    DownloadFailed(timedOut ? DownloadFailedType::TIME_OUT : DownloadFailedType::DOWNLOAD_ERROR);
}

// Runs after the downloads, so an entry that was replaced loses only its older versions.
void FileDownloader::RemoveDownloadDataFromList() {
    if (_DeleteDataList.empty()) return;
    Debuger::Log("[FileDownloader] Remove Cache Start ...");
    for (const AssetBundleData& stale : _DeleteDataList) {
        // A replaced data file needs no removal, because StoreDataFile has already written the new
        // one to the same path.
        if (std::ranges::count(_DownloadDataList, stale.Name, &DownloadData::Name) > 0) {
            if (stale.IsAssetBundleFile) engine::BundleCache::RemoveAllBut(stale.Name, stale.Hash128());
        } else if (!stale.IsAssetBundleFile) {
            for (const engine::Path& root : {engine::TemporaryFolder(), engine::DataFolder()}) {
                engine::RemoveFile(root / AssetBundlePath::BundleFile(stale.Name));
            }
        } else if (engine::BundleCache::Remove(stale.Name, stale.Hash128())) {
            Debuger::Log("[FileDownloader] Remove : " + stale.Name);
        }
    }
    Debuger::Log("[FileDownloader] Remove Cache Done ...");
}

// Stores the three configuration files before anything old is removed, so a failed write ends the
// run with the old content still in place. The listener is called last, once the held bytes are
// cleared and the bundles closed.
void FileDownloader::DownloadDone() {
    const auto store = [](const std::string& bytes, std::string_view file) {
        const std::string path = FileReader::GetFilePath(file, true);
        // Empty bytes mean there is nothing to store, which counts as success. A file that already
        // has the same content is not written again.
        return bytes.empty() || engine::TryReadFile(path) == bytes || SaveFile(bytes, path);
    };
    if (!store(_ManifestBytes, AssetBundlePath::ASSET_BUNDLE_MANIFEST) ||
        !store(_ConfigBytes, AssetBundlePath::BundleConfigFile()) ||
        !store(_XmlConfigBytes, AssetBundlePath::XmlConfigFile())) {
        return DownloadFailed(DownloadFailedType::DOWNLOAD_ERROR);
    }
    RemoveDownloadDataFromList();
    ClearHandler();
    engine::Bundle::CloseAll(engine::LoadedAssets::Destroy);
    _OnDownloadFinished();
}

// The flag is set first, since the download loop polls it to stop. The held server files are
// dropped so that a failed run leaves nothing for a later DownloadDone to store.
void FileDownloader::DownloadFailed(DownloadFailedType failedType) {
    _IsDownloadFailed = true;
    ClearHandler();
    engine::Bundle::CloseAll(engine::LoadedAssets::Destroy);
    _OnDownloadFailed(failedType);
}

void FileDownloader::ClearHandler() {
    for (std::string* bytes : {&_ManifestBytes, &_ConfigBytes, &_XmlConfigBytes}) bytes->clear();
}

// Turns a file error into false, so that callers can end the run through DownloadFailed. Other
// exceptions pass through.
bool FileDownloader::SaveFile(const std::string& data, const std::string& path) {
    try {
        engine::WriteFile(path, data);
        Debuger::Log("[FileDownloader] Saved data to: " + path);
        return true;
    } catch (const engine::FileError& error) {
        Log::Error("[FileDownloader] Failed to save data to: {}", path);
        Log::Error("[FileDownloader] Error: {}", error.what());
        return false;
    }
}
