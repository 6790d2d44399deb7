#pragma once

#include <array>
#include <string>
#include <string_view>

/// Where content lies. A file has the same relative path on the server, in the cache and in the application's copy.
class AssetBundlePath {
public:
    enum class AssetBundleType { WINDOWS, ANDROID, IOS };

    static constexpr std::string_view ASSET_BUNDLE_FOLDER = "Bundles/Android/{0}";
    static constexpr std::string_view ASSET_BUNDLE_MANIFEST_ANDROID = "Bundles/Android/Android";
    static constexpr std::string_view ASSET_BUNDLE_MANIFEST_WINDOW = "Bundles/Windows/Windows";
    static constexpr std::string_view ASSET_BUNDLE_MANIFEST_IOS = "Bundles/IOS/IOS";
    static constexpr std::string_view ASSET_BUNDLE_MANIFEST = ASSET_BUNDLE_MANIFEST_ANDROID;
    static constexpr std::string_view ASSET_BUNDLE_JSON_NAME = "QRN_AssetBundleConfig.json";
    static constexpr std::string_view XML_FOLDER = "TestData/{0}";
    static constexpr std::string_view XML_JSON_NAME = "QRN_XmlConfig.json";
    static constexpr std::string_view ASSET_OBJECT_FOLDER_PATH = "assets/assetbundles/resources/";
    static constexpr std::string_view ASSET_OBJECT_FOLDER_TEMP_PATH = "assets/assetbundles/resourcestemp/";
    static constexpr std::array<std::string_view, 1> ASSET_BUNDLE_FOLDER_NAME_ARRAY{"resources_ab"};

    static std::string_view GetAssetBundleFolderAssetPath(AssetBundleType type);
    /// The root of the application's copy.
    static std::string STREAMING_ASSETS_PATH();
    static std::string COPY_DOWNLOAD_PATH();
    /// The base address of the server's copy, worked out on first use.
    static const std::string& DOWNLOAD_SERVER_URL();
    /// The host part of that address. Empty stands for the local folder that serves the application's own content.
    static void SetContentHost(std::string host);

    /// Relative paths.
    static std::string BundleFile(std::string_view bundleName);
    static std::string BundleConfigFile() { return BundleFile(ASSET_BUNDLE_JSON_NAME); }
    static std::string XmlConfigFile();

private:
    static std::string ResolveServerUrl();

    static inline std::string s_ContentHost;
    static inline std::string _DOWNLOAD_SERVER_URL;
};
