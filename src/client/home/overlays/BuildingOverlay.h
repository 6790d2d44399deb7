#pragma once

#include "platform/scene/Component.h"

class BuildingData;
namespace ui {
class Element;
}

/// A widget of the HUD that belongs to a building, and grows as the home camera zooms in.
class BuildingOverlay : public engine::Component {
public:
    /// Centres the widget over a node of the home scene.
    void SetAnchor(Ref<Node> anchorObj);

    /// The point of the HUD that lies over a point of the home scene.
    static Vec3 HudPointOver(Vec3 world);

protected:
    BuildingOverlay(float scaleMin, float scaleMax) : m_ScaleMin(scaleMin), m_ScaleMax(scaleMax) {}

    /// False, with nothing changed, while there is no home scene.
    bool FollowZoom();

    Ref<BuildingData> m_BuildingData;

private:
    static bool MeetsHudButtons(const ui::Element& own);

    float m_ScaleMin = 1;
    float m_ScaleMax = 1;
};
