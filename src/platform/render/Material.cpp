/*
 * Builds materials from XML or from code and stores their named properties, each with values, a
 * texture and a tiling. Lookups go through Find and changes through Edit; both resolve aliases
 * first, and Edit also raises the version by which users such as KeptLayers notice a change. Plain
 * and Lit hand out shared materials, while Copy makes separate ones.
 */
#include "platform/render/Material.h"

#include "platform/assets/Resources.h"
#include "platform/base/Strings.h"
#include "platform/render/AttributeReader.h"
#include "platform/render/Pattern.h"
#include "platform/scene/FieldText.h"

namespace engine {
namespace {

constexpr std::string_view kPatternPrefix = "pattern:";
constexpr std::string_view kTilingSuffix = "Tiling";

Ref<Object> DecodeFile(const AssetFile& file) {
    return Material::FromXml(ParseXml(file.bytes, file.fileName));
}

const AssetFormat kFormat{".material", &DecodeFile};

Ref<Texture> ReadTexture(std::string_view text) {
    if (text.starts_with(kPatternPrefix)) return PatternTexture(ParseAs<Pattern>(text.substr(kPatternPrefix.size())));
    const Ref<Texture> texture = LoadAsset<Texture>(text);
    if (!texture) ThrowNotA(text, "number, #colour or texture");
    // A tiling above 1 takes coordinates out of 0..1, which needs a repeating texture. Patterns
    // have returned above and do not get this sampling here.
    texture->SetSampling({.repeat = true, .mipmaps = true});
    return texture;
}

}  // namespace

// The shader is held by pointer and must outlive the material. See-through materials start out
// two-sided.
Material::Material(const Shader& shader, Blend blend)
    : shader(&shader), blend(blend), twoSided(blend != Blend::Opaque) {
    SetColor("_Color", Color::White());
    SetFloat("_Alpha", 1);
    SetFloat("_Gloss", 0.2f);
    SetColor("_Rim", {0.2f, 0.36f, 0.58f});
}

// Callers with the same texture and blend share one material, so a change made by one shows for
// the others. The map keeps its materials alive for the rest of the run.
Ref<Material> Material::Plain(Ref<Texture> texture, Blend blend) {
    static std::map<std::pair<Ref<Texture>, Blend>, Ref<Material>> materials;
    Ref<Material>& material = materials[{texture, blend}];
    if (!material) {
        material = CreateAsset<Material>(Shader::Named("unlit"), blend);
        material->twoSided = true;
        material->SetTexture("_MainTex", texture);
    }
    return material;
}

Ref<Material> Material::Lit() {
    static Ref<Material> lit;
    if (!lit) lit = CreateAsset<Material>(Shader::Named("lit"), Blend::Opaque);
    return lit;
}

Ref<Material> Material::FromXml(const XmlElement& element) {
    AttributeReader attributes(element);
    const std::string_view name = attributes.Text("shader", "unlit");
    const Shader& named = Shader::Named(name);
    // Text inside the element is shader source and takes the place of the named shader; the name
    // "lit" then still picks the kind of source and the default blend.
    Material material(element.text.empty() ? named : Shader::FromSource(element.text, name == "lit"),
                      ParseAs<Blend>(attributes.Text("blend", name == "lit" ? "opaque" : "alpha")));
    // The default is what the constructor derived from the blend.
    material.twoSided = attributes.Flag("twoSided", material.twoSided);
    material.depthTest = attributes.Flag("depthTest", true);
    material.behind = attributes.Flag("behind", false);
    material.queue = attributes.Count("queue", kDefaultQueue, 0, 10000);
    material.keep = attributes.Number("keep", 0);
    // Aliases must be in place before the properties below are read, since Edit stores each value
    // under its resolved name.
    for (auto& [alias, property] : SplitAssignments(attributes.Text("alias"))) material.AddAlias(alias, property);
    for (const auto& attribute : element.attributes) {
        if (attribute.first.starts_with('_')) material.ReadProperty(attribute.first, attributes.Text(attribute.first));
    }
    attributes.RejectUnread();
    // The local material is only a scratch copy; Copy turns it into an asset.
    return material.Copy();
}

void Material::ReadProperty(std::string_view name, std::string_view text) {
    const std::vector<std::string_view> words = Tokens(text);
    if (text.starts_with('#')) return SetColor(name, ParseAs<Color>(text.substr(1)));
    // Text that does not start with a number, empty text included, is taken for a texture.
    if (words.empty() || !TryNumber(words.front())) return SetTexture(name, ReadTexture(text));
    std::vector<float> numbers = RequireNumbers(text);
    // Missing numbers become 0 and those after the fourth are dropped: "0.5" gives (0.5, 0, 0, 0).
    numbers.resize(4);
    const Vec4 value{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (name.ends_with(kTilingSuffix)) {
        // "_MainTexTiling" set to "2 3" edits the tiling of "_MainTex": scale (2, 3) and offset
        // (0, 0).
        Edit(name.substr(0, name.size() - kTilingSuffix.size())).tiling = value;
    } else {
        SetVector(name, value);
    }
}

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = CreateAsset<Material>(*shader, blend);
    copy->CopyFrom(*this);
    // CopyFrom leaves the name alone, so it is set here.
    copy->SetName(Name());
    return copy;
}

void Material::CopyFrom(const Material& other) {
    shader = other.shader;
    blend = other.blend;
    twoSided = other.twoSided;
    depthTest = other.depthTest;
    behind = other.behind;
    queue = other.queue;
    keep = other.keep;
    // Counted up instead of taken from `other`, whose number could equal the one a user of this
    // material last saw and so hide the change.
    ++m_Version;
    m_Properties = other.m_Properties;
    m_Aliases = other.m_Aliases;
}

// Follows one alias, not a chain. The view returned points into the caller's text or into the
// alias table, so it must not outlive either.
std::string_view Material::Resolve(std::string_view name) const {
    const auto alias = m_Aliases.find(name);
    return alias == m_Aliases.end() ? name : alias->second;
}

const Material::Property* Material::Find(std::string_view name) const {
    const auto property = m_Properties.find(Resolve(name));
    return property == m_Properties.end() ? nullptr : &property->second;
}

// Creates the property if it is missing. The version rises before the caller writes, so write at
// once: a later write through a kept reference would go unnoticed.
Material::Property& Material::Edit(std::string_view name) {
    ++m_Version;
    return m_Properties[std::string(Resolve(name))];
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Vec4 Material::GetVector(std::string_view name) const {
    const Property* property = Find(name);
    // A property that has just a texture or tiling has no values, and front() on the empty list
    // would be undefined.
    return property && !property->values.empty() ? property->values.front() : Vec4();
}

void Material::SetVectors(std::string_view name, std::span<const Vec4> values) {
    Edit(name).values.assign(values.begin(), values.end());
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

Vec2 Material::TextureScale(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->tiling.XY() : Vec2::One();
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    // x and y of the tiling hold the scale, z and w the offset, so each setter carries the other
    // half over.
    Vec4& tiling = Edit(name).tiling;
    tiling = {scale.x, scale.y, tiling.z, tiling.w};
}

Vec2 Material::TextureOffset(std::string_view name) const {
    const Property* property = Find(name);
    return property ? Vec2(property->tiling.z, property->tiling.w) : Vec2();
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    Vec4& tiling = Edit(name).tiling;
    tiling = {tiling.x, tiling.y, offset.x, offset.y};
}

}  // namespace engine
