// Comparing the three copies of the content.

#include "client/content/patching/FileDownloader.h"

#include <algorithm>

#include "client/content/patching/AssetBundlePath.h"
#include "client/content/patching/FileReader.h"
#include "client/core_bridge/Debuger.h"
#include "platform/assets/BundleManifest.h"
#include "platform/base/Files.h"
#include "platform/base/RecordJson.h"

namespace {

using engine::Log;

// A long list is logged in portions of this size with a frame between them, so that it does not
// hold up a single frame.
constexpr int kListLinesPerFrame = 11;

// Validation comes before the result is stored, so a server configuration kept in m_BundleConfigs
// or m_XmlConfigs has passed it. The handlers catch the ParseError and refuse the file.
template <class Config>
Config ParseServerConfig(const std::string& bytes, std::string_view fileName) {
    const auto config = engine::ParseJsonAs<Config>(bytes, fileName);
    config.Validate();
    return config;
}

// The two overloads hide the differing member names, so that ChooseNewerFiles() can be written
// once for both configurations.
const std::vector<AssetBundleData>& EntriesOf(const AssetBundleConfig& config) {
    return config.AssetBundleDataArray;
}
const std::vector<DownloadData>& EntriesOf(const XmlConfig& config) {
    return config.XmlDataArray;
}

// A missing configuration counts as version 10000, so a server at 10000 is not newer than an
// application without one.
template <class Config>
uint32_t VersionOf(const Maybe<Config>& config) {
    return config ? config->Version : kDefaultContentVersion;
}

template <class Copies>
uint32_t NewestVersion(const Copies& copies) {
    return std::max({VersionOf(copies.server), VersionOf(copies.cache), VersionOf(copies.app)});
}

// The server's configuration must be present, as it is read without a test. A server at 10005 is
// newest against an application at 10003 and no cache, but not against a cache that is already at
// 10005.
template <class Copies>
bool ServerIsNewest(const Copies& copies) {
    const uint32_t version = copies.server->Version;
    return version > VersionOf(copies.app) && (!copies.cache || version > copies.cache->Version);
}

template <class Copies>
void LogVersions(std::string_view kind, const Copies& copies) {
    const auto text = [](const auto& config) { return config ? std::to_string(config->Version) : "NULL"; };
    Log::Info("[FileDownloader] Server{0} {1} / Cache{0} {2} / App{0} {3} (暫時改成 LogError 顯示)", kind,
              text(copies.server), text(copies.cache), text(copies.app));
}

}  // namespace

// The first division already yields KB, which is why unit 0 is KB and each further division moves
// one unit on. The bound on the unit stops at TB, so a larger amount stays in TB with a growing
// number.
std::string FileDownloader::GetFileSizeString(int64_t size) {
    constexpr std::array kUnits{"KB", "MB", "GB", "TB"};
    if (size < FILE_SIZE_NUM) return engine::Compose("{0}B", size);
    double amount = static_cast<double>(size) / FILE_SIZE_NUM;
    size_t unit = 0;
    for (; amount >= FILE_SIZE_NUM && unit + 1 < kUnits.size(); ++unit) amount /= FILE_SIZE_NUM;
    return engine::ToText(amount, "f2") + kUnits[unit];
}

Maybe<AssetBundleConfig> FileDownloader::GetCacheAssetBundleConfig() {
    return FileReader::GetLocalFile<AssetBundleConfig>(AssetBundlePath::BundleConfigFile(), true);
}

Maybe<AssetBundleConfig> FileDownloader::GetAppAssetBundleConfig() {
    return FileReader::GetLocalFile<AssetBundleConfig>(AssetBundlePath::BundleConfigFile(), false);
}

Maybe<XmlConfig> FileDownloader::GetCacheXmlConfig() {
    return FileReader::GetLocalFile<XmlConfig>(AssetBundlePath::XmlConfigFile(), true);
}

Maybe<XmlConfig> FileDownloader::GetAppXmlConfig() {
    return FileReader::GetLocalFile<XmlConfig>(AssetBundlePath::XmlConfigFile(), false);
}

// Keeps the total in step with the list; an entry added in another way would be missing from the
// size.
void FileDownloader::AddDownloadList(const AssetBundleData& data) {
    _DownloadDataList.push_back(data);
    _DownloadTotalSize += data.BundleLength;
}

void FileDownloader::ResetDownloadList() {
    _DownloadDataList.clear();
    _DownloadTotalSize = 0;
    _DownloadCurTotalSize = 0;
}

void FileDownloader::DownloadFrontWork() {
    Start(DownloadFrontWorkCoroutine());
}

