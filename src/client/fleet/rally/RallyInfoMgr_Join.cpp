/*
 * Carries a join from the player's choice to the troop panel, in steps that each run only if the
 * one before lets them. The action points are checked first, then a war-fever warning may wait for
 * the player's consent, and then the windows close and the core is asked for the rally's ship
 * count. The rally, target type and march are kept in members meanwhile, because the answer comes
 * to a static handler that gets only a rally id and a count. That handler opens the panel or tells
 * the player why not.
 */
#include "client/content/PlayerPrefsManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/TroopInfoEnums.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/MapRecords.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Checked.h"

namespace {

constexpr TextId kAlreadyJoined{201010034};
constexpr TextId kRallyFull{201020026};
constexpr TextId kFeverEndsShield{201000010};
constexpr TextId kAttackEndsShield{201000011};
constexpr TextId kFeverBegins{201000012};
constexpr TextId kNotice{100005002};
constexpr TextId kYes{100004001};
constexpr int kWarFeverReminder = 3;
constexpr int kCommandCentre = 101;
// The id of a designer constant, not a level; WarFeverWarning looks up the level under it.
constexpr int kWarFeverLevelConstant = 108;
constexpr int kWarFeverBuff = 408;
constexpr int kShieldBuff = 409;

bool IsPirate(int type) {
    return type == ObjectType::BARBARIAN || type == ObjectType::BARBARIAN_BASE || type == ObjectType::USE_MONSTER;
}

/// The object row that sets the action points which joining costs; 0 when it is free.
int PricedObjectOf(const RallyInfo& rally, int targetType, int64_t targetID) {
    if (targetType == ObjectType::USE_MONSTER)
        return UI_USEMonster_Manager::Instance().GetUSEMonsterObjectDataID(targetID);
    if (rally.target_type == ObjectType::BARBARIAN_BASE) return static_cast<int>(rally.target_data_id);
    if (rally.target_type != ObjectType::STAR_CICLE && rally.target_type != ObjectType::LEAGUE_GATE) return 0;
    const Maybe<StellarInfo> stellar = SysPluginGalaxy::GetStellarInfoByKey(
        SysPluginGalaxy::MakeStaticMapObjId(rally.map_id, rally.target_map_x, rally.target_map_y));
    // A stellar object costs points only while nobody occupies it; an occupied or unknown one is
    // free.
    return stellar && stellar->OccupyId == 0 ? stellar->DataId : 0;
}

/// What the player must agree to before attacking another player; 0 for nothing.
TextId WarFeverWarning() {
    const bool isWaived = LinkSystem::instance->m_PlayerPrefsMgr->IsTodayNoShow(kWarFeverReminder);
    const bool hasShield = SysPluginBuff::HasBuffByBuffUG(kShieldBuff);
    // Below the set level only the loss of a shield is warned of, and today's waiver is ignored.
    // If the constant were 10, level 9 with a shield would give kAttackEndsShield, while level 10
    // with a shield and no fever or waiver would give kFeverEndsShield.
    if (SysPluginHome::GetBuildingLV(kCommandCentre) <
        engine::ToInt(SysPluginData::GetModulusValue(kWarFeverLevelConstant))) {
        return hasShield ? kAttackEndsShield : 0;
    }
    if (isWaived || SysPluginBuff::HasBuffByBuffUG(kWarFeverBuff)) return 0;
    return hasShield ? kFeverEndsShield : kFeverBegins;
}

}  // namespace

void RallyInfoMgr::JoinTroopRallyByRallyID(int rallyID, const MarchObjectData& march) {
    if (const Maybe<RallyInfo> rally = GetRallyInfo(rallyID))
        JoinRallyByRallyInfo(rally, march.target_obj_type, march, rally->target_player_id, nullptr);
}

void RallyInfoMgr::JoinRallyByRallyInfo(const Maybe<RallyInfo>& rally, int targetType,
                                        const Maybe<MarchObjectData>& march, int64_t targetID, Ref<Node> window) {
    if (rally && CheckIsEnoughRallyActionPoint(*rally, targetType, targetID, window))
        CheckRallyWarFever(*rally, targetType, march);
}

bool RallyInfoMgr::CheckIsEnoughRallyActionPoint(const RallyInfo& rally, int targetType, int64_t targetID,
                                                 Ref<Node> window) {
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(PricedObjectOf(rally, targetType, targetID));
    // No row means nothing to pay. CheckActionPointObject returns true when the points fall short,
    // hence the negation.
    return !row || !FlowMgr::instance->CheckActionPointObject(row, window);
}

