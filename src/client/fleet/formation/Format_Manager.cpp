/*
 * Answers questions about troops, ships, captains and marches from the core and the designer
 * tables, keeping only two lists of its own: the troops of the current type and the ids of the
 * player's marches. RefreshTroopData builds the first, and RefreshTroopDataByID can only replace
 * an entry already there, so the full refresh has to come first. Facts about a ship or captain
 * instance go from its id to its design id and then to a designer row. The march list holds ids
 * alone, and each march is fetched again when read, so it may be gone by then.
 */
#include "client/fleet/formation/Format_Manager.h"

#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/fleet/troop_scene/UI_Format_Mgr.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/GameResult.h"

namespace {

constexpr std::string_view kTroopStateIcon = "icon_zzz";
constexpr TextId kRemoveFailed{962000003};

// Registering and unregistering both pass this function's address, so the core's update reaches
// the one manager without a bound object.
void ForwardShipUpdate(int result) {
    Format_Manager::Instance().ShipUpdateCallBack(result);
}

// Tests for none first, so a lookup's answer can be passed in unchecked.
bool IsOwnMarch(const Maybe<MarchObjectData>& march) {
    return march && march->owner_id == PlayerData::id();
}

}  // namespace

Format_Manager& Format_Manager::Instance() {
    static Format_Manager instance;
    return instance;
}

// The read must hold a troop, since it is dereferenced without a test.
TroopInfo Format_Manager::Wrapped(TroopInfo read) {
    // The core's lists are copies already; an empty one stands for none.
    const TroopInfoPlugin& troop = *read.troopinfo_plugin;
    read.m_ShipInsIDArray = troop.ShipArray();
    read.m_CaptainInsIDArray = troop.CaptainArray();
    return read;
}

// The entries follow the core's index order, and their type is whatever troopType_ is set to,
// despite the list's name.
void Format_Manager::RefreshTroopData() {
    attack_list.clear();
    for (int index = 0; index < SysPluginShip::GetTroopTypeCount(troopType_); ++index) {
        TroopInfoPlugin troop;
        attack_list.push_back(Wrapped(SysPluginShip::GetTroopByIndex(troopType_, index, troop)));
    }
}

// An id that is not listed gives none without asking the core. A listed one is overwritten in
// place, so the order of the list stays, and the caller gets a copy.
Maybe<TroopInfo> Format_Manager::RefreshTroopDataByID(int troopid) {
    const auto found = std::ranges::find_if(attack_list, [troopid](const TroopInfo& info) {
        return info.troopinfo_plugin && info.troopinfo_plugin->troop_id == troopid;
    });
    if (found == attack_list.end()) return {};
    *found = GetTroopInfoByID(troopid);
    return *found;
}

// Counts the list as last refreshed, not the core's present troops. For types other than attack
// the answer is always false.
bool Format_Manager::isMaxTroop(int type) const {
    return type == TroopType::ATTACK && std::ssize(attack_list) == SysPluginFormat::GetAtkTroopMaxCount();
}

TroopInfo Format_Manager::GetTroopInfoByID(int troopid) {
    TroopInfoPlugin troop;
    return Wrapped(SysPluginShip::GetTroopByID(troopid, troop));
}

bool Format_Manager::GetAutoReloadByID(int troopid) {
    TroopInfoPlugin troop;
    SysPluginShip::GetTroopByID(troopid, troop);
    return troop.autoReload != 0;
}

// A 0 marks an empty captain place: {12, 0, 7} counts as 2.
int Format_Manager::GetCaptainCountInTroop(const TroopInfo& info) {
    return static_cast<int>(std::ranges::count_if(info.m_CaptainInsIDArray, [](int id) { return id != 0; }));
}

// The state is ignored; each one gets the same icon.
std::string Format_Manager::GetStatusIconSpriteNameByTroopState(int) {
    return std::string(kTroopStateIcon);
}

void Format_Manager::RemoveTroop(int troop_id) {
    SentOrTold(SysPluginFormat::RemoveTroop(troop_id, CoreCallback<&Format_Manager::RemoveTroopResult>));
}

// The answer comes through a callback, so the window may no longer exist and is tested before its
// list is refreshed.
void Format_Manager::RemoveTroopResult(int result) {
    if (result != static_cast<int>(GameResult::BASIC_SUCCESS)) return Msg::Show(kRemoveFailed);
    if (UI_Format_Mgr::Instance) UI_Format_Mgr::Instance->RefreshListPage();
}

ShipInstancePlugin Format_Manager::GetShipInstanceByInsID(int ins_id) {
    ShipInstancePlugin ship;
    SysPluginShip::GetShipInstance(ins_id, ship);
    return ship;
}

