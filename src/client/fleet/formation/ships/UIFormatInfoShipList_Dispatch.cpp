/*
 * Sends the chosen ships and captains out: on a march, into a new rally, into a selected rally, or
 * over to the hunter page. A march or rally press refreshes the ship and captain lists, then hands
 * ids, counts and captains to the core. The answers to a march and to joining a rally come back
 * later to callbacks that go on through Instance, checked first because the window may have closed
 * by then. Two static marks, the time of asking and the refusal flag, carry the outcome of a
 * tutorial march from the press and the answer to TutorialTroopRefused.
 */
#include <array>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/ships/UIFormatInfoShipList.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "client/guild/GuildManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace {

constexpr TextId kSendFailed{201010032};
constexpr TextId kTargetTeamLimit{201010007};
constexpr TextId kCaptainStars{204002004};
constexpr TextId kRallyRoomShrank{201010055};
constexpr uint8_t kTroopType = 0;
constexpr uint8_t kPolicy = 1;
constexpr int kToMovingTarget = 1;
constexpr int kToCell = 0;
constexpr int kTutorialWaitStep = 46;

// Stands in for a list that is not there. It is a named object because the senders below bind
// references to it, which must stay valid through the whole call to the core.
const std::vector<int> kNone;

// Decides how MakeTroop addresses the target: these types are sent by object id, the others by map
// cell. MarchTroop uses the same test to pick the tutorial fights that are played out locally.
bool IsMovingTarget(int type) {
    return type == ObjectType::TROOP || type == ObjectType::BARBARIAN || type == ObjectType::USE_MONSTER;
}

/// A march that the lost connection took says so, so that the player knows to send it again; others could not set out.
void ShowNotSent(int result) {
    if (result == GameResult::CONNECTION_LOST) return Msg::ShowResult(result);
    Msg::Show(kSendFailed);
}

// Does nothing when the troop screen is not up, so callers need no check of their own.
void ShowQueue() {
    if (!UITroopInfoMain::instance) return;
    UITroopInfoMain::instance->ShowTroopInfoMain(true);
    UITroopInfoMain::instance->ShowTroopInfoList(TroopInfoEnums::IconTroopType::QUEUE);
}

}  // namespace

// Remembers the first two captains under the current state and target type, with 0 for a missing
// one: a list holding just captain 7 is stored as 7 and 0, an absent list as 0 and 0.
void UIFormatInfoShipList::RecordHeroCache() const {
    const std::vector<int>& ids = m_HeroIDArr ? *m_HeroIDArr : kNone;
    FormatInfoMgr::Instance().SetFormatInfoHeroCache(State(), TargetType(), ids.empty() ? 0 : ids.at(0),
                                                     ids.size() < 2 ? 0 : ids.at(1));
}

void UIFormatInfoShipList::OnClickMarchBtn() {
    // A press that asks the core for nothing is as good as refused.
    s_TutorialTroopAskedAt = -1;
    // Set ahead of the checks below, so that each early return leaves the press marked as refused.
    // In the tutorial, MakeTroop clears the mark once the core has taken the request.
    s_TutorialTroopRefused = true;
    // Grey, it asks to choose ships first: with none chosen there is nothing to send, nor a rally to open.
    if (m_MarchBtn && m_MarchBtn->GetStatus() == ButtonEnum::GRAY) return;
    CheckIsCurrShowHint();
    if (FormatInfoMgr::GetMyIdleHeroCount() < 1) return Msg::Show(kSendFailed);
    if (!m_SelectFreeGoInfo) return;
    switch (State()) {
        case FreeGoState::GO_SUPPORT:
            // The ship count of the reinforced side is only asked for here; the troop is made in
            // the same press without waiting for an answer.
            if (m_SelectReinforceInfo) {
                ReinforceInfoMgr::Instance().QueryReinforceShipCountInBattle(m_SelectReinforceInfo->m_ReinforceID);
            }
            MakeTroop();
            break;
        // One state serves both sides of a rally: with a rally selected the troop joins it, with
        // none selected a new one is opened. The call without an argument starts the creation; the
        // overload taking an int handles its completion.
        case FreeGoState::GO_RALLY_JOIN: m_SelectRallyInfo ? JoinRallyCreateTroop() : CreateRally(); break;
        default: MakeTroop(); break;
    }
}

