#pragma once

#include <memory>

#include "platform/ui/Element.h"

namespace engine {
class Material;
}

namespace ui {

struct WidgetMesh;

/// Colours that multiply a widget's own from its top to its bottom; a label's runs down each line.
struct Gradient {
    Color top = Color::White();
    Color bottom = Color::White();

    /// From "TOP BOTTOM".
    static Gradient Parse(std::string_view text);
    bool operator==(const Gradient&) const = default;
};

/// A rectangle in a panel. By itself it is invisible: it gives a group a size, an alpha and a depth.
class Widget : public Element {
public:
    Widget();
    ~Widget() override;

    /// The colour's alpha is the widget's alone, while `Alpha` also fades its children.
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { Change(m_Color, color); }
    const Maybe<Gradient>& GetGradient() const { return m_Gradient; }
    void SetGradient(const Maybe<Gradient>& gradient) { Change(m_Gradient, gradient); }

    /// Takes the colour out of it and of all the widgets below it.
    bool IsGrey() const { return m_Grey; }
    void SetGrey(bool grey);
    /// Adds its light to what is behind.
    void SetAdditive(bool additive) { Change(m_Additive, additive); }
    /// Draws it with a material of the caller's; empty for the usual look.
    const Ref<engine::Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(const Ref<engine::Material>& material) { Change(m_Material, material); }

    /// The size of its art or its text.
    virtual Vec2 NaturalSize() const { return Size(); }
    void UseNaturalSize() { SetSize(NaturalSize()); }

    /// Whether it is shown, not faded out, and at least partly inside its panel's clip.
    bool IsVisible() const;

protected:
    /// Fills the empty `mesh` for a screen with that many pixels to each of the widget's units.
    virtual void BuildMesh(WidgetMesh& /*mesh*/, float /*pixelsPerUnit*/) const {}
    /// Whether a mesh suits only the scale it was built for.
    virtual bool MeshDependsOnScale() const { return false; }
    /// The rectangle outside which it draws nothing.
    virtual Rect DrawnRect() const { return LocalRect(); }

    void Remesh();
    template <class Value>
    void Change(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        Remesh();
    }

    void OnReshaped() override { Remesh(); }
    void OnMoved() override { Redraw(); }

private:
    friend class PanelCanvas;
    friend class Stage;

    std::unique_ptr<WidgetMesh> m_Mesh;
    bool m_MeshIsStale = true;

    Color m_Color = Color::White();
    Maybe<Gradient> m_Gradient;
    bool m_Grey = false;
    bool m_Additive = false;
    Ref<engine::Material> m_Material;
    FIELDS(m_Color, m_Gradient, m_Grey, m_Additive, m_Material);
};

/// The rectangle round all the enabled widgets at and below `branch`, in the space of `space` (default: `branch`).
/// A clipping panel below it counts as its clip. Empty, at the origin, when there are none.
Rect BoundsOf(const Ref<Node>& branch, const Ref<Node>& space = nullptr, bool includeHidden = false);

/// One more than the greatest depth of the widgets at and below `branch`.
int NextDepth(const Ref<Node>& branch);

/// Clones `source` as the last child of `parent`, at its origin, unturned, at scale one and on its layer.
Ref<Node> AddChild(const Ref<Node>& parent, const Ref<Node>& source);

}  // namespace ui
