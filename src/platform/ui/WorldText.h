#pragma once

#include <string>

#include "platform/render/Drawable.h"
#include "platform/ui/drawing/WidgetMesh.h"

namespace ui {

/// A text that stands in the 3D scene, centred on its node, and is hidden by what is in front of it. It needs no
/// root or panel, and takes the markup of a label.
class WorldText : public engine::Drawable {
public:
    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    /// In the node's units.
    Vec2 Size() const;

    engine::Bounds WorldBounds() const override;

    /// The font size, in the node's units.
    float height = 1;
    /// Otherwise it stands in its node's XY plane.
    bool facesCamera = true;

private:
    void Submit(engine::DrawQueue& queue) override;
    Ref<engine::Material> DefaultMaterial() const override;
    void BuildMesh();

    std::string m_Text;
    /// At the size that glyphs are drawn for.
    mutable Maybe<Vec2> m_Extent;
    Maybe<WidgetMesh> m_Mesh;

    FIELDS(m_Text, height, facesCamera);
};

}  // namespace ui