// Returns false only when no order is selected. True does not mean that a troop was sent: a moving
// target without an id and a request that the core turns down also end in true.
bool UIFormatInfoShipList::MakeTroop() {
    if (!m_SelectFreeGoInfo) return false;
    RefreshAllShipListInfo(true);
    RefreshAllHeroListInfo();
    // The references are taken after both refreshes, so they see the lists as the refreshes left
    // them. Moving them above would risk sending a troop from before the cut to the available
    // ships.
    const std::vector<int>& ids = m_ShipIDArr ? *m_ShipIDArr : kNone;
    const std::vector<int>& counts = m_ShipCountArr ? *m_ShipCountArr : kNone;
    const std::vector<int>& captains = m_HeroIDArr ? *m_HeroIDArr : kNone;
    // During the opening the troop is made without a target and the captains are not remembered.
    // The order is used later, in MarchTroop, to play the fight out.
    if (TutorialFlowMgr::Instance().IsInStartTutorial()) {
        if (SysPluginFormat::MakeTroop(kTroopType, ids, counts, captains, kPolicy,
                                       CoreCallback<&UIFormatInfoShipList::MakeTroopCallBack>)) {
            // Only an accepted request starts the clock. If the call returns false, the marks stay
            // as the press set them, at -1 and true, and TutorialTroopRefused reports a refusal at
            // once.
            s_TutorialTroopAskedAt = Time::UnscaledNow();
            s_TutorialTroopRefused = false;
        }
        return true;
    }
    RecordHeroCache();
    const FreeGoInfo& order = *m_SelectFreeGoInfo;
    const auto toState = static_cast<int16_t>(order.m_FreeGoState);
    if (IsMovingTarget(order.m_TargetObjectType)) {
        const MarchObjectData& target = order.m_TargetMarchObjData;
        // An id of 0 means that there is no object to follow, so nothing is asked of the core.
        if (target.ID == 0) return true;
        // A moving target goes by its object id and map, with both coordinates at 0. The cell
        // request further down does the reverse: object id 0 and the cell's coordinates.
        SentOrTold(SysPluginFormat::MakeTroopFreeGo(kToMovingTarget, kTroopType, ids, counts, captains, kPolicy,
                                                    toState, target.ID, target.map_id, 0, 0, {},
                                                    CoreCallback<&UIFormatInfoShipList::MakeTroopCallBack>));
        return true;
    }
    const UserMapInfo& cell = order.m_TargetMapInfo;
    SentOrTold(SysPluginFormat::MakeTroopFreeGo(
        kToCell, kTroopType, ids, counts, captains, kPolicy, toState, 0, cell.map_id, static_cast<float>(cell.map_x),
        static_cast<float>(cell.map_y), {}, CoreCallback<&UIFormatInfoShipList::MakeTroopCallBack>));
    return true;
}

bool UIFormatInfoShipList::TutorialTroopRefused() {
    // A lost connection loses the answer too: after this long the troop is taken as refused.
    constexpr double kLongestAnswer = 15;
    // While an answer is awaited the time decides, not the flag: asked at 100, this gives false at
    // 114 and true from 115 on. Once the callback has set the mark back to -1, the flag decides.
    if (s_TutorialTroopAskedAt >= 0) return Time::UnscaledNow() - s_TutorialTroopAskedAt >= kLongestAnswer;
    return s_TutorialTroopRefused;
}

void UIFormatInfoShipList::MakeTroopCallBack(int troopID, int result) {
    engine::Log::Debug("UIFormatInfoShipList > MakeTroopCallBack() : troopID = {}  result = {}", troopID, result);
    // The marks are settled before anything else, whatever the result, so that the wait ends even
    // when the window is gone.
    s_TutorialTroopAskedAt = -1;
    s_TutorialTroopRefused = result != GameResult::BASIC_SUCCESS;
    switch (result) {
        case GameResult::BASIC_SUCCESS: {
            const TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
            // At this one tutorial step the galaxy view is told to wait before MarchTroop closes
            // the windows. The flag does not depend on Instance, so it is set even without this
            // window.
            if (tutorial.currTutorialSection == TutorialFlowMgr::Section::FIRST &&
                tutorial.currID == kTutorialWaitStep && GalaxyMain::instance) {
                GalaxyMain::instance->m_TutorialWaitingInitObj = true;
            }
            if (Instance) Instance->MarchTroop(troopID);
            break;
        }
        case GameResult::FREEGO_MAP_TARGET_TEAM_LIMIT: Msg::Show(kTargetTeamLimit); break;
        case GameResult::SHIP_TROOP_CAPTAIN_STAR_LEVEL: Msg::Show(kCaptainStars); break;
        default: ShowNotSent(result); break;
    }
}

