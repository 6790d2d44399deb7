#pragma once

#include <memory>
#include <vector>

#include "platform/base/Event.h"
#include "platform/ui/Element.h"

namespace ui {

class PanelCanvas;
class Root;
class Widget;

/// A layer of widgets, which it may clip to its rectangle. It draws over the panel it is in. Under a `Root` it lies on
/// the screen; anywhere else it stands in the world, for the cameras that see its layer.
class Panel : public Element {
public:
    Panel();
    ~Panel() override;

    /// The running panels, back to front.
    static std::vector<Ref<Panel>> All();

    bool Clips() const { return m_Clip; }
    void SetClips(bool clips) { m_Clip = clips; }
    /// Its rectangle before the clip offset.
    Rect BaseRect() const;
    void SetBaseRect(Rect rect);
    /// Moves the rectangle within the node. Scrolling moves the node one way and this the other.
    Vec2 ClipOffset() const { return m_ClipOffset; }
    void SetClipOffset(Vec2 offset);
    /// The rectangle after the clip offset: the part of its own space that it shows.
    Rect LocalRect() const override;
    /// The units over which the clipped left and right (x) and top and bottom (y) edges fade.
    Vec2 Softness() const { return m_Softness; }
    void SetSoftness(Vec2 softness) { m_Softness = softness; }
    /// Its size when it clips, else the screen's, in interface units.
    Vec2 ViewSize() const;

    /// Whether any of the widget is inside the clip.
    bool Shows(const Ref<Widget>& widget) const;
    /// How far `content`, in the panel's space, must move to leave no gap inside the soft edges. Content that is
    /// smaller than the view need only be inside it.
    Vec2 OffsetToContain(Rect content) const;

    /// The root that it is or is under; empty for a panel in the world.
    Ref<Root> GetRoot() const;

    /// Fires when the clip offset has changed.
    Event<> clipMoved;

protected:
    void OnEnabled() override;

private:
    friend class Layered;
    friend class Stage;

    std::unique_ptr<PanelCanvas> m_Canvas;
    bool m_Clip = false;
    Vec2 m_RectShift;
    Vec2 m_ClipOffset;
    Vec2 m_Softness;
    FIELDS(m_Clip, m_RectShift, m_ClipOffset, m_Softness);
};

}  // namespace ui
