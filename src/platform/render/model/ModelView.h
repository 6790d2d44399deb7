#pragma once

#include <string>

#include "platform/render/Drawable.h"
#include "platform/render/model/Model.h"

namespace engine {

struct Viewpoint;

/// Draws a model; `<Model source="Models/Ships/Frigate">` in templates. Its materials paint the solid parts.
///
/// With `far="Models/Ships/FrigateFar" farPixels="40"` it draws the far model, in the same colours, in any picture in
/// which the diagonal of the source's box is shorter than that many pixels: the same shape with fewer triangles, where
/// the detail it lacks would be smaller than a pixel. Its bounds are always the source's.
class ModelView : public Drawable {
public:
    Ref<Model> Source() const { return m_Source; }
    void SetSource(Ref<Model> model);
    Ref<Model> Far() const { return m_Far; }
    void SetFar(Ref<Model> model);
    /// Repaints this copy: "accent=#c33 trim=red".
    void SetColors(std::string colors);
    /// Round the solid parts, in the node's space.
    Bounds LocalBounds() const;

    Bounds WorldBounds() const override;
    /// The inverse of the node's LocalToWorld, kept while the node stands: each draw finds the eye in the model's own
    /// space from it.
    const Mat4& WorldToLocal() const;
    /// Where the view's eye is in the node's own space: its backward direction for an orthographic view.
    Vec3 EyeInside(const Viewpoint& view) const;

    /// Whether jets, flares and other parts made of light are drawn.
    bool lights = true;
    /// Below this width on screen, in pixels, the far model is drawn; 0 never draws it.
    float farPixels = 0;
    /// Shown through a picture of it that is painted again only when the view of it changes by more than shows, for
    /// a model that stands still or moves without turning (ModelPictures).
    bool kept = false;

private:
    friend class ModelPictures;

    const ModelShape* Shape() const;
    /// The far model's shape when the queue's view sees this one smaller than `farPixels`, else the source's.
    const ModelShape* ShapeSeenFrom(const DrawQueue& queue) const;
    void Submit(DrawQueue& queue) override;
    Ref<Material> DefaultMaterial() const override { return Material::Lit(); }
    void SubmitLights(DrawQueue& queue, const ModelShape::Piece& piece, const Mat4& transform) const;

    Ref<Model> m_Source;
    Ref<Model> m_Far;
    std::string m_Colors;
    mutable const ModelShape* m_Shape = nullptr;
    mutable const ModelShape* m_FarShape = nullptr;
    mutable Mat4 m_WorldToLocal;
    /// The node's transform version that m_WorldToLocal belongs to; its versions start at 1.
    mutable uint32_t m_WorldToLocalVersion = 0;
    /// Where ModelPictures keeps this one's picture, so that it finds it without a search; it checks that the
    /// picture there is this one's.
    mutable int m_PictureSlot = -1;

    FIELDS(m_Source, m_Far, m_Colors, lights, farPixels, kept);
};

}  // namespace engine