void UIFormatInfoShipList::MarchTroop(int troopID) {
    if (!GalaxyMain::instance || !m_SelectFreeGoInfo) return;
    // The id is written into the order first, because SetFreeGo below is given that same order and
    // the troop must be in it.
    m_SelectFreeGoInfo->m_TroopID = static_cast<uint8_t>(troopID);
    // The opening plays its first fight out itself, as it does its second, sent from the troop list; the core hears
    // of both, so that the quests count the pirates beaten.
    if (TutorialFlowMgr::Instance().IsInStartTutorial() && IsMovingTarget(m_SelectFreeGoInfo->m_TargetObjectType))
        GalaxyMain::instance->SetFreeGo(*m_SelectFreeGoInfo);
    // Read before CloseAllUI, so that the sound belongs to the captain who led this troop whatever
    // closing does to the selection.
    const int leader = m_FirstHeroID;
    FlowMgr::instance->CloseAllUI(true);
    if (UITroopInfoMain::instance) UITroopInfoMain::instance->PlayHeroSound(leader);
    ShowQueue();
    m_SelectRallyInfo.Reset();
}

bool UIFormatInfoShipList::CreateRally() {
    RefreshAllShipListInfo(false);
    RefreshAllHeroListInfo();
    if (m_SelectFreeGoInfo) {
        const int64_t target = m_SelectFreeGoInfo->m_TargetID;
        // The rally set-up hands its object id out once; a second try at the same target keeps the first answer.
        const int found = TargetType() == ObjectType::USE_MONSTER
                              ? UI_USEMonster_Manager::Instance().GetUSEMonsterObjectDataID(target)
                              : RallyInfoMgr::Instance().GetRallyTargetIDToObjectDataID(target);
        // A zero answer overwrites the stored id only when the target has changed. Target 900
        // answering 31 and then 0 keeps 31; going on to target 901 with an answer of 0 stores 0.
        if (found != 0 || m_TargetDataIDOf != target) m_TargetDataID = static_cast<uint32_t>(found);
        m_TargetDataIDOf = target;
    } else {
        m_TargetDataID = 0;
    }
    m_TroopID = m_SelectFreeGoInfo ? m_SelectFreeGoInfo->m_TroopID : 0;
    // Registered before the request goes out, so that the handler is in place when the news of the
    // rally arrives. The cast is needed to pick the overload that takes an int.
    GuildManager::RegisterOnRecvRallyCreate(
        {this, static_cast<void (UIFormatInfoShipList::*)(int)>(&UIFormatInfoShipList::CreateRally)});
    RecordHeroCache();
    const std::vector<int>& ids = m_ShipIDArr ? *m_ShipIDArr : kNone;
    const std::vector<int>& counts = m_ShipCountArr ? *m_ShipCountArr : kNone;
    const std::vector<int>& captains = m_HeroIDArr ? *m_HeroIDArr : kNone;
    SentOrTold(SysPluginGuild::CreateRally(m_RallyTargetID, m_TroopID, static_cast<int>(m_TargetDataID), m_ShipCount,
                                           ids, counts, m_HeroCount, captains, static_cast<int>(m_RallyTimeType),
                                           static_cast<uint8_t>(TargetType()),
                                           CoreCallback<&UIFormatInfoShipList::CreateRallyCallBack>));
    return true;
}

// Nothing hangs on this answer: the window is closed by the handler registered with GuildManager.
void UIFormatInfoShipList::CreateRallyCallBack(int) {}

void UIFormatInfoShipList::CreateRally(int) {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::FormatInfo);
}

