#pragma once

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Station.h"

/// The resource plants, which fill up over time. A station's record is full at `time` and names its output item.
class SysPluginStation : public SysPluginBase {
public:
    void InitGamePlayer() override;

    static int GetStationCount() { return core_api::GamePlayer_GetStationCount(); }
    static Maybe<SequenceData> GetStationSlotInfoByIndex(int index) {
        return CopyRecord(core_api::GamePlayer_GetStationSlotInfoByIndex(index));
    }
    static Maybe<SequenceData> GetStationSlotInfo(int slotId) {
        return CopyRecord(core_api::GamePlayer_GetStationSlotInfo(slotId));
    }
    /// The answer is the result, the resource, and pairs of station id and amount.
    [[nodiscard]] static bool GatherStation(int area, int slot, bool gratherAll,
                                            OnRespNotifyCallBack_3IntArray callback) {
        return core_api::GamePlayer_GatherStation(area, slot, gratherAll, callback);
    }
};
