/*
 * Turns a widget's art settings into a mesh: MeshArt lays out the region that the derived class
 * supplies, then each vertex gets its mask coordinate and colour.
 */
#include "platform/ui/ArtWidget.h"

#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/drawing/ArtMesher.h"

namespace ui {
namespace {

float SaneFill(float amount) {
    // NaN fails the comparison and so becomes 0.
    return amount > 0 ? std::min(amount, 1.0f) : 0;
}

}  // namespace

REGISTER_COMPONENT(ArtWidget);

void ArtWidget::SetFillAmount(float amount) {
    Change(m_FillAmount, SaneFill(amount));
}

void ArtWidget::BuildMesh(WidgetMesh& mesh, float) const {
    ArtStyle style{m_Type, m_Flip, m_Fit, m_FillDirection, SaneFill(m_FillAmount)};
    // Auto at a fill of 0.4 is drawn as Filled; at 1 it stays Auto.
    if (style.type == ArtType::Auto && style.fillAmount < 1) style.type = ArtType::Filled;
    const Rect area = LocalRect();
    MeshArt(Region(), style, area, mesh);
    mesh.paint.texture = RegionTexture();
    mesh.paint.mask = m_Mask;

    const engine::Pixel plain = engine::Pixel::From(GetColor());
    const Maybe<Gradient>& gradient = GetGradient();
    for (engine::Vertex2D& vertex : mesh.vertices) {
        // Runs from 0 to 1 across the widget, whatever part of the texture the art uses; the
        // gradient below takes its height from it.
        vertex.maskUv = (vertex.position.XY() - area.Min()) / area.Size();
        vertex.color = plain;
        if (gradient) {
            vertex.color =
                engine::Pixel::From(GetColor() * Color::Lerp(gradient->bottom, gradient->top, vertex.maskUv.y));
        }
    }
}

}  // namespace ui
