#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetIndex.h"
#include "platform/assets/Zip.h"
#include "platform/base/Files.h"

namespace engine {

/// What becomes of the objects loaded from a bundle when it closes.
enum class LoadedAssets { Keep, Destroy };

/// An open archive of assets. While it is open, LoadAsset finds its files before the built-in ones.
class Bundle final : public Asset {
public:
    /// An entry is named by one of these folders and its asset's file name.
    static constexpr std::array<std::string_view, 2> kAssetFolders{"assets/assetbundles/resources/",
                                                                   "assets/assetbundles/resourcestemp/"};

    /// From file names, such as "UI/Home/BuffRow.xml", and their bytes.
    static std::string Pack(const ZipEntries& files);
    /// Throws ParseError for a damaged archive.
    static Ref<Bundle> Open(std::string name, std::string_view archive);
    /// Empty when the file is missing or, which is logged, damaged.
    static Ref<Bundle> OpenFile(std::string name, const Path& file);
    static std::vector<Ref<Bundle>> AllOpen();
    static void CloseAll(LoadedAssets loaded);

    Bundle(std::string name, std::string_view archive);

    /// The names of the entries, in lower case and sorted.
    std::vector<std::string> AssetNames() const;
    /// By one of AssetNames.
    Ref<Object> Load(std::string_view assetName, AssetType type = {}) const;
    const AssetIndex& Index() const { return m_Index; }
    void Close(LoadedAssets loaded);

private:
    ZipEntries m_Files;
    std::map<std::string, std::string, std::less<>> m_FileNamesByAssetName;
    AssetIndex m_Index;
};

}  // namespace engine
