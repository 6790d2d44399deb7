#pragma once

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Buff.h"
#include "platform/base/Event.h"
#include "platform/base/OrderedMap.h"

/// The player's buffs, their countdowns, and the bonuses that they add up to.
class SysPluginBuff : public SysPluginBase {
public:
    /// The hub's facade, or a detached one while there is no hub.
    static Ref<SysPluginBuff> Instance();
    void InitGamePlayer() override;

    // Listeners
    /// Each hears the id of a buff that is added; neither hears of removals.
    void Add_Buff_UpdateCall(int buffID, Action<int> callback) { UpdateCall[buffID] += std::move(callback); }
    void Add_Buff_UpdateCallByGroup(int group, Action<int> callback) {
        UpdateCallByGroup[group] += std::move(callback);
    }
    /// For the HUD's buff row: a countdown has started, or a buff has gone.
    Event<const BuffInfo&> BuffAdded;
    Event<int> BuffRemoved;

    // Active buffs
    static int GetAllBuffCount() { return core_api::GamePlayer_GetAllBuffCount(); }
    static Maybe<BuffInfo_Base> GetBuffBase(int id) { return CopyRecord(core_api::GamePlayer_GetBuff(id)); }
    static Maybe<BuffInfo> GetBuffByIndex(int idx);
    static Maybe<BuffInfo> GetBuff(int id);
    static bool HasBuffByBuffUG(int resultType) { return core_api::GamePlayer_HasBuffByBuffUG(resultType); }
    /// These two give the match with the highest id. Buffs without an end count only with `includeVipBuff`.
    static Maybe<BuffInfo> GetBuffInfoByBuffType(int TargetBuffType, bool includeVipBuff);
    static Maybe<BuffInfo> GetBuffInfoByBuffGroup(int TargetBuffGroup, bool includeVipBuff);
    static bool HasSameGroupBuff(int buffGroup) { return !!GetBuffInfoByBuffGroup(buffGroup, true); }

    // Designer rows
    static Maybe<BuffData> FuncGameData_GetBuffData(int id) { return CopyRecord(core_api::GameData_GetBuffData(id)); }
    static Maybe<BuffItemData> GetBuffItemData(int id) { return CopyRecord(core_api::GameData_GetBuffItemData(id)); }
    static Maybe<BuffItemData> GetBuffItemDataByIndex(int index) {
        return CopyRecord(core_api::GameData_GetBuffItemDataByIndex(index));
    }
    static int GetBuffItemDataCount() { return core_api::GameData_GetBuffItemDataCount(); }
    static Maybe<BuffStyleData> FuncGameData_GetBuffStyleData(int id) {
        return CopyRecord(core_api::GameData_GetBuffStyleData(id));
    }
    /// The core has no such rows.
    static Maybe<BuffTypeData> FuncGameData_GetBuffTypeData(int) { return {}; }
    static std::string GetBuffDescriptionMergeValue(int buffID);

    // Bonuses
    static float GetBuffTotalValue(int type) { return core_api::GamePlayer_GetBuffTotalValue(type); }
    static int GetResourceGatherAddPro() { return core_api::GamePlayer_GetResourceGatherAddPro(); }
    static int GetShipBuildSingleLimit(int shipType) { return core_api::GamePlayer_GetShipBuildSingleLimit(shipType); }
    static int GetMoveSpeedPro(int freeGoState);
    static int GetTroopShipLimit(std::span<const int> heroIDArr);
    static int GetCaptainResourceLoadingPro(int heroID) {
        return core_api::GamePlayer_GetCaptainResourceLoadingPro(heroID);
    }
    static float GetBuildingResourceDec() { return core_api::GamePlayer_GetBuildingResourceDec(); }
    static void GamePlayerUpdateSummaryPlayerBuff() { core_api::GamePlayer_UpdateSummaryPlayerBuff(); }
    /// The style and value of each source of a bonus type, as of the last update of the summary.
    static void GetSummaryPlayerBuffValue(int buffType, int& size, std::span<int> styles, std::span<float> values);

    // Countdowns
    static void BuffSequenceDataInit();
    void AddBuffSequenceData(int id);
    void SubBuffSequenceData(std::span<const int> ids);

private:
    static void RegistBuffAddNotifyResp(int buffID);
    static void RegistBuffRemoveNotifyResp(int buffID);
    static void BuffSequenceTimeoOut(int64_t type, int64_t id);
    static void StartCountdown(const BuffInfo& buff, int index);

    std::map<int, Event<int>> UpdateCall;
    std::map<int, Event<int>> UpdateCallByGroup;
};
