#include "platform/render/model/ModelView.h"

#include <array>
#include <optional>

#include "platform/render/DrawQueue.h"
#include "platform/render/model/ModelPictures.h"
#include "platform/scene/ComponentType.h"

namespace engine {
namespace {

Mat4 Spun(const ModelShape::Piece& piece) {
    const float degrees = static_cast<float>(std::fmod(piece.spin.Length() * Time::Now(), 360));
    return piece.placement * Mat4::TRS({}, Quat::AngleAxis(degrees, piece.spin), Vec3::One());
}

/// The materials of a model's lights and flares, kept while they live, since a draw asks for them for every piece.
const Material& AddedLight() {
    static Ref<Material> light;
    if (!light) light = Material::Plain(nullptr, Blend::Additive);
    return *light;
}

/// The glow pattern worked out at each pixel, as its texture would give it, so that the contexts may share the flares
/// at the end of the frame.
const Material& AddedGlow() {
    static const Material& glow = *[] {
        auto* made = new Material(Shader::FromSource(GlowShade()), Blend::Additive);
        made->twoSided = true;
        return made;
    }();
    return glow;
}

float Brightness(const ModelShape::Flare& flare) {
    if (flare.blink <= 0) return 1;
    const float fading = 1 - static_cast<float>(std::fmod(Time::Now() / flare.blink, 1));
    return 0.2f + 0.8f * fading * fading;
}

/// The most materials whose values a draw looks up once for all the pieces.
constexpr int kMaterialsLookedUpOnce = 4;

}  // namespace

REGISTER_COMPONENT_AS("Model", ModelView);

void ModelView::SetSource(Ref<Model> model) {
    m_Source = model;
    m_Shape = nullptr;
}

void ModelView::SetFar(Ref<Model> model) {
    m_Far = model;
    m_FarShape = nullptr;
}

void ModelView::SetColors(std::string colors) {
    m_Colors = std::move(colors);
    m_Shape = nullptr;
    m_FarShape = nullptr;
}

const ModelShape* ModelView::Shape() const {
    if (!m_Source) return nullptr;
    if (!m_Shape && !Guard("colors", this, [&] { m_Shape = &m_Source->Shape(m_Colors); })) m_Shape = &m_Source->Shape();
    return m_Shape;
}

const ModelShape* ModelView::ShapeSeenFrom(const DrawQueue& queue) const {
    const ModelShape* near = Shape();
    if (!m_Far || farPixels <= 0 || !near) return near;
    const Viewpoint& view = queue.View();
    // The queue has just worked out the same box (WorldBounds) to see whether it is in view.
    const Maybe<Bounds>& submitted = queue.SubmittedBounds();
    const Bounds bounds = submitted ? *submitted : near->bounds.Transformed(GetNode()->LocalToWorld());
    if (bounds.Size().Length() >= farPixels * view.PixelSizeAt(bounds.center)) return near;
    if (!m_FarShape && !Guard("colors", this, [&] { m_FarShape = &m_Far->Shape(m_Colors); }))
        m_FarShape = &m_Far->Shape();
    return m_FarShape;
}

Bounds ModelView::LocalBounds() const {
    return Shape() ? Shape()->solidBounds : Bounds();
}

Bounds ModelView::WorldBounds() const {
    return (Shape() ? Shape()->bounds : Bounds()).Transformed(GetNode()->LocalToWorld());
}

const Mat4& ModelView::WorldToLocal() const {
    const Node& node = *GetNode();
    if (const uint32_t version = node.TransformVersion(); version != m_WorldToLocalVersion) {
        m_WorldToLocal = node.LocalToWorld().Inverse();
        m_WorldToLocalVersion = version;
    }
    return m_WorldToLocal;
}

Vec3 ModelView::EyeInside(const Viewpoint& view) const {
    return view.orthographic ? WorldToLocal().TransformVector(-view.forward)
                             : WorldToLocal().TransformPoint(view.position);
}

void ModelView::Submit(DrawQueue& queue) {
    const ModelShape* shape = ShapeSeenFrom(queue);
    if (!shape) return;
    const Mat4& world = GetNode()->LocalToWorld();
    if (kept && queue.pictures && queue.pictures->Show(queue, *this, *shape)) {
        if (!lights) return;
        for (const ModelShape::Piece& piece : shape->pieces) SubmitLights(queue, piece, world);
        return;
    }
    const Viewpoint& view = queue.View();
    // The materials are the same for every piece.
    const int materials = MaterialCount();
    std::array<const Material*, kMaterialsLookedUpOnce> lookedUp{};
    for (int i = 0; i < std::min(materials, kMaterialsLookedUpOnce); ++i) lookedUp.at(i) = &*SharedMaterial(i);
    // The eye in the node's own space, found once for all the pieces that do not spin.
    std::optional<Vec3> eye;
    for (const ModelShape::Piece& piece : shape->pieces) {
        const Mat4 transform = piece.spin == Vec3() ? world : world * Spun(piece);
        std::optional<FacingSets::Part> seen;
        for (int i = 0; i < materials; ++i) {
            const Material& material = i < kMaterialsLookedUpOnce ? *lookedUp.at(i) : *SharedMaterial(i);
            if (material.twoSided) {
                queue.AddMesh(*piece.solid, material, transform, color);
                continue;
            }
            if (!seen && piece.spin != Vec3()) {
                seen = piece.facing->SeenBy(view.orthographic ? -view.forward : view.position, view.orthographic,
                                            transform);
            } else if (!seen) {
                if (!eye) eye = EyeInside(view);
                seen = piece.facing->SeenByLocal(*eye, view.orthographic);
            }
            queue.AddTriangles(*seen->buffer, seen->firstIndex, seen->indexCount, material, transform, color);
        }
        if (lights) SubmitLights(queue, piece, transform);
    }
}

void ModelView::SubmitLights(DrawQueue& queue, const ModelShape::Piece& piece, const Mat4& transform) const {
    if (piece.light->TriangleCount() > 0) queue.AddMesh(*piece.light, AddedLight(), transform, color);
    if (piece.flares.empty()) return;
    const Material& glow = AddedGlow();
    const Viewpoint& view = queue.View();
    const float scale = transform.Column(0).XYZ().Length();
    for (const ModelShape::Flare& flare : piece.flares) {
        const float radius = flare.size * scale / 2;
        const Vec3 center = transform.TransformPoint(flare.position);
        // Brought forward, so that the surface it sits on does not cut it in half.
        queue.AddQuad(glow, center + view.Towards(center) * (radius * 0.6f), view.right * radius, view.up * radius,
                      flare.color.WithAlpha(flare.color.a * Brightness(flare)) * color);
    }
}

}  // namespace engine