// Fetches the server's bundle configuration, manifest and data file configuration in turn and
// works out what to download. Two flags steer it: _IsDownloadFailed ends the work, while
// _IsOfferUnusable carries on with the content in use. Both are cleared first, so that a second
// run does not inherit them. The normal end is either the question to the player or
// DownloadDone().
Task FileDownloader::DownloadFrontWorkCoroutine() {
    Debuger::Log("[FileDownloader] (1) DownloadFrontWorkCoroutine Start ...");
    _IsDownloadFailed = false;
    _IsOfferUnusable = false;
    co_await Wait::Frame();

    // The server's place starts empty and is filled by the download handler; the cache's and the
    // application's configurations are read here.
    m_BundleConfigs = {{}, GetCacheAssetBundleConfig(), GetAppAssetBundleConfig()};
    co_await DownloadAssetBundleConfigJson();
    Debuger::Log(engine::Concat("[FileDownloader] (2) Download AssetBundleConfigJson Done ... ", _IsDownloadFailed));
    LogVersions("AB", m_BundleConfigs);
    if (!_IsDownloadFailed) co_await DownloadAssetBundleManifest();
    Debuger::Log(engine::Concat("[FileDownloader] (3) Download AssetBundleManifest Done ... DownloadFailed = ",
                                _IsDownloadFailed));
    if (_IsDownloadFailed) co_return Log::Error("[FileDownloader] Download config or manifest failed.");
    if (_IsOfferUnusable) co_return KeepTheContentInUse();
    // ChooseBundles() reads the server's configuration without a test, so it has to stay behind
    // the two checks above.
    ChooseBundles();
    Debuger::Log("[FileDownloader] (4) Process AssetBundleManifest Done ...");
    co_await Wait::Frame();

    m_XmlConfigs = {{}, GetCacheXmlConfig(), GetAppXmlConfig()};
    co_await DownloadXmlConfigJson();
    Debuger::Log(engine::Concat("[FileDownloader] (5) Download XML Done ... DownloadFailed = ", _IsDownloadFailed));
    if (_IsDownloadFailed) co_return Log::Error("[FileDownloader] Download xmlConfig failed.");
    if (_IsOfferUnusable) co_return KeepTheContentInUse();
    LogVersions("Xml", m_XmlConfigs);
    // Must follow ChooseBundles(), which empties the lists that this step adds to.
    ChooseDataFiles();
    Debuger::Log("[FileDownloader] (6) Process XML Done ...");
    co_await Wait::Frame();

    co_await LogDownloadList();
    _UsingABVersion = NewestVersion(m_BundleConfigs);
    _UsingXmlVersion = NewestVersion(m_XmlConfigs);
    Log::Debug("[FileDownloader] (7) DownloadFrontWorkCoroutine Done ... ( Using AB : {} )( Using XML : {} )",
               _UsingABVersion, _UsingXmlVersion);
    if (CheckDownload()) {
        _OnFrontWorkFinishedNeedDownload();
    } else {
        DownloadDone();
    }
}

Task FileDownloader::DownloadAssetBundleManifest() {
    return DownloadOther(std::string(AssetBundlePath::ASSET_BUNDLE_MANIFEST),
                         {this, &FileDownloader::OnManifestDownloadDone});
}

Task FileDownloader::DownloadAssetBundleConfigJson() {
    Debuger::Log("[FileDownloader] " + AssetBundlePath::BundleConfigFile());
    return DownloadOther(AssetBundlePath::BundleConfigFile(), {this, &FileDownloader::OnConfigJsonDownloadDone});
}

Task FileDownloader::DownloadXmlConfigJson() {
    return DownloadOther(AssetBundlePath::XmlConfigFile(), {this, &FileDownloader::OnXmlConfigJsonDownloadDone});
}

void FileDownloader::OnManifestDownloadDone(const std::string& bytes) {
    try {
        // Unpacked only to learn whether it can be read: the result is dropped and the raw bytes
        // are kept.
        engine::BundleManifest::Unpack(bytes, AssetBundlePath::ASSET_BUNDLE_MANIFEST);
        _ManifestBytes = bytes;
    } catch (const engine::ParseError& error) {
        RefuseServerFile(error);
    }
}

void FileDownloader::OnConfigJsonDownloadDone(const std::string& bytes) {
    try {
        m_BundleConfigs.server = ParseServerConfig<AssetBundleConfig>(bytes, AssetBundlePath::ASSET_BUNDLE_JSON_NAME);
        // Reached only if parsing and validation did not throw, so the kept bytes and the parsed
        // configuration belong to the same file.
        _ConfigBytes = bytes;
    } catch (const engine::ParseError& error) {
        RefuseServerFile(error);
    }
}

void FileDownloader::OnXmlConfigJsonDownloadDone(const std::string& bytes) {
    try {
        m_XmlConfigs.server = ParseServerConfig<XmlConfig>(bytes, AssetBundlePath::XML_JSON_NAME);
        _XmlConfigBytes = bytes;
    } catch (const engine::ParseError& error) {
        RefuseServerFile(error);
    }
}

