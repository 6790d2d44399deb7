#pragma once

#include "platform/ui/ArtStyle.h"
#include "platform/ui/Widget.h"

namespace engine {
class Texture;
}

namespace ui {

/// What sprites and pictures share: the ways of spreading art over the widget.
class ArtWidget : public Widget {
public:
    ArtType Type() const { return m_Type; }
    void SetType(ArtType type) { Change(m_Type, type); }
    Flip GetFlip() const { return m_Flip; }
    void SetFlip(Flip flip) { Change(m_Flip, flip); }
    void SetFit(Fit fit) { Change(m_Fit, fit); }

    /// How much of it shows, clamped to 0..1; NaN is 0. A widget of the type `Auto` obeys it as a `Filled` one does.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    FillDirection GetFillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection direction) { Change(m_FillDirection, direction); }

    /// A texture, stretched over the widget, whose alpha cuts its shape; empty for none.
    void SetMask(const Ref<engine::Texture>& mask) { Change(m_Mask, mask); }

    /// Where its art lies in the texture, for a material that draws over the art.
    Rect ArtUv() const { return Region().uv; }
    Vec2 NaturalSize() const override { return Region().size; }

protected:
    /// Has no size when there is nothing to show.
    virtual ArtRegion Region() const = 0;
    /// Empty draws plain white.
    virtual Ref<engine::Texture> RegionTexture() const = 0;

    void BuildMesh(WidgetMesh& mesh, float pixelsPerUnit) const override;

private:
    ArtType m_Type = ArtType::Auto;
    Flip m_Flip = Flip::None;
    Fit m_Fit = Fit::Stretch;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_FillAmount = 1;
    Ref<engine::Texture> m_Mask;
    FIELDS(m_Type, m_Flip, m_Fit, m_FillDirection, m_FillAmount, m_Mask);
};

}  // namespace ui
