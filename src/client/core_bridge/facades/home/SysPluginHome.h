#pragma once

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "client/core_bridge/records/BuildCostResInfo.h"
#include "core_api/Home.h"

/// The buildings, the defences and the second build queue of the home base. Areas and slots count from 1.
class SysPluginHome : public SysPluginBase {
public:
    void InitGamePlayer() override;
    void Init() {}

    /// Redraws the home scene, which sets it.
    Action<> OnRefreshCallBack;
    bool SetSecurityUpdateCB(Action<> callback);
    void SecurityUpdate() { SecurityUpdateCB(); }
    /// The answer handler of `FixDefenseCenter` and `FixAllDefCenter`, which send nothing without one.
    bool SetResp_CallBack(OnRespNotifyCallBack_Int callback);

    // Designer rows
    static Maybe<BuildData> GetBuildData(int id);
    static Maybe<BuildData> GetBuildDataByType(int type);
    static Maybe<BuildData> GetBuildDataByPos(int pos);
    static Maybe<BuildEffectData> GetBuildEffectData(int id);
    static Maybe<BuildData> GetBuildDataByIndex(int index) {
        return CopyRecord(core_api::GameData_GetBuildDataByIndex(index));
    }
    static int GetBuildMaxLv(int type) { return core_api::GameData_GetBuildMaxLv(type); }
    static Maybe<BuildAreaData> GetBuildAreaData(int area) {
        return CopyRecord(core_api::GameData_GetBuildAreaData(area));
    }
    static Maybe<BuildTypeData> GetBuildTypeData(int type) {
        return CopyRecord(core_api::GameData_GetBuildTypeData(type));
    }
    static void GetAreaBuildTypeList(int area, OnResultCallBack_Intpoint callback) {
        core_api::GameData_GetAreaBuildTypeList(area, callback);
    }

    // The player's buildings
    /// 0 for a type that is not built.
    static int GetBuildingLV(int type) { return core_api::GamePlayer_GetBuildingLV(type); }
    /// None for an empty slot, also while its first level is being built.
    static Maybe<BuildSlotInfo> GetBuildSlotInfo(int area, int slot) {
        return CopyRecord(core_api::GamePlayer_GetBuildSlotInfo(area, slot));
    }
    static void GetAllBuildDataID(OnResultCallBack_Intpoint callback) {
        core_api::GamePlayer_GetAllBuildDataID(callback);
    }
    /// The callback, which may be null, gets the unmet prerequisites before this returns.
    static bool IsCanBuildByBuild(int dataId, OnResultCallBack_Intpoint callback) {
        return core_api::GamePlayer_IsCanBuildByBuild(dataId, callback);
    }
    static bool IsCanBuildByTech(int dataId, OnResultCallBack_Intpoint callback) {
        return core_api::GamePlayer_IsCanBuildByTech(dataId, callback);
    }
    static int GetBuildTime(int dataId) { return core_api::GamePlayer_Home_GetBuildTime(dataId); }
    static int GetUpgradeTime(int area, int slot) { return core_api::GamePlayer_Home_GetUpgradeTime(area, slot); }
    static int GetBuildOrUpgradeResCount(int area, int slot) {
        return core_api::GamePlayer_GetBuildOrUpgradeResCount(area, slot);
    }
    /// Both lists have `inputArraySize` entries, of which `out_size` are filled.
    static BuildCostResInfo GetBuildOrUpgradeRes(int area, int slot, int inputArraySize, int& out_size);
    static int Home_GetUpgradeDoneCost(int area, int slot);
    static int GetBuildFreeTime() { return core_api::GamePlayer_Home_GetBuildFreeTime(); }
    static bool IsBuildFree(int dataId) { return core_api::GamePlayer_Home_IsBuildFree(dataId); }
    static bool IsUpgradeFree(int area, int slot) { return core_api::GamePlayer_Home_IsUpgradeFree(area, slot); }

