#pragma once

#include "client/core_bridge/SysPluginBase.h"
#include "client/core_bridge/records/MapSettingData.h"
#include "core_api/Callbacks.h"
#include "core_api/records/GuildRecords.h"

/// The facade over the map's scale and placement tables, territory, gathering, and the universe of maps.
class SysPluginMap : public SysPluginBase {
public:
    /// Detail cells to one cell of the grid that the player sees.
    static int GetMapScaleX();
    static int GetMapScaleY();

    static int GetCoordinateGroupDataCount();
    static Maybe<CoordinateGroupData> GetCoordinateGroupData(int dataID);
    static Maybe<CoordinateGroupData> GetCoordinateGroupDataByIndex(int Index);
    static int GetNewObjectArrayDataCount();
    static Maybe<NewObjectArrayData> GetNewObjectArrayData(int dataID);
    static Maybe<NewObjectArrayData> GetNewObjectArrayDataByIndex(int Index);

    /// `toState` is the target's object type. The callback gets success, or 1234 when territory forbids the march.
    [[nodiscard]] static bool FreeGoCheckTerrory(int16_t toState, int map_id, float map_x, float map_y,
                                                 OnRespNotifyCallBack_Int callback);
    static void RegisterRespConstructionFinished(OnRespNotifyCallBack_Int64 callback);
    static void RegisterGuildMapInfoChange(OnRespNotifyCallBack_UInt a_callback);
    /// Read the answer with `ReceiveGuildMapInfo` inside the callback.
    static void QueryGuildMapInfo(uint32_t a_guildId, OnRespNotifyCallBack_UInt a_callback);
    static Maybe<GuildMapInfo> ReceiveGuildMapInfo();
    /// The callback runs once for each worker, with the building, the player and the time at which the work began.
    static void QueryConstructionWorkers(int64_t a_objId, OnRespNotifyCallBack_2Int64_Uint a_callback);

    static uint32_t GetMiningMaxTon(uint8_t troopId);
    /// `gatherLimitTon` is the room left in the hold, `gatherLimitTonOri` the whole hold.
    static bool GetMiningInfo(int64_t marchId, uint32_t& restSecs, uint32_t& totalSecs, uint32_t& restUnit,
                              uint32_t& totalUnit, uint32_t& restResPtUnit, uint32_t& totalResPtUnit,
                              uint32_t& gatherLimitTon, uint32_t& gatherLimitTonOri);

    static void RegisterRespUniverseMapInfo(OnRespNotifyCallBack_Int callback);
    static void GetUniverseMapInfo();
    static std::vector<int16_t> GetMapIdList(int inputArraySize);
    static Maybe<UniverseMapInfo> GetMapDetail(int16_t mapId);
    static bool IsCrossMapMoveValid(int conditionType, int16_t mapId, int& result);
    static uint32_t GetCrossMapCDTime();
    /// The outcome goes to the listeners of `SysPluginGalaxy::MoveMapPlayerCallback`.
    [[nodiscard]] static bool ReqCrossMapMove(int map_id, int areaId, int& result);
};
