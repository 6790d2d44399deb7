#pragma once

#include "platform/scene/Component.h"

class BuildingData;
namespace ui {
class Element;
}

/// A widget of the HUD that belongs to a building, and grows as the home camera zooms in.
class BuildingOverlay : public engine::Component {
public:
    /// What it does where the HUD's parts along the window's edges would lie over it.
    enum class UnderTheHud { Hide, MoveOut };

    /// Centres the widget over a node of the home scene; while that node is on the screen and not itself under the
    /// HUD's edges, one that moves out from under the HUD stands just clear of it.
    void SetAnchor(Ref<Node> anchorObj);
    /// Whether a point of the window lies under the HUD's parts along its edges: a building there is not seen, and
    /// its widget stays with it rather than stand over another building.
    static bool UnderTheHudEdges(Vec2 screenPoint);

    /// The point of the HUD that lies over a point of the home scene.
    static Vec3 HudPointOver(Vec3 world);

    /// The building it belongs to; empty until it has one.
    Ref<BuildingData> Building() const { return m_BuildingData; }

protected:
    BuildingOverlay(float scaleMin, float scaleMax, UnderTheHud underTheHud = UnderTheHud::Hide)
        : m_ScaleMin(scaleMin), m_ScaleMax(scaleMax), m_UnderTheHud(underTheHud) {}

    /// False, with nothing changed, while there is no home scene.
    bool FollowZoom();

    Ref<BuildingData> m_BuildingData;

private:
    static bool MeetsHudButtons(const ui::Element& own);
    /// Where it stands clear of the HUD's edges, for a place in the HUD's space.
    Vec3 OutFromUnderTheHud(const ui::Element& own, Vec3 place) const;

    float m_ScaleMin = 1;
    float m_ScaleMax = 1;
    UnderTheHud m_UnderTheHud = UnderTheHud::Hide;
};
