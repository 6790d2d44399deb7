#pragma once

#include "platform/scene/Component.h"

/// The controller of the home base scene.
class MyHome : public engine::Component {
public:
    static inline Ref<MyHome> instance;
    void RefreshMyHomeInfo();
    void ProcDamageFX();
    void onAutoEnterByID(int BuildTableID, int enter);
    void onAutoEnterByType(int BuildType, int enter);
    void onAutoEnter_ByBuildingPos(int BuildingPos, int enter);
    bool IsBuildingUnderUpgrade_ByBuildType(int buildType, int& area, int& slot);
    bool IsBuildingUnderUpgrade_ByBuildPos(int buildPos, int& area, int& slot);
    static void BuildPosToArea(int position, int& area, int& slot);
};
