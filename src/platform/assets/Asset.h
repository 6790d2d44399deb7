#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Object.h"
#include "platform/base/Ref.h"

namespace engine {

/// Shared data that nodes refer to: a texture, mesh, atlas, font or sound. It belongs to no scene and lives until it
/// is destroyed. (A template is loaded like one, but is a Node.)
class Asset : public Object {
public:
    /// The resources path it was loaded from, in its own letter case; empty for one made in code.
    const std::string& SourcePath() const { return m_SourcePath; }
    /// Also names the asset after the path's last part.
    void SetSourcePath(std::string path);
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    std::string Describe() const override;

    /// Empties every Ref now; the memory goes between frames. Only for assets that CreateAsset made.
    void Destroy();
    /// Destroys them all, as the application must before it closes the devices that they use.
    static void DestroyAll();
    static void Adopt(std::unique_ptr<Asset> asset);

private:
    std::string m_SourcePath;
    std::string m_Name;
};

/// A new asset, which lives until its Destroy.
template <class T, class... Args>
Ref<T> CreateAsset(Args&&... args) {
    auto asset = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> handle = asset.get();
    Asset::Adopt(std::move(asset));
    return handle;
}

/// The bytes of a file whose extension has no decoder.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : m_Text(std::move(text)) {}
    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
};

/// What a decoder is given. The views last for the call.
struct AssetFile {
    /// Such as "UI/Home/BuffRow".
    std::string_view path;
    /// The same with its extension, for error messages.
    std::string_view fileName;
    std::string_view bytes;
};

/// Makes the object of a file, or throws; the loader logs that with the file's name and gives nothing. A decoder may
/// load other assets, also the file of the same path with another extension.
using AssetDecoder = Ref<Object> (*)(const AssetFile& file);

/// A decoder in two halves, for formats slow enough to decode several files at once: `prepare` must be safe on any
/// thread and touch no shared state; `finish` makes the object on the main thread. See PreloadAssets.
struct AssetPreparer {
    std::any (*prepare)(const AssetFile& file) = nullptr;
    Ref<Object> (*finish)(std::any prepared) = nullptr;
};

/// Names the decoder of an extension. Define one at namespace scope beside the asset's class:
///     const engine::AssetFormat kPng{".png", &DecodeTexture};
struct AssetFormat {
    AssetFormat(std::string_view extension, AssetDecoder decoder);
    /// A decoder of two halves, which also decodes one file alone.
    AssetFormat(std::string_view extension, AssetPreparer preparer);
};

}  // namespace engine