// Joins the selected rally, but only with as many ships as the player chose. Each return gives
// true, also those that send nothing.
bool UIFormatInfoShipList::JoinRallyCreateTroop() {
    // Must be counted before the refresh, which can lower the selection; afterwards there would be
    // nothing to compare with.
    const int chosen = ChosenShips();
    RefreshAllShipListInfo(false);
    RefreshAllHeroListInfo();
    // Guild mates may have joined while the player chose, and the refresh cuts the troop to the room that is left.
    // A full rally has been told and closes the window; a troop cut smaller waits for the player to march again.
    if (m_RallyMaxShipCount > 0 && m_RallyStartShipCount >= m_RallyMaxShipCount) return true;
    // With 500 ships chosen and room for 300, the refresh leaves 300, the message names that
    // number and nothing is sent. A second press then starts from 300 and goes through if the room
    // still holds.
    if (m_NormalSelectShipCount < chosen) {
        Msg::Show(Format::Text(kRallyRoomShrank, Format::ValueFormat(m_NormalSelectShipCount)));
        return true;
    }
    // Cleared first, so that a rally whose data cannot be read sends 0 and not the id of an
    // earlier target.
    m_TargetDataID = 0;
    if (m_SelectFreeGoInfo) {
        if (TargetType() == ObjectType::USE_MONSTER) {
            m_TargetDataID = static_cast<uint32_t>(
                UI_USEMonster_Manager::Instance().GetUSEMonsterObjectDataID(m_SelectFreeGoInfo->m_TargetID));
        } else if (const Maybe<RallyInfo> rally = SysPluginGuild::GetRallyInfo(m_SelectFreeGoInfo->m_RallyID)) {
            m_TargetDataID = rally->target_data_id;
        }
    }
    m_RallyTargetID = m_SelectRallyInfo ? m_SelectRallyInfo->rally_id : 0;
    RecordHeroCache();
    const std::vector<int>& ids = m_ShipIDArr ? *m_ShipIDArr : kNone;
    const std::vector<int>& counts = m_ShipCountArr ? *m_ShipCountArr : kNone;
    const std::vector<int>& captains = m_HeroIDArr ? *m_HeroIDArr : kNone;
    SentOrTold(SysPluginGuild::JoinRallyCreateTroop(static_cast<int>(m_RallyTargetID), static_cast<int>(m_TargetDataID),
                                                    m_ShipCount, ids, counts, m_HeroCount, captains,
                                                    CoreCallback<&UIFormatInfoShipList::JoinRallyCreateTroopCallBack>));
    return true;
}

void UIFormatInfoShipList::JoinRallyCreateTroopCallBack(int rallyID, int result) {
    // A failure leaves the window and its selection as they are, so the player can try again.
    if (result != GameResult::BASIC_SUCCESS) return ShowNotSent(result);
    if (Instance) Instance->JoinRallyCreateTroop(rallyID);
}

// Closes just this window, where MarchTroop closes them all, then shows the queue and drops the
// rally so that the next press does not join it again.
void UIFormatInfoShipList::JoinRallyCreateTroop(int) {
    if (!GalaxyMain::instance || !m_SelectFreeGoInfo) return;
    FlowMgr::instance->UnLoadScene(Scene::FormatInfo);
    ShowQueue();
    m_SelectRallyInfo.Reset();
}

void UIFormatInfoShipList::OnClickHunterBtn() {
    CheckIsCurrShowHint();
    if (FormatInfoMgr::GetMyIdleHeroCount() < 1) return Msg::Show(kSendFailed);
    // In any other state the press ends here, after the hint check.
    if (State() == FreeGoState::IN_CAMP) HunterMatch();
}

bool UIFormatInfoShipList::HunterMatch() {
    if (!m_SelectFreeGoInfo) return false;
    RefreshAllShipListInfo(true);
    RefreshAllHeroListInfo();
    // No request is made: the callback is called directly with success and troop id 0, so the
    // hunter page opens within the same press.
    HunterMatchCallback(GameResult::BASIC_SUCCESS, 0);
    return true;
}

void UIFormatInfoShipList::HunterMatchCallback(int result, int troopID) {
    if (result != GameResult::BASIC_SUCCESS) return SysPlugin::ShowResultCode(result);
    engine::Log::Debug("UIFormatInfoShipList > HunterMatchCallback : result = {}  troopID = {}", result, troopID);
    if (Instance) Instance->HunterMatchTroop(troopID);
}

// The page is switched even without an order; the order, when there is one, only takes the troop
// id.
void UIFormatInfoShipList::HunterMatchTroop(int troopID) {
    if (m_SelectFreeGoInfo) m_SelectFreeGoInfo->m_TroopID = static_cast<uint8_t>(troopID);
    OnToggleFormatInfoPageCallback(FormatInfoEnums::FormatInfoPage::HUNTER_PAGE);
}