int Format_Manager::GetShipDataIdFromInstanceId(int ins_id) {
    return GetShipInstanceByInsID(ins_id).m_DataID;
}

Maybe<ShipData> Format_Manager::GetShipDataByInsID(int ins_id) {
    return GetShipDataByDataID(GetShipDataIdFromInstanceId(ins_id));
}

int Format_Manager::GetShipWeightByInsID(int ins_id) {
    return GetShipWeightByDataID(GetShipDataIdFromInstanceId(ins_id));
}

int Format_Manager::GetTroopCargo(const TroopInfoPlugin& troop) {
    return static_cast<int>(SysPluginMap::GetMiningMaxTon(troop.troop_id));
}

bool Format_Manager::HoldsStacks(const TroopInfoPlugin& troop) {
    return !SysPluginShip::IsSavedTroop(troop.troop_id);
}

// A negative count adds nothing rather than lowering the sum: {5, -1, 3} gives 8.
int Format_Manager::GetTroopShipCount(const TroopInfoPlugin& troop) {
    int ships = 0;
    for (const int count : troop.ShipNumArray()) ships += std::max(count, 0);
    return ships;
}

// Empty places are taken out of a copy before the core is asked, so {0, 41} asks for {41} alone,
// while {0, 0} gives 0 without a call.
int Format_Manager::GetShipLimit(const std::vector<int>& captains) {
    std::vector<int> leading = captains;
    std::erase(leading, 0);
    return leading.empty() ? 0 : SysPluginBuff::GetTroopShipLimit(leading);
}

int Format_Manager::GetShipCombatPointByInsID(int ins_id) {
    return GetShipCombatPointByDataID(GetShipDataIdFromInstanceId(ins_id));
}

Maybe<ShipData> Format_Manager::GetShipDataByDataID(int data_id) {
    return SysPluginData::GetShipData(data_id);
}

int Format_Manager::GetShipWeightByDataID(int dataID) {
    const Maybe<ShipData> row = GetShipDataByDataID(dataID);
    return row ? row->m_Tonnage : 0;
}

int Format_Manager::GetShipCombatPointByDataID(int data_id) {
    const Maybe<ShipData> row = GetShipDataByDataID(data_id);
    return row ? row->m_CombatPoint : 0;
}

Maybe<ModuleData> Format_Manager::GetModuleDataByDataID(int data_id) {
    return SysPluginData::GetModuleData(data_id);
}

Maybe<CaptainData> Format_Manager::GetCaptainDataByDataID(int data_id) {
    return SysPluginData::GetCaptainData(data_id);
}

// An unknown captain gives 0, which GetCaptainDataByInsID then looks up like any other design id.
int Format_Manager::GetCaptainDataIdFromInstanceId(int ins_id) {
    const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstance(ins_id);
    return captain ? captain->m_DataID : 0;
}

Maybe<CaptainData> Format_Manager::GetCaptainDataByInsID(int ins_id) {
    return GetCaptainDataByDataID(GetCaptainDataIdFromInstanceId(ins_id));
}

// Goes from instance to captain row to type row to text; a missing link at any step gives an empty
// name.
std::string Format_Manager::GetCaptainNameByInsID(int ins_id) {
    const Maybe<CaptainData> captain = GetCaptainDataByInsID(ins_id);
    const Maybe<CaptainTypeData> type =
        captain ? SysPluginData::GetCaptainTypeData(captain->m_CaptainType) : Maybe<CaptainTypeData>{};
    return type ? SysPlugin::Sys_GetTextData(TextId{type->m_NameID}) : std::string{};
}

// Sums the tonnage of the captains' rows. Empty places and captains without a row add nothing, so
// rows of 300 and 200 around an empty place give 500.
int Format_Manager::GetDominanceLimit(const std::vector<int>& captains) {
    int limit = 0;
    for (const int captain : captains) {
        if (captain == 0) continue;
        if (const Maybe<CaptainData> row = GetCaptainDataByInsID(captain)) limit += row->m_Tonnage;
    }
    return limit;
}

int Format_Manager::GetForceTypeByCaptainInstance(const CaptainInstance& ins) {
    const Maybe<CaptainData> captain = GetCaptainDataByDataID(ins.m_DataID);
    const Maybe<CaptainTypeData> type =
        captain ? SysPluginData::GetCaptainTypeData(captain->m_CaptainType) : Maybe<CaptainTypeData>{};
    return type ? type->m_Type1 : 0;
}

// The core returns the captain's state and writes the troop id through the last argument; only the
// id is wanted here. The search is for the manager's current troopType_, so the answer depends on
// it.
int Format_Manager::GetNormalTroopIDByCaptainInsID(int ins_id) {
    int troopId = 0;
    SysPluginCaptain::GetCaptainState(Instance().troopType_, ins_id, troopId);
    return troopId;
}