void RallyInfoMgr::CheckRallyWarFever(const RallyInfo& rally, int targetType, const Maybe<MarchObjectData>& march) {
    // Everything is captured by value because the dialog may call join long after this method has
    // returned and its references are gone.
    const auto join = Action<>::Ownerless(
        [rally, targetType, march] { Instance().JoinRallyByRallyInfoAfter(rally, targetType, march); });
    const TextId warning = IsPirate(rally.target_type) ? 0 : WarFeverWarning();
    if (warning == 0) return join();
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kNotice),
                                                {Format::GetTextData(warning)}, join, nullptr,
                                                Format::GetTextData(kYes));
}

void RallyInfoMgr::JoinRallyByRallyInfoAfter(const Maybe<RallyInfo>& rally, int targetType,
                                             const Maybe<MarchObjectData>& march) {
    if (!rally) return;
    FlowMgr::instance->CloseAllUI(true);
    // These must be set before the query goes out, since OpenTroopPanel builds its order from them
    // when the answer arrives.
    m_JoinRallyInfo = rally;
    m_JoinRallyTargetObjectType = targetType;
    m_JoinRallyMarchObjectData = march;
    QueryRallyShipCountInBattle(rally->rally_id);
}

void RallyInfoMgr::QueryRallyShipCountInBattle(int rallyID) {
    // Clears the previous count, so that until the answer comes IsRallyFullAfterAddShip uses the
    // core's total instead.
    m_QueryRallyShipCount = 0;
    SysPluginGuild::QueryRallyShipCountInBattle(rallyID);
}

void RallyInfoMgr::OnQueryRallyShipCountInBattleResp(int rallyID, int shipCount) {
    Instance().m_QueryRallyShipCount = shipCount;
    // Membership is tested before room, so someone already in a full rally is told that they have
    // joined. At a maximum of 1000, 999 ships open the panel and 1000 do not; a maximum of 0
    // counts as full.
    if (HasJoinedRally(rallyID, SysPluginPlayer::GetUserID())) return Msg::Show(kAlreadyJoined);
    if (shipCount < GetRallyMemberShipMaxCount(rallyID)) return Instance().OpenTroopPanel();
    Msg::Show(kRallyFull);
    UITroopInfoMain::ReturnToQueueList();
}

Shared<FreeGoInfo> RallyInfoMgr::DetectFreeGoInfo(const Maybe<RallyInfo>& rally, int targetType,
                                                  const Maybe<MarchObjectData>& march) {
    if (!rally) return {};
    const Shared<FreeGoInfo> order = MakeShared<FreeGoInfo>();
    order->m_FreeGoState = FreeGoState::GO_RALLY_JOIN;
    order->m_TargetObjectType = static_cast<ObjectType>(targetType);
    if (targetType == ObjectType::TROOP && march) order->m_TargetMarchObjData = *march;
    // This is the rally's own position, map_x and map_y, not the target_map_x and target_map_y
    // that PricedObjectOf uses.
    if (targetType == ObjectType::PLAYER_BASE) order->m_TargetMapInfo = {rally->map_id, rally->map_x, rally->map_y};
    order->m_TargetID = rally->target_player_id;
    order->m_RallyID = rally->rally_id;
    return order;
}

void RallyInfoMgr::OpenTroopPanel() const {
    using ListEvent = TroopInfoEnums::TroopListEvent;
    const Shared<FreeGoInfo> order =
        DetectFreeGoInfo(m_JoinRallyInfo, m_JoinRallyTargetObjectType, m_JoinRallyMarchObjectData);
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!order || !hud) return;
    // A panel that already exists needs the new order before it is shown, or it could still hold
    // an earlier one.
    if (UITroopInfoMain::instance) UITroopInfoMain::instance->SetFreeGoInfo(order);
    // From the home scene the order travels with the switch to the galaxy, so the cases below
    // apply only when already there.
    if (FlowMgr::GetCurrSceneIdx() == Scene::Home) return hud->EnterGalaxy(order, true);
    if (FlowMgr::GetCurrSceneIdx() != Scene::Galaxy) return;
    switch (m_JoinRallyTargetObjectType) {
        // The view moves to the rally first, and then the panel opens as for the three cases
        // beneath.
        case ObjectType::PLAYER_BASE: GalaxyMain::instance->ChangeView(order->m_TargetMapInfo, true); [[fallthrough]];
        case ObjectType::TROOP:
        case ObjectType::LEAGUE_BASE:
        case ObjectType::LEAGUE_SATELLITE: return hud->ShowTroopInfoUI(ListEvent::MARCH_LOAD);
        case ObjectType::BARBARIAN:
        case ObjectType::BARBARIAN_BASE:
        case ObjectType::USE_MONSTER:
        case ObjectType::STAR_CICLE:
        case ObjectType::LEAGUE_GATE:
        case ObjectType::CORE: return hud->ShowTroopInfoUI(ListEvent::MARCH_AP);
        default: return;
    }
}
