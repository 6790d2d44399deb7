/*
 * Passes technology queries and requests to the core and keeps no state of its own. Lookups of a
 * record go through CopyRecord and return a Maybe, which callers have to test before use. Other
 * answers come back as plain values, through reference parameters or through a callback. A request
 * returns a bool at once, apart from the answer that its callback carries.
 */
#pragma once

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Tech.h"

/// The technology rows and the player's research.
class SysPluginTech : public SysPluginBase {
public:
    /// The hub's facade, or a detached one while there is no hub.
    static Ref<SysPluginTech> Instance();

    // Designer rows
    static Maybe<TechData> GetTechDataByID(int id) { return CopyRecord(core_api::GameData_GetTechData(id)); }
    // This class offers no count of these rows, so only the Maybe tells whether an index gave one.
    static Maybe<TechData> GetTechDataByIndex(int index) {
        return CopyRecord(core_api::GameData_GetTechDataByIndex(index));
    }
    // Takes a group, not the id of a technology row.
    static Maybe<TechData> GetTechFirstLvDataByGroup(int group) {
        return CopyRecord(core_api::GameData_GetTechFirstLvData(group));
    }
    // An id names one level of a technology, so the next level is a different row with its own id.
    static Maybe<TechData> GetNextTechDataByID(int id) { return CopyRecord(core_api::GameData_GetTechNextLvData(id)); }
    // The group and the level pick the row together; use this when the row's id is not known.
    static Maybe<TechData> GetTechDataByLv(int group, int lv) {
        return CopyRecord(core_api::GameData_GetTechDataByLv(group, lv));
    }
    static Maybe<TechTypeData> GetTechTypeDataByID(int id) {
        return CopyRecord(core_api::GameData_GetTechTypeData(id));
    }
    static Maybe<TechTypeData> GetTechTypeDataByIndex(int index) {
        return CopyRecord(core_api::GameData_GetTechTypeDataByIndex(index));
    }
    // There is no success flag, so preset both levels if an unknown group has to be told apart.
    static void GetTechGroupLv(int group, int& minLv, int& maxLv) {
        core_api::GameData_GetTechGroupLv(group, &minLv, &maxLv);
    }
    static void GetTechAllGroupID(OnResultCallBack_Intpoint callback) {
        core_api::GameData_GetTechAllGroupID(callback);
    }
    // Narrows the groups by gather and subGather, where GetTechAllGroupID takes no filter.
    static void GetGatherGroupID(int gather, int subGather, OnResultCallBack_Intpoint callback) {
        core_api::GameData_GetGatherGroupID(gather, subGather, callback);
    }

    // The player's research
    static int GetPlayerTechInfoCount() { return core_api::GamePlayer_GetTechInfoCount(); }
    // The index counts the player's research records, bounded by GetPlayerTechInfoCount, and does
    // not match the index of GetTechDataByIndex.
    static Maybe<TechInfo> GetPlayerTechInfoByIndex(int index) {
        return CopyRecord(core_api::GamePlayer_GetTechInfoByIndex(index));
    }
    /// None for a level that the player has not reached.
    static Maybe<TechInfo> GetPlayerTechInfoByTechID(int id) {
        return CopyRecord(core_api::GamePlayer_GetTechInfo(id));
    }
    // Asks about the player, where GetTechGroupLv asks about the designer rows of the same group.
    static void GetTechLv(int group, int& currLv, int& maxLv) {
        core_api::GamePlayer_GetTechLv(group, &currLv, &maxLv);
    }
    static int GetTechResearchTime(int id) { return core_api::GamePlayer_GetTechResearchTime(id); }
    static int GetTechResearchSpeedDoneCost(int id) { return core_api::GamePlayer_GetTechResearchSpeedDoneCost(id); }
    static int GetTechResearchFreeTime() { return core_api::GamePlayer_GetTechResearchFreeTime(); }
    /// Entries past the core's count keep their values.
    static bool GetTechResource(int id, std::span<int> out_type, std::span<int> out_value);
    // Gives the yes or no alone; the two checks below each take one kind of prerequisite and a
    // callback.
    static bool Tech_IsCanResearch(int id) { return core_api::GamePlayer_IsCanResearch(id); }
    /// The callback, which may be null, gets the unmet prerequisites before this returns.
    static bool Tech_IsCanResearchByBuild(int id, OnResultCallBack_Intpoint callback) {
        return core_api::GamePlayer_IsCanResearchByBuild(id, callback);
    }
    static bool Tech_IsCanResearchByTech(int id, OnResultCallBack_Intpoint callback) {
        return core_api::GamePlayer_IsCanResearchByTech(id, callback);
    }
    static bool IsTechFree(int id) { return core_api::GamePlayer_IsTechFree(id); }
    // Asks by gather rather than by technology id, and gives the sequence beside the bool.
    static bool IsTechRunning(int gather, int& sequenceID) {
        return core_api::GamePlayer_IsTechRunning(gather, &sequenceID);
    }

    // Requests
    /// The answer is the technology, then the result.
    [[nodiscard]] static bool TechResearch(int id, OnRespNotifyCallBack_Int2 callback, bool isquick) {
        // The core takes isquick before the callback, the reverse of this method's order.
        return core_api::GamePlayer_TechResearch(id, isquick, callback);
    }
    // The answer carries one int where TechResearch carries two, so the caller has to remember
    // which technology it cancelled.
    [[nodiscard]] static bool CancelTechResearch(int id, OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_CanelTechResearch(id, callback);
    }
};
