/*
 * Builds the addresses and relative paths under which content is found. The server's base address
 * is worked out on demand and kept until a new host is set. It depends on the host, the
 * application version and, when a StartGame without AutoLogin exists, on a local text file that
 * can replace it whole.
 */
#include "client/content/patching/AssetBundlePath.h"

#include "client/content/patching/FileReader.h"
#include "client/core_bridge/Debuger.h"
#include "client/startup/login/StartGame.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"

std::string_view AssetBundlePath::GetAssetBundleFolderAssetPath(AssetBundleType type) {
    switch (type) {
        case AssetBundleType::WINDOWS: return "Bundles/Windows/{0}";
        case AssetBundleType::ANDROID: return ASSET_BUNDLE_FOLDER;
        case AssetBundleType::IOS: return "Bundles/IOS/{0}";
    }
    // Reached only by a value outside the enumeration, since the switch covers its three
    // enumerators.
    return {};
}

std::string AssetBundlePath::STREAMING_ASSETS_PATH() {
    return engine::StreamingFolder();
}

std::string AssetBundlePath::COPY_DOWNLOAD_PATH() {
    return engine::Replace(engine::ContentRoot().string(), "/Assets", "") + "/CopyDownload";
}

const std::string& AssetBundlePath::DOWNLOAD_SERVER_URL() {
    if (_DOWNLOAD_SERVER_URL.empty()) {
        _DOWNLOAD_SERVER_URL = ResolveServerUrl();
        Debuger::Log("[AssetBundlePath] Download URL : " + _DOWNLOAD_SERVER_URL);
    }
    return _DOWNLOAD_SERVER_URL;
}

void AssetBundlePath::SetContentHost(std::string host) {
    // The format strings in ResolveServerUrl() put their own slash after the host, so one at the
    // end would be doubled.
    s_ContentHost = engine::TrimEnd(host, "/");
    // Without this the address built from the former host would stay in use, since only an empty
    // one is worked out again.
    _DOWNLOAD_SERVER_URL.clear();
}

std::string AssetBundlePath::ResolveServerUrl() {
    const std::string host = s_ContentHost.empty() ? engine::FileUrl(engine::ContentRoot() / "Server") : s_ContentHost;
    if (!StartGame::instance || StartGame::instance->AutoLogin) {
        return fmt::format("{}/ClientDownload/{}/", host, engine::kApplicationVersion);
    }
    constexpr const char* kAddressFile = "DownloadURL.txt";
    const std::string chosen(engine::Trim(FileReader::GetLocalFileText(kAddressFile, false)));
    // The file's text is the whole base address: neither the host nor the version is added to it.
    if (!chosen.empty()) return chosen;
    Debuger::LogError("[AssetBundlePath] Not found 'Download.txt'. Use default. (" +
                      FileReader::GetFilePath(kAddressFile, false) + ")");
    return fmt::format("{}/ClientDownload_QA/{}/", host, engine::kApplicationVersion);
}

std::string AssetBundlePath::BundleFile(std::string_view bundleName) {
    return engine::Compose(ASSET_BUNDLE_FOLDER, bundleName);
}

std::string AssetBundlePath::XmlConfigFile() {
    return engine::Compose(XML_FOLDER, XML_JSON_NAME);
}
