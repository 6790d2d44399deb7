#include "platform/render/model/ModelView.h"

#include "platform/render/DrawQueue.h"
#include "platform/scene/ComponentType.h"

namespace engine {
namespace {

Mat4 Spun(const ModelShape::Piece& piece) {
    const float degrees = static_cast<float>(std::fmod(piece.spin.Length() * Time::Now(), 360));
    return piece.placement * Mat4::TRS({}, Quat::AngleAxis(degrees, piece.spin), Vec3::One());
}

float Brightness(const ModelShape::Flare& flare) {
    if (flare.blink <= 0) return 1;
    const float fading = 1 - static_cast<float>(std::fmod(Time::Now() / flare.blink, 1));
    return 0.2f + 0.8f * fading * fading;
}

}  // namespace

REGISTER_COMPONENT_AS("Model", ModelView);

void ModelView::SetSource(Ref<Model> model) {
    m_Source = model;
    m_Shape = nullptr;
}

void ModelView::SetColors(std::string colors) {
    m_Colors = std::move(colors);
    m_Shape = nullptr;
}

const ModelShape* ModelView::Shape() const {
    if (!m_Source) return nullptr;
    if (!m_Shape && !Guard("colors", this, [&] { m_Shape = &m_Source->Shape(m_Colors); })) m_Shape = &m_Source->Shape();
    return m_Shape;
}

Bounds ModelView::LocalBounds() const {
    return Shape() ? Shape()->solidBounds : Bounds();
}

Bounds ModelView::WorldBounds() const {
    return (Shape() ? Shape()->bounds : Bounds()).Transformed(GetNode()->LocalToWorld());
}

void ModelView::Submit(DrawQueue& queue) {
    if (!Shape()) return;
    const Mat4& world = GetNode()->LocalToWorld();
    for (const ModelShape::Piece& piece : Shape()->pieces) {
        const Mat4 transform = piece.spin == Vec3() ? world : world * Spun(piece);
        for (int i = 0; i < MaterialCount(); ++i) queue.AddMesh(*piece.solid, *SharedMaterial(i), transform, color);
        if (lights) SubmitLights(queue, piece, transform);
    }
}

void ModelView::SubmitLights(DrawQueue& queue, const ModelShape::Piece& piece, const Mat4& transform) const {
    queue.AddMesh(*piece.light, *Material::Plain(nullptr, Blend::Additive), transform, color);
    if (piece.flares.empty()) return;
    const Material& glow = *Material::Plain(PatternTexture(Pattern::Glow), Blend::Additive);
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
