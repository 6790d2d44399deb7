/*
 * Finds assets by path, first in the open bundles and then in an index of the built-in resource
 * folder. Loads, raw reads and preloads follow that same order, while the functions with BuiltIn
 * in their names skip the bundles. The template system is connected here too: a source installed
 * at static initialization lets it read its files and load its assets through these same lookups.
 */
#include "platform/assets/Resources.h"

#include <algorithm>

#include "platform/assets/AssetIndex.h"
#include "platform/assets/BackgroundDecoding.h"
#include "platform/assets/Bundle.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

namespace engine {
namespace {

constexpr std::string_view kSheetFolder = "Kit";

// The index is built on first use and again when the content root has changed. It is assigned in
// place, so the returned reference stays valid but then describes the new folder.
const AssetIndex& BuiltIn() {
    static Path indexedRoot;
    static AssetIndex index;
    if (indexedRoot.native() != ContentRoot().native()) {
        indexedRoot = ContentRoot();
        const Path folder = ResourcesFolder();
        // The reader holds its own copy of the folder, because the index outlives the local
        // variable.
        index = {folder / "", ListFiles(folder), [folder](const std::string& name) { return ReadFile(folder / name); }};
    }
    return index;
}

class ResourceTemplates final : public TemplateSource {
public:
    // The extension is optional: "Home" and "Home.xml" both read "Home.xml".
    Maybe<SourceFile> Read(std::string_view path) override {
        const std::string name = std::string(path) + (path.ends_with(".xml") ? "" : ".xml");
        std::optional<std::string> text = ReadAssetFile(name);
        if (!text) return {};
        return SourceFile{name, std::move(*text)};
    }

    std::vector<SourceFile> Sheets() override {
        std::vector<SourceFile> sheets;
        for (const std::string& name : ListBuiltInFiles(kSheetFolder)) {
            // The names come from the built-in files, but Read asks the open bundles first, so a
            // bundle's file of the same name replaces the built-in sheet.
            if (name.ends_with(".xml")) sheets.push_back(*Read(name));
        }
        return sheets;
    }

    Ref<Object> LoadAsset(std::string_view path) override { return engine::LoadAsset(path); }
};

Ref<Object> DecodeTemplate(const AssetFile& file) {
    return Templates::Build({std::string(file.fileName), std::string(file.bytes)});
}

const AssetFormat kTemplateFormat{".xml", &DecodeTemplate};
// The comma expression is there for its side effect: initializing this constant installs the
// template source before anything asks for a template.
[[maybe_unused]] const bool kSourceSet = (Templates::SetSource(std::make_unique<ResourceTemplates>()), true);

}  // namespace

// For example, " UI\Home\BuffRow.xml " becomes "ui/home/buffrow.xml"; the extension is left on.
std::string AssetKey(std::string_view path) {
    std::string key = ToLower(Trim(path));
    std::ranges::replace(key, '\\', '/');
    return key;
}

Ref<Object> LoadBuiltIn(std::string_view path, AssetType type) {
    return BuiltIn().Load(path, type);
}
std::vector<Ref<Object>> LoadAllBuiltIn(std::string_view path, AssetType type) {
    return BuiltIn().LoadAll(path, type);
}
bool HasBuiltIn(std::string_view path) {
    return BuiltIn().Has(path);
}
std::vector<std::string> ListBuiltInFiles(std::string_view folder) {
    return BuiltIn().FilesBelow(folder);
}

Ref<Object> LoadAsset(std::string_view path, AssetType type) {
    for (const Ref<Bundle>& bundle : Bundle::AllOpen()) {
        // A bundle that has the path but yields nothing of the wanted type does not end the
        // search; the next bundle is asked, and finally the built-in files.
        if (const Ref<Object> asset = bundle->Index().Load(path, type)) return asset;
    }
    return LoadBuiltIn(path, type);
}

namespace {

/// The files at the paths, grouped by the index that LoadAsset would take each from.
std::map<const AssetIndex*, std::vector<std::string>> FilesByIndex(std::span<const std::string> paths) {
    std::map<const AssetIndex*, std::vector<std::string>> files;
    for (const std::string& path : paths) {
        // The built-in index stands unless an open bundle has the path. The choice looks at the
        // path alone, whereas LoadAsset also goes by type. The map's keys point into the bundles,
        // so it must be used up before any of them goes away.
        const AssetIndex* from = &BuiltIn();
        for (const Ref<Bundle>& bundle : Bundle::AllOpen()) {
            if (bundle->Index().Has(path)) {
                from = &bundle->Index();
                break;
            }
        }
        const std::vector<std::string>& names = from->FilesAt(path);
        files[from].insert(files[from].end(), names.begin(), names.end());
    }
    return files;
}

}  // namespace

void PreloadAssets(std::span<const std::string> paths) {
    for (const auto& [index, names] : FilesByIndex(paths)) index->Preload(names);
}

void PreloadAssetsInBackground(std::span<const std::string> paths) {
    for (const auto& [index, names] : FilesByIndex(paths)) index->PreloadInBackground(names);
}

std::optional<std::string> ReadAssetFile(std::string_view fileName) {
    for (const Ref<Bundle>& bundle : Bundle::AllOpen()) {
        if (std::optional<std::string> bytes = bundle->Index().Read(fileName)) return bytes;
    }
    return BuiltIn().Read(fileName);
}

void DestroyAsset(const Ref<Object>& asset) {
    if (const Ref<Asset> plain = asset.As<Asset>()) plain->Destroy();
    if (const Ref<Node> node = asset.As<Node>()) node->DestroyNow();
    // A component cannot outlast its template, so the whole node it sits on is destroyed.
    if (const Ref<Component> component = asset.As<Component>()) component->GetNode()->DestroyNow();
}

// AssetType::Of falls back on this when the asset itself is not of the wanted type. Anything but a
// node gives null.
Ref<Object> detail::FindRootComponent(const Ref<Object>& asset, bool (*accepts)(const Object&)) {
    const Ref<Node> root = asset.As<Node>();
    if (!root) return nullptr;
    for (const Ref<Component>& component : root->GetComponents<Component>()) {
        if (accepts(*component)) return component;
    }
    return nullptr;
}

}  // namespace engine
