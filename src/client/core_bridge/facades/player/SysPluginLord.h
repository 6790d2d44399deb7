#pragma once

#include <string>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Callbacks.h"
#include "core_api/Lord.h"
#include "core_api/records/LordRecords.h"

/// The player's level, portrait and names, and the profile of any player.
class SysPluginLord : public SysPluginBase {
public:
    void InitGamePlayer() override;

    // Designer rows
    static Maybe<LordData> GetLordData(int DataID) { return CopyRecord(core_api::GameData_GetLordData(DataID)); }
    static int GetLordDataCount() { return core_api::GameData_GetLordDataCount(); }
    static int GetCommanderDataCount() { return core_api::GamePlayer_GetCommanderDataCount(); }
    static Maybe<CommanderData> GetCommanderDataByIndex(int Index) {
        return CopyRecord(core_api::GamePlayer_GetCommanderDataByIndex(Index));
    }
    static Maybe<CommanderData> GetCommanderDataByID(int id) {
        return CopyRecord(core_api::GamePlayer_GetCommanderDataByID(id));
    }

    // The player
    /// With `LV` 0 it gives the player's level; with any other, the experience that completes that level.
    static void GetLordInfo(int16_t& LV, int& maxExp, int& currExp) {
        core_api::GamePlayer_GetLordInfo(&LV, &maxExp, &currExp);
    }
    static int GetLordExpFrom(int16_t LV) { return core_api::GamePlayer_GetLordExpFrom(LV); }
    /// Below 1 when none is chosen.
    static int GetLordID() { return core_api::GamePlayer_GetLordID(); }
    static bool IsLordUnLock(int lordID) { return core_api::GamePlayer_IsLordUnlock(lordID); }
    /// This answer and the next carry the result and the lord.
    [[nodiscard]] static bool SetLord(int lordID, OnRespNotifyCallBack_Int2 callback) {
        return core_api::GamePlayer_SetLord(lordID, callback);
    }
    [[nodiscard]] static bool LordUnlock(int lordID, OnRespNotifyCallBack_Int2 callback) {
        return core_api::GamePlayer_LordUnlock(lordID, callback);
    }
    /// `nameType` is 0 for the name and 1 for the nickname.
    [[nodiscard]] static bool SetName(uint8_t nameType, const std::string& newName, OnRespNotifyCallBack_Int callback,
                                      bool isCredit) {
        return core_api::GamePlayer_SetLordName(nameType, isCredit, newName.c_str(), callback);
    }
    [[nodiscard]] static bool CheckName(const std::string& newName, OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_CheckNewName(newName.c_str(), callback);
    }

    // Any player. The core keeps only the latest answer of each kind, so the callback reads it at once.
    [[nodiscard]] static bool QueryLordDetail(int64_t userID, OnRespNotifyCallBack_Void callback) {
        return core_api::GamePlayer_QueryLordDetail(userID, callback);
    }
    static Maybe<QueryLordDetailInfo> GetQueryLordDetailInfo() {
        return CopyRecord(core_api::GamePlayer_GetQueryLordDetailInfo());
    }
    [[nodiscard]] static bool QueryLordStatistics(int64_t userID, OnRespNotifyCallBack_Void callback) {
        return core_api::GamePlayer_QueryLordStatistics(userID, callback);
    }
    static Maybe<::QueryLordStatistics> GetQueryLordStatistics() {
        return CopyRecord(core_api::GamePlayer_GetQueryLordStatistics());
    }

    // One listener each. The first two hear the experience gained, and non-zero if the level went up.
    void RegistLordAddExp(Action<int, int> callback) { _RegistLordAddExpCallback = std::move(callback); }
    void RegistLordLevelUp(Action<int, int> callback) { _RegistLordLevelUpCallback = std::move(callback); }
    void RegistCombatPointChange(Action<int> callback) { _CombatPointChangeCallback = std::move(callback); }

private:
    static void UpdateLordExp(int addValue, int status);
    static void _CallBack_UpdatePlayerInfo(int value);

    Action<int, int> _RegistLordAddExpCallback;
    Action<int, int> _RegistLordLevelUpCallback;
    Action<int> _CombatPointChangeCallback;
};
