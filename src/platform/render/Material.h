#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Fields.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace engine {

struct XmlElement;

enum class Blend { Opaque, Alpha, Additive };
ENUM_NAMES(Blend, Opaque, Alpha, Additive)

/// A shader with values for its named properties, and how the result joins the picture. Every shader knows "_Color",
/// "_Alpha", "_MainTex" and "_Scroll" (texture widths a second); a lit one also "_Gloss", "_Rim" and "_Emission".
/// A property that was never set reads as zero.
class Material : public Asset {
public:
    struct Property {
        std::vector<Vec4> values;
        Ref<Texture> texture;
        /// A texture's scale (x, y) and offset (z, w).
        Vec4 tiling{1, 1, 0, 0};
    };

    static constexpr int kDefaultQueue = 3000;

    explicit Material(const Shader& shader = Shader::Named("unlit"), Blend blend = Blend::Alpha);

    /// The one unlit material that all who draw this texture in this way share.
    static Ref<Material> Plain(Ref<Texture> texture, Blend blend);
    /// The shared material of models.
    static Ref<Material> Lit();
    /// From a `<Material>` element. Throws std::exception at what it cannot accept.
    static Ref<Material> FromXml(const XmlElement& element);

    /// A new asset, which lives until it is destroyed.
    Ref<Material> Copy() const;
    void CopyFrom(const Material& other);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Property* Find(std::string_view name) const;
    /// Makes `alias` another name of a property.
    void AddAlias(std::string alias, std::string property) { m_Aliases[std::move(alias)] = std::move(property); }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    Color GetColor(std::string_view name = "_Color") const;
    void SetColor(std::string_view name, const Color& c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value) { SetVectors(name, {&value, 1}); }
    void SetVectors(std::string_view name, std::span<const Vec4> values);
    Ref<Texture> GetTexture(std::string_view name = "_MainTex") const;
    void SetTexture(std::string_view name, Ref<Texture> texture) { Edit(name).texture = texture; }
    Vec2 TextureScale(std::string_view name = "_MainTex") const;
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 TextureOffset(std::string_view name = "_MainTex") const;
    void SetTextureOffset(std::string_view name, Vec2 offset);

    const Shader* shader;
    Blend blend;
    /// By default only opaque materials hide their back faces.
    bool twoSided;
    /// False draws it over whatever is in front.
    bool depthTest = true;
    /// Drawn at the far plane, so only where nothing has left its depth: a layer below all else, such as the ground
    /// and the stars under a map, which every opaque thing then hides wherever it stands, even through the layer.
    bool behind = false;
    /// See-through things of one Drawable order are drawn by rising queue, then from far to near.
    int queue = kDefaultQueue;
    /// For a see-through mesh without a depth test whose shader is dear at every pixel, such as a layer that covers
    /// the screen: while the camera, the mesh's place and the material stay as they are, the renderer shows again the
    /// picture it drew of it, for at most this many seconds, so that what the shader does with `uTime` goes on in
    /// steps of that length while the view is still. 0 draws it every frame. The mesh and the textures it reads must
    /// not change in place, and quads drawn with it must be the same for the same view.
    float keep = 0;

    /// Changes whenever a property is set.
    unsigned Version() const { return m_Version; }

private:
    std::string_view Resolve(std::string_view name) const;
    Property& Edit(std::string_view name);
    void ReadProperty(std::string_view name, std::string_view text);

    std::map<std::string, Property, std::less<>> m_Properties;
    std::map<std::string, std::string, std::less<>> m_Aliases;
    unsigned m_Version = 0;
};

}  // namespace engine
