#pragma once

#include <string_view>
#include <vector>

#include "client/home/overlays/OverlayLayer.h"

class BuildingName;

/// The HUD's layer of building names, which shows while the home camera is dragged.
class BuildingNameManager : public OverlayLayer {
public:
    static constexpr std::string_view BUILDING_NAME_PREFAB_PATH = "UI/Common/BuildingName";

    BuildingNameManager() : OverlayLayer(0) {}

    /// Makes all the labels anew.
    void SetUp();
    /// Does nothing for a slot that has its label, is empty, or whose building shows no name.
    void GenerateBuildingNameByAreaAndSlot(int area, int slot);

    /// The first call of a drag also refreshes the upgrade arrows.
    void FadeIn();
    void FadeOut();

private:
    void AddLabel(int area, int slot);

    std::vector<Ref<BuildingName>> m_BuildingNameList;
    bool m_StartFadeIn = false;
};
