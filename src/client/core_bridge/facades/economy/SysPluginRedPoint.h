#pragma once

#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Callbacks.h"
#include "core_api/RedPoint.h"

/// The core's badges for what is new or claimable. Each has a `RedpointType`, a group and an id.
class SysPluginRedPoint : public SysPluginBase {
public:
    void InitGamePlayer() override;

    static int GetRedpointCount(int type) { return core_api::GamePlayer_GetRedpointCount(type); }
    static int GetMailRedpointCount() { return core_api::GamePlayer_GetMailRedpointCount(); }
    /// Type 0 asks for all. `RedpointList` gets pairs of group and id, and `out_size` its length.
    static void GetRedpointByType(int RPtype, int& out_size, std::vector<int>& RedpointList,
                                  std::vector<int>& TypeList);
    static void SetRedpointByIndex(int type, int count) { core_api::GamePlayer_SetRedpointByIndex(type, count); }
    /// A group or id of -1 matches any.
    static void ClearRedpointByIndex(int type, int group, int id) {
        core_api::GamePlayer_ClearRedpointByIndex(type, group, id);
    }
    static void RegistRedpointSyncNotify(OnRedpointSyncCallBack cb) {
        core_api::GamePlayer_RegistRedpointSyncNotify(cb);
    }

    static bool GetResearchTechValid() { return core_api::GamePlayer_GetResearchTechValid(); }
    static bool GetResearchStationTechValid() { return core_api::GamePlayer_GetResearchStationTechValid(); }
    /// 1 asks for ship blueprints and 2 for modules.
    static bool GetResearchDrawingTechValid(int Type) { return core_api::GamePlayer_GetResearchDrawingTechValid(Type); }
};
