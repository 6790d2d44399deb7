/*
 * Lays text out at a fixed glyph size, keeps the mesh, and places its corners in the scene each
 * time it is submitted. Height, colour and facing are applied only then, so changing them needs no
 * new mesh. A new text drops both the measured extent and the mesh, which are made again when next
 * needed.
 */
#include "platform/ui/WorldText.h"

#include "platform/render/DrawQueue.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/text/FontFamily.h"
#include "platform/ui/text/GlyphCache.h"
#include "platform/ui/text/TextMesher.h"

namespace ui {
namespace {

// The font size of the layout; dividing `height` by it turns layout lengths into node units.
constexpr float kGlyphPixels = 36;
constexpr float kOutlinePixels = 2;
constexpr Color kOutlineColor{0.02f, 0.04f, 0.09f, 0.8f};

TextLayout LayOut(std::string_view text) {
    return {text, {.family = &FontFamily::Default(), .bold = true}, {.fontSize = kGlyphPixels}};
}

}  // namespace

REGISTER_COMPONENT(WorldText);

void WorldText::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    m_Extent.Reset();
    m_Mesh.Reset();
}

Vec2 WorldText::Size() const {
    if (!m_Extent) m_Extent = LayOut(m_Text).Size();
    // At height 1, a layout 180 wide comes to 180 / 36 = 5 units.
    return *m_Extent * (height / kGlyphPixels);
}

engine::Bounds WorldText::WorldBounds() const {
    // Takes the diagonal along every axis, so that the bounds hold the text whichever way it is
    // turned.
    return {GetNode()->Position(), Vec3::One() * (Size().Length() * SizeScale())};
}

Ref<engine::Material> WorldText::DefaultMaterial() const {
    return engine::Material::Plain(GlyphCache::Get().GetTexture(), blend);
}

void WorldText::BuildMesh() {
    const TextLayout layout = LayOut(m_Text);
    // White, so that `Submit` can tint the mesh by multiplying; the outline is tinted with it.
    const TextLook look{Color::White(), {}, TextEffect::Outline, kOutlineColor, kOutlinePixels};
    // The rectangle starts at minus half the layout's size, which centres the text on the node.
    MeshText({layout, {layout.Size() / -2, layout.Size()}, {0.5f, 0.5f}}, look, 1, m_Mesh.Emplace());
    m_Mesh->glyphGeneration = GlyphCache::Get().Generation();
}

void WorldText::Submit(engine::DrawQueue& queue) {
    // The mesh holds texture coordinates into the glyph cache, so it is rebuilt once the cache's
    // generation has moved on.
    if (!m_Mesh || m_Mesh->glyphGeneration != GlyphCache::Get().Generation()) BuildMesh();
    const engine::Viewpoint& view = queue.View();
    const engine::Mat4& world = GetNode()->LocalToWorld();
    const float scale = height / kGlyphPixels;
    // The view's axes carry no scale and need `SizeScale`; the node's matrix columns already
    // include its scale and rotation.
    const Vec3 right = (facesCamera ? view.right * SizeScale() : world.Column(0).XYZ()) * scale;
    const Vec3 up = (facesCamera ? view.up * SizeScale() : world.Column(1).XYZ()) * scale;
    const auto placed = [&](const engine::Vertex2D& corner) {
        return engine::Vertex{world.Translation() + right * corner.position.x + up * corner.position.y, -view.forward,
                              corner.uv, engine::Pixel::From(corner.color.ToColor() * color)};
    };
    const engine::Material& material = *SharedMaterial();
    const std::vector<engine::Vertex2D>& corners = m_Mesh->vertices;
    // Every four vertices make one quad.
    for (size_t i = 0; i < corners.size(); i += 4) {
        queue.AddQuad(material,
                      {placed(corners[i]), placed(corners[i + 1]), placed(corners[i + 2]), placed(corners[i + 3])});
    }
}

}  // namespace ui
