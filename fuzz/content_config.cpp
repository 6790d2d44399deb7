// The two downloaded files that say which bundles and tables a copy of the content holds.
#include "client/content/patching/ContentConfigs.h"
#include "fuzz/Reader.h"
#include "platform/base/RecordJson.h"

namespace {

template <class Config>
void Read(std::string_view text) {
    try {
        const auto config = engine::ParseJsonAs<Config>(text, "fuzz.json");
        config.Validate();
        if constexpr (std::is_same_v<Config, AssetBundleConfig>) {
            AssetBundleTable byName, byPath;
            config.CreateAssetBundleDataTable(byName, byPath);
            for (const AssetBundleData& bundle : config.AssetBundleDataArray) (void)config.GetVersion(bundle.Name);
        } else {
            OrderedMap<std::string, DownloadData> byName;
            config.CreateXmlDataTable(byName);
        }
    } catch (const engine::ParseError&) {
    }
}

}  // namespace

FUZZ_READER(text) {
    Read<AssetBundleConfig>(text);
    Read<XmlConfig>(text);
}
