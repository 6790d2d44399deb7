#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "platform/base/Delegate.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Shared.h"

class BaseWarBattleReportNew;

struct GalaxyBattleSkillInfo {
    int64_t m_CastingObjID = 0;
    int64_t m_TargetObjID = 0;
    uint32_t m_SkillID = 0;
    uint32_t m_SkillValue = 0;
    /// The captain whose skill it is; 0 for none.
    uint32_t m_CaptainID = 0;
};

struct GalaxyBattleBuffInfo {
    int64_t m_CasterObjID = 0;
    int64_t m_TargetObjID = 0;
    uint32_t m_BuffID = 0;
    uint32_t m_BuffValue = 0;
    uint32_t m_BuffRound = 0;
};

struct GalaxyBattleRestoreInfo {
    int64_t m_CastingObjID = 0;
    int64_t m_TargetObjID = 0;
    uint32_t m_SkillID = 0;
    uint32_t m_RestoreValue = 0;
    /// Heals carry no captain.
    uint32_t m_CaptainID = 0;
};

struct GalaxyBattleBuffActiveInfo {
    int64_t m_CasterObjID = 0;
    int64_t m_TargetObjID = 0;
    uint32_t m_BuffID = 0;
    uint32_t m_BuffValue = 0;
};

/// A troop as a battle bar shows it.
struct GalaxyBattleTroopInfo {
    uint32_t m_OriginalTotalArmor = 0;
    uint32_t m_CurrentTotalArmor = 0;
    uint32_t m_CurrentEnergy = 0;
    std::vector<uint32_t> m_ShipDataIDList;
    std::vector<uint32_t> m_ShipAmountList;
};

/// What the live reports of the last two seconds of server time say of one object.
struct GalaxyBattleReportData {
    std::vector<uint16_t> m_ShipDataList;
    std::vector<int32_t> m_ShipNumList;
    uint16_t m_FuryValue = 0;
    /// When a report last touched it.
    uint32_t m_RecvTime = 0;
    uint32_t m_DamageValue = 0;
    uint32_t m_HitBackValue = 0;
    uint32_t m_ShieldDamageValue = 0;
    std::vector<GalaxyBattleSkillInfo> m_SkillInfoList;
    std::vector<GalaxyBattleBuffInfo> m_BuffInfoList;
    std::vector<GalaxyBattleRestoreInfo> m_RestoreInfoList;
    std::vector<GalaxyBattleBuffActiveInfo> m_BuffActiveInfoList;

    /// Empties it for the next report; the receive time stays.
    void Clear();
};

/// Turns the core's live battle reports into what the player sees on the fighting marches and map objects: entries
/// that live for two seconds of server time, who targets whom, floating numbers, skill and buff effects between the
/// fighters, and refreshed battle bars. Nothing is shown above zoom level 1, but entries and targets still follow.
class GalaxyBattleManager {
public:
    static constexpr const char* NORMAL_DAMAGE_INFO_PATH = "prefabs/NewGalaxy/NormalDamageInfo";
    static constexpr const char* SHIELD_DAMAGE_INFO_PATH = "prefabs/NewGalaxy/ShieldDamageInfo";
    static constexpr const char* SKILL_VALUE_INFO_PATH = "prefabs/NewGalaxy/SkillValueInfo";
    static constexpr const char* BUFF_DOWN_INFO_PATH = "prefabs/NewGalaxy/BuffDownInfo";
    static constexpr const char* BUFF_UP_INFO_PATH = "prefabs/NewGalaxy/BuffUpInfo";
    static constexpr const char* RESTORE_INFO_PATH = "prefabs/NewGalaxy/RestoreValueInfo";

    using MapObjectDict = GalaxyMapObjectCreater::UnitDict;
    using MarchCtrlDict = GalaxyMapObjectCreater::MarchCtrlDict;
    using ReportListener = Action<Shared<BaseWarBattleReportNew>>;
    using ExpiryListener = Action<std::span<const int64_t>>;

    /// Made on first use; none before, so that a report from the core then is dropped.
    static GalaxyBattleManager& Instance();
    static bool HasInstance();

    /// New empty maps, and the core's report handler.
    void SetUp();
    /// Unhooks the handler; the maps stay until the next SetUp.
    void Release();
    void SetUIParent(Ref<Node> parent) { m_Parent = parent; }
    static void RegisterOnRecvBattleReport(ReportListener listener) { OnBattleReportResp = std::move(listener); }
    static void RegisterOnRefreshMarchObjects(ExpiryListener listener) {
        OnRefreshMarchObjectIDs = std::move(listener);
    }
    /// The core's handler.
    static void BattleReportResp(int reportID);

    void ProcessAllMarchObjBattle(MapObjectDict* mapObjectDict, MarchCtrlDict* marchCtrlMap,
                                  const Shared<BaseWarBattleReportNew>& battleReport);
    /// Drops the entries of two whole seconds ago and reports their ids. Once a frame.
    void OnUpdate(float deltaTime);
    /// It fought within the last two seconds of server time.
    bool IsAtk(int64_t objID) const;
    int64_t GetGalaxyBattleTarget(int64_t objID) const;
    std::unordered_map<int64_t, int64_t>& GetGalaxyBattleTargetMap() { return m_GalaxyBattleTargetMap; }
    OrderedMap<int64_t, GalaxyBattleReportData>& GetGalaxyBattleReportDataMap() { return m_GalaxyBattleReportDataMap; }
    /// Of the first troop with that id; none when no troop has it.
    static Maybe<std::vector<uint32_t>> GetTroopCaptainDataByObjID(const BaseWarBattleReportNew& battleReport,
                                                                   int64_t objID);
    void RefreshTroopInfo(MarchCtrlDict* marchCtrlMap, int64_t objID, const BaseWarBattleReportNew& battleReport,
                          int index);
    void RefreshObjectInfo(MapObjectDict* mapObjectDict, int64_t objID, const BaseWarBattleReportNew& battleReport,
                           int index);

    float m_IntervalTime = 2;

private:
    GalaxyBattleManager() = default;

    GalaxyBattleReportData& ResetEntry(int64_t objID, uint32_t now);
    void RecordTarget(int64_t attacker, int64_t target);
    void ApplyDamage(int64_t attacker, int64_t target, int attackType, uint32_t skillID, uint32_t value,
                     uint32_t param);
    void ShowEntry(MapObjectDict* objects, MarchCtrlDict* marches, int64_t objID, const GalaxyBattleReportData& entry,
                   const BaseWarBattleReportNew& report);
    void ShowNumber(const char* path, int64_t anchorID, MapObjectDict* objects, MarchCtrlDict* marches,
                    const std::string& text, bool delay);
    std::string DebugLine(int64_t attacker, int64_t target, int attackType, uint32_t skillID, uint32_t value,
                          uint32_t param) const;

    static inline ReportListener OnBattleReportResp;
    static inline ExpiryListener OnRefreshMarchObjectIDs;
    static inline std::unique_ptr<GalaxyBattleManager> m_Instance;

    OrderedMap<int64_t, GalaxyBattleReportData> m_GalaxyBattleReportDataMap;
    std::unordered_map<int64_t, int64_t> m_GalaxyBattleTargetMap;
    std::vector<int64_t> m_ObsoleteObjectIDList;
    Ref<Node> m_Parent;
};
