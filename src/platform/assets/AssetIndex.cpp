#include "platform/assets/AssetIndex.h"

#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

struct Decoded {
    Ref<Object> object;
    bool inProgress = false;
};

std::unordered_map<std::string, Decoded>& DecodedFiles() {
    static std::unordered_map<std::string, Decoded> files;
    return files;
}

std::map<std::string, AssetDecoder>& Decoders() {
    static std::map<std::string, AssetDecoder> decoders;
    return decoders;
}

std::string_view WithoutExtension(std::string_view fileName) {
    const size_t last = fileName.find_last_of("./");
    return last != fileName.npos && fileName[last] == '.' ? fileName.substr(0, last) : fileName;
}

Ref<Object> Decode(std::string_view fileName, std::string bytes) {
    const std::string_view path = WithoutExtension(fileName);
    const auto decoder = Decoders().find(ToLower(fileName.substr(path.size())));
    const Ref<Object> object = decoder == Decoders().end() ? Ref<Object>(CreateAsset<TextAsset>(std::move(bytes)))
                                                           : decoder->second({path, fileName, bytes});
    if (const Ref<Asset> asset = object.As<Asset>()) asset->SetSourcePath(std::string(path));
    return object;
}

}  // namespace

AssetFormat::AssetFormat(std::string_view extension, AssetDecoder decoder) {
    Decoders()[ToLower(extension)] = decoder;
}

AssetIndex::AssetIndex(std::string origin, const std::vector<std::string>& fileNames, Reader read)
    : m_Origin(std::move(origin)), m_Read(std::move(read)) {
    for (const std::string& name : fileNames) m_Files[AssetKey(WithoutExtension(name))].push_back(name);
}

const std::vector<std::string>& AssetIndex::FilesAt(std::string_view path) const {
    static const std::vector<std::string> kNone;
    const std::string key = AssetKey(path);
    auto found = m_Files.find(key);
    if (found == m_Files.end()) found = m_Files.find(std::string(WithoutExtension(key)));
    return found == m_Files.end() ? kNone : found->second;
}

Ref<Object> AssetIndex::Load(std::string_view path, AssetType type) const {
    for (const std::string& name : FilesAt(path)) {
        if (const Ref<Object> asset = type.Select(LoadFile(name))) return asset;
    }
    return nullptr;
}

std::vector<Ref<Object>> AssetIndex::LoadAll(std::string_view path, AssetType type) const {
    std::vector<Ref<Object>> assets;
    for (const std::vector<std::string>& names : {FilesAt(path), FilesBelow(path)}) {
        for (const std::string& name : names) {
            if (const Ref<Object> asset = type.Select(LoadFile(name))) assets.push_back(asset);
        }
    }
    return assets;
}

Ref<Object> AssetIndex::LoadFile(const std::string& fileName) const {
    Decoded& decoded = DecodedFiles()[m_Origin + fileName];
    if (decoded.object || decoded.inProgress) return decoded.object;
    decoded.inProgress = true;
    try {
        decoded.object = Decode(fileName, m_Read(fileName));
    } catch (const std::exception& error) {
        Log::Error("Cannot load {}: {}", fileName, error.what());
    }
    decoded.inProgress = false;
    return decoded.object;
}

std::optional<std::string> AssetIndex::Read(std::string_view fileName) const {
    const std::string key = AssetKey(fileName);
    for (const std::string& name : FilesAt(WithoutExtension(key))) {
        if (AssetKey(name) == key) return m_Read(name);
    }
    return std::nullopt;
}

std::vector<std::string> AssetIndex::FilesBelow(std::string_view folder) const {
    std::string prefix = AssetKey(folder);
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> names;
    for (auto at = m_Files.lower_bound(prefix); at != m_Files.end() && at->first.starts_with(prefix); ++at) {
        names.insert(names.end(), at->second.begin(), at->second.end());
    }
    return names;
}

void AssetIndex::DestroyLoaded() const {
    for (const std::string& name : FilesBelow({})) DestroyAsset(DecodedFiles()[m_Origin + name].object);
}

}  // namespace engine