// The fetch worked, so the connection is not to blame, and nothing of the offer is taken: the content in use stays.
void FileDownloader::RefuseServerFile(const std::exception& error) {
    Log::Error("[FileDownloader] The server sent an unusable file. {}", error.what());
    _IsOfferUnusable = true;
}

void FileDownloader::KeepTheContentInUse() {
    // The server's configurations go first, since NewestVersion() below would otherwise report the
    // refused version as the one in use.
    m_BundleConfigs.server.Reset();
    m_XmlConfigs.server.Reset();
    // When the data file configuration is the one refused, bundles may already have been chosen.
    // They are dropped too, so that no half of an offer is taken.
    ResetDownloadList();
    _DeleteDataList.clear();
    ClearHandler();
    _UsingABVersion = NewestVersion(m_BundleConfigs);
    _UsingXmlVersion = NewestVersion(m_XmlConfigs);
    DownloadDone();
}

// Without a cache configuration, a file is fetched when the application does not list it or lists
// an older version. With one, a file new to the cache is fetched, and a listed one is replaced
// only if the server's version beats both others. Server 5, cache 3 and application 4 puts the
// file on both the delete and the download list; with the application at 5 it goes on neither.
template <class Config>
void FileDownloader::ChooseNewerFiles(const Copies<Config>& copies) {
    if (!ServerIsNewest(copies)) return;
    const Config app = copies.app.Or({});
    for (const auto& entry : EntriesOf(*copies.server)) {
        const DownloadData own = app.GetData(entry.Name);
        if (!copies.cache) {
            if (own.Name.empty() || entry.Version > own.Version) AddDownloadList(AssetBundleData(entry));
            continue;
        }
        const DownloadData cached = copies.cache->GetData(entry.Name);
        const bool replaces = !cached.Name.empty() && entry.Version > std::max(cached.Version, own.Version);
        if (replaces) AddDeleteList(AssetBundleData(entry));
        if (replaces || cached.Name.empty()) AddDownloadList(AssetBundleData(entry));
    }
}

void FileDownloader::ChooseBundles() {
    ResetDownloadList();
    _DeleteDataList.clear();
    ChooseNewerFiles(m_BundleConfigs);
    if (!m_BundleConfigs.cache || !ServerIsNewest(m_BundleConfigs)) return;
    // The pass above sees only what the server lists. This one goes through the cache's entries to
    // find the bundles that the server has dropped.
    for (const AssetBundleData& cached : m_BundleConfigs.cache->AssetBundleDataArray) {
        if (m_BundleConfigs.server->GetData(cached.Name).IsEmpty()) AddDeleteList(cached);
    }
}

void FileDownloader::ChooseDataFiles() {
    ChooseNewerFiles(m_XmlConfigs);
    // Comes second because it skips names that are already on the download list.
    RefetchDamagedDataFiles();
}

// Such a table is read from the cache, where a damaged one would stop the start.
void FileDownloader::RefetchDamagedDataFiles() {
    const auto& [server, cache, app] = m_XmlConfigs;
    // A newer server is not asked for here, so damage is also found while the versions stand
    // still.
    if (!server || !cache) return;
    const XmlConfig own = app.Or({});
    for (const DownloadData& cached : cache->XmlDataArray) {
        const DownloadData offered = server->GetData(cached.Name);
        // Skipped are files that DataFileCopies::Read() would not take from the cache, as their
        // version does not beat the application's; files the server no longer offers, or offers
        // with another hash; and files already on the list, which would otherwise be fetched and
        // counted twice.
        if (cached.Version <= own.GetData(cached.Name).Version || offered.Name.empty() ||
            offered.FileHash != cached.FileHash ||
            std::ranges::count(_DownloadDataList, cached.Name, &DownloadData::Name) > 0) {
            continue;
        }
        const std::optional<std::string> bytes = engine::TryReadFile(FileReader::GetFilePath(cached.Name, true));
        // Where no hash is listed, whatever bytes are there pass, so only a file that cannot be
        // read is fetched again.
        if (bytes && cached.IsContentOf(*bytes)) continue;
        Log::Warning("[FileDownloader] The downloaded {} is damaged or gone and is fetched again", cached.Name);
        AddDownloadList(AssetBundleData(offered));
    }
}

Task FileDownloader::LogDownloadList() {
    Debuger::Log("[FileDownloader] Total Download size : " + GetDownloadTotalSizeString());
    if (!CheckDownload()) co_return;
    Debuger::Log("[FileDownloader] ============== Download List ==============");
    for (size_t i = 0; i < _DownloadDataList.size(); ++i) {
        const DownloadData& file = _DownloadDataList[i];
        Log::Debug("[FileDownloader] Download Name : {0} / Size : {1}", file.Name,
                   GetFileSizeString(file.BundleLength));
        if ((i + 1) % kListLinesPerFrame == 0) co_await Wait::Frame();
    }
    Debuger::Log("[FileDownloader] ===========================================");
}
