#pragma once

#include <vector>

#include "platform/render/DrawList.h"

namespace ui {

class HitBox;
class Panel;
class QuadBatcher;
class Root;
class Widget;
struct WidgetMesh;

/// What one panel draws and what takes touches in it, as the stage last found it. The vertices are in world space.
class PanelCanvas {
public:
    explicit PanelCanvas(Panel& owner) : m_Owner(owner) {}

    Panel& Owner() const { return m_Owner; }
    /// Null for a panel in the world.
    Root* GetRoot() const { return m_Root; }

    /// The stage hands over the members in document order, between `Open` and `Close`.
    void Open(PanelCanvas* parent, Root* root);
    void Add(Widget& widget) { m_Found.push_back(&widget); }
    void Add(HitBox& box) { m_HitBoxes.push_back(&box); }
    void Close();

    void Invalidate() { m_Stale = true; }
    /// Makes the draw list again if anything in it has changed. `animating` says that the last frame was drawn too.
    const engine::DrawList& Refresh(bool animating);
    /// The topmost hit box at a point of the window.
    HitBox* HitAt(Vec2 screenPoint) const;

private:
    /// What, besides the widgets, the vertices depend on.
    struct View {
        Maybe<Rect> shown;  ///< Nothing when all may be seen.
        Vec2 screenPixels;
        int glyphGeneration = 0;

        bool operator==(const View&) const = default;
    };

    void RefreshClip();
    void Draw(Widget& widget, bool animating, QuadBatcher& batcher);
    const WidgetMesh& MeshOf(Widget& widget, bool animating);
    void PlaceVertices(const Widget& widget, const WidgetMesh& mesh, std::vector<engine::Vertex2D>& placed) const;

    Panel& m_Owner;
    PanelCanvas* m_Parent = nullptr;
    Root* m_Root = nullptr;
    std::vector<Widget*> m_Widgets;
    std::vector<Widget*> m_Found;
    std::vector<HitBox*> m_HitBoxes;
    View m_View;
    engine::DrawList m_List;
    bool m_Stale = true;
};

}  // namespace ui
