#pragma once

#include <string>

#include "platform/render/Drawable.h"
#include "platform/render/model/Model.h"

namespace engine {

/// Draws a model; `<Model source="Models/Ships/Frigate">` in templates. Its materials paint the solid parts.
class ModelView : public Drawable {
public:
    Ref<Model> Source() const { return m_Source; }
    void SetSource(Ref<Model> model);
    /// Repaints this copy: "accent=#c33 trim=red".
    void SetColors(std::string colors);
    /// Round the solid parts, in the node's space.
    Bounds LocalBounds() const;

    Bounds WorldBounds() const override;

    /// Whether jets, flares and other parts made of light are drawn.
    bool lights = true;

private:
    const ModelShape* Shape() const;
    void Submit(DrawQueue& queue) override;
    Ref<Material> DefaultMaterial() const override { return Material::Lit(); }
    void SubmitLights(DrawQueue& queue, const ModelShape::Piece& piece, const Mat4& transform) const;

    Ref<Model> m_Source;
    std::string m_Colors;
    mutable const ModelShape* m_Shape = nullptr;

    FIELDS(m_Source, m_Colors, lights);
};

}  // namespace engine