int Format_Manager::GetCaptainStateByCaptainInsID(int ins_id) {
    int troopId = 0;
    return SysPluginCaptain::GetCaptainState(Instance().troopType_, ins_id, troopId);
}

void Format_Manager::RegistServerShipUpdateCallBack() {
    // Without a core instance nothing is registered and the caller is not told, so this has to run
    // once the core exists.
    if (SysPlugin::instance) SysPlugin::instance->Format->RegistShipUpdateCallBack(&ForwardShipUpdate);
}

void Format_Manager::UnRegistServerShipUpdateCallBack() {
    if (SysPlugin::instance) SysPlugin::instance->Format->UnRegistShipUpdateCallBack(&ForwardShipUpdate);
}

void Format_Manager::ShipUpdateCallBack(int result) {
    // An update that arrives while no receiver is set is dropped.
    if (shipupdateCB) shipupdateCB(result);
}

void Format_Manager::OnSequenceChange(int64_t) {
    // The list is rebuilt before the window is told, so whatever the window reads from it is
    // already new.
    RefreshTroopData();
    if (UI_Format_Mgr::Instance) UI_Format_Mgr::Instance->ShipUpdateCB(0);
}

// Tells which marches CheckMarchDead must not judge by their ships. The order's state is tried
// first, and the troop's type decides only when the state does not.
bool Format_Manager::IsNoDeadMarch(const MarchObjectData& march) {
    const int state = march.free_go_state;
    // The range test relies on the order of the FreeGoState values: any value placed between
    // GO_TRANSPORT and IN_SCOUT is exempt as well.
    if (state == FreeGoState::GO_FOG || (state >= FreeGoState::GO_TRANSPORT && state <= FreeGoState::IN_SCOUT)) {
        return true;
    }
    // The player's own troops and those of others are looked up through different core calls, so
    // the owner has to be compared first.
    const int type = march.owner_id == PlayerData::id() ? SysPluginShip::GetTroopTypeByTroopID(march.troop_id)
                                                        : SysPluginShip::GetTroopType(march.troop_id);
    return type == TroopType::TRANSPORT || type == TroopType::DETECT || type == TroopType::SCOUT;
}

// Dead means that no ship count is above 0: {0, 0} and an empty array are dead, {0, 3} is not. The
// exempt marches have to be sorted out first, or one without ships would count as dead.
bool Format_Manager::CheckMarchDead(const MarchObjectData& march) {
    if (IsNoDeadMarch(march)) return false;
    return std::ranges::none_of(march.ship_num_array, [](int count) { return count > 0; });
}

void Format_Manager::RefreshSelfMarchIdList() {
    m_SelfMarchDataIdList.clear();
    for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList()) {
        if (IsOwnMarch(march)) m_SelfMarchDataIdList.push_back(march->ID);
    }
}

// Brings one id in line with the core without rebuilding the list. An own march is added only if
// it is not listed yet, which prevents duplicates; one that is gone or belongs to another player
// is taken out.
void Format_Manager::RefreshSimpleMarchIdForList(int64_t marchID) {
    const bool listed = HasSelfMarchForList(marchID);
    if (IsOwnMarch(SysPluginGalaxy::GetMarchObjectData(marchID))) {
        if (!listed) m_SelfMarchDataIdList.push_back(marchID);
    } else if (listed) {
        std::erase(m_SelfMarchDataIdList, marchID);
    }
}

bool Format_Manager::HasSelfMarchForList(int64_t marchID) const {
    return std::ranges::count(m_SelfMarchDataIdList, marchID) > 0;
}

// None when no march is listed. Otherwise there is one entry for each id in list order, and an
// entry is none when the core no longer has that march, so callers must test each.
Maybe<std::vector<Maybe<MarchObjectData>>> Format_Manager::GetSelfMarchObjDataArray() const {
    if (m_SelfMarchDataIdList.empty()) return {};
    std::vector<Maybe<MarchObjectData>> marches;
    for (const int64_t id : m_SelfMarchDataIdList) marches.push_back(SysPluginGalaxy::GetMarchObjectData(id));
    return marches;
}

// Searches the listed ids only and returns the first march led by that troop, passing over ids
// whose march is gone.
Maybe<MarchObjectData> Format_Manager::GetSelfMarchObjData(int troopID) const {
    for (const int64_t id : m_SelfMarchDataIdList) {
        const Maybe<MarchObjectData> march = SysPluginGalaxy::GetMarchObjectData(id);
        if (march && march->troop_id == troopID) return march;
    }
    return {};
}
