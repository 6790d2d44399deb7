#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/core_bridge/records/TroopInfo.h"
#include "core_api/Callbacks.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/records/CaptainRecords.h"
#include "core_api/records/MarchRecords.h"
#include "core_api/records/ShipRecords.h"
#include "platform/base/Maybe.h"

/// The client's view of the player's troops. Only the troop list of the present troop type and the ids of the player's
/// own marches are kept; every other lookup asks the core or the designer tables at the moment of the call, and an id
/// that neither knows gives an empty record.
class Format_Manager {
public:
    static Format_Manager& Instance();

    // The troop list
    /// Rebuilds `attack_list` from the core's troops of `troopType_`.
    void RefreshTroopData();
    /// Replaces the listed troop of that id with a fresh copy; none, with nothing changed, when it is not listed.
    Maybe<TroopInfo> RefreshTroopDataByID(int troopid);
    /// For attack troops, whether the list holds exactly as many as the core allows; false for every other type.
    bool isMaxTroop(int type) const;
    static TroopInfo GetTroopInfoByID(int troopid);
    static bool GetAutoReloadByID(int troopid);
    static int GetCaptainCountInTroop(const TroopInfo& info);
    static std::string GetStatusIconSpriteNameByTroopState(int state);
    void RemoveTroop(int troop_id);
    static void RemoveTroopResult(int result);

    // Ships and captains
    static ShipInstancePlugin GetShipInstanceByInsID(int ins_id);
    static int GetShipDataIdFromInstanceId(int ins_id);
    static Maybe<ShipData> GetShipDataByInsID(int ins_id);
    static int GetShipWeightByInsID(int ins_id);
    static int GetShipCombatPointByInsID(int ins_id);
    /// What the troop's ships carry, with their modules, boosts and captains, as the core loads them.
    static int GetTroopCargo(const TroopInfoPlugin& troop);
    /// Whether the troop was formed for a march, of whole stacks: the core lists a troop made on the troop page one
    /// ship at a time, and a march's by stack, with the ships left in each, even where each stack holds one ship.
    static bool HoldsStacks(const TroopInfoPlugin& troop);
    static int GetTroopShipCount(const TroopInfoPlugin& troop);
    /// The ships that a march led by these captains may hold, as its formation counts them.
    static int GetShipLimit(const std::vector<int>& captains);
    static Maybe<ShipData> GetShipDataByDataID(int data_id);
    static int GetShipWeightByDataID(int dataID);
    static int GetShipCombatPointByDataID(int data_id);
    static Maybe<ModuleData> GetModuleDataByDataID(int data_id);
    static Maybe<CaptainData> GetCaptainDataByDataID(int data_id);
    static int GetCaptainDataIdFromInstanceId(int ins_id);
    /// Its `m_Tonnage` is the tonnage that the captain leads.
    static Maybe<CaptainData> GetCaptainDataByInsID(int ins_id);
    static std::string GetCaptainNameByInsID(int ins_id);
    /// The command cost that a troop with these captains may carry: the sum of their tonnage.
    static int GetDominanceLimit(const std::vector<int>& captains);
    static int GetForceTypeByCaptainInstance(const CaptainInstance& ins);
    /// The troop that the captain serves in, 0 for none.
    static int GetNormalTroopIDByCaptainInsID(int ins_id);
    /// A `CaptainState`.
    static int GetCaptainStateByCaptainInsID(int ins_id);

    // The troop scene's ship updates
    void RegistServerShipUpdateCallBack();
    void UnRegistServerShipUpdateCallBack();
    static void RegistShipUpdatePageCallBack(OnRespNotifyCallBack_Int cb) { shipupdateCB = cb; }
    static void UnRegistShipUpdatePageCallBack() { shipupdateCB = nullptr; }
    void ShipUpdateCallBack(int result);
    void OnSequenceChange(int64_t marchId);

    // Marches
    /// Scouts, transports and marches into the fog have no ships to lose.
    static bool IsNoDeadMarch(const MarchObjectData& march);
    static bool CheckMarchDead(const MarchObjectData& march);
    void RefreshSelfMarchIdList();
    void RefreshSimpleMarchIdForList(int64_t marchID);
    bool HasSelfMarchForList(int64_t marchID) const;
    std::vector<int64_t>& GetSelfMarchIdList() { return m_SelfMarchDataIdList; }
    /// None when no march is listed; an empty entry for a listed march that the core no longer has.
    Maybe<std::vector<Maybe<MarchObjectData>>> GetSelfMarchObjDataArray() const;
    Maybe<MarchObjectData> GetSelfMarchObjData(int troopID) const;

    std::vector<TroopInfo> attack_list;
    /// Nothing fills it: the home defence keeps its troops apart.
    std::vector<TroopInfo> defense_list;
    /// The troop type that the troop scene works on: what its opener gives to `UI_Format_Mgr::Init`, back to attack
    /// troops as the scene goes.
    int troopType_ = TroopType::ATTACK;
    int format_slot_max = 10;
    static inline OnRespNotifyCallBack_Int shipupdateCB = nullptr;

private:
    static TroopInfo Wrapped(TroopInfo read);

    std::vector<int64_t> m_SelfMarchDataIdList;
};
