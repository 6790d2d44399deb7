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

    /// The stage hands over the members between `Open` and `Close`, each with its depth and its place in document
    /// order, which decide what covers what.
    void Open(PanelCanvas* parent, Root* root);
    void Add(Widget& widget, int depth, int order) { m_Found.push_back({depth, order, &widget}); }
    void Add(HitBox& box, int depth, int order) { m_FoundBoxes.push_back({depth, order, &box}); }
    void Close();

    void Invalidate() { m_Stale = true; }
    /// Only the alpha that the widget shows has changed: its vertices are faded in place, unless it was not drawn.
    void Fade(Widget& widget) { m_Faded.push_back(&widget); }
    /// Makes the draw list again if anything in it has changed. `animating` says that the last frame was drawn too.
    const engine::DrawList& Refresh(bool animating);
    /// The topmost hit box at a point of the window.
    HitBox* HitAt(Vec2 screenPoint) const;
    /// Its hit boxes that take touches, topmost first, each with the upright rectangle of the window round what of it
    /// the clipping panels leave.
    void AddTouchables(std::vector<std::pair<HitBox*, Rect>>& touchables) const;

private:
    template <class Member>
    struct Placed {
        int depth = 0;
        int order = 0;
        Member* member = nullptr;
    };

    /// What, besides the widgets, the vertices depend on.
    struct View {
        Maybe<Rect> shown;  ///< Nothing when all may be seen.
        Vec2 screenPixels;
        int glyphGeneration = 0;

        bool operator==(const View&) const = default;
    };

    /// Where a widget's vertices lie in the list.
    struct Drawn {
        Widget* widget = nullptr;
        size_t batch = 0;
        size_t first = 0;
        size_t count = 0;
    };

    void RefreshClip();
    /// Fetches from memory what drawing the widgets after the one at `at` will read.
    void FetchAhead(size_t at) const;
    /// Gives the alphas of the faded widgets to their vertices; false when a widget was not drawn or would not be now.
    bool FadeInPlace();
    void Draw(Widget& widget, bool animating, QuadBatcher& batcher);
    const WidgetMesh& MeshOf(Widget& widget, bool animating);
    void PlaceVertices(const Widget& widget, const WidgetMesh& mesh, std::vector<engine::Vertex2D>& placed) const;

    Panel& m_Owner;
    PanelCanvas* m_Parent = nullptr;
    Root* m_Root = nullptr;
    std::vector<Widget*> m_Widgets;
    std::vector<Placed<Widget>> m_Found;
    std::vector<HitBox*> m_HitBoxes;
    std::vector<Placed<HitBox>> m_FoundBoxes;
    std::vector<Drawn> m_Drawn;
    /// Not to be followed unless drawn: a widget faded and then destroyed changes what the canvas holds.
    std::vector<Widget*> m_Faded;
    View m_View;
    engine::DrawList m_List;
    bool m_Stale = true;
};

}  // namespace ui
