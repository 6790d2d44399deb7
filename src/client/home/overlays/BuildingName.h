#pragma once

#include <string>

#include "client/home/overlays/BuildingOverlay.h"
#include "platform/ui/Label.h"

namespace ui {
class Label;
}
struct BuildData;

/// The name over one building, with an arrow when it or one of its group can be raised.
class BuildingName : public BuildingOverlay {
public:
    BuildingName() : BuildingOverlay(0.4f, 0.8f) {}

    void SetUp();
    void SetData(int area, int slot, const BuildData& firstLevel, Ref<BuildingData> building);
    void UpdatePos();
    void CheckBuildingUpgradeIcon();

    int GetArea() const { return m_Area; }
    int GetSlot() const { return m_Slot; }
    std::string GetBuildingName() const;

private:
    void OnLateFrame() override;
    bool CanRaiseAnyOfGroup() const;

    Ref<ui::Label> m_Label;
    Ref<Node> m_UpgradeObj;
    int m_Area = 0;
    int m_Slot = 0;
};
