#pragma once

#include "core_api/records/HomeRecords.h"
#include "platform/scene/Component.h"

class BuildingData;

/// The panel that describes a building.
class UI_Home_BuildingInfo : public engine::Component {
public:
    enum class InfoType { Build, Building, Upgrade, Upgrading, max };

    static inline Ref<UI_Home_BuildingInfo> instance;
    void RefreshBuildingInfo(int buildDataId);
    /// Closes the panel and returns to the home view.
    void OnClose();
    void SetBuildingData(Ref<BuildingData> building);
    void ShowBuildingInfo(const Maybe<BuildData>& row, Ref<Node> model, int area, int slot, InfoType type);
};
