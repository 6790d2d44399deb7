#pragma once

#include <string>
#include <vector>

#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Callbacks.h"
#include "core_api/records/LordRecords.h"
#include "core_api/records/MapRecords.h"

/// Who the player is, the state of the defence centre, and the settings that the core keeps.
class SysPluginPlayer : public SysPluginBase {
public:
    static int64_t GetUserID();
    /// With the guild's tag in front.
    static std::string GetUserName();
    static std::string GetUserNickName();
    static int GetLv();
    static int GetVip();
    static uint32_t GetCombatPoint();
    static int GetKillCounter();
    static int GetActionPoint();
    static int GetMaxActionPoint();
    static int GetPVEActionPoint();
    static int GetMaxPVEActionPoint();
    /// Seconds of shield left; below 1 without one.
    static int GetShieldTime();
    static Maybe<LordLvData> GetLordLvData(int level);
    static Maybe<MapPlayerData> GetMapPlayerDataByID(int64_t playerId);

    static int GetDefCenterHP();
    static int GetDefCenterMaxHp();
    static int GetDefCenterMaxShield();
    /// How often it was knocked out.
    static int GetDefCenterFireCount();
    /// The server times at which its fire ends, its repair may be used again, and it last recovered; 0 for none.
    static int GetDefCenterFireTimeOut();
    static int GetDefCenterFixTimeout();
    static int GetDefCenterHpTime();
    /// 1 while the base is being fought over.
    static int GetBaseWarInBattle();

    static bool IsCommanderHeadUnLock(int portraitId);
    /// Owned, and not yet seen.
    static bool IsNewCommanderHead(int portraitId);
    [[nodiscard]] static bool SendReqHaveSawNewCommanderHead();
    static void RegistCommanderHeadUnlockNotify(OnRespNotifyCallBack_Int callback);

    static int GetLanguageCount();
    /// `ids` has `GetLanguageCount()` entries, of which the core says it filled `count`.
    static void GetAllLanguages(int& count, std::vector<int>& ids);
    static Maybe<LanguageData> GetLanguageData(int id);
    static void SetLanguage(uint8_t language);

    /// The push switches go by server index. `SetPushList` changes one, and `SendPushList` stores the changes.
    static void RequestPushList(OnRespNotifyCallBack_PushList callback);
    static void SetPushList(uint32_t index, bool value);
    static void SendPushList(OnRespNotifyCallBack_UpdatePushList callback);
};
