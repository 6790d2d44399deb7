/*
 * Gives windows the player's captains. Lookups and limits are passed to the core, and requests go
 * out with the caller's own callback, so their answers do not pass through this class. Records
 * come back as Maybe and have to be tested before use. The only state is the rank-up callback;
 * nearly everything else is static and needs no instance. The rank functions at the end give fixed
 * answers or the medal stock.
 */
#pragma once

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Captain.h"

/// The player's captains. A captain's instance id is its type id.
class SysPluginCaptain : public SysPluginBase {
public:
    void InitGamePlayer() override;
    // One slot, not a list: a later registration replaces the earlier one, and an empty callback
    // leaves nobody listening.
    void RegistRankUpCompleteNotify(Action<std::span<const int>> callback) {
        _OnRankUpCompleteCallBack = std::move(callback);
    }
    /// Hears the completed jobs when a rank-up is among them.
    Action<std::span<const int>> _OnRankUpCompleteCallBack;
    // Goes straight to the core and is not stored here, so it is separate from
    // _OnRankUpCompleteCallBack.
    static void RegistCaptainRankUpResp(OnRespNotifyCallBack_Int3 callback) {
        core_api::GamePlayer_RegistCaptainRankUp(callback);
    }

    // Instances
    static int GetCaptainInstanceCount() { return core_api::GamePlayer_GetCaptainInstanceCount(); }
    static Maybe<CaptainInstance> GetCaptainInstance(int captainID) {
        return CopyRecord(core_api::GamePlayer_GetCaptainInstance(captainID));
    }
    // Takes a position, not a captain id; both are plain ints, so the compiler will not catch a
    // mix-up.
    static Maybe<CaptainInstance> GetCaptainInstanceByIndex(int index) {
        return CopyRecord(core_api::GamePlayer_GetCaptainInstanceByIndex(index));
    }
    static bool IsCaptainLock(int captainID) { return core_api::GamePlayer_IsCaptainLock(captainID); }
    static int GetIdleCaptainCount() { return core_api::GamePlayer_GetIdleCaptainCount(); }
    static void GetIdleCaptains(int& out_size, std::vector<int>& out_id_array);
    /// A `CaptainState`.
    static int GetCaptainState(int troopType, int captainID, int& troopId) {
        return core_api::GamePlayer_GetCaptainState(troopType, captainID, &troopId);
    }

    // Tables and limits
    static Maybe<CaptainQuality> GetCaptainQuality(int id) {
        return CopyRecord(core_api::GameData_GetCaptainQuality(id));
    }
    static int GetStarExperienceCount() { return core_api::GameData_GetStarExperienceCount(); }
    static Maybe<StarExperienceLV> GetStarExperience(int stars) {
        return CopyRecord(core_api::GameData_GetStarExperience(stars));
    }
    static Maybe<StarExperienceLV> GetStarExperienceByIndex(int index) {
        return CopyRecord(core_api::GameData_GetStarExperienceByIndex(index));
    }
    static Maybe<CaptainBlueLV> GetCaptainBlueLV(int lv) { return CopyRecord(core_api::GameData_GetCaptainBlueLV(lv)); }
    static Maybe<CaptainPurpleLV> GetCaptainPurpleLV(int lv) {
        return CopyRecord(core_api::GameData_GetCaptainPurpleLV(lv));
    }
    static Maybe<CaptainOrangeLV> GetCaptainOrangeLV(int lv) {
        return CopyRecord(core_api::GameData_GetCaptainOrangeLV(lv));
    }
    /// The row of whichever of the three tables the quality has.
    static Maybe<CaptainLevel> GetCaptainLevel(int quality, int lv);
    static int GetCaptainMaxLV(int captainID) { return core_api::GamePlayer_GetCaptainMaxLV(captainID); }
    // This limit, not GetCaptainMaxLV, ends the level search in CalculateCaptainLevel.
    static int GetCaptainTableMaxLV(int captainID) { return core_api::GamePlayer_GetCaptainTableMaxLV(captainID); }
    static int GetCaptainCombatPoint(int captainID) { return core_api::GamePlayer_GetCaptainCombatPoint(captainID); }
    static int GetCaptainMaxShipCount(std::span<const int> captains) {
        return core_api::GamePlayer_GetCaptainMaxShipCount(CountOf(captains), captains.data());
    }
    static int GetCaptainDataID(int captainType, int lv, int rank) {
        return core_api::GamePlayer_GetCaptainDataID(captainType, lv, rank);
    }
    static bool GetCaptainIdByRankItem(int itemID, int& captainID) {
        return core_api::GamePlayer_GetCaptainIdByRankItem(itemID, &captainID);
    }
    // The length of `ids` is passed as the capacity and `out_size` comes back separately: for a
    // span of 4, read no further than the smaller of 4 and `out_size`.
    static bool GetSkill_SLG(int captainID, int nSkillType, int& out_size, std::span<int> ids) {
        return core_api::GamePlayer_GetSkill_SLG(captainID, nSkillType, CountOf(ids), &out_size, ids.data());
    }