    // Requests: each returns whether it was sent.
    [[nodiscard]] static bool Home_Build(int area, int slot, int dataId, bool creditfinish,
                                         OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_Home_Build(area, slot, dataId, creditfinish, callback);
    }
    [[nodiscard]] static bool Home_Upgrade(int area, int slot, bool creditfinish, OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_Home_Upgrade(area, slot, creditfinish, callback);
    }
    [[nodiscard]] static bool Home_Cancel(int area, int slot, OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_Home_Cancel(area, slot, callback);
    }
    [[nodiscard]] static bool Home_Remove(int area, int slot, bool isFree, OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_Home_Remove(area, slot, isFree, callback);
    }

    // Defence centre and force field
    [[nodiscard]] bool FixDefenseCenter() {
        return FixDefenseCenterCB && core_api::GamePlayer_FixDefenseCenter(FixDefenseCenterCB);
    }
    [[nodiscard]] bool FixAllDefCenter() {
        return FixDefenseCenterCB && core_api::GamePlayer_FixAllDefCenter(FixDefenseCenterCB);
    }
    [[nodiscard]] static bool PutOutDefenseCenterFire(OnRespNotifyCallBack_Void callback) {
        return core_api::GamePlayer_PutOutDefenseCenterFire(callback);
    }
    static int GetDefenseValue() { return core_api::GamePlayer_GetDefenseValue(); }
    static int GetDefenseMaxValue() { return core_api::GamePlayer_GetDefenseMaxValue(); }
    static int GetDefensePowerValue() { return core_api::GamePlayer_GetDefenseDamage(); }
    static int Forcefield_GetValue() { return core_api::GamePlayer_Forcefield_GetValue(); }
    static int GetForcefield_BurnTime() { return core_api::GamePlayer_GetForcefield_BurnTime(); }
    [[nodiscard]] static bool Forcefield_Fix(OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_Forcefield_Fix(callback);
    }
    static int Forcefield_FixCoolTime() { return core_api::GamePlayer_Forcefield_FixCoolTime(); }
    [[nodiscard]] static bool Forcefield_Outfire(OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_Forcefield_Outfire(callback);
    }
    static bool Forcefield_GetHero(int& mainHeroID, int& subHeroID) {
        return core_api::GamePlayer_Forcefield_GetHero(&mainHeroID, &subHeroID);
    }
    [[nodiscard]] static bool Forcefield_SetHero(std::span<const int> heroes, OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_Forcefield_SetHero(CountOf(heroes), heroes.data(), callback);
    }

    // Second build queue
    static void RegistSecondBuildQueuePrizeCallback(OnRespNotifyCallBack_Int2 callback) {
        core_api::GamePlayer_SecondBuildQueuePrize(callback);
    }
    static bool IsSecondBuildQueueAlive() { return core_api::GamePlayer_IsSecondBuildQueueAlive(); }
    static int GetSecondBuildQueueAliveEndTime() { return core_api::GamePlayer_GetSecondBuildQueueAliveEndTime(); }
    static int GetSecondBuildQueueWorkingEndTime() { return core_api::GamePlayer_GetSecondBuildQueueWorkingEndTime(); }

    // Checks
    enum BuildState { kShortOfResources = -3, kNeedsResearch, kNeedsBuilding, kNoRow, kCanBuild };
    static bool ResourceCheck(const BuildData& data);
    static BuildState CheckBuildState(const Maybe<BuildData>& buildData);
    /// The state of the type's next level.
    static BuildState CheckBuildState(int buildType);
    static bool CanBuild(int buildType) { return CheckBuildState(buildType) == kCanBuild; }
    /// Picks the lowest building that can be worked on now; with none, `minLvBuildData` stays as it is. Returns false
    /// when the pick is the first level for an empty position, and true when it is the row of a standing building.
    static bool FindBuildingUpgradeByMinLevel(bool checkResources, bool checkSameFacility,
                                              Maybe<BuildData>& minLvBuildData);

    /// What the home facades ask of the home base above them. The home fills it as the library loads.
    struct FeatureHooks {
        /// Whether the home base's scene is up.
        Upcall<bool()> homeShown;
        /// The area and slot of a building position.
        Upcall<void(int position, int& area, int& slot)> placeOfPosition;
    };
    static FeatureHooks& Hooks();

private:
    Action<> SecurityUpdateCB;
    OnRespNotifyCallBack_Int FixDefenseCenterCB = nullptr;
};
