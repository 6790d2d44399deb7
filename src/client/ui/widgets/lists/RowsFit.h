#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/scrolling/ScrollView.h"

/// Makes a window with a scrolled list no taller than its rows need, so that a few rows do not sit above an empty
/// half. The window keeps its middle: what it loses comes off the view, which stays centred, and the parts held at
/// the window's top come down by half of it. It never goes below its full height less what the view may lose.
class RowsFit {
public:
    /// Takes the full shapes as they are now. Every frame given takes the window's height too.
    void Take(Ref<ui::Element> window, Ref<ui::ScrollView> view, std::vector<Ref<Node>> topParts,
              std::vector<Ref<ui::Element>> frames = {});
    /// Lays the window around these rows (a child of the view), never leaving the view under leastView units.
    /// Gives the height the window lost.
    float Fit(const Ref<Node>& rows, float leastView);

private:
    Ref<ui::Element> m_Window;
    Ref<ui::ScrollView> m_View;
    std::vector<Ref<Node>> m_TopParts;
    std::vector<Vec3> m_TopPlaces;
    std::vector<Ref<ui::Element>> m_Frames;
    float m_FullHeight = 0, m_FullViewHeight = 0;
};