    // Experience and levels
    /// `from` and `to` are totals; `showExp` counts from `from`.
    static bool GetGaptainExpRange(int captainID, int& level, int& from, int& to, int& showExp) {
        // With `from` 300, `to` 500 and a total of 340, `showExp` is 40 out of a range of 200.
        return core_api::GamePlayer_GetGaptainExpRange(captainID, &level, &from, &to, &showExp);
    }
    static int GetGaptainGoTopExp(int captainID, int itemID, int& number) {
        return core_api::GamePlayer_GetGaptainGoTopExp(captainID, itemID, &number);
    }
    // Gives the totals of two neighbouring rows: for level 7, `FromExp` comes from row 7 and
    // `ToExp` from row 8.
    static void GetCaptainExpDetail(int CaptainID, int Lv, int& FromExp, int& ToExp);
    // `exp` is compared with row totals, so pass the captain's total and not `showExp`. A quality
    // without a table gives 1.
    static int CalculateCaptainLevel(int captainId, int quality, int exp);

    // Requests: an answer begins with the result and the captain.
    [[nodiscard]] static bool CaptainUnlock(int captainID, int itemID, int number, OnRespNotifyCallBack_Int3 callback) {
        // The bool is the core's immediate answer to the call; the outcome of the request arrives
        // through `callback`. The same holds for the requests that follow, down to CaptainRankUp.
        return core_api::GamePlayer_CaptainUnlock(captainID, itemID, number, callback);
    }
    [[nodiscard]] static bool CaptainAddExp(int captainID, int itemID, int number, OnRespNotifyCallBack_Int3 callback) {
        return core_api::GamePlayer_CaptainAddExp(captainID, itemID, number, callback);
    }
    [[nodiscard]] static bool CaptainSkillLvUp(int captainID, int itemID, int number,
                                               OnRespNotifyCallBack_Int3 callback) {
        return core_api::GamePlayer_CaptainSkillLvUp(captainID, itemID, number, callback);
    }
    [[nodiscard]] static bool CaptainSkillWakeUp(int captainID, OnRespNotifyCallBack_Int2 callback) {
        return core_api::GamePlayer_CaptainSkillWakeUp(captainID, callback);
    }
    [[nodiscard]] static bool CaptainItemTrade(int captainID, int itemID, int number,
                                               OnRespNotifyCallBack_Int2 callback) {
        return core_api::GamePlayer_CaptainItemTrade(captainID, itemID, number, callback);
    }
    /// `items` are the filled slots only.
    [[nodiscard]] static bool CaptainRankUp(int captainID, std::span<const int> items,
                                            OnRespNotifyCallBack_Int3 callback) {
        // Two filled slots out of four make a span of 2, with no zeros for the empty ones.
        return core_api::GamePlayer_CaptainRankUp(captainID, CountOf(items), items.data(), callback);
    }
    static bool IsCaptainSkillWakeUp(int captainID) { return core_api::GamePlayer_IsCaptainSkillWakeUp(captainID); }
    // Takes the captain, item and number of CaptainItemTrade but no callback; the answer is the
    // return value.
    static bool IsCaptainItemTrade(int captainID, int itemID, int number) {
        return core_api::GamePlayer_IsCaptainItemTrade(captainID, itemID, number);
    }

    // The core has no ranks; the older captain windows still ask.
    static bool IsRankUpValid(int) { return false; }
    // Always false, and the callback is never called, so a caller must not wait for an answer.
    static bool CancelRankUp(int, OnRespNotifyCallBack_Int2) { return false; }
    /// The captain's medal item and the player's stock of it; with no ranks there is never a next rank to pay for, nor
    /// a wait. False for a captain that names no medal.
    static bool GetGaptainRankUpInfo(int captainID, int& medalID, int& currMedal, int& nextMedal, int& cdSecond);
    // Empty for every rank, so test it before reading.
    static Maybe<CaptainRankData> GetRankData(int) { return {}; }
    // A loop over ranks from 1 to this value runs zero times.
    static int GetMaxRank() { return 0; }
};
